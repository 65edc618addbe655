#include "platform/web/EnginePage.h"

#include "platform/core/Diagnostics.h"
#include "platform/io/Folders.h"
#include "platform/web/FetchingPage.h"
#include "platform/web/module/WebModule.h"
#include "platform/window/OverlayHost.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QWidget>

#include <unistd.h>

namespace brisko {

namespace {

using CreateBrowser = decltype(&briskoCreateBrowser);

CreateBrowser loadModule() {
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QLibrary module(Folders::current().application + "/brisko-web");
    const QFunctionPointer entry = module.resolve("briskoCreateBrowser");
    if (!entry)
        debugLine("Web pages cannot be shown: " + module.errorString());
    return reinterpret_cast<CreateBrowser>(entry);
}

} // namespace

void EnginePage::prepare() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Ref<WebPage> EnginePage::open(WebPageListener& listener) {
    static const CreateBrowser createBrowser = loadModule();
    if (!createBrowser || !OverlayHost::widget())
        return make<FetchingPage>(listener);
    return make<EnginePage>(std::unique_ptr<BrowserWidget>(createBrowser(listener)));
}

EnginePage::EnginePage(std::unique_ptr<BrowserWidget> browser) : browser_(std::move(browser)) {
    // The first page makes Qt remake the native window for OpenGL. A window manager keeps the new one where the old one
    // was only when the client has placed it, and would otherwise put it back where it puts new windows. A maximised or
    // full-screen window keeps its state, and is left alone.
    QWidget* window = OverlayHost::widget()->window();
    if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        window->move(window->pos());
    browser_->widget()->setParent(OverlayHost::widget());
    OverlayHost::watchGeometry({this, &EnginePage::followWindow});
}

EnginePage::~EnginePage() = default;

void EnginePage::load(const QUrl& address) {
    if (isOpen())
        browser_->load(address);
}

void EnginePage::loadHtml(const QString& html) {
    if (isOpen())
        browser_->loadHtml(html);
}

void EnginePage::place(const QRectF& stageRect) {
    stageRect_ = stageRect;
    followWindow();
}

void EnginePage::close() {
    browser_.reset();
}

bool EnginePage::isOpen() const {
    return browser_ && browser_->widget();
}

void EnginePage::followWindow() {
    if (!isOpen())
        return;
    QWidget* widget = browser_->widget();
    if (stageRect_.isEmpty()) {
        widget->hide();
        return;
    }
    browser_->setZoom(OverlayHost::scale());
    widget->setGeometry(OverlayHost::toWidget(stageRect_));
    widget->show();
    widget->raise();
}

} // namespace brisko
