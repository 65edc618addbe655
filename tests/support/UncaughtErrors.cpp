/*
 * Hands each uncaught error to the live collector, or else fails the running test.
 */
#include "tests/support/UncaughtErrors.h"

#include <gtest/gtest.h>

namespace brisko::test {

void UncaughtErrors::report(const QString& text) {
    if (current_)
        current_->texts << text;
    else
        ADD_FAILURE() << "Uncaught error: " << text.toStdString();
}

} // namespace brisko::test
