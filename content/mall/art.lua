-- The mall's harbour market, its discount badges, the pub's counter and the recharge panel's heaps.

local kit = require "kit"
local seascape = require "illustration.seascape"
local C, P = kit.colour, kit.paint

local function awning(y)
    return fx({ shadow = { "#000000c0", 8, 0, 8 } }, times(10, function(i)
        local cloth = i % 2 == 0 and "#eadbb4" or "#b8302a"
        return path(("M%d 0h64V%da32 22 0 0 1-64 0Z"):format((i - 1) * 64, y), linear(darken(cloth, 0.7), darken(cloth, 0.45) .. " 0.6", cloth))
    end))
end

local function lantern(x, y)
    return { line(x, 190, x, y - 20, pen("#1a1006", 2)), kit.glow(x, y, 90, "#ffb04a"),
        fx({ bevel = 2, outline = { "#1a1006", 1.5 } }, ellipse(x, y, 19, 24, radial("#fff2b0", "#f0702a")),
            rect(x - 10, y - 28, 20, 7, P.brass), rect(x - 10, y + 21, 20, 7, P.brass)) }
end

local view = seascape("sunset", 640, 960, 600, "market")
art("mallAssets/market.jpg", 640, 960, kit.outOfFocus(view:sky(), view:sea(),
    kit.icon("ship", 430, 570, 130),
    kit.wood(0, 770, 640, 190, 38), rect(0, 770, 640, 190, linear("#02081220", "#020812c0")),
    kit.icon("barrel", 70, 750, 150), kit.icon("bag", 170, 786, 100), kit.icon("chestOpen", 556, 764, 150),
    kit.icon("coins", 450, 800, 76), lantern(70, 290), lantern(570, 270),
    awning(186)))

each({ "一", "二", "三", "四", "五", "六", "七", "八", "九" }, function(tenths)
    art("mallAssets/" .. tenths .. "折.png", 72, 72, place({ x = 36, y = 35, rotate = -14 },
        fx({ bevel = 2, outline = { "#fff0c0", 1.5 }, shadow = 2 }, star(0, 0, 32, 27, 16, P.red)), kit.label(tenths .. "折", 0, -1, 22)))
end)
art("mallAssets/deleteLine.png", 40, 3, rect(0, 0, 40, 3, "#ff6b57"))

-- Around a picture of 90 × 90.
art("mallAssets/showcase.png", 126, 126, kit.well(2, 2, 122, 122), kit.glow(63, 63, 60, "#5ac8e0"),
    kit.frame(0, 0, 126, 126, { width = 3 }), place({ scale = 0.5 }, kit.brackets(0, 0, 252, 252)))

art("mallAssets/recharge.png", 148, 62, kit.button(0, 0, 148, 62, C.orange), kit.icon("gem", 38, 30, 42),
    kit.label("充值", 95, 28, 27))

art("mallAssets/pubCounter.png", 623, 104,
    within(rect(2, 2, 619, 100, { "#fff", r = 12 }), kit.wood(0, 0, 623, 104, 35, "#6a3e1c")),
    kit.frame(0, 0, 623, 104), kit.well(96, 12, 372, 82), kit.icon("barrel", 46, 52, 78), kit.icon("bottle", 70, 66, 52))

-- Heaps of diamonds that grow with a product's place in the list.
local HEAP = { { 0, 16 }, { -22, 22 }, { 22, 22 }, { -12, 0 }, { 13, -1 }, { 0, -20 } }
for size, count in ipairs { 1, 3, 5, 6, 6 } do
    local gems = count == 1 and kit.icon("gem", 0, 2, 62) or times(count, function(i)
        local place = HEAP[count + 1 - i]
        return kit.icon("gem", place[1], place[2] - (count == 3 and 14 or 2), 44)
    end)
    art("mallAssets/diamonds" .. size .. ".png", 100, 100, kit.glow(50, 50, 50, "#7fe0ff"),
        size > 3 and kit.rays(50, 50, 50, C.gold), at(50, 50, gems), size == 5 and kit.icon("crown", 50, 22, 42),
        kit.sparkle(24, 30, 5 + size * 1.5))
end
art("mallAssets/package.png", 120, 120, kit.rays(60, 60, 60), kit.glow(60, 60, 56), kit.icon("gift", 56, 56, 92),
    kit.icon("gem", 90, 92, 46))
