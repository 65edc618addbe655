/*
 * Checks the message transport byte by byte: how requests are framed, how replies are split among
 * decoders, and what becomes of damaged ones. A frame is a 16-bit length that includes its own
 * four-byte head, a 16-bit message id and the body. sendPackage posts one frame at once, while
 * putPackage queues frames until flush sends them behind one header. The fixture registers
 * recording decoders with the shared HTTPService and answers held requests by hand. The last tests
 * cover the receiver base class and the 64-bit Long.
 */
#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "framework/net/Long.h"
#include "platform/io/Zlib.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/UncaughtErrors.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

using testing::Contains;
using testing::ElementsAre;

// fromHex skips the spaces, so they can group the digits by field.
QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

// Two strings, each behind its length in bytes: 4, then 12 as 000c.
const QByteArray defaultHeader = hex("0004") + "1111" + hex("000c") + "plomvarithed";

class Receiver : public AbstractMessageReceiver {
public:
    explicit Receiver(Observers decoders) : decoders_(std::move(decoders)) {}

private:
    void collectObservers() override {
        for (const auto& [id, decoder] : decoders_)
            register_(id, decoder);
    }

    Observers decoders_;
};

class Transport : public testing::Test {
protected:
    // Service, monitor and type map outlive a test, so they are set again for each one. The
    // receiver dies here, but its decoders stay registered.
    Transport() {
        Logger::monitor = [](Logger::Level, const QString& line) { log << line; };
        HTTPService::MESSAGETYPE_MAP = [](int id) { return id == 1 ? "GC_ONE" : ""; };
        service.setAddBusyIndicator({unowned, [this] { busy += '+'; }});
        service.setRemoveBusyIndicator({unowned, [this] { busy += '-'; }});
        Receiver receiver({{1, recorder("one:")}, {2, recorder("two:")}});
        service.registerMessageReciever(receiver);
    }

    // The decoder keeps only the pointer to the label, so pass a string literal.
    AbstractMessageReceiver::Decoder recorder(const char* label) {
        return [this, label](ByteArray& body) { decoded << label + body.readBytes(body.length()); };
    }

    /// What the decoders hear of this reply.
    QStringList reply(const QByteArray& bytes) {
        // The flush opens a request to answer, even with an empty queue. Entries made in decoded
        // before this call are returned too.
        service.flush();
        http.answer(http.count() - 1, bytes);
        return std::exchange(decoded, {});
    }

    // Static because the monitor lambda captures nothing. It is not emptied between tests, so a
    // phrase that is counted has to belong to a single test.
    static inline QStringList log;
    test::HeldHttp http;
    HTTPService& service = HTTPService::getInstance();
    QStringList decoded;
    QString busy;
};

TEST_F(Transport, ARequestIsTheCurrentHeaderAndOneFrame) {
    service.setURI("http://game.example/");
    service.sendPackage(862, {});
    service.setHeader(ByteArray(hex("0000 0000")));
    service.sendPackage(1, ByteArray("ab"));

    // 862 is 035e, and with an empty body the length is just the head's 4.
    EXPECT_EQ(http.request(0).body, defaultHeader + hex("0004 035e"));
    EXPECT_EQ(http.request(1).body, hex("0000 0000 0006 0001 6162"));
    EXPECT_EQ(http.request(1).url, "http://game.example/");
    EXPECT_THAT(http.request(1).headers, Contains(testing::Pair("User-agent", "kivara/*")));
    EXPECT_THAT(log, Contains("HTTPSERVICE:sendPackage cmd = ,GC_ONE,1"));
}

TEST_F(Transport, CompressionCoversSingleRequestsAndRepliesButNotABatch) {
    HTTPService::setCompress(true);
    service.sendPackage(862, {});
    service.putPackage(1, ByteArray("a"));
    service.putPackage(2, {});
    service.flush();
    service.flush();

    EXPECT_EQ(Zlib::uncompress(http.request(0).body), defaultHeader + hex("0004 035e"));
    // The batch goes out uncompressed although compression is on. The second flush finds an empty
    // queue and sends the bare header.
    EXPECT_EQ(http.request(1).body, defaultHeader + hex("0005 0001 61 0004 0002"));
    EXPECT_THAT(http.request(1).headers, ElementsAre(testing::Pair("Content-Type", "application/octet-stream")));
    EXPECT_EQ(http.request(2).body, defaultHeader);

    const QByteArray frames = hex("0004 0001 0005 0002 61");
    EXPECT_THAT(reply(Zlib::compress(frames)), ElementsAre("one:", "two:a"));
}

