-- The enhance screen, a shipyard's forge, and the feeding animation.

local kit = require "kit"
local brush = require "illustration.brush"
local objects = require "illustration.objects"
local officers = require "illustration.officers"
local pieces = require "enhance.pieces"
local C, P = kit.colour, kit.paint

local function bricks(random)
    return rect(0, 0, 640, 700, "#1c100c") .. fx({ grain = { 0.1, 6, 5 }, bevel = { 2, 0.6 } }, times(16, function(row)
        return times(8, function(column)
            return rect(column * 96 - 96 - row % 2 * 48, row * 44 - 44, 92, 40,
                { mix("#5a3426", "#3a2c34", random()), r = 4 })
        end)
    end))
end

local function furnace(random)
    local mouth = "M150 700V470A170 170 0 0 1 490 470V700Z"
    local function flames(count, height, paint)
        return times(count, function(i)
            local x = 150 + 340 * (i - 0.5) / count
            return brush.leaf(x, 740, x + random(-30, 30), 700 - height * random(0.6, 1), 46, random(-24, 24), paint)
        end)
    end
    return join(
        within(path(mouth, "#fff"), rect(150, 290, 340, 410, linear("#1a0604", "#5a1406 0.5", "#b03c10")),
            blur(3, flames(6, 330, "#b0300cd0"), flames(7, 230, "#e86014e0"), flames(8, 130, "#ffa030")),
            fx({ bevel = 3, glow = { "#ff7a20", 5 } }, times(30, function(i)
                return circle(144 + i * 12, random(676, 700), random(12, 19), mix("#1c0c08", "#701c08", random()))
            end))),
        fx({ grain = { 0.12, 8, 8 }, bevel = 4, shadow = true },
            path("M126 700V470A194 194 0 0 1 514 470V700", pen("#7a6a62", 50, { dash = "62,5", cap = "butt" }))))
end

local function forge()
    local random = seeded(7)
    local function hung(x, y, degrees, object)
        return fx({ shadow = { "#000000b0", 6, 4, 8 } }, place({ x = x, y = y, scale = 0.62, rotate = degrees }, object))
    end
    return join(bricks(random), furnace(random), kit.wood(0, 700, 640, 260, 52, "#5a3820"),
        rect(0, 700, 640, 40, linear("#000a", "#0000")), kit.wood(0, 96, 640, 46, 46, "#6b4428"),
        hung(70, 290, 0, objects.anchor()), hung(572, 280, 10, objects.cutlass()),
        kit.icon("barrel", 52, 690, 150), kit.icon("cannonballs", 586, 716, 120),
        kit.glow(320, 660, 420, "#ff6a1460"),
        times(46, function() return kit.glow(random(40, 600), random(120, 680), random(3, 8), "#ffc060") end),
        kit.vignette(640, 960, 0.8))
end

local workshop = forge()
art("cardUpgradeAssets/forge.jpg", 640, 960, workshop)
art("cardUpgradeAssets/feeding/backdrop.jpg", 640, 960, blur(5, workshop), rect(0, 0, 640, 960, "#0a0408a8"),
    kit.glow(320, 400, 420, "#ff8a2490"))

-- The four kinds of card to choose from.

local function choice(name, caption, colour, subject)
    local w, h = 288, 320
    art("cardUpgradeAssets/choose/" .. name .. ".png", w, h,
        within(rect(4, 4, w - 8, h - 8, { "#fff", r = 14 }),
            rect(0, 0, w, h, radial { y = 0.42, r = 0.7, lighten(colour, 0.1), mix(colour, C.abyss, 0.8) }),
            fade(0.3, kit.rays(w / 2, 136, 250, lighten(colour, 0.6))),
            fx({ shadow = { "#000000b0", 8, 4, 8 } }, at(w / 2, 136, subject))),
        kit.frame(0, 0, w, h, { r = 16, width = 5 }), kit.brackets(0, 0, w, h),
        kit.ribbon(18, 244, w - 36, 64, darken(colour, 0.15)), kit.title(caption, w / 2, 269, 32))
end

choice("hero", lang("EnhanceLayer.hero"), C.blue, place({ y = -6, scale = 0.74 }, officers.admiral()))
choice("weapon", lang("EquipType.WEAPON"), C.red, place({ scale = 0.72 }, objects.cannon()))
choice("armor", lang("EquipType.ARMOR"), C.green, place({ scale = 0.72 }, objects.cuirass()))
choice("horse", lang("EquipType.HORSE"), C.purple, place({ scale = 0.7 }, objects.helm()))

-- The two slots, and the pile of sacrifices.

local W, H = pieces.SLOT_WIDTH, pieces.SLOT_HEIGHT
art("cardUpgradeAssets/targetSlot.png", W, H, pieces.bed(C.blue))
art("cardUpgradeAssets/sacrificeSlot.png", W, H, pieces.hollow(W, H, C.orange),
    fade(0.3, kit.rose(W / 2, 164, 112, C.gold)), pieces.plus(W / 2, 164, 54, C.orange))
art("cardUpgradeAssets/sacrifices.png", 260, 280, kit.glow(130, 150, 130, "#ff7a1c"),
    fade(0.85, kit.icon("flame", 130, 112, 220, {})), kit.icon("cards", 130, 176, 170),
    at(130, 140, pieces.sparks(6, 90, 108, C.orange)))
art("cardUpgradeAssets/feedArrow.png", 72, 72, kit.glow(36, 36, 36, C.orange), kit.icon("back", 36, 36, 56))
art("cardUpgradeAssets/hint.png", 560, 56, kit.ribbon(0, 0, 560, 56, "#8f2a20"))

-- The animation.

art("cardUpgradeAssets/feeding/rays.png", 900, 900, kit.rays(450, 450, 450, "#ffd873b0", 18))
art("cardUpgradeAssets/feeding/ring.png", 660, 660, at(330, 330, pieces.astrolabe(304, "#ffc860")))
art("cardUpgradeAssets/feeding/sparks.png", 720, 720, at(360, 360, pieces.sparks(34, 240, 334, "#ffb040")))
art("cardUpgradeAssets/feeding/levelUp.png", 300, 220, kit.glow(150, 110, 110, "#9cff6a"),
    mirrored(150, fx({ outline = { C.ink, 1.5 }, bevel = 2 }, times(4, function(i)
        return brush.leaf(120, 130, 2 + i * 13, 22 + i * 28, 15, -10, P.gold)
    end))),
    kit.icon("up", 150, 76, 124), kit.title("等级提升", 150, 160, 50), kit.sparkle(208, 36, 18))
art("taskAssets/givecardani/强化完成1.png", pieces.banner("强化完成", C.red))
art("taskAssets/givecardani/上限突破.png", pieces.banner("上限突破", C.purple))
