/*
 * Reads and writes plain text through Qt's clipboard, which needs a living QGuiApplication.
 */
#include "platform/device/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace brisko::Clipboard {

QString text() {
    return QGuiApplication::clipboard()->text();
}

void setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace brisko::Clipboard
