-- Backgrounds of 640 × 960. Each is a function, so that a feature can crop or tint one for a picture of its own.

local brush = require "illustration.brush"
local buildings = require "illustration.buildings"
local objects = require "illustration.objects"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"
local INK, GOLD = brush.INK, brush.GOLD
local halo, inked, leaf, limb, lit, painted = brush.halo, brush.inked, brush.leaf, brush.limb, brush.lit, brush.painted
local lighthouse, town = buildings.lighthouse, buildings.town

local WIDTH, HEIGHT = 640, 960

local scenes = {}

local function sized(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end

--- What stands on the waterline `y`, mirrored in rippling water for `depth` below it.
local function reflection(y, depth, drawing)
    local random = seeded(y)
    local ripples = times(depth / 4, function(i)
        return rect(0, y + i * 4 - 4, WIDTH, random(2, 4), alpha("#000", 0.55 * (1 - i * 4 / depth)))
    end)
    return within(ripples, blur(2, place({ y = 2 * y, scaleY = -1 }, drawing)))
end

local function gull(x, y, scale, tilt)
    return place({ x = x, y = y, scale = scale, rotate = tilt }, fx({ outline = { "#27496b", 0.8 } },
        mirrored(0, painted(path("M0 2Q12-16 24-13Q34-11 44-2Q26-7 18-3Q8 2 0 8Z", "#fff"), rect(33, -16, 14, 18, "#39424f"))),
        ellipse(0, 4, 4.5, 6, "#fff"), polygon({ -2, 7, 2, 7, 0, 12 }, "#f0a030")))
end

--- A ship at rest on calm water, in the colour of the air.
local function moored(x, y, scale, air, ship)
    local waterline = y + 6 * scale
    local vessel = fx({ tint = air, mask = rect(0, 0, WIDTH, waterline, "#000") }, sized(x, y, scale, ship))
    return { ellipse(x, y + 14 * scale, 190 * scale, 34 * scale, radial("#06122870", "#06122800")),
        reflection(waterline, 190 * scale, vessel), vessel,
        sized(x, y, scale, times(7, function(i) return leaf(i * 42 - 200, 6 + i % 2 * 5, i * 42 - 130, 6 + i % 2 * 5,
            4, 2, "#ffffff80") end)) }
end

local function convoy(view, colour, places)
    return each(places, function(spot) return sized(spot[1], view.horizon + spot[2] * 70, spot[2],
        ships.distant(colour)) end)
end

--- Planks from `top` to the foot of the picture, running away from the viewer.
local function planks(top, colour)
    local random = seeded("planks")
    return fx({ grain = { 0.14, 3, 60 } }, times(14, function(i)
        local far, near = (i - 8) * 56 + 320, (i - 8) * 56 * (1 + (HEIGHT - top) / 220) + 320
        local wide = 56 * (1 + (HEIGHT - top) / 220)
        local board = darken(colour, random(0, 0.2))
        return polygon({ far, top, far + 56, top, near + wide, HEIGHT, near, HEIGHT },
            { linear(lighten(board, 0.12), darken(board, 0.45)), stroke = "#1f120c", width = 2.5 })
    end))
end

local function pier(top)
    local function post(x) return inked(7, rect(x - 17, top - 84, 34, 100, { lit("#6b4428"), r = 8 }),
        rect(x - 20, top - 62, 40, 18, { "#c9a468", r = 7 })) end
    return { planks(top, "#9a6a40"), rect(0, top - 4, WIDTH, 12, linear("#c9955c", "#3a2414")),
        inked(2, path({ "M-40", top - 30, "Q20", top - 20, 60, top - 54, "M60", top - 54, "Q190", top + 4, 320,
            top - 54,
            "Q450", top + 4, 580, top - 54, "Q620", top - 20, 680, top - 30 }, pen("#c9a468", 6))),
        post(60), post(320), post(580),
        fx({ tint = "#20143830", shadow = { "#000000a0", 8, 10, 8 } }, sized(66, top + 44, 0.5, objects.powderKeg()),
            sized(572, top + 44, 0.46, objects.anchor())) }
end

local function port(weather, air, ship)
    local view = seascape(weather, WIDTH, HEIGHT, 500, "harbour")
    view.sun, view.lightX = { 0.68, view.sun[2] }, WIDTH * 0.68
    local shore, beacon = town(548, air), fx({ tint = air }, sized(580, 520, 0.8, lighthouse("#ffe9a8")))
    return { view:sky(), view:land(120, 470, 70, 4, 0.4), view:sea(),
        convoy(view, mix("#2c3560", view.haze, 0.35), { { 500, 0.1 } }),
        reflection(564, 130, shore), shore,
        reflection(555, 130, beacon), beacon,
        moored(362, 646, 0.82, air, ship), pier(836), view:air() }
end

--- The harbour with all that matters between the home screen's menus.
function scenes.homePort()
    local view = seascape("day", WIDTH, HEIGHT, 450, "home")
    view.sun, view.lightX = { 0.43, 0.3 }, WIDTH * 0.43
    view.skyColours = { "#0f58b8", "#2488e0", "#3fa4ec", "#7cc8f4", "#e2f4f6" }
    view.seaColours = { "#3fd0d4", "#04387c" }
    local shore = { sized(0, 490, 0.74, town(0, "#9fd0f008")), buildings.palm(250, 486, 0.5) }
    local beacon = sized(592, 476, 0.5, lighthouse())
    return { view:sky(), view:land(150, 520, 62, 4, 0.4), view:sea(),
        reflection(502, 90, shore), shore, reflection(498, 80, beacon), beacon,
        moored(170, 534, 0.2, "#9fd0f018", ships.fleet.greenfinch()),
        moored(70, 590, 0.27, "#9fd0f008", ships.fleet.petrel()),
        moored(388, 596, 0.86, "#fff0d008", ships.fleet.daybreak()),
        gull(214, 296, 0.7, -12), gull(274, 268, 0.45, 10), gull(166, 262, 0.36, -4),
        view:swell(720, 14, 130), view:air() }
end

function scenes.harbour() return port("dawn", "#ff9a5014", ships.fleet.daybreak()) end
function scenes.nightHarbour() return port("night", "#141c5860", ships.fleet.redDragon()) end

--- Water from edge to edge; `subject(view)` is what sails on it.
local function ocean(weather, horizon, waves, subject)
    local view = seascape(weather, WIDTH, HEIGHT, horizon, "ocean")
    return { view:sky(), view:land(-80, 190, 64, 3, 0.3), view:land(470, 720, 40, 2, 0.4),
        view:sea(),
        subject(view), view:swell(730, 17 * waves, 120 * waves), view:swell(810, 28 * waves, 190 * waves),
        view:swell(910, 40 * waves, 270 * waves), view:air() }
end

function scenes.voyage()
    return ocean("sunset", 600, 1, function(view)
        return { convoy(view, "#5a2f52", { { 70, 0.2 }, { 590, 0.26 } }),
            fx({ tint = "#ff7a3c24" }, place({ x = 330, y = 730, scale = 1.16, rotate = -4 }, ships.fleet.daybreak())) }
    end)
end

function scenes.openSea()
    return ocean("day", 430, 0.9, function(view) return convoy(view, "#4f7fae",
        { { 250, 0.14 }, { 400, 0.2 }, { 540, 0.12 } }) end)
end

function scenes.nightSea()
    return ocean("night", 480, 0.8, function(view)
        return { convoy(view, "#0d1438", { { 470, 0.34 } }),
            fx({ tint = "#10184898" }, place({ x = 110, y = 476, scale = 0.55, scaleX = -1 }, lighthouse("#ffe9a8"))) }
    end)
end

function scenes.storm()
    return ocean("storm", 500, 1.7, function(view)
        return { view:lightning(130, -10, 500), view:swell(570, 26, 130),
            fx({ tint = "#0e1e3080" }, place({ x = 340, y = 636, scale = 0.72, rotate = -13 }, ships.fleet.raven())),
            view:swell(650, 40, 190) }
    end)
end

function scenes.seaBattle()
    return ocean("blaze", 470, 1.1, function(view)
        return { convoy(view, "#3a1018", { { 90, 0.5 }, { 330, 0.22 } }),
            place({ x = WIDTH, scaleX = -1 }, convoy(view, "#2a0c14", { { 80, 0.6 } })),
            each({ { 168, 486 }, { 470, 494 }, { 340, 470 } },
                function(shot) return brush.sparkle(shot[1], shot[2], 26, "#ffb040") end) }
    end)
end

local function island(random, x, y, radius)
    local coast = times(23, function(i)
        -- Bays and capes die away where the coast closes.
        local bay = (0.22 * math.sin(i * 0.86 + x) + random(-0.14, 0.14)) * math.min(1, (i - 1) / 2, (23 - i) / 2)
        return { polar(x, y, radius * (0.8 + bay), (i - 1) * 360 / 22) }
    end)
    local points = flatten(coast)
    local outline = { "M", times(110, function(i) return ("%.1f %.1f"):format(brush.along(points, i / 110)) end), "Z" }
    return { path(outline, pen("#4f8f9422", 26)), path(outline, pen("#4f8f9430", 12)),
        path(outline, { radial("#b9b06c", "#dcc486"), stroke = "#5c3a1c", width = 1.8 }),
        times(radius / 11, function()
            return at(x + random(-0.36, 0.36) * radius, y + random(-0.4, 0.45) * radius,
                path("M-12 0L0-18L12 0", { "#d9c286", stroke = "#5c3a1c", width = 1.3 }),
                polygon({ 0, -18, 12, 0, 3, 0 }, "#5c3a1c80"))
        end) }
end

local function boards(colour, count, height)
    local random, wide = seeded("boards"), WIDTH / count
    return fx({ grain = { 0.2, 3, 90 } }, times(count, function(i)
        return rect((i - 1) * wide, -4, wide, height + 4,
            { darken(colour, random(0, 0.25)), stroke = "#160c08", width = 3 })
    end))
end

local function lamplight(x, y)
    return rect(0, 0, WIDTH, HEIGHT, radial { x = x, y = y, r = 0.85, "#ffc86018", "#2a140810 0.55", "#0a0408c0" })
end

function scenes.chartTable()
    local random = seeded("chart")
    local function ragged(x, y, dx, dy) return times(24,
        function(i) return { x + dx * i / 24 + random(-3, 3), y + dy * i / 24 + random(-3, 3) } end) end
    local sheet = polygon({ ragged(30, 70, 580, 0), ragged(610, 70, 0, 820), ragged(610, 890, -580, 0),
        ragged(30, 890, 0, -820) }, "#ecd9a8")
    return { boards("#6b4224", 5, HEIGHT),
        fx({ grain = { 0.06, 40, 40 }, inner = { "#7a4a1cc0", 26, 0, 0, 1.3 }, shadow = { "#000000c0", 8, 3, 6 } },
            place({ x = 14, y = -8, rotate = 1.5 }, painted(sheet,
            at(440, 660, around(32, line(0, 0, 0, -900, pen("#8a5a2c48", 1)))),
            times(8, function(i) return path({ "M0", i * 110, "H640M", i * 110 - 60, "0V960" },
                pen("#5c3a1c28", 1)) end),
            each({ { 110, 210, 130 }, { 480, 230, 84 }, { 330, 430, 52 }, { 560, 450, 44 }, { 130, 640, 92 },
                { 290, 810, 40 } },
                function(spot) return island(random, unpack(spot)) end),
            path("M170 610C290 600 200 470 270 380S400 380 460 270", pen("#a8281e", 4, { dash = "10,11" })),
            path("M456 234l26 26m0-26l-26 26", pen("#a8281e", 7)),
            sized(130, 470, 0.22, ships.distant("#5c3a1c")),
            at(440, 660, circle(0, 0, 84, pen("#5c3a1c", 7, { dash = "5,6", cap = "butt" })),
                objects.compassRose(108, "#a8482c", "#4a2c18")),
            rect(52, 92, 536, 776, pen("#5c3a1c", 5, { dash = "26,26", cap = "butt" })),
            rect(49, 89, 542, 782, pen("#5c3a1c", 1)), rect(55, 95, 530, 770, pen("#5c3a1c", 1))))),
        fx({ shadow = { "#000000b0", 8, 8, 10 } },
            place({ x = 570, y = 96, scale = 0.56, rotate = 24 }, objects.compass()),
            place({ x = 120, y = 866, scale = 0.8, rotate = 56 }, objects.spyglass()),
            place({ x = 540, y = 880, scale = 0.42, rotate = 30 }, objects.key())),
        lamplight(0.45, 0.42) }
end

local function hangingLamp(x, y)
    return { line(x, 0, x, y - 50, pen("#1a1210", 4, { dash = "7,4" })), halo(x, y, 240, "#ffb040", 0.4),
        sized(x, y, 0.38, objects.lantern()) }
end

local function beams(y)
    return inked(8, rect(-20, y, WIDTH + 40, 44, lit("#4a2c18")),
        mirrored(320, rect(-10, 0, 46, 760, lit("#4a2c18")),
            polygon({ 36, y + 130, 36, y + 90, 90, y + 44, 130, y + 44 }, "#3a2212")))
end

--- A window on the sea, whose panes fill the path `outline`.
local function window(outline, weather, horizon, bars)
    local view = seascape(weather, WIDTH, HEIGHT, horizon, "window")
    view.sun, view.lightX = { 0.58, 0.74 }, WIDTH * 0.58
    return { within(path(outline, "#000"), view:sky(), view:sea(), convoy(view, "#2c2450", { { 250, 0.18 } }),
        path(bars, pen("#2a180e", 7))),
        fx({ bevel = 3, shadow = true }, path(outline, pen("#7a4c28", 18))) }
end

function scenes.cabin()
    return { boards("#5c3820", 9, 700), planks(700, "#6b4428"),
        window("M110 520V270C110 130 530 130 530 270V520Z", "sunset", 410,
            "M215 0V520M320 0V520M425 0V520M0 280H640M0 400H640"),
        inked(12, mirrored(320, painted(path("M36 110H170Q160 330 74 430Q100 520 96 600H36Z", lit("#8f1f28")),
            times(4, function(i) return path({ "M", 30 + i * 28, "110Q", 30 + i * 24, 330, 44 + i * 6, 430, "V600" },
                pen("#30060c70", 6)) end)), line(36, 436, 80, 426, pen(GOLD, 10)))),
        beams(70), hangingLamp(500, 190),
        inked(10, rect(60, 760, 520, 220, lit("#4a2a16")),
            mirrored(320, rect(90, 812, 200, 110, { "#3a2010", stroke = "#8a5c2c", width = 3, r = 6 }),
                circle(190, 866, 9, brush.brass))),
        fx({ grain = { 0.14, 80, 3 } }, inked(4,
            polygon({ 100, 650, 540, 650, 620, 764, 20, 764 }, linear("#c98a4c", "#7a4824")),
            rect(20, 764, 600, 20, "#5a3218"))),
        fx({ shadow = { "#000000a0", 6, 0, 8 } },
            place({ x = 320, y = 706, scaleY = 0.36, rotate = 3 },
                place({ rotate = 10, scale = 1.1 }, objects.scroll())),
            sized(134, 650, 0.42, objects.goldChest()),
            place({ x = 520, y = 640, scale = 0.5, rotate = -14 }, objects.rum())),
        lamplight(0.5, 0.42) }
end

function scenes.tavern()
    local random, GLASS = seeded("bottles"), { "#3f9a62", "#b8622a", "#8f2a3c", "#3a7fb8", "#d9b45c" }
    local function shelf(y)
        return { inked(4, times(16, function(i)
            local tall, half = random(52, 82), random(9, 15)
            return at(i * 35 + 22, y, path({ "M", -half, 0, "V", -tall * 0.55, "L-4", -tall * 0.72, "V", -tall, "H4V",
                -tall * 0.72, "L", half, -tall * 0.55, "V0Z" },
                lit(GLASS[math.ceil(random(0, 5))])), rect(-half, -tall * 0.42, half * 2, tall * 0.24, "#ecd9a8"))
        end)), brush.raised(4, rect(30, y, 580, 16, lit("#8a5428"))) }
    end
    local function tankard(x)
        return at(x, 690, inked(5, path("M24-58C58-60 58-14 24-14", pen("#6b4428", 9)),
            rect(-28, -70, 56, 70, { lit("#a9713a"), r = 5 }), path("M-28-52H28M-28-16H28", pen("#4b5668", 6))),
            inked(3, times(5, function(i) return circle(i * 12 - 36, -72 - i % 2 * 5, 12, "#fff8e4") end)))
    end
    return { boards("#5c3820", 8, 700), beams(60),
        window("M320 150A92 92 0 1 0 320.1 150Z", "night", 280, "M320 0V400M0 242H640"),
        fx({ shadow = true }, sized(130, 270, 0.46, objects.helm()),
            place({ x = 510, y = 266, scale = 0.46, rotate = 36 }, objects.cutlass()),
            place({ x = 510, y = 266, scale = 0.46, scaleX = -1, rotate = -36 }, objects.cutlass())),
        shelf(460), shelf(580), hangingLamp(206, 150), hangingLamp(434, 150),
        at(0, 720, boards("#4a2a16", 10, 240)), rect(0, 720, WIDTH, 70, linear("#000000a0", "#00000000")),
        fx({ grain = { 0.14, 80, 3 } }, inked(4, rect(-10, 664, 660, 50, linear("#d2975a", "#8a5428")),
            rect(-10, 714, 660, 22, "#5a3218"))),
        tankard(130), tankard(226), sized(470, 664, 0.46, objects.roastFish()),
        inked(8, each({ 120, 320, 520 }, function(x)
            return { path({ "M", x - 40, 970, "l12-110M", x + 40, 970, "l-12-110" }, pen("#3a2212", 15)),
                ellipse(x, 862, 62, 20, "#5c141c"), ellipse(x, 850, 62, 20, lit("#a82a30")) }
        end)),
        lamplight(0.5, 0.36) }
end

return scenes
