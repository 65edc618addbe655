-- The card face: a frame for each quality, and the emblems that lie on it.

local kit = require "kit"
local C, P = kit.colour, kit.paint

local W, H = 440, 560
local DARK = "#120b05"

local function metal(light, base, dark)
    return linear { angle = 62, light, base .. " 0.2", dark .. " 0.42", light .. " 0.55", base .. " 0.72", dark }
end

local GOLD = metal("#fff6c8", "#f2c14e", "#a8681a")
local QUALITIES = {
    { "COMMON", enamel = "#56636f", gem = "#d5dee6", metal = metal("#e6ecf2", "#a3b0bd", "#5c6875") },
    { "UNCOMMON", enamel = "#1f7d3c", gem = "#4be060", metal = metal("#f6d9ae", "#c48a4e", "#7a4a22") },
    { "RARE", enamel = "#1660b4", gem = "#38c4ff", metal = metal("#ffffff", "#c4d8ea", "#6f8cab") },
    { "EPIC", enamel = "#6f2bb0", gem = "#ee62ff", metal = GOLD },
    { "LEGENDARY", enamel = "#b8321a", gem = "#ffa51e", metal = GOLD },
}

local function cast(...)
    return fx({ bevel = 1.8, outline = { DARK, 1 }, shadow = { "#000000a0", 2.5, 0, 2 } }, ...)
end

local function gem(x, y, r, colour, paint)
    return cast(star(x, y, r + 4, (r + 4) * 0.72, 4, paint)) .. at(x, y,
        polygon({ 0, -r, r, 0, 0, r, -r, 0 }, { darken(colour, 0.35), stroke = DARK, width = 0.8 }),
        polygon({ 0, -r, 0, 0, -r, 0 }, lighten(colour, 0.6)), polygon({ 0, -r, r, 0, 0, 0 }, colour),
        polygon({ -r, 0, 0, 0, 0, r }, darken(colour, 0.1)))
end

--- A breaking wave that curls in from the left edge at the origin.
local function curl(paint)
    return path("M0 2C2-26 10-44 28-47C42-48 48-36 43-28C40-23 32-23 31-29C35-28 37-33 33-36C24-40 17-28 20-17" ..
        "C23-8 34-5 46-8C58-11 66-7 78 2Z", paint)
end

--- The rim: enamel between two mouldings, richer with each rank.
local function rim(look, rank)
    local function ring(inset, paint, width, r)
        return rect(inset, inset, W - 2 * inset, H - 2 * inset, pen(paint, width, { r = r }))
    end
    return join(
        fx({ shadow = { "#000000c0", 6, 0, 0 } }, within(rect(10, 10, W - 20, H - 20, "#fff"), ring(12, DARK, 14, 12))),
        fx({ grain = { 0.08, 14, 14 } }, ring(11, linear { angle = 62, lighten(look.enamel, 0.2), look.enamel .. " 0.3",
            darken(look.enamel, 0.3) .. " 0.7", look.enamel }, 14, 14)),
        mirrored(W / 2, times(rank >= 3 and 17 or 0, function(i)
            return star(11.5, 84 + i * 21, 4.5, 2, 4, alpha(look.gem, 0.75))
        end)),
        fx({ bevel = 2, outline = { DARK, 1 } }, ring(4.5, look.metal, 6, 19), ring(18, look.metal, 3, 8)))
end

local function namePlate(look, rank)
    local outline = "M40 7H400V20Q400 36 380 44Q364 50 354 64H86Q76 50 60 44Q40 36 40 20Z"
    return join(
        fx({ shadow = { "#000000b0", 5, 0, 4 }, inner = { "#000000a0", 8, 0, 0 }, grain = { 0.05, 40, 3 } },
            path(outline, across(darken(look.enamel, 0.55), look.enamel, darken(look.enamel, 0.55)))),
        within(path(outline, "#fff"), rect(40, 8, 360, 26, linear("#ffffff40", "#ffffff08"))),
        cast(path(outline, pen(look.metal, 4))),
        -- Under the attribute of a hero; it balances the emblem of a card that has none.
        kit.medallion(400, 39, 33, look.enamel), kit.rose(400, 39, 25, lighten(look.gem, 0.5)),
        rank >= 4 and cast(mirrored(W / 2, path("M214 64Q196 84 176 72Q164 66 146 66Q180 60 214 64Z", look.metal))),
        rank >= 2 and gem(W / 2, 67, 4 + rank, look.gem, look.metal))
