-- The pictures of the pieces: a treasure on a broken disc, of which one shard is lit.

local kit = require "kit"
local mounts = require "illustration.mounts"
local plates = require "cards.pictures"

local X, Y, RADIUS = mounts.WIDTH / 2, 244, 186

--- The ragged break that runs from the disc's centre to its edge at `degrees`.
local function crack(degrees)
    local random = seeded(math.floor(degrees + 0.5) % 360)
    return times(6, function(i)
        return { polar(X, Y, RADIUS * i / 6, degrees + (i < 6 and (i % 2 * 2 - 1) * random(8, 22) / i or 0)) }
    end)
end

local function shard(number, count)
    local from, to = (number - 1.5) * 360 / count, (number - 0.5) * 360 / count
    local back = crack(to)
    return { X, Y, crack(from), times(24, function(i) return { polar(X, Y, RADIUS, from + (to - from) * i / 24) } end),
        times(5, function(i) return back[6 - i] end) }
end

local function brokenDisc(drawing, number, count)
    local lit = shard(number, count)
    return { within(circle(X, Y, RADIUS, "#000"), drawing, circle(X, Y, RADIUS, "#0a142c60")),
        times(count, function(i) return polygon(shard(i, count), pen("#070e20c0", 4)) end),
        fx({ glow = { "#ffd873", 12 } }, within(polygon(lit, "#000"), drawing, polygon(lit, "#fff2c820")),
            polygon(lit, pen(kit.paint.gold, 8))) }
end

local cards = {}
for _, card in ipairs(rows("cards")) do cards[card.id] = card end

for _, treasure in ipairs(rows("treasures")) do
    local drawing = plates[treasure.id](cards[treasure.id]).drawing
    for number = 1, treasure.pieces do
        local id, disc = treasure.id * 10 + number, brokenDisc(drawing, number, treasure.pieces)
        local middle, scale = mounts.SMALL / 2, mounts.SMALL / (2 * RADIUS + 8)
        picture(("resource/cartoon/treasure/big/%d.jpg"):format(id), mounts.WIDTH, mounts.HEIGHT,
            kit.chart(mounts.WIDTH, mounts.HEIGHT), kit.rays(X, Y, 340, "#7fd0e070", 18),
            kit.ropeRing(X, Y, RADIUS + 6, 11), disc)
        picture(("resource/cartoon/treasure/small/%d.png"):format(id), mounts.SMALL, mounts.SMALL,
            place({ x = middle - X * scale, y = middle - Y * scale, scale = scale }, disc))
    end
end
