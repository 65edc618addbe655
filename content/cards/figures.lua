-- The ships and the bosses by card id, bare, each rising from a waterline at the origin: for the screens that show
-- one outside its card.

local monsters = require "illustration.monsters"
local fleet = require("illustration.ships").fleet

--- A portrait, raised until its shoulders stand on the waterline.
local function standing(draw)
    return function() return place({ y = -230, scale = 1.1 }, draw()) end
end

return {
    [1101] = fleet.petrel,
    [1102] = fleet.frostfang,
    [1103] = fleet.greenfinch,
    [1104] = fleet.tortoise,
    [1105] = fleet.firecarp,
    [1106] = fleet.redDragon,
    [1107] = fleet.raven,
    [1108] = fleet.daybreak,
    [9001] = monsters.crab,
    [9002] = fleet.ghost,
    [9003] = monsters.serpent,
    [9004] = standing(monsters.deadCaptain),
    [9005] = monsters.kraken,
    [9006] = monsters.shark,
    [9007] = monsters.anglerfish,
    [9008] = monsters.pufferfish,
}
