#pragma once

#include "components/DownloadImage.h"
#include "components/TabBar.h"
#include "components/TitleBar.h"
#include "components/lists/AdvanceScroller.h"
#include "components/popUps/PopUpFrame.h"
#include "framework/ui/containers/HGroup.h"
#include "framework/ui/containers/ItemRender.h"
#include "framework/ui/containers/VGroup.h"
#include "framework/ui/controls/BitmapImage.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/Text.h"
#include "platform/input/MouseEvent.h"

/// The game's look: its colours, texts, frames and ready-made controls. It is the one include that
/// most layouts need (see "Writing a screen" in docs/architecture.md).
namespace brisko::Theme {

// Colours

inline constexpr Rgb teal = 0x3FC8D0;
inline constexpr Rgb brass = 0xFFD873;
/// Of a count beside its caption.
inline constexpr Rgb amber = 0xFFAD2B;
inline constexpr Rgb parchment = 0xF3E7C6;
inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb mist = 0xA9C6DC;
inline constexpr Rgb green = 0x7CF06E;
inline constexpr Rgb red = 0xFF6B57;
/// For writing on parchment.
inline constexpr Rgb sepia = 0x3B2310;
inline constexpr Rgb maroon = 0x8A2A14;

// Texts

/// How a label looks. Vary one where it is used: `Theme::body.centered().colored(Theme::red)`.
struct TextStyle {
    int size;
    Rgb color;
    bool bold = false;
    bool outlined = false;
    TextAlign align = TextAlign::Left;
    bool markup = false;

    /// Aligning needs a width to align within.
    constexpr TextStyle centered() const { return with(&TextStyle::align, TextAlign::Center); }
    constexpr TextStyle rightAligned() const { return with(&TextStyle::align, TextAlign::Right); }
    constexpr TextStyle colored(Rgb to) const { return with(&TextStyle::color, to); }
    constexpr TextStyle sized(int to) const { return with(&TextStyle::size, to); }
    /// For text that lies on a picture.
    constexpr TextStyle withOutline() const { return with(&TextStyle::outlined, true); }
    /// Styles show their text as it is. With this one it is markup, and whatever a player or a server wrote must be
    /// escaped.
    constexpr TextStyle withMarkup() const { return with(&TextStyle::markup, true); }

private:
    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle varied = *this;
        varied.*field = value;
        return varied;
    }
};

// A label is about 8 px higher than its size, and its text begins 2 px inside its frame.
inline constexpr TextStyle title{
    .size = 30, .color = brass, .bold = true, .outlined = true, .align = TextAlign::Center};
inline constexpr TextStyle heading{.size = 26, .color = white, .bold = true, .outlined = true};
inline constexpr TextStyle body{.size = 22, .color = parchment};
/// Counts, prices and levels.
inline constexpr TextStyle figure{.size = 22, .color = brass, .bold = true, .outlined = true};
inline constexpr TextStyle hint{.size = 20, .color = mist};
/// What the player types into an input.
inline constexpr TextStyle typed{.size = 26, .color = white};
inline constexpr TextStyle inkHeading{.size = 26, .color = maroon, .bold = true};
inline constexpr TextStyle ink{.size = 22, .color = sepia};

// Frames

inline constexpr double margin = 16;
inline constexpr double gap = 8;
inline constexpr double rowWidth = 623;
inline constexpr double minTapSize = 60;
/// The side of an icon drawn small in a row, where `icon` is 40 × 40.
inline constexpr double smallIcon = 34;

inline constexpr Box screen{0, 0, 640, 960};
/// The notice strip and the bottom bar lie above every screen.
inline constexpr Box noticeArea{0, 0, 640, 30};
inline constexpr Box bottomBarArea{0, 860, 640, 100};
/// The player's figures, and what they leave of the screen.
inline constexpr Box headerArea{0, 30, 640, 100};
inline constexpr Box contentArea{0, 130, 640, 730};
/// A title or tab bar under the header, and a list under that.
inline constexpr Box titleArea{0, 130, 640, 64};
inline constexpr Box listArea = contentArea.below(titleArea.height + gap).above(gap);
/// The same on a screen without the header.
inline constexpr Box topTitleArea{0, 30, 640, 64};
inline constexpr Box tallListArea = listArea.below(-headerArea.height);

// Pictures

enum class Panel {
    Navy,        ///< A large panel with brass trim, for light text.
    Parchment,   ///< A large panel for reading, with the ink styles.
    Dialog,      ///< The window of a pop-up.
    Row,         ///< A row of a list.
    SelectedRow, ///< A row that is chosen, or is the player's own.
    Inset,       ///< A dark well inside a panel or a row.
    Glass,       ///< A translucent backing for text on a scene.
    Paper,       ///< A small parchment.
    Input,       ///< Behind a text input.
    Plate,       ///< Behind a name or a figure.
    Frame,       ///< Around a large picture.
};
/// The colour of a bar's fill.
enum class Fill { Green, Red, Blue, Gold, Purple };

