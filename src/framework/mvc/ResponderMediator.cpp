/*
 * Puts one forwarding callback under each key the responder lists; clean() asks for that list anew
 * and returns early once the responder is gone.
 */
#include "framework/mvc/ResponderMediator.h"

#include "framework/mvc/EventBus.h"

namespace brisko {

void ResponderMediator::subscribe() {
    for (const BusAction key : document_->listResponderinterests())
        EventBus::addUntyped(key, forward_);
}

void ResponderMediator::clean() {
    if (!document_)
        return;
    for (const BusAction key : document_->listResponderinterests())
        EventBus::remove(key, forward_);
}

} // namespace brisko
