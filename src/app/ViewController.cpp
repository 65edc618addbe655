#include "app/ViewController.h"

#include "shell/ViewManager.h"

namespace brisko {

void ViewController::regiestView(int type, DisplayClass screen) {
    ViewManager::registerView(type, screen);
}

void ViewController::initController() {}

} // namespace brisko
