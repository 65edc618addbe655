#pragma once

#include "framework/load/ByteDecoder.h"
#include "platform/core/Singleton.h"

#include <deque>

namespace brisko {

/// Decodes the records of all batches in the order of their arrival, one per event, so that frames fit in between.
class ByteDecoderManager : public Singleton<ByteDecoderManager> {
public:
    void start(std::vector<ByteDecoderInfo> records);

private:
    void scheduleNext();
    void decodeNext();

    std::deque<ByteDecoderInfo> queue_;
    bool running_ = false;
};

} // namespace brisko
