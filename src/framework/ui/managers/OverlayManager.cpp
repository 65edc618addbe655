/*
 * Builds a `logic_error` that names the refused type; the call never returns normally.
 */
#include "framework/ui/managers/OverlayManager.h"

#include "platform/core/TypeName.h"

#include <stdexcept>

namespace brisko {

void refuseInstance(const std::type_info& type) {
    throw std::logic_error(typeName(type).toStdString() + " is not allowed instnacing!");
}

} // namespace brisko
