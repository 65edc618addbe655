-- The bosses. Those of the sea rise from a waterline at the origin; the captain is placed like a portrait.

local brush = require "illustration.brush"
local objects = require "illustration.objects"
local wear = require "illustration.wardrobe"
local INK, GOLD = brush.INK, brush.GOLD
local inked, leaf, limb, lit, painted = brush.inked, brush.leaf, brush.limb, brush.lit, brush.painted

local monsters = {}

local IVORY = lit("#f6edd2")

--- A glaring eye on the right of the picture.
local function glare(x, y, size, colour)
    return place({ x = x, y = y, scale = size / 20 }, brush.halo(0, 0, 44, colour, 0.7),
        path("M-20 6L22-14Q24 14 0 14Q-14 14-20 6Z", { radial("#fff", colour), stroke = INK, width = 2.5 }),
        leaf(3, -6, 3, 14, 5, 0, INK), leaf(-28, 8, 30, -20, 5, 0, INK))
end

local function speckles(seed, count, x, y, reach, colour)
    local random = seeded(seed)
    return times(count, function() return circle(x + random(-reach, reach), y + random(-reach, reach) * 0.7,
        random(2, 8), colour) end)
end

local function tentacle(points, width, colour)
    return inked(8, limb(points, width, 1.5, lit(colour)), times(17, function(i)
        local x, y, nx, ny = brush.along(points, i / 18)
        local half = width * (1 - i / 19)
        return circle(x + nx * half * 0.6, y + ny * half * 0.6, half * 0.36,
            { "#a8466e", stroke = "#f6c4cf", width = half * 0.2 })
    end))
end

function monsters.kraken()
    local skin = "#8f3a8c"
    return {
        tentacle({ -90, 20, -168, -110, -150, -230, -176, -310, -130, -344, -112, -308 }, 28, darken(skin, 0.25)),
        tentacle({ 90, 20, 172, -90, 140, -200, 180, -280, 150, -330, 124, -300 }, 28, darken(skin, 0.25)),
        inked(20, painted(path("M-96 20C-70-40-110-90-92-140C-140-230-80-330 0-330C80-330 140-230 92-140"
            .. "C110-90 70-40 96 20Z", lit(skin)),
            speckles("kraken", 36, 0, -250, 100, "#f0a0d048"), leaf(-78, -230, -10, -312, 12, 26, "#ffffff50"),
            mirrored(0, leaf(8, -150, 22, -220, 3, 4, "#3a1040"), leaf(24, -100, 80, -104, 3, -12, "#3a1040")))),
        mirrored(0, glare(50, -136, 30, "#ffd23c")),
        mirrored(0, tentacle({ 44, -84, 78, -30, 120, -10, 150, -50, 128, -76 }, 24, skin),
            tentacle({ 16, -88, 24, -30, 40, 10, 76, 20 }, 21, skin)),
    }
end

function monsters.serpent()
    local skin, fin = "#1f9c94", "#f0603c"
    local function coil(points, first, last)
        return { inked(3, times(16, function(i)
            local x, y, nx, ny = brush.along(points, i / 17)
            local reach = first + (last - first) * i / 17 + 26
            return leaf(x, y, x - nx * reach + ny * 12, y - ny * reach - nx * 12, 22, 4, lit(fin))
        end)), inked(12, painted(limb(points, first, last, lit(skin)), times(44, function(i)
            local x, y, nx, ny = brush.along(points, i / 45)
            local half = first + (last - first) * i / 45
            return { times(3, function(j) return circle(x + nx * half * (j * 0.42 - 1.2 + i % 2 * 0.2),
                y + ny * half * (j * 0.42 - 1.2 + i % 2 * 0.2),
                half * 0.26, { lit(skin), stroke = "#0c4a54", width = 1 }) end),
                circle(x + nx * half, y + ny * half, half * 0.55, { "#f3dfa0", stroke = "#a8843c", width = 1.2 }) }
        end))) }
    end
    return {
        coil({ 196, 20, 176, -70, 120, -84, 92, 20 }, 20, 28),
        coil({ -50, -256, -112, -216, -96, -140, -20, -84, -30, 30 }, 30, 46),
        place({ x = -34, y = -262, scale = 1.15, rotate = 8 },
            inked(4, times(6, function(i) return leaf(-6, i * 8 - 30, -104 + (i - 3) ^ 2 * 5, i * 24 - 84, 19, 10,
                lit(fin)) end)),
            inked(2, limb({ 6, -30, -18, -62, -62, -76 }, 9, 1, IVORY),
                limb({ 24, -30, 12, -66, -20, -88 }, 8, 1, IVORY)),
            polygon({ 10, 0, 112, -2, 90, 48, 10, 30 }, "#5c1024"),
            limb({ 24, 18, 66, 26, 96, 18, 118, 28 }, 7, 1, "#f0607a"),
            inked(1, times(5, function(i) return { leaf(44 + i * 13, -10, 42 + i * 13, 12 + i % 2 * 7, 7, 1, "#fff"),
                leaf(30 + i * 12, 40 + i * 3, 34 + i * 12, 18 + i * 3, 6, 0, "#fff") } end)),
            inked(7, path("M-28 10C-36-36 14-50 48-30L98-26Q118-40 126-16Q126 0 112 0L50 2Q26 6 28 22"
                .. "L98 50Q92 66 72 62L6 44Q-22 38-28 10Z", lit(skin))),
            place({ x = 40, y = -16, scaleX = -1 }, glare(0, 0, 14, "#ffe04a")), leaf(106, -22, 116, -16, 3, 0, INK),
            limb({ 112, -8, 146, -18, 160, 16, 146, 60, 166, 90 }, 2.5, 0.4, GOLD)),
    }
