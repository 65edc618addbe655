-- The pictograms. Each is drawn around the origin and stays within ±46, so that it fits 100 × 100
-- with its outline and shadow.

local palette = require "kit.palette"
local C, P, shaded = palette.colour, palette.paint, palette.shaded

--- One moulded piece of a pictogram.
local function part(...) return fx({ bevel = { 2.6, 0.9 }, outline = { "#1a1410", 1.4 } }, ...) end
local function sunk(...) return fx({ bevel = { 1.6, -0.8 } }, ...) end
local function shine(data, width) return path(data, pen("#ffffffb0", width or 3)) end
local function turned(degrees, ...) return place({ rotate = degrees }, ...) end
local function small(x, y, scale, ...) return place({ x = x, y = y, scale = scale }, ...) end

-- Strokes need a gradient that is laid over the whole pictogram.
local function wash(...) return linear { from = { -20, -44 }, to = { 20, 44 }, ... } end
local goldLine = wash("#fff0a8", "#ffc93e 0.4", "#c67a16")
local steelLine = wash("#ffffff", "#c3d3e0 0.5", "#7b91a6")
local woodLine = wash("#c98a4a", "#93592a 0.5", "#6a3b18")
local function lineOf(base) return wash(lighten(base, 0.45), base .. " 0.55", darken(base, 0.25)) end

local function sparkle(x, y, r) return fx({ glow = { "#fff6c0", 3 } }, star(x, y, r, r * 0.22, 4, "#fff")) end

local icon = {}

-- The sea and the ship.

icon.anchor = {
    part(circle(0, -34, 8, pen(goldLine, 6)), path("M0-25V38M-27 12Q-24 36 0 38Q24 36 27 12", pen(goldLine, 9)),
        mirrored(0, polygon({ -33, -3, -40, 22, -17, 15 }, goldLine)), polygon({ -9, 38, 0, 47, 9, 38 }, goldLine)),
    part(rect(-21, -19, 42, 9, { P.wood, r = 4 })),
}

icon.wheel = {
    part(around(8, path("M-2.5 0V-31Q-7-44 0-46Q7-44 2.5-31V0Z", "#c48646"))),
    part(circle(0, 0, 26, pen(woodLine, 10))),
    circle(0, 0, 26, pen(goldLine, 2)), around(8, circle(0, -26, 2.4, "#fff0b0")),
    part(circle(0, 0, 10, P.gold)), sunk(circle(0, 0, 4, "#9a6216")),
}

local function rosePoint(length, width, light, dark)
    return polygon({ 0, -length, -width, -width, 0, 0 }, light) .. polygon({ 0, -length, width, -width, 0, 0 }, dark)
end

icon.compass = {
    part(circle(0, -39, 6, pen(goldLine, 4))), part(circle(0, 5, 40, P.gold)),
    fx({ inner = { "#5a3a10", 4 } }, circle(0, 5, 31, P.paper)),
    at(0, 5, around(16, line(0, -29, 0, -26, pen("#6b4a20", 1.4))),
        turned(45, around(4, rosePoint(19, 4, "#8fa9bd", "#48647e"))),
        around(4, rosePoint(28, 5.5, "#3f6f9c", C.navy)), rosePoint(28, 5.5, "#f0604c", "#a82018"),
        part(circle(0, 0, 3, P.gold))),
}

icon.wave = {
    part(path("M-44 36C-40 0-20-36 12-36C30-36 42-24 42-10C36-20 14-20 12-2C11 14 28 24 44 20V36Z",
        linear("#5fd6e0", "#1673b8"))),
    part(path("M-24-16C-14-32 0-38 13-38C32-38 45-24 43-7" ..
        "Q38-15 33-11Q31-20 23-16Q21-25 12-21Q8-29 0-23Q-6-27-11-19Q-18-22-24-16Z", P.ivory)),
    shine("M-28 26C-24 8-16-4-6-10M-12 28C-10 16-6 8 0 2", 2.5),
}

local function sail(x, y, width, height, fill)
    local half = width / 2
    return part(path({ "M", x - half * 0.85, y, "h", width * 0.85, "q", 9, height / 2, half * 0.15, height,
        "q", -half, -6, -width, 0, "q", 6, -height / 2, half * 0.15, -height, "z" }, fill or P.ivory))
end

local function shipWith(canvas, pennant)
    return {
        part(path("M-2-44V20M-25-26V20M22-30V20M28 16L46 5", pen(woodLine, 3))),
        part(path("M-1-46L17-42L-1-37Z", pennant)),
        sail(-26, -21, 18, 28, canvas), sail(21, -24, 20, 33, canvas), sail(-3, -34, 22, 17, canvas),
        sail(-3, -15, 29, 26, canvas),
        part(path("M-43 8H-26L-23 16H22L40 11Q36 32 22 38H-28Q-41 28-43 8Z", P.wood)),
        path("M-39 21H35", pen(goldLine, 2.6)), times(5, function(i) return circle(i * 11 - 36, 28, 2.2, C.ink) end),
        part(path("M-45 38q7-8 15-2t15 0t15 0t15 0t15 0t15 1Q36 46 0 46T-45 38Z", linear("#9cf0f0", "#1a8cc0"))),
    }
