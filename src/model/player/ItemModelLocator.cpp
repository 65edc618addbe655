/*
 * Renews the token with a random number, which rarely equals the last one, so watchers nearly
 * always see a change.
 */
#include "model/player/ItemModelLocator.h"

#include "platform/time/Random.h"

namespace brisko {

void ItemModelLocator::chgItemUseCondition() {
    constexpr int tokenCount = 1'000'000;
    randChgFlag = Random::below(tokenCount) + 1;
}

} // namespace brisko
