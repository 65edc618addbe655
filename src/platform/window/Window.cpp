/*
 * Sizes and shows the StageWidget, then installs the speaker output and the opener of web pages,
 * so both come only with a window.
 */
#include "platform/window/Window.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/sound/SpeakerOutput.h"
#include "platform/web/EnginePage.h"
#include "platform/window/StageWidget.h"

#include <QIcon>
#include <QScreen>

namespace brisko {
namespace {

/// Room for the title bar and borders, which the window manager adds outside.
constexpr QSize DECORATION{16, 56};

} // namespace

void Window::prepare() {
    EnginePage::prepare();
}

Window::Window(const QString& title, const BitmapData* icon) : widget_(std::make_unique<StageWidget>()) {
    const QSize stage = Stage::getInstance().rect().size();
    const QSize room = widget_->screen()->availableSize() - DECORATION;
    widget_->setMinimumSize(stage / 4);
    // Shrinks in proportion and never enlarges. With 1366 by 768 available, the room is 1350 by
    // 712, and a 640 by 960 stage opens at 474 by 712.
    widget_->resize(stage.scaled(stage.boundedTo(room), Qt::KeepAspectRatio));
    widget_->setWindowTitle(title);
    if (icon)
        widget_->setWindowIcon(QPixmap::fromImage(icon->image()));
    widget_->show();

    AudioOutput::install(std::make_shared<SpeakerOutput>());
    WebPage::install(&EnginePage::open);
}

Window::~Window() = default;

} // namespace brisko
