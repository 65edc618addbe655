-- Hair, hats and clothes, in the coordinates of a portrait.

local brush = require "illustration.brush"
local objects = require "illustration.objects"
local INK, GOLD, brass = brush.INK, brush.GOLD, brush.brass
local gem, inked, leaf, limb, lit, painted, polished, raised =
    brush.gem, brush.inked, brush.leaf, brush.limb, brush.lit, brush.painted, brush.polished, brush.raised

local wardrobe = {}

-- Hair.

local function hairPaint(colour)
    return { linear(lighten(colour, 0.14), colour, mix(colour, "#140c28", 0.35)),
        stroke = mix(colour, "#140c28", 0.55), width = 1 }
end

--- Tresses: each is a list of points, then its half width at the root.
function wardrobe.tresses(colour, list)
    return inked(4, each(list, function(tress)
        return { limb(tress[1], tress[2], 0.5, hairPaint(colour)),
            limb(tress[1], 0.2, tress[2] / 9, alpha(lighten(colour, 0.5), 0.35)) }
    end))
end

function wardrobe.longHair(colour, length)
    return { inked(6, path({ "M-66-50C-90 20-80 80-84", length - 50, "H84C80 80 90 20 66-50Z" }, darken(colour, 0.4))),
        wardrobe.tresses(colour, times(6, function(i)
            local side, out = i % 2 * 2 - 1, 3 - math.ceil(i / 2)
            local flare = out * length / 250
            return { { side * 14, -66, side * (50 + out * 3), -30, side * (56 + flare * 20), length * 0.4,
                side * (62 + flare * 32), length * 0.75 - flare * 10, side * (54 + flare * 44), length - flare * 22 },
                24 }
        end)) }
end

function wardrobe.braid(colour, points, ribbon)
    local endX, endY = brush.along(points, 1)
    return inked(3, leaf(endX, endY - 8, endX + 4, endY + 44, 20, 0, hairPaint(colour)), times(12, function(i)
        local x, y = brush.along(points, 1 - i / 12)
        local side = i % 2 * 2 - 1
        return place({ x = x + side * 5, y = y, rotate = side * 32 }, ellipse(0, 0, 8 + i * 0.3, 15, hairPaint(colour)))
    end), rect(endX - 11, endY - 4, 22, 9, { ribbon, r = 4 }))
end

-- Each lock of a fringe: where it starts, where it ends, its width and its bend.
local FRINGES = {
    swept = { { 30, -86, 66, 34, 17, 34 }, { -30, -84, -64, 44, 19, -32 }, { 24, -90, 54, -8, 17, 18 },
        { 26, -90, -62, -2, 26, -34 }, { 28, -90, -34, -18, 22, -12 }, { 28, -90, 0, -22, 17, 6 } },
    parted = { { -22, -86, -60, 76, 18, -44 }, { 26, -86, 62, 76, 18, 44 }, { 4, -88, -62, 6, 24, -26 },
        { 4, -88, 63, 6, 24, 26 },
        { 4, -86, -38, -22, 14, -6 }, { 4, -86, 42, -24, 14, 6 } },
    straight = { { -34, -80, -62, 52, 16, -26 }, { 34, -80, 63, 52, 16, 26 }, { -14, -92, -48, -14, 22, -18 },
        { 18, -92, 52, -14, 22, 18 }, { -6, -94, -22, -20, 22, -8 }, { 10, -94, 28, -20, 22, 8 },
        { 2, -94, 4, -16, 22, 0 } },
    tousled = { { -36, -70, -64, 12, 14, -14 }, { 36, -70, 64, 12, 14, 14 }, { -20, -84, -82, -30, 18, -10 },
        { 20, -84, 84, -34, 18, 10 }, { -8, -88, -50, -18, 20, -14 }, { 14, -88, 50, -20, 20, 16 },
        { 0, -90, -20, -22, 20, -12 }, { 4, -90, 22, -18, 20, 14 } },
    combed = { { -40, -66, -58, 22, 11, -16 }, { 40, -66, 58, 22, 11, 16 }, { 4, -72, -62, -20, 15, -20 },
        { 4, -72, 62, -20, 15, 20 } },
}

