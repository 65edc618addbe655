-- The characters that picture numbers are put together from.

local kit = require "kit"

local function character(label, glyph, size, paint, outline)
    local width, height = math.ceil(textWidth(glyph, size) + size / 10), math.ceil(size * 1.08)
    art("numberGraphicAssets/" .. label .. ".png", width, height,
        text(glyph, width / 2, height / 2 - (glyph == "/" and size / 12 or 0), glyph == "/" and size * 0.85 or size,
            { paint, outline = outline, width = size / 14 }))
end

local SMALL, BIG, CHANGE = 24, 40, 56
for glyph in ("0123456789+-"):gmatch(".") do
    character(glyph, glyph, SMALL, kit.paint.goldText, "#2c1606")
    character("big/" .. glyph .. "big", glyph, BIG, kit.paint.goldText, "#2c1606")
    character(glyph .. "（绿）", glyph, CHANGE, kit.lettering("#4cd848"), "#0a2a0c")
    character(glyph .. "（红）", glyph, CHANGE, kit.lettering("#ff4434"), "#380806")
end
for label, glyph in pairs { ["斜杠"] = "/", ["%"] = "%", ["."] = ".", [":"] = ":" } do
    character(label, glyph, SMALL, kit.paint.goldText, "#2c1606")
end
