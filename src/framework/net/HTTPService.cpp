/*
 * Frames messages for the game server, posts them and hands the frames of each reply to registered
 * decoders. A single message travels at once through sendPackage, while putPackage gathers frames
 * in cacheBuffer_ until flush posts them together. Both ways meet in post, whose answer comes back
 * through handleResponse, handleFrames and deliver. The decoders in handleMap_ are copied from the
 * receivers, which must be registered before their messages arrive. The static compress_ flag is
 * read both when sending and when the reply comes in, so it has to match what the server does at
 * both moments.
 */
#include "framework/net/HTTPService.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "platform/core/Diagnostics.h"
#include "platform/device/Descriptor.h"
#include "platform/io/Zlib.h"
#include "platform/net/HttpClient.h"

namespace brisko {

namespace {

/// Far more than any reply needs. A few compressed kilobytes can hold millions, each of which may open an alert.
constexpr int mostFramesInAReply = 1000;

const QString plainRule(38, u'+');
const QString zlibRule(38, u'-');

Logger& logger() {
    return Logger::getLogger("HTTPService");
}

QString nameOf(int commandId) {
    return HTTPService::MESSAGETYPE_MAP(commandId);
}

/// False when the frame's length would wrap, which would make the server misread all that follows.
bool appendFrame(ByteArray& buffer, int commandId, const ByteArray& body) {
    if (body.length() > HTTPService::LONGEST_BODY) {
        logger().error("message too long, not sent: ", nameOf(commandId), commandId, body.length());
        return false;
    }
    // The written length includes the head: a body of 10 bytes gives 14, and the longest allowed,
    // 65531, gives 65535, the last value that 16 bits hold.
    buffer.writeShort(static_cast<int>(body.length()) + HTTPService::HEADER_LENGTH);
    buffer.writeShort(commandId);
    buffer.writeBytes(body.bytes());
    return true;
}

void mirror(int commandId, const ByteArray& body) {
    if (EventBus::has(HTTPService::MIRROR_KEY))
        EventBus::dispatch(HTTPService::MIRROR_KEY, commandId, body);
}

void reportProgress(qint64 loaded, qint64 total) {
    debugLine(QString("progressHandler loaded:%1 total: %2").arg(loaded).arg(total));
}

} // namespace

HTTPService::HTTPService() {
    header_.writeUTF("1111");
    header_.writeUTF(Descriptor::current().requestKey);
}

void HTTPService::sendPackage(int commandId, const ByteArray& body) {
    logger().debug("sendPackage cmd = ", nameOf(commandId), commandId);
    // The frame is appended to a copy, because header_ must stay as it is for the next request.
    ByteArray buffer = header_;
    if (!appendFrame(buffer, commandId, body))
        return;
    QByteArray bytes = buffer.bytes();
    logger().info("buffer . length = " + QString::number(bytes.size()));
    debugLine(plainRule + QString::number(bytes.size()) + plainRule);
    if (compress_) {
        // Header and frame are compressed together as one stream.
        bytes = Zlib::compress(bytes);
        debugLine(zlibRule + QString::number(bytes.size()) + zlibRule);
    }
    post({.body = bytes, .headers = {{"Accept", "*/*"}, {"User-agent", "kivara/*"}}});

    // Reached only when the message was posted, so a body refused for its length starts no busy
    // indicator.
    if (!noBusyIndicator_.contains(commandId))
        addBusyIndicator_();
    mirror(commandId, body);
}

// Unlike sendPackage, this neither mirrors the message nor starts the busy indicator.
void HTTPService::putPackage(int commandId, const ByteArray& body) {
    appendFrame(cacheBuffer_, commandId, body);
}

void HTTPService::flush() {
    debugLine(QString::number(cacheBuffer_.length()));
    post({.body = header_.bytes() + cacheBuffer_.bytes()});
    // Emptied without waiting for the reply, so a failed batch is not kept for another try.
    cacheBuffer_.clear();
}

// Fills in what single messages and batches have in common; the callers set only the body and
// extra headers.
void HTTPService::post(HttpRequest request) {
    request.url = uri_;
    request.method = HttpRequest::Method::Post;
    request.headers.emplace_back("Content-Type", "application/octet-stream");
    // The server may act on a request however late it answers, so its reply is always awaited.
    request.timeoutMs = 0;
    request.sizeLimit = Zlib::DEFAULT_INFLATION_LIMIT;
    debugLine("openHandler: " + uri_);
    HttpClient::current().send(request, {this, &HTTPService::handleResponse}, &reportProgress);
}

void HTTPService::handleResponse(const HttpResponse& response) {
    debugLine("httpStatusHandler: " + QString::number(response.status));
    if (!response.ok()) {
        logger().debug("ioErrorHandler: " + response.error);
        return;
    }
    removeBusyIndicator_();

    // Optional because uncompress returns nothing for bytes that it cannot read as a zlib stream.
    std::optional<QByteArray> reply = response.body;
    logger().info("buffer.length = " + QString::number(reply->size()));
    debugLine(plainRule + QString::number(reply->size()));
    if (compress_) {
        reply = Zlib::uncompress(*reply);
        if (!reply) {
            logger().error("reply dropped: not a zlib stream");
            return;
        }
        debugLine(zlibRule + QString::number(reply->size()));
    }
    if (reply->size() < HEADER_LENGTH)
        logger().debug(" completeHandler  buffer.length <4");
    else
        handleFrames(ByteArray(*reply));
}

void HTTPService::handleFrames(ByteArray reply) {
    // Every round that goes on consumes at least the four bytes of a head, so the loop ends even
    // with empty bodies. One to three bytes left at the end are ignored.
    for (int handled = 0; reply.bytesAvailable() >= HEADER_LENGTH; ++handled) {
        // Counting starts at 0, so 1000 frames are delivered and the loop stops before it reads
        // the head of the next one.
        if (handled == mostFramesInAReply) {
            logger().error("too many frames in one reply, the rest is dropped");
            return;
        }
        const int length = reply.readShort();
        const int commandId = reply.readShort();
        // A length that does not even cover the head gives no position for the next frame, so the
        // rest of the reply is given up.
        if (length < HEADER_LENGTH) {
            logger().error("msg len < 4", "cmd id = ", commandId);
            return;
        }
        // A last frame that is cut short is delivered with what is there: a length of 20 asks for
        // 16 bytes, but with 10 left the body gets 10. A length of 4 gives an empty body.
        const qsizetype bodyLength = std::min<qsizetype>(length - HEADER_LENGTH, reply.bytesAvailable());
        deliver(commandId, ByteArray(reply.readBytes(bodyLength)));
    }
}

void HTTPService::deliver(int commandId, const ByteArray& body) {
    logger().debug("Recived: ", nameOf(commandId), commandId);
    if (const auto found = handleMap_.find(commandId); found != handleMap_.end()) {
        // A copy, because a reaction may register the receivers anew while its decoder runs.
        const AbstractMessageReceiver::Decoder decoder = found->second;
        // The decoder gets its own copy to read from, so the mirror below receives the body as it
        // arrived.
        ByteArray input = body;
        decoder(input);
    } else {
        logger().debug("Warning  No handle was found for cmd: " + nameOf(commandId));
    }
    // Frames without a decoder are mirrored too.
    mirror(commandId, body);
}

void HTTPService::registerMessageReciever(AbstractMessageReceiver& receiver) {
    // The first call to getObservers makes the receiver collect its decoders. For an id that is
    // already taken, the decoder registered last wins.
    for (const auto& [commandId, decoder] : receiver.getObservers()) {
        if (handleMap_.contains(commandId))
            logger().debug("Warning  " + nameOf(commandId) + " has already been registed to GameSocket");
        if (!decoder)
            throw std::invalid_argument("Cannot registe a null hanlder to GameSocket");
        handleMap_[commandId] = decoder;
    }
}

void HTTPService::removeMessageReciver(AbstractMessageReceiver& receiver) {
    // Entries are matched by command id alone, not by decoder.
    for (const auto& [commandId, decoder] : receiver.getObservers()) {
        if (handleMap_.erase(commandId) == 0)
            logger().debug("Cannot find the type: " + nameOf(commandId));
    }
}

} // namespace brisko
