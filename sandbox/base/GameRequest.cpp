/*
 * Reads a request's header and frames, then answers them through a single Call. The frames run in
 * order and share that Call, so a sign-in in one frame opens the later ones to handlers that need
 * a player.
 */
#include "sandbox/base/GameRequest.h"

#include "net/PlayerMessages.h"
#include "platform/io/Zlib.h"
#include "sandbox/base/Call.h"

namespace brisko::sandbox {

namespace {

RequestFrame readFrame(ByteArray& input) {
    const int length = input.readUnsignedShort();
    const int id = input.readUnsignedShort();
    if (!MessageType::nameOf(id).starts_with("CG_"))
        throw BadRequest("not the id of a request: " + std::to_string(id));
    return {id, input.readBytes(length - frameHeadLength)};
}

} // namespace

GameRequest GameRequest::parse(const QByteArray& body, bool compress) {
    ByteArray input(compress ? Zlib::uncompress(body).value_or(body) : body);
    try {
        // Braced initialisers are evaluated from left to right, so the player is read before the
        // key.
        GameRequest request{input.readUTF(), input.readUTF()};
        while (input.bytesAvailable() > 0)
            request.frames.push_back(readFrame(input));
        return request;
    } catch (const ByteArrayError&) {
        throw BadRequest("the header or a frame is cut short");
    }
}

QByteArray GameRequest::answer(World& world) const {
    Call call(world);
    call.resumeSession(player, key);
    for (const RequestFrame& frame : frames) {
        // Tested for each frame, since a handler may begin a session. The first frame refused ends
        // the batch, and the replies gathered so far are still sent.
        if (call.playerId() == 0 && !world.routes.anonymous.contains(frame.id)) {
            call.send(GC_LOGIN_INVALID);
            break;
        }
        for (const Routes::MessageHandler& handler : world.routes.messages[frame.id])
            handler(call, frame.body);
    }
    return call.finish();
}

} // namespace brisko::sandbox
