/*
 * Turns a change of hit points into a row of digit pictures, one per character.
 */
#include "view/battle/MakeHP.h"

#include "framework/ui/core/Skin.h"
#include "platform/display/Sprite.h"

namespace brisko {

Ref<Sprite> MakeHP::Make(int change) {
    constexpr double PITCH = 34;
    if (change == 0)
        return nullptr;

    const QString key =
        change > 0 ? "Art('numberGraphicAssets/%1（绿）.png')" : "Art('numberGraphicAssets/%1（红）.png')";
    const QString characters = QString::asprintf("%+d", change);
    const auto figure = make<Sprite>();
    for (int i = 0; i < characters.size(); ++i) {
        // The x position comes from the index, so +120 lands at 0, 34, 68 and 102, and a character
        // without a picture leaves its gap.
        if (const Ref<DisplayObject> character = Skin(key.arg(characters[i])).create())
            figure->addChild(character)->setX(PITCH * i);
    }
    return figure;
}

} // namespace brisko
