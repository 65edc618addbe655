-- The attack on a stage: a shot from the deck at each of the three who hold it. The clip's origin is (160, 270) on the
-- screen.

local kit = require "kit"

local random = seeded("bomb")

--- One ragged cloud, some `reach` from its middle to its edge.
local function billows(reach, paint)
    return { circle(128, 128, reach * 0.7, paint), times(22, function(i)
        local x, y = polar(128, 128, reach * random(0.5, 0.8), i * 137)
        return circle(x, y, reach * random(0.16, 0.32), paint)
    end) }
end

local pictures = {
    ball = { 48, 48, kit.glow(24, 24, 24, "#ff9a30"), circle(24, 24, 13, kit.paint.iron) },
    flash = { 256, 256, kit.glow(128, 128, 128, "#ffb040"), star(128, 128, 124, 34, 10, radial("#fff", "#ffd060")) },
    fire = { 256, 256, fx({ inner = { "#401008c0", 5, -5, -7 } }, billows(108, "#d8401c")),
        blur(2, billows(84, "#ff8a1c")), blur(3, billows(60, "#ffd84a")), blur(5, billows(34, "#fffbe0")) },
    smoke = { 256, 256, fx({ inner = { "#00000090", 6, -6, -8 }, blur = 3 }, billows(106, "#5c5664")) },
    splinters = { 256, 256, at(128, 128, times(16, function(i)
        return place({ rotate = i * 22.5 + random(-9, 9) }, place({ y = -random(60, 112), rotate = random(0, 90) },
            rect(-3, -9, 6, 18, { i % 3 == 0 and "#ffd060" or "#8a5528", stroke = "#2a160a", width = 1 })))
    end)) },
}

local function shot(start, gunX, x, y)
    local hit = start + 6
    return {
        { "flash", blend = "add", { start, x = gunX, y = 460, scale = 0.6 }, { start + 4, scale = 0.2, alpha = 0 } },
        { "ball", { start, x = gunX, y = 460, scale = 1.5 }, { hit, x = x, y = y, scale = 0.7, ease = "hold" },
            { hit + 1, visible = false } },
        { "smoke", { hit + 2, x = x, y = y, scale = 0.6, ease = "out" }, { 28, y = y - 40, scale = 1.2, alpha = 0.3 } },
        { "fire", { hit, x = x, y = y, scale = 0.3, ease = "out" }, { hit + 6, scale = 1.05, ease = "in" },
            { 28, y = y - 16, scale = 1.15, alpha = 0.2 } },
        { "splinters", { hit, x = x, y = y, scale = 0.3, ease = "out" }, { hit + 11, scale = 1.5, alpha = 0 } },
        { "flash", blend = "add", { hit, x = x, y = y, scale = 0.7, ease = "out" }, { hit + 5, scale = 1.5, alpha = 0 } },
    }
end

local layers = {}
for _, aim in ipairs { { 1, 0, -40, 200 }, { 5, 320, 360, 200 }, { 9, 0, 160, 280 } } do
    for _, layer in ipairs(shot(unpack(aim))) do layers[#layers + 1] = layer end
end

clip("bomb", { width = 320, height = 480, frames = 28, pictures = pictures, layers = layers })
