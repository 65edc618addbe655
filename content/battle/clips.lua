-- The two clips of the versus intro.

local kit = require "kit"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"
local trim = require "battle.trim"

local blast = { 200, 200, trim.blast(100, 100, 98) }
local spark = { 32, 32, kit.sparkle(16, 16, 16, "#ffb040") }

--- Sparks that fly from a point and fall.
local function sparks(count, frame, x, y, reach)
    local random = seeded(frame)
    return times(count, function(i)
        local toX, toY = polar(x, y, random(0.5, 1) * reach, i * 360 / count + random(-15, 15))
        return { "spark", blend = "add", { frame, x = x, y = y, scale = random(0.7, 1.4), ease = "out" },
            { frame + 6, x = toX, y = toY }, { frame + 10, y = toY + 20, alpha = 0 } }
    end)
end

-- "pk": the two sides slam together, and their cutlasses clash.

local function half(shape, colour, shipAt)
    local random = seeded(colour)
    return within(polygon(shape, "#fff"), rect(0, 0, 640, 960, radial(lighten(colour, 0.15), darken(colour, 0.75))),
        kit.rays(320, 480, 640, "#ffffff38", 26),
        times(26, function()
            return place({ x = random(0, 640), y = random(0, 960), rotate = -20 },
                ellipse(0, 0, random(60, 170), random(1, 3), "#ffffff30"))
        end),
        fx({ glow = { lighten(colour, 0.5), 14 } }, shipAt))
end

clip("pk", { width = 640, height = 960, frames = 30,
    pictures = {
        enemy = { 640, 960, half(trim.enemyHalf, "#c0241c", trim.enemyShip) },
        own = { 640, 960, half(trim.ownHalf, "#1c6ad0", trim.ownShip) },
        rift = { 640, 960, trim.rift(1) },
        cutlass = { 380, 380, kit.icon("cutlass", 190, 190, 360) },
        versus = { 340, 240, fx({ glow = { "#ff7a1c", 14 } },
            place({ x = 170, y = 116, skew = -10 }, kit.title("VS", 0, 0, 190, { spacing = 0 }))) },
        blast = blast, spark = spark,
    },
    layers = {
        { "enemy", { 1, x = 140, y = 60, ease = "in" }, { 6, x = 320, y = 480 } },
        { "own", { 1, x = 500, y = 900, ease = "in" }, { 6, x = 320, y = 480 } },
        { "rift", { 6, x = 320, y = 480 }, { 9, alpha = 0.5 }, { 13, alpha = 1 } },
        { "blast", blend = "add", { 13, x = 320, y = 470, scale = 1, ease = "out" }, { 22, scale = 4.4, alpha = 0 } },
        { "cutlass", { 7, x = -120, y = 640, rotation = -100, ease = "in" }, { 13, x = 326, y = 470, rotation = 6 },
            { 16, x = 316, rotation = 0 } },
        { "cutlass", { 7, x = 760, y = 640, scaleX = -1, rotation = 100, ease = "in" },
            { 13, x = 314, y = 470, rotation = -6 }, { 16, x = 324, rotation = 0 } },
        sparks(14, 13, 320, 450, 300),
        { "versus", { 15, x = 320, y = 480, scale = 3.4, alpha = 0, ease = "in" }, { 20, scale = 0.88, alpha = 1, ease = "out" },
            { 23, scale = 1 }, { 30, scale = 1.06 } },
    } })

-- "fight": two ships trade broadsides, in a brass frame. `fight1` is for slower devices, without the sparks.

local FRAMES, CENTRE_X, CENTRE_Y = 48, 213, 320
local view = seascape("blaze", 460, 660, 310, "fight")
local OWN, ENEMY = { x = 128, y = 574, facing = 1, size = 0.8 }, { x = 304, y = 372, facing = -1, size = 0.6 }

local function ship(name, side, hits)
    return { name, anchor = { 170, 300 }, { 1, x = side.x - side.facing * 50, y = side.y, scaleX = side.facing, ease = "out" },
        each(hits, function(frame)
            return { { frame, x = side.x, rotation = 0, ease = "out" },
                { frame + 3, x = side.x - side.facing * 12, rotation = -side.facing * 8, ease = "inOut" } }
        end),
        { FRAMES, x = side.x, rotation = 0 } }
