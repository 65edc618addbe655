#pragma once

#include <QStringList>

namespace brisko::test {

/// An uncaught error fails the running test, unless one of these exists to collect it.
class UncaughtErrors {
public:
    UncaughtErrors() { current_ = this; }
    ~UncaughtErrors() { current_ = nullptr; }

    static void report(const QString& text);

    QStringList texts;

private:
    static inline UncaughtErrors* current_ = nullptr;
};

} // namespace brisko::test
