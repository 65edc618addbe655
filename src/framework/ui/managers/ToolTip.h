/*
 * Reports a stored size instead of measuring its children; `setContent` works it out from the
 * text.
 */
#pragma once

#include "platform/display/Sprite.h"

namespace brisko {

class TextField;

/// One bubble of a tooltip: markup on a background.
class ToolTip : public Sprite {
public:
    void setContent(const QString& text);

    double width() const override { return width_; }
    double height() const override { return height_; }
    // Changes just the reported size, until the next new content; the field and the background
    // keep theirs.
    void setWidth(double width) override { width_ = width; }
    void setHeight(double height) override { height_ = height; }

private:
    void createParts();

    QString content_;
    // Null until the first text; the background may stay null after it.
    TextField* field_ = nullptr;
    DisplayObject* background_ = nullptr;
    double width_ = 0;
    double height_ = 0;
};

} // namespace brisko