end
icon.ship = shipWith(P.ivory, P.red)
icon.pirateShip = shipWith(P.iron, P.red)
icon.fleet = { small(-22, -14, 0.55, shipWith(P.blue, P.gold)), small(24, -14, 0.55, shipWith(P.red, P.gold)),
    small(0, 10, 0.78, icon.ship) }

local towerShape = "M-10-18H10L17 38H-17Z"
icon.lighthouse = {
    mirrored(0, path("M0-27L42-40Q47-27 42-14Z", across("#fffbe0", "#ffd23e"))),
    part(path(towerShape, across("#fff", "#c9c6bc")),
        within(path(towerShape, "#fff"),
            path("M-20-3L20-11V1L-20 9ZM-20 21L20 13V25L-20 33Z", across("#ef5a48", "#a82018")))),
    part(rect(-8, -33, 16, 14, radial("#fff", "#ffd23e"))), part(path("M-13-33Q0-52 13-33Z", P.red)),
    part(rect(-15, -21, 30, 5, { P.iron, r = 2 })),
    part(path("M-34 45L-26 35L-12 33L0 37L14 32L27 36L35 45Z", P.grey)),
}

icon.island = {
    part(ellipse(0, 33, 45, 12, linear("#7fe6ea", "#1a8cc0"))),
    part(path("M-34 33Q-20 14 2 15Q24 16 35 33Q0 42-34 33Z", P.paper)),
    part(path("M-4 24Q-7 0 4-20", pen(woodLine, 8))),
    part(at(4, -22, mirrored(0,
        path("M0 0Q-22-14-38 8Q-18-2 0 4ZM0 0Q-10-26-30-18Q-14-12-2 3ZM0 0Q-18 2-20 22Q-8 10 2 4Z", P.green)))),
    part(circle(0, -16, 4, P.wood), circle(8, -15, 4, P.wood)),
}

icon.lifebuoy = {
    part(circle(0, 0, 43, pen("#d9b678", 3))),
    fx({ bevel = { 7, 1 }, outline = { "#1a1410", 1.4 } }, circle(0, 0, 29, pen("#f5f1e6", 21)),
        around(4, path("M11.1-26.8A29 29 0 0 1 26.8-11.1", pen(C.red, 21, { cap = "butt" })))),
}

icon.spyglass = turned(-35,
    part(rect(-46, -6, 26, 12, { P.gold, r = 2 })), part(rect(-24, -9, 28, 18, { P.gold, r = 2 })),
    part(rect(0, -13, 40, 26, { P.wood, r = 2 })), part(rect(-2, -14, 7, 28, { P.gold, r = 2 })),
    part(rect(35, -17, 11, 34, { P.gold, r = 4 })), part(rect(-50, -8, 6, 16, { P.iron, r = 2 })), shine("M10-7H30"))

icon.bell = {
    part(circle(0, -38, 6, pen(goldLine, 4))), part(circle(0, 36, 9, P.iron)),
    part(path("M-36 28Q-24 16-24-8C-24-42 24-42 24-8Q24 16 36 28Z",
        across("#ffd04a", "#fff4b8 0.3", "#e8991c 0.7", "#b56a12"))),
    part(rect(-39, 24, 78, 10, { P.gold, r = 5 })), path("M-25 10Q0 5 25 10", pen("#a8621080", 2)),
}

icon.flag = {
    part(path("M-28-34C-8-46 12-22 42-34L32-12L42 10C12 22-8-2-28 10Z", P.red)), small(2, -12, 0.3, icon.anchor),
    part(path("M-31-38V42", pen(woodLine, 6))), part(circle(-31, -40, 6, P.gold)),
}

icon.barrel = {
    part(path("M-26-40H26Q44 0 26 42H-26Q-44 0-26-40Z", across("#a86a34", "#c98a4a 0.3", "#6a3b18"))),
    path("M-13-38Q-22 0-13 41M0-38V41M13-38Q22 0 13 41", pen("#4a281080", 1.6)),
    part(path("M-32-22Q0-15 32-22M-32 22Q0 29 32 22", pen(steelLine, 6))), part(ellipse(0, -39, 26, 6, "#b87c42")),
}

-- Arms.

