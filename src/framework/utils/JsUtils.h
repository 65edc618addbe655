#pragma once

#include <QString>

/// Calls into the web page that hosts the game, with a fallback for when there is none.
namespace brisko::JsUtils {

/// Through the host page, or else in the system's browser.
void openURL(const QString& address);
void addBookmark();
/// The host page's address without its query, or else the local machine's. It ends with "/".
QString getLocationURL();

} // namespace brisko::JsUtils
