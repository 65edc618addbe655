#pragma once

#include "framework/net/Long.h"

// What the card widgets ask of two screens that are themselves built from those widgets.

namespace brisko {

/// The screen of `ViewType::ENHANCE`.
class IEnhanceScreen {
public:
    /// The card becomes the target when the screen is next shown.
    virtual void setEntrance(Long cardId) = 0;
    /// Shows the target picker on a `ListKind`.
    virtual void openTargetPicker(int kind) = 0;
    /// Run `headinfo_click` of that row of the picker, if there is one.
    virtual void chooseTargetRow(int index) = 0;
    virtual void toggleSacrificeRow(int index) = 0;

protected:
    ~IEnhanceScreen() = default;
};

/// The screen of `ViewType::ARRAY`.
class ILineupScreen {
public:
    /// Hides the screen's info panel, and shows its picker on heroes for the slot.
    virtual void changeHero(int slot) = 0;

protected:
    ~ILineupScreen() = default;
};

/// Switches to the enhance screen with the card as its target.
void goEnhance(Long cardId);

} // namespace brisko
