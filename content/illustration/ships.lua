-- Ships under sail, heading right. The origin is the middle of the waterline; each is some 340 long and 330 high.

local brush = require "illustration.brush"
local GOLD, inked, lit = brush.GOLD, brush.inked, brush.lit

local ships = {}

local ROPE = pen("#1d1420b0", 1)

local function spar(x1, y1, x2, y2, width)
    return { line(x1, y1, x2, y2, pen(brush.INK, width + 2)), line(x1, y1, x2, y2, pen("#7b4c28", width)) }
end

local function pennant(x, y, length, colour)
    return brush.limb({ x, y + 6, x + length * 0.3, y + 1, x + length * 0.62, y + 10, x + length, y + 4 }, 6, 0.3,
        { lit(colour), stroke = darken(colour, 0.6), width = 1 })
end

local function mast(x, height, flag)
    return {
        times(4, function(i) return line(x, -height * 0.72, x - 44 + i * 9, -40, ROPE) end),
        spar(x, -30, x, -height, 4),
        pennant(x + 2, -height, 54, flag),
    }
end

local function canvas(colour)
    return linear { angle = 10, mix(colour, "#241a48", 0.42), colour .. " 0.45", lighten(colour, 0.3) .. " 0.8",
        colour }
end

--- A square sail hanging from its yard at (x, y). `marks` are painted on it, about its middle.
local function squareSail(x, y, half, drop, look, marks)
    local foot, belly = half * 1.14, drop * 0.26
    local hem = look.torn and times(9, function(i)
        return { "L", foot + 6 - i * foot * 2 / 9, drop - (i % 2) * drop * (0.2 + i * 7 % 4 * 0.08) }
    end) or { "Q", belly, drop * 0.72, 6 - foot, drop }
    local shape = path({ "M", -half, 0, "L", half, 0, "Q", foot + belly * 1.5, drop * 0.5, foot + 6, drop, hem,
        "Q", belly - half, drop * 0.5, -half, 0, "Z" }, canvas(look.sail))
    local seams = times(5, function(i)
        local share = i / 3 - 1
        return path({ "M", share * half, 0, "Q", share * foot + belly * 1.3, drop * 0.5, share * foot + 6, drop },
            look.stripe and i % 2 == 1 and pen(alpha(look.stripe, 0.85), half / 3) or pen("#2a183028", 1))
    end)
    return place({ x = x, y = y, rotate = -4 },
        inked(3, brush.painted(shape, seams, at(belly * 0.7, drop * 0.42, marks),
            rect(-foot, 0, foot * 3, drop * 0.3, linear("#1a103050", "#1a103000")))),
        spar(-half - 7, 0, half + 7, 0, 3))
end

local function triangleSail(head, clew, tack, belly, look)
    local function control(from, to, dx, dy) return { (from[1] + to[1]) / 2 + dx, (from[2] + to[2]) / 2 + dy } end
    local shape = path({ "M", head, "Q", control(head, clew, belly, 0), clew, "Q", control(clew, tack, 0, -12), tack,
        "Q", control(tack, head, math.abs(belly) * 0.5, -8), head, "Z" }, canvas(look.sail))
    return inked(3, brush.painted(shape, times(4, function(i)
        local foot = { clew[1] + (tack[1] - clew[1]) * i / 5, clew[2] + (tack[2] - clew[2]) * i / 5 }
        return path({ "M", head, "Q", control(head, foot, belly * 0.8, 0), foot },
            look.stripe and i % 2 == 1 and pen(look.stripe, 9) or pen("#2a183030", 1))
    end)))
end

--- A fan of battened panels.
local function junkSail(x, y, width, height, look, marks)
    local PANELS = 6
    local function ends(i)
        local share = i / PANELS
        return { x + width * (0.26 - 0.06 * share), y - height * 0.8 * share },
            { x - width * (0.7 + 0.16 * math.sin(share * 2.8) - 0.34 * share ^ 3), y - height * share ^ 1.05 - 6 }
    end
    local panels, battens = {}, {}
    for i = 0, PANELS do
        local luff, leech = ends(i)
        battens[i + 1] = spar(luff[1] + 3, luff[2], leech[1] - 3, leech[2], 1.4)
        if i < PANELS then
            local nextLuff, nextLeech = ends(i + 1)
            panels[i + 1] = path({ "M", luff, "L", leech, "Q", (leech[1] + nextLeech[1]) / 2 + 9,
                (leech[2] + nextLeech[2]) / 2, nextLeech, "L", nextLuff, "Z" },
                linear { angle = 100, mix(look.sail, "#241030", 0.4), look.sail, lighten(look.sail, 0.3) })
        end
    end
    return { inked(4, brush.painted(panels, at(x - width * 0.26, y - height * 0.46, marks))), battens }
