/*
 * Holds the toolkit's shared fonts, colours, sizes, style kinds and skins as static values that
 * can be changed while the program runs. Those wrapped in `Setting` send a change event through
 * one common dispatcher when their value becomes a different one; the plain ones change silently.
 * A label's look is found by passing a kind number to `lookOf`, which combines the settings as
 * they are at that moment. Whoever keeps such a result has to listen for the event and ask again.
 */
#pragma once

#include "framework/ui/containers/RendererFactory.h"
#include "framework/ui/core/Skin.h"
#include "platform/display/Filter.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace brisko {

struct StyleSheet;

/// The toolkit's visual defaults. Screens take their look from `Theme`, which builds on these.
class Style {
public:
    /// A number whose every change is announced through `staticEventDispatcher()`.
    template <class T>
    class Setting {
    public:
        // Implicit, so that a setting can be initialized and assigned from a bare value. Being
        // constexpr, it lets the integer settings below be ready before any dynamic initialization
        // runs.
        constexpr Setting(T value) : value_(value) {}
        // Lets a setting stand wherever its value is expected, as in the table of `lookOf`.
        constexpr operator T() const { return value_; }
        // Assigning a bare value comes here too, by way of a temporary setting. Giving a size of
        // 26 the value 26 again sends nothing.
        Setting& operator=(const Setting& other) {
            if (value_ != other.value_) {
                // Stored before the event goes out, so that listeners read the new value. The
                // event does not say which setting changed.
                value_ = other.value_;
                staticEventDispatcher().dispatchEvent(Event::CHANGE);
            }
            return *this;
        }
        // Declared because the class has its own assignment. Copying a setting announces nothing.
        Setting(const Setting&) = default;

    private:
        T value_;
    };

    /// What a style kind does to a label.
    struct Look {
        // Plain copies of the settings, which do not follow later changes.
        int size;
        Rgb color;
        bool plainBold;
        bool outlined;
    };

    // Everything here is static, so there are no instances.
    Style() = delete;

    // These colours are plain values: assigning one sends no change event, so whatever has already
    // read it keeps the old colour.
    static inline Rgb BACKGROUND = 0xCCCCCC;
    static inline Rgb BUTTON_FACE = 0xFFFFFF;
    static inline Rgb DROPSHADOW = 0x000000;
    static inline Rgb PANEL = 0xF3F3F3;
    static inline Rgb PROGRESS_BAR = 0xFFFFFF;
    static inline Rgb buttonDisAbleLabelColor = 0x999999;
    static inline Rgb INPUT_TEXT = 0xFFFFFF;
    static inline Rgb LABEL_TEXT = 0xFFFFFF;
    static inline Rgb LABEL_TEXT1 = 0xEFE5C0;

    /// Null for the platform's default font.
    static QString fontName;
    // A plain value as well, and not used by `lookOf`, whose kinds have sizes of their own.
    static inline int fontSize = 24;
    static inline bool embedFonts = true;

    // The kind numbers can themselves be changed. They must stay distinct, because `lookOf` tells
    // the kinds apart by number alone.
    static inline Setting<int> SHOW_STYLEKIND_SHEET = 1;
    static inline Setting<int> SHOW_STYLEKIND_TITLE = 2;
    static inline Setting<int> SHOW_STYLEKIND_BGTITLE = 3;
    static inline Setting<int> SHOW_STYLEKIND_FUNBTN = 4;
    static inline Setting<int> SHOW_STYLEKIND_LISTBTN = 5;
    static inline Setting<int> SHOW_STYLEKIND_BASETEXT = 6;
    static inline Setting<int> SHOW_STYLEKIND_GUIDE = 7;
    static inline Setting<int> SHOW_STYLEKIND_POPMSG = 8;
    static inline Setting<int> SHOW_STYLEKIND_TIPS = 9;
    static inline Setting<int> SHOW_STYLEKIND_INTRO = 10;
    static inline Setting<int> SHOW_STYLEKIND_COLONGOLD = 11;
    static inline Setting<int> SHOW_STYLEKIND_COLONCYAN = 12;
    static inline Setting<int> SHOW_STYLEKIND_TRACESONLY = 13;

