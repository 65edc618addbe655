-- The pictures of the battle's views and pop-ups.

local brush = require "illustration.brush"
local kit = require "kit"
local mounts = require "illustration.mounts"
local objects = require "illustration.objects"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"
local trim = require "battle.trim"
local C, P = kit.colour, kit.paint

local function battleArt(label, ...) art("battleAssets/" .. label, ...) end

local function fleetOn(view, colour, places)
    return each(places, function(spot)
        return place({ x = spot[1], y = view.horizon + math.abs(spot[2]) * 60, scaleX = spot[2], scaleY = math.abs(spot[2]) },
            ships.distant(colour))
    end)
end

--- The open sea under a whole screen.
local function ocean(weather, horizon, colour, fleet)
    local view = seascape(weather, 640, 960, horizon, "battle")
    return { view:sky(), view:sea(), fleetOn(view, colour, fleet), view:swell(horizon + 200, 22, 150),
        view:swell(horizon + 330, 40, 260), view:air() }
end

--- What an empty slot shows.
local function vacancy(x, y) return fx({ tint = "#4f7396", opacity = 0.45 }, kit.icon("anchor", x, y, 50, {})) end

-- The encounter splash.

battleArt("encounter.jpg", 640, 960, ocean("blaze", 580, "#2a0d1c", { { 40, 0.42 }, { 600, -0.5 } }),
    rect(0, 0, 640, 960, "#14040850"), kit.vignette(640, 960, 0.85))

local random = seeded("splash")
battleArt("splash.png", 640, 640, kit.rays(320, 320, 400, "#ffb04a90", 20), kit.glow(320, 320, 330, "#ff4a1c"),
    fx({ glow = { "#ff3a10", 10 } }, times(46, function(i)
        local x1, y1 = polar(320, 320, 150, i * 47)
        local x2, y2 = polar(320, 320, random(250, 316), i * 47)
        return brush.leaf(x1, y1, x2, y2, random(6, 20), 0, i % 3 == 0 and "#ffe08a" or "#ff7a26")
    end)))

for label, banner in pairs { challenger = { "敌将叫阵", "swords", C.red }, fleetSighted = { "舰队来袭", "pirateShip", C.blue },
    bossSighted = { "遭遇强敌", "kraken", C.purple } } do
    local words, icon, colour = unpack(banner)
    battleArt(label .. ".png", 600, 160, kit.ribbon(4, 30, 592, 116, darken(colour, 0.15)),
        mirrored(300, kit.medallion(104, 76, 56, C.navy), kit.icon(icon, 104, 74, 78)), kit.title(words, 300, 75, 60))
end

battleArt("namePlate.png", 580, 150, kit.panel(0, 34, 580, 116, { colour = "#3a1218", r = 16 }),
    kit.ribbon(40, 2, 500, 70, darken(C.red, 0.2)))

battleArt("touchToFight.png", 440, 80, ellipse(220, 40, 220, 38, radial("#000000c0", "#0000")),
    kit.icon("hand", 64, 40, 58), kit.title("点击屏幕迎战", 250, 38, 40, { kit.paint.silverText }))

-- The versus intro.

--- One side's sea, with its ship where the intro's clip leaves it.
local function side(half, weather, horizon, waterline, ship, colour)
    local view = seascape(weather, 640, 960, horizon, "versus")
    return within(polygon(half, "#fff"), fx({ tint = colour }, view:sky(), view:sea()), ship,
        fx({ tint = colour }, view:swell(waterline, 20, 150)), view:air())
end

battleArt("versus.jpg", 640, 960, side(trim.enemyHalf, "blaze", 280, 362, trim.enemyShip, "#80081030"),
    side(trim.ownHalf, "day", 780, 910, trim.ownShip, "#062a7890"), trim.rift(0.9), kit.vignette(640, 960))

battleArt("photoFrame.png", 430, 538,
    fx({ shadow = { "#000000c0", 7, 0, 4 } }, kit.frame(16, 16, 398, 506, { width = 12, r = 12 })),
    kit.brackets(13, 13, 404, 512))

battleArt("light.png", 560, 560, kit.rays(280, 280, 280, "#ffd88a", 18), kit.glow(280, 280, 220, "#ffc060"),
    place({ x = 280, y = 280, rotate = -42 }, ellipse(0, 0, 380, 20, radial("#fff", "#ffe9b080 0.4", "#ffe9b000"))),
    kit.sparkle(280, 280, 150, "#fff"))

battleArt("头像框.png", 90, 90, rect(2, 2, 86, 86, { "#081a2ec8", r = 12 }),
    vacancy(45, 45),
    kit.frame(0, 0, 90, 90, { r = 13, width = 4, paint = P.steel }))

-- The boss playback.

local storm = seascape("storm", 640, 960, 430, "boss")
battleArt("deck.jpg", 640, 960, storm:sky(), storm:lightning(36, 60, 430), storm:sea(), storm:swell(500, 30, 150),
    storm:swell(580, 46, 230), storm:air(),
    kit.wood(0, 616, 640, 344, 43, "#5a3a24"), rect(0, 616, 640, 344, linear("#04081290", "#04081220 0.2", "#04081280")),
    fx({ bevel = 3, shadow = { "#000000c0", 6, 0, 5 } }, rect(-10, 594, 660, 24, P.wood)), kit.rope(-10, 606, 650, 606, 9),
    rect(0, 0, 640, 130, linear("#020812d0", "#02081200")), kit.vignette(640, 960, 0.5))

