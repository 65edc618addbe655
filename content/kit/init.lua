-- The art kit: the pieces that give every feature's pictures the same look.
-- `x, y, w, h` is a box; a lone `x, y` is a centre.

local palette = require "kit.palette"
local pictograms = require "kit.pictograms"
local C, P = palette.colour, palette.paint

local kit = { colour = C, paint = P, shaded = palette.shaded, iconNames = sortedKeys(pictograms) }

--- A pictogram that fills a square of `size`. `effects` replace its outline and shadow.
function kit.icon(name, x, y, size, effects)
    local drawing = pictograms[name] or error("the kit has no pictogram " .. tostring(name), 2)
    local outline = math.min(1.2, 130 / size) -- A large pictogram would look clumsy in a line to scale.
    return place({ x = x, y = y, scale = size / 100 },
        fx(effects or { outline = { C.ink, outline }, shadow = { "#00000090", 2, 0, 2 } }, drawing))
end

-- Lettering.

--- Display lettering in gold. `style` overrides the fields of its text style.
function kit.title(words, x, y, size, style)
    return fx({ shadow = { "#000000b0", size / 12, 0, size / 14 } }, text(words, x, y, size,
        merged({ P.goldText, font = "serif", outline = "#2c1606", width = 1 + size / 16, spacing = size / 16 }, style)))
end

--- A white caption that reads on any ground.
function kit.label(words, x, y, size, style)
    return text(words, x, y, size, merged({ "#fff", outline = C.ink, width = 1 + size / 14 }, style))
end

--- A pop-up's or a screen's title as a picture: it matches the theme's title label.
function kit.caption(words, x, y) return kit.label(words, x, y, 30, { "#ffd873", width = 2 }) end

--- A title's gradient in another colour.
function kit.lettering(colour)
    return linear(lighten(colour, 0.85), lighten(colour, 0.45) .. " 0.45", colour .. " 0.62", lighten(colour, 0.25))
end

-- Light.

function kit.glow(x, y, r, colour)
    colour = colour or C.gold
    return circle(x, y, r, radial(colour, alpha(colour, 0.45) .. " 0.35", alpha(colour, 0.12) .. " 0.7",
        alpha(colour, 0)))
end

function kit.rays(x, y, r, colour, count)
    count = count or 14
    local half = r * math.tan(math.pi / count / 2)
    return within(circle(x, y, r, radial("#fff", "#ffffff90 0.45", "#fff0")),
        at(x, y, around(count, polygon({ 0, 0, -half, -r, half, -r }, colour or C.gold))))
end

function kit.sparkle(x, y, r, colour)
    return kit.glow(x, y, r * 0.8, colour) .. star(x, y, r, r * 0.16, 4, "#fff")
end

--- Darkens a picture towards its corners.
function kit.vignette(w, h, opacity)
    return rect(0, 0, w, h, radial { r = 0.75, "#02081200 0.45", alpha("#020812", opacity or 0.7) })
end

--- A whole screen's scene, blurred and darkened so that it does not flicker between the rows of a list.
function kit.outOfFocus(...)
    local scene = join(...)
    return { scene, blur(5, scene), rect(0, 0, 640, 960, "#081c3488"), kit.vignette(640, 960, 0.5) }
end

-- Trim.

function kit.rivet(x, y, r)
    return circle(x, y + 0.8, r + 0.8, "#00000080") ..
        circle(x, y, r, radial { x = 0.35, y = 0.3, r = 0.75, "#fff8d8", "#dba644 0.5", "#7a4c14" })
end

--- A moulded rim just inside the box. Options: `r`, `width`, `paint`.
function kit.frame(x, y, w, h, options)
    options = options or {}
    local width = options.width or 4
    return fx({ bevel = width / 2.5, outline = { "#1a1006", 1 } }, rect(x + 1 + width / 2, y + 1 + width / 2,
        w - 2 - width, h - 2 - width, pen(options.paint or P.brass, width, { r = (options.r or 12) - width / 2 })))
end

--- Draws `corner`, made for the upper left corner at the origin, in all four corners of the box.
function kit.corners(x, y, w, h, corner)
    return mirrored(x + w / 2, at(x, y, corner), place({ x = x, y = y + h, scaleY = -1 }, corner))
end

--- Riveted brass plates, 34 long, over the corners of a box.
function kit.brackets(x, y, w, h)
    local plate = path("M1 10Q1 1 10 1H34Q33 9 24 9Q19 10 19 15Q19 19 15 19Q10 19 9 24Q9 33 1 34Z", "#d9a441")
    return fx({ bevel = 2, outline = { "#1a1006", 1 }, shadow = { nil, 2, 0, 1 } }, kit.corners(x, y, w, h, plate)) ..
        join(each({ { x + 10, y + 10 }, { x + w - 10, y + 10 }, { x + 10, y + h - 10 }, { x + w - 10, y + h - 10 } },
            function(point) return kit.rivet(point[1], point[2], 3.2) end))
end

