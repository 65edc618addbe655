// Another service whose accounts the login scene offers. Its page is content/login/www/pages/lighthouse.html.

#include "sandbox/base/World.h"

namespace brisko::sandbox {

void serveSignInService(Routes& routes) {
    routes.setting(R"xml(<accounts><account id="lighthouse" name="灯塔通行证" authURL="{host}/pages/lighthouse.html">
    <icon src="Art('loginAsset/lighthouse.png')" width="72" height="72"/></account></accounts>)xml");
}

} // namespace brisko::sandbox
