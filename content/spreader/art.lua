local kit = require "kit"
local C = kit.colour

art("gameAssets/popularize/框.png", 585, 124,
    kit.panel(0, 0, 585, 124, { width = 3 }), kit.well(16, 18, 88, 88), kit.glow(60, 62, 40), kit.icon("gift", 60, 62, 66))

-- The referral code is written on a passage ticket.
art("gameAssets/popularize/ticket.png", 386, 98,
    fx({ shadow = true }, kit.parchment(3, 3, 380, 90, 8), erase(circle(92, 2, 9, "#000"), circle(92, 94, 9, "#000"))),
    line(92, 16, 92, 82, pen("#96601e", 2, { dash = "5 5" })),
    rect(104, 13, 268, 70, pen("#b8402c90", 1.5, { r = 5 })),
    kit.icon("ship", 48, 47, 68))

art("gameAssets/popularize/points.png", 140, 140,
    kit.medallion(70, 70, 62, C.teal), kit.rays(70, 70, 54, "#ffffff50"), kit.icon("horn", 72, 70, 80))
