-- The toolkit's skins. Nine-slice pictures keep their ornaments inside the border given for each group.

local kit = require "kit"
local C, P = kit.colour, kit.paint

-- Buttons: 24 px borders.

for name, colour in pairs { default = C.teal, Red = C.red, Yellow = C.amber, Green = C.green, Blue = C.blue,
    Grey = C.grey } do
    embedded(name .. "BtnUpSkin", 200, 72, kit.button(0, 0, 200, 72, colour))
    embedded(name .. "BtnSelectedSkin", 200, 72, kit.button(0, 0, 200, 72, colour, true))
end
embedded("defaultRenderBtnSkin", 200, 72, kit.button(0, 0, 200, 72, "#2a5f8f"))
embedded("defaultRenderBtnSelectedSkin", 200, 72, kit.button(0, 0, 200, 72, C.amber))

-- Tabs: 24 px borders. The open side runs off the picture.

local function tab(colour, selected)
    local top = selected and 0 or 6
    local rim = selected and P.brass or linear("#8fb0cc", "#3a5876 0.5")
    return {
        fx({ inner = { darken(colour, 0.6), 5, 0, 0 } },
            rect(3, top + 2, 144, 80, { linear(lighten(colour, 0.16), darken(colour, 0.4) .. " 0.75"), r = 14 })),
        rect(9, top + 7, 132, 20, { linear(selected and "#ffffff50" or "#ffffff24", "#ffffff04"), r = 8 }),
        kit.frame(1, top, 148, 110, { r = 15, width = selected and 4 or 2.5, paint = rim }),
        selected and rect(6, 57, 138, 3, across("#ffd87300", "#fff0b8", "#ffd87300")) or rect(2, 46, 146, 14,
            linear("#0000", "#0006")),
    }
end

local function upright(drawing) return place({ y = 150, rotate = -90 }, drawing) end

embedded("tabSkin", 150, 60, tab(C.slate))
embedded("tabSelectedSkin", 150, 60, tab(C.teal, true))
art("taskAssets/页签普通.png", 150, 60, tab(C.slate))
art("taskAssets/页签选中.png", 150, 60, tab(C.teal, true))
embedded("tabVSkin", 60, 150, upright(tab(C.slate)))
embedded("tabVSelectedSkin", 60, 150, upright(tab(C.teal, true)))
embedded("panelTabSelectedSkin", 150, 60, tab(C.teal, true))
embedded("panelTabYellowSkin", 150, 60, tab("#b07a1c"))
embedded("panelTabGreenSkin", 150, 60, tab("#2f7d4a"))

-- Choices and small buttons.

local box = { kit.well(10, 10, 44, 44, 8), kit.frame(8, 8, 48, 48, { r = 10 }) }
embedded("checkBoxSkin", 64, 64, box)
embedded("checkBoxSelectedSkin", 64, 64, box, kit.icon("check", 35, 29, 48))
embedded("radioBtnSkin", 64, 64, kit.medallion(32, 32, 24, C.navy))
embedded("radioBtnSelectedSkin", 64, 64, kit.medallion(32, 32, 24, C.navy),
    fx({ glow = { "#3fe8e0", 5 } },
        circle(32, 32, 11, radial { x = 0.38, y = 0.3, r = 0.75, "#f0ffff", "#3fe0d8 0.45", "#0e8a94" })))

embedded("CLOSE_BTN", 64, 64, kit.signButton(64, C.red, kit.sign.cross))
embedded("CLOSE_SMALL_BTN", 48, 48, kit.signButton(48, C.red, kit.sign.cross))
for name, degrees in pairs { arrowUp = 0, arrowRight = 90, arrowDown = 180, arrowLeft = 270 } do
    embedded(name, 64, 64, kit.signButton(64, C.teal, kit.sign.chevron, degrees))
end
embedded("backButton", 64, 64, kit.signButton(64, C.teal, kit.sign.back))
embedded("ADD_ICON", 40, 40, kit.signButton(40, C.green, kit.sign.plus))
embedded("SUB_ICON", 40, 40, kit.signButton(40, C.red, kit.sign.minus))
embedded("rightIcon", 40, 40, kit.icon("check", 20, 20, 38))
embedded("wrongIcon", 40, 40, kit.icon("cross", 20, 20, 38))
embedded("badge", 40, 40, kit.medallion(20, 19, 18, "#f03828"))

-- Scroll bars, sliders and progress bars. The bars have 8 px borders.

embedded("upArrow", 16, 16, fx({ bevel = 1, outline = 1 }, polygon({ 8, 3, 14, 13, 2, 13 }, P.gold)))
embedded("track", 16, 64, rect(4, 0, 8, 64, { "#04101ea0", stroke = "#8fc4e830", r = 3 }))
embedded("thumb", 16, 64, rect(3, 0.5, 10, 63,
    { across("#ffe9a8", "#d9a441 0.5", "#96621c"), stroke = "#1a1006", r = 4 }))
embedded("sliderThumb", 40, 40, kit.medallion(20, 19, 18, "#f0b440"), kit.rivet(20, 19, 6))

local function trough(x, y, w, h, rim)
    return fx({ inner = { "#000", 4, 0, 2 } }, rect(x + 1, y + 1, w - 2, h - 2, { "#0b2036", r = 8 })) ..
        kit.frame(x, y, w, h, { r = 8, width = rim })
