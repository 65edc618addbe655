local kit = require "kit"
local ships = require "illustration.ships"
local C, P = kit.colour, kit.paint

--- Two laurel branches that rise around the origin.
local function laurels(r, paint)
    local leaf = path({ "M0 0Q", -r * 0.17, -r * 0.2, 0, -r * 0.42, "Q", r * 0.17, -r * 0.2, "0 0Z" },
        { paint, stroke = "#2c1606", width = 0.8 })
    return mirrored(0, times(7, function(i)
        return place({ rotate = -82 + i * 19 }, at(-r, 0, place({ rotate = -38 }, leaf), place({ rotate = 14 }, leaf)))
    end))
end

local function banner(colour, emblem)
    return kit.panel(4, 6, 572, 104, { colour = colour, r = 16, width = 5 }),
        within(rect(10, 12, 560, 92, { "#fff", r = 10 }), kit.rays(70, 58, 260, "#ffe9b030", 18),
            fade(0.16, place({ x = 470, y = 108, scale = 0.27 }, ships.distant("#fff")))),
        kit.medallion(70, 58, 45, darken(colour, 0.15)), kit.icon(emblem, 70, 56, 60), kit.icon("next", 538, 58, 36)
end

art("rankAssets/按钮.png", 580, 116, banner("#9c2a1c", "crown"))
art("rankAssets/按钮1.png", 580, 116, banner("#17527e", "medal"))

local METALS = { "#f0b429", "#aebccb", "#c4743a" }

for number, metal in ipairs(METALS) do
    art("rankAssets/medal" .. number .. ".png", 104, 68,
        at(52, 34, laurels(27, kit.shaded(metal))),
        fx({ bevel = 3, outline = { "#2c1606", 1 }, shadow = true }, circle(52, 34, 23, kit.shaded(metal))),
        circle(52, 34, 18, darken(metal, 0.3)))
end

local function step(x, height, number)
    return { fx({ bevel = 3, outline = { "#1a1006", 1.5 }, shadow = true },
        rect(x - 75, 262 - height, 150, height, { linear("#2a5f8f", C.navy), r = 4 }),
        rect(x - 80, 256 - height, 160, 14, { kit.shaded(METALS[number]), r = 4 })),
        kit.title(tostring(number), x, 268 - height / 2, 36, { kit.lettering(METALS[number]) }) }
end

art("rankAssets/podium.png", 640, 270,
    kit.rays(320, 120, 210, "#ffe9b080", 20), kit.glow(320, 110, 130),
    at(320, 100, laurels(70, P.gold)),
    kit.icon("ship", 165, 146, 104), kit.icon("pirateShip", 475, 160, 94), kit.icon("trophy", 320, 104, 136),
    step(165, 62, 2), step(475, 52, 3), step(320, 88, 1),
    kit.sparkle(268, 52, 16), kit.sparkle(382, 78, 11), kit.sparkle(206, 96, 8), kit.sparkle(440, 48, 9))
