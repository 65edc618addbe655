// Names the sample launch scripts of content/launch: one file, then one inline text.

#include "sandbox/base/Routes.h"

namespace brisko::sandbox {

void serveLaunch(Routes& routes) {
    routes.setting(R"xml(<applua><version versionID="1.0.1" launchLua="welcome.lua,greet('captain')"/></applua>)xml");
}

} // namespace brisko::sandbox
