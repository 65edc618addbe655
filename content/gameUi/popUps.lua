-- The pop-ups that lie over every screen.

local kit = require "kit"
local mounts = require "illustration.mounts"
local officers = require "illustration.officers"
local C = kit.colour

local function main(name, ...) art("gameAssets/panel/main/" .. name .. ".png", ...) end

main("captain", 160, 160, mounts.cameo(80, 79, 74, officers.captain()))

for title, pictogram in pairs { ["精力值不足"] = "bolt", ["杀气值不足"] = "flame", ["免战状态"] = "shield" } do
    art("mallAssets/" .. title .. ".png", 360, 72, kit.icon(pictogram, 160 - textWidth(title, 30) / 2 + 12, 35, 42),
        kit.caption(title, 200, 34))
end

main("rays", 460, 460, kit.rays(230, 230, 230, "#ffe08a", 16), kit.glow(230, 230, 190))

local wing = fx({ bevel = 2, outline = { "#3b2310", 1.2 }, shadow = 3 }, times(6, function(i)
    return place({ x = 206, y = 132, rotate = -6 + i * 9 },
        path({ "M0 0Q", -50 - i * 4, -26, -96 - i * 9, -6, "Q", -60, 16, 0, 10, "Z" }, kit.paint.gold))
end))
main("levelUp", 480, 240, mirrored(240, wing), kit.medallion(240, 96, 76, C.red), kit.ropeRing(240, 96, 62, 5),
    kit.icon("anchor", 240, 92, 96), kit.ribbon(60, 146, 360, 84), kit.title("等级提升", 240, 180, 42),
    kit.sparkle(150, 36, 14), kit.sparkle(338, 26, 10), kit.sparkle(392, 120, 12))

main("loginReward", 548, 184, kit.well(0, 0, 548, 184, 14), kit.rays(82, 92, 88, "#ffd873a0"),
    kit.icon("chestOpen", 82, 92, 128), kit.sparkle(36, 42, 10), kit.sparkle(132, 50, 8))
main("prizeDue", 128, 184, rect(3, 3, 122, 178, { linear("#b4681880", "#ffc04040"), r = 10 }),
    kit.rays(64, 91, 84, C.gold, 12), kit.frame(0, 0, 128, 184, { paint = kit.paint.gold }))
main("prizeClaimed", 120, 70, kit.stamp("已领取", 60, 35, 24))
