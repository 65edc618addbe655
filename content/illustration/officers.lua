-- The people on the cards.

local brush = require "illustration.brush"
local objects = require "illustration.objects"
local portrait = require "illustration.portrait"
local wear = require "illustration.wardrobe"
local GOLD, inked, leaf, lit, polished = brush.GOLD, brush.inked, brush.leaf, brush.lit, brush.polished

local PALE, FAIR, WARM, TAN, BROWN = "#fce6dc", "#f9d6bc", "#f0c298", "#d99e6e", "#a96e48"

local officers = {}

--- Something slung over the left (-1) or the right (1) shoulder.
local function slung(side, drawing)
    return place({ x = side * 112, y = 86, rotate = side * 12, scale = 0.85 }, drawing)
end

local function parrot()
    return { inked(3, leaf(-6, 10, 26, 110, 12, 0, "#2a6fd0"), ellipse(0, 0, 22, 38, lit("#e0342c")),
        circle(-6, -40, 19, lit("#e0342c"))),
        inked(2, leaf(4, -18, 26, 56, 22, 10, linear("#e0342c", "#f6c832 0.45", "#2a6fd0 0.7"))),
        inked(1, path("M-20-50Q-44-44-32-20Q-28-32-16-30Z", "#f3e6c4")), circle(-10, -44, 7, "#fff"),
        circle(-11, -44, 3, brush.INK) }
end

local function featherFan()
    return { inked(3, times(9, function(i)
        return place({ rotate = ({ -48, 48, -36, 36, -24, 24, -12, 12, 0 })[i] },
            leaf(0, 0, 0, -128, 26, 0, { linear("#56627a", "#fff 0.3", "#e4e0d4"), stroke = "#9a98a8", width = 1 }))
    end)), polished(rect(-6, 0, 12, 80, brush.wood), circle(0, -6, 17, brush.brass)), brush.gem(0, -6, 9, "#35b58a") }
end

local function gourd()
    return { inked(2, rect(-6, -62, 12, 20, { brush.wood, r = 3 })),
        inked(7, circle(0, -28, 21, lit("#e8a83c")), circle(0, 18, 33, lit("#e8a83c"))),
        line(-14, -11, 14, -11, pen("#c8322a", 5)), text("药", 0, 12, 26, { "#7a1c14", font = "serif" }) }
end

--- The player, who is on no card.
function officers.captain()
    local hair = "#6a3c22"
    return portrait { face = "lean", skin = FAIR, hair = hair, eyes = "#2f8fb8", eyeOpening = 10, frown = 4, brow = 5,
        mouth = "smile", tilt = -3, rim = "#fff6d0", neck = 27,
        hairBehind = wear.longHair(hair, 70), fringe = wear.fringe("tousled", hair),
        hat = { wear.plume(46, -96, 38, "#f6f1e4"), wear.tricorne("#1c3466", GOLD, star(0, 0, 20, 7, 4, GOLD)) },
        clothes = wear.coat(1, { colour = "#24509c", facing = "#efe7d4", epaulettes = true }) }
end

function officers.deckhand()
    local hair = "#c9772e"
    return portrait { face = "young", skin = FAIR, hair = hair, eyes = "#3a8fd6", eyeOpening = 12, brow = 3,
        mouth = "grin", tilt = 5,
        rim = "#fff6d0", neck = 23, marks = wear.freckles(), fringe = wear.fringe("tousled", hair),
        hat = wear.sailorCap("#24407f"),
        clothes = wear.jersey(0.85, "#3f74c4", wear.sailorCollar("#24407f", "#d8402f")) }
end

function officers.navigator()
    local hair = "#f0cb6e"
    return portrait { face = "fine", lashes = true, skin = PALE, hair = hair, eyes = "#2f9be0", mouth = "lips",
        lip = "#e58a86", tilt = -4,
        rim = "#cfe4ff", hairBehind = wear.longHair(hair, 110), fringe = wear.fringe("swept", hair),
        hat = polished(star(50, -52, 17, 7, 4, brush.steel)),
        clothes = { wear.coat(0.82, { colour = "#2a5cb0", facing = "#1b3670" }), wear.furCollar("#f3f1ee") },
        front = { wear.braid(hair, { -58, 48, -68, 110, -60, 170, -68, 214 }, "#2a5cb0"),
            place({ x = 100, y = 170, scale = 0.45, rotate = -44 }, objects.spyglass()),
            wear.fist(96, 196, 1, "#8a5a38", "#1b3670") } }
