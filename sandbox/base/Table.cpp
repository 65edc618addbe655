/*
 * Splits tab-separated text into rows whose cells are found by column name. Cells stay text until
 * they are asked for as numbers, so a malformed number shows up when it is read, not when the
 * table is parsed. Lookups by id scan the rows in order, and the first match wins.
 */
#include "sandbox/base/Table.h"

#include "sandbox/base/BadRequest.h"

#include <QStringList>

namespace brisko::sandbox {

namespace {

int toNumber(const QString& text) {
    bool valid = false;
    const int number = text.toInt(&valid);
    // toInt reports empty text as invalid too but returns 0 for it, which is the value wanted
    // here.
    if (!valid && !text.isEmpty())
        throw std::runtime_error("not a number in a table: " + text.toStdString());
    return number;
}

} // namespace

QString Row::text(const QString& column) const {
    if (!cells_.contains(column))
        throw std::runtime_error("no such column in a table: " + column.toStdString());
    return cells_[column];
}

int Row::number(const QString& column) const {
    return toNumber(text(column));
}

std::vector<int> Row::numbers(const QString& column) const {
    std::vector<int> all;
    // Empty pieces are dropped: "3,,5" gives 3 and 5, and an empty cell gives an empty list, not a
    // 0.
    for (const QString& piece : text(column).split(',', Qt::SkipEmptyParts))
        all.push_back(toNumber(piece));
    return all;
}

Table Table::parse(const QString& text) {
    Table table;
    QStringList columns;
    // Without removing the carriage returns, the last column's name and values would end in one.
    for (const QString& line : QString(text).remove('\r').split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QStringList values = line.split('\t');
        if (columns.isEmpty()) {
            columns = values;
            continue;
        }
        QHash<QString, QString> cells;
        // value(i) gives empty text past the end, so a short line still has all columns and text()
        // does not throw for them.
        for (qsizetype i = 0; i < columns.size(); ++i)
            cells[columns[i]] = values.value(i);
        table.emplace_back(cells);
    }
    return table;
}

const Row* Table::find(int id) const {
    const auto found = std::find_if(begin(), end(), [id](const Row& row) { return row.number("id") == id; });
    return found == end() ? nullptr : &*found;
}

const Row& Table::row(int id) const {
    if (const Row* found = find(id))
        return *found;
    // Server answers this with status 400, while the runtime errors above become 500.
    throw BadRequest("no such id: " + std::to_string(id));
}

} // namespace brisko::sandbox