icon.cannon = {
    place({ x = -2, y = -6, rotate = -24 }, part(circle(-40, 0, 6, P.iron)),
        part(path("M-24-17L40-10V10L-24 17A17 17 0 0 1-24-17Z", P.iron)), part(rect(36, -14, 9, 28, { P.gold, r = 3 })),
        part(rect(-14, -18, 6, 36, { P.gold, r = 2 })), shine("M-2-9L30-6", 2.5)),
    part(path("M-44 38L-30 14L4 6L14 30L-30 40Z", P.wood)),
    at(-2, 23, part(around(3, line(0, -16, 0, 16, pen("#b87a3e", 4))), circle(0, 0, 18, pen(woodLine, 7))),
        part(circle(0, 0, 5, P.gold))),
}

local function ball(x, y, r) return part(circle(x, y, r,
    radial { x = 0.35, y = 0.3, r = 0.75, "#a9b8c9", "#465468 0.35", "#141a24" })) end
icon.cannonballs = { ball(0, -16, 22), ball(-22, 20, 22), ball(22, 20, 22) }
icon.bomb = {
    path("M14-22Q18-40 32-34", pen("#d9b678", 4)),
    place({ x = 12, y = -18, rotate = 30 }, part(rect(-9, -7, 18, 14, { P.gold, r = 2 }))),
    ball(-6, 12, 33), star(34, -34, 13, 5, 7, P.fire), circle(34, -34, 3.5, "#fff"),
}

local sabre = {
    part(path("M-6 22C-6-4-8-30 8-58C14-30 8-2 6 22Z", across("#fff", "#cfdde8 0.5", "#8298ad"))),
    path("M0 18C1-4 0-24 6-42", pen("#6d8398", 1.2)),
    part(rect(-4.5, 24, 9, 22, { P.red, r = 3 })), part(path("M12 24Q20 42 2 49", pen(goldLine, 3.5))),
    part(rect(-15, 19, 30, 7, { P.gold, r = 3.5 }), circle(0, 49, 5.5, P.gold)),
}
icon.cutlass = turned(40, sabre)
icon.swords = mirrored(0, place({ rotate = 38, scale = 0.95 }, sabre))

local heater = "M0-44Q18-33 37-35C39 4 28 32 0 46C-28 32-39 4-37-35Q-18-33 0-44Z"
icon.shield = {
    part(path(heater, P.steel)),
    small(0, 0, 0.8, fx({ inner = 4 }, path(heater, P.blue), path("M0-44Q18-33 37-35C39 4 28 32 0 46Z", "#00204030"))),
    small(0, -1, 0.5, icon.anchor),
}

local function skullOf(bone, eyes)
    return {
        part(path("M0-38C22-38 32-24 32-8C32 4 26 10 19 13V27Q0 34-19 27V13C-26 10-32 4-32-8C-32-24-22-38 0-38Z",
            bone)),
        mirrored(0, path("M-24-12Q-12-11-5-4Q-7 6-16 5T-24-12Z", C.ink), eyes and circle(-14, -2, 3, eyes),
            path("M-10 20V28", pen(C.ink, 2))),
        path("M0 5L5 15H-5Z", C.ink), path("M0 21V30", pen(C.ink, 2)),
    }
end
local bone = part(path("M-46 0H46", pen("#e9e2d0", 9)),
    mirrored(0, circle(47, -5, 6, "#e9e2d0"), circle(47, 5, 6, "#e9e2d0")))
icon.skull = { at(0, 5, mirrored(0, place({ rotate = 38, scale = 0.92 }, bone))), small(0, -2, 0.92, skullOf(P.ivory)) }

icon.kraken = {
    mirrored(0, part(path("M-14 8C-30 20-44 10-40-6C-38-14-30-14-31-8", pen(lineOf(C.purple), 8))),
        part(path("M-12 14C-16 36-40 42-40 28", pen(lineOf(C.purple), 9))),
        part(path("M-5 16C-2 32-8 44-16 41", pen(lineOf(C.purple), 8)))),
    fx({ bevel = 6, outline = { "#1a1410", 1.4 } },
        path("M0-45C24-45 30-22 22-4Q28 20 0 21Q-28 20-22-4C-30-22-24-45 0-45Z", P.purple)),
    mirrored(0, path("M-20-4L-4 4Q-8 13-15 10T-20-4Z", { "#ffe14a", stroke = C.ink, width = 1.5 }),
        ellipse(-12, 5, 1.6, 4, C.ink)),
    circle(-8, -30, 4, "#ffffff50"), circle(6, -22, 3, "#ffffff40"), circle(10, -33, 2.4, "#ffffff40"),
}

-- Riches.

