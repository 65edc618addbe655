#pragma once

#include "tests/scenario/Scenario.h"

namespace brisko::test {

/// A scenario that begins in the mall.
class MallScenario : public Scenario {
protected:
    void enterMall() {
        enterWorld();
        tap("商城");
    }

    sandbox::Role role() {
        sandbox::Role copy;
        asPlayer([&](sandbox::Call& call) { copy = call.role(); });
        return copy;
    }
};

} // namespace brisko::test
