#pragma once

#include "model/ids/GameSceneType.h"
#include "model/ids/SceneMoveType.h"
#include "shell/LazyRegistry.h"

#include <string_view>

namespace brisko {

/// The registry of scenes, by `GameSceneType`, and the switch between them. A scene is a display object that implements
/// `IScene`; it is made on first use, kept, and shown in `StageManager::root`.
class GameSceneManager {
public:
    static constexpr int NO_SCENE = -1;

    /// The scene that the start-up chose.
    static inline int defaultScene = GameSceneType::GAMEWORLD_LOADING_SCENE;

    /// Replaces what was there, also a scene that has been made.
    static void registerScene(int type, const LazyRegistry::Entry& entry);
    static void unRegisterScene(int type);
    static bool hasGameScene(int type);
    /// Without `create`, null for a scene that has not been made. Throws for a type that is not registered.
    template <class Scene = DisplayObject>
    static Scene* getGameScene(int type, bool create = false) {
        return dynamic_cast<Scene*>(find(type, create));
    }

    /// Switches at once, starts the scene's music, and releases the pictures of the scene that leaves.
    static void setCurrentScence(int type);
    /// Switches with half a second's slide or fade; see `SceneMoveType`.
    static void changeCurrentScene(int type, std::string_view moveType);
    /// Slides back to the login scene.
    static void backToLogin();
    /// The switch of the login replies: role creation starts afresh each time.
    static void enterScene(int type, const Callback<>& onReady = {});

    /// The type last given to setCurrentScence(), whatever has slid in since.
    static int currentScenceType();
    /// The type of the scene that the player sees.
    static int shownSceneType();

private:
    static DisplayObject* find(int type, bool create);
};

} // namespace brisko
