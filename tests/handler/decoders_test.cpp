/*
 * Runs the client's reply decoders on sample, shortened and damaged bodies, and expects bad ones
 * to be dropped with a log line instead of an exception.
 */
#include "framework/log/Logger.h"
#include "tests/handler/Replies.h"
#include "tests/support/SampleReplies.h"

#include <random>

namespace brisko {
namespace {

// Outside the class because the monitor lambda captures nothing; drops() looks only at its growth
// during one call.
int droppedReplies = 0;

class Decoders : public test::Replies {
protected:
    Decoders() {
        Logger::monitor = [](Logger::Level, const QString& line) {
            droppedReplies += line.contains("malformed reply");
        };
    }

    bool drops(int id, const QByteArray& body) {
        const int before = droppedReplies;
        receiveBytes(id, body);
        return droppedReplies > before;
    }

    test::Filling plain;
};

TEST_F(Decoders, EveryReplyIsTakenWholeAndDroppedWhenCutAnywhere) {
    EXPECT_EQ(decoders.size(), test::replyIds().size());
    for (const int id : test::replyIds()) {
        const QByteArray body = test::sampleReply(id, plain);
        EXPECT_FALSE(drops(id, body)) << id;
        // Runs from an empty body to one byte short, so a decoder that left its last bytes unread
        // would fail here.
        for (qsizetype length = 0; length < body.size(); ++length)
            ASSERT_TRUE(drops(id, body.first(length))) << id << " cut to " << length;
    }
}

TEST_F(Decoders, SurviveDamagedAndRandomBodies) {
    // The fixed seed repeats the same damage on each run.
    std::mt19937 random(1);
    for (const int id : test::replyIds()) {
        // The damage builds up from one byte to noise; the padding lets larger counts and lengths succeed.
        QByteArray body = test::sampleReply(id, plain) + QByteArray(64, 0);
        for (int round = 0; round < 30; ++round) {
            // Changes one byte in rounds 0 to 3 and eight in rounds 28 and 29.
            for (int bytes = 0; bytes <= round / 4; ++bytes)
                body[random() % body.size()] = static_cast<char>(random());
            EXPECT_NO_THROW(receiveBytes(id, body)) << id << ' ' << body.toHex().constData();
        }
    }
}

} // namespace
} // namespace brisko
