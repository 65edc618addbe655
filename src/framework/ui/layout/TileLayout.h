#pragma once

#include "framework/ui/layout/Layout.h"

namespace brisko {

/// A grid. The first layout settles the counts that were left automatic, and later ones keep that
/// number of columns.
class TileLayout : public Layout {
public:
    static constexpr int AUTOMATIC = -1;

    double gapX() const { return gapX_; }
    void setGapX(double gap);
    double gapY() const { return gapY_; }
    void setGapY(double gap);
    int rowCount() const { return rowCount_; }
    void setRowCount(int count);
    int coloumCount() const { return coloumCount_; }
    void setColoumCount(int count);

private:
    void arrange(Component& group) override;
    /// Lays the children out in rows, or in columns, of `perLine` each, and gives the number of lines.
    int fillLines(Component& group, int perLine, bool inRows);

    double gapX_ = 5;
    double gapY_ = 5;
    int rowCount_ = AUTOMATIC;
    int coloumCount_ = AUTOMATIC;
};

} // namespace brisko
