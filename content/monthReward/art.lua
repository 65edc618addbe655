local kit = require "kit"
local scenes = require "illustration.scenes"
local C = kit.colour

local W, H, HEAD = 613, 790, 180

-- The month is written on this leaf.
local leaf = fx({ shadow = true }, kit.parchment(36, 44, 124, 108, 10),
    path("M37 78V55Q37 45 47 45H149Q159 45 159 55V78Z", linear(lighten(C.red, 0.1), darken(C.red, 0.3))),
    each({ 66, 130 }, function(x) return rect(x - 5, 32, 10, 30, { kit.paint.brass, stroke = "#1a1006", r = 5 }) end))

art("gameAssets/monthreward/sheet.png", W, H,
    kit.panel(0, 0, W, H, { width = 5 }),
    within(rect(5, 5, W - 10, HEAD - 5, { "#fff", r = 8 }), at(-14, -330, scenes.nightSea()),
        kit.glow(352, 90, 170, "#5aa8e0")),
    kit.rope(10, HEAD, W - 10, HEAD, 9), kit.well(16, HEAD + 11, W - 32, 584),
    leaf, kit.title("每日签到", 352, 80, 60), kit.label("天天靠港，天天有礼", 352, 140, 24),
    kit.icon("chestOpen", 530, 716, 84), kit.frame(0, 0, W, H, { width = 5 }), kit.brackets(0, 0, W, H))

art("gameAssets/monthreward/日历底框.png", 84, 84,
    kit.panel(0, 0, 84, 84, { width = 3, colour = C.slate }), fade(0.3, kit.rose(42, 44, 30, C.foam)))

-- Dark, so that the light day number stands out on it even in a faded, past day.
art("gameAssets/monthreward/dayTab.png", 34, 30, fx({ shadow = { nil, 1, 0, 1 } },
    rect(1, 1, 32, 26, { "#050b14", stroke = "#d9a441", width = 1.5, r = 7 })))

art("gameAssets/monthreward/today.png", 56, 30,
    fx({ bevel = 1.5, outline = { "#1a0a06", 1 } }, rect(2, 1, 52, 26, { kit.shaded(C.red), r = 7 })),
    kit.label("今日", 28, 14, 20))

art("gameAssets/monthreward/already.png", 98, 72, kit.stamp("已领", 49, 40, 26))
