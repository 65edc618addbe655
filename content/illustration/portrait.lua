-- A head and shoulders, turned a little to the right. The origin lies between the brows; the head is some 120 wide,
-- and the figure ends 290 below.

local brush = require "illustration.brush"
local INK, inked, leaf, painted = brush.INK, brush.inked, brush.leaf, brush.painted

--- How far the features lie right of the head's middle.
local TURN = 6

local FACES = {
    fine = "M-57-30C-60-104 60-104 57-30C59 6 56 32 44 52C34 68 16 83 5 84C-8 83-30 70-42 53C-54 34-58 6-57-30Z",
    young = "M-58-30C-60-104 60-104 58-30C61 6 60 34 48 54C38 70 18 80 4 80C-12 80-34 71-46 54C-58 34-60 6-58-30Z",
    lean = "M-57-30C-60-104 60-104 57-30L57 16Q54 44 44 62L19 89Q5 94-9 89L-42 63Q-54 44-57 16Z",
    square = "M-61-30C-64-104 64-104 61-30L62 20Q62 50 54 66L26 91Q5 97-18 91L-52 67Q-62 50-62 20Z",
    round = "M-58-30C-60-104 60-104 58-30C64 0 76 24 74 52C70 88 34 100 4 100C-28 100-68 88-73 52C-75 24-64 0-58-30Z",
}

local function flesh(skin, share) return mix(skin, "#8f3a3c", share) end

--- The eye on the right of the picture; `side` -1 gives the other one, still looking the same way.
local function eye(who, side)
    local open = who.eyeOpening or (who.lashes and 13 or 8)
    local lid = { "M-14 3C-9", -open, 8, -open - 2, 17, -2 }
    local white = path({ lid, "C13", open * 0.75, -7, open * 0.85, "-14 3Z" }, linear("#b9b4c8", "#fff 0.55"))
    local radius, look = math.max(6.5, open * 0.7), 1 - side
    local drawing = who.squint and path("M-13 3Q1-9 16 3", pen(INK, 3.5)) or {
        painted(white,
            circle(look, -0.5, radius, { linear(darken(who.eyes, 0.7), who.eyes .. " 0.6", lighten(who.eyes, 0.5)),
                stroke = darken(who.eyes, 0.7), width = 1.2 }),
            circle(look, -1, radius * 0.42, INK), circle(look - 3 * side, -3.5, radius * 0.3, "#fff")),
        path({ lid, who.lashes and "L23-7L16-7C6" or "L18-4C8", -open - (who.lashes and 7 or 5), -11, -open - 2,
            "-14 3Z" },
            { INK, stroke = INK, width = 1 }),
        leaf(-4, open * 0.66 + 1, 15, 2, 0.8, -4, flesh(who.skin, 0.75)),
        leaf(-11, -open + 1, 15, -open - 1, 0.7, 8, flesh(who.skin, 0.5)),
    }
    return place({ x = TURN + side * 26, y = 5, scaleX = side * (side > 0 and 0.92 or 1) }, drawing)
end

--- `frown` lowers the inner ends.
local function brows(who)
    local frown, weight = who.frown or 0, who.brow or (who.lashes and 2.2 or 4.5)
    local y = who.lashes and -19 or -14
    return mirrored(TURN, leaf(TURN + 9, y + frown, TURN + 47, y - frown * 0.7, weight, 7,
        { darken(who.hair, 0.25), stroke = darken(who.hair, 0.55), width = 0.8 }))
end

local function nose(who)
    local shade, deep = flesh(who.skin, 0.3), flesh(who.skin, 0.7)
    if who.lashes or who.face == "young" then
        return at(TURN, 0, path("M3 16Q5 28 9 34L1 39Q5 30 3 16Z", shade), leaf(-3, 37, 8, 36, 1, -3, deep))
    end
    return at(TURN, 0, path("M4-6Q6 16 15 32Q14 42 0 44L-9 40Q6 38 7 32Z", shade),
        path("M-10 32Q-13 39-6 39Q2 44 9 39Q15 38 13 31", pen(deep, 1.7)), leaf(0, 8, 1, 32, 2, 0, "#ffffff50"))
end

local MOUTHS = {
    smile = function(lip) return { leaf(-15, -2, 16, -3, 1.6, -9, "#5a2226"), leaf(-6, 8, 7, 8, 1.6, -2, lip) } end,
    firm = function(lip) return { leaf(-17, 3, 17, 3, 1.8, 4, "#4a1c20"), leaf(-8, 9, 9, 9, 2.2, -1, lip) } end,
    lips = function(lip)
        return { path("M-13-1Q-5-5 0-3Q5-6 14-3Q8 9 0 8Q-8 8-13-1Z", lip), leaf(-15, -1, 16, -4, 1.1, -6, "#5a1a26"),
            ellipse(-1, 4.5, 4, 1.2, "#ffffff80") }
    end,
    grin = function()
        local open = "M-20-5Q0 0 22-8Q16 16 1 16Q-14 15-20-5Z"
        return { painted(path(open, "#5c1620"), ellipse(2, 17, 12, 8, "#e06a6a"),
            path("M-22-8H24V-1Q0 9-22 2Z", "#fff")),
            path(open, pen("#4a1c20", 1.6)) }
    end,
}

local function face(who)
    local skin = who.skin
    return {
        inked(3, mirrored(0, ellipse(60, 14, 9, 17, skin), leaf(62, 3, 62, 24, 2.5, 4, flesh(skin, 0.45)))),
        fx({ inner = { alpha(flesh(skin, 0.62), 0.6), 3, -10, -4 }, outline = { "#3a1a1e", 1.5 } },
            painted(path(FACES[who.face], linear { angle = 30, lighten(skin, 0.2), skin, flesh(skin, 0.1) }),
                mirrored(TURN, brush.halo(TURN + 34, 32, 22, "#f0584c", who.lashes and 0.4 or 0.22),
                    brush.halo(TURN + 22, -2, 24, flesh(skin, 0.6), 0.3)))),
        who.aged and mirrored(TURN, path("M20 19Q32 24 44 17M50 4l7-2M50 9l6 2M23 38Q32 48 32 60",
            pen(flesh(skin, 0.5), 1.3))),
        eye(who, -1), eye(who, 1), nose(who),
    }
end

--- Draws a person from a table of features. `behind`, `hairBehind`, `clothes`, `marks`, `beard`, `fringe`, `hat` and
--- `front` are drawings, in that order; `rim` is the colour of the light that catches the figure's right edge.
return function(who)
    local function head(...) return place({ y = 72, rotate = who.tilt or 0 }, at(0, -60, ...)) end
    local neck = who.neck or (who.lashes and 22 or 30)
    return fx({ inner = { alpha(who.rim, 0.75), 2, -5, 2 }, glow = { alpha(who.rim, 0.45), 14, 0, 0, 1 } },
        who.behind,
        head(who.hairBehind),
        inked(5, painted(path({ "M", -neck, 40, "V94Q", -neck, 112, -neck - 40, 128, "L0 220L", neck + 40, 128,
            "Q", neck, 112, neck, 94, "V40Z" }, who.skin), ellipse(8, 80, 46, 36, flesh(who.skin, 0.38)))),
        who.clothes,
        head(face(who), who.marks, who.beard,
            at(TURN, who.lashes and 56 or 59, MOUTHS[who.mouth](who.lip or flesh(who.skin, 0.35))),
            who.moustache, who.fringe, brows(who), who.hat),
        who.front)
end
