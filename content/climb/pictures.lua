-- The towers, those who hold them, and the rows and rewards of the climb.

local banner = require "quest.banners"
local brush = require "illustration.brush"
local buildings = require "illustration.buildings"
local figures = require "cards.figures"
local seascape = require "illustration.seascape"
local kit = require "kit"
local C = kit.colour

local function sized(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end

local function lighthouseIsland(tower, x, y, scale)
    local green = tower.weather == "haunted"
    return fx({ tint = tower.weather == "dawn" and "#7a5a9020" or "#0c1c3048" }, sized(x, y, scale,
        buildings.crag(-110, 44, 70, 96, "#5c6478"), buildings.crag(116, 44, 60, 70, "#5c6478"),
        buildings.lighthouse(green and "#8dffc8" or "#ffe9a8", tower.stripe)))
end

for _, tower in ipairs(rows("towers")) do
    local view = seascape(tower.weather, 196, 264, 196, "icon")
    picture(("resource/cartoon/climb/icon/%d.png"):format(tower.id), 196, 264,
        within(rect(2, 2, 192, 260, { "#000", r = 12 }), view:sky(), view:sea(), lighthouseIsland(tower, 102, 204, 0.68),
            view:swell(236, 10, 60), view:air()), kit.frame(0, 0, 196, 264))

    view = seascape(tower.weather, 640, 730, 320, "stage")
    picture(("resource/cartoon/climb/bg/%d.jpg"):format(tower.id), 640, 730, view:sky(), view:land(-80, 190, 50, 3, 0.45),
        view:land(470, 720, 36, 2, 0.5), view:sea(), lighthouseIsland(tower, 320, 312, 0.72), view:swell(540, 16, 120),
        view:swell(600, 24, 180),
        fx({ shadow = { "#000000c0", 8, 0, -4 } }, kit.wood(0, 640, 640, 90, 30), rect(0, 630, 640, 14, kit.paint.brass)),
        mirrored(320, kit.icon("cannon", 92, 640, 150), kit.icon("cannonballs", 160, 692, 54)), view:air())
end

local soldiers = {}
for _, tower in ipairs(rows("towers")) do
    for id in tostring(tower.soldiers):gmatch("%d+") do soldiers[tonumber(id)] = true end
end
for id in pairs(soldiers) do
    local draw = assert(figures[id], "soldier " .. id .. " has no figure")
    picture(("resource/cartoon/climb/soldier/%d.png"):format(id), 220, 220,
        ellipse(110, 200, 108, 18, radial("#04101ec0", "#04101e00")),
        within(rect(0, 0, 220, 198, "#000"), sized(106, 196, 0.53, draw())),
        times(9, function(i) return brush.leaf(i * 19 - 6, 197 + i % 2 * 4, i * 19 + 34, 197 + i % 2 * 4, 5, 3, "#ffffffc0") end))
end

local function row(name, height, ...)
    art("taskAssets/climb/" .. name .. ".png", 560, height, kit.panel(0, 0, 560, height, { r = 14, width = 5 }), ...)
end

row("towerRow", 340, fade(0.08, kit.rose(400, 170, 130, C.foam)), kit.well(18, 18, 196, 264),
    kit.divider(383, 68, 300), kit.well(228, 228, 314, 54))
row("stageRow", 295, kit.well(14, 104, 532, 134), fade(0.1, kit.icon("lighthouse", 490, 172, 110)))

art("taskAssets/climb/emptySlot.png", 83, 113,
    rect(2, 2, 79, 109, { "#16324e", stroke = "#6f93b4", width = 2, r = 8, dash = "6,5" }),
    text("?", 41, 54, 52, "#6f93b4"))

art("taskAssets/climb/rewards.jpg", 640, 960, kit.chart(640, 960), kit.rays(320, 120, 460, "#ffd87360", 20),
    kit.glow(320, 120, 240), kit.icon("trophy", 320, 96, 116), kit.ribbon(110, 140, 420, 80),
    kit.title("登顶奖励", 320, 172, 40), kit.divider(320, 766, 600))

banner("taskAssets/climb/complete", { "闯", "关", "成", "功" }, "#2a4a9c", "#ffc030", "lighthouse")

-- What a fight's ranking points fly in behind.
picture("resource/cartoon/rank/1.png", 56, 56, kit.icon("medal", 28, 28, 56))
