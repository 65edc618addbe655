-- Equipment, materials and goods. Each is drawn about the origin, within some 150 of it.

local brush = require "illustration.brush"
local INK, GOLD = brush.INK, brush.GOLD
local brass, steel, iron, wood = brush.brass, brush.steel, brush.iron, brush.wood
local gem, inked, leaf, limb, lit, painted, polished, sparkle =
    brush.gem, brush.inked, brush.leaf, brush.limb, brush.lit, brush.painted, brush.polished, brush.sparkle

local objects = {}

--- The paint of something round that lies along the y axis; `barrel` along the x axis.
local function shaft(colour)
    return across(darken(colour, 0.25), lighten(colour, 0.45) .. " 0.3", colour, darken(colour, 0.6))
end
local function barrel(colour)
    return linear(darken(colour, 0.25), lighten(colour, 0.45) .. " 0.3", colour, darken(colour, 0.6))
end

local function grained(...) return fx({ grain = { 0.16, 2, 26 } }, ...) end
local function tilted(degrees, ...) return place({ rotate = degrees }, ...) end
local function rivets(count, radius, size)
    return around(count, circle(0, -radius, size, { brass, stroke = "#3a2210", width = 1 }))
end

local function binding(half, top, count, step, colour)
    return times(count, function(i) return line(-half, top + i * step, half, top + i * step - 4,
        pen(colour, step * 0.45)) end)
end

local function rope(data, width)
    return inked(2, path(data, pen("#d8b578", width)),
        path(data, pen("#8a6234", width, { dash = "2,7", cap = "butt" })))
end

local function coin(x, y, squash)
    return place({ x = x, y = y, scaleY = squash }, circle(0, 4, 17, { "#8a5512", stroke = "#4a2a08", width = 1.5 }),
        circle(0, 0, 17, { brass, stroke = "#6b3f0c", width = 1.2 }), circle(0, 0, 11, pen("#a86f1c", 1.5)))
end

-- Weapons. The first three stand upright, so that an officer can carry them.

function objects.cutlass()
    return {
        polished(path("M-15 78C-14 0-18-100 30-196Q52-160 50-122L40-118C24-60 19 10 17 78Z",
            across("#8fa2b8", "#fff 0.45", "#7f92a8"))),
        path("M-2 66C-2 0 0-70 18-140", pen("#55657a", 2.5)),
        inked(3, rect(-10, 86, 20, 70, { shaft("#6b3420"), r = 6 }), binding(9, 90, 7, 9, "#2e160e")),
        polished(path("M-36 72Q0 84 34 74C66 96 52 156 8 168L6 156C38 144 44 106 26 92H-30Q-44 84-36 72Z", brass),
            circle(0, 162, 13, brass)),
    }
end

function objects.harpoon()
    return {
        inked(3, rect(-8, -50, 16, 250, { shaft("#9a6432"), r = 6 })),
        polished(path("M0-204L36-122L12-134L9-112L28-84L7-92L11-40H-11L-7-92L-28-84L-9-112L-12-134L-36-122Z", steel)),
        line(0, -194, 0, -60, pen("#55657a", 1.5)),
        inked(2, rect(-12, -44, 24, 44, { "#d8b578", r = 4 }), binding(11, -44, 6, 7, "#8a6234")),
        rope("M10-6C90-10 96 70 30 80C-30 88-80 40-52 20C-20 0 70 110 4 150", 7),
    }
end

function objects.trident()
    return fx({ glow = { "#7fe9ff", 12 } },
        inked(3, rect(-8, -40, 16, 240, { shaft("#1f7f9c"), r = 6 }), binding(8, 20, 9, 16, GOLD)),
        polished(mirrored(0, path("M0-28C50-30 74-62 66-122L82-116L58-178L42-116L52-120C54-82 38-60 0-58Z", brass)),
            path("M0-214L22-148L9-154V-20H-9V-154L-22-148Z", brass), rect(-15, -22, 30, 14, { brass, r = 5 }),
            star(0, 198, 16, 9, 4, brass)),
        gem(0, -46, 15, "#2fd0f0"))
end

