/*
 * Works through one shared queue as a chain of posted events, each of which decodes a record,
 * answers the batch it links to and then posts the next.
 */
#include "framework/load/ByteDecoderManager.h"

#include "framework/load/XOR.h"
#include "platform/core/Diagnostics.h"
#include "platform/time/Scheduler.h"

namespace brisko {

void ByteDecoderManager::start(std::vector<ByteDecoderInfo> records) {
    std::ranges::move(records, std::back_inserter(queue_));
    // While the chain runs, decodeNext() sees to its own successor. A second post here would start
    // a second chain, which could find the queue empty.
    if (!running_)
        scheduleNext();
}

void ByteDecoderManager::scheduleNext() {
    running_ = !queue_.empty();
    if (running_)
        Scheduler::post({this, &ByteDecoderManager::decodeNext});
}

void ByteDecoderManager::decodeNext() {
    ByteDecoderInfo record = std::move(queue_.front());
    queue_.pop_front();
    runGuarded([&] {
        if (!record.source)
            return record.link->failed(record);
        XOR::decodeIfScrambled(*record.source, record.encrypt);
        const Content content = Content::decode(*record.source);
        content ? record.link->ok(record, content) : record.link->failed(record, content.error);
    });
    scheduleNext();
}

} // namespace brisko
