#include "framework/ui/layout/TileLayout.h"

#include "framework/ui/core/Component.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisko {

namespace {

int linesFor(int children, int perLine) {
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
    if (coloumCount_ != AUTOMATIC)
        fillRows(group);
    else
        fillColumns(group);
}

void TileLayout::fillRows(Component& group) {
    rowCount_ = linesFor(group.numChildren(), coloumCount_);
    int next = 0;
    for (int row = 0; row < rowCount_; ++row) {
        const double y = row == 0 ? 0 : measuredHeight_ + gapY_;
        double x = 0;
        for (int column = 0; column < coloumCount_ && next < group.numChildren(); ++column) {
            DisplayObject* child = group.getChildAt(next++);
            child->setPosition({x, y});
            measuredWidth_ = std::max(measuredWidth_, x + child->width());
            measuredHeight_ = std::max(measuredHeight_, y + child->height());
            x += child->width() + gapX_;
        }
    }
}

void TileLayout::fillColumns(Component& group) {
    coloumCount_ = linesFor(group.numChildren(), rowCount_);
    int next = 0;
    for (int column = 0; column < coloumCount_; ++column) {
        const double x = column == 0 ? 0 : measuredWidth_ + gapX_;
        double y = 0;
        for (int row = 0; row < rowCount_ && next < group.numChildren(); ++row) {
            DisplayObject* child = group.getChildAt(next++);
            child->setPosition({x, y});
            measuredWidth_ = std::max(measuredWidth_, x + child->width());
            measuredHeight_ = std::max(measuredHeight_, y + child->height());
            y += child->height() + gapY_;
        }
    }
}

} // namespace brisko
