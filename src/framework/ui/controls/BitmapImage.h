#pragma once

#include "framework/ui/core/Component.h"
#include "framework/ui/core/Skin.h"

#include <QRect>

#include <optional>

namespace brisko {

class Bitmap;
class BitmapData;
struct Content;
struct LoadResult;

/// What an image shows: a text (a picture key, "Art('…')", or an address to load) or a picture that
/// is at hand. A sliced skin brings its nine-slice grid with it.
class ImageSource {
public:
    ImageSource() = default;
    ImageSource(std::nullptr_t) {}
    ImageSource(const QString& text) : text_(text) {}
    ImageSource(const char* text) : text_(QString::fromUtf8(text)) {}
    ImageSource(const Skin& picture) : picture_(picture) {}
    ImageSource(const Ref<BitmapData>& picture) : picture_(picture) {}

    const QString& text() const { return text_; }
    const Skin& picture() const { return picture_; }
    bool isPictureKey() const { return text_.startsWith(u"Art("); }
    bool operator==(const ImageSource&) const = default;

private:
    QString text_;
    Skin picture_;
};

/// One picture, at its own size or stretched to the size that it is given.
class BitmapImage : public Component {
public:
    explicit BitmapImage(const ImageSource& source = {}) : source_(source) {}

    const ImageSource& source() const { return source_; }
    void setSource(const ImageSource& source);
    /// The key of the picture shown while an address loads or when a source fails; may be empty.
    const QString& defaultSource() const { return defaultSource_; }
    void setDefaultSource(const QString& key) { defaultSource_ = key; }
    /// Whether a loaded picture is kept for later requests of its address.
    bool useCache() const { return useCache_; }
    void setUseCache(bool useCache) { useCache_ = useCache; }

    /// The centre cell of the nine-slice grid, in the picture's pixels.
    const std::optional<QRect>& scale9Rect() const { return scale9Rect_; }
    void setScale9Rect(const std::optional<QRect>& grid);

    /// Whether taps on the picture's transparent margins go to what lies below.
    bool avoidPngTransparnetInteractive() const { return avoidsTransparent_; }
    void setAvoidPngTransparnetInteractive(bool avoid);

    BitmapData* bitmapData() const;
    /// Frees the picture and keeps the source: setting that again brings the picture back.
    void clearImage();

protected:
    void init() override;
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

    virtual void onLoadcomplete(const LoadResult& result);
    virtual void onLoadFailed(const QString& address);

    /// Does nothing unless the content can be drawn.
    void showContent(const Content& content);

private:
    void showPicture(BitmapData* picture);
    void showKey(const QString& key);
    void showAddress(const QString& address);
    void showDefault();
    void onFailed();
    std::optional<QRect> grid() const;
    std::optional<QRectF> opaqueArea() const;

    Bitmap* image_ = nullptr;
    ImageSource source_;
    QString defaultSource_ = QStringLiteral("Art('commonAssets/default/default_smallcard.png')");
    std::optional<QRect> scale9Rect_;
    bool useCache_ = false;
    bool failureMarked_ = false;
    bool avoidsTransparent_ = false;
};

} // namespace brisko
