-- What frames every screen: the notice strip, the player's header and the bottom bar.

local kit = require "kit"
local mounts = require "illustration.mounts"
local officers = require "illustration.officers"

local function beam(y, h)
    return fx({ grain = { 0.08, 90, 3 } }, rect(0, y, 640, h, linear("#1d4a70", "#0f2c4a 0.55", "#0a2038")))
end

local function brassEdge(y)
    return fx({ bevel = 1.5, outline = { "#1a1006", 1 }, shadow = { nil, 3, 0, 1 } },
        rect(-4, y, 648, 4, kit.paint.brass))
end

local function figureWell(x, y, pictogram)
    return kit.well(x + 14, y, 150, 36, 16) .. kit.icon(pictogram, x + 18, y + 17, 40)
end

local noticeStrip = { kit.wood(0, 0, 640, 30, 30, "#3a2a20"), rect(0, 29, 640, 1.5, "#d9a44190") }

art("gameAssets/gameUI/noticeStrip.png", 640, 30, noticeStrip)

art("gameAssets/panel/main/header.png", 640, 130,
    beam(28, 99), noticeStrip, brassEdge(125),
    mounts.cameo(55, 74, 43, officers.captain()),
    kit.panel(12, 97, 86, 30, { colour = "#7a1e16", r = 14, width = 2.5 }),
    figureWell(292, 39, "coin"), figureWell(292, 82, "gem"), figureWell(466, 39, "bolt"), figureWell(466, 82, "flame"))

art("gameAssets/gameUI/bar.png", 640, 100, kit.wood(0, 0, 640, 100, 34, "#5a3820"),
    rect(0, 0, 640, 100, linear("#00000010", "#00000070")), brassEdge(1))

-- It lies over a bar button, 2 px to the right of the button's corner.
art("gameAssets/gameUI/selected.png", 100, 104,
    fx({ glow = { "#ffd040", 4, 0, 0, 1.6 } }, rect(3, 5, 94, 94, pen("#fff3c0", 3.5, { r = 12 }))),
    fx({ outline = { "#5a3408", 1 } }, polygon({ 39, 1, 61, 1, 50, 14 }, kit.paint.gold)))

art("gameAssets/panel/main/bullet-bg.png", 545, 28, rect(0, 0, 545, 28, { "#02081299", r = 14 }))

art("gameAssets/panel/main/petStrip.png", 640, 110, rect(0, 0, 640, 108, linear("#06224ae8", "#0c4a88c8")),
    rect(0, 0, 640, 12, linear("#00081890", "#00081800")), rect(0, 107, 640, 2.5, kit.paint.brass))
