local kit = require "kit"

art("loginAsset/logo.png", 560, 270,
    kit.glow(280, 120, 130, "#ffe9b0"),
    kit.icon("helm", 280, 112, 210),
    kit.title("怒海舰队", 280, 122, 108, { font = "serif", width = 9, spacing = 4 }),
    kit.ribbon(140, 196, 280, 52),
    kit.label("B R I S K O", 280, 220, 26))

art("loginAsset/dice.png", 70, 70, kit.icon("dice", 35, 35, 64))

download("resource/cartoon/service/lighthouse.png", 72, 72, kit.medallion(36, 36, 33), kit.icon("lighthouse", 36, 36, 46))
