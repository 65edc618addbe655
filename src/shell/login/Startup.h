#pragma once

#include "shell/login/LaunchScripts.h"

namespace brisko {

class ReportMessageToZephSocketServer;

/// What follows the loading: the update check, the launch scripts, and the choice between the login scene and signing
/// in again with the saved account.
class Startup : public Object {
public:
    /// Without the operator's settings, and after the player has gone to update, the start-up ends here.
    void checkForUpdate();

private:
    void start();

    LaunchScripts scripts_;
    Ref<ReportMessageToZephSocketServer> mirror_;
};

} // namespace brisko