end

function monsters.crab()
    local shell = "#d2492c"
    local arm = { inked(7, limb({ 80, -70, 140, -96, 146, -170 }, 20, 17, lit(darken(shell, 0.15)))),
        inked(12, painted({ path("M116-214C80-232 74-276 92-312Q100-268 132-252Z", lit(darken(shell, 0.1))),
            path("M142-150C92-160 104-226 136-246L140-262L130-272L140-282L120-340C200-310 212-170 142-150Z",
                lit(shell)) },
            speckles("claw", 16, 156, -220, 40, "#ffd9a060"))) }
    return {
        mirrored(0, inked(5, times(3, function(i)
            return limb({ 70, -40, 120 + i * 18, -84 + i * 14, 140 + i * 22, -30, 130 + i * 26, 24 }, 13, 3,
                lit(darken(shell, 0.1 * i)))
        end)), arm, inked(2, line(34, -150, 42, -186, pen(shell, 14)), times(4, function(i)
            local x, y = polar(0, -70, 100, 14 + i * 17)
            return leaf(x * 0.9, y + 14, x * 1.36, y - 22 + i * 3, 17, 0, IVORY)
        end))),
        inked(18, painted(path("M-126-84C-110-190 110-190 126-84Q90 10 0 14Q-90 10-126-84Z", lit(shell)),
            speckles("crab", 30, 0, -126, 100, "#ffd9a060"),
            path("M-126-84Q0-50 126-84V30H-126Z", { lit("#f0c894"), stroke = "#7a2414", width = 3 }))),
        inked(3, path("M-52-50Q0-66 52-50Q36-12 0-12Q-36-12-52-50Z", "#3a0e14")),
        times(6, function(i) return leaf(i * 15 - 52, -60, i * 14 - 49, -34, 9, 0, "#fff6e0") end),
        mirrored(0, inked(3, circle(44, -194, 22, lit(shell))), glare(44, -196, 17, "#b6ff5a")),
        inked(3, circle(-62, -122, 15, lit("#39424f"))), path("M-76-128l-16-8M-50-110l14 10l12-4", pen("#5a1408", 2.5)),
    }
end

function monsters.deadCaptain()
    local bone, glow = "#e9e2c8", "#5affc0"
    return fx({ inner = { alpha(glow, 0.7), 2, -5, 2 }, glow = { alpha(glow, 0.6), 16, 0, 0, 1 } },
        place({ x = 112, y = 90, rotate = 14, scale = 0.85 }, objects.cutlass()),
        wear.longHair("#5f7570", 150),
        inked(3, times(4, function(i) return rect(-17, 66 + i * 13, 36, 12, { bone, r = 6 }) end)),
        wear.coat(1, { colour = "#1d4a4c", facing = "#15222c", trim = "#a89a5a", jewel = glow, epaulettes = true }),
        place({ y = 10, rotate = -5 },
            inked(6, path("M-48 30L-42 76Q-20 102 2 102Q24 102 46 76L52 30Z", lit(bone))),
            rect(-32, 50, 68, 28, { "#10161c", r = 8 }),
            inked(10, path("M-60-20C-64-104 64-104 60-20Q66 14 58 32Q40 36 36 56H-32Q-36 36-58 32Q-66 14-60-20Z",
                lit(bone))),
            times(7, function(i) return { rect(i * 9.5 - 41, 50, 9, 14,
                { i == 5 and GOLD or bone, r = 3, stroke = INK, width = 1.2 }),
                rect(i * 9.5 - 41, 69, 9, 12, { bone, r = 3, stroke = INK, width = 1.2 }) } end),
            mirrored(2, path("M10 0L48-16Q58 20 32 22Q12 22 10 0Z", "#10161c"), brush.halo(31, 6, 26, glow, 0.9),
                circle(31, 6, 5, "#fff")),
            path("M2 18L12 40L2 36L-8 40Z", "#10161c"), path("M-20-44l8 12l-8 8l6 10", pen(INK, 1.8)),
            wear.tricorne("#1a2a34", "#a89a5a", brush.gem(0, 0, 18, "#2fd08a"))))
end

return monsters
