-- The evolution and re-roll pages.

local kit = require "kit"
local scenes = require "illustration.scenes"
local pieces = require "enhance.pieces"
local C = kit.colour
local W, H = pieces.SLOT_WIDTH, pieces.SLOT_HEIGHT
local AQUA, VIOLET = "#6ae4ff", "#c890ff"

local function declare(name, ...) art("cardUpgradeAssets/" .. name, ...) end

declare("evolution.jpg", 640, 960, scenes.nightSea(), rect(0, 0, 640, 960, "#040a2050"),
    fade(0.45, at(320, 330, pieces.astrolabe(300, AQUA))))
declare("reroll.jpg", 640, 960, scenes.cabin(), rect(0, 0, 640, 960, "#140a2478"))

declare("mainSlot.png", pieces.slot(lang("CardUpgrade.mainCard"), C.blue))
declare("materialSlot.png", pieces.slot(lang("CardUpgrade.secondCard"), C.teal))
declare("helpSlot.png", 200, 170, pieces.hollow(200, 170, C.purple), pieces.plus(100, 68, 32, C.purple),
    kit.title(lang("CardUpgrade.helpCard"), 100, 134, 24))
local function note(name, w, h, pictogram)
    declare(name, w, h, kit.parchment(0, 0, w, h, 10), kit.frame(0, 0, w, h, { r = 12, width = 3 }),
        fade(0.14, kit.icon(pictogram, w - h / 2, h / 2, h - 36, { tint = C.umber })))
end

note("helpNote.png", 388, 170, "shootingStar")
note("skillNote.png", 608, 152, "scroll")
declare("assistSlot.png", 300, H, pieces.hollow(300, H, C.purple), fade(0.5, at(150, 104, pieces.astrolabe(76, VIOLET))),
    pieces.plus(150, 104, 36, C.purple), kit.title(lang("CardUpgrade.helpCard"), 150, 208, 28),
    kit.divider(150, 236, 240))

-- The plates of material and assist cards.

for name, colour in pairs { ["洗练蓝框"] = C.blue, ["洗练红框"] = C.red } do
    declare(name .. ".png", 624, 300, kit.panel(0, 0, 624, 300, { colour = mix(colour, C.abyss, 0.62), r = 16 }),
        within(rect(6, 6, 612, 288, "#fff"), fade(0.1, kit.rose(520, 170, 170, "#fff")),
            fade(0.5, kit.rays(120, 180, 150, lighten(colour, 0.4)))),
        kit.brackets(0, 0, 624, 300), kit.ribbon(132, 12, 360, 64, colour), kit.glow(120, 180, 110, colour),
        kit.well(52, 112, 136, 136, 16))
end

-- Evolution: the cards turn to light, and the lights meet.

local function cardOfLight(colour)
    return W, H, fx({ glow = { colour, 9 } },
        rect(16, 16, W - 32, H - 32, { radial { r = 0.75, "#fff", lighten(colour, 0.6) .. " 0.4", colour }, r = 16 })),
        fade(0.8, kit.rose(W / 2, H / 2, 112, "#fff")), at(W / 2, H / 2, pieces.sparks(9, 80, 116, "#fff"))
end

declare("mainGlow.png", cardOfLight("#ffc24a"))
declare("materialGlow.png", cardOfLight("#3cc4ff"))
declare("helpGlow.png", 200, 170, kit.glow(100, 85, 85, VIOLET), kit.glow(100, 85, 56, "#fff"),
    kit.sparkle(100, 85, 80, VIOLET))
declare("darkness.jpg", 640, 960, rect(0, 0, 640, 960, radial { y = 0.33, r = 0.6, "#14285c", "#020612" }))
declare("evolvedHalo.png", 640, 640, kit.rays(320, 320, 320, "#9ae8ffc0", 18),
    at(320, 320, pieces.astrolabe(262, AQUA), pieces.sparks(20, 200, 296, AQUA)))
declare("evolved.png", pieces.banner(lang("CardUpgrade.evolved"), C.blue))

-- Re-roll: skills whirl about the card, fall into it, and one flares up.

local X, Y, FALL, LAST = W / 2, H / 2, 24, 42
local pictures = {
    veil = { W, H, rect(0, 0, W, H, { radial { r = 0.8, "#5a2aa8c0", "#140630e8" }, r = 14 }) },
    ring = { 330, 330, at(165, 165, pieces.astrolabe(150, VIOLET)) },
    rose = { 240, 240, fx({ glow = { AQUA, 6 } }, kit.rose(120, 120, 108, "#e0f8ff")) },
    flash = { 420, 420, kit.rays(210, 210, 210, "#ffe8b0", 16), kit.glow(210, 210, 190, "#fff") },
    sparks = { 400, 400, at(200, 200, pieces.sparks(18, 90, 176, C.gold)) },
}
local layers = {
    { "veil", { 1, x = X, y = Y, alpha = 0 }, { 5, alpha = 1 }, { FALL + 2 }, { FALL + 8, alpha = 0 } },
    { "ring", blend = "add", { 1, x = X, y = Y, scale = 0.3, alpha = 0, ease = "out" },
        { 8, scale = 1, alpha = 1, rotation = 50, ease = "in" }, { FALL, scale = 0.5, rotation = 260, ease = "out" },
        { FALL + 10, scale = 1.5, alpha = 0, rotation = 320 } },
    { "rose", blend = "add", { 1, x = X, y = Y, scale = 0.2, alpha = 0, ease = "in" },
        { FALL, scale = 1, alpha = 1, rotation = -540 }, { FALL + 4, alpha = 0 } },
}
for i, skill in ipairs { "swords", "flame", "shield", "bolt", "heart", "wave" } do
    pictures[skill] = { 90, 90, kit.glow(45, 45, 45, VIOLET), kit.icon(skill, 45, 45, 56) }
    local keys = times(FALL, function(frame)
        local share = frame / FALL
        local x, y = polar(X, Y, 132 * math.sin(math.pi * share) ^ 0.5, i * 60 + 400 * share ^ 1.5)
        return { frame, x = x, y = y, alpha = math.min(1, frame / 5, (FALL - frame) / 2) }
    end)
    table.insert(layers, { skill, unpack(keys) })
end
table.insert(layers, { "flash", blend = "add", { FALL - 1, x = X, y = Y, scale = 0.2, ease = "out" },
    { FALL + 4, scale = 1.3, rotation = 15 }, { LAST - 3, scale = 1.5, rotation = 40, alpha = 0 } })
table.insert(layers, { "sparks", { FALL, x = X, y = Y, scale = 0.3, ease = "out" },
    { FALL + 10, scale = 1.05, rotation = 20 }, { LAST, scale = 1.2, rotation = 28, alpha = 0 } })

clip("xilian", { width = W, height = H, frames = LAST, pictures = pictures, layers = layers })
