-- Turns a subject into the pictures that the client asks for. A plate is a drawing of WIDTH × HEIGHT together with
-- the square of it that tells the subject at a glance.

local brush = require "illustration.brush"
local kit = require "kit"
local objects = require "illustration.objects"
local seascape = require "illustration.seascape"

local mounts = { WIDTH = 420, HEIGHT = 540, SMALL = 90 }
local WIDTH, HEIGHT, SMALL = mounts.WIDTH, mounts.HEIGHT, mounts.SMALL

--- By quality; deeper shades of the colours that card names are written in.
local QUALITY_COLOURS = { "#a9b4c0", "#45c04a", "#2f9ff0", "#bd52ea", "#ffa928" }

function mounts.portrait(weather, seed, figure)
    local view = seascape(weather, WIDTH, HEIGHT, 390, seed)
    return { focus = { 210, 216, 284 }, drawing = join(view:sky(), view:land(-80, 130, 70, 3, 0.3),
        view:sea(),
        view:air(), place({ x = 208, y = 216, scale = 1.22 }, figure)) }
end

--- Something afloat, whose origin lies on its waterline.
function mounts.afloat(weather, seed, subject)
    local view = seascape(weather, WIDTH, HEIGHT, 370, seed)
    return { focus = { 210, 272, 376 }, drawing = join(view:sky(), view:land(-60, 130, 60, 3, 0.3),
        view:sea(),
        at(210, 428, subject), view:swell(434, 13, 90), view:swell(496, 26, 170), view:air()) }
end

--- An object in a glory of its quality's colour.
function mounts.showpiece(quality, seed, object)
    local colour, random = QUALITY_COLOURS[quality], seeded(seed)
    local x, y = WIDTH / 2, 256
    return { focus = { x, y, 396 }, drawing = join(
        rect(0, 0, WIDTH, HEIGHT, radial { y = 0.47, r = 0.72, lighten(colour, 0.15),
            mix(colour, "#0c1a36", 0.62) .. " 0.5", "#070e20" }),
        brush.rays(x, y, 380, 6 + 3 * quality, alpha(lighten(colour, 0.6), 0.3)),
        fade(0.2, at(x, y, objects.compassRose(250, "#fff", "#ffffff50"),
            circle(0, 0, 194, pen("#fff", 8, { dash = "2,10", cap = "butt" })))),
        times(4, function(i)
            return path({ "M", -30 - i * 23, 452 + i * 20, times(8, function() return "q20 0 34-16q14 16 34 16" end),
                "V560H-130Z" },
                { alpha("#070e20", 0.4), stroke = alpha(colour, 0.45), width = 1.5 })
        end),
        times(quality * 4, function() return brush.sparkle(random(20, 400), random(20, 440), random(3, 9), colour) end),
        fx({ shadow = { "#000000b0", 10, 6, 12 } }, place({ x = x, y = y, scale = 1.12 }, object))) }
end

--- A figure's head in a round brass frame.
function mounts.cameo(x, y, r, figure)
    return { kit.medallion(x, y, r), within(circle(x, y, r * 0.87 - 1, "#000"),
        circle(x, y, r, radial { y = 0.4, "#b8f0f0", "#1c8ca8" }),
        place({ x = x - r * 0.02, y = y - r * 0.07, scale = r / 158 }, figure)) }
end

local function rim(width, height, radius, weight, quality)
    local colour, inset = QUALITY_COLOURS[quality], weight / 2 + 1
    local function edge(by, paint, thickness)
        return rect(by, by, width - 2 * by, height - 2 * by, pen(paint, thickness, { r = radius - by }))
    end
    return { edge(inset, "#0a1020", weight + 2),
        edge(inset, linear { angle = 65, lighten(colour, 0.75), colour .. " 0.35", darken(colour, 0.4) .. " 0.8",
            colour }, weight) }
end

--- Declares `<folder>/big/<id>.jpg`, bare, and `<folder>/small/<id>.png`, in a rim that shows the quality.
function mounts.declare(folder, id, quality, plate)
    local x, y, side = unpack(plate.focus)
    local scale = SMALL / side
    picture(("resource/cartoon/%s/big/%s.jpg"):format(folder, id), WIDTH, HEIGHT, plate.drawing)
    picture(("resource/cartoon/%s/small/%s.png"):format(folder, id), SMALL, SMALL,
        within(rect(1, 1, SMALL - 2, SMALL - 2, { "#000", r = 10 }),
            place({ x = SMALL / 2 - x * scale, y = SMALL / 2 - y * scale, scale = scale }, plate.drawing)),
        rim(SMALL, SMALL, 11, 3, quality))
end

--- Declares the finished, named card from which a new player chooses: 336 × 432.
function mounts.declareLoginCard(card, plate)
    local scale = 0.8
    local width, height = WIDTH * scale, HEIGHT * scale
    picture(("resource/cartoon/loginCard/%s.png"):format(card.id), width, height,
        within(rect(2, 2, width - 4, height - 4, { "#000", r = 20 }), place({ scale = scale }, plate.drawing),
            rect(0, height - 130, width, 130, linear("#070e2000", "#070e20d8 0.5", "#070e20f0"))),
        text(card.name, width / 2, height - 66, 34, { "#fff2c8", outline = "#0a1020", font = "serif" }),
        text(card.skillName .. " · " .. card.skillInfo, width / 2, height - 31, 20, { "#bfe6f5", fit = width - 36 }),
        rim(width, height, 22, 8, card.quality),
        rect(12, 12, width - 24, height - 24, pen(brush.GOLD, 1.5, { r = 11 })))
end

return mounts