enum class Icon { Gold, Diamond, Vim, Kill, Xp, Attack, Armor, Health, Level, Time, Lock, Star };
enum class Arrow { Left, Right, Up, Down };
/// The scenes of the common art that lie behind lists and panels.
enum class Scene { Harbour, NightHarbour, OpenSea, NightSea, SeaBattle, Cabin, Tavern };

Skin skin(Panel panel);
/// The 40 × 40 picture's key.
QString iconKey(Icon icon);

/// Fills the screen, with the common scene unless another is given.
Ref<BitmapImage> screenBackground(const ImageSource& scene = {});
Ref<BitmapImage> screenBackground(Scene scene);
/// The 640 × 960 picture's key.
QString sceneKey(Scene scene);
/// Dims the screen and takes its taps.
Ref<Component> mask();
/// Stretches to its frame, keeping its corners.
Ref<BitmapImage> panel(Panel panel);
/// It has no default card to stand in for it. For art that may have to be downloaded, add a `DownloadImage`.
Ref<BitmapImage> picture(const ImageSource& source = {});
Ref<BitmapImage> icon(Icon icon);
/// One of the content kit's pictograms, such as "anchor": 96 × 96.
Ref<BitmapImage> pictogram(const char* name);
Ref<BitmapImage> divider();
/// A ribbon to write a heading on, 400 × 64.
Ref<BitmapImage> ribbon();
/// A bar's track, and the fill that lies inside it. Both stretch to their frames, keeping their round ends, which a
/// fill shows in full from `minBarFill` wide on.
Ref<BitmapImage> barTrack();
Ref<BitmapImage> barFill(Fill fill);
inline constexpr double minBarFill = 16;

// Labels

void apply(const TextStyle& style, Label& label);
/// One line. Given a width, it is cut with "..." where it is too long. Taps go through it.
Ref<Label> label(const QString& text = {}, const TextStyle& style = body);
/// Wraps within its width, and is as high as its text unless it is given a height.
Ref<Text> paragraph(const QString& text = {}, const TextStyle& style = body);

// Buttons. However small they are drawn, they take taps in at least `minTapSize` each way.

using OnTap = Button::ClickHandler;

/// Brass is for a screen's main action, red for declining and for what cannot be undone.
enum class Tint { Teal, Brass, Red, Green, Blue, Grey };

/// 200 × 72 unless its frame says otherwise.
Ref<Button> button(const QString& caption, const OnTap& onTap = {}, Tint tint = Tint::Teal);
/// 130 × 60, for rows and bars.
Ref<Button> smallButton(const QString& caption, const OnTap& onTap = {}, Tint tint = Tint::Teal);
/// As large as its picture.
Ref<Button> pictureButton(const Skin& picture, const OnTap& onTap = {});
/// 64 × 64.
Ref<Button> arrowButton(Arrow arrow, const OnTap& onTap = {});
/// Gives a button of a strip, such as a `ButtonItemRender`, the look of a tab, plain and chosen: `width` ×
/// `minTapSize`.
void styleTab(Button& tab, double width);
/// Gives a tab bar's tabs that look; they keep the bar's sizes.
void styleTabs(TabBar& bar);

// Bars, lists and pop-ups

/// At `titleArea`. It has a back button when there is something for one to do.
Ref<TitleBar> titleBar(const QString& caption, const OnTap& onBack = {});
/// At `titleArea`, with the first tab chosen.
Ref<TabBar> tabBar(const QStringList& captions, const Callback<void(int index)>& onTab = {});
/// A column of rows, centred in `width`, to put into a scroller.
Ref<DataGroup> list(double width = screen.width);
/// Rows side by side.
Ref<DataGroup> strip(double spacing = gap);
Ref<DataGroup> grid(int columns, double spacing = gap);
/// A window of the given size over a mask. It has a close button when there is something for one to do.
Ref<PopUpFrame> popUp(const QString& caption, QSizeF size, const OnTap& onClose = {});
/// The title of a pop-up whose window lies at `window`, in the coordinates of the window's parent: every pop-up's
/// title has this look and this place, clear of the close button.
Ref<Label> dialogTitle(const QString& caption, const Box& window);
/// The rule that lies under a pop-up's title, above its content.
Ref<BitmapImage> dialogRule(const Box& window);

} // namespace brisko::Theme
