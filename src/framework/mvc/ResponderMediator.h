#pragma once

#include "framework/mvc/IResponder.h"
#include "platform/core/Callback.h"

namespace brisko {

/// Subscribes a responder to every key it lists, for as long as the responder lives. A view holds one as a member
/// and calls `mediator_.initialized(this)` once its children exist.
class ResponderMediator {
public:
    template <class Document>
    void initialized(Document* document) {
        document_ = document;
        forward_ = {document, &IResponder::handleResponder};
        subscribe();
    }

    /// Unsubscribes from the keys that the responder lists now.
    void clean();

private:
    void subscribe();

    Weak<IResponder> document_;
    Callback<void(const Notice&)> forward_;
};

} // namespace brisko
