local kit = require "kit"

art("loginAsset/logo.png", 560, 270,
    kit.glow(280, 120, 130, "#ffe9b0"),
    kit.icon("wheel", 280, 112, 210),
    kit.title("BRISKO", 280, 118, 116, { font = "serif", width = 9, spacing = 4 }),
    kit.ribbon(140, 196, 280, 52),
    kit.label("海 战 卡 牌", 280, 218, 26))

art("loginAsset/dice.png", 70, 70,
    fx({ bevel = 3, outline = 2, shadow = true },
        place({ x = 35, y = 33, rotate = 12 }, rect(-24, -24, 48, 48, { linear("#fffaf0", "#d9c9a0"), r = 10 }),
            each({ { -12, -12 }, { 12, -12 }, { 0, 0 }, { -12, 12 }, { 12, 12 } },
                function(pip) return circle(pip[1], pip[2], 4.5, "#b8301c") end))))

art("loginAsset/lighthouse.png", 72, 72, kit.medallion(36, 36, 33), kit.icon("lighthouse", 36, 36, 46))