function objects.pistol()
    return place({ rotate = -24, x = 4, y = -6 },
        polished(rect(-40, -44, 196, 24, barrel("#8795a8")), rect(148, -49, 16, 34, { barrel(GOLD), r = 4 })),
        polished(path("M-38 0C-44 46 24 46 20-4", pen(brass, 6)), path("M-12-4Q-20 14-6 24", pen(iron, 6))),
        inked(7, grained(path("M128-26V-14Q122-6 100-6L-30 4C-70 10-84 44-92 84L-142 70C-136 0-104-44-40-44L-30-26Z",
            wood))),
        polished(ellipse(-118, 80, 31, 21, brass), rect(60, -46, 11, 42, barrel(GOLD)),
            rect(108, -46, 9, 40, barrel(GOLD)),
            rect(-66, -30, 76, 24, { brass, r = 12 })),
        polished(limb({ -44, -22, -58, -50, -46, -70, -22, -64 }, 7, 5, steel),
            polygon({ -6, -40, 2, -76, 12, -74, 8, -40 }, steel)),
        path("M-78-14C-104 0-92 22-104 30C-118 36-118 14-108 18M-112 44Q-106 54-118 58", pen(GOLD, 2.5)),
        circle(-46, -18, 4, iron), circle(-6, -18, 3, iron), sparkle(140, -42, 16))
end

function objects.cannon()
    local function wheel(x, radius)
        return at(x, 124 - radius, inked(4, circle(0, 0, radius, { wood, stroke = "#3a4250", width = 8 }),
            rivets(6, radius * 0.55, 2.5), circle(0, 0, 8, brass)))
    end
    return {
        place({ rotate = -20, y = -18 },
            polished(circle(-146, 0, 15, barrel("#b9803a")),
                path("M-104-46L140-28V28L-104 46C-146 40-146-40-104-46Z", barrel("#b9803a"))),
            polished(each({ { -100, 50 }, { -30, 44 }, { 70, 37 }, { 134, 40 } }, function(ring)
                return rect(ring[1], -ring[2], 15, ring[2] * 2, { barrel(GOLD), r = 6 })
            end)),
            ellipse(150, 0, 8, 30, "#1a0f0a"), text("镇海", 28, 0, 32, { "#4a2a0c", font = "serif" }),
            path("M-84-44Q-96-70-76-78", pen("#d8b578", 4)), sparkle(-74, -80, 18, "#ffb030")),
        inked(6, grained(path("M-140 98V66H-104V42H-66V16H-26Q0 40 22 6H56L76 98Z", lit("#8f3524")))),
        circle(-2, 6, 14, { brass, stroke = INK, width = 1.5 }), wheel(-96, 30), wheel(34, 40),
        inked(4, each({ { 100, 106 }, { 136, 106 }, { 118, 76 } }, function(ball)
            return circle(ball[1], ball[2], 19, radial { x = 0.35, y = 0.3, r = 0.7, "#8e9aad", "#1c222e" })
        end)),
    }
end

-- Armour.

function objects.buckler()
    return {
        inked(14, grained(painted(circle(0, 0, 128, wood), tilted(12, rect(-36, -130, 72, 260, "#f0e6cc90"),
            times(7, function(i) return line(i * 36 - 144, -130, i * 36 - 144, 130, pen("#3a2010", 2.5)) end))))),
        polished(circle(0, 0, 126, pen(iron, 17))), rivets(14, 126, 4.5),
        polished(circle(0, 0, 46, iron)), rivets(6, 38, 3),
        circle(0, 0, 29, radial { x = 0.35, y = 0.3, r = 0.75, "#fff", "#8d9bb0 0.4", "#252c3a" }),
        leaf(50, -84, 88, -44, 4, 0, "#2a160a"), leaf(-92, 40, -54, 66, 3, 0, "#2a160a"),
    }
end

