#pragma once

#include "framework/core/ArrayList.h"
#include "model/records/RecordsFwd.h"
#include "platform/core/Singleton.h"

namespace brisko {

/// The four menus of functions that the server lets the player open. The list objects stay for
/// good; each reply replaces the content of one.
class GameFuncModelLocator : public Singleton<GameFuncModelLocator> {
public:
    using Menu = ArrayList<Shared<GameFuncInfo>>;

    /// The `ViewType` that a function opens.
    static int funcID2ViewType(int funcId) { return funcId; }

    const Ref<Menu> mainFuncList = make<Menu>();
    const Ref<Menu> helpFuncList = make<Menu>();
    const Ref<Menu> pushFuncList = make<Menu>();
    const Ref<Menu> signFuncList = make<Menu>();
};

} // namespace brisko
