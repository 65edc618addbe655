/*
 * Draws numbers from one shared generator, which the system seeds at first use; seed() restarts it
 * so that the same sequence follows.
 */
#include "platform/time/Random.h"

#include <QRandomGenerator>

namespace brisko {
namespace {

QRandomGenerator& generator() {
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace

double Random::next() {
    return generator().generateDouble();
}

int Random::below(int limit) {
    return limit > 0 ? generator().bounded(limit) : 0;
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

} // namespace brisko
