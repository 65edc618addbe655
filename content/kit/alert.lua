-- The alert box. Its message stands in the night sky of a picture, which fills the room that a short one leaves. A long
-- one stretches only the sky between 70 and 110.

local kit = require "kit"
local buildings = require "illustration.buildings"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"

local WIDTH, HEIGHT, HORIZON = 612, 346, 226

local view = seascape("aurora", WIDTH, HEIGHT, HORIZON, "alert")
view.light, view.lightX = "#ffe2a0", WIDTH / 2

local function afloat(x, scale, colour)
    return place({ x = x, y = HORIZON + scale * 40, scale = scale }, ships.distant(colour))
end

local night = {
    rect(0, 0, WIDTH, HORIZON + 2, linear("#0d2848", "#0a1f3c 0.3", "#0c2846 0.55", "#1f6478")),
    ellipse(WIDTH / 2, HORIZON, 260, 84, radial("#ffd88a70", "#ffd88a20 0.5", "#ffd88a00")),
    view:land(-30, 190, 34, 3, 0.15), view:land(440, 660, 24, 2, 0.2),
    view:sea(),
    afloat(206, 0.12, "#123a56"), afloat(404, 0.15, "#103450"), afloat(300, 0.27, "#081a30"),
    place({ x = 546, y = HORIZON - 8, scale = 0.24 }, fx({ tint = "#0c284680" }, buildings.lighthouse())),
}

embedded("alertBG", WIDTH, HEIGHT,
    within(rect(4, 4, WIDTH - 8, HEIGHT - 8, { "#fff", r = 12 }), night),
    kit.divider(WIDTH / 2, 56, 420),
    kit.frame(2, 2, WIDTH - 4, HEIGHT - 4, { width = 6 }), kit.brackets(0, 0, WIDTH, HEIGHT))