battleArt("bossFrame.png", 472, 490,
    fx({ shadow = { "#000000d0", 4, 0, 2 }, bevel = 4, outline = { C.ink, 1.5 } }, rect(6, 8, 460, 474, { P.iron, r = 16 })),
    kit.frame(15, 18, 442, 454, { r = 6, width = 5, paint = P.fire }), kit.brackets(2, 4, 468, 482),
    times(7, function(i) return mirrored(236, kit.rivet(11, 23 + i * 55, 3)) end))

battleArt("unitFrame.png", 108, 124,
    fx({ shadow = { "#000000b0", 2, 0, 2 } }, kit.panel(2, 2, 104, 119, { width = 3, r = 14 })), vacancy(54, 54))

local function gauge(w, h, colour)
    return rect(0, 0, w, h, { linear(lighten(colour, 0.55), colour .. " 0.45", darken(colour, 0.4)), r = h / 4 })
end
battleArt("小血槽.png", 90, 12, rect(0, 0, 90, 12, { "#2a0a0c", r = 3 }))
battleArt("小血条.png", 90, 12, gauge(90, 12, "#46c83c"))
battleArt("大血槽.png", 600, 40, rect(4, 2, 592, 36, { "#1c0608", r = 8 }), kit.frame(0, 0, 600, 40, { r = 10, width = 3 }),
    mirrored(300, rect(3, 4, 7, 32, P.brass)))
battleArt("大血条.png", 580, 32, gauge(580, 32, "#e0281c"))

battleArt("被击.png", 145, 145, trim.blast(72.5, 72.5, 70))
battleArt("BOSS被击.png", 200, 200, trim.blast(100, 100, 98))

battleArt("captionBar.png", 640, 40, rect(0, 0, 640, 40, linear("#123454", "#061426")), rect(0, 0, 640, 4, P.brass))

-- The results.

local function laurel(paint)
    return fx({ outline = { "#1a1006", 1 }, shadow = 2 }, times(8, function(i)
        local degrees = 196 + i * 13
        local x, y = polar(0, 0, 84, degrees)
        return each({ 52, 128 }, function(turn)
            local tipX, tipY = polar(x, y, 36, degrees + turn - 20)
            return brush.leaf(x, y, tipX, tipY, 13, 0, paint)
        end)
    end))
end

battleArt("victory.png", 480, 220, place({ x = 240, y = 120, scaleY = 0.52 }, kit.rays(0, 0, 230, C.gold, 20)),
    kit.glow(240, 104, 104, C.gold), mirrored(240, at(216, 106, laurel(P.gold))),
    kit.icon("crown", 240, 76, 104), kit.ribbon(40, 112, 400, 96, C.red), kit.title("胜利", 240, 149, 58, { spacing = 22 }))
battleArt("defeat.png", 480, 220, kit.glow(240, 104, 104, "#4a6a90"),
    fx({ saturation = 0.15 }, kit.icon("swords", 240, 84, 150)), kit.icon("skull", 240, 80, 80),
    kit.ribbon(40, 112, 400, 96, "#46566a"), kit.title("战败", 240, 149, 58, { P.silverText, outline = C.ink, spacing = 22 }))

for label, look in pairs { resultWon = { "dawn", P.brass }, resultLost = { "storm", P.steel } } do
    local view = seascape(look[1], 619, 374, 200, label)
    battleArt(label .. ".png", 619, 374,
        within(rect(3, 3, 613, 368, { "#fff", r = 20 }), view:sky(), view:sea(),
            fleetOn(view, "#1c2448", { { 60, 0.26 }, { 560, -0.2 } }), view:swell(320, 20, 150),
            rect(0, 0, 619, 374, linear("#06142640", "#061426b0 0.4", "#06142690"))),
        kit.well(130, 206, 359, 54, 26), kit.frame(0, 0, 619, 374, { r = 22, width = 7, paint = look[2] }))
end

battleArt("spoils.jpg", 640, 960, ocean("night", 600, "#0d1438", { { 40, 0.26 }, { 604, -0.3 } }),
    kit.rays(320, 440, 520, "#ffd87380", 22), kit.glow(320, 440, 380, "#ffb84a"),
    rect(0, 660, 640, 300, linear("#04102000", "#041020e0 0.3")), kit.well(140, 816, 360, 54, 26), kit.vignette(640, 960))

-- What the game master's battle with an item drops.
mounts.declare("treasure", "casket", 4, mounts.showpiece(4, "casket", objects.casket()))

-- The comparison of the lineups.

battleArt("sides.png", 560, 80,
    fx({ bevel = 2, outline = { C.ink, 1 } }, polygon({ 2, 2, 288, 2, 264, 78, 2, 78 }, P.blue),
        polygon({ 296, 2, 558, 2, 558, 78, 272, 78 }, P.red)),
    rect(0, 0, 560, 80, "#06142640"), kit.medallion(280, 41, 36, C.navy), kit.icon("swords", 280, 40, 48))

battleArt("rowWon.png", 261, 147, kit.panel(0, 0, 261, 147, { colour = "#14506a", width = 3 }))
battleArt("rowLost.png", 261, 147, kit.panel(0, 0, 261, 147, { colour = "#232c3a", width = 3, paint = P.iron }))
battleArt("unitWon.png", 44, 44, kit.medallion(22, 21, 20, C.red), kit.label("胜", 22, 20, 22, { P.goldText }))
battleArt("unitLost.png", 44, 44, fx({ saturation = 0 }, kit.medallion(22, 21, 20, C.slate)), kit.label("负", 22, 20, 22))
battleArt("fallen.png", 90, 90, kit.stamp("阵亡", 45, 62, 22))