function objects.morion()
    return place({ y = 18, rotate = -6 },
        inked(5, times(5, function(i) return leaf(-62, -24, -168 + i * 17, -46 - i * 24, 17, -26,
            lit(i % 2 == 0 and "#f3ead6" or "#d23b33")) end)),
        polished(path("M-76-30C-76-170 76-170 76-30Z", steel)),
        inked(12, path("M-92 50C-100-124 100-124 92 50Z",
            radial { x = 0.32, y = 0.3, r = 0.8, "#fff", "#aab9cb 0.35", "#3c485c" })),
        polished(mirrored(0, path("M44 60H80Q80 104 50 122Q40 90 44 60Z", iron))),
        polished(path("M-92 22Q0 48 92 22V52H-92Z", brass)),
        polished(path("M-158-12Q-110 52 0 54Q110 52 158-12Q136 84 0 86Q-136 84-158-12Z", steel)),
        times(7, function(i) return circle(i * 22 - 88, 44 - (i - 4) ^ 2 * 0.9, 3.5, "#7a4a12") end),
        sparkle(-36, -40, 20))
end

function objects.cuirass()
    return {
        polished(times(3, function(i) return path({ "M", -92 + i * 6, 150 - i * 20, "q", 92 - i * 6, 30, 184 - i * 12,
            0,
            "l-8-28H", -84 + i * 6, "Z" }, steel) end)),
        ellipse(0, -112, 44, 16, "#1a1826"),
        inked(12, path("M-44-118Q0-84 44-118L96-100Q74-50 98-20Q92 40 68 76Q0 104-68 76Q-92 40-98-20Q-74-50-96-100Z",
            across("#7e8fa6", "#fff 0.3", "#b9c7d6 0.5", "#6d7e95 0.51", "#a3b3c6"))),
        polished(path("M-44-116Q0-82 44-116M-68 74Q0 102 68 74", pen(brass, 9))),
        polished(mirrored(0, times(3, function(i)
            return place({ x = 128 - i * 10, y = -34 - i * 20, rotate = 52 - i * 8 },
                path("M-38 14C-38-30 38-30 38 14Z", { steel, stroke = GOLD, width = 3 }))
        end))),
        polished(at(0, -20, star(0, 0, 42, 12, 4, brass), tilted(45, star(0, 0, 28, 10, 4, brass)))),
        gem(0, -20, 10, "#2f7fe0"),
    }
end

--- A fringed shoulder board, for the right-hand side of the picture.
function objects.epaulette()
    return inked(2, times(9, function(i) return line(i * 6 - 26, 4, i * 6.6 - 26, 34,
        pen(i % 2 == 0 and GOLD or "#b47f24", 5.5)) end),
        ellipse(0, 0, 36, 12, { brass, stroke = "#7a4a12", width = 1.5 }), ellipse(2, -1, 22, 5, "#b47f24"))
end

function objects.greatcoat()
    local navy = "#24407f"
    return {
        inked(8, mirrored(0, limb({ 78, -88, 108, -10, 118, 72 }, 28, 23, lit(navy)))),
        inked(3, mirrored(0, place({ x = 118, y = 72, rotate = -6 },
            rect(-27, -18, 54, 38, { "#b72f2f", stroke = GOLD, width = 4 })))),
        inked(12, path("M-34-124H34L90-104Q70-20 66 20L96 152Q0 168-96 152L-66 20Q-70-20-90-104Z", lit(navy))),
        polygon({ -30, -122, 30, -122, 12, 20, 34, 158, -34, 158, -12, 20 },
            linear("#f3ead6", "#cbbd9c 0.5", "#7c1c22 0.52", "#4a1018")),
        inked(3, mirrored(0, path("M22-142L44-136L40-112L64-84L40 20H8L14-90Z",
            { "#b72f2f", stroke = GOLD, width = 4 }))),
        mirrored(0, path("M12 24L36 158Q70 158 94 152", pen(GOLD, 5)),
            times(4, function(i) return circle(44 - i * 4.5, -96 + i * 24, 5, brass) end)),
        polished(rect(-68, 14, 136, 20, "#2a1a16"), rect(-14, 10, 28, 28, { brass, r = 5 })),
        mirrored(0, place({ x = 84, y = -106, rotate = 16 }, objects.epaulette())),
    }
end

