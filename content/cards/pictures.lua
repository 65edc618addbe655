-- The pictures of every row of cards.tsv.

local monsters = require "illustration.monsters"
local mounts = require "illustration.mounts"
local objects = require "illustration.objects"
local officers = require "illustration.officers"
local fleet = require("illustration.ships").fleet

local function person(draw, weather)
    return function(card) return mounts.portrait(weather, card.id, draw()) end
end

local function ship(draw, weather)
    return function(card) return mounts.afloat(weather, card.id,
        place({ x = -10, rotate = -3, scale = 0.98 }, draw())) end
end

local function monster(draw, weather)
    return function(card) return mounts.afloat(weather, card.id, draw()) end
end

local function thing(draw, lean)
    return function(card) return mounts.showpiece(card.quality, card.id, place({ rotate = lean }, draw())) end
end

local PLATES = {
    [1001] = person(officers.deckhand, "day"),
    [1002] = person(officers.navigator, "night"),
    [1003] = person(officers.admiral, "storm"),
    [1004] = person(officers.queen, "aurora"),
    [1005] = person(officers.fisher, "tropic"),
    [1006] = person(officers.surgeon, "mist"),
    [1007] = person(officers.strategist, "dawn"),
    [1008] = person(officers.priestess, "dusk"),
    [1009] = person(officers.cook, "sunset"),
    [1010] = person(officers.gunner, "blaze"),
    [1011] = person(officers.swordswoman, "sunset"),
    [1012] = person(officers.marshal, "blaze"),
    [1013] = person(officers.lookout, "tropic"),
    [1014] = person(officers.markswoman, "dusk"),
    [1015] = person(officers.astronomer, "night"),
    [1016] = person(officers.pirateKing, "storm"),

    [1101] = ship(fleet.petrel, "day"),
    [1102] = ship(fleet.frostfang, "aurora"),
    [1103] = ship(fleet.greenfinch, "tropic"),
    [1104] = ship(fleet.tortoise, "mist"),
    [1105] = ship(fleet.firecarp, "night"),
    [1106] = ship(fleet.redDragon, "sunset"),
    [1107] = ship(fleet.raven, "dusk"),
    [1108] = ship(fleet.daybreak, "dawn"),

    [2001] = thing(objects.cutlass, 36),
    [2002] = thing(objects.harpoon, 40),
    [2003] = thing(objects.pistol),
    [2004] = thing(objects.cannon),
    [2005] = thing(objects.trident, 38),
    [2101] = thing(objects.buckler),
    [2102] = thing(objects.morion),
    [2103] = thing(objects.cuirass),
    [2104] = thing(objects.greatcoat),
    [2105] = thing(objects.scaleShield),
    [2201] = thing(objects.anchor),
    [2202] = thing(objects.helm),
    [2203] = thing(objects.spyglass),
    [2204] = thing(objects.lantern),
    [2205] = thing(objects.compass),

    [3001] = thing(objects.pearl),
    [3002] = thing(objects.coral),
    [3003] = thing(objects.conch),
    [3004] = thing(objects.scroll),
    [3005] = thing(objects.book),

    [9001] = monster(monsters.crab, "mist"),
    [9002] = ship(fleet.ghost, "haunted"),
    [9003] = monster(monsters.serpent, "storm"),
    [9004] = person(monsters.deadCaptain, "haunted"),
    [9005] = monster(monsters.kraken, "blaze"),
    [9006] = monster(monsters.shark, "dusk"),
    [9007] = monster(monsters.anglerfish, "night"),
    [9008] = monster(monsters.pufferfish, "tropic"),
    [9009] = monster(monsters.ray, "aurora"),
}

for _, card in ipairs(rows("cards")) do
    local plate = assert(PLATES[card.id], "card " .. card.id .. " has no picture")(card)
    mounts.declare("card", card.id, card.quality, plate)
    if card.role == "starter" then mounts.declareLoginCard(card, plate) end
end

return PLATES