icon.coin = {
    fx({ bevel = 4, outline = { "#4a2a08", 1.4 } }, circle(0, 0, 42, P.gold)),
    fx({ inner = { "#7a4208", 3 } }, circle(0, 0, 32, linear("#f0a828", "#ffd75e"))),
    small(0, -1, 0.54, fx({ tint = "#fff3b8b0" }, icon.anchor)), sparkle(-26, -26, 12),
}

local function stack(x, bottom, count)
    return times(count, function(i)
        local y = bottom - i * 9
        return { part(path({ "M", x - 20, y, "v7a20 8 0 0 0 40 0v-7z" }, across("#e8991c", "#ffe27a 0.35", "#b56a12"))),
            ellipse(x, y, 20, 8, { P.gold, stroke = "#9a5c10" }) }
    end)
end
icon.coins = { stack(2, 22, 6), stack(-24, 36, 3), small(22, 20, 0.54, icon.coin) }

local function gemOf(base)
    local function facet(points, light) return polygon(points,
        light > 0 and lighten(base, light) or darken(base, -light)) end
    return {
        fx({ outline = { darken(base, 0.7), 1.4 } }, polygon({ -24, -33, 24, -33, 44, -9, 0, 42, -44, -9 }, base),
            facet({ -24, -33, -44, -9, -18, -9 }, 0.45), facet({ -24, -33, 0, -33, -18, -9 }, 0.8),
            facet({ 0, -33, -18, -9, 18, -9 }, 0.55),
            facet({ 0, -33, 24, -33, 18, -9 }, 0.25), facet({ -44, -9, -18, -9, 0, 42 }, -0.12),
            facet({ -18, -9, 18, -9, 0, 42 }, 0.2),
            facet({ 18, -9, 44, -9, 0, 42 }, -0.35)),
        sparkle(-20, -24, 13),
    }
end
icon.gem, icon.ruby, icon.emerald = gemOf("#2fb4f0"), gemOf("#e8304a"), gemOf("#22b868")

icon.pearl = {
    at(0, 22, times(7, function(i)
        local fold = ({ -3, 3, -2, 2, -1, 1, 0 })[i]
        return turned(fold * 21, part(path({ "M0 0L-11", -52 + math.abs(fold) * 4, "a11 11 0 0 1 22 0Z" },
            linear("#ffd9e4", "#d4709c"))))
    end)),
    part(path("M-42 20Q0 8 42 20Q34 42 0 42T-42 20Z", linear("#f7b6cd", "#a8487a"))),
    part(circle(0, 8, 18, radial { x = 0.35, y = 0.3, r = 0.75, "#fff", "#e6f0fa 0.5", "#9fb0d8" })),
    sparkle(-8, 0, 10),
}

local chestBody = {
    part(rect(-40, 0, 80, 38, { P.wood, r = 3 })), path("M-38 14H38M-38 26H38", pen("#3b231070", 1.5)),
    mirrored(0, part(rect(-33, 0, 10, 39, P.gold)), circle(-28, 30, 1.8, "#7a4a10")),
    part(rect(-42, -3, 84, 8, { P.gold, r = 2 })),
    part(path("M-10-7H10V12L0 20L-10 12Z", P.gold)), path("M0 2V10", pen(C.ink, 3.4)), circle(0, 2, 3.2, C.ink),
}
icon.chest = {
    part(path("M-40 0V-12Q-40-36-20-36H20Q40-36 40-12V0Z", P.wood)),
    path("M-36-24H36M-39-13H39", pen("#3b231070", 1.5)),
    mirrored(0, part(path("M-33 0V-14Q-33-37-24-37H-16Q-23-32-23-14V0Z", P.gold))), chestBody,
}
icon.chestOpen = at(0, 6,
    part(path("M-36 0L-42-34Q-40-48-22-48H22Q40-48 42-34L36 0Z", P.gold)),
    sunk(path("M-30 0L-35-33Q-33-41-22-41H22Q33-41 35-33L30 0Z", shaded("#7a2018"))),
    fx({ glow = { "#ffe680", 9 } },
        each({ { -25, -4 }, { 25, -4 }, { -12, -11 }, { 13, -12 }, { 0, -18 }, { 0, -4 } }, function(p)
        return part(circle(p[1], p[2], 10, P.gold))
    end)), small(16, -14, 0.24, icon.ruby), chestBody, sparkle(-16, -24, 11))

icon.star = {
    fx({ outline = { "#5a3208", 1.6 } },
        at(0, 4, around(5, polygon({ 0, -48, -13.5, -18.6, 0, 0 }, "#ffe98a"),
            polygon({ 0, -48, 13.5, -18.6, 0, 0 }, "#f0a422")))),
}

icon.crown = {
    part(path("M-33 26L-41-18L-19 2L0-30L19 2L41-18L33 26Z", P.gold), mirrored(0, circle(-40, -21, 6, P.gold)),
        circle(0, -33, 7, P.gold)),
    part(rect(-36, 22, 72, 14, { P.gold, r = 4 })), part(ellipse(0, 7, 7, 9, P.red)),
    mirrored(0, part(circle(-21, 29, 3.4, P.blue))), part(circle(0, 29, 3.4, P.green)),
}