function objects.scaleShield()
    local outline = "M0-150Q56-112 122-126C134-10 96 100 0 158C-96 100-134-10-122-126Q-56-112 0-150Z"
    local scales = times(110, function(i)
        local row = math.floor((i - 1) / 10)
        return path({ "M", (i - 1) % 10 * 34 - 170 + row % 2 * 17, 124 - row * 28, "v14q0 22 17 32q17-10 17-32v-14Z" },
            { linear("#0a3f5c", "#17a0a8 0.6", "#9df5d8"), stroke = "#06283a", width = 1.2 })
    end)
    return fx({ glow = { "#7fffe0", 12 } }, inked(16, painted(path(outline, "#0a3f5c"), scales)),
        polished(path(outline, pen(brass, 14))),
        polished(at(0, -8, around(8, leaf(0, -10, 0, -66, 16, 8, brass)), circle(0, 0, 32, brass))),
        gem(0, -8, 23, "#ff5a4a"))
end

-- Ship's gear.

function objects.anchor()
    return tilted(14,
        polished(circle(0, -132, 22, pen(iron, 12)), rect(-12, -110, 24, 230, iron),
            mirrored(0, path("M0 146C50 134 96 104 112 56L132 66L120-6L66 44L88 48C74 84 44 104 0 108Z", iron))),
        inked(4, rect(-78, -92, 156, 26, { barrel("#96602f"), r = 9 }), mirrored(0, rect(44, -94, 10, 30, iron))),
        rope("M14-124C90-130 70-50 14-36M-14-24C-70-6-50 24 0 30C50 38 50 64 14 72", 10))
end

function objects.helm()
    return tilted(10,
        inked(3, around(8, path("M-6-20L-9-60L-5-110C-5-124-14-134-10-148Q0-162 10-148C14-134 5-124 5-110L9-60L6-20Z",
            shaft("#a86a34")))),
        fx({ bevel = 5, outline = { INK, 1.5 } }, circle(0, 0, 98, pen(wood, 28))), circle(0, 0, 98, pen(GOLD, 3)),
        rivets(8, 98, 6),
        polished(circle(0, 0, 34, wood)), polished(circle(0, 0, 21, brass)))
end

function objects.spyglass()
    return tilted(-36,
        each({ { -176, 70, 15 }, { -116, 80, 21 }, { -44, 80, 27 }, { 26, 140, 34 } }, function(tube, i)
            local x, length, radius = unpack(tube)
            return inked(2, rect(x, -radius, length, radius * 2, barrel(i == 4 and "#7a2f22" or "#d9a23c")),
                rect(x, -radius - 3, 12, radius * 2 + 6, { barrel(GOLD), r = 4, stroke = "#6b3f0c", width = 1 }))
        end),
        path("M48-20H132M48 20H132", pen(GOLD, 1.5, { dash = "5,4" })),
        inked(2, rect(140, -41, 30, 82, { barrel(GOLD), r = 6 }), ellipse(170, 0, 14, 41, brass)),
        ellipse(171, 0, 10, 33, linear("#e9fbff", "#3fa9e0", "#123a70")), sparkle(170, -14, 22, "#9fe0ff"))
end

function objects.lantern()
    return {
        brush.halo(0, 14, 190, "#ffc04a", 0.8),
        polished(circle(0, -132, 20, pen(brass, 8))),
        inked(1, path("M-74-56H74L52 96H-52Z", radial { y = 0.55, r = 0.7, "#fffbe0", "#ffc84a 0.45", "#d9661c" })),
        blur(1.5, path("M0-22C30 20 26 56 0 60C-26 56-26 24-8 6Z", "#fff")), rect(-12, 62, 24, 34, shaft("#f0e0b8")),
        polished(mirrored(0, line(74, -56, 52, 96, pen(brass, 9)), line(36, -56, 26, 96, pen(brass, 6))),
            path("M-88-50Q-84-66-60-74Q-26-84-18-114H18Q26-84 60-74Q84-66 88-50Z", brass),
            path("M-64 92H64V108Q30 116 16 136L0 154L-16 136Q-30 116-64 108Z", brass)),
        gem(0, -76, 10, "#e0402f"),
    }
end

