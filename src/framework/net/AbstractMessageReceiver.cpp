/*
 * Builds a module's decoder table on demand: getObservers runs the subclass's collectObservers
 * once, and that fills the table through register_.
 */
#include "framework/net/AbstractMessageReceiver.h"

#include "platform/core/Diagnostics.h"

#include <QString>

#include <stdexcept>

namespace brisko {

const AbstractMessageReceiver::Observers& AbstractMessageReceiver::getObservers() {
    if (!hasCollected_) {
        collectObservers();
        // Set after collecting, so a throw does not mark the table as built.
        hasCollected_ = true;
    }
    return observers_;
}

void AbstractMessageReceiver::collectObservers() {
    throw std::logic_error("collectObservers must be implemented by subclass");
}

void AbstractMessageReceiver::register_(int commandId, Decoder decoder) {
    // A repeated id is only logged; the later decoder replaces the earlier one.
    if (observers_.contains(commandId))
        debugLine(QString("Warning  %1 has already been registed").arg(commandId));
    if (!decoder)
        throw std::invalid_argument("Cannot registe a null hanlder");
    observers_[commandId] = std::move(decoder);
}

} // namespace brisko
