-- The tutorial: the harbour pilot who gives it, her speech bubble, the arrow, and the movie that opens it.

local kit = require "kit"
local brush = require "illustration.brush"
local portrait = require "illustration.portrait"
local seascape = require "illustration.seascape"
local ships = require "illustration.ships"
local wear = require "illustration.wardrobe"
local C = kit.colour

local function pilot()
    local hair = "#e8743c"
    return portrait { face = "young", lashes = true, skin = "#fce0cc", hair = hair, eyes = "#1fa89c", eyeOpening = 14,
        frown = -2, mouth = "grin", tilt = 7, rim = "#fff6d0", marks = wear.freckles(),
        hairBehind = wear.longHair(hair, 84), fringe = wear.fringe("swept", hair), hat = wear.sailorCap("#14808c"),
        clothes = wear.jersey(0.76, "#f3f1ee", wear.sailorCollar("#14808c", "#f2b632")),
        front = mirrored(4, wear.braid(hair, { -56, 54, -72, 100, -84, 150 }, "#14808c")) }
end

-- She leans out of a porthole: her hat rises above its rim.
art("gameAssets/guide/head.png", 216, 250,
    fx({ shadow = { "#000000a0", 5, 0, 4 } }, circle(108, 140, 98, linear("#5cc4ec", "#d9f1f7 0.6", "#2a8fb8 0.62", "#0f5484"))),
    fx({ bevel = 4, outline = { "#1a1006", 1.2 } }, circle(108, 140, 95, pen(kit.paint.brass, 11))),
    at(108, 140, around(10, kit.rivet(0, -95, 3))),
    within({ circle(108, 140, 90, "#000"), rect(0, 0, 216, 140, "#000") },
        place({ x = 106, y = 106, scale = 0.72 }, pilot())))

-- The bubble's own corner is at 28, 24.
art("gameAssets/guide/bubble.png", 456, 216,
    fx({ shadow = { "#000000a0", 5, 0, 4 } },
        fx({ outline = { "#5a3a14", 2 } }, polygon({ 36, 96, 6, 122, 36, 130 }, "#e6cf9c")),
        kit.parchment(28, 24, 418, 178), kit.frame(28, 24, 418, 178)),
    kit.panel(48, 2, 168, 44, { colour = C.teal, r = 20, width = 3 }), kit.label(lang("guideLayer.name"), 132, 24, 22))

art("gameAssets/guide/skip.png", 132, 60, kit.panel(0, 4, 132, 52, { r = 26, width = 3 }))

embedded("guideArrow", 76, 92,
    fx({ bevel = 4, outline = { "#3a1c04", 2.5 }, glow = { "#ffe9a0", 5 } },
        polygon({ 25, 9, 51, 9, 51, 44, 67, 44, 38, 84, 9, 44, 25, 44 }, linear("#fff3b0", "#ffc12e 0.5", "#f07a14"))))

local LAST = 78
local view = seascape("dawn", 640, 960, 600, "welcome")

--- A row of waves, wider than the screen, that rolls by `drift` in the course of the movie.
local function swell(name, y, drift)
    return { name, anchor = { 0, 0 }, { 1, x = -60 - drift, y = y, ease = "out" }, { LAST, x = -60 + drift } }
end

local function waves(rise, length)
    return { 760, 300, seascape("dawn", 760, 300, 0, "waves"):swell(60, rise, length) }
end

local function fadeIn(name, frame, y, scale)
    return { name, { frame, x = 320, y = y, scale = scale, alpha = 0, ease = "out" }, { frame + 10, scale = 1, alpha = 1 } }
end

clip("resource/cartoon/common/welcome.clip", { width = 640, height = 960, frames = LAST,
    pictures = {
        sea = { 640, 960, view:sky(), view:land(-80, 190, 64, 3, 0.3), view:land(470, 720, 40, 2, 0.4), view:sea() },
        escort = { 300, 300, place({ x = 150, y = 250, scale = 0.55 }, ships.fleet.petrel()) },
        flagship = { 560, 520, place({ x = 280, y = 460, scale = 1.15 }, ships.fleet.daybreak()) },
        farWaves = waves(16, 120),
        midWaves = waves(26, 190),
        nearWaves = waves(38, 270),
        rays = { 520, 520, fade(0.7, kit.rays(260, 260, 260, "#fff0bd", 16)) },
        title = { 600, 190, kit.title("扬帆起航", 300, 66, 92), kit.divider(300, 132, 420),
            kit.label("七海的传说，从今天写起", 300, 164, 28) },
        glint = { 80, 80, brush.sparkle(40, 40, 30, "#fff0bd") },
        hint = { 300, 60, rect(0, 6, 300, 48, across("#020a1400", "#020a14b0 0.25", "#020a14b0 0.75", "#020a1400")),
            kit.label("轻点屏幕继续", 150, 30, 26, { C.gold }) },
        night = { 8, 8, rect(0, 0, 8, 8, C.abyss) },
    },
    layers = {
        { "sea", { 1, x = 320, y = 480 } },
        { "rays", blend = "add", { 34, x = 320, y = 190, alpha = 0, scale = 0.5, ease = "out" },
            { LAST, alpha = 0.5, scale = 1.3, rotation = 40 } },
        { "escort", { 1, x = -160, y = 566, scale = 0.8, ease = "out" }, { LAST, x = 86, y = 572 } },
        { "flagship", { 1, x = -120, y = 566, rotation = -5 }, { 24, x = 130, y = 550, rotation = 2 },
            { 48, x = 300, y = 564, rotation = -4, ease = "out" }, { LAST, x = 372, y = 556, rotation = -1 } },
        swell("farWaves", 668, -24), swell("midWaves", 750, -40), swell("nearWaves", 850, -58),
        fadeIn("title", 34, 210, 1.8),
        { "glint", blend = "add", { 46, x = 140, y = 150, scale = 0.2 }, { 54, x = 320, scale = 1.3, rotation = 90 },
            { 62, x = 500, scale = 0.2, rotation = 180, alpha = 0 } },
        fadeIn("hint", LAST - 10, 890, 1),
        { "night", { 1, x = 320, y = 480, scaleX = 84, scaleY = 124 }, { 12, alpha = 0 }, { 13, visible = false } },
    } })
