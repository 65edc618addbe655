/*
 * Builds a placard of fixed size from back to front, and keeps the paragraph in `text` so that its
 * owner can reach the words after createChildren has run.
 */
#include "components/lists/Placard.h"

#include "components/Theme.h"

namespace brisko {

void Placard::createChildren() {
    setActualSize(500, 320);
    add(Theme::panel(Theme::Panel::Glass), {.frame = {0, 0, width(), height()}});
    add(Theme::picture("Art('commonAssets/porthole.png')"), {.frame = {160, 20}});
    add(Theme::pictogram(pictogram_), {.frame = {202, 62}});
    text =
        add(Theme::paragraph(words_, Theme::body.sized(24).centered()), {.frame = {30, 0, 440}, .verticalCenter = 94});
}

} // namespace brisko
