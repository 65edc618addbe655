/*
 * Draws the pictures of one feature onto a single captioned sheet. Cells are picked from the
 * catalogue, their pictures rendered in parallel, then arranged in rows and painted. Arranging
 * needs the picture sizes, so rendering has to be finished by then.
 */
#include "pack/ContactSheet.h"

#include "pack/Catalogue.h"
#include "pack/Files.h"
#include "pack/Parallel.h"

#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

namespace brisko::pack {
namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 18;
// Leaves a narrow picture some room for its caption.
constexpr int NARROWEST_CELL = 72;
constexpr QRgb BACKGROUND = 0xFF3A4A5C;
constexpr auto CAPTION_FONT = "Noto Sans CJK SC";
constexpr int CAPTION_SIZE = 12;

// Filled in stages: pickCells() sets caption and recipe, makeContactSheet() the picture and
// arrange() the frame.
struct Cell {
    QString caption;
    Recipe recipe;
    QImage picture = {};
    QRect frame = {};
};

std::vector<Cell> pickCells(const Catalogue& catalogue, const QString& feature, const QRegularExpression& filter) {
    std::vector<Cell> cells;
    for (const auto& [path, output] : catalogue.outputs().asKeyValueRange()) {
        for (const auto& [entry, recipe] : output.parts.asKeyValueRange()) {
            // An entry "walk/1.png" of "bundle/resource/hero.zip" is filtered as "hero/walk/1.png"
            // and captioned "1".
            const QString name = output.isArchive ? QFileInfo(path).baseName() + '/' + entry : path;
            // The slash keeps the feature "bag" from taking in the files of "bagShop".
            if (recipe.isPicture() && recipe.origin.startsWith(feature + '/') &&
                (name.contains(filter) || recipe.origin.contains(filter)))
                cells.push_back({QFileInfo(name).completeBaseName(), recipe});
        }
    }
    return cells;
}

/// Sets the cells in rows, the lowest first, and returns the height that they take.
int arrange(std::vector<Cell>& cells) {
    // Being stable, the sort leaves pictures of equal height in catalogue order.
    std::ranges::stable_sort(cells, {}, [](const Cell& cell) { return cell.picture.height(); });
    QPoint pen(GAP, GAP);
    int bottom = 0;
    for (Cell& cell : cells) {
        const QSize size(std::max(cell.picture.width(), NARROWEST_CELL), cell.picture.height() + CAPTION_HEIGHT);
        // The first cell of a row never wraps, so a picture wider than the sheet gets a row
        // without leaving an empty one above. Cells of 72 advance by 82, so 17 fit: the last ends
        // at 1394.
        if (pen.x() > GAP && pen.x() + size.width() > SHEET_WIDTH)
            pen = {GAP, bottom};
        cell.frame = {pen, size};
        pen.rx() += size.width() + GAP;
        // Relies on the sort: the last cell of a row is its tallest, so its lower edge clears the
        // whole row. A picture 50 high in the first row gives 10 + 68 + 10 = 88.
        bottom = pen.y() + size.height() + GAP;
    }
    return bottom;
}

} // namespace

QImage makeContactSheet(const Catalogue& catalogue, const QString& feature, const QRegularExpression& filter) {
    std::vector<Cell> cells = pickCells(catalogue, feature, filter);
    if (cells.empty())
        throw PackError("no picture of " + feature + " matches");
    // Each call touches only its own cell, so the parallel calls share no writes.
    forEachInParallel(std::ssize(cells),
                      [&](qsizetype i) { cells[i].picture = QImage::fromData(cells[i].recipe.make()); });

    // arrange() also reorders the cells and sets the frames that the loop below paints.
    QImage sheet(SHEET_WIDTH, arrange(cells), QImage::Format_RGB32);
    sheet.fill(BACKGROUND);
    QPainter painter(&sheet);
    QFont font(CAPTION_FONT);
    font.setPixelSize(CAPTION_SIZE);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const Cell& cell : cells) {
        painter.drawImage(cell.frame.x() + (cell.frame.width() - cell.picture.width()) / 2, cell.frame.y(),
                          cell.picture);
        painter.drawText(cell.frame, Qt::AlignHCenter | Qt::AlignBottom,
                         painter.fontMetrics().elidedText(cell.caption, Qt::ElideMiddle, cell.frame.width()));
    }
    return sheet;
}

} // namespace brisko::pack
