-- The home screen.

local kit = require "kit"
local scenes = require "illustration.scenes"

art("gameAssets/panel/main/harbour.jpg", 640, 960, scenes.homePort())

art("gameAssets/panel/main/helpStrip.png", 640, 108, kit.wood(0, 4, 640, 104, 32, "#8a5a30"),
    rect(0, 4, 640, 104, linear("#00000000", "#00000060")), fx({ shadow = 2 }, kit.rope(-6, 5, 646, 5, 8)))
