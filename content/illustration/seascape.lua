-- Sky and sea in every weather, for a picture of any size.

local brush = require "illustration.brush"

-- `sky` runs from the zenith to the horizon, `sea` from the horizon to the viewer; `cloud` is its lit and its shaded
-- colour; `sun` is where the light stands, in shares of the width and of the sky's height.
local WEATHERS = {
    day = { sky = { "#1f6fc4", "#62b4ea", "#d9f1f7" }, sea = { "#4db3d4", "#0b4580" }, cloud = { "#ffffff", "#9dbfe3" },
        light = "#fffbe0", sun = { 0.16, 0.2 }, gulls = true },
    tropic = { sky = { "#1592b8", "#6fd8d6", "#f6f7cf" }, sea = { "#52dcc4", "#07636f" },
        cloud = { "#fffef0", "#8fcfd0" }, light = "#fff8c8", sun = { 0.82, 0.22 }, gulls = true },
    dawn = { sky = { "#1c54a8", "#74a4dc", "#ffc0a0", "#ffeab0" }, sea = { "#8fcdd4", "#0c4684" },
        cloud = { "#fff0d8", "#c494b8" }, light = "#fff0bd", sun = { 0.24, 0.86 }, gulls = true },
    mist = { sky = { "#2c6b68", "#86b8a0", "#f1edc6" }, sea = { "#a5cbb0", "#124a4c" },
        cloud = { "#f4f3d8", "#7aa99b" }, light = "#fffbd8", sun = { 0.22, 0.36 } },
    sunset = { sky = { "#1d2456", "#7c3a6e", "#e8663f", "#ffd27a" }, sea = { "#e08a55", "#151d4a" },
        cloud = { "#ffb572", "#63305f" }, light = "#ffe19a", sun = { 0.2, 0.84 }, gulls = true },
    blaze = { sky = { "#2a0d1c", "#8a1c22", "#f0702a", "#ffd36b" }, sea = { "#d9642b", "#260d1e" },
        cloud = { "#f08a3c", "#3d1220" }, light = "#ffd480", sun = { 0.8, 0.8 }, embers = true },
    night = { sky = { "#070b26", "#1b2660", "#4a5a9e" }, sea = { "#34478c", "#050a22" },
        cloud = { "#8291cc", "#1c2454" }, light = "#e6eeff", sun = { 0.78, 0.26 }, moon = true, stars = true },
    dusk = { sky = { "#140c33", "#4b2378", "#c05f96" }, sea = { "#7d4590", "#0e0a2a" },
        cloud = { "#cf86bd", "#33195c" }, light = "#ffe6f2", sun = { 0.22, 0.24 }, moon = true, stars = true },
    aurora = { sky = { "#050d2a", "#0e2f58", "#2f7f95" }, sea = { "#2a7c92", "#04122c" }, light = "#b6ffe9",
        aurora = true, stars = true },
    storm = { sky = { "#0b111f", "#26364c", "#62808c" }, sea = { "#3c6470", "#06141f" },
        cloud = { "#6b8296", "#141d2e" }, light = "#d4ecff", storm = true },
    haunted = { sky = { "#04100f", "#0f3a38", "#4f9c82" }, sea = { "#2b7563", "#020d10" },
        cloud = { "#5aa58c", "#0b2a2b" }, light = "#c9ffdf", sun = { 0.76, 0.25 }, moon = true, stars = true },
}

local Seascape = {}
Seascape.__index = Seascape

