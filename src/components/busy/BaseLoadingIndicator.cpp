/*
 * Places the spinner by the stage's height and writes its label a frame late. The text field is
 * made when a label is first shown.
 */
#include "components/busy/BaseLoadingIndicator.h"

#include "components/Theme.h"
#include "framework/ui/core/Style.h"
#include "platform/text/TextField.h"
#include "platform/time/NextFrame.h"
#include "services/StageManager.h"

namespace brisko {
namespace {

/// The indicator stands under the picture in the middle of the loading screen.
constexpr double PICTURE_HEIGHT = 340;
constexpr double GAP_UNDER_PICTURE = 35;

} // namespace

BaseLoadingIndicator::BaseLoadingIndicator() : Spinner({}, 1) {
    setMouseChildren(false);
    setY(getLoadingY());
}

double BaseLoadingIndicator::getLoadingY() {
    // On a stage 960 high the picture ends at (960 + 340) / 2 = 650, and the indicator stands at
    // 685.
    return (StageManager::getNormalHeight() + PICTURE_HEIGHT) / 2 + GAP_UNDER_PICTURE;
}

void BaseLoadingIndicator::setLabel(const QString& label) {
    // An unchanged text asks for nothing. showLabel() reads label_ when it runs, so of several
    // texts set in one frame the last is shown.
    if (std::exchange(label_, label) != label)
        callInNextFrame({this, &BaseLoadingIndicator::showLabel});
}

void BaseLoadingIndicator::showLabel() {
    if (!labelField) {
        labelField = addNew<TextField>();
        labelField->setAutoSize(true);
        labelField->setDefaultTextFormat({.font = Style::fontName, .size = 18, .color = Theme::white});
    }
    labelField->setText(label_);
    // Centres the field on x = 0 at a whole pixel: a width of 101 gives -51.
    labelField->setPosition({double(-int(labelField->width()) >> 1), DEFAULT_MINIMUM_SIZE / 2});
}

} // namespace brisko
