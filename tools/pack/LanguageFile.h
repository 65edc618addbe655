#pragma once

#include <QMap>
#include <QString>

namespace brisko::pack {

/// The features' `texts.tsv` files merged into the client's `lang.xml`.
class LanguageFile {
public:
    /// Lines are `section.entry<TAB>text`, or `section.entry.@name<TAB>value` for another attribute.
    void merge(const QByteArray& tsv, const QString& fileName);

    /// The text of `section.entry`; an unknown key is an error.
    QString text(const QString& key) const;

    QByteArray toXml() const;

private:
    struct Value {
        QString text;
        QString origin;
    };
    using Entry = QMap<QString, Value>;
    using Section = QMap<QString, Entry>;

    void add(const QString& key, const Value& value);

    QMap<QString, Section> sections_;
};

} // namespace brisko::pack
