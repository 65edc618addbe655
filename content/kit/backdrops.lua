-- The pictures that the application shows before, behind and around the game.

local kit = require "kit"
local C = kit.colour

local function emblem(x, y, r)
    return {
        place({ x = x, y = y, scale = r / 100 },
            fx({ bevel = 4, outline = "#1a1006", shadow = 6 },
                around(8, path("M-6-90V-122Q-4-126-5-130Q-16-158 0-162Q16-158 5-130Q4-126 6-122V-90Z", "#b4763a"))),
            fx({ grain = { 0.1, 30, 3 }, bevel = 5, outline = "#1a1006", shadow = 5 },
                circle(0, 0, 120, kit.paint.wood)),
            each({ 22.5, 0 }, function(degrees) return place({ rotate = degrees },
                around(8, kit.rivet(0, -109, 3.4))) end)),
        kit.medallion(x, y, r, C.teal), kit.ropeRing(x, y, r * 0.82, r * 0.07),
        kit.icon("ship", x, y - r * 0.08, r * 1.26),
    }
end

embedded("screenBackground", 640, 960, kit.chart(640, 960))
embedded("bigBackGround", 1280, 1280, kit.wood(0, 0, 1280, 1280, 80, "#1c3850"), kit.vignette(1280, 1280))

embedded("splash", 640, 960, kit.chart(640, 960), kit.rays(320, 400, 420, "#7fd0e040", 18),
    kit.glow(320, 400, 300, C.teal),
    emblem(320, 400, 124), kit.title("BRISKO", 320, 660, 84), kit.divider(320, 728, 420))

embedded("appIcon", 256, 256,
    rect(10, 10, 236, 236, { radial { y = 0.4, r = 0.7, "#35c4c8", "#12648c 0.6", C.navy }, r = 50 }),
    kit.rays(128, 116, 116, "#ffffff70"), kit.frame(6, 6, 244, 244, { r = 54, width = 10 }),
    kit.icon("ship", 128, 126, 196))
