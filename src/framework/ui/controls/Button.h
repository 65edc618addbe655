#pragma once

#include "framework/ui/core/Component.h"
#include "framework/ui/core/Skin.h"

#include <optional>

namespace brisko {

class Label;
class MouseEvent;

/// A push or toggle button: a caption over a skin that follows the pointer. It has no event of its
/// own; listen for the click.
class Button : public Component {
public:
    using ClickHandler = Callback<void(MouseEvent&)>;

    explicit Button(const QString& label = {}, const ClickHandler& onClick = {});

    const QString& label() const { return labelText_; }
    /// Also validates the button, so its size can be read.
    void setLabel(const QString& label);
    Label* label1() const { return label_; }
    /// "top", "middle" or "bottom", a "-", and "left", "center" or "right".
    const QString& labelAlign() const { return labelAlign_; }
    void setLabelAlign(const QString& align);
    quint32 labelColor() const { return labelColor_; }
    void setLabelColor(quint32 color);
    int labelSize() const;
    void setLabelSize(int size);
    bool bold() const;
    void setBold(bool bold);
    void setStylekind(int kind);

    bool toggle() const { return toggle_; }
    void setToggle(bool toggle) { toggle_ = toggle; }
    /// Only a toggle button can be selected.
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    /// An empty skin stands for `Style`'s default.
    const Skin& skinClass() const { return up_.source; }
    void setSkinClass(const Skin& skin);
    const Skin& selectedSkinClass() const { return chosen_.source; }
    void setSelectedSkinClass(const Skin& skin);
    /// Shown in place of the highlight while the button is pressed.
    const Skin& overSkinClass() const { return over_.source; }
    void setOverSkinClass(const Skin& skin);

    /// A disabled button turns grey instead of translucent.
    void setEnabled(bool enabled) override;
    void setToolTip(const Tip& tip) override;

    /// Whether the button enlarges its hit area by `extendAreaRange` when its creation completes.
    bool extendArea() const { return extendArea_; }
    void setExtendArea(bool extend) { extendArea_ = extend; }
    int extendAreaRange() const { return extendAreaRange_; }
    void setExtendAreaRange(int range) { extendAreaRange_ = range; }
    /// Makes the button take taps up to `range` pixels outside its present bounds.
    void extendHitArea(int range, bool inParent = false);

protected:
    enum class SkinState { Up, Over, Down, Selected };

    void init() override;
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void creationCompleteHandler() override;

    /// Gives the caption a style kind; 0 is the function button's.
    void kindstyle(int kind = 0);
    virtual SkinState getCurrentSkinState() const;
    virtual void updateSkin(SkinState state);

    virtual void onMouseGoDown();
    virtual void onMouseGoUp();
    virtual void onMouseOver();
    virtual void onMouseOut();

private:
    /// A skin and the object made from it when it was first needed.
    struct Face {
        Skin source;
        Ref<DisplayObject> object = {};
    };

    void changeSkin(Face& face, const Skin& source);
    void makeFace(Face& face);
    void dropFace(Face& face);
    void showFaces(SkinState state);
    void applyFade();
    void placeLabel();

    Label* label_ = nullptr;
    QString labelText_;
    QString labelAlign_;
    quint32 labelColor_ = 0;
    ClickHandler onClick_;
    Face up_;
    Face chosen_;
    Face over_;
    std::optional<SkinState> shownState_;
    Weak<EventDispatcher> pressedOn_; ///< The stage, from a press to its release.
    int extendAreaRange_ = 5;
    bool extendArea_ = false;
    bool toggle_ = false;
    bool selected_ = false;
    bool down_ = false;
    bool hovered_ = false;
    bool hasOwnToolTip_ = false;
    bool labelChanged_ = false;
};

} // namespace brisko
