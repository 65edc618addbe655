-- The city screen and its rows.

local kit = require "kit"
local C = kit.colour

art("taskAssets/shade.png", 640, 960, rect(0, 0, 640, 960, alpha(C.abyss, 0.45)),
    rect(0, 130, 640, 64, alpha(C.abyss, 0.75)), rect(0, 192, 640, 4, kit.paint.brass),
    rect(0, 196, 640, 14, linear("#000000a0", "#00000000")))

art("taskAssets/worldButton.png", 176, 62, kit.button(0, 0, 176, 62, "#b9791c"), kit.icon("map", 28, 29, 34))

--- It lies over the row's panorama, which shows through from the top down to 196.
local function rowFrame(name, cloth, rim)
    art("taskAssets/" .. name .. ".png", 623, 340,
        rect(6, 6, 611, 60, linear("#06285ad0", "#06285a70 0.6", "#06285a00")),
        fx({ shadow = { "#000000a0", 4, 0, -2 } }, kit.parchment(4, 192, 615, 144, 4)),
        fade(0.1, within(rect(8, 196, 607, 136, "#000"), kit.rose(530, 262, 110, C.umber))),
        rect(4, 190, 615, 4, kit.paint.brass), kit.well(18, 276, 424, 50, 14),
        fx({ bevel = { 2, 0.6 }, outline = "#1a0a06", shadow = 2 },
            polygon({ 6, 14, 116, 14, 104, 34, 116, 54, 6, 54 }, kit.shaded(cloth))),
        kit.frame(0, 0, 623, 340, { r = 14, width = 6, paint = rim }), kit.brackets(0, 0, 623, 340))
end

rowFrame("questRow", C.teal)
rowFrame("bossRow", C.red, linear("#ff9a7a", "#c2382a 0.3", "#7a1610"))

art("taskAssets/taskcomplete/字框.png", 140, 140, kit.rays(70, 70, 70, "#ff9a50"), kit.medallion(70, 70, 58, "#5a1418"),
    kit.ropeRing(70, 70, 45, 5))

for attribute, colour in pairs { ["天"] = "#4cb8ff", ["地"] = "#f0b040", ["人"] = "#5fd868" } do
    art("taskAssets/taskcomplete/" .. attribute .. ".png", 84, 84, kit.glow(42, 42, 42, colour),
        kit.title(attribute, 42, 41, 56, { kit.lettering(colour), spacing = 0 }))
end
