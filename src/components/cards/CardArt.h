#pragma once

#include "model/ids/IdTable.h"

#include <QString>

namespace brisko {

class Group;
class ResourceId;

/// What the card widgets share in choosing their pictures and words.
namespace CardArt {

/// The scene behind a card that is shown alone.
inline constexpr auto backdrop = "Art('cardAssets/backdrop.png')";

/// The display name of a quality, faction, attribute or kind; empty for one that this client does not know.
QString nameOf(const IdTable& table, int id);
/// The key that a `ResourcePath` function gives for that name; empty likewise.
QString keyOf(QString (*path)(const ResourceId&), const IdTable& table, int id);
/// The name of a card's `sacrificeType`, and what it means; empty likewise.
QString sacrificeName(int kind);
QString sacrificeNote(int kind);

/// Fills the group with a run of equal pictures, such as stars.
void addPips(Group& group, const QString& key, int count);
/// Shows the first `count` of them.
void showPips(Group& group, int count);

} // namespace CardArt

} // namespace brisko
