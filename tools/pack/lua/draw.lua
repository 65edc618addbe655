-- Drawing: every function returns SVG markup, and takes markup in any nesting of lists.

function join(...)
    return table.concat(flatten { ... })
end

-- Colours are "#rgb", "#rrggbb" or "#rrggbbaa".

local function channels(colour)
    local hex = type(colour) == "string" and colour:match("^#(%x+)$") or ""
    if #hex == 3 or #hex == 4 then hex = hex:gsub(".", "%0%0") end
    if #hex ~= 6 and #hex ~= 8 then error(tostring(colour) .. " is not a colour", 0) end
    local function byte(at) return tonumber((hex .. "ff"):sub(at, at + 1), 16) end
    return byte(1), byte(3), byte(5), byte(7)
end

local function hexOf(...)
    return "#" .. join(each({ ... }, function(value)
        return ("%02x"):format(math.max(0, math.min(255, value + 0.5)))
    end))
end

function mix(from, to, share)
    local target = { channels(to) }
    return hexOf(unpack(each({ channels(from) }, function(value, i) return value + (target[i] - value) * share end)))
end

function lighten(colour, share) return mix(colour, "#fff", share) end
function darken(colour, share) return mix(colour, "#000", share) end

function alpha(colour, opacity)
    local r, g, b = channels(colour)
    return hexOf(r, g, b, opacity * 255)
end

local function element(name, attributes, content)
    local pairs = each(sortedKeys(attributes), function(key) return (' %s="%s"'):format(key, attributes[key]) end)
    return "<" .. name .. join(pairs) .. (content and ">" .. content .. "</" .. name .. ">" or "/>")
end

-- SVG keeps a colour's alpha in an attribute of its own.
local function setPaint(attributes, name, opacityName, paint)
    if paint:sub(1, 1) == "#" then
        local r, g, b, a = channels(paint)
        paint = hexOf(r, g, b)
        attributes[opacityName] = a < 255 and a / 255 or nil
    end
    attributes[name] = paint
    return attributes
end

-- Gradients are named after their content; a picture defines those that its markup mentions.

local gradients = {}