end

function officers.admiral()
    local hair = "#e4e4e8"
    return portrait { face = "square", aged = true, skin = "#efbf9f", hair = hair, eyes = "#5a86a8", eyeOpening = 6.5,
        frown = 6, brow = 7,
        mouth = "firm", rim = "#d4ecff", hairBehind = wear.longHair(hair, 96), fringe = wear.fringe("combed", hair),
        beard = wear.beard(hair, 116), moustache = wear.moustache(hair, 8, 6), hat = wear.bicorne("#1c2a52"),
        clothes = wear.coat(1.05, { colour = "#24407f", facing = "#efe7d4", epaulettes = true }) }
end

function officers.queen()
    local hair = "#d9e2f6"
    return portrait { face = "fine", lashes = true, skin = PALE, hair = hair, eyes = "#6a6ff0", eyeOpening = 11,
        frown = 3, mouth = "lips",
        lip = "#c4587c", rim = "#8dffe0", hairBehind = wear.longHair(hair, 230), fringe = wear.fringe("parted", hair),
        behind = polished(times(9, function(i) return place({ y = 150, rotate = i * 18 - 90 },
            polygon({ 0, 0, -17, -140, 0, -186, 17, -140 }, linear("#e9fdff", "#4fa8e0"))) end)),
        hat = wear.crown(linear { angle = 20, "#fff", "#9fe0ff", "#4f8fe0" }, "#7a5cff"),
        clothes = { wear.gown(0.82, "#2c3f9c", "#cfeaff"), wear.necklace("#5fe0ff"),
            place({ y = 16, scaleX = 1.12 }, wear.furCollar("#f6f9ff")) } }
end

function officers.fisher()
    local hair = "#3d2a26"
    return portrait { face = "young", lashes = true, skin = WARM, hair = hair, eyes = "#9a5a24", eyeOpening = 14,
        mouth = "grin", tilt = 6,
        rim = "#fffbd0", behind = slung(1, objects.harpoon()), fringe = wear.fringe("straight", hair),
        hat = wear.strawHat(),
        clothes = wear.robe(0.76, "#5fb89a", "#1f6a5c"),
        front = mirrored(4, wear.braid(hair, { -54, 54, -64, 110, -70, 176 }, "#e0483a")) }
end

function officers.surgeon()
    local hair = "#4a3028"
    return portrait { face = "fine", lashes = true, skin = FAIR, hair = hair, eyes = "#3f9a62", frown = -2,
        mouth = "lips", lip = "#e08278", tilt = 4,
        rim = "#fffbd8", fringe = wear.fringe("swept", hair), marks = wear.spectacles(),
        clothes = wear.robe(0.8, "#f1efe2", "#2f8f6c"),
        front = { at(88, 160, gourd()), wear.fist(92, 222, 1, FAIR, "#2f8f6c") },
        hairBehind = { polished(line(-96, -74, 10, -128, pen(GOLD, 5))), inked(7, circle(-36, -92, 37, lit(hair))),
            wear.longHair(hair, 96) },
        hat = each({ { -60, -62, 1 }, { -40, -80, 0.7 } }, function(flower)
            return place({ x = flower[1], y = flower[2], scale = flower[3] },
                inked(2, around(5, ellipse(0, -11, 8, 11, "#fff"))), circle(0, 0, 5, GOLD))
        end) }
end

function officers.strategist()
    local hair = "#23222f"
    return portrait { face = "lean", skin = FAIR, hair = hair, eyes = "#4a6a5c", eyeOpening = 6.5, frown = 3,
        brow = 3.2, mouth = "smile", tilt = -3,
        rim = "#fff0bd", neck = 25, hairBehind = wear.longHair(hair, 170), fringe = wear.fringe("parted", hair),
        hat = wear.topknot(hair),
        moustache = { wear.moustache(hair, 2.2, 20), inked(2, leaf(6, 76, 8, 138, 12, 0, hair)) },
        clothes = wear.robe(0.95, "#1f6a5c", "#123a38"),
        front = { place({ x = -88, y = 184, rotate = -8, scale = 0.8 }, featherFan()),
            wear.fist(-84, 220, -1, FAIR, "#123a38") } }
