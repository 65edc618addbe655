#pragma once

#include "framework/mvc/Controller.h"
#include "shell/LazyRegistry.h"

namespace brisko {

/// Fills the view registry with the game's screens.
class ViewController : public Controller {
public:
    static void regiestView(int type, DisplayClass screen);

protected:
    void initController() override;
};

} // namespace brisko
