#pragma once

#include "platform/content/Content.h"
#include "platform/core/Callback.h"

#include <map>
#include <optional>
#include <vector>

namespace brisko {

class ByteDecoder;

struct ByteDecoderInfo {
    QString id;
    /// Nothing when the fetch failed.
    std::optional<QByteArray> source;
    /// Set when the record is handed over, and keeps its batch alive.
    Ref<ByteDecoder> link;
    bool encrypt = true;
};

/// A batch of buffers to decode. It completes once all have finished, failures included, and can then be used again.
class ByteDecoder : public Object {
public:
    explicit ByteDecoder(bool automaticStart = true) : automaticStart_(automaticStart) {}

    void add(std::optional<QByteArray> bytes, const QString& id, bool encrypt = true);
    /// Hands over the records added since the last start. An empty batch completes at once.
    void start();

    Callback<void(const ByteDecoder&)> complete;
    /// Each record's content by id; a failed record's tests false.
    std::map<QString, Content> list;
    /// Of the record that finished last.
    QString id;
    Content content;

private:
    friend class ByteDecoderManager;

    void ok(const ByteDecoderInfo& record, const Content& decoded);
    /// `error` is empty for a record that came without bytes.
    void failed(const ByteDecoderInfo& record, const QString& error = {}) { ok(record, {.error = error}); }

    bool automaticStart_;
    std::vector<ByteDecoderInfo> added_;
    std::size_t waitCount_ = 0;
};

} // namespace brisko
