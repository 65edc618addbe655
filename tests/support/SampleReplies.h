#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace brisko::test {

/// What every field of a sample reply holds.
struct Filling {
    int number = 2; ///< cut or widened to the field's width
    QString text = "a";
    int listLength = 1;
};

/// A whole body for each reply of the protocol, by command id.
std::map<int, QByteArray> sampleReplies(const Filling& filling = {});

} // namespace brisko::test
