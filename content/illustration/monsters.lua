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

--- A row of pointed teeth along the points, each `length` long, pointing away from the curve's bend by `sign`.
local function fangs(points, count, length, sign)
    return inked(1, times(count, function(i)
        local x, y, nx, ny = brush.along(points, (i - 0.5) / count)
        local long = length * (0.75 + 0.25 * math.sin(i * 2.1))
        return leaf(x - ny * 6, y + nx * 6, x + nx * long * sign, y + ny * long * sign, 5, 0, IVORY)
    end))
end

function monsters.shark()
    local skin, belly, fin = "#5d7f9c", "#eef1ea", "#c8283c"
    return {
        inked(6, path("M-12-262C0-330 34-392 66-404C54-352 58-300 70-254Z", lit(skin)),
            path("M54-316C50-350 56-384 66-404C60-372 62-340 70-310Z", lit(fin))),
        mirrored(0, inked(6, path("M110-40C150-60 210-50 244 10L120 20Z", lit(darken(skin, 0.15))))),
        inked(20, painted(path("M0-318C76-318 130-238 140-126C146-62 134-12 126 20H-126C-134-12-146-62-140-126"
            .. "C-130-238-76-318 0-318Z", lit(skin)),
            speckles("shark", 22, 0, -240, 90, "#ffffff30"),
            path("M-146-150Q-70-190 0-192Q70-190 146-150V30H-146Z", { lit(belly), stroke = "#8aa2b0", width = 2 }),
            mirrored(0, times(3, function(i) return path(("M%d %dq10 28 2 56"):format(96 + i * 12, -150 + i * 6),
                pen("#2a3c52", 3)) end)),
            path("M-40-292l60 40", pen("#f4e0d8", 5)), path("M-30-296l14 10M-6-280l14 10M14-266l14 10",
                pen("#f4e0d8", 3)))),
        inked(8, path("M-100-156Q0-126 100-156Q94-30 0-18Q-94-30-100-156Z", radial("#7a1424", "#2a0610 0.7"))),
        fangs({ -100, -156, -50, -140, 0, -136, 50, -140, 100, -156 }, 13, 34, -1),
        fangs({ -90, -64, -46, -30, 0, -20, 46, -30, 90, -64 }, 11, 28, 1),
        mirrored(0, inked(2, ellipse(80, -214, 17, 13, "#10161e")), glare(80, -218, 12, "#ff4a3a"),
            inked(2, leaf(44, -226, 120, -250, 8, -3, darken(skin, 0.45))), path("M6-262q6 4 10 0", pen(INK, 3))),
    }
end

function monsters.anglerfish()
    local skin, lure = "#7a5a4c", "#fff27a"
    local stalk = { 0, -236, 24, -316, 88, -360, 150, -342, 170, -296 }
    -- It lies low in the water, so its jaws are raised above the waterline.
    return place({ y = -40 },
        mirrored(0, inked(4, times(5, function(i) return leaf(146, -110 + i * 18, 222 + i * 6, -170 + i * 34, 16, 6,
            lit("#4c6e74")) end))),
        inked(22, painted(path("M0-250C112-250 176-160 176-64C176-20 166 30 160 60H-160C-166 30-176-20-176-64"
            .. "C-176-160-112-250 0-250Z", lit(skin)),
            speckles("angler", 40, 0, -170, 140, "#f0c8a040"), speckles("anglerDark", 24, 0, -190, 130, "#2a161260"),
            mirrored(0, leaf(26, -222, 120, -204, 5, -10, "#3a2018a0")))),
        inked(8, path("M-158-96Q0-54 158-96Q146 10 0 20Q-146 10-158-96Z", radial("#5a1a28", "#1c0810 0.7"))),
        fangs({ -150, -94, -76, -72, 0, -66, 76, -72, 150, -94 }, 12, 44, -1),
        inked(10, path("M-168-34Q0 40 168-34Q176 20 164 60H-164Q-176 20-168-34Z", lit(darken(skin, 0.1)))),
        fangs({ -140, -30, -70, -2, 0, 4, 70, -2, 140, -30 }, 9, 58, 1),
        fx({ glow = { alpha(lure, 0.6), 18, 0, 0, 1 } }, inked(2, limb(stalk, 7, 4, lit("#6a4a3c")))),
        brush.halo(170, -290, 90, lure, 0.8), fx({ glow = { lure, 10, 0, 0, 2 } },
            inked(2, circle(170, -290, 24, radial("#fff", lure .. " 0.5", "#e0a020")))),
        mirrored(0, inked(2, circle(64, -168, 20, lit(skin))), glare(64, -170, 13, "#d8ff6a"),
            inked(2, leaf(30, -182, 100, -204, 7, -3, darken(skin, 0.4)))))
