#pragma once

#include "framework/app/IScene.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class RegistrationForm;

/// Makes an operator account, and signs in with it.
class IOSRegisterScene : public Group, public IScene {
public:
    void enter() override {}
    void exit() override;

protected:
    void init() override;
    void createChildren() override;

private:
    RegistrationForm* form = nullptr;
};

} // namespace brisko
