#pragma once

#include "framework/ui/core/Placement.h"
#include "framework/ui/core/Skin.h"
#include "platform/display/Sprite.h"

namespace brisko {

class TextField;

/// A track with a fill over it, its value written on it and a label under it. It shows a percentage until `initHP`
/// makes it a fighter's hit points. Every change shows at once.
class BaseLoadingBar : public Sprite {
public:
    /// What a bar without skins of its own takes when it first reaches the stage. The offsets come with the track.
    static inline Skin defaultTrackSkin;
    static inline Skin defaultBarSkin;
    static inline double defaultOffsetX = 0;
    static inline double defaultOffsetY = 0;
    /// Added to the y of the percentage and of the label.
    static inline double perOffsetY = -2;
    static inline double tipsOffsetY = -2;

    /// Called whenever `absoluteHP` leaves no points.
    Callback<> petDeadCallBack;

    BaseLoadingBar();

    const Skin& trackSkin() const { return trackSkin_; }
    void setTrackSkin(const Skin& skin);
    const Skin& barSkin() const { return barSkin_; }
    void setBarSkin(const Skin& skin);
    /// The fill.
    DisplayObject* bar() const { return bar_; }

    /// The fill stands at the offsets, and at 100 leaves `offsetX` free at both ends.
    double offsetX() const { return offset_.x(); }
    void setOffsetX(double offset);
    double offsetY() const { return offset_.y(); }
    void setOffsetY(double offset);
    /// Until it is set, the first track's own width.
    double trackWidth() const { return trackWidth_; }
    void setTrackWidth(double width);

    /// In percent; not clamped.
    int value() const { return value_; }
    void setValue(int percent);
    /// The first label is centred, and later ones start where it did, so that a changing text does not jitter.
    const QString& label() const { return label_; }
    void setLabel(const QString& label);

    void initHP(int current, int maximum, bool showText = true);
    /// Adds `change` to the points, holding them between 0 and the maximum. Does nothing before `initHP`.
    void absoluteHP(int change);

private:
    struct HitPoints {
        int current;
        int maximum;
    };

    TextField* addText(int size);
    void replaceFace(Ref<DisplayObject>& face, const Skin& skin, int index);
    void takeDefaultSkins();
    void showValue(int percent);
    void showHitPoints();
    void layOut();
    void placeLabel();
    double bottom() const;

    Skin trackSkin_;
    Skin barSkin_;
    Ref<DisplayObject> track;
    Ref<DisplayObject> bar_;
    TextField* valueField;
    TextField* labelField = nullptr;
    QPointF offset_;
    double trackWidth_ = notSet;
    int value_ = 0;
    QString label_;
    std::optional<HitPoints> hitPoints_;
};

} // namespace brisko
