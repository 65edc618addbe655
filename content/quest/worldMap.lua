-- The chart of the world, and the cities' markers on it.

local brush = require "illustration.brush"
local buildings = require "illustration.buildings"
local monsters = require "illustration.monsters"
local objects = require "illustration.objects"
local ships = require "illustration.ships"
local kit = require "kit"
local C, crag, palm, tower = kit.colour, buildings.crag, buildings.palm, buildings.tower

local WIDTH, HEIGHT, INK = 640, 1300, "#4a3018"
local random = seeded("world")

local function sized(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end

local function flag(x, y, colour)
    return { line(x, y, x, y - 20, pen(brush.INK, 1.5)),
        polygon({ x, y - 20, x + 19, y - 15, x, y - 9 }, { colour, stroke = brush.INK, width = 0.8 }) }
end

local function wall(half, tall, colour)
    return { brush.inked(4, rect(-half, -tall, 2 * half, tall, brush.lit(colour)),
        times(half / 5, function(i) return rect(i * 10 - half - 8, -tall - 4, 6, 5, colour) end)),
        path("M-8 0V-10Q0-22 8-10V0Z", { "#ffc860", stroke = brush.INK, width = 1.5 }) }
end

-- By weather: the colour of a city's land, what grows on it, and its town, which stands on the origin.
local REGIONS = {
    dawn = { land = "#9cc468", wood = "#3f8a48", rock = "#a09478", town = function()
        return { tower(-8, -22, 11, 34, "#e6d8bc", "#2f6f7c"), flag(-8, -80, C.red),
            sized(38, -12, 0.29, buildings.lighthouse()),
            each({ { -40, -24 }, { 16, -22 }, { -50, -6 }, { -20, -6 }, { 12, -4 } }, function(spot)
                return fx({ outline = 1 }, buildings.house(random, spot[1], spot[2] - 6, 0.52))
            end) }
    end },
    tropic = { land = "#6cc070", wood = "#1f7a48", rock = "#5c9a6a", town = function()
        return { crag(26, -8, 40, 74, "#4f9a5c"), times(3, function(storey)
            local half, y = 33 - storey * 6, 24 - storey * 25
            return brush.inked(2, rect(-half, y - 22, 2 * half - 12, 22, brush.lit("#d8483a")),
                rect(-10, y - 15, 8, 13, "#ffd36b"), path({ "M", -half - 16, y - 22, "Q", -half, y - 16, -6, y - 38,
                    "Q", half - 12, y - 16, half + 4, y - 22, "Q-6", y - 10, -half - 16, y - 22 }, brush.lit("#2c8a78")))
        end), palm(-44, 0, -0.5), palm(34, 2, 0.56) }
    end },
    mist = { land = "#94ac94", wood = "#4a6a5c", rock = "#6f8480", town = function()
        return { crag(-26, -2, 38, 84, "#5f7a78"), crag(44, -2, 24, 52, "#5f7a78"),
            place({ x = 10, y = -2, scale = 0.27, rotate = -12 }, ships.fleet.ghost()),
            blur(3, ellipse(-30, -10, 36, 7, "#ffffffb0"), ellipse(34, -30, 30, 5, "#ffffff90")) }
    end },
    aurora = { land = "#e6f2f6", wood = "#4a8088", rock = "#8fb4d4", cap = "#fff", town = function()
        return { crag(-40, -4, 28, 66, "#8fc4e8", "#fff"), crag(44, -4, 24, 56, "#8fc4e8", "#fff"),
            tower(0, -14, 13, 48, "#dfeaf6", "#2f6fd0"), wall(36, 26, "#c4d6ea"),
            mirrored(0, tower(36, 0, 10, 40, "#dfeaf6", "#2f6fd0")) }
    end },
    sunset = { land = "#a88468", wood = "#5c4a3c", rock = "#6a5058", cap = "#ff8a3c", town = function()
        return { brush.halo(22, -78, 26, "#ff7a2c", 0.9), crag(20, -4, 48, 84, "#54405c", "#ff7a2c"),
            tower(-16, -12, 13, 52, "#5a566c"), flag(-16, -72, "#17121f"), wall(40, 26, "#6a667c"),
            mirrored(0, tower(42, 0, 10, 36, "#5a566c", "#a82a30")), sized(-16, -50, 0.3, brush.skull("#fff", "#222")) }
    end },
}

-- A marker's picture. The city's name is written on its plate.
local cities = rows("cities")
for _, city in ipairs(cities) do
    local region = REGIONS[city.weather]
    art("worldMapAssets/" .. city.id .. ".png", 150, 150, fx({ outline = { "#fff8e0", 1.5 }, shadow = { nil, 3, 1, 3 } },
        brush.inked(3, ellipse(75, 106, 68, 19, darken(region.rock, 0.3)),
            ellipse(75, 101, 68, 17, brush.lit(region.land))), at(75, 104, region.town()),
        kit.parchment(23, 109, 104, 35), kit.frame(21, 107, 108, 39, { r = 8, width = 3 })))
end

local BADGES = { ["锁"] = { "lock", C.slate }, ["正在攻击"] = { "cannon", C.orange },
    ["占领"] = { "check", "#1d6a3c" } }
for name, look in pairs(BADGES) do
    art("worldMapAssets/" .. name .. ".png", 40, 40, kit.medallion(20, 19, 19, look[2]), kit.icon(look[1], 20, 19, 24))
end

art("worldMapAssets/home.png", 120, 110, ellipse(60, 98, 58, 9, "#ffffff90"),
    fx({ shadow = 2 }, sized(56, 98, 0.28, ships.fleet.daybreak())))

-- The chart.

local function coast(x, y, rx, ry)
    local phases = times(6, function() return random(0, 2 * math.pi) end)
    return times(160, function(i)
        local angle, reach = i * math.pi / 80, 1
        for k, turns in ipairs { 2, 3, 5, 9, 14, 23 } do
            reach = reach + math.sin(angle * turns + phases[k]) * 0.2 / turns ^ 0.72
        end
        return { x + math.cos(angle) * rx * reach, y + math.sin(angle) * ry * reach }
    end)
end

local function tree(x, y, colour)
    return { ellipse(x + 2, y + 1, 7, 2.5, "#00000030"), line(x, y, x, y - 6, pen(INK, 2)),
        circle(x, y - 10, 6.5, { brush.lit(colour), stroke = darken(colour, 0.55), width = 1 }) }
end

--- Woods and hills on an island, from the far to the near; none where the town will stand.
local function terrain(island)
    local region, spots = island.region, {}
    for i = 1, island.rx * island.ry / 230 do
        local angle, reach = random(0, 2 * math.pi), random() ^ 0.5 * 0.74
        local x, y = island.x + math.cos(angle) * island.rx * reach, island.y + math.sin(angle) * island.ry * reach + 6
        if not island.town or math.abs(x - island.town[1]) > 84 or math.abs(y - island.town[2]) > 62 then
            spots[#spots + 1] = { x = x, y = y, isHill = i % 5 == 0 }
        end
    end
    table.sort(spots, function(a, b) return a.y < b.y end)
    return each(spots, function(spot)
        return spot.isHill and crag(spot.x, spot.y, random(16, 24), random(22, 38), region.rock, region.cap)
            or tree(spot.x, spot.y, region.wood)
    end)
end

local function townOf(city) return { city.x + 50, city.y + 50 } end

local islands = each(cities, function(city)
    local town = townOf(city)
    return { x = town[1] + (town[1] < WIDTH / 2 and -56 or 56), y = town[2] + 6, rx = 178, ry = 122, town = town,
        region = REGIONS[city.weather] }
end)
for _, islet in ipairs { { 590, 210, 34, "dawn" }, { 60, 420, 38, "tropic" },
    { 586, 640, 40, "mist" }, { 70, 900, 36, "aurora" }, { 290, 770, 20, "aurora" }, { 420, 1220, 28, "sunset" } } do
    islands[#islands + 1] = { x = islet[1], y = islet[2], rx = islet[3] * 1.25, ry = islet[3], region = REGIONS[islet[4]] }
end
for _, island in ipairs(islands) do
    island.coast = coast(island.x, island.y, island.rx, island.ry)
end

local function shores(style) return each(islands, function(island) return polygon(island.coast, style) end) end

local function sea()
    return { rect(0, 0, WIDTH, HEIGHT, linear("#58b8c4", "#3fa8b8 0.25", "#4a94a4 0.5", "#3f80b0 0.72", "#35588c")),
        at(520, 1090, around(32, line(0, 0, 0, -1300, pen("#fff8e030", 1)))),
        times(13, function(i) return path({ "M0", i * 100, "H640M", i * 100 - 80, "0V1300" }, pen("#0a304018", 1)) end),
        times(170, function()
            return at(random(0, WIDTH), random(0, HEIGHT), path("M0 0q5 0 7-5q2 5 7 5q5 0 7-5", pen("#ffffff58", 1.3)))
        end),
        blur(14, shores(pen("#b8f4e4b0", 60))), fade(0.22, shores(pen("#fff", 34))), fade(0.4, shores(pen("#fff", 14))) }
end

local function land(island)
    return { at(0, 6, polygon(island.coast, { "#8a6238", stroke = INK, width = 1.5 })),
        fx({ inner = { "#f6e2a8", 7, 0, 0, 3 }, grain = { 0.09, 26, 20 }, outline = { INK, 1.2 } },
            polygon(island.coast, radial(lighten(island.region.land, 0.2), darken(island.region.land, 0.08)))),
        terrain(island) }
end

local function route()
    local from = { 430, 150 }
    return each(cities, function(city)
        local to = townOf(city)
        local bend = to[1] < from[1] and 1 or -1
        local leg = { "M", from, "C", from[1] - bend * 150, from[2] + 30, to[1] + bend * 190, to[2] - 20, to }
        from = to
        return { path(leg, pen("#fff8e0c0", 8, { dash = "9,13" })), path(leg, pen("#b82a1e", 4.5, { dash = "9,13" })) }
    end)
end

local function afloat(x, y, scale, subject)
    return { ellipse(x, y, 200 * scale, 30 * scale, "#ffffff60"),
        within(rect(0, 0, WIDTH, y + 2, "#000"), sized(x, y, scale, subject)) }
end

local function seaName(words, x, y, degrees)
    return place({ x = x, y = y, rotate = degrees },
        text(words, 0, 0, 24, { "#f4fffcc0", font = "serif", spacing = 12 }))
end

local function margin()
    local edge = rect(11, 11, WIDTH - 22, HEIGHT - 22, pen(C.parchment, 22, { join = "miter" }))
    local function rule(inset, style) return rect(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, style) end
    return { fx({ grain = { 0.06, 26, 18 }, shadow = { "#2a1804a0", 10, 0, 0 } }, edge),
        rule(16, pen(INK, 6, { dash = "30,30", cap = "butt" })), rule(13, pen(INK, 1)), rule(19, pen(INK, 1)) }
end

art("worldMapAssets/chart.jpg", WIDTH, HEIGHT, fx({ grain = { 0.05, 50, 40 } }, sea()), each(islands, land), route(),
    seaName("晨曦海", 206, 392, -8), seaName("迷雾海峡", 440, 590, 8), seaName("极光洋", 196, 850, -6),
    afloat(452, 690, 0.22, monsters.serpent()), afloat(548, 1262, 0.24, monsters.kraken()),
    afloat(214, 470, 0.15, ships.fleet.greenfinch()), afloat(130, 808, 0.15, ships.fleet.frostfang()),
    fx({ shadow = 3 }, at(520, 1090, circle(0, 0, 58, pen("#f6e8c0", 6, { dash = "4,5", cap = "butt" })),
        objects.compassRose(80, "#fbeec4", "#a8482c"))),
    margin())
