#pragma once

namespace brisko {

/// What the scene manager tells a scene.
class IScene {
public:
    /// The scene has become current and was added to the root container.
    virtual void enter() = 0;
    /// The next scene is about to enter.
    virtual void exit() = 0;

protected:
    ~IScene() = default;
};

} // namespace brisko
