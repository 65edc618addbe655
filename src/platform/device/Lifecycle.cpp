/*
 * Turns Qt's application signals and direct calls into events, broadcasting only when the state
 * really changes.
 */
#include "platform/device/Lifecycle.h"

#include <QGuiApplication>

namespace brisko {

void Lifecycle::followDesktop() {
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                     [](Qt::ApplicationState state) { getInstance().setActive(state == Qt::ApplicationActive); });
    QObject::connect(qGuiApp, &QGuiApplication::aboutToQuit, [] { getInstance().announceExit(); });
}

void Lifecycle::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        broadcast(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

void Lifecycle::exit() {
    announceExit();
    QCoreApplication::exit();
}

void Lifecycle::announceExit() {
    // The flag is set before the broadcast, so neither a listener that calls exit() nor the
    // `aboutToQuit` signal that follows raises EXITING again.
    if (!std::exchange(exiting_, true))
        broadcast(EXITING);
}

} // namespace brisko
