-- The lineup: its empty places, its marks and the rack for the equipment.

local kit = require "kit"
local C = kit.colour

--- A pictogram as a mere shape, for what a place is waiting for.
local function silhouette(name, x, y, size)
    return kit.icon(name, x, y, size, { saturation = 0, tint = "#3f7aa8c8", opacity = 0.8 })
end

local function emptyPlace(name, size, pictogram, caption)
    art("cardAssets/array/" .. name .. ".png", size, size,
        kit.panel(0, 0, size, size, { colour = C.abyss, width = 3, paint = kit.paint.steel }),
        silhouette(pictogram, size / 2, size * (caption and 0.42 or 0.5), size * 0.62),
        caption and kit.label(caption, size * 0.36, size - 20, 20, { C.foam }),
        kit.icon("plus", size - 22, size - 22, 26))
end

emptyPlace("空白装备", 90, "captain")
emptyPlace("空白武器", 110, "cutlass", "武器")
emptyPlace("空白防具", 110, "shield", "防具")
emptyPlace("空白马", 110, "wheel", "船具")

local function emptyCard(name, ...)
    art("cardAssets/array/" .. name .. ".png", 440, 560,
        kit.panel(0, 0, 440, 560, { colour = C.abyss, r = 22, width = 8, paint = kit.paint.steel }),
        rect(24, 24, 392, 512, pen("#5f93bd60", 2, { r = 12, dash = "10 8" })),
        kit.rays(220, 240, 210, "#3f7aa850"), silhouette("captain", 220, 236, 260), kit.divider(220, 410, 320), ...)
end

emptyCard("emptyHero", kit.icon("plus", 330, 330, 72), kit.title("点击上阵武将", 220, 464, 38))
emptyCard("noHero", kit.title("虚位以待", 220, 464, 38, { kit.paint.silverText }))

art("cardAssets/array/fallen.png", 440, 560,
    rect(6, 6, 428, 548, { radial { r = 0.8, "#1a0408a0", "#05020ad8" }, r = 18 }),
    kit.glow(220, 170, 150, C.red), kit.icon("skull", 220, 160, 150), kit.stamp("阵亡", 220, 276, 56, C.red))

art("cardAssets/array/rack.png", 156, 560,
    kit.panel(0, 0, 156, 560, { r = 16 }), kit.brackets(0, 0, 156, 560),
    kit.title("装备", 78, 38, 26),
    times(3, function(i) return { kit.divider(78, i * 162 - 98, 124), kit.well(17, i * 162 - 88, 122, 122) } end))

art("cardAssets/array/chosen.png", 90, 90,
    fx({ glow = { C.gold, 5, 0, 0, 2 } }, rect(2.5, 2.5, 85, 85, pen("#fff3c0", 5, { r = 10 }))),
    fx({ outline = { C.ink, 1.2 } }, polygon({ 31, 90, 45, 72, 59, 90 }, kit.paint.gold)))
