-- The game's colours, and the materials (gradients) made of them.

local colour = {
    ink = "#0a1320",
    abyss = "#07182b",
    navy = "#0f2c4a",
    slate = "#27496b",
    teal = "#14929c",
    foam = "#d8f4f2",
    brass = "#d9a441",
    gold = "#ffd873",
    umber = "#3b2310",
    wood = "#8a5528",
    parchment = "#f1e0b5",
    red = "#cf3a2f",
    amber = "#dd8f14",
    orange = "#f08a24",
    green = "#3d9e47",
    blue = "#2f7ad0",
    purple = "#8c4fd0",
    grey = "#6d7a88",
}

--- Any colour as a surface lit from the upper left.
local function shaded(base)
    return linear { angle = 72, lighten(base, 0.3), base .. " 0.45", darken(base, 0.35) }
end

local paint = {
    brass = linear("#fff0b8", "#e7b552 0.22", "#b47a26 0.6", "#d9a441 0.85", "#8a5a1a"),
    gold = linear { angle = 72, "#fff4b8", "#ffd04a 0.35", "#e8991c 0.7", "#b56a12" },
    steel = linear { angle = 60, "#ffffff", "#cfdde8 0.4", "#8298ad 0.8", "#a9bccb" },
    iron = linear { angle = 72, "#8493a6", "#465468 0.4", "#1f2836" },
    paper = linear { angle = 72, "#fffaea", "#f3e0b0 0.55", "#d6b678" },
    ivory = linear { angle = 60, "#ffffff", "#f2ecdc 0.5", "#bfb8a8" },
    skin = linear("#ffdcb4", "#e8a877"),
    fire = linear("#ffe14a", "#ff8a1c 0.5", "#d8301c"),
    goldText = linear("#fffbe6", "#ffe391 0.45", "#f2b23a 0.6", "#ffd56a"),
    silverText = linear("#ffffff", "#eaf4fb 0.45", "#b4cbdd 0.62", "#e2eef7"),
}
for _, name in ipairs { "wood", "red", "orange", "green", "blue", "purple", "teal", "navy", "slate", "grey" } do
    paint[name] = shaded(colour[name])
end

return { colour = colour, paint = paint, shaded = shaded }
