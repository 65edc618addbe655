local kit = require "kit"
local ships = require "illustration.ships"
local C, P = kit.colour, kit.paint

-- A friend's record names no portrait, so each player sails under one of these crests.
local SHIELD = "M64 8Q88 20 116 16V66Q116 108 64 129Q12 108 12 66V16Q40 20 64 8Z"
local DIVISIONS = {
    "M64 0H128V136H64Z",
    "M0 0L128 136V0Z",
    "M0 0H64V136H128V66H0Z",
    "M0 110L64 50L128 110V136H0Z",
}

for number, crest in ipairs({
    { "anchor", "#1f5fa8" }, { "kraken", "#1c7a6a" }, { "wheel", "#a8301f" }, { "lighthouse", "#273a78" },
    { "skull", "#3a3344" }, { "ship", "#2287a8" }, { "crown", "#6a2f96" }, { "compass", "#2c7a36" },
    { "swords", "#8c2238" }, { "pearl", "#17607c" }, { "cannon", "#b8741c" }, { "star", "#35489c" },
}) do
    local charge, field = crest[1], crest[2]
    art("friendAssets/crest/" .. number .. ".png", 128, 136,
        fx({ shadow = true, inner = { "#000814a0", 9, 0, 2 } }, path(SHIELD, linear(lighten(field, 0.2), field)),
            within(path(SHIELD, "#fff"), path(DIVISIONS[number % #DIVISIONS + 1], "#00081840"))),
        fx({ bevel = 2.4, outline = { "#1a1006", 1 } }, path(SHIELD, pen(P.brass, 6))),
        kit.icon(charge, 64, 64, 72))
end

art("friendAssets/applyCaption.png", 300, 56,
    kit.caption(lang("friend.leaveWordCaption4"), 150, 28))

-- What lies faintly under the writing.
local function swell(y, shift)
    return path("M" .. -shift .. " " .. y .. string.rep("q17 -14 34 0t34 0", 9), pen(C.foam, 2.5))
end

art("friendAssets/stationery.png", 544, 356,
    fade(0.1, kit.rose(96, 196, 70, C.foam),
        place({ x = 380, y = 296, scale = 0.72 }, ships.distant(C.foam)),
        swell(306, 0), swell(324, 22), swell(342, 44)))
