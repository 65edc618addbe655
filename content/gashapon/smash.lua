-- The clip of a draw: a mallet strikes the egg three times, and it bursts into light.

local kit = require "kit"
local eggs = require "gashapon.eggs"

local WIDTH, HEIGHT, FRAMES = 640, 728, 54
local EGG_X, EGG_Y, EGG_SCALE = 320, 400, 1.2
local STRIKES = { 13, 24, 38 }
local BURST = STRIKES[#STRIKES]
local SEAM = { -110, -10, -70, -34, -46, 2, -18, -38, 10, -4, 40, -42, 66, -6, 110, -30 }

local function eggSized(...) return { 280, 340, place({ x = 140, y = 170, scale = EGG_SCALE }, ...) } end
local function half(edge) return eggSized(within(polygon({ SEAM, 110, edge, -110, edge }, "#fff"), eggs.egg())) end
local function cracks(data)
    return eggSized(fx({ glow = { "#fff6a0", 7 } }, path(data, pen("#3a1c04", 6)), path(data, pen("#fffbe0", 2.6))))
end

local pictures = {
    seabed = { WIDTH, HEIGHT, eggs.seabed(WIDTH, HEIGHT, 560, "#1a5aa0"),
        place({ x = EGG_X, y = EGG_Y, scale = EGG_SCALE }, blur(10, ellipse(0, 176, 200, 26, "#000000a0")), eggs.clamBack()) },
    lip = { 500, 170, place({ x = 250, y = -60, scale = EGG_SCALE }, eggs.clamFront()) },
    egg = eggSized(eggs.egg()),
    top = half(-140),
    bottom = half(140),
    crack = cracks("M30-120L14-92L30-74L8-52M14-92L-10-84"),
    cracks = cracks("M30-120L14-92L30-74L8-52L10-4M14-92L-10-84L-34-96M8-52L-18-38L-46 2L-70-34L-88-22M30-74L52-66L40-42L66-6L86-18"),
    mallet = { 340, 200,
        fx({ grain = { 0.12, 40, 2 }, bevel = 4, outline = { "#1a1006", 2 } }, rect(70, 87, 260, 26, { kit.paint.wood, r = 12 })),
        fx({ bevel = 3, outline = { "#1a1006", 2 } }, rect(240, 84, 80, 32, { kit.paint.red, r = 8 })),
        fx({ bevel = 7, outline = { "#1a1006", 2 } }, rect(20, 26, 100, 148, { across("#6a7a8e", "#e4eef6 0.35", "#465468"), r = 10 })),
        fx({ bevel = 4, outline = { "#1a1006", 2 } },
            each({ 10, 160 }, function(y) return rect(12, y, 116, 30, { kit.paint.gold, r = 9 }) end)),
        kit.icon("anchor", 70, 100, 72) },
    rays = { 400, 400, kit.glow(200, 200, 200), kit.rays(200, 200, 198, "#fff2b0", 14) },
    ring = { 200, 200, circle(100, 100, 98, radial("#fff0 0.6", "#fff6c0 0.88", "#fff0")) },
    spark = { 64, 64, kit.sparkle(32, 32, 30) },
    shard = { 40, 40, fx({ bevel = 2, outline = { "#1a1006", 1 } }, polygon({ 4, 12, 26, 3, 36, 24, 14, 36 }, kit.paint.gold)) },
    flash = { 8, 8, rect(0, 0, 8, 8, "#fffbe8") },
}

--- A picture that sits in the clam from frame `first` until the burst, and gives under each blow.
local function shaken(name, first)
    local keys = { name, anchor = { 140, 326 }, { first, x = EGG_X, y = EGG_Y + 156 } }
    for i = 1, #STRIKES - 1 do
        local hit = STRIKES[i]
        if hit > first then table.insert(keys, { hit, scaleX = 1, scaleY = 1 }) end
        if hit >= first then
            table.insert(keys, { hit + 1, scaleX = 1.08, scaleY = 0.9, rotation = -5 })
            table.insert(keys, { hit + 4, scaleX = 0.98, scaleY = 1.03, rotation = 4 })
            table.insert(keys, { hit + 7, scaleX = 1, scaleY = 1, rotation = 0 })
        end
    end
    table.insert(keys, { BURST, visible = false })
    return keys
end

local function mallet()
    local keys = { "mallet", anchor = { 310, 100 }, { 1, x = 680, y = 260, rotation = 30, alpha = 0, ease = "out" } }
    for i, hit in ipairs(STRIKES) do
        table.insert(keys, { hit - 3, x = 590, y = 250, rotation = 30 + 14 * i, alpha = 1, ease = "in" })
        table.insert(keys, { hit, x = 600, y = 208, rotation = 8, ease = "out" })
    end
    table.insert(keys, { BURST + 7, x = 760, y = 160, rotation = 70, alpha = 0 })
    return keys
end

--- `count` pictures thrown from a point at `frame`.
local function spray(name, frame, count, x, y, reach)
    local random = seeded(name .. frame)
    return times(count, function(i)
        local toX, toY = polar(x, y, reach * random(0.6, 1), (i + random(0, 0.6)) * 360 / count)
        return { name, { frame, x = x, y = y, scale = random(0.7, 1.4), ease = "out" },
            { frame + 8, x = toX, y = toY, rotation = random(-200, 200), ease = "in" },
            { frame + 13, y = toY + 30, scale = 0.2, alpha = 0 } }
    end)
end

local function smash(name, particles)
    clip(name, { width = WIDTH, height = HEIGHT, frames = FRAMES, pictures = pictures, layers = {
        { "seabed", { 1, x = WIDTH / 2, y = HEIGHT / 2, alpha = 0.3 }, { 4, alpha = 1 } },
        { "rays", blend = "add", { STRIKES[1], x = EGG_X, y = EGG_Y, scale = 0.8, alpha = 0 },
            { BURST, scale = 1.4, alpha = 0.5, rotation = 30, ease = "out" }, { FRAMES, scale = 3, alpha = 0.6, rotation = 80 } },
        shaken("egg", 1), shaken("crack", STRIKES[1]), shaken("cracks", STRIKES[2]),
        { "bottom", { BURST, x = EGG_X, y = EGG_Y } },
        { "top", { BURST, x = EGG_X, y = EGG_Y, ease = "out" }, { FRAMES, x = 110, y = 110, rotation = -70, alpha = 0.4 } },
        { "lip", { 1, x = EGG_X, y = EGG_Y + 145 } },
        mallet(),
        each(STRIKES, function(hit)
            return { { "ring", blend = "add", { hit, x = 352, y = 256, scale = 0.3, ease = "out" },
                { hit + 8, scale = hit == BURST and 5 or 1.6, alpha = 0 } },
                particles and spray("spark", hit, 6, 352, 256, 140) }
        end),
        particles and { spray("shard", BURST, 12, EGG_X, EGG_Y - 30, 300), spray("spark", BURST + 2, 14, EGG_X, EGG_Y - 30, 340) },
        { "rays", blend = "add", { BURST, x = EGG_X, y = EGG_Y - 30, scale = 0.3, alpha = 0.7 }, { FRAMES, scale = 1.8, rotation = -40 } },
        { "flash", { FRAMES - 7, x = WIDTH / 2, y = HEIGHT / 2, scale = 120, alpha = 0, ease = "in" }, { FRAMES, alpha = 1 } },
    } })
end

smash("zadan", true)
smash("zadan1", false)
