/*
 * Composes a text into one bitmap from a picture per character. Each setValue compares the new
 * value with the old and calls draw only on a change; draw fetches the pictures from an Alphabet,
 * measures them, then paints them into a new row. Each setValue keeps its Alphabet in a function
 * static, so all objects of that class share the pictures already looked up.
 */
#include "components/figures/GraphicNumber.h"

#include "framework/ui/core/Skin.h"
#include "services/ResourcePath.h"

#include <map>

namespace brisko {

/// The pictures of the characters, each looked up once, found or not.
class PictureText::Alphabet {
public:
    using KeyOf = QString (*)(const ResourceId& character);

    explicit Alphabet(KeyOf keyOf) : keyOf_(keyOf) {}

    BitmapData* pictureOf(QChar character) {
        // A failed lookup stays in the pool as null, so it is not tried again.
        const auto [entry, isNew] = pool_.try_emplace(character);
        // A picture cannot be named "/".
        if (isNew)
            entry->second = Skin(keyOf_(character == u'/' ? QString("斜杠") : QString(character))).picture();
        return entry->second;
    }

private:
    KeyOf keyOf_;
    std::map<QChar, Ref<BitmapData>> pool_;
};

void PictureText::draw(const QString& text, Alphabet& alphabet) {
    std::vector<const BitmapData*> pictures;
    QSize size(0, 0);
    for (const QChar character : text) {
        if (const BitmapData* picture = alphabet.pictureOf(character)) {
            pictures.push_back(picture);
            size = {size.width() + picture->width(), std::max(size.height(), picture->height())};
        }
    }

    // The size must be known before the row is made, hence the two passes. With no pictures it is
    // 0 × 0.
    const Ref<BitmapData> row = make<BitmapData>(size.width(), size.height());
    int x = 0;
    for (const BitmapData* picture : pictures) {
        // Beside a picture 30 high, one 24 high starts at (30 - 24) / 2 = 3.
        row->draw(*picture, QTransform::fromTranslate(x, (size.height() - picture->height()) / 2));
        x += picture->width();
    }
    shown_ = text;
    setBitmapData(row);
}

void GraphicNumber::setValue(int value) {
    static Alphabet digits(ResourcePath::getNumberGraphic);
    // The new value is stored in the same step that compares the old one.
    if (std::exchange(value_, value) != value)
        draw(QString::number(value), digits);
}

void GraphicNumber2::setValue(const QString& value) {
    static Alphabet digits(ResourcePath::getNumberGraphic);
    if (value != this->value())
        draw(value, digits);
}

void GraphicBigNumber::setValue(int value) {
    static Alphabet digits(ResourcePath::getNumberGraphicBig);
    if (std::exchange(value_, value) != value)
        draw(QString::number(value), digits);
}

} // namespace brisko
