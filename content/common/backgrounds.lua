-- Full-screen backgrounds: two that are read before any library is, and those that lie behind lists and panels.

local kit = require "kit"
local scenes = require "illustration.scenes"

for name, draw in pairs(scenes) do
    art("commonAssets/scene/" .. name .. ".jpg", 640, 960, kit.outOfFocus(draw()))
end

picture("resource/cartoon/common/1.jpg", 640, 960, scenes.voyage(), at(40, 20, kit.logo())) -- loading
picture("resource/cartoon/common/2.jpg", 640, 960, scenes.harbour()) -- signing in
