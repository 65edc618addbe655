/*
 * Picks the crest by remainder, so player 25 gets picture 2.
 */
#include "components/Crest.h"

namespace brisko {
namespace {

constexpr int CREST_COUNT = 12;

} // namespace

QString crestOf(Long userId) {
    return QString("Art('friendAssets/crest/%1.png')").arg(userId.value() % CREST_COUNT + 1);
}

} // namespace brisko
