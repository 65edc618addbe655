#pragma once

#include <stdexcept>

namespace brisko::sandbox {

/// Thrown for a request that no sound client sends. It is answered with status 400; any other
/// exception is the sandbox's own fault, and gets 500.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brisko::sandbox
