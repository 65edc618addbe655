local kit = require "kit"
local scenes = require "illustration.scenes"
local C, P = kit.colour, kit.paint

local ROW = 623

local function switch(name, colour, knobX, word, wordX)
    art("gameAssets/settings/" .. name .. ".png", 130, 60,
        fx({ inner = { "#000000c0", 6, 0, 3 } }, rect(3, 6, 124, 48, { colour, r = 24 })),
        kit.frame(1, 4, 128, 52, { r = 26, width = 3 }), kit.label(word, wordX, 30, 26),
        fx({ bevel = 3, outline = { "#1a1006", 1 }, shadow = { nil, 2, 0, 1 } }, circle(knobX, 29, 26, P.brass)),
        kit.rose(knobX, 29, 19, "#6a4210"))
end

switch("on", "#2f9a48", 101, "开", 42)
switch("off", "#3a4656", 29, "关", 88)

--- A strip of a scene from `top` down, shaded on the left for its words.
local function banner(name, scene, top)
    art("gameAssets/settings/" .. name .. ".png", ROW, 168,
        within(rect(2, 2, ROW - 4, 164, { "#fff", r = 12 }), at(-8, -top, scene()),
            rect(0, 0, ROW, 168, across("#061426f8", "#061426d8 0.42", "#06142600 0.75"))),
        kit.frame(0, 0, ROW, 168, { width = 3 }))
end

banner("web", scenes.harbour, 440)
banner("forum", scenes.tavern, 330)

art("gameAssets/settings/weiboRow.png", ROW, 156,
    kit.panel(0, 0, ROW, 156, { width = 3, colour = darken(C.teal, 0.55) }), kit.icon("chat", 48, 43, 50))

-- Two drums for the hours, with a bell between them.
art("gameAssets/settings/hours.png", 500, 304,
    kit.well(0, 0, 500, 304),
    each({ 40, 290 }, function(x)
        return { kit.parchment(x, 126, 170, 92, 10),
            rect(x, 126, 170, 92, { linear("#3b231090", "#3b231000 0.3", "#3b231000 0.7", "#3b231090"), r = 10 }),
            kit.frame(x - 3, 123, 176, 98) }
    end),
    kit.icon("bell", 250, 172, 56))

art("gameAssets/settings/rewardGlory.png", 540, 440, kit.rays(270, 220, 270, "#ffd87370", 18), kit.glow(270, 220, 220),
    kit.sparkle(58, 110, 20), kit.sparkle(480, 300, 24), kit.sparkle(468, 70, 14), kit.sparkle(74, 350, 14))

art("commonAssets/领奖.png", 164, 57, kit.button(0, 0, 164, 57, C.amber), kit.icon("gift", 40, 27, 38),
    kit.label("领奖", 102, 27, 28))

-- The services' emblems are the game's own.
art("commonAssets/新浪微博.png", 80, 80, kit.medallion(40, 39, 37, C.orange), kit.icon("wave", 40, 37, 46))
art("commonAssets/腾讯微博.png", 80, 80, kit.medallion(40, 39, 37, C.blue), kit.icon("bottle", 40, 39, 50))

-- The frame of an item, which has no quality to show. Its name goes on the plate.
art("cardAssets/原始.png", 308, 392, kit.frame(0, 0, 308, 392, { width = 9, r = 14 }), kit.brackets(0, 0, 308, 392),
    kit.panel(34, 324, 240, 50, { width = 3 }))
