-- The eggs that cards hatch from, and the sea floor on which they lie.

local kit = require "kit"
local C = kit.colour

local eggs = {}

-- Every machine hatches the same golden egg, since one clip cracks them all.
local METAL, BAND, JEWEL = "#f5b52c", "#b82a2a", "ruby"

local OUTLINE = "M0-130C58-130 100-40 100 28C100 92 56 130 0 130C-56 130-100 92-100 28C-100-40-58-130 0-130Z"

--- The egg, 200 × 260 around the origin.
function eggs.egg()
    local scales = times(13, function(row)
        return times(9, function(column)
            local x, y = column * 28 - 140 + row % 2 * 14, row * 21 - 150
            return path(("M%d %dq14 24 28 0"):format(x - 14, y), pen(alpha(darken(METAL, 0.55), 0.35), 1.6))
        end)
    end)
    return {
        fx({ outline = { "#1a1006", 2.5 }, inner = { alpha(darken(METAL, 0.7), 0.8), 16, -8, -8 } },
            path(OUTLINE, radial { x = 0.34, y = 0.28, r = 0.85, lighten(METAL, 0.85), METAL .. " 0.42", darken(METAL, 0.45) }),
            within(path(OUTLINE, "#fff"), scales,
                path("M-110 14Q0 62 110 14", pen(BAND, 40)),
                fx({ bevel = 2, outline = { "#1a1006", 1 } },
                    path("M-110-7Q0 41 110-7M-110 35Q0 83 110 35", pen(lighten(C.brass, 0.25), 7))),
                mirrored(0, kit.rivet(-52, 33, 5), kit.rivet(-78, 26, 4.5)))),
        blur(3, place({ x = -40, y = -68, rotate = 28 }, ellipse(0, 0, 14, 34, "#ffffffa8"))),
        kit.medallion(0, 38, 34, darken(BAND, 0.3)), kit.icon(JEWEL, 0, 40, 44),
    }
end

--- The open clam behind an egg at the origin, some 400 wide.
function eggs.clamBack()
    return at(0, 120, each({ -72, 72, -54, 54, -36, 36, -18, 18, 0 }, function(degrees)
        return place({ rotate = degrees, scale = 1 - math.abs(degrees) / 300 },
            fx({ bevel = { 5, 0.7 }, outline = { "#3a1838", 2 } },
                path("M0 0L-46-250Q-42-296 0-298Q42-296 46-250Z", linear("#ffeaf0", "#eda6c4 0.35", "#6a3a7a"))))
    end))
end

--- The lip of the clam, in front of the egg.
function eggs.clamFront()
    return at(0, 178, each({ -4, 4, -3, 3, -2, 2, -1, 1, 0 }, function(rib)
        local x, top = rib * 42, -68 - rib * rib * 1.6
        return fx({ bevel = { 4, 0.7 }, outline = { "#3a1838", 2 } },
            path(("M%d 0Q%d -18 %d %dQ%d %d %d %dQ%d -18 %d 0Z"):format(rib * 14 - 9, x - 20, x - 24, top, x, top - 22,
                x + 24, top, x + 20, rib * 14 + 9), linear("#fff0f4", "#e59cbc 0.5", "#7a4280")))
    end))
end

local function weed(x, y, height, lean, colour)
    return path(("M%d %dq%d %d %d %dt%d %dq%d %d %d %dt%d %dz"):format(x, y, lean - 22, -height / 4, lean / 2, -height / 2,
        lean / 2, -height / 2, 34, height / 4, 14 - lean / 2, height / 2, 4 - lean / 2, height / 2), colour)
end

--- Deep water in shafts of light, over sand that begins at `floor`.
function eggs.seabed(w, h, floor, colour)
    local random = seeded(colour)
    return {
        rect(0, 0, w, h, linear(lighten(colour, 0.2), darken(colour, 0.35) .. " 0.5", darken(colour, 0.75))),
        blur(5, times(7, function(i)
            local x = (i - 0.5) * w / 7
            return polygon({ x - 10, -10, x + random(8, 30), -10, x * 1.5 - w / 4 + 50, floor, x * 1.5 - w / 4 - 30, floor },
                linear("#e8ffff48", "#e8ffff00"))
        end)),
        times(16, function()
            return weed(random(-20, w), floor + 30, random(h * 0.12, h * 0.36), random(-30, 30), alpha(darken(colour, 0.7), 0.6))
        end),
        fx({ grain = { 0.08, 6, 2 } }, path(("M0 %dQ%d %d %d %dT%d %dV%dH0Z"):format(floor, w / 4, floor - 30, w / 2, floor - 6,
            w, floor - 16, h), linear(mix(colour, "#d8c08a", 0.5), darken(colour, 0.7)))),
        times(8, function(i)
            local x = i % 2 == 0 and random(-10, w * 0.1) or random(w * 0.86, w)
            return weed(x, h + 6, random(h * 0.2, h * 0.42), random(-30, 30), linear("#2fae86", "#0a3438"))
        end),
        times(22, function()
            return circle(random(0, w), random(0, floor), random(2, 7), { "#ffffff18", stroke = "#ffffff60", width = 1 })
        end),
        kit.vignette(w, h),
    }
end

return eggs
