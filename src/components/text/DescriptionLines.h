#pragma once

#include "framework/ui/containers/Group.h"

#include <array>

namespace brisko {

class Label;

/// The description of a card or an item on a parchment: a caption and the text, cut into the four lines `desc1` to
/// `desc4`. What does not fit is not shown.
class DescriptionLines : public Group {
public:
    static constexpr double WIDTH = 520;
    static constexpr double HEIGHT = 140;
    static constexpr int LINES = 4;
    /// In UTF-16 units.
    static constexpr int LINE_LENGTH = 20;

    /// A character that would be split by a cut goes to the next line whole.
    static std::array<QString, LINES> cut(const QString& text);

    void show(const QString& description);

private:
    void createChildren() override;

    std::array<Label*, LINES> lines_{};
};

} // namespace brisko
