/*
 * Defines the style values that cannot be plain constants in the class: the built-in skins, the
 * outline filters, the table of looks and the shared dispatcher. The two default button skins have
 * a replacement each, kept here out of reach of other files, and the getters choose between it and
 * the built-in picture on every call. The dispatcher and the style sheet are made on first use.
 */
#include "framework/ui/core/Style.h"

#include "platform/text/StyleSheet.h"

namespace brisko {

namespace {

constexpr int BUTTON_BORDER = 24;

// Both start empty, which the getters read as no replacement.
Skin upSkinReplacement;
Skin selectedSkinReplacement;
/// The built-in picture behind `defaultBtnSelectedSkin`, as `defaultBtnUpSkinCls` is behind the other.
const Skin builtInSelectedSkin = Skin::embedded("defaultBtnSelectedSkin").sliced(BUTTON_BORDER);

// Reads `Style::stroke` while the static filters below are being initialized, which works because
// that colour is a compile-time constant.
Filters outline(double strength) {
    return {GlowFilter{.color = Style::stroke, .alpha = 1, .blurX = 2, .blurY = 2, .strength = strength}};
}

} // namespace

QString Style::fontName;
Ref<Object> Style::UIDomain;
const Filters Style::fontFilter = outline(16);
const Filters Style::tipsFilter = outline(14);

Skin Style::defaultBtnUpSkinCls = Skin::embedded("defaultBtnUpSkin").sliced(BUTTON_BORDER);
Skin Style::RedBtnUpSkin = Skin::embedded("RedBtnUpSkin").sliced(BUTTON_BORDER);
Skin Style::RedBtnSelectedSkin = Skin::embedded("RedBtnSelectedSkin").sliced(BUTTON_BORDER);
Skin Style::YellowBtnUpSkin = Skin::embedded("YellowBtnUpSkin").sliced(BUTTON_BORDER);
Skin Style::YellowBtnSelectedSkin = Skin::embedded("YellowBtnSelectedSkin").sliced(BUTTON_BORDER);
Skin Style::thumb = Skin::embedded("thumb");
Skin Style::track = Skin::embedded("track");
Skin Style::upArrow = Skin::embedded("upArrow");
Skin Style::tooltipBG = Skin::embedded("tooltipBG").sliced(12);
Skin Style::radioBtnSkin = Skin::embedded("radioBtnSkin");
Skin Style::radioBtnSelectedSkin = Skin::embedded("radioBtnSelectedSkin");
Skin Style::checkBoxSkin = Skin::embedded("checkBoxSkin");
Skin Style::checkBoxSelectedSkin = Skin::embedded("checkBoxSelectedSkin");
// Uneven borders: the top 70 and the bottom 236 pixels keep their height, and what lies between
// them takes up the stretching.
Skin Style::alertBG = Skin::embedded("alertBG").sliced(40, 70, 40, 236);

// Gives kind 2, with the default settings, size 26 and colour 0xFFCC00, bold flag on and outline
// off; 14 matches no row and gives nothing.
std::optional<Style::Look> Style::lookOf(int kind) {
    // Built anew at each call, since the settings are copied into it as plain values. A static
    // table would keep the sizes, colours and kind numbers of the first call.
    const std::pair<int, Look> looks[] = {
        {SHOW_STYLEKIND_SHEET, {sheetFontSize, sheetFontColor, true, true}},
        {SHOW_STYLEKIND_TITLE, {titleFontSize, titleFontColor, true, false}},
        {SHOW_STYLEKIND_BGTITLE, {bgTitleFontSize, bgTitleFontColor, true, true}},
        {SHOW_STYLEKIND_FUNBTN, {funBtnFontSize, funBtnFontColor, true, true}},
        {SHOW_STYLEKIND_LISTBTN, {listBtnFontSize, listBtnFontColor, true, true}},
        {SHOW_STYLEKIND_BASETEXT, {baseTextFontSize, baseTextFontColor, false, true}},
        {SHOW_STYLEKIND_GUIDE, {guideFontSize, guideFontColor, true, false}},
        {SHOW_STYLEKIND_POPMSG, {popMsgFontSize, popMsgFontColor, true, true}},
        {SHOW_STYLEKIND_TIPS, {tipsFontSize, tipsFontColor, false, false}},
        {SHOW_STYLEKIND_INTRO, {introFontSize, introFontColor, false, false}},
        {SHOW_STYLEKIND_COLONGOLD, {colonGoldFontSize, colonGoldFontColor, false, false}},
        {SHOW_STYLEKIND_COLONCYAN, {colonCyanFontSize, colonCyanFontColor, false, false}},
        {SHOW_STYLEKIND_TRACESONLY, {tracesOnlyFontSize, colonGoldFontColor, false, false}},
    };
    // The first match wins, so of two kinds set to the same number the later row is never reached.
    for (const auto& [number, look] : looks) {
        if (number == kind)
            return look;
    }
    return std::nullopt;
}

EventDispatcher& Style::staticEventDispatcher() {
    // A local static is made at the first call, so a setting changed during the start-up of
    // another file already finds it.
    static const auto dispatcher = make<EventDispatcher>();
    return *dispatcher;
}

Skin Style::defaultBtnUpSkin() {
    return upSkinReplacement ? upSkinReplacement : defaultBtnUpSkinCls;
}

Skin Style::defaultBtnSelectedSkin() {
    return selectedSkinReplacement ? selectedSkinReplacement : builtInSelectedSkin;
}

// An empty skin brings the built-in picture back. No change event is sent, and a skin fetched
// earlier is a copy that stays as it was.
void Style::setDefaultBtnUpSkin(const Skin& replacement) {
    upSkinReplacement = replacement;
}

void Style::setDefaultBtnSelectedSkin(const Skin& replacement) {
    selectedSkinReplacement = replacement;
}

const StyleSheet& Style::styleSheet() {
    static const StyleSheet sheet{.link = {0xFFFF00, false}, .hover = {0xFFFFFF, false}, .active = {0xFF0000, false}};
    return sheet;
}

} // namespace brisko
