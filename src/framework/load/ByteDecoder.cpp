/*
 * Collects buffers, hands them to the manager as a batch and calls `complete` when the last result
 * is in.
 */
#include "framework/load/ByteDecoder.h"

#include "framework/load/ByteDecoderManager.h"

namespace brisko {

void ByteDecoder::add(std::optional<QByteArray> bytes, const QString& recordId, bool encrypt) {
    added_.push_back({.id = recordId, .source = std::move(bytes), .encrypt = encrypt});
    if (automaticStart_)
        start();
}

void ByteDecoder::start() {
    // Only an idle decoder drops old results; a start while records are pending joins the new ones
    // to the running batch.
    if (waitCount_ == 0)
        list.clear();
    waitCount_ += added_.size();
    if (waitCount_ == 0)
        return complete(*this);
    for (ByteDecoderInfo& record : added_)
        record.link = this;
    ByteDecoderManager::getInstance().start(std::exchange(added_, {}));
}

void ByteDecoder::ok(const ByteDecoderInfo& record, const Content& decoded) {
    // A repeated id overwrites the earlier content, yet still counts as finished.
    list[record.id] = decoded;
    if (--waitCount_ > 0)
        return;
    id = record.id;
    content = decoded;
    complete(*this);
}

} // namespace brisko