end

local function rolling(name, reach)
    return { name, { 1, x = CENTRE_X - reach, y = CENTRE_Y, ease = "inOut" },
        { FRAMES / 2, x = CENTRE_X + reach, y = CENTRE_Y - 6 }, { FRAMES, x = CENTRE_X - reach, y = CENTRE_Y } }
end

local function broadside(frame, from, to, height, sparkCount)
    local muzzleX, muzzleY, hitX, hitY = from.x + from.facing * 60, from.y - 30, to.x, to.y - height
    return {
        { "smoke", { frame, x = muzzleX, y = muzzleY, scale = 0.3, ease = "out" },
            { frame + 14, x = muzzleX + from.facing * 24, y = muzzleY - 34, scale = 1.1, alpha = 0 } },
        { "blast", blend = "add", { frame, x = muzzleX, y = muzzleY, scale = 0.7 }, { frame + 4, scale = 0.3, alpha = 0 } },
        { "ball", { frame, x = muzzleX, y = muzzleY }, { frame + 2, x = (muzzleX + hitX) / 2, y = (muzzleY + hitY) / 2 - 24 },
            { frame + 4, x = hitX, y = hitY, visible = false } },
        { "blast", { frame + 4, x = hitX, y = hitY, scale = 0.3, ease = "out" }, { frame + 7, scale = 1.1 },
            { frame + 11, scale = 1.3, alpha = 0 } },
        sparks(sparkCount, frame + 4, hitX, hitY, 110),
    }
end

local function fight(sparkCount)
    local function vessel(side, drawing)
        return { 340, 320, fx({ tint = "#ff6a2c20" }, place({ x = 170, y = 300, scale = side.size }, drawing)) }
    end
    return { width = 426, height = 640, frames = FRAMES,
        pictures = {
            sea = { 460, 660, view:sky(), view:sea(), place({ x = 70, y = 322, scale = 0.2 }, ships.distant("#3a1018")) },
            farWaves = { 460, 660, view:swell(388, 12, 90), view:swell(450, 18, 130) },
            waves = { 460, 660, view:swell(592, 24, 170), view:air() },
            own = vessel(OWN, ships.fleet.daybreak()), enemy = vessel(ENEMY, ships.fleet.raven()),
            smoke = { 120, 120, blur(4, at(60, 60, around(7, circle(0, -24, 24, radial("#f4e8dc", "#8a7a78"))))) },
            ball = { 36, 36, kit.glow(18, 18, 18, "#ffb040"), circle(18, 18, 7, kit.paint.iron) },
            frame = { 426, 640, rect(0, 0, 426, 640, pen("#000", 12)), kit.frame(2, 2, 422, 636, { width = 9 }),
                kit.brackets(0, 0, 426, 640) },
            title = { 426, 110, kit.ribbon(53, 16, 320, 76), kit.title("激战", 213, 46, 44, { spacing = 20 }) },
            dark = { 8, 8, rect(0, 0, 8, 8, "#000") },
            blast = blast, spark = spark,
        },
        layers = {
            { "sea", { 1, x = CENTRE_X, y = CENTRE_Y } },
            ship("enemy", ENEMY, { 7, 25 }), rolling("farWaves", -8),
            ship("own", OWN, { 16, 33 }), rolling("waves", 12),
            broadside(3, OWN, ENEMY, 40, sparkCount), broadside(12, ENEMY, OWN, 70, sparkCount),
            broadside(21, OWN, ENEMY, 90, sparkCount), broadside(29, ENEMY, OWN, 36, sparkCount),
            { "blast", blend = "add", { 38, x = CENTRE_X, y = CENTRE_Y + 20, scale = 0.5, ease = "in" }, { FRAMES, scale = 7 } },
            { "frame", { 1, x = CENTRE_X, y = CENTRE_Y } },
            { "title", { 1, x = CENTRE_X, y = 66 } },
            { "dark", { 1, x = CENTRE_X, y = CENTRE_Y, scale = 90 }, { 4, alpha = 0 } },
        } }
end

clip("fight", fight(8))
clip("fight1", fight(0))
