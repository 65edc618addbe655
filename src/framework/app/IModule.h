#pragma once

#include "platform/core/Object.h"

namespace brisko {

class DisplayObject;

/// Makes a scene: a display object that implements `IScene`.
using SceneClass = Ref<DisplayObject> (*)();

/// The root of a module, which provides one scene.
class IModule {
public:
    virtual SceneClass getSceneClass() const = 0;

protected:
    ~IModule() = default;
};

} // namespace brisko
