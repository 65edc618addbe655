#include "tests/support/SampleReplies.h"

#include "framework/net/Long.h"
#include "net/ProtocolListing.h"
#include "platform/io/ByteArray.h"

#include <QStringList>

namespace brisko::test {
namespace {

/// Takes wire types off the front of `types`, up to the end of the list that they are in.
QByteArray fill(QStringList& types, const Filling& filling) {
    ByteArray body;
    while (!types.isEmpty()) {
        const QString type = types.takeFirst();
        if (type == "]")
            break;
        if (type == "[") {
            body.writeShort(filling.listLength);
            body.writeBytes(fill(types, filling).repeated(filling.listLength));
        } else if (type == "str") {
            body.writeUTF(filling.text);
        } else if (type == "long") {
            Long::fromValue(static_cast<std::uint64_t>(filling.number)).write(body);
        } else if (type == "s32") {
            body.writeInt(filling.number);
        } else if (type == "s16") {
            body.writeShort(filling.number);
        } else {
            body.writeByte(filling.number);
        }
    }
    return body.bytes();
}

} // namespace

std::map<int, QByteArray> sampleReplies(const Filling& filling) {
    std::map<int, QByteArray> bodies;
    for (const QString& line : QString::fromStdString(protocolListing()).split(u'\n').filter(" GC_")) {
        QStringList types = line.split(u' ').mid(2);
        bodies[line.section(u' ', 0, 0).toInt()] = fill(types, filling);
    }
    return bodies;
}

} // namespace brisko::test