--- The points of the compass, `radius` long.
function objects.compassRose(radius, light, dark)
    local function points(length)
        return around(4, polygon({ 0, 0, 0, -length, -length * 0.16, -length * 0.16 }, light),
            polygon({ 0, 0, 0, -length, length * 0.16, -length * 0.16 }, dark))
    end
    return { circle(0, 0, radius * 0.72, pen(light, radius / 70)), tilted(45, points(radius * 0.66)), points(radius) }
end

function objects.compass()
    return at(0, 12, fx({ glow = { "#ffe08a", 12 } },
        polished(circle(0, -146, 17, pen(brass, 8)), rect(-14, -136, 28, 20, brass)),
        fx({ bevel = 6, outline = { INK, 1.5 } }, circle(0, 0, 124, brass))),
        fx({ inner = { "#000", 8, 3, 5 } }, circle(0, 0, 102, radial("#2f4fb0", "#0b1240"))),
        around(36, line(0, -99, 0, -92, pen(GOLD, 1.5))), around(8, gem(0, -113, 5.5, "#39b8f0")),
        objects.compassRose(88, "#ffeeb0", "#b9832a"),
        tilted(34, inked(2, polygon({ 0, -90, 11, 0, -11, 0 }, "#f0483a"),
            polygon({ 0, 90, 11, 0, -11, 0 }, "#e8f0f8"))),
        gem(0, 0, 11, "#39b8f0"), leaf(-84, -20, -10, -88, 13, 30, "#ffffff40"), sparkle(-50, -58, 16),
        sparkle(54, 48, 9))
end

-- Materials.

function objects.pearl()
    local function valve(colour)
        return times(9, function(i)
            return tilted(({ -64, 64, -48, 48, -32, 32, -16, 16, 0 })[i],
                path("M0 0L-24-136C-22-168 22-168 24-136Z", { linear(lighten(colour, 0.6), colour, darken(colour, 0.5)),
                    stroke = darken(colour, 0.4), width = 1.5 }))
        end)
    end
    return { at(0, 48, inked(5, valve("#c99ad6")), inked(5, place({ scaleY = -0.48 }, valve("#e6b5cf")))),
        brush.halo(0, 22, 120, "#fff", 0.9),
        circle(0, 22, 50, radial { x = 0.36, y = 0.3, r = 0.8, "#fff", "#eef0fb 0.35", "#a3a5d6 0.8", "#f5d9ee" }),
        sparkle(-18, 2, 24) }
end

function objects.coral()
    local random = seeded("coral")
    local function branch(x, y, heading, length, width)
        local midX, midY = polar(x, y, length / 2, heading + random(-16, 16))
        local endX, endY = polar(x, y, length, heading)
        return { path({ "M", x, y, "Q", midX, midY, endX, endY }, pen(mix("#ff8f7a", "#c81e2e", width / 26), width)),
            width > 10 and { branch(endX, endY, heading - random(18, 42), length * random(0.68, 0.86), width * 0.76),
                branch(endX, endY, heading + random(18, 42), length * random(0.68, 0.86), width * 0.76) } }
    end
    return { fx({ bevel = 4, outline = { INK, 1.5 } }, branch(0, 120, 0, 76, 26)),
        inked(8, path("M-84 142Q-70 100-30 108Q0 88 36 108Q76 104 86 142Z", lit("#5c6a82"))) }
end

function objects.conch()
    return tilted(38,
        inked(3, times(5, function(i)
            local y, half = -160 + i * 21, i * 14
            return { mirrored(0, polygon({ half - 10, y - 10, half + i * 4, y - 10 - i * 2, half - 2, y + 8 },
                "#f6dfb8")),
                ellipse(0, y, half, 10 + i * 3, { lit("#f2cf9c"), stroke = "#9a6a44", width = 1.5 }) }
        end)),
        inked(12, painted(path("M-80-52Q0-22 80-52C84 20 30 80 6 160C-20 80-84 20-80-52Z", lit("#f2cf9c")),
            times(7, function(i) return path({ "M-90", i * 24 - 60, "q90 34 180 0" }, pen("#c4763f80", 6)) end))),
        inked(2, path("M40-44C120-70 124 40 8 156C22 80-6 0 40-44Z",
            { radial { x = 0.25, y = 0.35, r = 0.8, "#7a1f3c", "#f2758f 0.45", "#ffe0d6" },
            stroke = "#fff0dc", width = 6 })))
