#pragma once

#include "platform/display/Bitmap.h"

namespace brisko {

/// A figure drawn from one library picture per character, side by side and centred on the tallest. A character without
/// a picture is left out.
class PictureText : public Bitmap {
public:
    QString shownText() const override { return shown_; }

protected:
    class Alphabet;

    void draw(const QString& text, Alphabet& alphabet);

private:
    QString shown_;
};

/// A whole number in the small digits. It shows nothing until a value other than -1 is set.
class GraphicNumber : public PictureText {
public:
    int value() const { return value_; }
    void setValue(int value);

private:
    int value_ = -1;
};

/// A text of the small digits and "/", such as "12/30".
class GraphicNumber2 : public PictureText {
public:
    QString value() const { return shownText(); }
    void setValue(const QString& value);
};

/// Like `GraphicNumber`, in the large digits.
class GraphicBigNumber : public PictureText {
public:
    int value() const { return value_; }
    void setValue(int value);

private:
    int value_ = -1;
};

} // namespace brisko
