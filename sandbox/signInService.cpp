// Another service whose accounts the login scene offers, with its sign-in page.

#include "sandbox/base/World.h"

namespace brisko::sandbox {

void serveSignInService(Routes& routes) {
    routes.setting(R"(ACCOUNTS)");
}

} // namespace brisko::sandbox
