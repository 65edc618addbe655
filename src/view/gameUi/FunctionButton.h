#pragma once

#include "components/ButtonItemRender.h"
#include "model/records/FuncRecords.h"
#include "platform/input/MouseEvent.h"

/// What the buttons of the four function menus have in common.
namespace brisko::FunctionButton {

/// Null for a button that its list has dropped.
inline Shared<GameFuncInfo> entryOf(const ButtonItemRender& button) {
    return button.data().record<GameFuncInfo>();
}

/// Gives a button that has an entry its picture, and the name by which the tutorial finds it.
inline void dress(ButtonItemRender& button, const QString& picture) {
    button.setSkinClass(picture);
    button.setSelectedSkinClass(picture);
    button.setLabelAlign("bottom-center");
    button.setCustomName(entryOf(button)->funcName);
}

inline ButtonItemRender& tappedIn(const MouseEvent& event) {
    return dynamic_cast<ButtonItemRender&>(*event.currentTarget());
}

} // namespace brisko::FunctionButton
