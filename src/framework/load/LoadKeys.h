#pragma once

#include "framework/mvc/BusKey.h"

class QByteArray;
class QString;

namespace brisko {

/// A loader has fetched a file: its address as the caller wrote it, and its bytes before descrambling.
inline constexpr BusKey<QString, QByteArray> BYTE_LOADED{"_ByteLoaded_"};

/// The file just announced under this address could not be decoded or failed its digest: keep no copy of it.
inline constexpr BusKey<QString> BYTE_REJECTED{"_ByteRejected_"};

} // namespace brisko
