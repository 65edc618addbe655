#pragma once

#include "framework/app/IScene.h"
#include "platform/display/Sprite.h"

namespace brisko {

class BaseLoadingBar;

/// The way into the game world. It switches on at once, and loads the remaining art libraries behind it.
class GamewordLoadingScene : public Sprite, public IScene {
public:
    void enter() override;
    void exit() override {}

private:
    void onCreated() override;
    void loadRemainingLibraries();

    BaseLoadingBar* bar = nullptr;
    bool initialised_ = false;
};

} // namespace brisko
