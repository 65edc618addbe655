-- What stands around the carousel of first cards, whose middle card covers 148, 240 to 484, 672.

local kit = require "kit"
local C = kit.colour

art("gameAssets/firstCard/stage.png", 640, 960,
    rect(0, 0, 640, 960, linear("#020a1480", "#020a1450 0.4", "#020a14b0 0.75", "#020a14e8")),
    fade(0.55, kit.rays(316, 450, 440, C.gold, 18)), fade(0.6, kit.glow(316, 450, 340)),
    ellipse(316, 682, 260, 30, radial("#ffd873a0", "#ffd87300")),
    kit.ribbon(60, 84, 520, 80, C.red), kit.title(lang("FirstCard.title"), 320, 120, 38),
    kit.label("这位伙伴将担任舰队的领队", 320, 194, 24, { C.parchment }),
    kit.label("左右滑动，看看每一位", 340, 744, 24),
    kit.icon("hand", 186, 744, 44),
    each({ { 120, 252, 14 }, { 520, 228, 10 }, { 566, 300, 7 }, { 60, 310, 8 } }, function(spark)
        return kit.sparkle(spark[1], spark[2], spark[3])
    end))
