-- The strips of the reels, and the brass case that one is seen through.

local kit = require "kit"

local SIDE = 108
local TINTS = { chest = "#f08a24", coins = "#e8b020", cards = "#2f7ad0", swords = "#cf3a2f", shard = "#14929c",
    kraken = "#8c4fd0", skull = "#5a6472" }

local function strip(name, symbols)
    art("taskAssets/reel/" .. name .. ".png", SIDE, SIDE * #symbols, times(#symbols, function(row)
        local tint = TINTS[symbols[row]]
        return at(0, (row - 1) * SIDE,
            rect(0, 0, SIDE, SIDE, radial { r = 0.75, "#fffdf0", lighten(tint, 0.7) .. " 0.55", lighten(tint, 0.15) }),
            kit.rays(54, 54, 54, "#ffffffb0", 10), rect(0, 0, SIDE, 1.5, "#5a3a1490"),
            kit.icon(symbols[row], 54, 54, 80))
    end))
end

strip("spinx1", { "chest", "coins", "cards" })
strip("spinx4", { "chest", "coins", "cards", "swords" })
strip("spinx5", { "chest", "coins", "cards", "swords", "kraken" })
strip("spinx6", { "cards", "coins", "shard", "swords", "kraken", "skull" })

-- It lies over the reel, whose window is 16 from each edge.
art("taskAssets/reel/case.png", 140, 140,
    rect(16, 16, SIDE, SIDE, linear("#1a0c00a0", "#1a0c0000 0.2", "#ffffff30 0.35", "#1a0c0000 0.78", "#1a0c00b0")),
    fx({ shadow = 3, grain = { 0.12, 30, 3 } }, rect(11, 11, 118, 118, pen("#4a2a14", 13, { r = 14 }))),
    kit.frame(2, 2, 136, 136, { r = 20, width = 4 }), kit.frame(13, 13, 114, 114, { r = 9, width = 4 }),
    kit.brackets(2, 2, 136, 136),
    mirrored(70, fx({ bevel = 1.5, outline = "#1a1006", shadow = 2 }, polygon({ 4, 59, 25, 70, 4, 81 }, kit.paint.red))))
