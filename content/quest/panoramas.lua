-- The views on a mission's rows: for each city, four of a voyage and one of its boss.

local brush = require "illustration.brush"
local buildings = require "illustration.buildings"
local monsters = require "illustration.monsters"
local objects = require "illustration.objects"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"
local fleet = ships.fleet

local WIDTH, HEIGHT, HORIZON = 611, 196, 124

local function sized(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end
local function facingLeft(...) return place({ scaleX = -1 }, ...) end

--- What differs from one city's waters to the next, by their weather.
local WATERS = {
    dawn = { ship = fleet.daybreak, boat = fleet.petrel, air = "#ffb06010", rock = "#5f9a62", palms = true },
    tropic = { ship = fleet.tortoise, boat = fleet.greenfinch, air = "#ffffff00", rock = "#4f9a5c", palms = true },
    mist = { ship = fleet.daybreak, boat = fleet.greenfinch, air = "#86b8a048", rock = "#56706c", lair = "haunted" },
    aurora = { ship = fleet.frostfang, boat = fleet.petrel, air = "#10306050", rock = "#7fa8cc", cap = "#f2fbff" },
    sunset = { ship = fleet.redDragon, boat = fleet.firecarp, air = "#70204030", rock = "#54405c", cap = "#ff7a2c",
        lair = "blaze" },
}

local BOSSES = {
    [9001] = function() return sized(340, 180, 0.52, monsters.crab()) end,
    [9002] = function() return sized(340, 176, 0.5, facingLeft(fleet.ghost())) end,
    [9003] = function() return sized(340, 184, 0.52, monsters.serpent()) end,
    [9004] = function() return sized(346, 92, 0.56, monsters.deadCaptain()) end,
    [9005] = function() return sized(340, 184, 0.52, monsters.kraken()) end,
}

local function harbour(waters)
    return { sized(0, 140, 0.5, buildings.town(0, "#ffffff00")),
        sized(232, 128, 0.26, buildings.lighthouse()), sized(356, 166, 0.43, waters.ship()) }
end

local function landfall(waters)
    return { buildings.crag(330, 144, 84, 112, waters.rock, waters.cap),
        buildings.crag(262, 146, 56, 62, waters.rock, waters.cap), buildings.crag(404, 146, 48, 70, waters.rock),
        ellipse(330, 149, 142, 9, "#ffffff70"), ellipse(330, 146, 132, 8, linear("#f6e6b0", "#c9a868")),
        waters.palms and { buildings.palm(246, 146, -0.62), buildings.palm(392, 147, 0.74) }
            or buildings.tower(388, 147, 12, 44, "#a9a8b4", "#8f2a3c"),
        sized(104, 168, 0.34, waters.boat()) }
end

local function salvage(waters)
    return { place({ x = 214, y = 154, scale = 0.27, rotate = -32 }, ships.distant("#2a2238")),
        brush.rays(350, 128, 130, 12, "#fff0b090"),
        place({ x = 350, y = 124, scale = 0.42, rotate = 7 }, objects.goldChest()),
        place({ x = 262, y = 160, scale = 0.2, rotate = -24 }, objects.powderKeg()),
        place({ x = 434, y = 162, scale = 0.17, rotate = 50 }, objects.rum()), sized(84, 164, 0.3, waters.boat()) }
end

local function skirmish(waters)
    return { sized(110, 168, 0.36, waters.ship()), sized(372, 166, 0.43, facingLeft(fleet.raven())),
        blur(2, times(9, function(i) return circle(160 + i * 15, 146 - i % 3 * 7, 9 + i % 4 * 2, "#f4ecdc90") end)),
        brush.sparkle(178, 148, 17, "#ffb040"), brush.sparkle(302, 142, 22, "#ff8030"),
        circle(236, 112, 4, brush.iron), circle(258, 122, 3.5, brush.iron) }
end

local function panorama(city, row, weather, subject)
    local view = seascape(weather, WIDTH, HEIGHT, HORIZON, city.id .. "-" .. row)
    art(("taskAssets/panorama/%d-%d.jpg"):format(city.id, row), WIDTH, HEIGHT, view:sky(),
        view:land(420, 680, 30, 3, 0.45), view:land(-60, 170, 22, 2, 0.55), view:sea(),
        subject, view:swell(170, 7, 58), view:swell(188, 10, 84), view:air())
end

for _, city in ipairs(rows("cities")) do
    local waters = WATERS[city.weather]
    for row, subject in ipairs { harbour, landfall, salvage, skirmish } do
        panorama(city, row, city.weather, fx({ tint = waters.air }, subject(waters)))
    end
    panorama(city, 5, waters.lair or "storm", { brush.halo(340, 110, 190, "#ff5030", 0.55),
        sized(110, 166, 0.26, waters.ship()), BOSSES[city.boss]() })
end
