#include "shell/GlobalTipsManager.h"

#include "framework/ui/containers/Group.h"
#include "framework/ui/controls/BitmapImage.h"
#include "framework/ui/controls/Label.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "services/StageManager.h"

namespace brisko {
namespace {

constexpr double TEXT_INSET = 11;
constexpr double BOX_PADDING = 26;
constexpr double BOTTOM_MARGIN = 100;

void clearTip() {
    GlobalTipsManager::txtTips->setText("");
    GlobalTipsManager::groupTips->setVisible(false);
}

} // namespace

void GlobalTipsManager::setTips(const QString& text, double showSeconds, double fadeSeconds, std::optional<double> y) {
    if (!groupTips || !tipsPanel || !txtTips || text.isEmpty() || text == txtTips->text())
        return;
    const double scale = StageManager::scaleResult;
    static const double bottomLine = (StageManager::normalHeight - BOTTOM_MARGIN) * scale;
    static const double tipWidth = StageManager::normalWidth * scale;

    txtTips->setText(text);
    txtTips->move(TEXT_INSET * scale, TEXT_INSET * scale);
    txtTips->setScale(scale);
    txtTips->validateNow();
    tipsPanel->setActualSize((txtTips->tf()->textWidth() + BOX_PADDING) * scale,
                             (txtTips->tf()->textHeight() + BOX_PADDING) * scale);
    tipsPanel->validateNow();

    groupTips->move((tipWidth - tipsPanel->width()) / 2, y.value_or(bottomLine - tipsPanel->height()));
    groupTips->setVisible(true);
    groupTips->setAlpha(1);
    Tween::killTweensOf(groupTips);
    Tween::to(groupTips, fadeSeconds, {.alpha = 0, .delay = showSeconds}).then(&clearTip);
}

} // namespace brisko
