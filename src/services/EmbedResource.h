/*
 * Gives callers a checked function name for each embedded picture in place of a bare string. Each
 * function asks Skin::embedded for its own name on every call and keeps nothing itself.
 */
#pragma once

#include "framework/ui/core/Skin.h"

namespace brisko {

/// Pictures that come with the application and need no art library.
struct EmbedResource {
    // The string is the lookup key, and the compiler cannot check it against the pictures. A new
    // entry needs the exact name of its picture, capitals included; a misspelt function name, by
    // contrast, already fails to compile at the caller.
    static Skin GlobalTipsPanel() { return Skin::embedded("GlobalTipsPanel"); }
    static Skin CLOSE_BTN() { return Skin::embedded("CLOSE_BTN"); }
    static Skin CLOSE_SMALL_BTN() { return Skin::embedded("CLOSE_SMALL_BTN"); }
    static Skin defaultRenderBtnSkin() { return Skin::embedded("defaultRenderBtnSkin"); }
    static Skin defaultRenderBtnSelectedSkin() { return Skin::embedded("defaultRenderBtnSelectedSkin"); }
    static Skin panelTabSelectedSkin() { return Skin::embedded("panelTabSelectedSkin"); }
    static Skin panelTabYellowSkin() { return Skin::embedded("panelTabYellowSkin"); }
    static Skin panelTabGreenSkin() { return Skin::embedded("panelTabGreenSkin"); }
    static Skin tabSkin() { return Skin::embedded("tabSkin"); }
    static Skin tabSelectedSkin() { return Skin::embedded("tabSelectedSkin"); }
    static Skin tabVSkin() { return Skin::embedded("tabVSkin"); }
    static Skin tabVSelectedSkin() { return Skin::embedded("tabVSelectedSkin"); }
    static Skin ADD_ICON() { return Skin::embedded("ADD_ICON"); }
    static Skin SUB_ICON() { return Skin::embedded("SUB_ICON"); }
    static Skin rightIcon() { return Skin::embedded("rightIcon"); }
    static Skin wrongIcon() { return Skin::embedded("wrongIcon"); }
};

} // namespace brisko