function wardrobe.fringe(style, colour)
    local paint = hairPaint(colour)
    return fx({ shadow = { "#6a202870", 2, 2, 6 } }, inked(4, painted({
        path("M-63-14C-80-122 80-122 63-14Q52-60 0-62Q-52-60-63-14Z", paint),
        each(FRINGES[style], function(lock) return leaf(lock[1], lock[2], lock[3], lock[4], lock[5], lock[6],
            paint) end),
    }, times(13, function(i)
        local x, y = polar(0, -20, 50 + i % 3 * 2, i * 9 - 72)
        return leaf(x * 0.9, y - 9, x * 1.08, y + 9, 3, 0, alpha(lighten(colour, 0.65), 0.45))
    end))))
end

--- A beard from ear to ear that ends `length` below the eyes.
function wardrobe.beard(colour, length)
    local paint = hairPaint(colour)
    return raised(5, path({ "M-62 6Q-54 44-30 48Q6 40 38 48Q56 42 62 6C74 70 52", length - 26, 6, length, "C-46",
        length - 26, "-74 70-62 6Z" }, paint),
        times(9, function(i)
            local off = ({ -4, 4, -3, 3, -2, 2, -1, 1, 0 })[i]
            return leaf(5 + off * 13, 72 - off ^ 2 * 2.4, 5 + off * 13.5, length + 10 - off ^ 2 * (length - 66) / 17,
                11, off * 3, paint)
        end), ellipse(6, 62, 15, 7, "#b9786a"))
end

--- `droop` is how far the tips hang below the nose.
function wardrobe.moustache(colour, width, droop)
    return inked(2, mirrored(6, limb({ 8, 47, 22, 48, 36, 53 + droop * 0.3, 48 - droop * 0.25, 48 + droop }, width,
        0.8, hairPaint(colour))))
end

-- Hats.

function wardrobe.plume(x, y, heading, colour)
    return place({ x = x, y = y, rotate = heading }, inked(3, times(9, function(i)
        local stemX, stemY = brush.along({ 0, 0, 2, -44, 24, -84 }, 1 - i / 10)
        return { leaf(stemX, stemY + 10, stemX - 18 + (10 - i) * 2, stemY - 26, 10, 4, lit(colour)),
            leaf(stemX, stemY + 6, stemX + 30, stemY - 18 + (10 - i), 10, 4, lit(colour)) }
    end)))
end

function wardrobe.sailorCap(band)
    return place({ rotate = -7 }, inked(2, leaf(-58, -56, -112, -4, 9, 12, band), leaf(-58, -56, -92, 18, 9, -8, band)),
        raised(8, path("M-62-62C-110-84-60-122 0-122C60-122 110-84 62-62Z", lit("#f8f6ee"))),
        raised(3, path("M-63-72Q0-88 63-72V-48Q0-64-63-48Z", lit(band))), star(6, -68, 9, 4, 5, GOLD))
end

function wardrobe.bicorne(colour)
    return { wardrobe.plume(30, -110, 16, "#f4f0e6"),
        raised(9, path("M-138-26C-96-56-80-140 0-142C80-140 96-56 138-26Q70-34 0-52Q-70-34-138-26Z",
            { lit(colour), stroke = GOLD, width = 7 })),
        at(34, -92, inked(2, line(0, 0, -4, 42, pen(GOLD, 9)), star(0, 0, 21, 17, 14, "#c8322a"),
            circle(0, 0, 12, "#f4f0e6")), gem(0, 0, 7, "#2f6fd0")) }
end

function wardrobe.tricorne(colour, trim, badge)
    return { inked(8, path("M-62-70C-60-146 60-146 62-70Z", lit(colour))),
        raised(8, path("M-124-50C-110-84-84-112-56-112Q-20-108 8-86Q32-108 62-112C88-112 112-84 124-50"
            .. "Q64-62 8-32Q-60-62-124-50Z", lit(colour))),
        polished(path("M-124-50C-110-84-84-112-56-112Q-20-108 8-86Q32-108 62-112C88-112 112-84 124-50", pen(trim, 6))),
        place({ x = 8, y = -68, scale = 0.66 }, badge) }
end

function wardrobe.crown(metal, jewel)
    return { polished(times(7, function(i)
        local off = ({ -3, 3, -2, 2, -1, 1, 0 })[i]
        return place({ x = 3 + off * 16, y = -70 + off ^ 2 * 1.5, rotate = off * 9 },
            polygon({ -8, 0, -11, -20, 0, -76 + math.abs(off) * 12, 11, -20, 8, 0 }, metal))
    end)), polished(path("M-56-54Q3-84 60-54", pen(metal, 10))), gem(3, -76, 10, jewel), gem(-30, -65, 5, jewel),
    gem(35, -65, 5, jewel) }
end

