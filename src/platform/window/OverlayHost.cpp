/*
 * Asks the current StageWidget afresh on each call; without one the transform is the identity, so
 * a stage rectangle is only rounded and the scale is 1.
 */
#include "platform/window/OverlayHost.h"

#include "platform/window/StageWidget.h"

namespace brisko {
namespace {

QTransform stageToWidget() {
    return StageWidget::current() ? StageWidget::current()->stageToWidget() : QTransform();
}

} // namespace

QWidget* OverlayHost::widget() {
    return StageWidget::current();
}

QRect OverlayHost::toWidget(const QRectF& stageRect) {
    return stageToWidget().mapRect(stageRect).toRect();
}

double OverlayHost::scale() {
    return stageToWidget().m11();
}

// Without a window the watcher is dropped, not kept for a later one.
void OverlayHost::watchGeometry(const Callback<>& watcher) {
    if (StageWidget::current())
        StageWidget::current()->geometryWatchers.add(watcher);
}

} // namespace brisko
