-- The titles of the in-game browser.

local kit = require "kit"

for _, words in ipairs { "网页", "游戏公告", "论坛", "官网" } do
    art("commonAssets/" .. words .. ".png", 172, 52, kit.caption(words, 86, 26))
end
