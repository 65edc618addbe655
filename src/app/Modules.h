#pragma once

#include "framework/app/IModule.h"
#include "platform/display/Sprite.h"
#include "shell/LazyRegistry.h"
#include "view/loading/GamewordLoadingScene.h"
#include "view/login/LoginScene.h"

namespace brisko {

/// The root of a module that is compiled in.
template <class Scene>
class Module : public Sprite, public IModule {
public:
    SceneClass getSceneClass() const override { return classOf<Scene>; }
};

using Login = Module<LoginScene>;
using GamewordLoading = Module<GamewordLoadingScene>;

} // namespace brisko
