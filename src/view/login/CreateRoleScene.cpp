/*
 * Registers the art for role creation, builds a stack holding a single state, and passes entering
 * and leaving on to that state.
 */
#include "view/login/CreateRoleScene.h"

#include "framework/load/ResourceLibrary.h"
#include "framework/managers/ReportManager.h"
#include "framework/ui/containers/ViewStack.h"
#include "services/ResourceDomain.h"
#include "view/login/RoleCreateState.h"

namespace brisko {

void CreateRoleScene::preInitializedHandler() {
    constexpr auto library = "createRoleUI";
    // The library stays registered when the scene is gone, so a later visit does not add it again.
    if (!ResourceLibrary::hadContainerLibrary(library) && ResourceDomain::createRoleAssets)
        ResourceLibrary::addLibrary(library, *ResourceDomain::createRoleAssets);
}

void CreateRoleScene::createChildren() {
    stack = add<ViewStack>({.name = "stack"});
    roleCreateState = stack->add<RoleCreateState>({.name = "roleCreateState"});
}

void CreateRoleScene::creationCompleteHandler() {
    ReportManager::report(ReportManager::SHOW_CREATE_ROLE_SCENE);
}

void CreateRoleScene::enter() {
    // Needs createChildren to have run, since that is where the state is made.
    roleCreateState->show();
}

void CreateRoleScene::exit() {
    roleCreateState->exit();
}

} // namespace brisko
