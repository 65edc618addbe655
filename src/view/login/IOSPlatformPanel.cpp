#include "view/login/IOSPlatformPanel.h"

#include "components/Theme.h"
#include "framework/log/Logger.h"
#include "model/config/IOSAccountModelLocator.h"
#include "platform/display/Stage.h"
#include "services/EmbedResource.h"
#include "services/StageManager.h"

namespace brisko {
namespace {

constexpr Box PANEL{0, 0, 830, 540};
constexpr Box PAGE{10, 45, PANEL.width - 20, PANEL.height - 55};
constexpr Box CLOSE{PANEL.width - 55, 1, 44, 44};
/// Still large enough for a finger on the shrunken panel. It grows upwards, since the page lies below.
constexpr QRectF CLOSE_TAP_AREA{-26, -36, 80, 80};

void onLocationChange(const LocationChangeEvent& location) {
    // The player has signed in through the service, so there is no name and password to remember.
    if (IOSPlatformPanel::tokenIn(location.data))
        IOSAccountModelLocator::getInstance().rememberNamePass = false;
}

} // namespace

std::optional<QString> IOSPlatformPanel::tokenIn(const QString& address) {
    const QString mark = "cookie=";
    const qsizetype at = address.indexOf(mark);
    if (at < 0)
        return std::nullopt;
    return address.mid(at + mark.size()).section('&', 0, 0);
}

void IOSPlatformPanel::createChildren() {
    PUPanel::createChildren();
    add(Theme::panel(Theme::Panel::Navy), {.frame = PANEL});
    setActualSize(PANEL.width, PANEL.height);
    setShowCloseBtn(true);
    useModal = true;
}

void IOSPlatformPanel::placeCloseBtn() {
    closeBtn->setSkinClass(EmbedResource::CLOSE_BTN());
    closeBtn->setActualSize(CLOSE.width, CLOSE.height);
    closeBtn->move(CLOSE.x, CLOSE.y);
    closeBtn->setHitArea(CLOSE_TAP_AREA);
}

void IOSPlatformPanel::show(const Arguments& arguments) {
    PUPanel::show();
    const QRectF page = placeOnStage();
    if (!webView_) {
        webView_ = make<WebView>();
        webView_->addEventListener(WebView::LOCATION_CHANGE, &onLocationChange);
        webView_->setViewPort(page);
        webView_->setOnStage(true);
    }
    if (const QString address = arguments.empty() ? "" : arguments[0].as<QString>(); !address.isEmpty()) {
        webView_->loadURL(address);
        Logger::getLogger("IOSPlatformPanel").debug("loadURL:" + address);
    }
}

QRectF IOSPlatformPanel::placeOnStage() {
    const Stage& stage = Stage::getInstance();
    // The panel is wider than an upright screen, where its close button would be out of reach.
    const double scale = std::min(StageManager::rootScale, stage.stageWidth() / PANEL.width);
    setScale(scale);
    move(int(stage.stageWidth() - PANEL.width * scale) >> 1, int(stage.stageHeight() - PANEL.height * scale) >> 1);
    return {x() + PAGE.x * scale, y() + PAGE.y * scale, PAGE.width * scale, PAGE.height * scale};
}

void IOSPlatformPanel::hide() {
    PUPanel::hide();
    if (const Ref<WebView> closing = std::exchange(webView_, nullptr))
        closing->dispose();
}

} // namespace brisko