function wardrobe.strawHat()
    return place({ rotate = -8 }, raised(7, painted(path("M-142-34L0-136L142-34Q0-66-142-34Z", lit("#e2bb6c")),
        times(15, function(i) return line(0, -136, i * 19 - 152, -30, pen("#8a5f2870", 1.2)) end),
        path("M-60-88Q0-100 60-88M-104-58Q0-80 104-58", pen("#8a5f28", 2)))),
        at(-62, -62, inked(2, around(5, ellipse(0, -11, 8, 11, "#ff8fa3"))), circle(0, 0, 5, "#ffe066")))
end

function wardrobe.toque()
    return { inked(9, each({ { -52, -116 }, { 54, -116 }, { -22, -134 }, { 24, -134 } }, function(puff)
        return circle(puff[1], puff[2], 35, { lit("#fbf9f2"), stroke = "#b9b4c0", width = 1.5 })
    end)), raised(6, path("M-60-102Q0-114 60-102V-46Q0-62-60-46Z", lit("#fbf9f2"))) }
end

local function knot(colour)
    return inked(3, leaf(-62, -44, -128, -22, 15, 14, lit(colour)), leaf(-62, -44, -108, 22, 14, -12, lit(colour)),
        circle(-64, -42, 11, lit(colour)))
end

function wardrobe.bandana(colour, spots)
    return { knot(colour), raised(7, painted(path("M-65-26C-80-126 80-126 65-30Q10-60-65-26Z", lit(colour)),
        spots and times(18, function(i) return circle(i % 6 * 24 - 66 + math.floor(i / 6) * 10,
            -92 + math.floor(i / 6) * 19, 4, spots) end),
        path("M-62-38Q-10-72 56-56M-60-48Q-30-82 16-88", pen("#00000038", 2)))) }
end

function wardrobe.headband(colour)
    return { inked(3, limb({ -60, -46, -100, -66, -132, -40, -164, -58 }, 8, 3, lit(colour)),
        limb({ -60, -42, -96, -26, -120, 6, -156, 4 }, 8, 3, lit(colour))),
        raised(3, path("M-65-48Q0-70 65-48V-33Q0-54-65-33Z", lit(colour))), gem(6, -52, 6, GOLD) }
end

function wardrobe.goggles()
    return { path("M-66-50Q0-76 66-50", pen("#3a2214", 11)),
        mirrored(4, polished(circle(28, -66, 20, brass)), circle(28, -66, 13, linear("#d6f6ff", "#2a7fa8"))) }
end

function wardrobe.turban(colour)
    return { wardrobe.plume(6, -84, -8, "#5fd0d8"),
        raised(6, ellipse(0, -88, 62, 46, lit(colour)), times(6, function(i)
            local side, level = i % 2 * 2 - 1, 3 - math.ceil(i / 2)
            return leaf(side * (72 - level * 3), -18 - level * 24, -side * (26 - level * 6), -80 - level * 20, 27,
                -side * 14,
                { lit(level == 1 and "#6a3aa8" or colour), stroke = darken(colour, 0.45), width = 1.2 })
        end)), polished(star(4, -70, 21, 13, 8, brass)), gem(4, -70, 10, "#e0304a") }
end

function wardrobe.topknot(colour)
    return { inked(4, ellipse(0, -108, 23, 24, hairPaint(colour))),
        polished(line(-48, -108, 50, -114, pen("#e9e4cf", 5))),
        polished(path("M-22-90L-25-116Q0-140 25-116L22-90Q0-96-22-90Z", lit("#5fc39a"))), gem(0, -110, 6, GOLD) }
end

function wardrobe.warHelmet()
    return { wardrobe.tresses("#e0302a", times(5,
        function(i) return { { 0, -132, 20 + i * 3, -164 + i * 4, 62 + i * 4, -160 + i * 9, 92 + i * 7,
            -132 + i * 17 }, 11 } end)),
        polished(mirrored(0, path("M56-40L76-44Q84 20 104 58Q76 70 60 46Z", lit("#8f1f1c")),
            path("M64-10L80-12M64 12L86 10M66 34L94 34", pen(GOLD, 3)))),
        raised(9, path("M-70-28C-78-138 78-138 70-28Q30-48 5-28Q-26-48-70-28Z", brass),
            rect(-7, -138, 14, 34, { brass, r = 5 })),
        polished(mirrored(0, times(3, function(i) return leaf(58, -38, 84 + i * 11, -128 + i * 24, 13, -12,
            brass) end)),
            path("M-68-32Q-26-52 5-32Q30-52 68-32", pen("#8f1f1c", 9)), star(4, -72, 26, 12, 4, brass)),
            gem(4, -72, 10, "#e0304a") }
