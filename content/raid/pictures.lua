-- The raid screen: its sea, the boss's frames and life bar, and the boss list's emblems.

local banner = require "quest.banners"
local brush = require "illustration.brush"
local kit = require "kit"
local seascape = require "illustration.seascape"
local C, P = kit.colour, kit.paint

local sea = seascape("storm", 640, 960, 520, "raid")
local function arm(points, width) return brush.limb(points, width, 1.5, linear("#2a1838", "#0c0a1c")) end
art("raidAssets/maelstrom.jpg", 640, 960, sea:sky(), kit.glow(320, 500, 420, "#c8302890"), sea:sea(),
    fx({ inner = { "#ff705080", 3, -3, 2 } }, mirrored(320,
        arm({ 30, 800, 78, 690, 40, 590, 74, 530, 112, 560, 96, 590 }, 34))),
    sea:swell(700, 26, 190), sea:swell(790, 40, 260), sea:air(), kit.vignette(640, 960, 0.6))

-- A frame is 400 × 480, around a picture of 322 × 414.

local function spike(length, paint) return path({ "M-13 0Q-10", -length * 0.6, 5, -length, "Q4", -length * 0.5, "13 0Z" }, paint) end

local function bossFrame(metal, jewel, emblem, aura)
    local function row(count, x, y, stepX, stepY, degrees)
        return times(count, function(i)
            return place({ x = x + (i - 1) * stepX, y = y + (i - 1) * stepY, rotate = degrees },
                spike(i % 2 == 1 and 22 or 14, metal))
        end)
    end
    return {
        fx({ glow = { aura, 9, 0, 0, 2 } }, rect(33, 27, 334, 426, pen("#000", 14, { r = 14 }))),
        brush.polished(mirrored(200, row(7, 30, 90, 0, 50, -90), row(3, 84, 26, 36, 0, 0))),
        kit.frame(24, 18, 352, 444, { r = 20, width = 16, paint = metal }),
        kit.frame(37, 31, 326, 418, { r = 8, width = 3 }),
        brush.polished(kit.corners(24, 18, 352, 444, path("M-10-10L58 2L40 22L26 26L22 40L2 58Z", metal))),
        kit.corners(24, 18, 352, 444, brush.gem(14, 14, 9, jewel)),
        kit.medallion(200, 36, 35, darken(jewel, 0.35)), kit.icon(emblem, 200, 36, 48),
    }
end

art("raidAssets/战斗boss框.png", 400, 480, bossFrame(brush.iron, "#d8402f", "skull", "#000000c0"))
art("raidAssets/未标题-1.png", 400, 480, bossFrame(brush.brass, "#a848e8", "flame", "#ff5a28"))

-- The boss's level is written on the upper part, and its attribute on the medallion.
art("raidAssets/pennant.png", 120, 250,
    fx({ shadow = true, outline = { "#1a0a06", 1 }, grain = { 0.06, 3, 50 } },
        polygon({ 9, 12, 111, 12, 111, 242, 60, 212, 9, 242 }, across("#5c1216", "#9a2226", "#5c1216"))),
    path("M15 14V231L60 205L105 231V14", pen("#f4cc6cb0", 1.6)),
    brush.polished(rect(3, 6, 114, 10, { P.brass, r = 5 })),
    kit.divider(60, 76, 84), kit.label("属性", 60, 98, 20), kit.medallion(60, 154, 39, C.navy))

local function roundButton(name, icon, colour, caption)
    art("raidAssets/" .. name .. ".png", 116, 120, kit.medallion(58, 50, 47, colour), kit.icon(icon, 58, 47, 62),
        kit.label(caption, 58, 102, 24))
end
roundButton("attackers", "scroll", C.teal, lang("RaidLayer.attackers"))
roundButton("refill", "redPotion", C.purple, "补充杀气")

local blood = linear("#ff9a78", "#e8382a 0.4", "#8f1418")
art("raidAssets/life/track.png", 560, 44, kit.well(4, 4, 552, 37, 6), kit.frame(0, 0, 560, 44, { r = 12, width = 6 }))
art("raidAssets/life/bar.png", 16, 28, rect(0, 0, 16, 28, blood))
art("raidAssets/smallLife/track.png", 456, 32, rect(0.5, 0.5, 455, 31, { "#06121f", stroke = C.brass, width = 1, r = 3 }))
art("raidAssets/smallLife/bar.png", 16, 28, rect(0, 0, 16, 28, blood))

-- The fight's state, beside the boss's name: nothing in them may look like a creature.
local function clash(x, y)
    return { kit.glow(x, y, 26, "#ffc850"), fx({ glow = { "#ffe9a0", 3 } }, star(x, y, 17, 3.5, 8, "#fffbe8")),
        each({ { -22, -14, 3 }, { 21, -17, 2.5 }, { -15, 16, 2 }, { 24, 9, 2 } }, function(fleck)
            return circle(x + fleck[1], y + fleck[2], fleck[3], "#fff3c4")
        end) }
end
for name, look in pairs { fighting = { kit.icon("swords", 70, 73, 92), clash(70, 70), C.red },
    won = { kit.icon("trophy", 70, 70, 84), false, C.green }, lost = { kit.icon("wave", 70, 70, 84), false, C.slate } } do
    art("raidAssets/state/" .. name .. ".png", 140, 140, kit.medallion(70, 70, 62, darken(look[3], 0.2)),
        within(circle(70, 70, 53, "#000"), kit.rays(70, 70, 70, "#ffffff50", 12)),
        kit.ropeRing(70, 70, 63, 8), look[1], look[2])
end

banner("raidAssets/awakening", { "强", "敌", "觉", "醒" }, "#4a1c78", "#ff6a3c", "flame")