end

local function fill(w, h, colour)
    return rect(0, 0, w, h, { linear(lighten(colour, 0.3), colour .. " 0.45", darken(colour, 0.3) .. " 0.85", colour),
        r = 5 }) ..
        rect(3, 1.5, w - 6, h * 0.36, { linear("#ffffff90", "#ffffff18"), r = 3 })
end

embedded("barTrack", 120, 24, trough(0, 0, 120, 24, 2))
embedded("sliderTrack", 120, 24, trough(0, 0, 120, 24, 2))
for name, colour in pairs { Green = "#46bc48", Red = "#e23c30", Blue = "#2c9cec", Gold = "#f2ae24",
    Purple = "#a058e8" } do
    embedded("barFill" .. name, 114, 18, fill(114, 18, colour))
end

embedded("loadingTrack", 560, 40, trough(40, 2, 480, 36, 4), mirrored(280, kit.icon("wheel", 22, 20, 40)))
embedded("loadingFill", 470, 26, fill(470, 26, "#1fc0c4"))

-- Large panels: 40 px borders.

local function keyline(inset, w, h, colour) return rect(inset, inset, w - 2 * inset, h - 2 * inset,
    pen(colour, 1, { r = 6 })) end

-- Without the parchment's blotches, which stretching would smear.
local function sheet(inset, size, shade)
    return fx({ inner = { "#96601e90", shade, 0, 0 }, outline = { "#5a3a14", 1 } },
        rect(inset, inset, size - 2 * inset, size - 2 * inset, { linear("#f8ebc8", "#eed9a8"), r = 8 }))
end

embedded("panelNavy", 144, 144, kit.panel(0, 0, 144, 144), keyline(9.5, 144, 144, "#8fc4e828"),
    kit.corners(0, 0, 144, 144, kit.rivet(15, 15, 2.6)))
embedded("panelDialog", 144, 144, kit.panel(2, 2, 140, 140, { width = 6 }), keyline(13.5, 144, 144, "#d9a44150"),
    kit.brackets(0, 0, 144, 144))
embedded("panelParchment", 144, 144, sheet(4, 144, 14), kit.frame(0, 0, 144, 144, { width = 5 }),
    keyline(12.5, 144, 144, "#8a5a1a60"),
    kit.corners(0, 0, 144, 144, path("M18 32V22Q18 18 22 18H32", pen("#8a5a1a90", 1.5))))
embedded("pictureFrame", 120, 120, kit.frame(0, 0, 120, 120, { r = 8, width = 5 }), kit.brackets(0, 0, 120, 120))

-- Rows and wells: 20 px borders.

local function row(top, bottom, rim)
    return fx({ shadow = { "#00000080", 1.5, 0, 1 } }, rect(2, 2, 92, 91, { linear(top, bottom), r = 11 })),
        rect(6, 5, 84, 14, { linear("#ffffff1c", "#ffffff00"), r = 7 }), kit.frame(1, 0, 94, 94, rim)
end

embedded("panelRow", 96, 96, row("#21507a", "#12304f", { width = 2, paint = linear("#d8bc7c", "#7d6638") }))
embedded("panelRowSelected", 96, 96, row("#1b8590", "#10495e", { width = 3, paint = P.gold }))
embedded("panelInset", 96, 96, kit.well(0, 0, 96, 96))
embedded("panelGlass", 96, 96,
    rect(1, 1, 94, 94, { linear("#0c2440d0", "#06142ad8"), stroke = "#d9a44170", width = 1.5, r = 12 }))
embedded("panelPaper", 96, 96, sheet(1, 96, 8))

-- Fields and tips: 12 px borders.

embedded("inputBG", 48, 48, fx({ inner = { "#000", 4, 0, 2 } }, rect(1, 1, 46, 46, { "#0a1e34", r = 9 })),
    kit.frame(0, 0, 48, 48, { r = 9, width = 2 }))
embedded("tooltipBG", 48, 48, rect(1, 1, 46, 46, { "#08182cf0", stroke = C.brass, width = 1.5, r = 8 }))
embedded("plate", 48, 48, rect(0.5, 0.5, 47, 47, { "#04101eb0", stroke = "#8fc4e830", r = 10 }))
embedded("GlobalTipsPanel", 172, 19,
    rect(0.75, 0.75, 170.5, 17.5, { linear("#1c4a72f4", "#08182cf4"), stroke = C.brass, width = 1.5, r = 4 }),
    line(4, 2.5, 168, 2.5, pen(linear{ from = { 4, 0 }, to = { 168, 0 }, "#fff0", "#ffffff50 0.5", "#fff0" }, 1)))

-- Titles.

embedded("titleBar", 640, 64,
    rect(0, 0, 640, 60, linear("#1d4c76", "#0b2340")),
    rect(60, 0, 520, 60, across("#14929c00", "#14929c90", "#14929c00")),
    rect(0, 4, 640, 24, linear("#ffffff20", "#ffffff04")), rect(0, 60, 640, 4, linear("#0009", "#0000")),
    each({ 0, 56 }, function(y) return rect(-2, y, 644, 4, { P.brass, stroke = "#1a1006", width = 0.8 }) end))
embedded("titleRibbon", 400, 64, kit.ribbon(0, 0, 400, 64))
embedded("divider", 560, 12, kit.divider(280, 6, 560))
