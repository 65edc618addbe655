-- What the battle's pictures and clips share.

local kit = require "kit"
local ships = require "illustration.ships"

local trim = {}

-- The screen is torn between the two sides, from its lower left to its upper right.
local tear = times(13, function(i) return { (i - 1) * 640 / 12, 600 - (i - 1) * 20 + (i % 2 == 0 and 18 or -18) } end)
trim.enemyHalf = { 0, 0, tear, 640, 0 }
trim.ownHalf = { 0, 960, tear, 640, 960 }

trim.enemyShip = place({ x = 200, y = 364, scale = 0.95, rotate = 4 }, ships.fleet.raven())
trim.ownShip = place({ x = 440, y = 912, scaleX = -0.9, scaleY = 0.9, rotate = 4 }, ships.fleet.daybreak())

--- The glowing edge of the tear.
function trim.rift(opacity)
    return fx({ glow = { "#ffb040", 12, 0, 0, 3 }, opacity = opacity },
        path({ "M", tear }, pen("#fff6d8", 5, { join = "miter" })))
end

--- A shot striking home.
function trim.blast(x, y, r)
    local random = seeded("blast")
    local function spikes(count, reach, paint)
        return polygon(times(count * 2, function(i)
            return { polar(x, y, reach * (i % 2 == 0 and random(0.7, 1) or random(0.3, 0.42)), i * 180 / count) }
        end), paint)
    end
    return { kit.glow(x, y, r, "#ff5a1c"), spikes(11, r, radial("#ffc040", "#ff4a18")),
        spikes(9, r * 0.68, radial("#fff", "#ffe060")), kit.glow(x, y, r * 0.4, "#fff") }
end

return trim
