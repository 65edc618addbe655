#pragma once

#include "components/Theme.h"
#include "framework/ui/controls/TextInput.h"

namespace brisko {

/// A line of a form: a caption, and an input in its well. It takes its width from its frame.
class FormField : public Group {
public:
    static constexpr double HEIGHT = 64;
    static constexpr double CAPTION_WIDTH = 124;

    enum class Kind { Plain, Password };

    explicit FormField(const QString& caption, Kind kind = Kind::Plain) : caption_(caption), kind_(kind) {}

    /// Where the well lies in a field of the given frame; for laying out something else like one.
    static constexpr Box wellOf(const Box& frame) {
        return {frame.x + CAPTION_WIDTH, frame.y, frame.width - CAPTION_WIDTH, HEIGHT};
    }

    QString text() const { return input->text(); }
    void setText(const QString& text) { input->setText(text); }

    Label* label = nullptr;
    TextInput* input = nullptr;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    QString caption_;
    Kind kind_;
    BitmapImage* well = nullptr;
};

} // namespace brisko
