/*
 * Builds the error for a second construction, naming the class by its short name.
 */
#include "platform/core/Singleton.h"

#include "platform/core/TypeName.h"

#include <stdexcept>

namespace brisko {

void throwAlreadyConstructed(const std::type_info& type) {
    throw std::logic_error(typeName(type).toStdString() + " instance has already been constructed!");
}

} // namespace brisko
