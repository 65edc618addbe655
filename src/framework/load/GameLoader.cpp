/*
 * Runs a separate queue of one for each address and turns its outcome into either complete or
 * onFailed, depending on the decoded content.
 */
#include "framework/load/GameLoader.h"

#include "framework/load/QueueLoader.h"

namespace brisko {

void GameLoader::add(const QString& url, const QString& id) {
    const auto chain = make<QueueLoader>();
    chain->add(url, id);
    chain->complete = {this, [self = Ref(this)](const ByteDecoder& decoded) {
                           decoded.content ? self->complete(decoded) : self->onFailed(decoded.id);
                       }};
    chain->start();
}

} // namespace brisko
