/*
 * Lays out a strip with the player's own place on the left and score on the right. Both figures
 * are blank until show is called.
 */
#include "view/rank/Standing.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

void Standing::createChildren() {
    add(Theme::panel(Theme::Panel::SelectedRow), {.frame = {0, 0, Theme::rowWidth, 72}});
    add(Theme::pictogram("medal"), {.frame = {14, 12, 48, 48}});
    add(Theme::label(tr("rank.ownPlace")), {.frame = {64, 21}});
    paiming = add(Theme::label({}, Theme::figure.sized(28)), {.name = "paiming", .frame = {162, 17, 110}});
    add(Theme::pictogram("star"), {.frame = {278, 12, 48, 48}});
    add(Theme::label(tr("rank.ownScore")), {.frame = {330, 21}});
    jifen = add(Theme::label({}, Theme::figure.sized(28)), {.name = "jifen", .frame = {428, 17, 186}});
}

// Takes the score first, although the place comes first on the strip. Both are ints, so swapped
// arguments would still compile.
void Standing::show(int score, int place) {
    jifen->setText(QString::number(score));
    paiming->setText(QString::number(place));
}

} // namespace brisko
