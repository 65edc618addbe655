#pragma once

#include "framework/ui/managers/ModalController.h"
#include "framework/ui/managers/OverlayManager.h"

#include <vector>

namespace brisko {

class Sprite;

/// Shows pop-ups in a layer on the stage, above the application root and outside its scale. While
/// a modal one is open, nothing under the root takes the pointer.
class PopUpManager : OverlayFacade<PopUpManager> {
public:
    /// Without a parent the object goes into the pop-up layer. A modal pop-up must leave through
    /// `removePopUp`, or the application stays deaf.
    static DisplayObject* addPopUp(DisplayObject* popUp, Sprite* parent = nullptr, bool modal = false);

    template <class T>
    static Ref<T> createPopUp(Sprite* parent = nullptr, bool modal = false) {
        Ref<T> popUp = make<T>();
        addPopUp(popUp, parent, modal);
        return popUp;
    }

    /// Centres the object on the stage by the size that it reports now.
    static void centerPopUp(DisplayObject* popUp);
    static void bringToFront(DisplayObject* popUp);
    static void removePopUp(DisplayObject* popUp);
};

/// Owns the pop-up layer and the list of modal pop-ups.
class PopUpManagerImpl : public OverlayManager<PopUpManagerImpl> {
public:
    void addPopUp(DisplayObject* popUp, Sprite* parent, bool modal);
    void removePopUp(DisplayObject* popUp);

    ModalController modalController;

private:
    Sprite* raisedLayer();

    Ref<Sprite> layer_;
    std::vector<Ref<DisplayObject>> modalPopUps_;
};

} // namespace brisko
