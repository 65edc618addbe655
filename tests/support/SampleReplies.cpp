/*
 * Writes reply bodies field by field from the layouts in the protocol listing. The listing is
 * parsed once into a tree of fields for each command id, and fill() and fillList() then walk that
 * tree together, recursing for nested lists. A Filling chooses each value, and a model body is
 * read in step with the writing, so both must follow the same layout.
 */
#include "tests/support/SampleReplies.h"

#include "framework/net/Long.h"
#include "net/ProtocolListing.h"
#include "platform/io/ByteArray.h"

#include <QStringList>

#include <map>

namespace brisko::test {
namespace {

struct Field {
    /// As the protocol listing names it; "[" is a list.
    QString type;
    std::vector<Field> element;
};
using Layout = std::vector<Field>;

/// Takes wire types off the front of `types`, up to the end of the list that they are in.
Layout takeLayout(QStringList& types) {
    Layout layout;
    while (!types.isEmpty()) {
        const QString type = types.takeFirst();
        if (type == u"]")
            break;
        // The recursive call takes the list's types and its "]" off the shared `types`. For "s16 [
        // s32 str ] s32" the result has three fields, the second with two elements.
        layout.push_back({type, type == u"[" ? takeLayout(types) : Layout()});
    }
    return layout;
}

const std::map<int, Layout>& layouts() {
    static const auto all = [] {
        std::map<int, Layout> byId;
        for (const QString& line : QString::fromStdString(protocolListing()).split(u'\n').filter(" GC_")) {
            // The first two words of a line are not types; the first is the id, read below.
            QStringList types = line.split(u' ').mid(2);
            byId[line.section(u' ', 0, 0).toInt()] = takeLayout(types);
        }
        return byId;
    }();
    return all;
}

void fill(ByteArray& body, const Layout& layout, Filling& filling, ByteArray& model);

/// Elements beyond the model's follow its first one.
void fillList(ByteArray& body, const Layout& element, Filling& filling, ByteArray& model) {
    const int modelled = model.bytesAvailable() > 0 ? model.readShort() : 0;
    const int length = filling.listLength(modelled);
    // Taken after the length was read, so it starts at the model's first element.
    const ByteArray first = modelled > 0 ? model : ByteArray();
    body.writeShort(length);
    // Surplus elements of the model are still read, with their output dropped, so that the model
    // ends at the field after the list. With 3 modelled and a length of 1, two go to `dropped`;
    // with 1 and 3, the last two each reread the first.
    for (int index = 0; index < std::max(length, modelled); ++index) {
        ByteArray dropped;
        ByteArray again = first;
        fill(index < length ? body : dropped, element, filling, index < modelled ? model : again);
    }
}

void fill(ByteArray& body, const Layout& layout, Filling& filling, ByteArray& model) {
    for (const auto& [type, element] : layout) {
        const bool modelled = model.bytesAvailable() > 0;
        if (!element.empty()) {
            fillList(body, element, filling, model);
        } else if (type == u"s32") {
            body.writeInt(filling.number(modelled ? model.readInt() : 0));
        } else if (type == u"str") {
            body.writeUTF(filling.text(modelled ? model.readUTF() : QString()));
        } else if (type == u"s16") {
            body.writeShort(filling.number(modelled ? model.readShort() : 0));
        } else if (type == u"long") {
            const Long was = modelled ? Long::read(model) : Long();
            // A filling sees only the low half. When it leaves that unchanged, the whole old value
            // is written, so the high half survives.
            const int low = filling.number(static_cast<int>(was.low));
            (low == static_cast<int>(was.low) ? was : Long::fromValue(static_cast<std::uint64_t>(low))).write(body);
        } else {
            body.writeByte(filling.number(modelled ? model.readByte() : 0));
        }
    }
}

} // namespace

std::vector<int> replyIds() {
    std::vector<int> ids;
    for (const auto& [id, layout] : layouts())
        ids.push_back(id);
    return ids;
}

QByteArray sampleReply(int id, Filling& filling, const QByteArray& model) {
    ByteArray body;
    ByteArray source(model);
    fill(body, layouts().at(id), filling, source);
    return body.bytes();
}

} // namespace brisko::test
