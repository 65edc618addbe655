#pragma once

#include <QString>

/// The system's clipboard, as plain text.
namespace brisko::Clipboard {

QString text();
void setText(const QString& text);

} // namespace brisko::Clipboard