end

function officers.priestess()
    local hair = "#2fb5b8"
    return portrait { face = "fine", lashes = true, skin = "#fbe0cf", hair = hair, eyes = "#e8a52c", frown = -2,
        mouth = "lips", lip = "#ee7f84", tilt = 5,
        rim = "#d6fff6", behind = { circle(0, -14, 128, pen("#ffeeb0c0", 3)),
            at(-6, -20, slung(-1, place({ scale = 0.85 }, objects.trident()))) },
        hairBehind = { wear.longHair(hair, 250),
            inked(2, mirrored(0, times(3, function(i) return leaf(58, 16, 96 + i * 5, -46 + i * 22, 10, 4,
                lit("#ffb9c4")) end))) },
        fringe = wear.fringe("parted", hair), marks = leaf(6, -36, 6, -18, 5, 0, "#1f9ad6"),
        hat = place({ x = 2, y = -92, scale = 0.3 }, objects.pearl()),
        clothes = { wear.gown(0.78, "#f2f6f0", GOLD), wear.mantle("#3f8fd8"), wear.necklace("#ff7a8a") } }
end

function officers.cook()
    local hair = "#3a2820"
    return portrait { face = "round", skin = "#f5c39c", hair = hair, eyes = hair, squint = true, frown = -3,
        mouth = "grin", tilt = -5, neck = 44,
        rim = "#ffe19a", fringe = wear.fringe("combed", hair), moustache = wear.moustache(hair, 6, -12),
        hat = wear.toque(),
        behind = slung(1, polished(rect(-6, -90, 12, 220, brush.iron), ellipse(0, -116, 34, 40, brush.steel),
            ellipse(2, -114, 25, 31, brush.iron))),
        clothes = { wear.robe(1.15, "#f3eee0", "#c9bfa6"),
            brush.raised(4, path("M-52 98Q4 130 58 98L62 120Q4 160-56 120Z", lit("#d8402f")),
            leaf(20, 134, 62, 196, 16, 6, lit("#d8402f")), leaf(20, 134, 8, 200, 16, 6, lit("#d8402f"))) } }
end

function officers.gunner()
    local hair = "#8f3a1c"
    return portrait { face = "square", skin = TAN, hair = hair, eyes = "#7a4a1c", frown = 5, brow = 7, mouth = "grin",
        tilt = 3, neck = 40,
        rim = "#ffc070", marks = { wear.scar(), brush.halo(44, 26, 18, "#201820", 0.6) }, beard = wear.beard(hair, 100),
        hat = { wear.bandana("#3a3440"), wear.goggles() },
        clothes = wear.jersey(1.15, "#c23a30", wear.waistcoat("#5c3820")),
        front = place({ x = 128, y = 86, scale = 0.44, rotate = 18 }, objects.powderKeg()) }
end

function officers.swordswoman()
    local hair = "#2a1c28"
    return portrait { face = "fine", lashes = true, skin = FAIR, hair = hair, eyes = "#c8402c", eyeOpening = 11,
        frown = 5, brow = 2.8, mouth = "lips",
        lip = "#d6484a", tilt = -5, rim = "#ffc98a", behind = slung(-1, place({ scaleX = -1 }, objects.cutlass())),
        hairBehind = wear.tresses(hair, times(5, function(i)
            return { { 16, -84, 46 + i * 2, -124 + i * 4, 104 - i * 5, -88 + i * 4, 116 - i * 9, 10, 166 - i * 17,
                70 + i * 16 }, 17 }
        end)),
        fringe = wear.fringe("swept", hair), hat = wear.headband("#e0302a"),
        clothes = { wear.robe(0.8, "#c92f2c", "#2a1c28"), wear.baldric("#4a2a1c"), wear.pauldron(brush.iron) } }
end

