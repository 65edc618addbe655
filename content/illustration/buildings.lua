-- What stands on the shore.

local brush = require "illustration.brush"
local INK, halo, inked, lit, painted = brush.INK, brush.halo, brush.inked, brush.lit, brush.painted

local buildings = {}

--- It stands on a rock at the origin, some 270 high. Without a `beam` colour its lamp only glows.
function buildings.lighthouse(beam, stripe)
    stripe = stripe or "#c83c32"
    return {
        beam and fx({ blur = 4, blend = "add" }, polygon({ 0, -226, -620, -330, -620, -170 },
            across(alpha(beam, 0), alpha(beam, 0.4)))),
        inked(8, painted(path("M-34 0L-20-200H20L34 0Z", "#f3ecdc"), rect(-40, -160, 80, 38, stripe),
            rect(-40, -82, 80, 38, stripe),
            rect(-5, -112, 10, 16, { INK, r = 4 }), rect(-9, -28, 18, 34, { "#4a2a18", r = 8 }))),
        inked(2, rect(-15, -242, 30, 36, "#fff0b0"), rect(-30, -208, 60, 9, "#39424f"),
            path("M-22-240L0-268L22-240Z", stripe)),
        halo(0, -226, 80, beam or "#ffe9a8", 0.9),
        inked(10, path("M-110 44L-84 6L-52-8L-20 2L30-8L70 4L110 44Z", lit("#4f5568"))),
    }
end

function buildings.house(random, x, y, scale)
    local WALLS, ROOFS = { "#f3dfbc", "#e9c49a", "#f6efe0", "#d9a98a" }, { "#b8462f", "#9c3a2c", "#2f6f7c" }
    local half, tall = random(17, 28), random(32, 56)
    local wall, roof = WALLS[math.ceil(random(0, 4))], ROOFS[math.ceil(random(0, 3))]
    return place({ x = x, y = y, scale = scale },
        rect(-half, -tall, half * 2, tall + 20, { wall, stroke = "#4a3040", width = 0.8 }),
        rect(half * 0.4, -tall, half * 0.6, tall + 20, "#40285050"), rect(half * 0.3, -tall - 24, 6, 16, "#7a4a3c"),
        polygon({ -half - 5, -tall, -half * 0.6, -tall - 18, half * 0.6, -tall - 18, half + 5, -tall },
            { lit(roof), stroke = "#4a2430", width = 0.8 }),
        times(4, function(i)
            return rect((i % 2 - 0.85) * half * 0.8, -tall + math.ceil(i / 2) * 16 - 9, 6, 9,
                random() < 0.55 and "#ffd36b" or "#4a4468")
        end))
end

--- A town that climbs a hill from a quay at height `y`, on the left of the picture.
function buildings.town(y, air)
    local random = seeded("town")
    return fx({ tint = air },
        path({ "M-10", y, "V", y - 270, "Q90", y - 280, 190, y - 150, "T370", y, "Z" }, linear("#4f7f62", "#2c4a50")),
        at(58, y - 236, rect(-46, -30, 92, 50, lit("#b9ad9c")), rect(-16, -84, 32, 80, lit("#cfc2ac")),
            times(6, function(i) return rect(i * 16 - 62, -38, 11, 10, "#b9ad9c") end),
            polygon({ -22, -84, 0, -122, 22, -84 }, lit("#2f6f7c")),
            circle(0, -64, 8, "#ffe9a8"), line(0, -122, 0, -144, pen(INK, 1.5)),
            polygon({ 0, -144, 26, -138, 0, -132 }, "#d8402f")),
        times(5, function(row)
            return times(row + 2, function(i)
                local x, level = i * 46 - 40 + random(-8, 8), y - 228 + row * 43 + random(-6, 6)
                return { circle(x + 26, level - 26, random(13, 20), lit("#3f7a55")),
                    buildings.house(random, x, level, 0.76 + row * 0.05) }
            end)
        end),
        rect(-10, y - 8, 366, 24, linear("#a99c90", "#4a4658")),
        times(12, function(i) return rect(i * 30 - 22, y - 1, 14, 22, { "#2a2840", r = 7 }) end))
end

--- A crenellated tower on (x, y), under a pointed `roof` if it is given that colour.
function buildings.tower(x, y, half, tall, wall, roof)
    return at(x, y, inked(half / 3, rect(-half, -tall, 2 * half, tall, lit(wall)),
        rect(-half - 2, -tall - 3, 2 * half + 4, 7, lit(wall)),
        times(3, function(i) return rect((i - 2) * half * 0.86 - half * 0.28, -tall - 8, half * 0.56, 6, wall) end)),
        roof and inked(2, polygon({ -half - 3, -tall - 3, 0, -tall - half * 2.4, half + 3, -tall - 3 }, lit(roof))),
        rect(-2.5, -tall * 0.72, 5, 10, { "#ffd36b", stroke = INK, width = 0.8, r = 2.5 }))
end

--- A palm on (x, y), some 100 high at scale 1; a negative `scale` leans it to the left.
function buildings.palm(x, y, scale)
    return place({ x = x, y = y, scale = math.abs(scale), scaleX = scale < 0 and -1 or 1 },
        brush.limb({ 0, 0, 4, -40, 20, -82 }, 6, 3.5, { lit("#9a6a3a"), stroke = INK, width = 1.2 }),
        each({ { -44, 16 }, { -38, -14 }, { -12, -32 }, { 22, -30 }, { 44, -8 }, { 42, 22 } }, function(tip)
            return brush.leaf(20, -82, 20 + tip[1], -82 + tip[2], 11, tip[1] > 0 and 14 or -14,
                { lit("#3fae58"), stroke = "#12361f", width = 1.2 })
        end), circle(16, -78, 4, "#5a3418"), circle(24, -77, 4, "#5a3418"))
end

--- A peak on (x, y), lit from the left. `cap` is the colour of the snow or fire on it.
function buildings.crag(x, y, half, tall, colour, cap)
    local function points(...) return place({ scaleX = half, scaleY = tall }, polygon(...)) end
    return at(x, y, fx({ outline = { darken(colour, 0.65), 1 } }, painted(
        points({ -1, 0, -0.62, -0.46, -0.46, -0.42, -0.08, -1, 0.14, -0.94, 0.42, -0.5, 0.58, -0.54, 1, 0 },
            linear(lighten(colour, 0.25), colour)),
        cap and points({ -1, -1, 1, -1, 0.4, -0.62, 0.16, -0.7, 0, -0.54, -0.16, -0.7, -0.4, -0.6 }, cap),
        points({ 0, -1, 1, -1, 1, 0, 0.3, 0, 0.02, -0.34, 0.12, -0.6 }, "#140c3058"))))
end

return buildings