icon.trophy = {
    part(mirrored(0, path("M-24-30H-40Q-42-2-16 2", pen(goldLine, 6)))),
    part(path("M-5 8H5L8 26L16 32H-16L-8 26Z", P.gold)),
    part(path("M-27-38H27Q29 12 0 14Q-29 12-27-38Z", P.gold)), part(rect(-30, -42, 60, 7, { P.gold, r = 3 })),
    part(rect(-24, 31, 48, 13, { P.wood, r = 3 })), sunk(star(0, -15, 14, 6, 5, "#c87a14")),
    shine("M-19-29Q-19-10-13-2"),
}

icon.medal = {
    part(polygon({ 30, -45, 10, -45, -12, -4, 8, -4 }, P.blue)),
    part(polygon({ -30, -45, -10, -45, 12, -4, -8, -4 }, P.red)),
    part(star(0, 16, 30, 25, 14, P.gold)), sunk(circle(0, 16, 19, "#d98c1a")), small(0, 15, 0.33, icon.star),
}

icon.gift = {
    part(rect(-33, -4, 66, 46, { P.red, r = 3 })), part(rect(-39, -19, 78, 18, { P.red, r = 3 })),
    part(rect(-7, -19, 14, 61, P.gold)),
    part(mirrored(0, path("M0-21C-10-46-34-42-27-27Q-22-20 0-21Z", pen(goldLine, 6)))), part(circle(0, -22, 7, P.gold)),
}

icon.bag = {
    part(path("M-12-20L-24-42Q-12-36-6-43Q2-36 9-43Q14-37 24-41L12-20Z", shaded("#b57a42"))),
    fx({ bevel = 7, outline = { "#1a1410", 1.4 } },
        path("M-12-22C-44-2-50 43-16 43H16C50 43 44-2 12-22Z", shaded("#b57a42"))),
    part(path("M-15-21H15M8-20Q24-16 27-4", pen(lineOf(C.red), 6))), small(0, 15, 0.42, icon.anchor),
}

icon.key = turned(45,
    part(circle(0, -32, 15, pen(goldLine, 10)), path("M0-16V48", pen(goldLine, 9)),
        path("M0 26H20V33H13V39H20V47H0Z", goldLine)),
    part(rect(-9, -12, 18, 7, { P.gold, r = 3 })))

icon.shard = {
    part(path("M-34-24H-12C-22-48 16-48 6-24H26V-4C50-14 50 24 26 14V38H6C14 16-20 16-12 38H-34V14C-12 22-12-12-34-4Z",
        P.teal)),
    sparkle(8, -6, 12),
}

icon.ticket = place({ rotate = -18, scale = 0.94 },
    part(path("M-43-24H43V-8A8 8 0 0 0 43 8V24H-43V8A8 8 0 0 0-43-8Z", P.orange)),
    rect(-30, -17, 60, 34, pen("#fff3c8", 2, { dash = "4 4", r = 3 })), small(0, -1, 0.3, icon.star))

icon.shop = {
    part(rect(-35, -10, 70, 52, P.wood)), fx({ inner = 4 }, rect(-28, -4, 56, 26, "#33200f")),
    small(-10, 12, 0.34, icon.coin), small(13, 12, 0.32, icon.gem),
    part(rect(-41, 21, 82, 8, { shaded("#c98a4a"), r = 2 })),
    part(times(5, function(i)
        local top, bottom = i * 13 - 45.5, i * 18 - 63
        return path({ "M", top, -40, "h13L", bottom + 18, -12, "a9 9 0 0 1-18 0Z" }, i % 2 == 1 and P.red or P.ivory)
    end)),
}

-- Paper.

icon.map = {
    part(path("M-44-30L-15-38L15-30L44-38V30L15 38L-15 30L-44 38Z", P.paper),
        path("M-15-38L15-30V38L-15 30Z", "#8a5a1a30")),
    path("M-38-20Q-26-32-16-22T-14-6Q-24 4-36-4ZM8 14Q22 4 36 14Q32 28 18 28Z", "#6aa860b0"),
    path("M-32 24C-14 30-14 4 0 4S10-8 16-12", pen("#7a3a18", 3, { dash = "4 6" })),
    path("M19-24L35-8M35-24L19-8", pen(C.red, 6)),
}

local function writing(x, y, width, count)
    return times(count, function(i) return line(x, y + i * 10, x + width * (i == count and 0.6 or 1), y + i * 10,
        pen("#7a5428b0", 3)) end)
end

