-- The strokes and materials that all illustrations share. Light falls from the upper left.

local kit = require "kit"

local brush = {}

brush.INK = "#17121f"
brush.GOLD = "#e9b949"

brush.brass = linear { angle = 60, "#fff2b8", "#e9b949 0.35", "#9a6119 0.75", "#d49a35" }
brush.steel = linear { angle = 30, "#ffffff", "#c4d2de 0.35", "#66788f 0.7", "#a9bccd" }
brush.iron = linear { angle = 40, "#9aa7b8", "#4b5668 0.45", "#232a38" }
brush.wood = linear { angle = 50, "#c58a4c", "#8a5428 0.5", "#55301a" }

--- A colour from its lit side to its shaded one.
function brush.lit(colour)
    return linear { angle = 55, lighten(colour, 0.2), colour .. " 0.45", mix(colour, "#140c28", 0.45) }
end

--- Outlines a part and rounds it off with a shadow along its far edge, `depth` wide.
function brush.inked(depth, ...)
    return fx({ inner = { "#1a0c3060", depth * 0.35, -depth, -depth * 0.5 }, outline = { brush.INK, 1.5 } }, ...)
end

--- Like `inked`, for a part that also throws a shadow on what lies under it.
function brush.raised(depth, ...)
    return fx({ shadow = { "#1a0c2080", 3, 2, 5 } }, brush.inked(depth, ...))
end

--- Hard, shiny things.
function brush.polished(...)
    return fx({ bevel = { 2.5, 0.9 }, outline = { brush.INK, 1.5 } }, ...)
end

--- Draws `...` only where `base` is.
function brush.painted(base, ...)
    return fx({}, base, fx({ blend = "atop" }, ...))
end

function brush.halo(x, y, radius, colour, strength)
    return circle(x, y, radius,
        radial(alpha(colour, strength), alpha(colour, strength * 0.35) .. " 0.4", alpha(colour, 0)))
end

--- A stroke that is pointed at both ends and bows sideways by `bend`.
function brush.leaf(x1, y1, x2, y2, width, bend, style)
    local length = math.sqrt((x2 - x1) ^ 2 + (y2 - y1) ^ 2)
    local function control(offset)
        return { (x1 + x2) / 2 + (y2 - y1) / length * offset, (y1 + y2) / 2 - (x2 - x1) / length * offset }
    end
    return path({ "M", x1, y1, "Q", control(bend + width), x2, y2, "Q", control(bend - width), x1, y1, "Z" }, style)
end

--- The point at `share` of a smooth curve through the points, and the unit normal there.
function brush.along(points, share)
    local count = #points / 2
    local position = math.min(share * (count - 1), count - 1 - 1e-6)
    local index, t = math.floor(position), position % 1
    local function axis(offset)
        local function knot(i) return points[2 * math.max(0, math.min(count - 1, index + i)) + offset] end
        local a, b, c, d = knot(-1), knot(0), knot(1), knot(2)
        local square, cube = 2 * a - 5 * b + 4 * c - d, 3 * (b - c) + d - a
        return b + t * (c - a + t * (square + t * cube)) / 2, c - a + t * (2 * square + 3 * t * cube)
    end
    local x, dx = axis(1)
    local y, dy = axis(2)
    local length = math.sqrt(dx * dx + dy * dy)
    return x, y, dy / length, -dx / length
end

--- A smooth curve through the points whose half width runs from `first` to `last`.
function brush.limb(points, first, last, style)
    local steps, outline = 4 * #points, {}
    for i = 0, steps do
        local x, y, nx, ny = brush.along(points, i / steps)
        local half = first + (last - first) * i / steps
        outline[i + 1] = ("%.1f %.1f"):format(x + nx * half, y + ny * half)
        outline[2 * steps + 2 - i] = ("%.1f %.1f"):format(x - nx * half, y - ny * half)
    end
    return polygon(outline, style)
end

function brush.sparkle(x, y, size, colour) return kit.sparkle(x, y, size, colour or "#fff") end

function brush.gem(x, y, radius, colour)
    return {
        circle(x, y, radius, { radial { x = 0.6, y = 0.7, r = 0.7, lighten(colour, 0.5), colour, darken(colour, 0.6) },
            stroke = "#7a4a12", width = radius * 0.2 }),
        ellipse(x - radius * 0.3, y - radius * 0.35, radius * 0.3, radius * 0.22, "#ffffffd0"),
    }
end

--- Beams of light around a point.
function brush.rays(x, y, length, count, colour)
    local fading = linear { from = { 0, 0 }, to = { 0, -length }, colour, alpha(colour, 0) }
    local half = length * 1.3 / count
    return place({ x = x, y = y, rotate = 7 }, around(count, polygon({ 0, 0, -half, -length, half, -length }, fading)))
end

--- A skull over crossed bones, some 60 wide.
function brush.skull(colour, holes)
    return {
        mirrored(0, line(-26, 2, 26, 30, pen(colour, 5)), circle(-28, 0, 4.5, colour), circle(28, 32, 4.5, colour)),
        path("M-16 0C-20-26 20-26 16 0Q15 6 10 8V16H-10V8Q-15 6-16 0Z", { colour, stroke = holes, width = 1.5 }),
        mirrored(0, ellipse(7, -3, 4.6, 5, holes), line(3, 11, 3, 16, pen(holes, 1.2))),
        polygon({ 0, 2, 2.5, 8, -2.5, 8 }, holes),
    }
end

return brush
