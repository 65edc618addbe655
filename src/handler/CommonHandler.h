#pragma once

#include <QString>

namespace brisko {

/// The server's notices that act by themselves, without a screen that listens.
struct CommonHandler {
    static void GC_SYSTEM_MESSAGE(const QString& text, int color, int kind);
    static void GC_DIAMOND_NOT_ENOUGTH();
    static void GC_GOLD_NOT_ENOUGTH();
};

} // namespace brisko
