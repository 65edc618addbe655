-- Currencies, figures and the pictures that several features share.

local kit = require "kit"
local C = kit.colour

local function experience(x, y, size)
    return kit.medallion(x, y - size / 50, size * 0.46, C.blue) .. kit.label("XP", x, y - size / 50, size * 0.42)
end

-- Every pictogram is there for layouts to use, the figures also under what they stand for.
local FIGURES = {
    gold = "coin", diamond = "gem", vim = "bolt", kill = "flame", attack = "cutlass", armor = "shield",
    health = "heart", level = "medal", time = "hourglass",
}
for _, name in ipairs(kit.iconNames) do
    art("commonAssets/pictogram/" .. name .. ".png", 96, 96, kit.icon(name, 48, 48, 96))
end
for name, pictogram in pairs(merged(FIGURES, { lock = "lock", star = "star" })) do
    art("commonAssets/icon/" .. name .. ".png", 40, 40, kit.icon(pictogram, 20, 20, 40))
end
art("commonAssets/icon/xp.png", 40, 40, experience(20, 20, 40))

art("gameAssets/gameUI/游戏币.png", 36, 36, kit.icon(FIGURES.gold, 18, 18, 36))
art("gameAssets/gameUI/元宝.png", 36, 36, kit.icon(FIGURES.diamond, 18, 18, 36))

for label, pictogram in pairs { money = FIGURES.gold, vim = FIGURES.vim, kill = FIGURES.kill } do
    art("numberGraphicAssets/big/" .. label .. ".png", 56, 56, kit.icon(pictogram, 28, 28, 56))
end
art("numberGraphicAssets/big/xp.png", 56, 56, experience(28, 28, 56))

-- Tiles of the size of a small card.
local function tile(colour, ...)
    return 90, 90, kit.panel(0, 0, 90, 90, { colour = colour, r = 10, width = 3 }), ...
end
art("commonAssets/default/default_smallcard.png",
    tile(C.navy, kit.icon("anchor", 45, 45, 56, { tint = "#4f7ba0", opacity = 0.55 })))
art("commonAssets/秘宝通用代图.png", tile("#3c2670", kit.glow(45, 45, 40), kit.icon("shard", 45, 45, 68)))
art("commonAssets/礼包.png", tile("#155a66", kit.glow(45, 45, 40), kit.icon("gift", 45, 45, 68)))

art("commonAssets/关闭按钮.png", 50, 50, kit.signButton(50, C.red, kit.sign.cross))
art("commonAssets/数字泡泡.png", 52, 38, kit.button(6, 1, 40, 36, "#e03020")) -- wide enough for two digits
art("commonAssets/按钮-大.png", 623, 72, kit.button(0, 0, 623, 72, "#2a5f8f"))

-- A placard's pictogram lies on this.
art("commonAssets/porthole.png", 180, 180,
    kit.medallion(90, 90, 78, "#1d5a78"), kit.rays(90, 90, 66, "#bfeaff50"), kit.ropeRing(90, 90, 81, 9))