end

-- Things worn on the face.

function wardrobe.eyepatch()
    return { path("M-58-40L20-6M44 4L60 10", pen(INK, 4)),
        inked(2, path("M14-8Q32-14 50-4Q50 22 32 22Q14 20 14-8Z", lit("#2c2434"))) }
end

function wardrobe.spectacles()
    return { mirrored(6, circle(33, 6, 20, { "#ffffff24", stroke = "#b9832a", width = 2.2 })),
        path("M-1 3Q6-2 13 3", pen("#b9832a", 2)) }
end
function wardrobe.scar() return path("M-38 16L-22 44M-37 27l9-4M-32 36l9-4", pen("#a5484a", 2)) end
function wardrobe.earring() return circle(-63, 40, 10, pen(GOLD, 3.5)) end
function wardrobe.freckles()
    return mirrored(6, circle(32, 28, 1.2, "#a5603c"), circle(40, 25, 1.2, "#a5603c"), circle(38, 33, 1.2, "#a5603c"),
        circle(46, 30, 1.2, "#a5603c"))
end

-- Clothes. `build` scales their width: 0.8 is slight, 1.1 broad.

local function torso(paint, neckline)
    return path({ "M-34 104Q0", neckline, "34 104Q70 126 112 136C150 148 158 210 164 300",
        "H-164C-158 210-150 148-112 136Q-70 126-34 104Z" }, paint)
end

local FOLDS = mirrored(0, leaf(112, 186, 106, 300, 4, -6, "#10082050"), leaf(142, 200, 124, 250, 3, 0, "#10082038"))

local function worn(build, ...) return place({ x = 2, scaleX = build }, ...) end

function wardrobe.jersey(build, stripe, over)
    return worn(build, inked(12, painted(torso(lit("#f4f1e6"), 170),
        times(8, function(i) return path({ "M-170", 124 + i * 22, "q170 26 340 0" }, pen(stripe, 9)) end), FOLDS)),
        over)
end

function wardrobe.sailorCollar(colour, scarf)
    return { raised(4, mirrored(0, path("M32 102L112 136Q70 190 0 208Q30 160 32 102Z", lit(colour)),
        path("M98 138Q64 180 18 194", pen("#fff", 3)))),
        raised(3, leaf(0, 200, -26, 276, 17, 4, lit(scarf)), leaf(0, 200, 30, 270, 17, -4, lit(scarf)),
            circle(0, 204, 12, lit(scarf))) }
end

function wardrobe.waistcoat(colour)
    return raised(6, mirrored(0, path("M38 104L100 132Q88 220 112 300H30Q52 200 38 104Z", lit(colour)),
        times(3, function(i) return circle(54 - i * 2, 160 + i * 34, 5, brass) end)))
end

--- `look`: colour, facing, trim; `epaulettes`.
function wardrobe.coat(build, look)
    local trim = look.trim or GOLD
    return worn(build, inked(12, torso(lit(look.colour), 140), FOLDS,
        polygon({ -32, 108, 0, 122, 32, 108, 26, 300, -26, 300 }, lit("#efe7d4"))),
        raised(2, times(3, function(i) return path({ "M0", 166 - i * 16, "l", -30 + i * 4, 34, "q", 30 - i * 4, 22,
            60 - i * 8, 0, "Z" }, { lit("#fffdf6"), stroke = "#b9b0a8", width = 1 }) end)),
        gem(0, 126, 8, look.jewel or "#2f7fe0"),
        raised(4, mirrored(0, path("M32 84L58 78L62 122L94 152L72 166L80 186L46 300H20Q38 190 28 120Z",
            { lit(look.facing), stroke = trim, width = 4 }))),
        mirrored(0, times(3, function(i) return circle(60 - i * 6, 168 + i * 30, 5.5,
            { brass, stroke = INK, width = 1 }) end)),
        look.epaulettes and mirrored(0, place({ x = 118, y = 138, rotate = 20, scale = 1.15 }, objects.epaulette())))
end

function wardrobe.robe(build, colour, border)
    local function lapel(data) return { path(data, pen("#f8f4e8", 27, { cap = "butt" })),
        at(0, 5, path(data, pen(border, 21, { cap = "butt" }))),
        at(0, 5, path(data, pen(GOLD, 2, { dash = "2,8" }))) } end
    return worn(build, inked(12, painted(torso(lit(colour), 230), FOLDS, mirrored(0, times(3, function(i)
        return circle(150, 150, 16 + i * 13, pen(alpha(border, 0.5), 4))
    end)))), inked(2, lapel("M-38 102Q-24 150 16 186")), raised(2, lapel("M38 102Q20 190-74 300")))
