-- The banners on which four words are stamped.

local kit = require "kit"

local function banner(folder, words, cloth, ink, emblem)
    art(folder .. "/band.png", 640, 240,
        fx({ shadow = { "#000000c0", 8, 0, 4 }, grain = { 0.06, 60, 3 } },
            rect(-20, 22, 680, 196, linear(darken(cloth, 0.6), cloth .. " 0.5", darken(cloth, 0.65)))),
        within(rect(0, 22, 640, 196, "#000"), kit.rays(320, 120, 380, alpha(ink, 0.4), 22),
            fade(0.2, kit.icon(emblem, 320, 120, 180))),
        each({ 22, 218 }, function(y) return { rect(0, y - 7, 640, 14, kit.paint.brass), kit.rope(0, y, 640, y, 10) } end))
    for i, word in ipairs(words) do
        art(("%s/word%d.png"):format(folder, i), 144, 144, fx({ glow = { alpha(ink, 0.8), 6, 0, 0, 1 } },
            kit.title(word, 72, 68, 116, { kit.lettering(ink), spacing = 0, width = 6 })))
    end
end

banner("taskAssets/taskcomplete", { "任", "务", "完", "成" }, "#12788c", "#ffc030", "anchor")
banner("taskAssets/encounter", { "强", "敌", "来", "袭" }, "#8f1c22", "#ffa040", "kraken")

return banner
