-- The treasure screen: a great compass on the wall of a sea cave, with a socket for each piece.

local kit = require "kit"
local objects = require "illustration.objects"
local seaRow = require "arena.art"
local C = kit.colour

local function treasureArt(label, ...) art("gameAssets/panel/treasure/" .. label, ...) end
local function sized(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end

local X, Y, RING = 320, 506, 184
local random = seeded("vault")

local function rocks(count, colour, top, bottom)
    return fx({ bevel = { 6, 0.5 }, grain = { 0.1, 14, 10 }, shadow = 8 }, times(count, function(i)
        local x, y, r = i % 2 * 640 + random(-50, 50), top + (bottom - top) * i / count, random(60, 104)
        return polygon(times(7, function(k) return { polar(x, y, r * random(0.75, 1.1), k * 360 / 7) } end),
            { darken(colour, random(0, 0.35)), stroke = "#050c18", width = 2 })
    end))
end

local function coins(x, y, width, height)
    return fx({ shadow = 5 }, ellipse(x, y, width, height, radial("#c98a24", "#6a3e0c")), times(130, function(i)
        local row = 1 - i / 130
        local half = width * math.sqrt(1 - row * row)
        return place({ x = x + random(-half, half), y = y - height * row, rotate = random(-25, 25) },
            ellipse(0, 0, 13, 7, { kit.paint.gold, stroke = "#5a3208", width = 1.2 }))
    end))
end

local function dial()
    return { fx({ shadow = 10, inner = { "#000814c0", 30, 0, 4 } }, circle(X, Y, 250, radial("#1d5a80", "#0f2c4a"))),
        fx({ bevel = 3, outline = "#1a1006" }, circle(X, Y, 250, pen(kit.paint.brass, 9))),
        kit.ropeRing(X, Y, 238, 9), fade(0.3, kit.rose(X, Y, 252, C.gold)),
        circle(X, Y, RING, pen("#050c1890", 14)), circle(X, Y, RING, pen(kit.paint.brass, 5)),
        times(6, function(i)
            local x, y = polar(X, Y, RING, (i - 1) * 60)
            return kit.rivet(x, y, 11)
        end),
        kit.medallion(X, Y, 116, "#0b2440"), kit.ribbon(X - 124, 560, 248, 52, "#7a2a8c") }
end

treasureArt("vault.jpg", 640, 960,
    fx({ grain = { 0.1, 50, 36 } }, rect(0, 0, 640, 960, linear("#0d3a52", "#0b2238 0.6", "#070f20"))),
    kit.rays(X, Y, 560, "#5ff0e040", 20), kit.glow(X, Y, 420, "#2fb8c8"), rocks(14, "#24405c", 180, 900),
    dial(), rect(0, 770, 640, 190, linear("#070f2000", "#070f20e0 0.35", "#070f20")),
    sized(70, 770, 0.4, objects.goldChest()), coins(30, 872, 120, 64), coins(630, 880, 120, 60),
    sized(52, 300, 0.3, objects.coral()), sized(590, 296, 0.26, objects.conch()),
    times(16, function() return kit.sparkle(random(10, 630), random(250, 780), random(3, 8), C.gold) end),
    kit.vignette(640, 960, 0.5))

-- What lies at the dial's heart. The name's ribbon covers these from y = 182.

treasureArt("locked.png", 240, 182, sized(120, 112, 0.5, objects.casket("#8a5428")))
treasureArt("ready.png", 240, 182, kit.rays(120, 104, 104, "#ffe9a0", 16), kit.glow(120, 104, 84),
    sized(120, 108, 0.48, objects.goldChest()), kit.sparkle(64, 62, 13), kit.sparkle(180, 80, 9))
treasureArt("joining.png", 240, 182, kit.rays(120, 88, 90, "#9ff0ff", 16), kit.glow(120, 86, 80, "#3fc8d0"),
    kit.icon("hourglass", 120, 86, 92), kit.well(44, 136, 152, 40, 18))

local function socket(colour, ...)
    return ..., kit.medallion(72, 72, 57, colour), kit.panel(32, 117, 80, 34, { r = 16, width = 3, colour = C.abyss })
end

treasureArt("socket.png", 144, 152, socket(C.slate, false))
treasureArt("socketLit.png", 144, 152, socket(C.teal, { kit.rays(72, 72, 84, "#fff0b0", 18), kit.glow(72, 72, 72) }))
treasureArt("truce.png", 100, 100, kit.medallion(50, 50, 47), sized(52, 46, 0.2, objects.truceFlag()))
treasureArt("owner.png", 623, 168, seaRow(623, "night"))

treasureArt("小按钮.png", 148, 75, kit.button(0, 3, 148, 70, "#2a5f8f"))
art("commonAssets/小按钮点击.png", 148, 75, kit.button(0, 3, 148, 70, "#c98a1c"))
