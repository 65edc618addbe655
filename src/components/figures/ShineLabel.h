#pragma once

#include "framework/ui/controls/Label.h"

namespace brisko {

class Timer;

/// A prefix and a number, or two joined by "/". A number that changes blinks for a second before the new one shows.
class ShineLabel : public Label {
public:
    QString upColor = QStringLiteral("#B13F23");
    QString downColor = QStringLiteral("#24B052");

    ShineLabel();

    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    void setValue1(int value) { change(first_, value); }
    /// Shown only while it is above 0.
    void setValue2(int value) { change(second_, value); }

    /// It always shows markup.
    void setHtml(bool) override { Label::setHtml(true); }

protected:
    void commitProperties() override;

private:
    struct Figure {
        int shown = 0;
        int latest = 0;
        int ticksLeft = 0;
        bool written = false;
    };

    void change(Figure& figure, int value);
    void onTick();
    void redraw();
    QString markupOf(const Figure& figure) const;

    Ref<Timer> timer_;
    QString label_;
    Figure first_;
    Figure second_;
};

} // namespace brisko
