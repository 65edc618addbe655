#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class DownloadImage;
class Label;

/// A day of the sign-in calendar.
class MonthRewardItemRender : public Row<MonthPrizeInfo> {
public:
    static constexpr double SIZE = 77;

private:
    void createChildren() override;
    void draw(const MonthPrizeInfo& day) override;
    void drawMark(const MonthPrizeInfo& day);

    DownloadImage* rewardIcon = nullptr;
    BitmapImage* todayAlreadIcon = nullptr;
    Label* dayLable = nullptr;
    /// Stays empty: the tooltip tells the amount.
    Label* countLable = nullptr;
};

} // namespace brisko