end

function wardrobe.armour(build, colour, metal)
    return worn(build, inked(12, painted(torso(colour, 140), times(84, function(i)
        local row = math.floor((i - 1) / 12)
        return path({ "M", (i - 1) % 12 * 22 - 138 + row % 2 * 11, 270 - row * 21, "v14q0 12 11 16q11-4 11-16v-14Z" },
            { lit(colour), stroke = GOLD, width = 1 })
    end))), raised(5, mirrored(0, times(3, function(i)
        return place({ x = 150 - i * 12, y = 230 - i * 27, rotate = 40 - i * 5 },
            path("M-48 18C-48-36 48-36 48 18Z", { metal, stroke = "#4a2a10", width = 1.5 }))
    end))), raised(4, path("M-44 96Q0 126 44 96L66 122Q0 184-66 122Z", lit("#d8342c"))),
        polished(circle(0, 214, 33, metal)), gem(0, 214, 17, "#e0304a"))
end

function wardrobe.furCollar(colour)
    local random = seeded("fur")
    return raised(7, mirrored(2, times(46, function(i)
        local x, y = brush.along({ 122, 158, 88, 132, 56, 132, 40, 164 }, i / 46)
        local tipX, tipY = polar(x, y, random(24, 38), i * 137)
        return { circle(x, y, 21, colour),
            leaf(x, y, tipX, tipY, 11, 5, { colour, stroke = mix(colour, "#40508a", 0.25), width = 0.8 }) }
    end)))
end

function wardrobe.necklace(colour)
    return times(13, function(i)
        local x, y = brush.along({ -30, 112, -20, 140, 2, 154, 24, 140, 34, 112 }, (i - 1) / 12)
        return i == 7 and gem(x, y + 6, 10, colour) or circle(x, y, 4.5,
            { lit("#fff"), stroke = "#7a7090", width = 0.8 })
    end)
end

function wardrobe.gown(build, colour, trim)
    return worn(build, inked(12, torso(lit(colour), 290), FOLDS), polished(path("M-35 104Q0 292 35 104", pen(trim, 7))))
end

--- Rows of scallops over the shoulders.
function wardrobe.mantle(colour)
    return raised(4, mirrored(2, times(3, function(row)
        return times(6 - row, function(i)
            local x, y = brush.along({ 124 - row * 4, 216 - row * 26, 84 - row * 4, 212 - row * 30, 40,
                226 - row * 36 }, (i - 1) / (5 - row))
            return place({ x = x, y = y, rotate = -14 }, path("M-17-20Q0-30 17-20V8Q14 24 0 30Q-14 24-17 8Z",
                { linear(darken(colour, 0.3), colour, lighten(colour, 0.6)), stroke = GOLD, width = 1.5 }))
        end)
    end)))
end

--- A belt from the left shoulder across the chest.
function wardrobe.baldric(colour)
    return raised(3, path("M-84 126L-56 116Q10 200 104 290H58Q-30 206-84 126Z", lit(colour)),
        place({ x = -42, y = 160, rotate = 50 }, rect(-12, -15, 24, 30, { r = 4, stroke = GOLD, width = 5 })))
end

function wardrobe.pauldron(metal)
    return raised(4, times(3, function(i)
        return place({ x = 126 - i * 12, y = 212 - i * 23, rotate = 56 - i * 9 },
            path("M-38 14C-38-30 38-30 38 14Z", { metal, stroke = GOLD, width = 2.5 }))
    end))
end

--- A raised hand closed around something upright, with its sleeve. `side` is that of the picture.
function wardrobe.fist(x, y, side, skin, sleeve)
    local fingers = { lit(skin), r = 7, stroke = mix(skin, "#5a2020", 0.6), width = 1.2 }
    return place({ x = x, y = y, scaleX = side },
        raised(5, limb({ 18, 10, 30, 50, 34, 110 }, 15, 24, skin), path("M0 38L50 22L74 110H2Z", lit(sleeve))),
        inked(3, rect(-4, -24, 38, 48, { skin, r = 14 }),
            times(4, function(i) return rect(-19 + i, i * 11.5 - 34, 33, 12.5, fingers) end),
            place({ x = 22, y = -20, rotate = 18 }, rect(-30, -7, 34, 13, fingers))))
end

return wardrobe