end

--- The height of a hull's planking at `x`: it sweeps up towards both ends.
local function sheer(x, y) return y - (x / 150) ^ 2 * 16 end

local function strake(y, style)
    return path({ "M-190", sheer(-190, y), "Q0", 2 * y - sheer(190, y), "190", sheer(190, y) }, style)
end

local function hull(outline, look, ...)
    return inked(5, brush.painted(path(outline, linear(lighten(look.hull, 0.18), look.hull, darken(look.hull, 0.6))),
        times(12, function(i) return strake(12 - i * 8, pen("#00000038", 1)) end), ...),
        path(outline, pen(look.trim or GOLD, 2.5)))
end

local function gunDeck(y, look)
    return { strake(y, pen(look.band, 10)), times(10, function(i)
        local x = i * 24 - 136
        return { rect(x - 4.5, sheer(x, y) - 4.5, 9, 9, look.ports or "#140c10"),
            circle(x + 1, sheer(x, y), 2.2, "#77808f") }
    end) }
end

local function windows(x, y, count, colour)
    return times(count, function(i)
        return rect(x + i * 11, y, 7, 10, { colour or "#ffdf8a", r = 2, stroke = "#3a2210", width = 1 })
    end)
end

local function lantern(x, y, colour)
    return { brush.halo(x, y, 24, colour, 0.8), ellipse(x, y, 4.5, 6, { lighten(colour, 0.5), stroke = "#5a3410" }) }
end

local function oars(count, y)
    return times(count, function(i) return spar(i * 24 - 116, y, i * 24 - 142, 14, 2) end)
end

local function dragonHead(colour)
    return {
        inked(3, times(4, function(i) return brush.leaf(0, i * 7 - 16, -34 + i * 2, i * 13 - 46, 7, 5, GOLD) end),
            path("M-10 12C-16-14 4-22 16-14L38-12Q46-14 44-4L18 0L38 10Q26 18 10 14Z", lit(colour))),
        polygon({ 22, -1, 25, 5, 28, -2, 32, 3, 35, -3 }, "#fff"),
        brush.leaf(6, -10, 18, -7, 4, 0, "#fff36b"),
    }
end

--- A square-rigger. `look`: hull, band, sail, flag; `decks` of guns, `masts`, and an `emblem` for the mainsail.
function ships.galleon(look)
    local function rigged(x, height, half, emblem)
        local y = -height + 26
        local course = (height - 100) * 0.42
        return { mast(x, height, look.flag),
            squareSail(x, y, half * 0.55, course * 0.52, look),
            squareSail(x, y + course * 0.54, half * 0.8, course * 0.8, look),
            squareSail(x, y + course * 1.36, half, course, look, emblem) }
    end
    return {
        line(84, -285, 206, -96, ROPE), line(-14, -330, 84, -250, ROPE), line(-14, -330, -158, -104, ROPE),
        look.masts ~= 2 and rigged(-104, 268, 36)
            or { triangleSail({ -24, -262 }, { -150, -104 }, { -24, -76 }, -24, look), spar(-156, -104, -18, -74, 3) },
        rigged(-14, 344, 58, look.emblem),
        rigged(84, 298, 42),
        not look.torn and triangleSail({ 112, -240 }, { 140, -92 }, { 200, -100 }, 16, look),
        spar(130, -56, 210, -98, 4),
        hull("M-138 16Q-146-20-158-44L-164-102L-112-96L-108-78L-70-74L-66-58Q10-50 84-60L88-74L138-80L140-62L166-66"
            .. "Q146-40 138-22Q130 2 112 16Z", look,
            times(look.decks or 2, function(i) return gunDeck(-62 + i * 18, look) end),
            windows(-166, -90, 4, look.ports), windows(-162, -73, 7, look.ports)),
        lantern(-166, -114, look.ports or "#ffc95c"),
    }
end

