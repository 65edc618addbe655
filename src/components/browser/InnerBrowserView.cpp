#include "components/browser/InnerBrowserView.h"

#include "components/Theme.h"
#include "components/browser/WebViewComponent.h"
#include "framework/ui/managers/PopUpManager.h"
#include "platform/display/Stage.h"

namespace brisko {

void InnerBrowserView::createChildren() {
    // Between the notice strip and the bottom bar, like every pop-up, so that the bar's buttons show whole.
    constexpr double top = Theme::noticeArea.bottom();
    constexpr Box window{0, top, Theme::screen.width, Theme::bottomBarArea.y - top};
    constexpr Box page{24, 116, 592, window.bottom() - 26 - 116};
    // The title picture's words lie where a written title's do.
    constexpr double TITLE_TOP = 8;

    add(Theme::mask());
    add(Theme::panel(Theme::Panel::Dialog), {.name = "window", .frame = window});
    add(Theme::dialogRule(window), {.name = "titleRule"});
    add(Theme::panel(Theme::Panel::Paper), {.frame = page});
    title =
        add(Theme::picture("Art('commonAssets/网页.png')"), {.name = "title", .frame = {234, window.y + TITLE_TOP}});
    browser = add<WebViewComponent>({.name = "browser", .frame = page});
    add<CloseButton>({.name = "closeBrowser", .frame = {578, 42}}, Theme::OnTap{this, &InnerBrowserView::close});
    mediator_.initialized(this);
}

/// The pop-up layer is not scaled with the game, so the view fits itself to the stage.
void InnerBrowserView::creationCompleteHandler() {
    const QSizeF stage = Stage::getInstance().rect().size();
    const double scale = std::min(stage.width() / Theme::screen.width, stage.height() / Theme::screen.height);
    setScale(scale);
    move((stage.width() - Theme::screen.width * scale) / 2, (stage.height() - Theme::screen.height * scale) / 2);
    browser->init();
}

void InnerBrowserView::show(const QString& address) {
    PopUpManager::addPopUp(this);
    browser->show();
    browser->setUrl(address);
    setVisible(true);
    if (!titlepath.isEmpty())
        title->setSource(titlepath);
}

void InnerBrowserView::close() {
    browser->hide();
    setVisible(false);
}

} // namespace brisko
