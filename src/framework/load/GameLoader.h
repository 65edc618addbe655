#pragma once

#include "framework/load/ByteDecoder.h"

namespace brisko {

/// Fetches and decodes one address at a time. Its fetches and decodings in flight keep it alive.
class GameLoader : public Object {
public:
    void add(const QString& url, const QString& id);

    Callback<void(const ByteDecoder&)> complete;
    /// The file did not arrive, or could not be decoded.
    Callback<void(const QString& id)> onFailed;
};

} // namespace brisko