--- `seed` makes one picture's clouds and waves differ from another's.
local function seascape(weather, width, height, horizon, seed)
    local view = merged(assert(WEATHERS[weather], weather), {
        width = width, height = height, horizon = horizon, random = seeded(weather .. seed) })
    view.skyColours, view.seaColours, view.sky, view.sea = view.sky, view.sea, nil, nil
    view.haze = view.skyColours[#view.skyColours]
    view.lightX = width * (view.sun and view.sun[1] or 0.5)
    return setmetatable(view, Seascape)
end

--- A heap of billows on a flat base.
function Seascape:cumulus(x, y, width, opacity)
    local random, lit, shade = self.random, self.cloud[1], self.cloud[2]
    local function billows(count, rise, paint)
        return times(count, function(i)
            local across = (i - 0.5) / count * 2 - 1
            local radius = width * (0.035 + 0.085 * (1 - across ^ 2)) * random(0.7, 1.25)
            return ellipse(x + across * width * 0.46, y - radius * rise * random(0.6, 1.3), radius * 1.3, radius, paint)
        end)
    end
    local body = linear { from = { x, y - width * 0.24 }, to = { x, y + width * 0.04 }, lit, mix(lit, shade, 0.45),
        shade }
    return fx({ blur = 1.6, opacity = opacity },
        billows(11, 1.15, body),
        billows(9, 0.35, linear(mix(lit, shade, 0.2), mix(lit, shade, 0.8) .. " 0.6", shade)),
        ellipse(x, y + width * 0.025, width * 0.6, width * 0.028, shade))
end

function Seascape:clouds()
    local random, width, horizon = self.random, self.width, self.horizon
    local wisps = blur(5, times(9, function()
        local x, y, half = random(0, width), random(0.08, 0.9) * horizon, random(0.15, 0.35) * width
        return brush.leaf(x - half, y + 8, x + half, y - 8, random(6, 14), 4, alpha(self.cloud[1], random(0.2, 0.5)))
    end))
    local count = self.storm and 9 or 4
    return { wisps, times(count, function(i)
        local height = self.storm and 0.08 * i or 0.3 + 0.165 * i
        local side = self.storm and i * 0.38 % 1 or (i + (self.lightX < width / 2 and 0 or 1)) % 2 * 0.84 + 0.08
        return self:cumulus(width * (side + random(-0.08, 0.08)), horizon * height,
            width * random(0.48, 0.66) * (self.storm and 1.3 or 1.1 - i * 0.08), 0.9)
    end) }
end

function Seascape:starfield()
    local random = self.random
    return times(self.width / 5, function(i)
        local x, y = random(0, self.width), random() ^ 1.5 * self.horizon * 0.9
        return i % 18 == 0 and brush.sparkle(x, y, random(4, 8), "#bcd4ff")
            or circle(x, y, random(0.5, 1.4), alpha("#fff", random(0.3, 1)))
    end)
end

function Seascape:luminary()
    local x, y, radius = self.lightX, self.horizon * self.sun[2], self.width * (self.moon and 0.1 or 0.062)
    if not self.moon then
        return { brush.rays(x, y, self.width, 14, alpha(self.light, 0.16)),
            brush.halo(x, y, radius * 9, self.light, 0.75),
            blur(2, circle(x, y, radius, "#fffdf0")) }
    end
    return { brush.halo(x, y, radius * 4, self.light, 0.5),
        circle(x, y, radius, radial { x = 0.4, y = 0.4, r = 0.7, "#fff", self.light, mix(self.light, self.haze, 0.4) }),
        blur(2, each({ { 0.3, -0.3, 0.24 }, { -0.35, 0.2, 0.17 }, { 0.25, 0.4, 0.28 }, { -0.2, -0.5, 0.1 } },
            function(crater)
            return circle(x + crater[1] * radius, y + crater[2] * radius, crater[3] * radius, alpha(self.haze, 0.22))
        end)) }
end

function Seascape:northernLights()
    return fx({ blur = 4, blend = "add" }, each({ { "#37f0a8", 0.62, 1 }, { "#7f6bff", 0.34, 3.4 } }, function(band)
        local curtain = linear(alpha(band[1], 0), alpha(band[1], 0.3) .. " 0.7", alpha(band[1], 0.75) .. " 0.94",
            alpha(band[1], 0))
        return times(self.width / 6, function(i)
            local x, tall = i * 6 - 6, self.horizon * self.random(0.3, 0.46)
            local foot = self.horizon * (band[2] + 0.12 * math.sin(x / self.width * 6 + band[3]) - x / self.width * 0.12)
            return rect(x, foot - tall, 6, tall, curtain)
        end)
    end))
end

function Seascape:lightning(x, top, bottom)
    local function bolt(fromX, fromY, steps, drift, width)
        local points = { "M", fromX, fromY }
        for _ = 1, steps do
            fromX, fromY = fromX + self.random(-18, 18) + drift, fromY + (bottom - top) / 12
            points[#points + 1] = { "L", fromX, fromY }
        end
        return path(points, pen("#fff", width, { join = "miter" }))
    end
    return { brush.halo(x, top + 60, self.width * 0.5, self.light, 0.45),
        fx({ glow = { "#9fd0ff", 9, 0, 0, 3 } }, bolt(x, top, 12, 0, 3), bolt(x, top, 7, -16, 1.4)) }
end

function Seascape:birds()
    local x, y = self.width - self.lightX, self.horizon * 0.3
    return times(5, function()
        return place({ x = x + self.random(-60, 60), y = y + self.random(-50, 50), scale = self.random(0.5, 1),
            rotate = self.random(-20, 20) },
            mirrored(0, path("M0 2Q6-10 18-4Q7-5 0 5Z", mix(self.cloud[1], "#fff", 0.6))))
    end)
end

function Seascape:sky()
    return {
        rect(0, 0, self.width, self.horizon + 2, linear(self.skyColours)),
        self.stars and self:starfield(),
        self.aurora and self:northernLights(),
        self.sun and self:luminary(),
        self.cloud and self:clouds(),
        self.storm and self:lightning(self.width * 0.84, self.horizon * 0.02, self.horizon),
        self.gulls and self:birds(),
    }
end

--- Land on the horizon between two x, paler the farther it lies. `peaks` is their number; many make crags.
function Seascape:land(left, right, height, peaks, distance)
    local colour = self.seaColours[2]
    local ridge = times(peaks * 4 - 1, function(i)
        local share = i / (peaks * 4)
        local rise = math.sin(share * math.pi) ^ 0.7 * (0.62 + 0.38 * math.abs(math.sin(share * peaks * math.pi)))
        return { left + (right - left) * share, self.horizon - height * rise * self.random(0.85, 1.1) }
    end)
    return fx({ inner = { alpha(self.light, 0.4), 2, left < self.lightX and -5 or 5, 2 } },
        polygon({ left, self.horizon + 3, ridge, right, self.horizon + 3 },
            linear(mix(colour, self.haze, distance), mix(colour, self.haze, distance + 0.22))))
end

function Seascape:sea()
    local random, width, horizon = self.random, self.width, self.horizon
    local far, near, depth = self.seaColours[1], self.seaColours[2], self.height - horizon
    local function ripple(x, nearness, length, colour)
        local y, half = horizon + 2 + nearness * depth, length * (0.2 + nearness)
        return brush.leaf(x - half, y, x + half, y, 0.7 + nearness * depth / 70, nearness * 7, colour)
    end
    return {
        rect(0, horizon, width, depth, linear(far, mix(far, near, 0.62) .. " 0.35", near)),
        times(width * depth / 520, function(i)
            return ripple(random(0, width), random() ^ 1.7, random(18, 52),
                i % 2 == 0 and alpha(near, 0.4) or alpha(mix(far, self.haze, 0.4), 0.3))
        end),
        ellipse(self.lightX, horizon + depth * 0.2, width * 0.2, depth * 0.2,
            radial(alpha(self.light, 0.35), alpha(self.light, 0))),
        times(depth / 3, function()
            local nearness = random() ^ 1.8 * 0.8
            return ripple(self.lightX + (random(-1, 1) + random(-1, 1)) * (18 + nearness * 70), nearness,
                random(10, 30),
                alpha(self.light, 0.85 - nearness * 0.8))
        end),
        rect(0, horizon - 22, width, 40, linear(alpha(self.haze, 0), alpha(self.haze, 0.55), alpha(self.haze, 0))),
    }
end

--- A row of foaming waves across the picture, which hides what lies below `y`.
function Seascape:swell(y, rise, length)
    local random, far, near = self.random, self.seaColours[1], self.seaColours[2]
    local foam = mix(self.light, "#fff", 0.5)
    local x, edge, crests = random(-length, -length / 2), {}, {}
    local start = x
    while x < self.width do
        local span, top = length * random(0.75, 1.25), y - rise * random(0.5, 1.2)
        local peak = x + span * 0.6
        edge[#edge + 1] = { "C", x + span * 0.3, y, peak - span * 0.2, top, peak, top,
            "C", peak + span * 0.12, top, peak + span * 0.15, y, x + span, y }
        crests[#crests + 1] = {
            brush.leaf(x + span * 0.15, y + rise * 0.7, peak, top + rise * 0.6, 2, -rise * 0.3, alpha(foam, 0.3)),
            times(rise, function()
                local off = random(-1, 1) * random()
                return circle(peak + off * span * 0.3, top + math.abs(off) * rise * 0.9 + random(-0.3, 0.3) * rise,
                    random(0.5, 1.2 + rise / 22), alpha(foam, random(0.4, 0.95)))
            end) }
        x = x + span
    end
    local below = math.min(self.height + 30, y + rise * 4 + 30)
    return {
        path({ "M", start, y, edge, "V", below, "H", start, "Z" }, linear { from = { 0, y - rise }, to = { 0, below },
            mix(far, near, 0.3), mix(far, near, 0.78) .. " 0.35", alpha(near, 0.9) .. " 0.6", alpha(near, 0) }),
        blur(1, path({ "M", start, y, edge }, pen(linear { from = { 0, y - rise }, to = { 0, y + 2 },
            foam, alpha(foam, 0.1) }, 2 + rise / 9))),
        times(self.width / 14, function()
            local left, level, span = random(-20, self.width), y + random(0.3, 2.6) * rise, random(0.15, 0.45) * length
            return brush.leaf(left, level, left + span, level - span * 0.08, rise / 14, -span * 0.15,
                alpha(mix(far, foam, 0.3), random(0.12, 0.4)))
        end),
        crests,
    }
end

--- What hangs between the viewer and the scene: rain or embers, and darkened corners.
function Seascape:air()
    local random, width, height = self.random, self.width, self.height
    return {
        self.storm and times(width / 3, function()
            local x, y, length = random(0, width + 40), random(-40, height), random(20, 50)
            return line(x, y, x - length * 0.35, y + length, pen(alpha("#cfe6ff", random(0.08, 0.3)), 1))
        end),
        self.embers and times(width / 12, function()
            return brush.halo(random(0, width), random(0, height), random(2, 6), "#ffd070", 1)
        end),
        rect(0, 0, width, height, radial { r = 0.75, "#05081800 0.66", "#05081870" }),
    }
end

return seascape