icon.scroll = {
    part(rect(-30, -34, 60, 68, P.paper)), writing(-19, -27, 38, 4),
    each({ -36, 36 }, function(y) return { part(rect(-42, y - 3, 84, 6, { P.wood, r = 3 })),
        part(rect(-34, y - 7, 68, 14, { P.paper, r = 5 })) } end),
    part(star(16, 17, 11, 9, 9, P.red)),
}

icon.book = {
    part(path("M-33 26H35V43H-24Q-34 43-33 26Z", P.red)), part(rect(-27, 28, 60, 10, { P.ivory, r = 4 })),
    part(path("M8 30H20V47L14 42L8 47Z", P.gold)),
    part(path("M-24-43H35V29H-24Q-34 29-34 36V-33Q-34-43-24-43Z", P.red)),
    path("M-22-42V28", pen("#00000050", 2)), rect(-15, -35, 43, 56, pen(goldLine, 2, { r = 3 })),
    small(6.5, -7, 0.42, icon.wheel),
}

icon.letter = turned(-8,
    part(rect(-42, -29, 84, 58, { P.paper, r = 4 })), path("M-40 27L-8-2M40 27L8-2", pen("#9a7440", 2)),
    part(path("M-41-28H41L0 8Z", P.ivory)), part(star(0, 6, 13, 11, 10, P.red)), sunk(circle(0, 6, 6.5, "#9a2018")))

icon.calendar = {
    part(rect(-38, -34, 76, 76, { P.ivory, r = 7 })), part(path("M-38-12V-27Q-38-35-30-35H30Q38-35 38-27V-12Z", P.red)),
    mirrored(0, part(rect(-23, -44, 8, 19, { P.gold, r = 4 }))),
    part(path("M-18 14L-5 27L20 0", pen(lineOf(C.green), 10))),
}

local function card(x, y, degrees, face, ...)
    return place({ x = x, y = y, rotate = degrees }, part(rect(-24, -35, 48, 70, { P.gold, r = 6 })),
        fx({ inner = 3 }, rect(-19, -30, 38, 60, { face, r = 3 })), ...)
end
icon.cards = { card(-15, 0, -18, P.purple), card(0, -4, -3, P.red),
    card(14, 4, 14, P.blue, small(0, 0, 0.42, icon.anchor)) }

icon.quill = {
    part(path("M-22 22C-22-14 8-40 42-44C38-28 34-18 24-10L14-10L19-3Q2 18-22 22Z", P.ivory)),
    part(path("M-36 42Q-12-4 26-30", pen(goldLine, 3))),
}

icon.bottle = turned(38,
    part(rect(-7, -52, 14, 14, { P.wood, r = 3 })),
    part(path("M-8-42H8V-26Q22-20 22-6V38Q22 46 14 46H-14Q-22 46-22 38V-6Q-22-20-8-26Z", across("#8ee8d8", "#1a9a98"))),
    part(rect(-9, -10, 18, 48, { P.paper, r = 4 })), rect(-10, 10, 20, 6, C.red), shine("M-16-6V32"))

-- People.

icon.hat = {
    part(path("M-27 0C-27-40 27-40 27 0Z", P.slate)),
    part(path("M-46 8Q-36-22-18-14Q-6-26 0-26T18-14Q36-22 46 8Q24 12 0 30Q-24 12-46 8Z",
        { P.navy, stroke = goldLine, width = 4 })),
    small(0, 0, 0.34, icon.anchor),
}

local function sailor(coat)
    return {
        part(path("M-36 45Q-36 16-10 13H10Q36 16 36 45Z", coat)), polygon({ -10, 14, 10, 14, 0, 36 }, "#fff"),
        mirrored(0, part(ellipse(-27, 23, 10, 4.5, P.gold))), part(ellipse(0, -4, 19, 22, P.skin)),
        mirrored(0, ellipse(-7.5, -1, 2.2, 3, C.ink)), path("M-6 9Q0 13 6 9", pen("#8a4028", 2)),
        small(0, -26, 0.72, icon.hat),
    }
end
icon.captain = sailor(P.blue)
icon.friends = { small(19, -6, 0.76, sailor(P.red)), small(-15, 8, 0.82, icon.captain) }

icon.hand = {
    part(path("M-16 6V-38a8 8 0 0 1 16 0V-12a7 7 0 0 1 13 3a7 7 0 0 1 12 4" ..
        "a6.5 6.5 0 0 1 11 6V14Q36 26 27 34H-10L-34 6Q-38-6-26-4Z", P.ivory)),
    path("M0-12V2M13-8V4M25-4V6", pen("#8d8678", 1.6)), part(rect(-14, 32, 45, 13, { P.blue, r = 3 })),
    circle(21, 38.5, 3, P.gold),
}

-- Tools.

