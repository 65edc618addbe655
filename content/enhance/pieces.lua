-- What feeding, evolution and re-roll have in common: the slots for cards, and the lights of their show pieces.

local kit = require "kit"
local C = kit.colour

local pieces = { SLOT_WIDTH = 280, SLOT_HEIGHT = 384, CARD_HEIGHT = 356 }

--- A ring of bearings and stars about the origin, like an astrolabe's.
function pieces.astrolabe(r, colour)
    return fx({ glow = { colour, r / 24 } },
        circle(0, 0, r, pen(colour, r / 60)), circle(0, 0, r * 0.86, pen(colour, r / 110)),
        around(60, line(0, -r, 0, -r * 0.95, pen(colour, r / 110))),
        around(12, star(0, -r * 0.86, r * 0.07, r * 0.02, 4, lighten(colour, 0.7))))
end

--- `count` sparkles about the origin, from `near` to `far` away.
function pieces.sparks(count, near, far, colour)
    local random = seeded(count + far)
    return times(count, function(i)
        local x, y = polar(0, 0, random(near, far), i * 360 / count + random(-8, 8))
        return kit.sparkle(x, y, random(8, 22), colour)
    end)
end

--- A velvet hollow in a brass rim.
function pieces.hollow(w, h, colour)
    return join(
        fx({ inner = { "#000000e0", 16, 0, 3 } }, rect(3, 3, w - 6, h - 6,
            { radial { r = 0.7, mix(colour, C.abyss, 0.45), mix(colour, C.abyss, 0.88) }, r = 14 })),
        kit.frame(0, 0, w, h, { r = 16, width = 5 }), kit.brackets(0, 0, w, h))
end

--- The sign of an empty slot.
function pieces.plus(x, y, r, colour)
    return kit.glow(x, y, r * 2, colour) .. kit.icon("plus", x, y, r * 1.3)
end

--- The place of a card, over a tray for its growth stars.
function pieces.bed(colour)
    local w, h = pieces.SLOT_WIDTH, pieces.CARD_HEIGHT
    return join(kit.panel(10, h - 16, w - 20, 44, { colour = C.abyss, r = 10, width = 2 }), pieces.hollow(w, h, colour),
        fade(0.3, kit.rose(w / 2, 156, 112, lighten(colour, 0.6))))
end

--- The same while it waits for a card.
function pieces.slot(caption, colour)
    local w = pieces.SLOT_WIDTH
    return w, pieces.SLOT_HEIGHT, pieces.bed(colour), pieces.plus(w / 2, 156, 54, colour),
        kit.title(caption, w / 2, 304, 34)
end

--- Words on a ribbon in a glory, to fill a picture of 520 × 150.
function pieces.banner(words, colour)
    return 520, 150, place({ x = 260, y = 75, scaleX = 3.4 }, kit.glow(0, 0, 75)), kit.ribbon(10, 28, 500, 104, colour),
        kit.title(words, 260, 69, 56), kit.sparkle(104, 34, 22), kit.sparkle(420, 108, 17)
end

return pieces