TEST_F(Transport, ABodyTooLongForItsLengthIsRefused) {
    // With the head, 65532 + 4 = 65536 does not fit into 16 bits, while 65531 + 4 = 65535 is ffff.
    const ByteArray tooLong(QByteArray(65'532, 'x'));
    service.sendPackage(1, tooLong);
    service.putPackage(1, tooLong);
    service.flush();
    service.sendPackage(1, ByteArray(QByteArray(65'531, 'x')));

    // The refused single message sends no request; the refused queued one leaves the flush with
    // only its header.
    ASSERT_EQ(http.count(), 2u);
    EXPECT_EQ(http.request(0).body, defaultHeader);
    EXPECT_TRUE(http.request(1).body.startsWith(defaultHeader + hex("ffff")));
    EXPECT_EQ(log.filter("too long").size(), 2);
}

TEST_F(Transport, DamagedRepliesDeliverWhatIsSound) {
    // An unknown id is skipped by its length, but a length below 4 ends the reply, as the next
    // frame cannot be found. In the last case 0009 announces five body bytes, and the two that
    // came are delivered.
    const std::pair<const char*, QStringList> cases[] = {
        {"0004 00", {}},
        {"0004 0001 0004", {"one:"}},                // a stray tail
        {"0005 0009 61 0005 0002 62", {"two:b"}},    // no decoder
        {"0004 0001 0002 0007 0004 0002", {"one:"}}, // a length below the head's
        {"8000 0001 0004 0002", {}},                 // lengths are signed
        {"0009 0002 6162", {"two:ab"}},              // cut short
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(reply(hex(bytes)), expected) << bytes;
    EXPECT_THAT(log, Contains("HTTPSERVICE: completeHandler  buffer.length <4"));
    EXPECT_THAT(log, Contains("HTTPSERVICE:msg len < 4,cmd id = ,7"));
}

TEST_F(Transport, ABrokenOrEndlessStreamIsDroppedWithALogLine) {
    HTTPService::setCompress(true);
    const QByteArray frame = hex("0004 0001");
    const QByteArray sound = Zlib::compress(frame);
    // One repetition more than the limit holds. The frames themselves are sound, so the empty
    // result shows that none is decoded before the size is known.
    const QByteArray endless = Zlib::compress(frame.repeated(Zlib::DEFAULT_INFLATION_LIMIT / frame.size() + 1));
    for (const QByteArray& stream : {frame, sound.chopped(1), sound.chopped(1) + 'x', endless})
        EXPECT_THAT(reply(stream), ElementsAre());
    EXPECT_EQ(log.filter("reply dropped").size(), 4);
}

TEST_F(Transport, AFloodOfFramesIsCutOff) {
    EXPECT_EQ(reply(hex("0004 0001").repeated(100'000)).size(), 1000);
    EXPECT_EQ(log.filter("too many frames").size(), 1);
}

TEST_F(Transport, AnErrorInADecoderEndsOnlyItsReply) {
    // readInt needs four bytes but the body sent below has one, so this decoder throws.
    Receiver greedy({{3, [](ByteArray& body) { body.readInt(); }}});
    service.registerMessageReciever(greedy);
    const test::UncaughtErrors errors;
    EXPECT_THAT(reply(hex("0004 0001 0005 0003 00 0004 0002")), ElementsAre("one:"));
    EXPECT_EQ(errors.texts.size(), 1);
    EXPECT_THAT(reply(hex("0004 0002")), ElementsAre("two:"));
}

TEST_F(Transport, EveryReplyButNoFailureStopsTheBusyIndicator) {
    service.setNoBusyIndicator({869});
    service.sendPackage(862, {});
    service.sendPackage(869, {});
    service.flush();
    http.fail(0);
    // 862 adds the plus, 869 is exempt and the flush adds none; the failure adds no minus.
    EXPECT_EQ(busy, "+");
    http.answer(2, {});
    http.answer(1, {});
    // Each reply gives a minus, even where its request gave no plus.
    EXPECT_EQ(busy, "+--");
}

TEST_F(Transport, ALaterReceiverTakesOverEvenFromInsideTheDecoder) {
    Receiver later({{1, recorder("later:")}});
    const QString label = "replacing";
    // The label is captured by value and read after the registration has been replaced, so the
    // running decoder has to stay alive until it returns.
    Receiver replacing({{1, [&, label](ByteArray&) {
                             service.registerMessageReciever(later);
                             decoded << label;
                         }}});
    service.registerMessageReciever(replacing);
    EXPECT_THAT(reply(hex("0004 0001 0004 0001")), ElementsAre("replacing", "later:"));
    EXPECT_EQ(log.count("HTTPSERVICE:Warning  GC_ONE has already been registed to GameSocket"), 2);

    service.removeMessageReciver(later);
    // Removing the later receiver does not bring back an earlier one: id 1 now has no decoder.
    EXPECT_THAT(reply(hex("0004 0001 0004 0002")), ElementsAre("two:"));
}

TEST_F(Transport, TheMirrorGetsWholeBodiesOfSingleMessagesAndReplies) {
    const Object owner;
    EventBus::add(HTTPService::MIRROR_KEY, &owner, [this](int id, const ByteArray& body) {
        // Takes only the unread bytes, so the mirror has to get the body unread even after a
        // decoder has consumed it.
        decoded << QString("mirror %1:").arg(id) + body.bytes().right(body.bytesAvailable());
    });
    service.sendPackage(5, ByteArray("out"));
    service.putPackage(6, {});
    EXPECT_THAT(reply(hex("0005 0001 61")), ElementsAre("mirror 5:out", "one:a", "mirror 1:a"));
}

TEST(MessageReceiver, CollectsOnceAndAgainAfterAFailure) {
    struct Flaky : AbstractMessageReceiver {
        void collectObservers() override {
            // The empty decoder is refused, and that failure is not remembered. The second call
            // collects again and the third uses the kept result, so attempts ends at 2.
            register_(
                1, ++attempts == 1 ? Decoder() : [](ByteArray&) {});
        }
        int attempts = 0;
    } receiver;
    EXPECT_THROW(receiver.getObservers(), std::invalid_argument);
    EXPECT_EQ(receiver.getObservers().size(), 1u);
    EXPECT_EQ(receiver.getObservers().size(), 1u);
    EXPECT_EQ(receiver.attempts, 2);
    EXPECT_THROW(AbstractMessageReceiver().getObservers(), std::logic_error);
}

TEST(Long, TravelsHighHalfFirstAndPrintsExactly) {
    ByteArray input(hex("80000001 00000002 00000000 0000"));
    const Long value = Long::read(input);
    EXPECT_EQ(value, Long(0x80000001, 2));
    // Of 14 bytes the first value took eight, and six are too few for another.
    EXPECT_THROW(Long::read(input), ByteArrayError);
    ByteArray output;
    value.write(output);
    EXPECT_EQ(output.bytes(), hex("80000001 00000002"));

    Long largest(0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(largest.toString(), "18446744073709551615");
    // The low half overflows to 1 and carries into the high half, which wraps to 0.
    largest.add(2);
    EXPECT_EQ(largest, Long(0, 1));
}

TEST(Long, ReadsHexadecimalHalfByHalf) {
    // The last eight digits form the low half and up to eight before them the high half; ab lies
    // further left and is ignored. A half that is not purely hexadecimal counts as 0 without
    // affecting the other.
    const std::pair<const char*, Long> cases[] = {
        {"1fF", {0, 511}},     {"100000000", {1, 0}},          {"zz", {}}, {"", {}}, {"0x10", {}},
        {"g00000001", {0, 1}}, {"ab0000000100000002", {1, 2}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Long::hexToLong(text), expected) << text;
    // Only the low half is padded to eight digits: 0, then 000000ff.
    EXPECT_EQ(Long(0, 255).toHex(), "0000000ff");
}

} // namespace
} // namespace brisko
