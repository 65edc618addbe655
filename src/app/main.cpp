/*
 * Creates the Qt application, starts the client, opens the window and runs the main loop, whose
 * result is the exit code.
 */
#include "app/Client.h"
#include "platform/content/EmbeddedPictures.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/BitmapData.h"
#include "platform/time/MainLoop.h"
#include "platform/window/Window.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace brisko;

    // Comes before the application object, since some Qt settings take effect only then.
    Window::prepare();
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("brisko");

    startClient();
    const Window window("Brisko", embeddedPicture("appIcon"));
    Lifecycle::getInstance().followDesktop();
    return MainLoop::run();
}