end

local function figurePlate(look)
    return join(
        fx({ inner = { "#000000c0", 10, 0, 0 }, grain = { 0.05, 40, 3 } },
            rect(18, 456, W - 36, 88, { linear(darken(look.enamel, 0.3), darken(look.enamel, 0.68)), r = 6 })),
        kit.well(24, 494, W - 48, 46, 8),
        cast(rect(17, 453, W - 34, 5, look.metal)))
end

local function ornaments(look, rank)
    local corner = path("M2 46V20Q2 2 20 2H46Q44 13 31 14Q33 25 24 24Q25 33 14 31Q13 44 2 46Z", look.metal)
    local wing = path("M0-74C12-50 10-34 22-24C16-20 16-14 30 0C16 14 16 20 22 24C10 34 12 50 0 74Z", look.metal)
    return join(
        cast(kit.corners(0, 0, W, H, place({ scale = 0.72 }, corner))),
        kit.corners(0, 0, W, H, circle(13, 13, 4, { radial { x = 0.35, y = 0.3, "#fff", look.gem .. " 0.4",
            darken(look.gem, 0.4) }, stroke = DARK, width = 1 })),
        rank >= 3 and cast(mirrored(W / 2, place({ x = 17, y = 453, scale = 0.42 + rank * 0.11 }, curl(look.metal)))),
        rank >= 4 and mirrored(W / 2, cast(place({ x = 3, y = 322, scale = rank * 0.2 }, wing)),
            gem(14, 322, 7, look.gem, look.metal)),
        rank == 5 and { kit.sparkle(424, 316, 12), kit.sparkle(42, 410, 10) })
end

for rank, look in ipairs(QUALITIES) do
    art("cardAssets/" .. lang("QualityType.QUALITY_" .. look[1]) .. ".png", W, H,
        rank >= 4 and within(rect(18, 18, W - 36, 440, "#fff"),
            blur(12, rect(14, 50, W - 28, 410, pen(alpha(look.gem, 0.6), 20)))),
        figurePlate(look), rim(look, rank), ornaments(look, rank), namePlate(look, rank))
    -- The light that a card sheds on its row in a list.
    art("cardAssets/row/" .. rank .. ".png", 450, 160,
        within(rect(0, 0, 450, 160, { across("#fff", "#ffffff70 0.4", "#fff0"), r = 9 }),
            rect(0, 0, 450, 160, alpha(look.enamel, 0.7)), kit.rays(80, 80, 260, alpha(look.gem, 0.16), 18)),
        rect(158, 62, 292, 84, { across("#030a14e0", "#030a14b0 0.6", "#030a1400"), r = 8 }),
        rect(162, 61, 280, 2, across(alpha(look.gem, 0.8), alpha(look.gem, 0))),
        fx({ shadow = { "#000000c0", 5, 0, 3 } }, rect(18, 18, 124, 124, { DARK, r = 16 })),
        kit.frame(16, 16, 128, 128, { r = 18, width = 5, paint = look.metal }),
        times(rank, function(i) return kit.icon("star", 306 + i * 24, 86, 26) end))
end

-- The treasure box is a card of its own kind.
local TREASURE = { enamel = "#0f7480", gem = "#5ff0e0", metal = GOLD }
art("cardAssets/treasure/frame.png", W, H, rim(TREASURE, 5),
    cast(kit.corners(17, 17, W - 34, H - 34, place({ y = 2, scale = 0.9, scaleY = -0.9 }, curl(GOLD)))),
    ornaments(TREASURE, 2), gem(W / 2, 17, 11, TREASURE.gem, GOLD))
art("cardAssets/treasure/plate.png", 400, 92,
    fx({ shadow = { "#000000c0", 4, 0, 2 } }, kit.panel(22, 2, 356, 86, { colour = "#0c4c58", r = 20 })),
    mirrored(200, gem(24, 45, 9, TREASURE.gem, GOLD)))