function ships.sloop(look)
    return {
        mast(10, 330, look.flag),
        triangleSail({ 6, -306 }, { -138, -72 }, { 4, -58 }, -34, look), spar(-146, -72, 10, -56, 4),
        triangleSail({ 16, -290 }, { 44, -58 }, { 176, -66 }, 34, merged(look, { stripe = false })),
        spar(110, -40, 184, -66, 3),
        hull("M-104 16Q-128-10-136-46Q0-26 140-54Q126-10 88 16Z", look, strake(-24, pen(look.band, 9))),
        circle(-60, -24, 8, pen("#fff", 5)), circle(-60, -24, 8, pen("#d8402f", 5, { dash = "6,6.5", cap = "butt" })),
    }
end

function ships.xebec(look)
    local function lateen(x, height, reach)
        local head, tack = { x - reach * 0.6, -height }, { x + reach, -84 }
        return { spar(x, -30, x, -height * 0.72, 4), triangleSail(head, { x - reach * 0.62, -66 }, tack, 26, look),
            brush.limb({ head[1] - 4, head[2] - 6, x + reach * 0.26, -height * 0.52 - 46, tack[1] + 6, tack[2] + 6 },
                1.5, 2.5,
                "#3a2214"),
            pennant(head[1], head[2] - 10, 50, look.flag) }
    end
    return {
        lateen(-104, 236, 62), lateen(-14, 336, 106), lateen(88, 268, 88),
        oars(8, -24),
        hull("M-112 16Q-130-24-170-52L-166-72L-104-60L-98-46Q10-30 120-50L196-66Q132-30 100 16Z", look,
            gunDeck(-26, look)),
        lantern(-168, -84, "#ffb347"),
    }
end

function ships.longship(look)
    return {
        line(0, -290, 140, -90, ROPE), line(0, -290, -140, -90, ROPE),
        mast(0, 312, look.flag),
        squareSail(-10, -268, 92, 186, look, look.emblem),
        inked(4, brush.limb({ -112, -20, -150, -66, -158, -120, -136, -140, -126, -120, -138, -114 }, 17, 3,
            lit(look.hull)),
            brush.limb({ 108, -16, 146, -60, 150, -110, 152, -150 }, 19, 9, lit(look.hull))),
        hull("M-104 16Q-142-10-150-62Q0-14 152-62Q142-10 104 16Z", look),
        place({ x = 152, y = -152, scale = 1.15 }, dragonHead(look.band)),
        oars(9, -20),
        times(9, function(i)
            local x = i * 26 - 130
            local y = sheer(x * 1.2, -36)
            return { circle(x, y, 12, { lit(i % 2 == 0 and look.band or "#f1ead8"), stroke = brush.INK, width = 1.5 }),
                circle(x, y, 3.5, brush.brass) }
        end),
    }
end

local function pavilion(x, y, half, colour)
    return inked(2, rect(x - half, y - 22, half * 2, 24, "#8f2a1e"), windows(x - half - 7, y - 16, half * 2 / 11 - 0.4),
        path({ "M", x - half - 14, y - 28, "Q", x - half, y - 24, x - half + 8, y - 38, "H", x + half - 8,
            "Q", x + half, y - 24, x + half + 14, y - 28, "Q", x + half + 8, y - 19, x + half, y - 20, "H", x - half,
            "Q", x - half - 8, y - 19, x - half - 14, y - 28 }, lit(colour)))
end

--- `grand` adds a mast, a tower and a dragon at the bow.
function ships.junk(look)
    return {
        look.grand and { mast(-102, 290, look.flag), junkSail(-102, -140, 78, 130, look) },
        mast(14, 344, look.flag), junkSail(14, -74, 136, 250, look, look.emblem),
        mast(112, 262, look.flag), junkSail(112, -76, 86, 168, look),
        look.grand and pavilion(-112, -110, 22, GOLD),
        pavilion(-112, -76, 34, look.grand and GOLD or "#37585a"),
        hull("M-116 16Q-150-20-164-86L-80-72L-72-56Q20-38 100-58L158-82Q146-20 106 16Z", look,
            look.grand and { gunDeck(-36, look), gunDeck(-16, look) } or strake(-32, pen(look.band, 14))),
        look.grand and place({ x = 156, y = -92, scale = 1.1 }, dragonHead(GOLD))
            or { ellipse(120, -44, 12, 8, { "#fff", stroke = brush.INK, width = 2 }),
                circle(123, -44, 4.5, brush.INK) },
        lantern(-160, -92, "#ff7a45"), lantern(-66, -84, "#ff7a45"),
    }
end

