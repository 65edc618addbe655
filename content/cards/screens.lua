-- The surroundings of cards: the stage on which one is shown alone, and the marks of the card lists.

local kit = require "kit"
local C = kit.colour

art("cardAssets/backdrop.png", 640, 960, kit.chart(640, 960), rect(0, 0, 640, 960, "#040c1a70"),
    kit.rays(320, 320, 560, "#7fd0e030", 22), kit.glow(320, 320, 420, "#58b8e070"),
    mirrored(320, kit.rope(12, -4, 12, 964, 9)), kit.vignette(640, 960, 0.6))

for name, badge in pairs { ["上阵"] = { "上阵", C.teal }, ["装备"] = { "装备", C.blue }, ["死亡"] = { "阵亡", C.red } } do
    art("cardAssets/bag/" .. name .. ".png", 72, 36,
        fx({ shadow = { nil, 2, 0, 1 }, outline = { "#1a1006", 1 }, bevel = { 1.5, 0.6 } },
            path("M2 3H69L61 17L69 31H2Z", { kit.shaded(badge[2]), stroke = C.gold, width = 1.5 })),
        kit.label(badge[1], 32, 17, 21))
end
