/*
 * Refuses a delivery whose published argument types differ from those the listener reads, before
 * any erased pointer is cast.
 */
#include "framework/mvc/Notice.h"

#include <stdexcept>
#include <string>

namespace brisko {

void Notice::requireSignature(const void* expected) const {
    if (signature_ != expected) {
        throw std::logic_error(std::string(action_.text()) +
                               " was published with other arguments than its listener reads");
    }
}

} // namespace brisko
