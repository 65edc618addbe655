-- The function buttons. The bars look each picture up under the function's name in the language table.

local kit = require "kit"
local C = kit.colour

local FUNCTIONS = {
    NULL = { "lock", C.grey },
    MAIN = { "wheel", C.teal },
    TASK = { "map", C.teal },
    ENHANCE = { "anvil", C.orange },
    TREASURE = { "chestOpen", C.purple },
    ARRAY = { "fleet", C.blue },
    MALL = { "shop", C.green },
    CARD = { "cards", C.teal },
    JUDGE = { "book", C.blue },
    INFO = { "letter", C.teal },
    FRIEND = { "friends", C.green },
    WISH = { "shootingStar", C.purple },
    ROB_TOMB = { "island", C.blue },
    ARENA = { "swords", C.red },
    BAG_ITEM = { "bag", C.teal },
    GM = { "wrench", C.slate },
    GAME_SET = { "gear", C.slate },
    QUICKER_BIND = { "link", C.blue },
    NOTICE = { "bell", C.red },
    POPULARIZE = { "horn", C.green },
    POWERENEMY_FINISH = { "skull", C.slate },
    POWERENEMY_DOING = { "kraken", C.red },
    CLIMB = { "lighthouse", C.blue },
    RANK = { "trophy", C.purple },
}

-- The sign bar's pictures are named by the server instead.
local SIGNS = { ["签到"] = { "calendar", C.orange }, ["礼包"] = { "gift", C.green } }

local function barButton(name, pictogram)
    return 104, 104, kit.panel(2, 2, 100, 100, { colour = "#17466c", r = 14, width = 3 }),
        kit.glow(52, 42, 44, "#3fc8d0"),
        kit.icon(pictogram, 52, 42, 72), kit.title(name, 52, 83, 23, { font = "sans", fit = 88 })
end

local function roundButton(size, name, pictogram, colour)
    local centre = size / 2
    return size, size + 10, kit.medallion(centre, centre - 1, centre - 4, colour),
        kit.icon(pictogram, centre, centre - 5, size * 0.72),
        kit.title(name, centre, size - size * 0.07, 12 + size * 0.11, { font = "sans", fit = size - 8, width = 3 })
end

-- A small button, with room at its left for its left neighbour's badge, so that its own badge, 57 px from the
-- picture's left, lies on the upper right of its face.
local function helpButton(name, ...)
    return 109, 94, at(29, 4, select(3, roundButton(80, name, ...)))
end

local function declare(bar, name, ...) art("gameAssets/gameUI/" .. bar .. "/" .. name .. ".png", ...) end

for constant, look in pairs(FUNCTIONS) do
    local name = lang("GameFuncType." .. constant)
    declare("main", name, barButton(name, look[1]))
    declare("help", name, helpButton(name, unpack(look)))
    declare("push", name, roundButton(112, name, unpack(look)))
    declare("sign", name, roundButton(80, name, unpack(look)))
end
for name, look in pairs(SIGNS) do
    declare("sign", name, roundButton(80, name, unpack(look)))
end
