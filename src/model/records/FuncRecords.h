#pragma once

#include "model/records/FieldTypes.h"
#include "platform/core/Watchable.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// An entry of a function menu.
struct GameFuncInfo {
    S32 funID = 0; ///< a `GameFuncType`
    Str funcName;  ///< also the name by which the tutorial finds the button
    S32 newFunc = 0;
};

/// The badge of a function button.
struct FunctionButtonAdditionalInfo {
    S32 buttonId = 0;
    Watchable<Str> info; ///< empty for no badge
};

/// A command of the game-master console.
struct GmFuncInfoData {
    S32 funcId = 0;
    Str funcKindName; ///< the heading it is listed under
    Str funcName;
    S32 ifExpand = 0; ///< 1 when it takes a text, prompted by `expandDesc`
    Str expandDesc;
};

} // namespace brisko
