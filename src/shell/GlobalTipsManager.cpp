#include "shell/GlobalTipsManager.h"

#include "framework/ui/containers/Group.h"
#include "framework/ui/controls/BitmapImage.h"
#include "framework/ui/controls/Label.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "services/StageManager.h"

namespace brisko {
namespace {

constexpr double TEXT_INSET = 11;
constexpr double BOX_PADDING = 26;
/// The tip's lower edge lies this far above the bottom of the game: over the bottom bar, which is the same on every
/// screen, and not over the lowest buttons of the screen that raised the tip.
constexpr double BOTTOM_MARGIN = 20;

void clearTip() {
    GlobalTipsManager::txtTips->setText("");
    GlobalTipsManager::groupTips->setVisible(false);
}

} // namespace

void GlobalTipsManager::setTips(const QString& text, double showSeconds, double fadeSeconds, std::optional<double> y) {
    if (!groupTips || !tipsPanel || !txtTips || text.isEmpty() || text == txtTips->text())
        return;
    const double scale = StageManager::scaleResult;
    // On a screen of another shape the game is centred on the stage, on which the tip lies.
    const QPointF bottomCentre{StageManager::normalWidth / 2.0, StageManager::normalHeight - BOTTOM_MARGIN};
    const QPointF bottomOnStage =
        StageManager::root ? StageManager::root->localToGlobal(bottomCentre) : bottomCentre * scale;

    txtTips->setText(text);
    txtTips->move(TEXT_INSET * scale, TEXT_INSET * scale);
    txtTips->setScale(scale);
    txtTips->validateNow();
    tipsPanel->setActualSize((txtTips->tf()->textWidth() + BOX_PADDING) * scale,
                             (txtTips->tf()->textHeight() + BOX_PADDING) * scale);
    tipsPanel->validateNow();

    groupTips->move(bottomOnStage.x() - tipsPanel->width() / 2, y.value_or(bottomOnStage.y() - tipsPanel->height()));
    groupTips->setVisible(true);
    groupTips->setAlpha(1);
    Tween::killTweensOf(groupTips);
    Tween::to(groupTips, fadeSeconds, {.alpha = 0, .delay = showSeconds}).then(&clearTip);
}

} // namespace brisko
