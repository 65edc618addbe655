#pragma once

#include <QStringView>

/// A battle report is the JSON array `[[type, own side, enemy side], result, rounds or null]`. A side is
/// `[units, name, level, attack, defence, hit points]`, a round is a list of actions, and an action is
/// `[actors, targets]`, two lists of entries. The objects in it have numbers for keys.
namespace brisko::BattleReportKeys {

namespace unit {
inline constexpr QStringView slot = u"2";
inline constexpr QStringView name = u"3";
inline constexpr QStringView photo = u"5";
inline constexpr QStringView hp = u"6";
inline constexpr QStringView attack = u"101";
inline constexpr QStringView defence = u"102";
inline constexpr QStringView survived = u"103";
inline constexpr QStringView won = u"104";
} // namespace unit

namespace result {
inline constexpr QStringView source = u"1";
inline constexpr QStringView won = u"2";
inline constexpr QStringView description = u"4";
inline constexpr QStringView money = u"6";
inline constexpr QStringView xp = u"7";
inline constexpr QStringView drops = u"8";
inline constexpr QStringView opponentId = u"10"; ///< in hexadecimal
inline constexpr QStringView pieceId = u"11";
} // namespace result

namespace drop {
inline constexpr QStringView kind = u"1";
inline constexpr QStringView attribute = u"4";
inline constexpr QStringView equipType = u"5";
inline constexpr QStringView name = u"6";
inline constexpr QStringView description = u"7";
inline constexpr QStringView picture = u"8";
inline constexpr QStringView quality = u"9";
inline constexpr QStringView country = u"10";
inline constexpr QStringView health = u"11";
inline constexpr QStringView attack = u"12";
inline constexpr QStringView armor = u"13";
inline constexpr QStringView skillInfo = u"14";
} // namespace drop

namespace entry {
inline constexpr QStringView side = u"1";
inline constexpr QStringView slot = u"2";
inline constexpr QStringView skill = u"12";
inline constexpr QStringView direction = u"15"; ///< absent for no change
inline constexpr QStringView amount = u"16";

inline constexpr int OWN_SIDE = 0;
inline constexpr int LOSS = 1;
} // namespace entry

} // namespace brisko::BattleReportKeys
