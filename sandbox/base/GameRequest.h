#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace brisko::sandbox {

class World;

/// A frame begins with its length, which counts these bytes too, and its id.
inline constexpr int frameHeadLength = 4;

struct RequestFrame {
    int id;
    QByteArray body;
};

/// The body of a POST to the game server: the header's two texts, then the frames.
struct GameRequest {
    QString player;
    QString key;
    std::vector<RequestFrame> frames;

    /// Throws BadRequest. Even with compression on, a batch arrives plain.
    static GameRequest parse(const QByteArray& body, bool compress);

    /// Runs the handlers and gives the reply's frames. A message that no feature handles gets none.
    QByteArray answer(World& world) const;
};

} // namespace brisko::sandbox
