/*
 * Names skills, looking up a number outside all three ranges as SKILL_0, where a strict lookup by
 * bare number could throw.
 */
#include "model/ids/SkillType.h"

#include "model/locale/LocaleManager.h"

namespace brisko {

QString SkillType::getString(int skill) {
    const auto within = [skill](int first, int last) { return skill >= first && skill <= last; };
    const bool known = within(SKILL_1, SKILL_34) || within(SKILL_35, SKILL_101) || within(SKILL_36, SKILL_102);
    return LocaleManager::getEmumString(table, known ? skill : SKILL_0);
}

} // namespace brisko
