-- The tomb screen: ruins on the sea bed.

local brush = require "illustration.brush"
local figures = require "cards.figures"
local kit = require "kit"
local objects = require "illustration.objects"
local officers = require "illustration.officers"
local ships = require "illustration.ships"
local C = kit.colour

local STONE = across("#3c6c78", "#8fbcb4 0.35", "#5c8c90 0.7", "#2c505e")

local function sized(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end
local function hewn(...) return fx({ grain = { 0.1, 9, 9 }, bevel = { 2, 0.6 }, outline = { "#0a2230", 1.2 } }, ...) end

--- Deep water of that colour, with light falling into it and bubbles rising.
local function water(w, h, colour)
    local random = seeded(colour .. w .. h)
    return {
        rect(0, 0, w, h, linear(lighten(colour, 0.1), darken(colour, 0.35) .. " 0.45", mix(colour, "#030c1c", 0.82))),
        blur(6, times(math.ceil(w / 90), function(i)
            local x, wide = i * 90 - random(30, 80), random(14, 44)
            return polygon({ x, -20, x + wide, -20, x + wide * 2.4 - h * 0.2, h, x - h * 0.2, h },
                linear("#d8fff44c", "#d8fff400 0.85"))
        end)),
        times(math.ceil(w * h / 7000), function()
            return circle(random(0, w), random(0, h), random(1, 4.5), { "#ffffff14", stroke = "#d8fff450", width = 1 })
        end),
    }
end

--- It stands on the point, 56 wide. A broken one has lost its capital.
local function column(x, y, height, broken)
    local top = y - height
    return {
        hewn(polygon({ x - 22, y, x - 21, top + (broken and 18 or 0), x - 6, top + (broken and 4 or 0), x + 4,
            top + (broken and 22 or 0), x + 21, top, x + 22, y }, STONE)),
        each({ -12, 0, 12 }, function(off) return line(x + off, top + 28, x + off, y - 16, pen("#12343f60", 3)) end),
        hewn(rect(x - 30, y - 14, 60, 16, { STONE, r = 3 })),
        not broken and hewn(rect(x - 31, top - 12, 62, 18, { STONE, r = 5 })),
    }
end

local function kelp(x, y, height, colour)
    return times(4, function(i)
        local root, tall, sway = x + i * 9 - 22, height * (0.55 + i * 0.37 % 0.5), i % 2 * 20 - 10
        return brush.limb({ root, y, root + sway, y - tall * 0.3, root - sway, y - tall * 0.65, root + sway * 1.4,
            y - tall }, 3 + height / 50, 0.6, linear(lighten(colour, 0.2), darken(colour, 0.45)))
    end)
end

local function shoal(x, y, count, colour)
    local random = seeded(x + y)
    return times(count, function()
        return sized(x + random(-70, 70), y + random(-34, 34), random(0.5, 1),
            path("M12 0Q2-8-8-1L-15-6V6L-8 1Q2 8 12 0Z", colour))
    end)
end

local function sand(w, h, top, colour)
    return fx({ grain = { 0.08, 40, 6 } }, path({ "M0", top, "Q", w * 0.25, top - 26, w * 0.5, top - 4, "T", w, top - 12,
        "V", h, "H0Z" }, linear(colour, darken(colour, 0.6))))
end

art("tombAssets/seabed.jpg", 640, 960, water(640, 960, "#168098"),
    fx({ tint = "#0c4a66d8", blur = 1.5 }, place({ x = 420, y = 740, rotate = -16, scale = 1.1 }, ships.fleet.ghost()),
        column(130, 740, 330), column(210, 740, 190, true)),
    sand(640, 960, 740, "#1e5a68"), shoal(110, 300, 12, "#0a3c56a0"), shoal(540, 420, 9, "#9fe8e060"),
    fx({ tint = "#08304860" }, sized(40, 850, 1.3, column(0, 0, 330)), sized(604, 850, 1.3, column(0, 0, 210, true))),
    kelp(84, 880, 250, "#1f8a6a"), kelp(566, 880, 300, "#1f8a6a"), kit.vignette(640, 960, 0.5))

-- The reel lies in the middle of the door, at 320, 202.
art("tombAssets/gate.png", 640, 400,
    kit.glow(320, 200, 200, "#5cf0d890"),
    hewn(rect(150, 84, 340, 240, linear("#2c5662", "#16323f"))),
    fx({ inner = { "#000000d0", 14, 0, 4 } }, circle(320, 202, 108, radial("#2fb8a8", "#0c3c4c"))),
    kit.rays(320, 202, 108, "#b8fff080", 12),
    hewn(circle(320, 202, 110, pen(STONE, 20))),
    fx({ glow = { "#5cf0d8", 4, 0, 0, 2 } }, at(320, 202, around(16, star(0, -110, 6, 3, 4, "#d8fff4")))),
    each({ 100, 170, 470, 540 }, function(x) return column(x, 320, 226) end),
    hewn(polygon({ 56, 66, 320, 8, 584, 66 }, linear("#8fbcb4", "#3c6c78"))),
    polygon({ 150, 59, 320, 21, 490, 59 }, "#12343f80"),
    hewn(rect(50, 64, 540, 22, { linear("#9cc8bc", "#44747e"), r = 3 })),
    times(22, function(i) return rect(i * 24 + 38, 70, 12, 10, pen("#12343f90", 2)) end),
    kit.icon("kraken", 320, 42, 46),
    hewn(rect(40, 320, 560, 22, linear("#8fbcb4", "#3c6c78"))), hewn(rect(16, 342, 608, 48, linear("#5c8c90", "#24485a"))),
    kelp(44, 344, 150, "#2fa878"), kelp(604, 344, 120, "#2fa878"),
    sized(136, 296, 0.26, objects.coral()), sized(508, 300, 0.24, objects.goldChest()))

art("tombAssets/score/track.png", 520, 32, rect(0.5, 0.5, 519, 31, { "#06121f", stroke = C.brass, width = 1, r = 3 }))
art("tombAssets/score/bar.png", 16, 28, rect(0, 0, 16, 28, linear("#b4f890", "#44b83c 0.4", "#1c7028")))
art("tombAssets/guardian.png", 72, 72, kit.medallion(36, 36, 33, darken(C.red, 0.25)), kit.icon("skull", 36, 36, 44))

--- A view under water in a brass frame.
local function porthole(key, w, h, colour, ...)
    art(key, w, h, within(rect(2, 2, w - 4, h - 4, { "#000", r = 14 }), water(w, h, colour), ...),
        kit.frame(0, 0, w, h, { r = 16, width = 5 }))
end

local function ruins(w, h, colour)
    return { fx({ tint = alpha(darken(colour, 0.45), 0.7) }, sized(w - 96, h, h / 200, column(0, 0, 100, true)),
        sized(w - 44, h, h / 200, column(0, 0, 160))), sand(w, h, h - 14, darken(colour, 0.3)),
        kelp(w - 20, h, h * 0.6, "#2fa878"), kelp(18, h, h * 0.5, "#2fa878") }
end

-- A grave's name is written across the middle of its plaque, which its id chooses.
for index, plaque in ipairs {
    { "#28489c", sized(78, 66, 0.36, place({ rotate = 10 }, objects.trident())) },
    { "#168098", place({ x = 84, y = 112, rotate = -14, scale = 0.32 }, ships.fleet.petrel()) },
    { "#a8486c", sized(80, 66, 0.38, objects.coral()) },
    { "#1c7860", place({ x = 84, y = 112, rotate = 8, scale = 0.32 }, ships.fleet.ghost()) },
    { "#643c98", sized(80, 68, 0.36, objects.goldChest()) },
} do
    porthole(("tombAssets/plaque/%d.png"):format(index - 1), 468, 126, plaque[1],
        kit.glow(80, 64, 90, "#ffffff70"), plaque[2], ruins(468, 126, plaque[1]))
end
art("tombAssets/new.png", 76, 76, fx({ outline = { "#4a0c08", 1.5 }, shadow = true, bevel = 1.5 },
    star(38, 36, 32, 25, 12, kit.shaded(C.red))), kit.title("新", 38, 34, 30))

for name, look in pairs {
    paysure = { "#28489c", { sized(200, 92, 0.5, objects.key()), sized(310, 96, 0.42, objects.diamond()) } },
    Tombcontinue = { "#168098", { kit.icon("map", 230, 90, 140), sized(316, 106, 0.36, objects.compass()) } },
    -- No one guardian, since the dialog follows a defeat by any of them: a sword and an anchor lost on the sea bed.
    bossfail = { "#8a2c34", { sized(214, 88, 0.42, objects.anchor()),
        place({ x = 296, y = 92, rotate = 118, scale = 0.46 }, objects.cutlass()) } },
} do
    porthole("tombAssets/dialog/" .. name .. ".png", 500, 180, look[1], kit.rays(250, 90, 220, "#ffffff50"),
        look[2], ruins(500, 180, look[1]))
end

porthole("tombAssets/hoard.png", 500, 284, "#168098", ruins(500, 284, "#168098"), kit.rays(250, 150, 280, "#ffe08cc0", 16),
    kit.glow(250, 150, 170), sized(250, 150, 0.86, objects.goldChest()), sized(108, 226, 0.32, objects.pearl()),
    sized(390, 230, 0.3, objects.purse()),
    each({ { 130, 70, 16 }, { 372, 54, 20 }, { 330, 130, 12 }, { 170, 150, 10 } },
        function(spot) return kit.sparkle(spot[1], spot[2], spot[3]) end))

-- The player's captain faces a grave's guardian; the two names are written on the band at the foot. The client asks
-- for the guardian by name, and shows the bare picture for one that it does not know.
local function versus(key, guardian)
    porthole(key, 608, 286, "#1c6ca8",
        within(polygon({ 340, 0, 608, 0, 608, 286, 268, 286 }, "#000"), water(608, 286, "#8a2c34"),
            kit.glow(462, 130, 150, "#ff704070"), guardian),
        sized(146, 122, 0.72, officers.captain()),
        fx({ glow = { "#ffc860", 6, 0, 0, 2 } }, line(340, 0, 268, 286, pen("#fff3c8", 4))),
        kit.glow(308, 116, 90), kit.icon("swords", 308, 116, 112),
        rect(0, 224, 608, 62, "#06121fe0"), rect(0, 223, 608, 2, C.brass))
end

versus("tombAssets/versus.png", kit.title("?", 462, 128, 96, { kit.lettering("#ff7040") }))

local cards = {}
each(rows("cards"), function(card) cards[card.id] = card end)
each(rows("graves"), function(grave)
    local leader = tonumber(tostring(grave.guards):match("%d+"))
    local draw = assert(figures[leader], "guardian " .. leader .. " has no figure")
    versus("tombAssets/versus/" .. cards[leader].name .. ".png",
        fx({ glow = { "#ff7040", 8, 0, 0, 1 } }, sized(462, 226, 0.56, draw())))
end)