local function strand(width)
    return place({ rotate = 38 }, ellipse(0, 0, width * 0.3, width * 0.62,
        { across("#f0d9a0", "#a87c3c"), stroke = "#4a2e10", width = width / 9 }))
end

function kit.rope(x1, y1, x2, y2, width)
    local length, piece = math.sqrt((x2 - x1) ^ 2 + (y2 - y1) ^ 2), strand(width)
    local count = math.ceil(length / (width * 0.68))
    return place({ x = x1, y = y1, rotate = math.deg(math.atan2(y2 - y1, x2 - x1)) },
        times(count + 1, function(i) return at((i - 1) * length / count, 0, piece) end))
end

function kit.ropeRing(x, y, r, width)
    return at(x, y, around(math.ceil(2 * math.pi * r / (width * 0.68)), at(0, -r, strand(width))))
end

--- A brass rule that fades towards its ends.
function kit.divider(x, y, w)
    return rect(x - w / 2, y - 1, w, 2, across("#d9a44100", "#d9a441 0.25", "#ffe9a8", "#d9a441 0.75", "#d9a44100")) ..
        fx({ outline = { "#1a1006", 0.8 } }, star(x, y, 5, 3.5, 4, P.gold), mirrored(x, circle(x - 13, y, 2, C.gold)))
end

-- Surfaces.

--- A navy (or other coloured) panel in a brass rim. Options: `colour`, and those of `frame`.
function kit.panel(x, y, w, h, options)
    options = options or {}
    local colour = options.colour or C.navy
    return fx({ inner = { "#000814c0", 8, 0, 2 } }, rect(x + 2, y + 2, w - 4, h - 4,
        { linear(mix(colour, "#5aa8e0", 0.16), darken(colour, 0.22)), r = options.r or 12 })) .. kit.frame(x, y, w, h,
        options)
end

--- A dark hollow, for a picture or a figure to lie in.
function kit.well(x, y, w, h, r)
    return rect(x + 0.5, y + 1.5, w - 1, h - 2, pen("#8fc4e840", 1, { r = r or 10 })) ..
        fx({ inner = { "#000000d0", 5, 0, 2 } }, rect(x + 1, y + 1, w - 2, h - 3, { "#081a2ee0", r = r or 10 }))
end

function kit.parchment(x, y, w, h, r)
    return fx({ grain = { 0.035, 26, 18 }, inner = { "#96601ea0", 12, 0, 0 }, outline = { "#5a3a14", 1 } },
        fx({ grain = { 0.025, 1.5, 1.5 } }, rect(x + 1, y + 1, w - 2, h - 2, { C.parchment, r = r or 6 })))
end

--- Level planks, each about `plank` high.
function kit.wood(x, y, w, h, plank, colour)
    local count, random = math.max(1, math.floor(h / (plank or 40) + 0.5)), seeded(w + h)
    return rect(x, y, w, h, C.umber) .. fx({ grain = { 0.16, 90, 2.5 }, bevel = { 1.5, 0.5 } }, times(count, function(i)
        return rect(x, y + (i - 1) * h / count, w, h / count - 1.5, darken(colour or C.wood, random(0.1, 0.3)))
    end))
end

--- An enamelled button in a brass rim, without its caption.
function kit.button(x, y, w, h, colour, pressed)
    colour = colour or C.teal
    local r = math.min(16, h * 0.3)
    local face = pressed and linear(darken(colour, 0.5), darken(colour, 0.15))
        or linear(lighten(colour, 0.14), darken(colour, 0.08) .. " 0.5", darken(colour, 0.32) .. " 0.85",
            darken(colour, 0.12))
    return join(
        fx({ shadow = { "#00000090", 1.5, 0, 2 },
            inner = pressed and { "#000000c0", 7, 0, 4 } or { darken(colour, 0.6), 5, 0, 0 } },
            rect(x + 3, y + 2, w - 6, h - 7, { face, r = r })),
        not pressed and rect(x + 9, y + 8, w - 18, (h - 18) / 2, { linear("#ffffff58", "#ffffff0c"), r = r - 7 }),
        kit.frame(x + 1, y, w - 2, h - 3, { r = r, width = h > 50 and 4 or 3 }))
end

--- A round enamel plate in a brass ring: the ground for a pictogram.
function kit.medallion(x, y, r, colour)
    colour = colour or C.teal
    local ring = math.max(3, r * 0.13)
    return fx({ shadow = { nil, r / 16, 0, r / 16 }, inner = { "#00081890", r / 4, 0, r / 12 } },
        circle(x, y, r - 2, radial { y = 0.38, r = 0.65, lighten(colour, 0.22), colour .. " 0.5",
            darken(colour, 0.3) })) ..
        fx({ bevel = ring / 2.4, outline = { "#1a1006", 1 } }, circle(x, y, r - 1 - ring / 2, pen(P.brass, ring)))
end

kit.sign = {
    cross = "M-10-10L10 10M10-10L-10 10",
    chevron = "M-11 5L0-7L11 5",
    back = "M13 0H-12M-2-11L-13 0L-2 11",
    plus = "M-13 0H13M0-13V13",
    minus = "M-13 0H13",
}

