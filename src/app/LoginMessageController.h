#pragma once

#include "framework/mvc/Controller.h"

namespace brisko {

/// Routes every reply of the game server to its decoder. It must have run before the first request
/// of a sign-in; running it again replaces each route by an equal one.
class LoginMessageController : public Controller {
protected:
    void initController() override;
};

} // namespace brisko