end

function objects.scroll()
    local function roller(x)
        return inked(3, rect(x - 7, -128, 14, 256, { shaft(GOLD), r = 7 }),
            rect(x - 19, -104, 38, 208, { shaft("#dcc08a"), r = 7 }))
    end
    return tilted(-10,
        inked(6, path("M-110-96Q0-80 110-96V96Q0 112-110 96Z", radial { r = 0.75, "#fbf0cf", "#cfa868" })),
        at(0, 8, circle(0, 0, 70, pen("#2a7fa8", 3, { dash = "10,6" })), objects.compassRose(66, "#2a7fa8", "#173c66")),
        roller(-112), roller(112), sparkle(0, 8, 20, "#9fe0ff"))
end

function objects.book()
    return tilted(-10,
        inked(4, rect(-88, -116, 196, 256, { "#16254a", r = 8 }), rect(-90, -120, 190, 252, "#efe2c0")),
        inked(8, fx({ grain = 0.08 }, rect(-104, -132, 194, 252, { lit("#2a4a8f"), r = 6 }))),
        line(-80, -130, -80, 118, pen("#e9dcc0", 2.5)),
        times(5, function(i) return line(-103, i * 48 - 150, -80, i * 48 - 150, pen("#e9dcc0", 2.5)) end),
        rect(8, -112, 62, 186, { "#f6ecd0", stroke = GOLD, width = 4 }),
        each({ "海", "战", "兵", "书" }, function(character, i) return text(character, 39, i * 43 - 126, 40,
            { "#2a1a14", font = "serif" }) end),
        times(3, function(i) return path({ "M-68", 50 + i * 16, "q11-14 22 0t22 0t22 0" }, pen(GOLD, 3)) end))
end

-- Goods.

function objects.rum()
    local glass = "M-17-128H17V-76C20-50 74-44 76 10V116Q76 140 50 140H-50Q-76 140-76 116V10C-74-44-20-50-17-76Z"
    return tilted(14,
        inked(3, rect(-14, -156, 28, 36, { shaft("#c8955a"), r = 5 })),
        inked(10, painted(path(glass, across("#3f7a55", "#8fd0a0 0.3", "#1c4030")),
            tilted(-14, rect(-120, -14, 240, 190, across("#7a3208", "#f09a2a 0.4", "#4a1a04"))))),
        polished(rect(-22, -132, 44, 14, { "#5a9a70", r = 6 })), rope("M-19-88H19M-19-79H19", 7),
        inked(3, path("M-60 24Q0 34 60 24V104Q0 114-60 104Z", lit("#f3e2b4"))),
        text("朗姆", 0, 68, 46, { "#6b1f14", font = "serif" }),
        leaf(-58, 16, -26, -42, 6, 12, "#ffffffa0"))
end

function objects.roastFish()
    return at(0, 26,
        blur(4, times(3, function(i) return limb({ i * 50 - 100, -50, i * 50 - 114, -86, i * 50 - 88, -120,
            i * 50 - 102, -160 }, 8, 1, "#ffffff70") end)),
        inked(5, ellipse(0, 34, 156, 62, lit("#e9eef5")), ellipse(0, 32, 138, 50, pen("#2a5fae", 4))),
        inked(2, times(7, function(i) return leaf(i * 22 - 88, 30, i * 38 - 152, 76 - (i - 4) ^ 2 * 3, 16, 0,
            lit("#4faa48")) end)),
        inked(3, path("M84 0L146-52Q132-4 150 34Z", lit("#a8521c")), path("M-40-44L-10-76L54-30Z", lit("#a8521c"))),
        inked(9, path("M-134 6C-84-76 40-60 104 0C40 62-84 72-134 6Z", linear("#b85c1c", "#f0a848 0.5", "#c47228"))),
        times(4, function(i) return leaf(i * 28 - 52, -34 + i * 3, i * 28 - 70, 36 - i * 3, 4.5, -5, "#5a240c") end),
        path("M-72-34Q-54 2-72 40", pen("#6b2c0e", 3)), circle(-98, -4, 8, "#fff6e0"), circle(-98, -4, 4, INK),
        at(82, 52, inked(2, circle(0, 0, 25, { "#fff3a8", stroke = "#f0c020", width = 6 }),
            around(8, line(0, 0, 0, -21, pen("#f0c020", 1.5))))))
