#pragma once

#include "platform/core/Object.h"

#include <QMargins>
#include <QString>

namespace brisko {

class BitmapData;
class DisplayObject;

/// Where a control's face comes from: a picture embedded in the application, a picture key of the
/// art libraries, picture data, a kind of display object or one ready object.
class Skin {
public:
    Skin() = default;
    /// A text that is not a picture key, "Art('…')", makes no face.
    Skin(const QString& pictureKey);
    Skin(const char* pictureKey) : Skin(QString::fromUtf8(pictureKey)) {}
    Skin(const Ref<BitmapData>& picture);
    Skin(const Ref<DisplayObject>& object);

    static Skin embedded(const char* name);

    /// A new `T` for each face.
    template <class T>
    static Skin of() {
        Skin skin;
        skin.factory_ = []() -> Ref<DisplayObject> { return make<T>(); };
        return skin;
    }

    /// The same picture as a nine-slice whose borders keep their size when it is stretched.
    Skin sliced(int left, int top, int right, int bottom) const;
    Skin sliced(int border) const { return sliced(border, border, border, border); }
    const QMargins& borders() const { return borders_; }

    /// The picture, where the skin is one and it can be found.
    Ref<BitmapData> picture() const;
    /// A face to put on screen, or none.
    Ref<DisplayObject> create() const;

    explicit operator bool() const { return *this != Skin(); }
    bool operator==(const Skin& other) const = default;

private:
    QString pictureKey_;
    QString embeddedName_;
    Ref<Object> given_;
    Ref<DisplayObject> (*factory_)() = nullptr;
    QMargins borders_;
};

} // namespace brisko
