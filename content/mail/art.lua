local kit = require "kit"
local C = kit.colour

-- A mail's row: a sheet with a striped edge, a stamp for the picture, and a postmark.
local W, H = 623, 238
local stripes = times(24, function(i)
    local x = (i - 1) * 28
    return polygon({ x, 0, x + 16, 0, x + 8, 9, x - 8, 9 }, i % 2 == 0 and "#b8402c" or "#27567e")
end)
local perforation = times(9, function(i)
    local along = (i - 1) * 14.25
    return { circle(along, 0, 4, "#000"), circle(along, 114, 4, "#000"), circle(0, along, 4, "#000"),
        circle(114, along, 4, "#000") }
end)

art("friendAssets/letter.png", W, H,
    kit.parchment(0, 0, W, H, 8),
    within(rect(2, 2, W - 4, H - 4, { "#fff", r = 7 }), fade(0.85, at(0, 2, stripes), at(0, H - 11, stripes))),
    fade(0.1, kit.rose(530, 86, 58, C.umber)),
    fade(0.45, times(3, function(i) return path("M18 " .. 142 + i * 7 .. string.rep("q7.5 -6 15 0t15 0", 4), pen("#27567e", 1.5)) end)),
    at(21, 23, fx({ shadow = { "#3b231090", 2, 0, 2 } }, rect(0, 0, 114, 114, "#fffaf0"), erase(perforation)),
        rect(10, 10, 94, 94, { radial("#3a86a8", "#143a58"), r = 6 })),
    line(150, 160, 600, 160, pen("#96601e70", 1.5, { dash = "6 5" })),
    kit.icon("hourglass", 164, 194, 28))
