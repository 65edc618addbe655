/*
 * Gives a button its close picture, a wider tap area and a click sound, which plays whether or not
 * a handler was given.
 */
#include "components/popUps/CloseButton.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "platform/input/MouseEvent.h"

namespace brisko {

void CloseButton::init() {
    Button::init();
    setSkinClass("Art('commonAssets/关闭按钮.png')");
    // Reaches 15 beyond the picture on each side: -15 + 80 = 50 + 15.
    setHitArea(QRectF(-15, -15, 80, 80));
    addEventListener(MouseEvent::CLICK, [] { EventBus::dispatch(ApplicationCMD::CLICK_SOUND); });
}

} // namespace brisko