function ships.turtle(look)
    local shell = path("M-150-56C-130-158 110-158 132-56Z", lit(look.band))
    return {
        mast(-50, 300, look.flag), junkSail(-50, -136, 100, 146, look),
        mast(50, 330, look.flag), junkSail(50, -136, 108, 176, look, look.emblem),
        inked(2, times(11, function(i)
            local x, y = polar(-9, -56, 1, i * 14 - 84)
            return place({ x = -9 + (x + 9) * 134, y = -56 + (y + 56) * 74, rotate = i * 10 - 60 },
                polygon({ -6, 2, 0, -22, 6, 2 }, brush.steel))
        end)),
        inked(8, brush.painted(shell, times(36, function(i)
            local row = math.floor((i - 1) / 9)
            return star((i - 1) % 9 * 36 - 160 + row % 2 * 18, -62 - row * 24, 17, 14.7, 3,
                { lit(look.band), stroke = GOLD, width = 1.5 })
        end))),
        inked(4, brush.limb({ 110, -30, 146, -58, 150, -112 }, 22, 14, lit(look.band))),
        hull("M-124 16Q-150-14-160-60H142Q136-14 108 16Z", look, gunDeck(-30, merged(look, { band = "#7c231c" }))),
        place({ x = 148, y = -118, scale = 1.35 }, dragonHead(look.band)),
        oars(9, -12),
    }
end

--- A far ship: one flat colour, cheap to draw.
function ships.distant(colour)
    return { path("M-130 0L-156-86L-80-60L90-52L200-92L136-40L112 0Z", colour),
        each({ { -92, 240, 34 }, { -8, 320, 50 }, { 84, 270, 38 } }, function(rig)
            local x, height, half = unpack(rig)
            return { line(x, 0, x, -height - 20, pen(colour, 6)), times(3, function(i)
                local y, wide, drop = -height + (i - 1) * (height - 66) / 3, half * (0.45 + i * 0.2), (height - 96) / 3
                return path({ "M", x - wide, y, "h", 2 * wide, "q", 22, drop / 2, 6, drop, "q", -wide, -16,
                    -2 * wide - 6, 0,
                    "q", 14, -drop / 2, 0, -drop }, colour)
            end) }
        end) }
end

local function roundel(character, colour)
    return { circle(0, 0, 34, { colour, stroke = GOLD, width = 3 }),
        text(character, 0, 0, 44, { "#fff0c0", font = "serif" }) }
end

--- The ships of the card table, and of the backgrounds.
ships.fleet = {
    petrel = function() return ships.sloop { hull = "#e9e2d0", band = "#2560a8", trim = "#6a4426", sail = "#f6f0e0",
        stripe = "#4f8fd6", flag = "#d8402f" } end,
    frostfang = function() return ships.longship { hull = "#5d4636", band = "#3c8fd0", trim = "#cfe3f0",
        sail = "#eaf2f6",
        stripe = "#2660ad", flag = "#7fd8ff" } end,
    greenfinch = function() return ships.junk { hull = "#8a5a30", band = "#2c8a68", sail = "#58b88a",
        flag = "#f4d35e" } end,
    tortoise = function() return ships.turtle { hull = "#4a3222", band = "#2f7561", sail = "#e8d7a4", flag = "#35b58a",
        emblem = roundel("玄", "#1d4a40") } end,
    firecarp = function() return ships.xebec { hull = "#40231c", band = "#c2451f", sail = "#e8552d", stripe = "#ffd08a",
        flag = "#ffd04a" } end,
    redDragon = function() return ships.junk { hull = "#5c1a17", band = "#1f1418", sail = "#d6322a", flag = "#ffd04a",
        ports = "#ffcf6b", grand = true, emblem = roundel("龍", "#7a1410") } end,
    raven = function() return ships.galleon { hull = "#2b2433", band = "#5a2c80", trim = "#b9a6d6", sail = "#38324a",
        flag = "#c4303c", masts = 2, decks = 1,
        emblem = place({ y = -4, scale = 1.15 }, brush.skull("#efe9da", "#262033")) } end,
    daybreak = function() return ships.galleon { hull = "#24345c", band = "#e0ac48", sail = "#fbf0da", flag = "#2f6fd0",
        decks = 3, emblem = { star(0, 0, 32, 8, 4, "#2a55a5"),
            place({ rotate = 45 }, star(0, 0, 22, 7, 4, GOLD)),
            circle(0, 0, 5, GOLD) } } end,
    ghost = function() return ships.galleon { hull = "#1c3a38", band = "#10262a", trim = "#6fd9b0", sail = "#8fd0b8",
        flag = "#5fae98", ports = "#8dffc8", torn = true } end,
}

return ships
