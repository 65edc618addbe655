#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace brisko::test {

/// Decides each field of a sample reply, knowing what the model holds there. This one makes plain, small replies.
struct Filling {
    virtual ~Filling() = default;

    /// Cut or widened to the field's width.
    virtual int number(int) { return 2; }
    virtual QString text(const QString&) { return "a"; }
    virtual int listLength(int) { return 1; }
};

/// The command ids of all replies of the protocol.
std::vector<int> replyIds();

/// A whole body that follows the reply's declaration. `model` is another; without one, every field was zero or empty.
QByteArray sampleReply(int id, Filling& filling, const QByteArray& model = {});

} // namespace brisko::test
