-- The characters that picture numbers are put together from.

local kit = require "kit"

local function character(label, glyph, size, paint, outline)
    local width, height = math.ceil(textWidth(glyph, size) + size / 10), math.ceil(size * 1.08)
    art("numberGraphicAssets/" .. label .. ".png", width, height,
        text(glyph, width / 2, height / 2 - (glyph == "/" and size / 12 or 0), glyph == "/" and size * 0.85 or size,
            { paint, outline = outline, width = size / 14 }))
end

local SMALL, BIG, CHANGE = 24, 40, 56

--- A change of hit points is read over faces, explosions and a red flash, so it has a pale rim and a dark one.
local function change(label, glyph, colour)
    local width, height = math.ceil(textWidth(glyph, CHANGE)) + 12, 64
    art("numberGraphicAssets/" .. label .. ".png", width, height, fx({ outline = { "#1a0604", 2.5 } },
        text(glyph, width / 2, height / 2, CHANGE, { linear(colour, darken(colour, 0.25)), outline = "#fffbe8", width = 3.5 })))
end

for glyph in ("0123456789+-"):gmatch(".") do
    character(glyph, glyph, SMALL, kit.paint.goldText, "#2c1606")
    character("big/" .. glyph .. "big", glyph, BIG, kit.paint.goldText, "#2c1606")
    change(glyph .. "（绿）", glyph, "#1fb82c")
    change(glyph .. "（红）", glyph, "#ff2a18")
end
for label, glyph in pairs { ["斜杠"] = "/", ["%"] = "%", ["."] = ".", [":"] = ":" } do
    character(label, glyph, SMALL, kit.paint.goldText, "#2c1606")
end
