/*
 * Holds the loaded language as one flat map from dotted keys to texts and answers lookups from it.
 * `setLang` fills the map from the XML document. `getEmumString` turns a number into its
 * constant's name, parsed from the `IdTable` text, and builds a key that `getString` then looks
 * up. Until `setLang` has run, strict lookups throw.
 */
#include "model/locale/LocaleManager.h"

#include "framework/log/Logger.h"
#include "platform/io/Xml.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace brisko {
namespace {

using Texts = QHash<QString, QString>;
using ConstantNames = QHash<int, QString>;

// Empty until the first `setLang`, which lets the error tell a missing table from a missing key.
std::optional<Texts> texts;

void storeAttributes(Texts& table, const QString& path, const Xml& element) {
    for (const auto& [name, value] : element.attributes())
        table.insert(path + ".@" + name, value);
}

// Values must be plain decimal literals, since toInt gives 0 for anything else. "NULL_ = 0"
// becomes 0 with the name "NULL".
ConstantNames readConstantNames(const IdTable& table) {
    ConstantNames names;
    for (const QString& constant : QString(table.constants).split(u',')) {
        QString name = constant.section(u'=', 0, 0).trimmed();
        // The underscore that keeps a name such as NULL legal in C++ is no part of its key.
        if (name.endsWith(u'_'))
            name.chop(1);
        names.insert(constant.section(u'=', 1).toInt(), name);
    }
    return names;
}

const ConstantNames& constantNames(const IdTable& table) {
    static QHash<QString, ConstantNames> cache;
    // The cache key is the table's name alone, so tables with different constants need different
    // names. The reference must be used before another table is added, which may move the entries.
    ConstantNames& names = cache[table.name];
    if (names.isEmpty())
        names = readConstantNames(table);
    return names;
}

} // namespace

void LocaleManager::setLang(const Xml& document) {
    Texts table;
    // Only two levels are read: entry "sure" in section "common" with attribute "text" gives
    // "common.sure.@text".
    for (const Xml& section : document.children()) {
        storeAttributes(table, section.name(), section);
        for (const Xml& entry : section.children())
            storeAttributes(table, section.name() + u'.' + entry.name(), entry);
    }
    // Replacing the whole map at the end leaves no text of the former language behind.
    texts = std::move(table);
}

QString LocaleManager::getString(const QString& key, bool strict) {
    if (texts && texts->contains(key))
        return texts->value(key);
    if (!strict)
        return QStringLiteral("");

    const QString problem = texts ? QString("unknow locale definition for key:: " + key)
                                  : QStringLiteral("Locale hasn't been initialized!");
    Logger::getLogger("LocaleManager").warn(problem);
    throw std::out_of_range(problem.toStdString());
}

QString LocaleManager::getEmumString(const IdTable& table, int value, const char* suffix, bool strict) {
    // An id without a name appears as its number in the error.
    const QString name = constantNames(table).value(value, QString::number(value));
    // For `ArenaType` and 1 the key is "ArenaType.RIVAL.@text".
    return getString(QString(table.name) + u'.' + name + suffix, strict);
}

} // namespace brisko
