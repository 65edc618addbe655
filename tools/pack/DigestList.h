#pragma once

#include <QMap>
#include <QString>

namespace brisko::pack {

/// A bundle's `resource/digests.txt`: the libraries, clips and launch scripts that the client may use.
class DigestList {
public:
    static constexpr char PATH[] = "resource/digests.txt";

    static DigestList parse(const QByteArray& text);

    /// Lists the bytes under their logical path, in place of any listed there before.
    void add(const QString& logicalPath, const QByteArray& bytes);

    QByteArray toText() const;

private:
    QMap<QString, QByteArray> digests_;
};

} // namespace brisko::pack
