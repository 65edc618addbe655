/*
 * Opens the activity page in an InnerBrowserView when GC_OPEN_ACTIVITY_WINDOW arrives with a
 * number other than 0, or when show() is called. The address is read from PlatFormManager once, in
 * createChildren, which has to run before show().
 */
#include "view/gameUi/ActivityWindow.h"

#include "components/browser/InnerBrowserView.h"
#include "framework/ui/controls/BitmapImage.h"
#include "model/ApplicationCMD.h"
#include "shell/login/PlatFormManager.h"

namespace brisko {
namespace {

constexpr double TITLE_X = 234;

} // namespace

void ActivityWindow::createChildren() {
    browser = make<InnerBrowserView>();
    address_ = PlatFormManager::activityWebUrl;
    mediator_.initialized(this);
}

void ActivityWindow::show() {
    browser->titlepath = "Art('commonAssets/游戏公告.png')";
    browser->title->setX(TITLE_X);
    browser->show(address_);
    setVisible(true);
}

BusInterests ActivityWindow::listResponderinterests() const {
    return {ApplicationCMD::GC_OPEN_ACTIVITY_WINDOW};
}

void ActivityWindow::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_OPEN_ACTIVITY_WINDOW, this, &ActivityWindow::onAskedToOpen);
}

void ActivityWindow::onAskedToOpen(int open) {
    // A 0 is ignored and does not close an open window.
    if (open != 0)
        show();
}

} // namespace brisko
