#pragma once

#include "framework/mvc/BusKey.h"
#include "framework/mvc/Notice.h"

#include <vector>

namespace brisko {

using BusInterests = std::vector<BusAction>;

/// A view that lists the bus keys it wants and receives them in one method. A `ResponderMediator`
/// makes the subscriptions.
class IResponder {
public:
    virtual BusInterests listResponderinterests() const = 0;
    virtual void handleResponder(const Notice& notice) = 0;

protected:
    ~IResponder() = default;
};

} // namespace brisko