local hammer = {
    part(rect(-5, -24, 10, 72, { across("#c98a4a", "#6a3b18"), r = 4 })),
    part(rect(-27, -42, 54, 26, { P.steel, r = 4 })), part(rect(-8, -44, 16, 30, { P.gold, r = 2 })),
}
icon.hammer = turned(38, hammer)

icon.anvil = {
    part(path("M-46 2H38V15Q18 16 16 28L28 37V44H-24V37L-12 28Q-12 20-20 19Q-40 16-46 2Z",
        linear("#b9c8d8", "#56667c 0.3", "#2c3646"))),
    star(-14, -6, 24, 8, 8, P.fire), place({ x = 13, y = -26, rotate = -104, scale = 0.66 }, hammer),
    sparkle(-36, -26, 9),
}

icon.shovel = turned(42,
    part(path("M0-36V14", pen(woodLine, 8)), path("M-11-50H11Q11-36 0-35Q-11-36-11-50Z", pen(woodLine, 5))),
    part(path("M-19 10H19V28Q17 46 0 54Q-17 46-19 28Z", P.steel)), path("M0 12V34", pen("#6d8398", 3)))

icon.gear = {
    part(around(8, path("M-7-44H7L11-28H-11Z", "#b4c5d4")), circle(0, 0, 24, pen(steelLine, 20))),
    part(circle(0, 0, 15, pen(goldLine, 7))),
}

icon.wrench = turned(42, part(path("M-8-52V-34L0-29L8-34V-52C28-44 26-18 8-12V44A8 8 0 0 1-8 44V-12C-26-18-28-44-8-52Z",
    P.steel)), part(rect(-9, 8, 18, 44, { P.red, r = 8 })))

icon.link = turned(-42,
    part(rect(-48, -15, 52, 30, pen(goldLine, 9, { r = 15 }))),
    part(rect(-4, -15, 52, 30, pen(steelLine, 9, { r = 15 }))),
    part(path("M-18 0H18", pen(goldLine, 9))))

icon.horn = turned(-16,
    part(rect(-26, 6, 12, 28, { P.wood, r = 4 })), part(path("M-34-9Q0-10 20-32V32Q0 10-34 9Z", P.gold)),
    part(rect(-44, -12, 14, 24, { P.red, r = 5 })), part(ellipse(20, 0, 8, 33, P.gold)),
    ellipse(21, 0, 4, 26, "#6a3a0c"),
    part(path("M36-16L43-22M38 0H46M36 16L43 22", pen("#fff3c8", 4))))

icon.magnifier = {
    part(path("M16 16L38 38", pen(woodLine, 12))),
    circle(-10, -10, 29, radial { x = 0.35, y = 0.3, r = 0.8, "#eaffff", "#4cb4d8" }),
    part(circle(-10, -10, 30, pen(goldLine, 8))), shine("M-28-12Q-27-27-12-28", 4),
}

icon.lock = {
    part(path("M-19-4V-20a19 19 0 0 1 38 0V-4", pen(steelLine, 10))), part(rect(-33, -8, 66, 51, { P.gold, r = 9 })),
    circle(0, 12, 7.5, C.umber), path("M-3 14H3L5 31H-5Z", C.umber),
}

icon.hourglass = {
    part(path("M-22-36H22Q22-10 5 0Q22 10 22 36H-22Q-22 10-5 0Q-22-10-22-36Z", across("#eaffff", "#7cc8e0"))),
    path("M-15-19H15Q10-8 1-2V18Q16 24 18 35H-18Q-16 24-1 18V-2Q-10-8-15-19Z", P.orange),
    part(mirrored(0, path("M-28-36V36", pen(woodLine, 4)))),
    part(rect(-34, -44, 68, 10, { P.gold, r = 4 }), rect(-34, 34, 68, 10, { P.gold, r = 4 })),
}

local function potionOf(liquid)
    return {
        part(rect(-8, -46, 16, 14, { P.wood, r = 3 })),
        part(path("M-10-32H10V-17A32 32 0 1 1-10-17Z", across("#eaffff", "#8cc4dc"))),
        path("M-26 4Q-12-2 0 4T26 4A27.5 27.5 0 1 1-26 4Z",
            radial { x = 0.4, y = 0.3, r = 0.8, lighten(liquid, 0.4), darken(liquid, 0.25) }),
        part(rect(-14, -35, 28, 7, { P.gold, r = 3 })), circle(8, 18, 4, "#ffffff80"), circle(-3, 28, 2.5, "#ffffff80"),
        shine("M-22 6Q-20-6-10-10", 4),
    }
end
icon.potion, icon.redPotion, icon.bluePotion = potionOf("#38c050"), potionOf("#e8303a"), potionOf("#2f8af0")

-- Signs.

