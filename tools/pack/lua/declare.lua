-- Declarations: what is made, and where it goes.

local function libraryPath(name) return "bundle/resource/public/assets/" .. name .. ".artLib" end

local function declarePicture(path, entry, ...)
    host.declare(path, entry, svgDocument(...), true, origin())
end

--- Makes sure that a library exists even while no feature adds a picture to it.
function library(name) host.declareArchive(libraryPath(name)) end

--- The picture that the client knows as Art('<key>').
function art(key, ...)
    local name, label = key:match("^([^/]+)/(.+)$")
    if not name then error(key .. " does not begin with a library's name", 2) end
    declarePicture(libraryPath(name), label, ...)
end

function embedded(name, ...) declarePicture("bundle/embedded/" .. name .. ".png", nil, ...) end
function picture(path, ...) declarePicture("bundle/" .. path, nil, ...) end
function download(path, ...) declarePicture("sandbox/www/" .. path, nil, ...) end

function bundleFile(path, contents) host.declare("bundle/" .. path, nil, contents, false, origin()) end
function sandboxFile(path, contents) host.declare("sandbox/" .. path, nil, contents, false, origin()) end

inlineScript = host.declareInlineScript

local CLIP = { width = 1, height = 1, frames = 1, labels = 1, pictures = 1, layers = 1 }
local LAYER = { name = 1, anchor = 1, blend = 1 }
local KEY = { x = 1, y = 1, scale = 1, scaleX = 1, scaleY = 1, rotation = 1, alpha = 1, visible = 1, picture = 1,
    ease = 1 }

local function entryOf(name, pictures)
    if not pictures[name] then error("the clip has no picture " .. tostring(name), 0) end
    return name .. ".png"
end

local function keyOf(key, pictures)
    checkFields(key, KEY, "a key")
    local result = merged({ scaleX = key.scale, scaleY = key.scale }, key,
        { frame = key[1], picture = key.picture and entryOf(key.picture, pictures) })
    result[1], result.scale = nil, nil
    return result
end

local function layerOf(layer, pictures)
    checkFields(layer, LAYER, "a layer")
    local entry, size = entryOf(layer[1], pictures), pictures[layer[1]]
    return {
        name = layer.name,
        picture = entry,
        anchor = layer.anchor or { size[1] / 2, size[2] / 2 },
        blend = layer.blend,
        keys = each(flatten({ unpack(layer, 2) }, function(item) return type(item[1]) == "number" end),
            function(key) return keyOf(key, pictures) end),
    }
end

--- A bare name is a clip of the animation folder; anything else is a path in the bundle.
function clip(name, movie)
    checkFields(movie, CLIP, "a clip")
    local path = "bundle/" .. (name:find("/") and name or "resource/public/battlt/anim/" .. name .. ".clip")
    for label, drawing in pairs(movie.pictures) do
        declarePicture(path, entryOf(label, movie.pictures), unpack(drawing, 1, table.maxn(drawing)))
    end
    local layers = flatten(movie.layers, function(item) return type(item[1]) == "string" end)
    host.declare(path, "timeline.json", toJson {
        width = movie.width,
        height = movie.height,
        frames = movie.frames,
        labels = movie.labels or {},
        layers = each(layers, function(layer) return layerOf(layer, movie.pictures) end),
    }, false, origin())
end