--- A round button that fills a picture of `size`, with one of `kit.sign` turned by `degrees`.
function kit.signButton(size, colour, sign, degrees)
    local effects = { bevel = 1.5, outline = { darken(colour, 0.7), 1.2 }, shadow = { nil, 1.5, 0, 2 } }
    return kit.medallion(size / 2, size / 2 - 1, size / 2 - 3, colour) ..
        place({ x = size / 2, y = size / 2 - 1, scale = size / 64, rotate = degrees },
            fx(effects, path(sign, pen("#fff3d0", 7))))
end

--- A swallow-tailed banner for a title.
function kit.ribbon(x, y, w, h, colour)
    colour = colour or C.red
    local tail, band = h * 0.7, h * 0.8
    local cloth = { bevel = { 2, 0.6 }, outline = { "#1a0a06", 1 }, shadow = { nil, 2, 0, 1 } }
    return at(x, y,
        mirrored(w / 2, fx(cloth, polygon({ 2, h * 0.24, tail * 1.4, h * 0.24, tail * 1.4, h - 3, 2, h - 3, tail * 0.45,
            h * 0.6 }, darken(colour, 0.3))),
            polygon({ tail, band, tail * 1.4, band, tail * 1.4, h - 3 }, darken(colour, 0.65))),
        fx(cloth, rect(tail, 2, w - 2 * tail, band - 2, { linear(lighten(colour, 0.1), darken(colour, 0.3)), r = 3 })),
        each({ 6, band - 6 }, function(top) return rect(tail + 2, top, w - 2 * tail - 4, 1.6, "#f4cc6cd0") end))
end

--- A rubber stamp such as “已领取”, slightly askew.
function kit.stamp(words, x, y, size, colour)
    colour = colour or C.red
    local w, h = textWidth(words, size) + size * 0.7, size * 1.5
    return place({ x = x, y = y, rotate = -12 }, fx({ grain = { 0.25 } },
        rect(-w / 2, -h / 2, w, h, { "#fff4e0d0", stroke = colour, width = size / 8, r = size / 4 }),
        text(words, 0, 0, size, colour)))
end

--- The game's name, in a box of 560 × 270.
function kit.logo()
    return { kit.glow(280, 120, 130, "#ffe9b0"), kit.icon("wheel", 280, 112, 210),
        kit.title("BRISKO", 280, 118, 116, { width = 9, spacing = 4 }),
        kit.ribbon(140, 196, 280, 52), kit.label("海 战 卡 牌", 280, 218, 26) }
end

--- A compass rose in one colour, as charts have.
function kit.rose(x, y, r, colour)
    local thin = pen(colour, math.max(1, r / 160))
    local function points(length, width)
        return around(4, polygon({ 0, -length, width, -width, 0, 0 }, colour),
            polygon({ 0, -length, -width, -width, 0, 0 }, thin))
    end
    return at(x, y, circle(0, 0, r * 0.82, thin), circle(0, 0, r * 0.76, thin), circle(0, 0, r * 0.45, thin),
        around(72, line(0, -r * 0.82, 0, -r * 0.76, thin)), place({ rotate = 45 }, points(r * 0.68, r * 0.08)),
        points(r, r * 0.11))
end

--- A night-blue sea chart, quiet enough to lie behind lists and text.
function kit.chart(w, h)
    local random, faint = seeded(w * h), "#7fd0e0"
    local function coast(x, y, r)
        local bulges = times(3, function() return random(0, 360) end)
        return times(3, function(ring)
            return polygon(times(90, function(i)
                local wobble = 0
                for k, phase in ipairs(bulges) do
                    wobble = wobble + math.sin(math.rad(i * 4 * (k * k + 1) + phase)) * 0.2 / k
                end
                return { polar(x, y, r * (1 + wobble) + (ring - 1) * 16, i * 4) }
            end), { ring == 1 and alpha(faint, 0.05) or "none", stroke = alpha(faint, 0.16 / ring), width = 1.5 })
        end)
    end
    return join(
        fx({ grain = { 0.07, 70, 50 } }, rect(0, 0, w, h, linear("#14466a", "#0e3052 0.5", "#091e38"))),
        times(w / 80, function(i) return rect(i * 80 - 40, 0, 1, h, alpha(faint, 0.06)) end),
        times(h / 80, function(i) return rect(0, i * 80 - 40, w, 1, alpha(faint, 0.06)) end),
        at(w / 2, h * 0.54, around(16, line(0, 0, 0, w + h, pen(alpha(faint, 0.06), 1)))),
        coast(w * 0.02, h * 0.24, 110), coast(w * 0.98, h * 0.8, 130), coast(w * 0.86, h * 0.2, 36),
        coast(w * 0.14, h * 0.84, 44),
        fade(0.11, kit.rose(w / 2, h * 0.54, 240, faint)), kit.vignette(w, h, 0.55))
end

return kit
