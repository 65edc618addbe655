/*
 * Collects texts from several TSV files in nested sorted maps, by section, entry and attribute,
 * and writes them as one XML document. Each value keeps the file and line it came from, so that a
 * clash can name both places.
 */
#include "pack/LanguageFile.h"

#include "pack/Files.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace brisko::pack {
namespace {

struct Key {
    QString section, entry, attribute;
};

Key parseKey(const QString& key, const QString& origin) {
    // Section, entry and attribute become XML names, so the form admits only letters, digits and
    // underscores, with no digit first.
    static const QRegularExpression form(R"(^([A-Za-z_]\w*)\.([A-Za-z_]\w*)(?:\.@([A-Za-z_]\w*))?$)");
    const auto match = form.match(key);
    if (!match.hasMatch())
        throw PackError(origin + ": \"" + key + "\" is not of the form section.entry");
    // A key without "@" means the attribute "text", so a.b and a.b.@text are the same key and
    // clash.
    return {match.captured(1), match.captured(2), match.hasCaptured(3) ? match.captured(3) : "text"};
}

} // namespace

void LanguageFile::merge(const QByteArray& tsv, const QString& fileName) {
    int number = 0;
    for (const QString& line : QString::fromUtf8(tsv).remove('\r').split('\n')) {
        const QString origin = fileName + ':' + QString::number(++number);
        // Blank lines and comments are skipped only after they are counted, so that the numbers
        // match the file.
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (!line.contains('\t'))
            throw PackError(origin + ": a tab must part the key from its text");
        // Only the first tab parts key from text; later ones belong to the text. A backslash
        // followed by n becomes a line break.
        add(line.section('\t', 0, 0), {line.section('\t', 1).replace("\\n", "\n"), origin});
    }
}

void LanguageFile::add(const QString& key, const Value& value) {
    const Key parsed = parseKey(key, value.origin);
    Entry& entry = sections_[parsed.section][parsed.entry];
    if (entry.contains(parsed.attribute)) {
        throw PackError(QString("the text %1 is declared twice: in %2 and in %3")
                            .arg(key, entry[parsed.attribute].origin, value.origin));
    }
    entry.insert(parsed.attribute, value);
}

QString LanguageFile::text(const QString& key) const {
    const Key parsed = parseKey(key, "lang");
    // value() gives an empty map for an unknown section or entry, so both end in the error below.
    const Entry entry = sections_.value(parsed.section).value(parsed.entry);
    if (!entry.contains(parsed.attribute))
        throw PackError("no texts.tsv holds " + key);
    return entry[parsed.attribute].text;
}

QByteArray LanguageFile::toXml() const {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("lang");
    // The maps iterate in key order, so the XML does not depend on the order of merging.
    for (const auto& [sectionName, section] : sections_.asKeyValueRange()) {
        writer.writeStartElement(sectionName);
        for (const auto& [entryName, entry] : section.asKeyValueRange()) {
            writer.writeEmptyElement(entryName);
            for (const auto& [attribute, value] : entry.asKeyValueRange())
                writer.writeAttribute(attribute, value.text);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return xml;
}

} // namespace brisko::pack
