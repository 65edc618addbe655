#pragma once

#include "components/lists/ButtonItemRender.h"
#include "model/ids/GameFuncType.h"
#include "model/locale/LocaleManager.h"
#include "model/records/FuncRecords.h"
#include "platform/input/MouseEvent.h"

/// What the buttons of the four function menus have in common.
namespace brisko::FunctionButton {

/// Null for a button that its list has dropped.
inline Shared<GameFuncInfo> entryOf(const ButtonItemRender& button) {
    return button.data().record<GameFuncInfo>();
}

/// What the function's pictures are named after. A function that only the server knows is drawn as a locked one.
inline QString menuText(const GameFuncInfo& entry) {
    const QString text = LocaleManager::getEmumString(GameFuncType::table, entry.funID, ".@text", false);
    return text.isEmpty() ? GameFuncType::getString(GameFuncType::NULL_) : text;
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