local function gradient(name, attributes, stops)
    local content = join(each(stops, function(stop, i)
        local colour, offset = stop:match("^(%S+)%s*(.*)$")
        return element("stop", setPaint({ offset = tonumber(offset) or (i - 1) / (#stops - 1) },
            "stop-color", "stop-opacity", colour))
    end))
    attributes.id = "g" .. host.digest(element(name, attributes, content)):sub(1, 10)
    gradients[attributes.id] = element(name, attributes, content)
    return "url(#" .. attributes.id .. ")"
end

local function stopsOf(first, ...)
    return type(first) == "table" and first or { first, ... }
end

--- From top to bottom; `angle` 0 runs to the right. `from` and `to` are points of the drawing.
function linear(...)
    local stops = stopsOf(...)
    if stops.from then
        return gradient("linearGradient", { gradientUnits = "userSpaceOnUse",
            x1 = stops.from[1], y1 = stops.from[2], x2 = stops.to[1], y2 = stops.to[2] }, stops)
    end
    local dx, dy = polar(0, 0, 0.5, (stops.angle or 90) + 90)
    return gradient("linearGradient", { x1 = 0.5 - dx, y1 = 0.5 - dy, x2 = 0.5 + dx, y2 = 0.5 + dy }, stops)
end

function across(...) return linear { angle = 0, ... } end

--- From the centre outwards; `x`, `y` and `r` are shares of the shape's box.
function radial(...)
    local stops = stopsOf(...)
    local x, y = stops.x or 0.5, stops.y or 0.5
    return gradient("radialGradient", { cx = x, cy = y, fx = x, fy = y, r = stops.r or 0.5 }, stops)
end

function svgDocument(width, height, ...)
    local body, used = join(...), {}
    for id in body:gmatch("url%(#(g%x+)%)") do used[id] = gradients[id] end
    local definitions = join(each(sortedKeys(used), function(id) return used[id] end))
    return element("svg", { width = width, height = height }, element("defs", {}, definitions) .. body)
end

-- Shapes. A style is a paint, or a table whose first item is the fill.

local STYLE = { fill = 1, stroke = 1, width = 1, opacity = 1, r = 1, dash = 1, cap = 1, join = 1, evenodd = 1 }

local function styleOf(style)
    return type(style) == "table" and style or { style }
end

local function shape(name, attributes, style)
    style = styleOf(style)
    checkFields(style, STYLE, "a style")
    setPaint(attributes, "fill", "fill-opacity", style.fill or style[1] or "none")
    if style.stroke then
        setPaint(attributes, "stroke", "stroke-opacity", style.stroke)
        attributes["stroke-width"] = style.width or 1
        attributes["stroke-linecap"] = style.cap or "round"
        attributes["stroke-linejoin"] = style.join or "round"
        attributes["stroke-dasharray"] = style.dash
    end
    attributes["fill-rule"] = style.evenodd and "evenodd" or nil
    attributes.opacity = style.opacity
    return element(name, attributes)
end

--- The style of a bare line.
function pen(paint, width, more) return merged({ stroke = paint, width = width }, more) end

function rect(x, y, width, height, style)
    local r = styleOf(style).r
    r = r and r > 0 and math.min(r, width / 2, height / 2) or nil
    return shape("rect", { x = x, y = y, width = width, height = height, rx = r, ry = r }, style)
end

function circle(x, y, r, style) return shape("circle", { cx = x, cy = y, r = r }, style) end
function ellipse(x, y, rx, ry, style) return shape("ellipse", { cx = x, cy = y, rx = rx, ry = ry }, style) end
function line(x1, y1, x2, y2, style) return shape("line", { x1 = x1, y1 = y1, x2 = x2, y2 = y2 }, style) end

--- `data` is SVG path data, or a list of its commands and numbers.
function path(data, style) return shape("path", { d = table.concat(flatten { data }, " ") }, style) end

function polygon(points, style) return path({ "M", points, "Z" }, style) end

--- The point at a distance from (x, y), with degrees running clockwise from straight up.
function polar(x, y, distance, degrees)
    return x + distance * math.sin(math.rad(degrees)), y - distance * math.cos(math.rad(degrees))
end

function star(x, y, outer, inner, points, style)
    return polygon(times(2 * points, function(i)
        return { polar(x, y, i % 2 == 1 and outer or inner, (i - 1) * 180 / points) }
    end), style)
end

-- Placing.

local PLACEMENT = { x = 1, y = 1, scale = 1, scaleX = 1, scaleY = 1, rotate = 1, skew = 1 }

--- Scales, skews and rotates about the origin, then moves.
function place(how, ...)
    checkFields(how, PLACEMENT, "place")
    local scale = how.scale or 1
    return element("g", { transform = ("translate(%g %g) rotate(%g) skewX(%g) scale(%g %g)"):format(
        how.x or 0, how.y or 0, how.rotate or 0, how.skew or 0,
        scale * (how.scaleX or 1), scale * (how.scaleY or 1)) }, join(...))
end

function at(x, y, ...) return place({ x = x, y = y }, ...) end

--- The drawing and its mirror image about the vertical line through `x`.
function mirrored(x, ...) return join(...) .. place({ x = 2 * x, scaleX = -1 }, ...) end

--- The drawing `count` times around the origin.
function around(count, ...)
    local drawing = join(...)
    return join(times(count, function(i) return place({ rotate = (i - 1) * 360 / count }, drawing) end))
end

-- Lettering.

local TEXT = { fill = 1, outline = 1, width = 1, align = 1, font = 1, spacing = 1, fit = 1 }
local ALIGN = { left = 0, center = 0.5, right = 1 }

local function lettering(words, size, style)
    local data, width = host.lettering(words, style.font or "sans", (style.spacing or 0) * 100 / size)
    return data, width * size / 100
end

function textWidth(words, size, style)
    return (select(2, lettering(words, size, styleOf(style))))
end

--- One line, centred on (x, y) unless `align` says otherwise, shrunk to `fit` when it is wider.
function text(words, x, y, size, style)
    style = styleOf(style)
    checkFields(style, TEXT, "a text's style")
    local data, width = lettering(words, size, style)
    local shrink = style.fit and math.min(1, style.fit / width) or 1
    local scale = shrink * size / 100
    return place({ x = x - shrink * width * ALIGN[style.align or "center"], y = y, scale = scale },
        style.outline and path(data, { style.outline, stroke = style.outline, width = 2 * (style.width or 2) / scale }),
        path(data, style.fill or style[1] or "#fff"))
end

-- Effects. Each lists its arguments' defaults; a lone number stands for the first numeric one.

local EFFECTS = {
    grain = { 0.06, 2, 2 },                  -- amount, speck width, speck height
    saturation = { 0 },
    tint = { "#00000080" },
    inner = { "#000000a0", 4, 0, 2, 1 },     -- colour, radius, dx, dy, strength
    bevel = { 2, 1 },                        -- radius, depth
    outline = { "#0a1420", 2 },              -- colour, width
    glow = { "#ffd873", 8, 0, 0, 1.6 },      -- as inner
    shadow = { "#000000a0", 4, 0, 3, 1 },    -- as inner
    blur = { 4 },
    opacity = { 1 },
    blend = { "" },
    mask = false,
}

local function argumentsOf(name, given)
    local defaults = EFFECTS[name]
    if type(given) == "number" and type(defaults[1]) == "string" then
        given = { nil, given }
    elseif type(given) ~= "table" then
        given = { given ~= true and given or nil }
    end
    return table.concat(each(defaults, function(default, i)
        local value = given[i] or default
        if tostring(default):sub(1, 1) ~= "#" then return value end
        local r, g, b, a = channels(value)
        return hexOf(a, r, g, b) -- Qt's order.
    end), " ")
end

--- Draws on a layer of its own and applies `mask`, then the effects in the order listed above.
function fx(effects, ...)
    checkFields(effects, EFFECTS, "fx")
    local attributes = {}
    for name, given in pairs(effects) do
        if name ~= "mask" and given then attributes[name] = argumentsOf(name, given) end
    end
    return element("fx", attributes, join(effects.mask and element("mask", {}, join(effects.mask)), ...))
end

function blur(radius, ...) return fx({ blur = radius }, ...) end
function fade(opacity, ...) return fx({ opacity = opacity }, ...) end
function within(mask, ...) return fx({ mask = mask }, ...) end

--- Cuts the shapes out of what the enclosing `fx`, or else the picture, has drawn so far.
function erase(...) return fx({ blend = "erase" }, ...) end