end

function monsters.pufferfish()
    local skin, belly, spots = "#f2c230", "#fbefc4", "#9a5a1c"
    return {
        mirrored(0, inked(4, path("M140-140C196-190 236-150 226-92C220-60 186-70 150-96Z", lit("#f08a2a")))),
        inked(4, star(0, -150, 196, 150, 30, { lit(darken(skin, 0.2)) })),
        inked(22, painted(circle(0, -150, 158, lit(skin)),
            path("M-170-120Q0-60 170-120V20H-170Z", lit(belly)),
            speckles("puffer", 26, 0, -250, 110, alpha(spots, 0.55)),
            times(14, function(i)
                local x, y = polar(0, -150, 70 + (i * 37) % 70, i * 53)
                return leaf(x, y, x * 1.16, y - 22, 5, 0, alpha(darken(skin, 0.35), 0.8))
            end))),
        mirrored(0, inked(4, circle(62, -196, 40, radial { x = 0.35, y = 0.3, "#fff", "#e8e0d0" })),
            circle(70, -192, 22, "#10161e"), circle(64, -200, 7, "#fff"),
            inked(2, leaf(20, -226, 112, -262, 10, -4, "#6a3410"))),
        inked(4, ellipse(0, -104, 26, 20, "#c84a3a")), ellipse(0, -102, 12, 9, "#5a1010"),
        mirrored(0, path("M-24-124q-20-10-34 4", pen(INK, 2.5))),
    }
end

--- A horned devil ray leaping from the sea, with lightning along its wings.
function monsters.ray()
    local skin, spark, charge, foam = "#33407c", "#fff08a", "#7fe8ff", "#e6f6ff"
    local function bolt(points, width)
        return fx({ glow = { alpha(charge, 0.8), width * 1.6, 0, 0, 2 } },
            path({ "M", points[1], points[2], "L", unpack(points, 3) },
                pen(spark, width, { join = "round", cap = "round" })))
    end
    -- The head and the wings are placed 36 lower than written, on a short body that ends at the waterline.
    local wing = "M0-262C16-266 30-270 40-262C90-270 146-252 190-208C146-196 102-172 82-124C72-100 68-74 68-50"
        .. "C68-36 66-22 64-14H0Z"
    return place({ scale = 1.08 },
        brush.halo(0, -226, 120, charge, 0.45),
        inked(4, limb({ 50, 20, 112, 8, 152, -30, 164, -92, 148, -140 }, 8, 1.5, lit(darken(skin, 0.3)))),
        inked(2, polygon({ 158, -104, 180, -122, 164, -86 }, lit("#c9d6e8"))),
        place({ y = 36 },
            mirrored(0, inked(5, limb({ 38, -264, 58, -296, 54, -326, 36, -338, 26, -320 }, 13, 4,
                lit(darken(skin, 0.15))))),
            inked(20, painted(mirrored(0, path(wing, lit(skin))),
                speckles("ray", 34, 0, -170, 140, "#ffffff22"),
                leaf(0, -250, 0, -10, 22, 0, "#ffffff14"),
                mirrored(0, leaf(44, -262, 190, -210, 5, 12, "#a8b8f070"),
                    leaf(36, -226, 74, -100, 10, 10, "#0c103060"), leaf(120, -190, 186, -208, 6, -4, "#0c103040"),
                    bolt({ 48, -236, 86, -224, 80, -210, 128, -226, 122, -212, 174, -212 }, 4),
                    bolt({ 60, -186, 92, -184, 86, -170, 120, -182 }, 3)))),
            inked(6, path("M-42-266Q0-282 42-266Q30-236 0-232Q-30-236-42-266Z",
                radial("#d8fdff", "#2a9ed8 0.35", "#0a1030 0.8"))),
            bolt({ -16, -256, -4, -262, 2, -252, 16, -258 }, 2),
            mirrored(0, glare(58, -246, 14, spark), brush.sparkle(190, -208, 12, charge))),
        mirrored(0, times(4, function(i)
            local x, y = 54 + i * 24, -6 - i * 10 + (i == 4 and 22 or 0)
            return { leaf(50 + i * 8, 18, x, y, 5, -3, foam), circle(x + 8, y - 10, 3 + i % 2, foam) }
        end)))
end

return monsters
