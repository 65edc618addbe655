#pragma once

#include "framework/load/ByteDecoder.h"

namespace brisko {

class MassLoader;

/// Fetches several addresses at once and then decodes them all. The fetches, and then the decoding, in flight keep it
/// alive.
class QueueLoader : public Object {
public:
    void add(const QString& url, const QString& id);
    void start();

    /// The fraction fetched.
    Callback<void(double)> progress;
    /// A file that failed to arrive or to decode has no content in the batch's list.
    Callback<void(const ByteDecoder&)> complete;

private:
    using UrlsById = std::map<QString, QString>;

    void decode(const MassLoader& fetched, const UrlsById& urls);

    std::vector<std::pair<QString, QString>> added_; // id and address
};

} // namespace brisko
