#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace brisko::sandbox {

/// A line of a game-data table. Asking for a column that the table lacks throws.
class Row {
public:
    explicit Row(QHash<QString, QString> cells) : cells_(std::move(cells)) {}

    QString text(const QString& column) const;
    /// 0 for an empty cell; throws for one that is not a whole number.
    int number(const QString& column) const;
    /// A cell of numbers separated by commas.
    std::vector<int> numbers(const QString& column) const;

private:
    QHash<QString, QString> cells_;
};

/// Tab-separated game data under a header row. Empty lines and lines that begin with # are skipped.
class Table : public std::vector<Row> {
public:
    static Table parse(const QString& text);

    /// The row whose "id" is `id`, or null.
    const Row* find(int id) const;
    /// The same, for an id that must exist: a client that names another gets an error status.
    const Row& row(int id) const;
};

} // namespace brisko::sandbox