function officers.marshal()
    local hair = "#211c24"
    return portrait { face = "square", aged = true, skin = "#dfa078", hair = hair, eyes = "#6a3a1c", eyeOpening = 6.5,
        frown = 8, brow = 6.5, mouth = "firm",
        rim = "#ffd480", beard = wear.beard(hair, 160), moustache = wear.moustache(hair, 5.5, 30),
        hat = wear.warHelmet(),
        behind = mirrored(0, times(2, function(i) return place({ x = 60, y = 170, rotate = i * 17 - 3 },
            inked(3, line(0, 0, 0, -230, pen(GOLD, 5)),
                path("M2-224L70-170L2-120Z", { lit("#c92f2c"), stroke = GOLD, width = 4 }))) end)),
        clothes = wear.armour(1.05, "#5c1a17", brush.brass) }
end

function officers.lookout()
    local hair = "#2c2020"
    return portrait { face = "young", skin = BROWN, hair = hair, eyes = "#d69a2c", eyeOpening = 12, frown = 2,
        brow = 3.5, mouth = "grin", tilt = -8,
        rim = "#fff8c8", neck = 22, marks = { wear.earring(),
            place({ x = 42, y = 32, rotate = -20 }, rect(-11, -4, 22, 8, { "#f3e6c8", r = 2 })) },
        fringe = wear.fringe("tousled", hair), hat = at(0, -8, wear.bandana("#7a3fc0", "#fff3d0")),
        clothes = wear.jersey(0.8, "#3a3448", wear.waistcoat("#c98a2c")) }
end

function officers.markswoman()
    local hair = "#b8302f"
    return portrait { face = "fine", lashes = true, skin = FAIR, hair = hair, eyes = "#3fb57a", eyeOpening = 11,
        frown = 4, mouth = "lips", lip = "#a81f3c",
        tilt = 5, rim = "#ffc4ea", hairBehind = wear.longHair(hair, 200),
        marks = { wear.eyepatch(), circle(-16, 50, 1.5, "#4a2020") },
        fringe = wear.fringe("swept", hair),
        hat = { wear.plume(-50, -92, -52, "#e9dcf6"),
            wear.tricorne("#3a2460", "#d9d2e8", star(0, 0, 18, 7, 4, "#d9d2e8")) },
        clothes = wear.coat(0.82, { colour = "#3a2460", facing = "#1e1630", trim = "#d9d2e8", jewel = "#e0304a" }),
        front = { place({ x = 96, y = 128, rotate = -44, scale = 0.6 }, objects.pistol()),
            wear.fist(88, 192, 1, "#5a4470", "#1e1630") } }
end

function officers.astronomer()
    local hair = "#241c20"
    return portrait { face = "lean", skin = BROWN, hair = hair, eyes = "#3fc0c8", frown = 2, mouth = "smile",
        tilt = 3, rim = "#cfd8ff",
        marks = wear.earring(), beard = wear.beard(hair, 112), moustache = wear.moustache(hair, 4, -8),
        hat = wear.turban("#f1e9d6"),
        clothes = wear.robe(0.98, "#40288a", "#b9832a"),
        front = { path("M-40 116Q-34 160 2 172Q38 160 44 116", pen(GOLD, 4, { dash = "1,5" })),
            place({ x = 2, y = 206, scale = 0.3 }, objects.compass()) } }
end

function officers.pirateKing()
    local hair = "#1e1a26"
    return portrait { face = "square", aged = true, skin = TAN, hair = hair, eyes = "#e0a020", frown = 8, brow = 7,
        mouth = "grin", tilt = -4,
        rim = "#ffb070", hairBehind = wear.longHair(hair, 150), marks = { wear.scar(), wear.earring() },
        beard = wear.beard(hair, 132),
        moustache = { wear.moustache(hair, 6, -6), mirrored(6, rect(24, 108, 12, 9, { brush.brass, r = 3 })) },
        hat = { wear.bandana("#b8282a"), wear.plume(52, -100, 34, "#d8342c"),
            place({ y = -10, scale = 1.1 }, wear.tricorne("#221c2c", GOLD, brush.skull("#f3ead6", "#221c2c"))) },
        clothes = wear.coat(1.08, { colour = "#7c1c26", facing = "#221c2c", epaulettes = true }),
        front = at(122, 96, parrot()) }
end

return officers
