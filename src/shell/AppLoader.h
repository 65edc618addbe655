#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/Sprite.h"
#include "shell/LazyRegistry.h"

namespace brisko {

class Bitmap;
class IOSLoggerClip;

/// The application's outermost class. It fits the design surface to the screen, reads the bundle's switch files, and
/// holds the game and the full-screen reveals that take its place.
class AppLoader : public Singleton<AppLoader, Sprite> {
public:
    /// Puts the loader on the stage and starts the game, whose root is `mainClass`.
    void start(DisplayClass mainClass);

    /// The animation of a reveal container, made and put there, hidden, at its first use.
    template <class Animation>
    static Animation* animationIn(Sprite* container) {
        if (container->numChildren() == 0) {
            container->addNew<Animation>();
            container->setVisible(false);
        }
        return dynamic_cast<Animation*>(container->getChildAt(0));
    }
    /// Shows a reveal container in place of the game, and the game again.
    void openReveal(Sprite* container);
    void closeReveal(Sprite* container);

    /// That of the design surface, whatever lies beyond it.
    double width() const override;

    /// Over the margins of a screen larger than the design surface.
    Bitmap* bigBackGround = nullptr;
    /// The whole game.
    Sprite* con = nullptr;
    /// The reveals: of quest and tower rewards, of feeding, of the gacha, and of raid rewards.
    Sprite* con1 = nullptr;
    Sprite* con2 = nullptr;
    Sprite* con3 = nullptr;
    Sprite* con4 = nullptr;

private:
    void onCreated() override;
    Sprite* addContainer(const char* name);
    void startLog();
    void applyRootScale();
    void fitToScreen();
    void addConsoleSwitch();

    Ref<IOSLoggerClip> console;
};

} // namespace brisko