icon.heart = {
    fx({ bevel = 7, outline = { "#400a0a", 1.4 } },
        path("M0 41C-60 0-44-40-19-37Q-6-35 0-22Q6-35 19-37C44-40 60 0 0 41Z", shaded("#ee3a44"))),
    shine("M-32-14Q-31-27-20-27", 5),
}
icon.bolt = part(polygon({ -4, -45, 26, -45, 10, -12, 32, -12, -16, 47, -4, 6, -28, 6 },
    linear("#f4ffa8", "#8ee03a 0.5", "#2ea83c")))
icon.flame = {
    part(path("M2-46C6-26 34-16 34 14C34 34 18 45 0 45S-34 34-34 14Q-34-4-22-16Q-20-6-14-3C-18-22-8-36 2-46Z",
        linear("#ff9a2c", "#d8201c"))),
    path("M2-6C4 8 18 12 18 26Q16 41 0 41T-18 27Q-18 18-11 12Q-9 18-5 19Q-7 4 2-6Z", linear("#fff8c0", "#ffc02a")),
}
icon.drop = { fx({ bevel = 6, outline = 1.4 },
    path("M0-45C10-22 32-6 32 14A32 31 0 0 1-32 14C-32-6-10-22 0-45Z", shaded("#2fa4ee"))),
    shine("M-20 12Q-20 28-8 33", 4) }
icon.sun = { part(star(0, 0, 46, 28, 12, P.orange)), part(circle(0, 0, 25, P.gold)) }
icon.mountain = {
    part(polygon({ 0, 36, 22, -14, 46, 36 }, P.green)),
    part(polygon({ -46, 36, -10, -38, 28, 36 }, P.grey),
        polygon({ -10, -38, 4, -11, -5, -15, -11, -6, -16, -15, -23, -11 }, "#fff")),
}
icon.shootingStar = {
    part(path("M4-22Q-28-6-45 30Q-26 14-20 14Q-28 28-30 44Q-14 24-4 22Q-6 32-4 42Q6 18 26 6Z",
        linear("#bff4ff", "#4a7af0"))),
    place({ x = 14, y = -14, scale = 0.68, rotate = 14 }, icon.star), sparkle(-28, -28, 10), sparkle(32, 30, 8),
}
icon.globe = {
    fx({ bevel = 6, outline = 1.4 }, circle(0, 0, 42, P.blue)),
    ellipse(0, 0, 19, 41, pen("#dff4ff", 3)),
    path("M0-41V41M-41 0H41M-34-22Q0-14 34-22M-34 22Q0 14 34 22", pen("#dff4ff", 3)),
}
icon.chat = {
    part(path("M-26-34H26Q43-34 43-17V3Q43 20 26 20H-2L-26 40L-21 20H-26Q-43 20-43 3V-17Q-43-34-26-34Z", P.ivory)),
    times(3, function(i) return sunk(circle(i * 20 - 40, -7, 6, C.teal)) end),
}
icon.speaker = {
    part(path("M-42-15H-24L2-38V38L-24 15H-42Z", P.gold)),
    part(path("M15-14Q24 0 15 14M27-28Q47 0 27 28", pen(steelLine, 7))),
}
icon.music = part(path("M-18-32L36-43V22H28V-22L-10-14V32H-18Z", goldLine), ellipse(-25, 31, 15, 11, goldLine),
    ellipse(21, 21, 15, 11, goldLine))
icon.check = part(path("M-34 2L-11 26L34-27", pen(lineOf("#4cc44c"), 20)))
icon.cross = part(path("M-28-28L28 28M28-28L-28 28", pen(lineOf("#e8443a"), 20)))
icon.plus = part(path("M-33 0H33M0-33V33", pen(goldLine, 22)))
icon.minus = part(path("M-33 0H33", pen(goldLine, 22)))

local arrow = "M0-44L38 0H16V42H-16V0H-38Z"
icon.up = part(path(arrow, shaded("#4cc44c")))
icon.down = turned(180, part(path(arrow, linear("#a82a22", "#e8443a 0.55", "#f08078"))))
icon.next = part(path("M44 0L0-38V-16H-42V16H0V38Z", P.gold))
icon.back = place({ scaleX = -1 }, icon.next)
icon.refresh = part(around(2, path("M-32-6A32 32 0 0 1 20-25", pen("#3cc4c8", 12)),
    polygon({ 40, -38, 38, -4, 6, -12 }, "#3cc4c8")))

local function sign(character, fill) return { part(circle(0, 0, 42, P.gold)), fx({ inner = 4 }, circle(0, 0, 34, fill)),
    text(character, 0, 0, 58, "#fff") } end
icon.question, icon.warning, icon.info = sign("?", P.teal), sign("!", P.red), sign("i", P.blue)

return icon