end

local function cask(colour, ...)
    return inked(14, grained(painted(path("M-82-96C-116-30-116 60-82 120Q0 146 82 120C116 60 116-30 82-96Z",
        shaft(colour)), ...)))
end

function objects.powderKeg()
    return {
        cask("#8a5428", times(5, function(i) return path({ "M", i * 27 - 81, -96, "q", i * 16 - 48, 110, 0, 240 },
            pen("#3a2010", 2)) end),
            path("M-110-66Q0-30 110-66M-110 78Q0 114 110 78", pen("#39424f", 17))),
        inked(3, ellipse(0, -96, 82, 24, { "#5c361a", stroke = "#a9713a", width = 7 })),
        place({ y = 14, scale = 1.7 }, brush.skull("#f3ead6", "#4a2a14")),
        rope("M0-98C0-140 40-110 54-142", 7), sparkle(56, -146, 30, "#ff9a20"),
    }
end

function objects.drum()
    return {
        place({ y = 22, scaleX = 1.15, scaleY = 0.82 }, cask("#c22b26")),
        times(9, function(i) return { circle(i * 23 - 115, -12 - (i - 5) ^ 2 * 1.3, 5, brass),
            circle(i * 21 - 105, 114 - (i - 5) ^ 2, 5, brass) } end),
        inked(5, ellipse(0, -60, 100, 36, { radial("#fbeecb", "#d2ae72"), stroke = "#8a5a2c", width = 4 })),
        text("战", 0, 50, 84, { brass, font = "serif", outline = "#5a0e0c" }),
        inked(2, mirrored(0, line(26, -72, 124, -146, pen("#b07a40", 10)), circle(26, -72, 15, "#d8402f"))),
    }
end

function objects.purse()
    return {
        inked(7, path("M-30-60L-66-122Q-36-108-22-128Q0-110 22-128Q36-108 66-122L30-60Z", lit("#b5763a"))),
        inked(16, fx({ grain = 0.07 }, path("M-30-66C-130 0-146 126 0 126C146 126 130 0 30-66Z", lit("#b5763a")))),
        mirrored(0, leaf(16, -56, 50, 0, 4, 6, "#5a3014")), rope("M-36-66Q0-54 36-66M20-60Q64-62 76-24", 10),
        polished(circle(0, 42, 42, brass)), at(0, 42, objects.compassRose(32, "#fff2b8", "#8a5512")),
        coin(-96, 128, 0.55), coin(84, 132, 0.55), coin(112, 118, 0.55), coin(112, 108, 0.55), coin(-122, 108, 1),
        sparkle(-126, 100, 14),
    }
end

local function chestFront(colour)
    return { inked(9, grained(rect(-124, 0, 248, 120, { lit(colour), r = 6 })),
        path("M-124 42H124M-124 80H124", pen("#00000060", 2))),
        polished(rect(-130, -4, 260, 18, { brass, r = 4 }), rect(-130, 108, 260, 16, { brass, r = 4 }),
            mirrored(0, rect(84, 0, 22, 120, brass))),
        polished(path("M-26-8H26V40L0 60L-26 40Z", brass)) }
end

function objects.goldChest()
    local random = seeded("hoard")
    return {
        inked(6, path("M-118-4L-132-104Q0-150 132-104L118-4Z",
            { linear("#3a1c0e", "#7a431c"), stroke = GOLD, width = 10 })),
        brush.halo(0, -30, 160, "#ffd860", 0.9),
        times(64, function(i)
            local depth = i / 64
            return coin(random(-1, 1) * (24 + depth * 84), -70 + depth * 66, random(0.45, 0.9))
        end),
        gem(-52, -26, 12, "#e0304a"), gem(44, -34, 11, "#2fd08a"), chestFront("#8a5428"),
        circle(0, 18, 7, INK), line(0, 18, 0, 38, pen(INK, 6)), sparkle(10, -70, 24), sparkle(-80, -30, 14),
    }
