/*
 * Makes the styled parts that screens are built from: skins, pictures, labels, buttons, tabs,
 * lists and pop-up pieces. The public functions are thin and share a few helpers, where framed
 * sets place and size, styled applies a text style, and captionedButton dresses a button. Pictures
 * come either from embedded skins or from addresses put together from a name. The functions return
 * new components that belong to no parent yet, so the caller has to add them.
 */
#include "components/Theme.h"

#include "components/lists/ButtonItemRender.h"
#include "framework/ui/core/Style.h"

#include <algorithm>

namespace brisko::Theme {

namespace {

constexpr double MASK_ALPHA = 0.62;
constexpr Rgb MASK_COLOR = 0x020A14;
// Width of the edge that keeps its size when a button or tab skin is stretched.
constexpr int BUTTON_BORDER = 24;
constexpr int TAB_LABEL_SIZE = 24;
constexpr int BAR_BORDER = 8;
/// A pop-up's title keeps this far from either side of its window, where the close button lies.
constexpr double DIALOG_TITLE_INSET = 70;
constexpr double DIALOG_TITLE_TOP = 14;

/// A button whose tap area is large enough for a finger.
class FingerButton : public Button {
public:
    using Button::Button;

private:
    // The base class goes first, so the hit area is worked out from the size it leaves.
    void updateDisplayList() override {
        Button::updateDisplayList();
        // Only the missing part is added, half on each side. If the minimum were 80, a button of
        // 130 × 60 would gain nothing sideways and 10 both above and below, while its picture
        // stayed as it is.
        const double sideways = std::max(minTapSize - width(), 0.0) / 2;
        const double upward = std::max(minTapSize - height(), 0.0) / 2;
        setHitArea(QRectF(0, 0, width(), height()).adjusted(-sideways, -upward, sideways, upward));
    }
};

class Mask : public Component {
    void updateDisplayList() override {
        // Cleared before each drawing, as translucent layers would otherwise pile up and darken
        // the screen.
        graphics().clear().beginFill(MASK_COLOR, MASK_ALPHA).drawRect(0, 0, width(), height());
    }
};

template <class T>
Ref<T> framed(const Ref<T>& component, const Box& frame) {
    // Returns the same component, so that a maker can create, place and return in one expression.
    component->move(frame.x, frame.y);
    component->setActualSize(frame.width, frame.height);
    return component;
}

template <class T>
Ref<T> styled(const QString& text, const TextStyle& style) {
    const auto label = make<T>(text);
    apply(style, *label);
    // Lets a label lie on a button or a row without catching its taps.
    letTapsThrough(*label);
    return label;
}

Ref<Button> captionedButton(const QString& caption, const OnTap& onTap, Tint tint, QSizeF size, int fontSize) {
    // Indexed by the value of Tint, so the order must follow that enum, and a new tint needs a
    // name here. The name is the first part of both skins' names.
    static constexpr const char* families[] = {"default", "Yellow", "Red", "Green", "Blue", "Grey"};
    const QByteArray family = families[static_cast<int>(tint)];
    const auto button = make<FingerButton>(QString(), onTap);
    button->setActualSize(size.width(), size.height());
    button->setSkinClass(Skin::embedded(family + "BtnUpSkin").sliced(BUTTON_BORDER));
    button->setSelectedSkinClass(Skin::embedded(family + "BtnSelectedSkin").sliced(BUTTON_BORDER));
    button->setLabelSize(fontSize);
    button->setLabel(caption);
    return button;
}

Skin tabSkin() {
    return Skin("Art('taskAssets/页签普通.png')").sliced(BUTTON_BORDER);
}

Skin chosenTabSkin() {
    return Skin("Art('taskAssets/页签选中.png')").sliced(BUTTON_BORDER);
}

} // namespace

// The number is the border that is not stretched: 40 for the large panels and the picture frame,
// 20 for rows and insets, 12 for the input and the plate. A panel must not be drawn smaller than
// twice its border if its corners are to stay whole.
Skin skin(Panel panel) {
    switch (panel) {
    case Panel::Navy: return Skin::embedded("panelNavy").sliced(40);
    case Panel::Parchment: return Skin::embedded("panelParchment").sliced(40);
    case Panel::Dialog: return Skin::embedded("panelDialog").sliced(40);
    case Panel::Row: return Skin::embedded("panelRow").sliced(20);
    case Panel::SelectedRow: return Skin::embedded("panelRowSelected").sliced(20);
    case Panel::Inset: return Skin::embedded("panelInset").sliced(20);
    case Panel::Glass: return Skin::embedded("panelGlass").sliced(20);
    case Panel::Paper: return Skin::embedded("panelPaper").sliced(20);
    case Panel::Input: return Skin::embedded("inputBG").sliced(12);
    case Panel::Plate: return Skin::embedded("plate").sliced(12);
    case Panel::Frame: return Skin::embedded("pictureFrame").sliced(40);
    }
    // Reached only by a value outside the listed panels. As the switch has no default, a compiler
    // can warn of a new panel that was left out.
    return {};
}

QString iconKey(Icon icon) {
    // In the order of the Icon enum; the same holds for the names in sceneKey, barFill and
    // arrowButton.
    static constexpr const char* names[] = {"gold",  "diamond", "vim",   "kill", "xp",   "attack",
                                            "armor", "health",  "level", "time", "lock", "star"};
    return QStringLiteral("Art('commonAssets/icon/%1.png')").arg(QLatin1String(names[static_cast<int>(icon)]));
}

Ref<BitmapImage> screenBackground(const ImageSource& scene) {
    // An empty source gives the embedded background, so a screen without a scene of its own is
    // still covered.
    return framed(picture(scene == ImageSource() ? Skin::embedded("screenBackground") : scene), screen);
}

Ref<BitmapImage> screenBackground(Scene scene) {
    // The key is a QString and not a Scene, so this goes to the overload above and does not call
    // itself.
    return screenBackground(sceneKey(scene));
}

QString sceneKey(Scene scene) {
    static constexpr const char* names[] = {"harbour",   "nightHarbour", "openSea", "nightSea",
                                            "seaBattle", "cabin",        "tavern"};
    return QStringLiteral("Art('commonAssets/scene/%1.jpg')").arg(QLatin1String(names[static_cast<int>(scene)]));
}

Ref<Component> mask() {
    return framed(make<Mask>(), screen);
}

Ref<BitmapImage> panel(Panel panel) {
    return picture(skin(panel));
}

Ref<BitmapImage> picture(const ImageSource& source) {
    const auto image = make<BitmapImage>();
    // Taken away before the source is set, so that nothing else shows while the picture is loading
    // or if it fails.
    image->setDefaultSource({});
    image->setSource(source);
    return image;
}

Ref<BitmapImage> icon(Icon icon) {
    return picture(iconKey(icon));
}

Ref<BitmapImage> pictogram(const char* name) {
    return picture(QStringLiteral("Art('commonAssets/pictogram/%1.png')").arg(QLatin1String(name)));
}

Ref<BitmapImage> divider() {
    return picture(Skin::embedded("divider"));
}

Ref<BitmapImage> ribbon() {
    return picture(Skin::embedded("titleRibbon"));
}

Ref<BitmapImage> barTrack() {
    return picture(Skin::embedded("barTrack").sliced(BAR_BORDER));
}

Ref<BitmapImage> barFill(Fill fill) {
    static constexpr const char* names[] = {"barFillGreen", "barFillRed", "barFillBlue", "barFillGold",
                                            "barFillPurple"};
    return picture(Skin::embedded(names[static_cast<int>(fill)]).sliced(BAR_BORDER));
}

// Sets each property whatever it was before, so a label can be restyled. A style without an
// outline also removes the glow of an earlier one.
void apply(const TextStyle& style, Label& label) {
    label.setHtml(style.markup);
    label.setFontSize(style.size);
    label.setColor(style.color);
    label.setBold(style.bold);
    label.setAlign(style.align);
    label.setGlowFilter(style.outlined ? Style::fontFilter : Filters());
}

Ref<Label> label(const QString& text, const TextStyle& style) {
    return styled<Label>(text, style);
}

Ref<Text> paragraph(const QString& text, const TextStyle& style) {
    // Gets a width at once, the screen less a margin on either side, because a text needs one to
    // wrap. Callers can place it anew with a frame of their own.
    return framed(styled<Text>(text, style), {0, 0, screen.width - 2 * margin});
}

Ref<Button> button(const QString& caption, const OnTap& onTap, Tint tint) {
    return captionedButton(caption, onTap, tint, {200, 72}, 28);
}

Ref<Button> smallButton(const QString& caption, const OnTap& onTap, Tint tint) {
    return captionedButton(caption, onTap, tint, {130, 60}, 22);
}

Ref<Button> pictureButton(const Skin& picture, const OnTap& onTap) {
    // No size is set here. The finger-sized tap area still applies, which matters for small
    // pictures such as the arrows.
    const auto button = make<FingerButton>(QString(), onTap);
    button->setSkinClass(picture);
    // The same picture serves both states, so a press does not change the look.
    button->setSelectedSkinClass(picture);
    return button;
}

Ref<Button> arrowButton(Arrow arrow, const OnTap& onTap) {
    static constexpr const char* names[] = {"arrowLeft", "arrowRight", "arrowUp", "arrowDown"};
    return pictureButton(Skin::embedded(names[static_cast<int>(arrow)]), onTap);
}

void styleTab(Button& tab, double width) {
    tab.setSkinClass(tabSkin());
    tab.setSelectedSkinClass(chosenTabSkin());
    // The height is the smallest tap size, so the tab needs no enlarged hit area.
    tab.setActualSize(width, minTapSize);
    tab.setLabelSize(TAB_LABEL_SIZE);
}

void styleTabs(TabBar& bar) {
    // Replaces the renderer that TabBar::createChildren installs, so it has effect only after that
    // has run. The rows remain ButtonItemRender, as showCaption demands.
    bar.setItemRender(Style::createTabClassFactory<ButtonItemRender>(tabSkin(), chosenTabSkin()));
}

Ref<TitleBar> titleBar(const QString& caption, const OnTap& onBack) {
    return framed(make<TitleBar>(caption, onBack), titleArea);
}

Ref<TabBar> tabBar(const QStringList& captions, const Callback<void(int)>& onTab) {
    // Takes the same area as titleBar, so a screen that used both would have to move one.
    return framed(make<TabBar>(captions, onTab), titleArea);
}

Ref<DataGroup> list(double width) {
    // Only the width is given, as the height depends on the rows.
    return framed(make<DataGroup>(Layout::vertical(gap, HAlign::Center)), {0, 0, width});
}

Ref<DataGroup> strip(double spacing) {
    return make<DataGroup>(Layout::horizontal(spacing));
}

Ref<DataGroup> grid(int columns, double spacing) {
    return make<DataGroup>(Layout::tiled(columns, spacing, spacing));
}

Ref<PopUpFrame> popUp(const QString& caption, QSizeF size, const OnTap& onClose) {
    return make<PopUpFrame>(caption, size, onClose);
}

Ref<Label> dialogTitle(const QString& caption, const Box& window) {
    // The inset counts on both sides, which keeps the title centred in the window: one at x 20 and
    // 600 wide has its title from 90 to 550.
    return framed(label(caption, title),
                  {window.x + DIALOG_TITLE_INSET, window.y + DIALOG_TITLE_TOP, window.width - 2 * DIALOG_TITLE_INSET});
}

Ref<BitmapImage> dialogRule(const Box& window) {
    // Lies 12 above the content of a pop-up and ends at its padding, so it follows PopUpFrame if
    // those constants change.
    return framed(divider(), {window.x + PopUpFrame::PADDING, window.y + PopUpFrame::CONTENT_TOP - 12,
                              window.width - 2 * PopUpFrame::PADDING});
}

} // namespace brisko::Theme
