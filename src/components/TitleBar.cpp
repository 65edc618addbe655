/*
 * Lays the title and the back button over the band's picture; both pointers are null until
 * createChildren() has run, and a hidden button still exists.
 */
#include "components/TitleBar.h"

#include "components/Theme.h"

namespace brisko {

void TitleBar::createChildren() {
    add(Theme::picture(Skin::embedded("titleBar")));
    title = add(Theme::label(caption_, Theme::title), {.name = "title", .frame = {140, 0, 360}, .verticalCenter = -1});
    back = add(Theme::pictureButton(Skin::embedded("backButton"), onBack_),
               {.name = "back", .frame = {Theme::gap, 0}, .visible = bool(onBack_)});
}

} // namespace brisko
