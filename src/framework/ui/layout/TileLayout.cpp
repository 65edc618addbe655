/*
 * Places a group's children on a grid, line by line, a line being a row or a column. Changing a
 * setting asks for another layout, in which `arrange` picks the count to go by and `fillLines`
 * positions the children and returns the other count. The measured size grows during the fill and
 * decides where the next line begins.
 */
#include "framework/ui/layout/TileLayout.h"

#include "framework/ui/core/Component.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisko {

namespace {

int linesFor(int children, int perLine) {
    // Rounds up: 7 children at 3 per line give 9 / 3 = 3 lines. A `perLine` of 0 or less gives no
    // lines instead of a division by zero.
    return perLine > 0 ? (children + perLine - 1) / perLine : 0;
}

} // namespace

void TileLayout::setGapX(double gap) {
    if (std::exchange(gapX_, gap) != gap)
        layOutAgain();
}

void TileLayout::setGapY(double gap) {
    if (std::exchange(gapY_, gap) != gap)
        layOutAgain();
}

void TileLayout::setRowCount(int count) {
    rowCount_ = count;
    layOutAgain();
}

void TileLayout::setColoumCount(int count) {
    coloumCount_ = count;
    layOutAgain();
}

void TileLayout::arrange(Component& group) {
    if (rowCount_ == AUTOMATIC && coloumCount_ == AUTOMATIC)
        coloumCount_ = static_cast<int>(std::sqrt(group.numChildren()));
    // A set column count wins over a set row count, which is then overwritten.
    if (coloumCount_ != AUTOMATIC)
        rowCount_ = fillLines(group, coloumCount_, true);
    else
        coloumCount_ = fillLines(group, rowCount_, false);
}

/// Each line starts past the furthest reach of the lines before it.
int TileLayout::fillLines(Component& group, int perLine, bool inRows) {
    const int lines = linesFor(group.numChildren(), perLine);
    int next = 0;
    for (int line = 0; line < lines; ++line) {
        // Read before this line's children can raise the measure. Starting from 0, a first row
        // with heights 40 and 60 puts the second row at 60 + 5 = 65.
        const double across = line == 0 ? 0 : inRows ? measuredHeight_ + gapY_ : measuredWidth_ + gapX_;
        double along = 0;
        for (int place = 0; place < perLine && next < group.numChildren(); ++place) {
            DisplayObject* child = group.getChildAt(next++);
            const QPointF position = inRows ? QPointF(along, across) : QPointF(across, along);
            child->setPosition(position);
            measuredWidth_ = std::max(measuredWidth_, position.x() + child->width());
            measuredHeight_ = std::max(measuredHeight_, position.y() + child->height());
            along += inRows ? child->width() + gapX_ : child->height() + gapY_;
        }
    }
    return lines;
}

} // namespace brisko
