#pragma once

class QByteArray;

namespace brisko {

class Xml;

/// Undoes the scrambling of stored resources.
class XOR {
public:
    /// In place.
    static QByteArray& decode(QByteArray& bytes);
    /// Only in the descrambling mode, and only what is stored scrambled.
    static void decodeIfScrambled(QByteArray& bytes, bool encrypt);
    /// A scrambled document is also compressed. Absent when the bytes are damaged.
    static Xml decodeXML(QByteArray bytes, bool scrambled = false);
};

} // namespace brisko