end

function objects.casket(colour)
    colour = colour or "#4a2c8f"
    return at(0, -16, inked(9, path("M-124 0C-130-110 130-110 124 0Z", lit(colour))),
        polished(mirrored(0, path("M84 0Q88-44 66-74L88-64Q110-40 106 0Z", brass))), chestFront(colour),
        gem(0, 22, 16, "#39d8f0"), at(0, -44, objects.compassRose(30, "#ffeeb0", "#b9832a")), sparkle(-96, -50, 18))
end

function objects.parcel()
    local ribbon = lit("#f0be3c")
    return at(0, 14, inked(12, rect(-104, -20, 208, 140, { lit("#1f8a94"), r = 6 }), rect(-20, -20, 40, 140, ribbon)),
        brush.raised(6, rect(-118, -56, 236, 46, { lit("#27a3ac"), r = 6 }), rect(-22, -56, 44, 46, ribbon)),
        inked(5, mirrored(0, path("M0-60C30-150 116-140 88-78Q60-54 0-60Z", ribbon),
            leaf(16, -66, 76, -100, 11, 0, "#8a5512"))),
        inked(3, circle(0, -66, 19, ribbon)),
        mirrored(0, times(3, function(i) return path({ "M34", i * 28 - 4, "q9-12 18 0t18 0t18 0" },
            pen("#ffffff60", 3)) end)))
end

function objects.truceFlag()
    return tilted(-8,
        inked(8, painted(path("M-100-118C-30-150 40-84 140-118L112-36L146 40C40 76-30 14-100 46Z",
            { across("#d6d9e2", "#fff 0.3", "#c2c8d8 0.65", "#fff"), stroke = "#2a6fc0", width = 8 }),
            text("免战", 8, -38, 84, { "#1d4f96", font = "serif" }))),
        inked(3, rect(-114, -134, 14, 290, { shaft("#96602f"), r = 5 })), polished(circle(-107, -142, 14, brass)))
end

function objects.ticket()
    local outline = "M-144-78H144V-20A20 20 0 0 0 144 20V78H-144V20A20 20 0 0 0-144-20Z"
    return { tilted(-30, inked(5, path(outline, lit("#b9832a")))),
        tilted(-14, inked(5, path(outline, lit("#f6dc92"))),
            rect(-114, -62, 228, 124, { r = 8, stroke = "#a8321f", width = 4 }),
            text("招募", -24, -2, 76, { "#8f2418", font = "serif" }),
            at(82, 30, polished(star(0, 0, 31, 26, 14, "#c8322a")), star(0, 0, 17, 7, 5, GOLD))) }
end

function objects.key()
    return tilted(40, polished(at(0, -104, around(4, circle(0, -32, 24, pen(brass, 13)))),
        rect(-10, -50, 20, 214, { brass, r = 8 }),
        rect(-22, -40, 44, 13, { brass, r = 6 }), rect(-17, -20, 34, 9, { brass, r = 4 }),
        path("M8 92H62V110H42V124H62V152H8Z", brass)), gem(0, -104, 19, "#2fd0b0"))
end

function objects.diamond()
    local crown, girdle = { -72, -24, 24, 72 }, { -132, -66, 0, 66, 132 }
    local shades = { "#d9f8ff", "#7fdcff", "#39aaf0", "#1c6fd0" }
    return { fx({ outline = { "#0b2a60", 2 }, glow = { "#7fdcff", 14 } },
        polygon({ -72, -92, 72, -92, 132, -26, -132, -26 }, across("#fff", "#55c0f5")),
        times(4, function(i) return {
            polygon({ girdle[i], -26, crown[i], -92, girdle[i + 1], -26 },
                { lit(shades[i]), stroke = "#fff", width = 1.5 }),
            polygon({ girdle[i], -26, girdle[i + 1], -26, 0, 128 },
                { lit(shades[i % 4 + 1]), stroke = "#e0f8ff", width = 1.5 }) }
        end)), sparkle(-70, -84, 32), sparkle(70, 20, 16) }
end

return objects
