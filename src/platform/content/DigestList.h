#pragma once

class QByteArray;

namespace brisko {

/// The bundle's list of the libraries, clips and launch scripts that may be used.
class DigestList {
public:
    /// Whether `resource/digests.txt` lists the SHA-256 of these bytes. Without that file nothing is accepted.
    static bool accepts(const QByteArray& plainBytes);
};

} // namespace brisko
