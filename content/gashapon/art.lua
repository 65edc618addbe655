-- The gacha's machines and the frames of their rows.

local kit = require "kit"
local eggs = require "gashapon.eggs"
local C = kit.colour

--- The egg that the clip cracks, with two more behind it for a draw of several cards.
local function clutch(machine)
    return { machine.cards > 1 and mirrored(0, place({ x = -84, y = -36, rotate = -16, scale = 0.72 }, eggs.egg())),
        eggs.egg() }
end

local function nest(machine) return { eggs.clamBack(), kit.glow(0, -10, 190), clutch(machine), eggs.clamFront() } end

each(rows("machines"), function(machine)
    local water = machine.sea
    picture("resource/cartoon/gashapon/big/" .. machine.id .. ".jpg", 520, 400, eggs.seabed(520, 400, 320, water),
        kit.rays(260, 190, 300, "#fff2b070"), place({ x = 260, y = 200, scale = 0.94 }, nest(machine)),
        kit.sparkle(212, 110, 24), kit.sparkle(352, 196, 16))
    picture("resource/cartoon/gashapon/small/" .. machine.id .. ".png", 120, 120,
        within(rect(3, 3, 114, 114, { "#fff", r = 12 }),
            rect(0, 0, 120, 120, radial(lighten(water, 0.35), darken(water, 0.45))), kit.rays(60, 56, 80, "#fff2b0a0"),
            place({ x = 60, y = 57, scale = 0.35 }, clutch(machine), eggs.clamFront())),
        kit.frame(0, 0, 120, 120, { r = 14 }), kit.sparkle(42, 26, 11))
end)

local function rowFrame(height)
    return {
        kit.panel(0, 0, 623, height, { r = 14 }),
        within(rect(6, 6, 611, 134, { "#fff", r = 10 }), fade(0.09, kit.rose(540, 60, 130, "#9fe0f0"))),
        rect(146, 16, 400, 42, across("#02081290", "#02081200")),
        kit.well(16, 143, 432, 116), kit.icon("cards", 68, 201, 84),
        each({ 182, 221 }, function(y) return rect(122, y, 312, 1, across("#8fc4e850", "#8fc4e810")) end),
    }
end

art("mallAssets/扭蛋框2.png", 623, 270, rowFrame(270))
art("mallAssets/扭蛋框.png", 623, 450, rowFrame(450), kit.well(16, 304, 591, 134),
    mirrored(311, rect(24, 283, 190, 2, across("#d9a44100", "#d9a441")), star(220, 284, 7, 3, 4, C.gold)))

art("mallAssets/gashapon/granted.png", 90, 56, kit.stamp("已获得", 45, 28, 20))

for word, colour in pairs { HOT = C.red, NEW = C.green } do
    art("commonAssets/" .. word .. ".png", 96, 72, place({ x = 48, y = 35, rotate = 10 },
        fx({ bevel = 2, outline = { "#fff0c0", 2 }, shadow = 2 }, place({ scaleY = 0.66 }, star(0, 0, 43, 35, 14, kit.shaded(colour)))),
        kit.label(word, 0, -1, 24)))
end
