#pragma once

#include "framework/mvc/BusKey.h"
#include "framework/net/AbstractMessageReceiver.h"
#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"
#include "platform/io/ByteArray.h"

#include <set>

namespace brisko {

struct HttpRequest;
struct HttpResponse;

/// Carries every message to and from the game server. A request is one POST of the header and one
/// or more frames; a reply is any number of frames, each routed to the decoder of its command id.
/// A frame is its 16-bit length (which counts the head), a 16-bit command id and the body.
class HTTPService : public Singleton<HTTPService> {
public:
    static constexpr int HEADER_LENGTH = 4;
    /// What a frame's 16-bit length leaves for the body.
    static constexpr int LONGEST_BODY = 0xFFFF - HEADER_LENGTH;

    /// Id and body of each message sent singly and each frame received, while anyone listens.
    static constexpr BusKey<int, ByteArray> MIRROR_KEY{"ApplicationCMD_SEND_MESSAGE_TO_ZEPH_SERVER"};

    /// Names command ids in log lines; empty for an unknown id. The id table lies a layer above.
    static inline Callback<QString(int commandId)> MESSAGETYPE_MAP;

    HTTPService();

    /// Single requests and all replies are then zlib streams. A batch never is.
    static void setCompress(bool compress) { compress_ = compress; }

    const QString& URI() const { return uri_; }
    void setURI(const QString& uri) { uri_ = uri; }

    /// The bytes in front of every request: two length-prefixed texts.
    const ByteArray& header() const { return header_; }
    void setHeader(const ByteArray& header) { header_ = header; }

    /// The command ids that do not start the busy indicator.
    const std::set<int>& noBusyIndicator() const { return noBusyIndicator_; }
    void setNoBusyIndicator(std::set<int> ids) { noBusyIndicator_ = std::move(ids); }
    /// Called after a single message is sent.
    void setAddBusyIndicator(Callback<void()> hook) { addBusyIndicator_ = std::move(hook); }
    /// Called when any reply arrives, but not when a request fails.
    const Callback<void()>& removeBusyIndicator() const { return removeBusyIndicator_; }
    void setRemoveBusyIndicator(Callback<void()> hook) { removeBusyIndicator_ = std::move(hook); }

    /// Sends one message at once. A body too long for a frame is logged and not sent.
    void sendPackage(int commandId, const ByteArray& body);
    /// Adds one message to the batch, under the same limit.
    void putPackage(int commandId, const ByteArray& body);
    /// Sends the batch as one request, even when it is empty.
    void flush();

    void registerMessageReciever(AbstractMessageReceiver& receiver);
    void removeMessageReciver(AbstractMessageReceiver& receiver);

private:
    void post(HttpRequest request);
    void handleResponse(const HttpResponse& response);
    void handleFrames(ByteArray reply);
    void deliver(int commandId, const ByteArray& body);

    static inline bool compress_ = false;

    QString uri_;
    ByteArray header_;
    ByteArray cacheBuffer_;
    AbstractMessageReceiver::Observers handleMap_;
    std::set<int> noBusyIndicator_;
    Callback<void()> addBusyIndicator_;
    Callback<void()> removeBusyIndicator_;
};

} // namespace brisko
