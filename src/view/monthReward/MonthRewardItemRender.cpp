/*
 * Draws one day of the sign-in calendar from its record and from the current day, which is shared
 * through MonthConfig. That value has to be set before the rows are drawn, since it decides which
 * days are faded and which one is marked as today.
 */
#include "view/monthReward/MonthRewardItemRender.h"

#include "components/AttachmentPicture.h"
#include "components/Theme.h"
#include "framework/utils/Markup.h"
#include "model/ids/MonthConfig.h"
#include "model/records/PlayerRecords.h"
#include "services/ResourcePath.h"

namespace brisko {
namespace {

QString pictureOf(const MonthPrizeInfo& day) {
    // A day without a prize shows the plain background. For the others the attachment's picture
    // comes first, and the small card picture steps in when there is none for this type.
    if (day.hasPrize == 0)
        return MonthConfig::background;
    return attachmentPicture(day.cardType, day.iconId).value_or(ResourcePath::getSmallCard(day.iconId));
}

} // namespace

void MonthRewardItemRender::createChildren() {
    setActualSize(SIZE, SIZE);
    rewardIcon = add<DownloadImage>({.name = "rewardIcon", .frame = {0, 0, MonthConfig::iconWH, MonthConfig::iconWH}});
    todayAlreadIcon = add(Theme::picture(), {.name = "todayAlreadIcon", .touchable = false});
    add(Theme::picture("Art('gameAssets/monthreward/dayTab.png')"), {.frame = {-3, -3}, .touchable = false});
    dayLable = add(Theme::label({}, Theme::heading.sized(20).centered()), {.name = "dayLable", .frame = {-6, -4, 40}});
    countLable = add(Theme::label({}, Theme::figure.rightAligned()), {.name = "countLable", .frame = {0, 52, 80}});
}

void MonthRewardItemRender::draw(const MonthPrizeInfo& day) {
    drawMark(day);
    // The description is escaped so that characters such as < appear as text and are not read as
    // markup.
    setToolTip(day.hasPrize != 0 ? escapeMarkup(day.description) : QString());
    rewardIcon->setSource(pictureOf(day));
    dayLable->setText(QString::number(day.day));
    // If today is 10, day 9 is past and disabled, while days 10 and 11 stay enabled.
    const bool isPast = day.day < MonthConfig::today;
    setEnabled(!isPast);
    // A past day fades as one picture, so that its prize does not show through the tab under its number.
    setCacheAsBitmap(isPast);
    // Set in both cases, so that a row drawn again for an ordinary day loses the filter of a big
    // reward.
    setFilters(day.showType == MonthConfig::bigReward ? MonthConfig::filter : Filters());
}

void MonthRewardItemRender::drawMark(const MonthPrizeInfo& day) {
    const bool claimed = day.isRecieved != 0;
    // A claimed day keeps its mark for the whole month, and the claimed mark wins over today's.
    // With today at 10, an unclaimed day 10 gets today's mark and an unclaimed day 9 gets none.
    todayAlreadIcon->setVisible(claimed || day.day == MonthConfig::today);
    if (claimed) {
        todayAlreadIcon->setSource(MonthConfig::alreadyIcon);
        todayAlreadIcon->move(MonthConfig::alreadyiconX, MonthConfig::alreadyiconY);
    } else {
        todayAlreadIcon->setSource(MonthConfig::todayIcon);
        todayAlreadIcon->move(MonthConfig::toDayiconX, MonthConfig::toDayiconY);
    }
}

} // namespace brisko
