#pragma once

#include "framework/utils/Markup.h"
#include "model/ids/IdTable.h"

#include <QString>

namespace brisko {

class Xml;

/// The language table: every fixed text of the game, under keys such as "common.sure.@text".
///
/// A strict lookup that finds nothing logs a warning and throws; a lenient one gives "".
class LocaleManager {
public:
    /// Replaces the table by that of a language file.
    static void setLang(const Xml& document);

    static QString getString(const QString& key, bool strict = true);

    /// The display name of an id: the text under the table's name and the constant's name.
    static QString getEmumString(const IdTable& table, int value, const char* suffix = ".@text", bool strict = true);
};

/// The text of a language entry with its placeholders filled: `tr("CardDetail.level", 3, 40)`.
/// Pass what a player wrote through `escapeMarkup` first, if the text goes into markup.
template <class... Values>
QString tr(const QString& entry, const Values&... values) {
    return fillPlaceholders(LocaleManager::getString(entry + ".@text"), {values...});
}

} // namespace brisko
