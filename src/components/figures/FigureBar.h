#pragma once

#include "components/Theme.h"

namespace brisko {

/// A figure against its maximum: a filled track with "12/30" written on it. It is 120 × 24 unless its frame says
/// otherwise.
class FigureBar : public Group {
public:
    explicit FigureBar(Theme::Fill colour = Theme::Fill::Green) : colour_(colour) {}

    /// Sets the share and the text.
    void setFigures(qint64 current, qint64 maximum);
    double share() const { return share_; }
    /// Held between 0 and 1; the text stays.
    void setShare(double share);

    /// Hide it, or write on it, where the figures are not wanted.
    Label* text = nullptr;

private:
    void createChildren() override;
    void updateDisplayList() override;

    Theme::Fill colour_;
    double share_ = 0;
    BitmapImage* track = nullptr;
    BitmapImage* fill = nullptr;
};

} // namespace brisko
