-- The overlay that hands over new cards: its stage, the card back, the banners and the raid's treasure box.

local kit = require "kit"
local C, P = kit.colour, kit.paint

local function piece(name, ...) art("mallAssets/reveal/" .. name .. ".png", ...) end

local random = seeded("reveal")
art("mallAssets/reveal/backdrop.jpg", 640, 960,
    rect(0, 0, 640, 960, radial { y = 0.48, r = 0.75, "#17588a", "#0c2a52 0.5", "#040b1c" }),
    fade(0.14, kit.rose(320, 480, 460, "#9fe0f0")),
    times(90, function() return circle(random(0, 640), random(0, 960), random(0.6, 2), alpha("#d8f4ff", random(0.2, 0.8))) end),
    kit.vignette(640, 960), kit.frame(6, 6, 628, 948, { r = 14, width = 3 }), kit.brackets(4, 4, 632, 952))

-- White, so that they can take the colour of a card's quality.
piece("rays", 480, 480, kit.glow(240, 240, 240, "#ffffff"), blur(1.5, kit.rays(240, 240, 238, "#ffffff", 16)))
piece("spark", 64, 64, kit.sparkle(32, 32, 30))

piece("back", 300, 420,
    kit.panel(0, 0, 300, 420, { r = 18, width = 8, colour = "#143c6e" }),
    within(rect(20, 20, 260, 380, { "#fff", r = 8 }), times(25, function(i)
        return mirrored(150, line(i * 30 - 450, 0, i * 30 - 30, 420, pen("#8fd0f024", 1.5)))
    end)),
    kit.rays(150, 210, 190, "#ffd87370", 16), kit.frame(18, 18, 264, 384, { r = 8, width = 2.5 }),
    kit.brackets(16, 16, 268, 388),
    fx({ bevel = 2, outline = { "#1a1006", 1 }, shadow = 3 }, star(150, 210, 150, 50, 2, P.gold), star(150, 210, 122, 40, 4, P.gold)),
    kit.medallion(150, 210, 88, C.teal), kit.ropeRing(150, 210, 70, 7), kit.icon("anchor", 150, 208, 108))

piece("banner", 520, 104, kit.ribbon(0, 4, 520, 100), kit.title("恭喜获得", 260, 44, 50),
    mirrored(260, kit.icon("star", 112, 44, 40)))

piece("seal", 280, 120, fx({ shadow = 5 }, kit.ribbon(6, 14, 268, 92)), kit.title("战利品", 140, 50, 40),
    kit.sparkle(62, 18, 16), kit.sparkle(222, 84, 12))

piece("hint", 400, 64, rect(0, 8, 400, 48, across("#02081200", "#020812b0 0.25", "#020812b0 0.75", "#02081200")),
    kit.icon("hand", 98, 32, 48), kit.label("点击屏幕继续", 218, 31, 28, { spacing = 3 }))

local ground = blur(8, ellipse(200, 352, 160, 22, "#000000b0"))
piece("box", 400, 400, ground, kit.icon("chest", 200, 212, 340))
piece("boxOpen", 400, 400, ground, kit.glow(200, 180, 180), kit.icon("chestOpen", 200, 192, 340),
    kit.sparkle(70, 90, 26), kit.sparkle(338, 130, 20))
