local kit = require "kit"

art("loginAsset/logo.png", 560, 270, kit.logo())

art("loginAsset/dice.png", 70, 70,
    fx({ bevel = 3, outline = 2, shadow = true },
        place({ x = 35, y = 33, rotate = 12 }, rect(-24, -24, 48, 48, { linear("#fffaf0", "#d9c9a0"), r = 10 }),
            each({ { -12, -12 }, { 12, -12 }, { 0, 0 }, { -12, 12 }, { 12, 12 } },
                function(pip) return circle(pip[1], pip[2], 4.5, "#b8301c") end))))

art("loginAsset/lighthouse.png", 72, 72, kit.medallion(36, 36, 33), kit.icon("lighthouse", 36, 36, 46))
