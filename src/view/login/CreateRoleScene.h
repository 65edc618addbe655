#pragma once

#include "framework/app/IScene.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class RoleCreateState;
class ViewStack;

/// Where a player without a role names one. Each visit builds a new scene.
class CreateRoleScene : public Group, public IScene {
public:
    void enter() override;
    void exit() override;

protected:
    void preInitializedHandler() override;
    void createChildren() override;
    void creationCompleteHandler() override;

private:
    ViewStack* stack = nullptr;
    RoleCreateState* roleCreateState = nullptr;
};

} // namespace brisko
