/*
 * Turns stored resource bytes back into usable ones, in place, and parses XML from them.
 */
#include "framework/load/XOR.h"

#include "framework/load/ResourceMode.h"
#include "framework/load/Scramble.h"
#include "platform/io/Xml.h"
#include "platform/io/Zlib.h"

namespace brisko {

QByteArray& XOR::decode(QByteArray& bytes) {
    scramble(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return bytes;
}

void XOR::decodeIfScrambled(QByteArray& bytes, bool encrypt) {
    if (ResourceMode::mode == ResourceMode::ENCRYPT && encrypt)
        decode(bytes);
}

Xml XOR::decodeXML(QByteArray bytes, bool scrambled) {
    // Descrambling must come before inflating, as the scrambling lies over the compressed bytes. A
    // failed inflate gives the parser an empty array.
    return Xml::parse(scrambled ? Zlib::uncompress(decode(bytes)).value_or(QByteArray()) : bytes);
}

} // namespace brisko
