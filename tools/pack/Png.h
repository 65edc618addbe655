#pragma once

#include <QByteArray>

class QImage;

namespace brisko::pack {

/// A PNG file whose rows are left unfiltered: a third smaller to decode than the usual filters, for about as many
/// bytes, since the sample art's gradients and grain gain little from them. Any PNG reader reads it. An opaque picture
/// is written without its alpha channel, and a pixel too faint to see as fully transparent.
QByteArray encodePng(const QImage& picture);

} // namespace brisko::pack