-- Emblems, 80 x 80, for the upper corners.

local function emblem(colour, ...)
    return 80, 80, kit.medallion(40, 39, 37, colour), ...
end

local function namedEmblem(name, colour, pictogram)
    art("cardAssets/" .. name .. ".png",
        emblem(colour, kit.icon(pictogram, 40, 33, 48), kit.label(name, 40, 63, 21)))
end

namedEmblem(lang("CountryType.COUNTRY_WEI"), C.blue, "compass")
namedEmblem(lang("CountryType.COUNTRY_SHU"), C.green, "island")
namedEmblem(lang("CountryType.COUNTRY_WU"), C.red, "flame")
namedEmblem(lang("CountryType.COUNTRY_QUN"), "#3a2c58", "skull")
namedEmblem(lang("EquipType.WEAPON"), "#9c3a2c", "swords")
namedEmblem(lang("EquipType.ARMOR"), C.slate, "shield")
namedEmblem(lang("EquipType.HORSE"), C.teal, "wheel")

-- The face names an attribute's picture by its word, the detail sheet by its number.
for number, attribute in ipairs { { "TIAN", "#2a9fd8" }, { "DI", "#9a6424" }, { "REN", "#c8405c" } } do
    local word = lang("AttributeType.ATTRIBUTE_" .. attribute[1])
    for _, name in ipairs { word, tostring(number) } do
        art("cardAssets/" .. name .. ".png", emblem(attribute[2], kit.title(word, 40, 38, 38)))
    end
end

local function pennant(name, colour, letters)
    local cloth = "M4 0H46V112L25 96L4 112Z"
    art("cardAssets/" .. name .. ".png", 52, 120,
        fx({ shadow = { nil, 3, 0, 2 }, outline = { DARK, 1 }, grain = { 0.06 } },
            path(cloth, across(darken(colour, 0.35), lighten(colour, 0.1), darken(colour, 0.35)))),
        path("M8 0V104L25 91L42 104V0", pen(C.gold, 1.5)),
        times(2, function(i) return kit.title(letters[i], 25, 11 + i * 29, 26) end))
end
pennant("无双小图标", QUALITIES[4].enamel, { "无", "双" })
pennant("神小图标", QUALITIES[5].enamel, { "神", "话" })

art("cardAssets/new.png", 100, 100, kit.glow(50, 50, 50), place({ x = 50, y = 49, rotate = 14 },
    cast(star(0, 0, 44, 35, 14, P.red)), circle(0, 0, 31, pen(C.gold, 1.5)), kit.title("新", 0, -1, 40)))
art("cardAssets/star.png", 34, 34, kit.icon("star", 17, 17, 34))
art("cardAssets/宝石.png", 36, 36, kit.icon("ruby", 18, 18, 36))
art("cardAssets/skill.png", 340, 40,
    rect(0, 0, 340, 40, across("#04101e00", "#04101ed8 0.14", "#04101ed8 0.86", "#04101e00")),
    rect(0, 0, 340, 1.2, across("#ffd87300", C.gold, "#ffd87300")))
art("cardAssets/barbg.png", 278, 14, rect(0.5, 0.5, 277, 13, { "#040b14", stroke = "#ffffff50", width = 1, r = 3 }))
art("cardAssets/greenbar.png", 278, 14, rect(1, 2, 276, 10, linear("#d4ffa8", "#62d83c 0.45", "#2a9426")))

art("commonAssets/星级底.png", 30, 36, fx({ outline = { "#c79a4a", 1.2 }, inner = { "#000", 4, 0, 1 } },
    star(15, 18.5, 14, 7, 5, "#16283e")))
art("commonAssets/星级.png", 26, 26, fx({ bevel = 2.5, outline = { "#5a3208", 0.6 } }, star(13, 13.5, 13, 6.4, 5, P.gold)))

-- While a card's art is on its way.
art("cardAssets/blank.png", 420, 540, rect(0, 0, 420, 540, radial(C.slate, C.abyss)),
    fade(0.25, kit.rose(210, 260, 150, C.foam)))
