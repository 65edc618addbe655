-- The arena's rows, and the preview of a fight.

local kit = require "kit"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"
local trim = require "battle.trim"
local C = kit.colour

--- The ground of another player's row: navy under the words, clearing to their fleet on the right.
local function seaRow(width, weather)
    local view = seascape(weather, width, 168, 112, "row")
    return within(rect(3, 3, width - 6, 162, { "#000", r = 12 }), view:sky(), view:sea(),
        each({ { 410, 0.13 }, { 490, 0.26 }, { 580, 0.19 } }, function(ship)
            return place({ x = ship[1], y = 110 + ship[2] * 30, scale = ship[2] }, ships.distant("#120c24"))
        end),
        rect(0, 0, width, 168, across("#123556", "#0f2c4af4 0.45", "#0f2c4a50"))),
        kit.frame(0, 0, width, 168, { r = 14, width = 3 })
end

art("arenaAssets/opponent.png", 624, 168, seaRow(624, "sunset"))

local WIDTH, HEIGHT = 569, 354
local view = seascape("blaze", WIDTH, HEIGHT, 210, "duel")

art("arenaAssets/duel.png", WIDTH, HEIGHT,
    within(rect(3, 3, WIDTH - 6, HEIGHT - 6, { "#000", r = 12 }), view:sky(), view:sea(),
        place({ x = 122, y = 258, scale = 0.6, rotate = -3 }, ships.fleet.daybreak()),
        place({ x = WIDTH - 122, y = 258, scaleX = -0.6, scaleY = 0.6, rotate = 3 }, ships.fleet.raven()),
        view:swell(262, 11, 80), view:swell(310, 20, 150), view:air(),
        kit.glow(WIDTH / 2, 140, 120, "#ff7a2c"), trim.blast(WIDTH / 2, 140, 78),
        kit.title("VS", WIDTH / 2, 138, 68)),
    kit.panel(12, 294, 252, 48, { colour = "#1c5fa0", r = 22, width = 3 }),
    kit.panel(WIDTH - 264, 294, 252, 48, { colour = "#9c2a1c", r = 22, width = 3 }),
    kit.frame(0, 0, WIDTH, HEIGHT, { r = 14 }))

local function outcome(colour, emblem)
    return kit.panel(0, 0, 278, 184, { colour = colour, width = 3 }), kit.icon(emblem, 70, 33, 44),
        kit.well(16, 68, 246, 48), kit.well(16, 120, 246, 48)
end

art("arenaAssets/victory.png", 278, 184, outcome("#1d6a4c", "trophy"))
art("arenaAssets/defeat.png", 278, 184, outcome(C.slate, "skull"))

return seaRow
