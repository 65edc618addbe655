#pragma once

#include "components/busy/Spinner.h"

namespace brisko {

class TextField;

/// The spinner of the loading overlay: centred on its origin, with a line of plain text under it.
class BaseLoadingIndicator : public Spinner {
public:
    BaseLoadingIndicator();

    /// Where a loading indicator stands on this stage.
    static double getLoadingY();

    const QString& label() const { return label_; }
    /// Shown from the next frame on.
    void setLabel(const QString& label);

    /// Nothing is drawn from these three.
    int value() const { return value_; }
    void setValue(int percent) { value_ = percent; }
    double offsetX() const { return offsetX_; }
    void setOffsetX(double offset) { offsetX_ = offset; }
    double offsetY() const { return offsetY_; }
    void setOffsetY(double offset) { offsetY_ = offset; }

private:
    void showLabel();

    TextField* labelField = nullptr;
    QString label_;
    int value_ = 0;
    double offsetX_ = qQNaN();
    double offsetY_ = qQNaN();
};

} // namespace brisko
