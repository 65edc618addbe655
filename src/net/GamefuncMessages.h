#pragma once

#include "net/Message.h"

// The function menus and the game-master console.

namespace brisko {

inline namespace GamefuncCGMessage {

BRISKO_REQUEST(CG_CLICK_FUNC, S32 funcId);
BRISKO_REQUEST(CG_GM_FUNC, S32 funcId, Str text);

} // namespace GamefuncCGMessage

BRISKO_REPLY(GC_MAIN_MENU_FUNC, List<GameFuncInfo> entries);
BRISKO_REPLY(GC_HELP_MENU_FUNC, List<GameFuncInfo> entries);
BRISKO_REPLY(GC_PUSH_MENU_FUNC, List<GameFuncInfo> entries);
BRISKO_REPLY(GC_SIGN_MENU_FUNC, List<GameFuncInfo> entries);
BRISKO_REPLY(GC_GM_FUNC_LIST, List<GmFuncInfoData> commands);

} // namespace brisko
