#pragma once

/// Which platform and runtime the client runs on.
namespace brisko::VrellRuntimeDetecter {

bool isIOS();
bool isAndroid();
bool isWindows();
bool isMac();
bool isMobile();
/// An installed application, on phones and desktops alike.
bool isZeph();
bool isARM();

} // namespace brisko::VrellRuntimeDetecter
