-- The reveal of a reward: a chest that opens, and the card that rises out of it.

local objects = require "illustration.objects"
local kit = require "kit"
local C = kit.colour

local random = seeded("reveal")

art("taskAssets/givecardani/background.jpg", 640, 960, kit.chart(640, 960), kit.rays(320, 470, 560, "#7fd0e048", 18),
    kit.glow(320, 470, 380, "#2fb8c8"),
    times(26, function() return kit.sparkle(random(20, 620), random(40, 920), random(3, 10), C.gold) end),
    kit.vignette(640, 960))

local function onTheGround(chest)
    return { ellipse(240, 392, 190, 30, radial("#000000c0", "#00000000")),
        place({ x = 240, y = 240, scale = 1.2 }, chest) }
end

art("taskAssets/givecardani/box1.png", 480, 480, onTheGround(at(0, 16, objects.casket("#8a5428"))))
art("taskAssets/givecardani/box2.png", 480, 480, kit.rays(240, 220, 220, "#ffe9a0", 16), kit.glow(240, 220, 220),
    onTheGround(objects.goldChest()))

art("taskAssets/givecardani/card.png", 220, 290, kit.panel(0, 0, 220, 290, { colour = "#17507e", r = 18, width = 8 }),
    rect(18, 18, 184, 254, pen(C.gold, 1.5, { r = 8 })), kit.rays(110, 145, 120, "#7fd0e070"),
    fade(0.7, kit.rose(110, 145, 88, C.gold)), kit.medallion(110, 145, 46), kit.icon("anchor", 110, 144, 56),
    kit.brackets(0, 0, 220, 290))

art("taskAssets/givecardani/stamp.png", 170, 170,
    fx({ bevel = 3, outline = "#380806", shadow = 4 }, star(85, 83, 78, 70, 22, kit.paint.red)),
    circle(85, 83, 60, pen(C.gold, 3)), circle(85, 83, 54, pen(alpha(C.gold, 0.7), 1)),
    kit.title("获得", 86, 83, 46), each({ 44, 122 }, function(y) return star(85, y, 8, 3.4, 5, C.gold) end))

art("taskAssets/givecardani/hint.png", 400, 70, kit.label("点击屏幕继续", 200, 28, 28, { spacing = 4 }),
    kit.divider(200, 58, 380))
