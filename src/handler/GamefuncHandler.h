#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// Fills the four function menus.
struct GamefuncHandler {
    static void GC_MAIN_MENU_FUNC(const List<GameFuncInfo>& entries);
    /// The client adds the entry that opens the operator's notice page.
    static void GC_HELP_MENU_FUNC(List<GameFuncInfo> entries);
    static void GC_PUSH_MENU_FUNC(const List<GameFuncInfo>& entries);
    static void GC_SIGN_MENU_FUNC(const List<GameFuncInfo>& entries);
};

} // namespace brisko