    static inline Setting<int> sheetFontSize = 26;
    static inline Setting<int> titleFontSize = 26;
    static inline Setting<int> bgTitleFontSize = 26;
    static inline Setting<int> funBtnFontSize = 28;
    static inline Setting<int> listBtnFontSize = 22;
    static inline Setting<int> baseTextFontSize = 22;
    static inline Setting<int> guideFontSize = 22;
    static inline Setting<int> popMsgFontSize = 24;
    static inline Setting<int> tipsFontSize = 26;
    static inline Setting<int> introFontSize = 22;
    static inline Setting<int> colonGoldFontSize = 22;
    static inline Setting<int> colonCyanFontSize = 22;
    // This kind has a size but no colour of its own; `lookOf` gives it `colonGoldFontColor`.
    static inline Setting<int> tracesOnlyFontSize = 20;

    static inline Setting<Rgb> sheetFontColor = 0xFFFFFF;
    static inline Setting<Rgb> titleFontColor = 0xFFCC00;
    static inline Setting<Rgb> bgTitleFontColor = 0xF4FB0F;
    static inline Setting<Rgb> funBtnFontColor = 0xFFFFFF;
    static inline Setting<Rgb> listBtnFontColor = 0xFFFFFF;
    static inline Setting<Rgb> baseTextFontColor = 0xFFFFFF;
    static inline Setting<Rgb> guideFontColor = 0x000000;
    static inline Setting<Rgb> popMsgFontColor = 0xFFFFFF;
    static inline Setting<Rgb> tipsFontColor = 0xFF0000;
    static inline Setting<Rgb> introFontColor = 0xFFFFFF;
    // Shared by two kinds, so a change recolours both COLONGOLD and TRACESONLY.
    static inline Setting<Rgb> colonGoldFontColor = 0xFFAD2B;
    static inline Setting<Rgb> colonCyanFontColor = 0x00FF00;

    /// Nothing for a number that is no style kind.
    static std::optional<Look> lookOf(int kind);
    // One dispatcher for all settings, so a single listener hears of every change and cannot
    // listen to one setting alone.
    static EventDispatcher& staticEventDispatcher();

    /// The colour of text outlines.
    static constexpr Rgb stroke = 0x292317;
    // The two filters differ in strength alone, 16 here and 14 for the tips.
    static const Filters fontFilter;
    static const Filters tipsFilter;

    /// The replacement, when one is set, otherwise the built-in picture.
    static Skin defaultBtnUpSkin();
    static Skin defaultBtnSelectedSkin();
    static void setDefaultBtnUpSkin(const Skin& replacement);
    static void setDefaultBtnSelectedSkin(const Skin& replacement);

    // The fallback of `defaultBtnUpSkin()`, open to assignment. A replacement still goes before
    // it, so a new value here shows through the getter only while none is set.
    static Skin defaultBtnUpSkinCls;
    static Skin RedBtnUpSkin;
    static Skin RedBtnSelectedSkin;
    static Skin YellowBtnUpSkin;
    static Skin YellowBtnSelectedSkin;
    static Skin thumb;
    static Skin track;
    static Skin upArrow;
    static Skin tooltipBG;
    static Skin radioBtnSkin;
    static Skin radioBtnSelectedSkin;
    static Skin checkBoxSkin;
    static Skin checkBoxSelectedSkin;
    static Skin alertBG;

    /// Where UI classes would be looked up by name.
    static Ref<Object> UIDomain;

    static const StyleSheet& styleSheet();

    /// Makes rows of the given kind with the two skins, for a tab bar.
    template <class Tab>
    static Ref<RendererFactory> createTabClassFactory(const Skin& skin, const Skin& selectedSkin) {
        // The skins are captured by value, because the factory can be called long after the
        // arguments are gone. Each call makes a new tab, and `Tab` must offer both skin setters.
        return RendererFactory::from([=] {
            Ref<Tab> tab = make<Tab>();
            tab->setSkinClass(skin);
            tab->setSelectedSkinClass(selectedSkin);
            return tab;
        });
    }
};

} // namespace brisko
