/*
 * Shows a side's caption as three labels on a bar. refresh fills them with localized texts,
 * choosing the wording by whether the side is the player's own, and clear empties them while the
 * bar stays.
 */
#include "view/battle/PlayerInfo.h"

#include "model/locale/LocaleManager.h"
#include "view/battle/BattleArt.h"

namespace brisko {

// Both refresh and clear use the labels made here, so this has to run before either.
void PlayerInfo::createChildren() {
    setActualSize(640, 40);
    add(BattleArt::picture("captionBar.png"));
    txtCamp = add(Theme::label({}, Theme::heading.sized(22)), {.name = "txtCamp", .frame = {12, 8, 270}});
    txtAttack = add(Theme::label({}, Theme::figure), {.name = "txtAttack", .frame = {286, 8, 174}});
    txtDefence = add(Theme::label({}, Theme::figure), {.name = "txtDefence", .frame = {462, 8, 174}});
}

void PlayerInfo::refresh(bool isSelf, const QString& name, int attack, int defence) {
    txtCamp->setText(tr(isSelf ? "battle.self" : "battle.enemy", name));
    txtAttack->setText(tr("battle.attack", attack));
    txtDefence->setText(tr("battle.defence", defence));
}

void PlayerInfo::clear() {
    for (Label* label : {txtCamp, txtAttack, txtDefence})
        label->setText("");
}

} // namespace brisko
