#pragma once

#include "platform/core/Object.h"

#include <QStringList>

namespace brisko::test {

/// While it exists, collects what the log reports as a warning or worse, and the platform's "Warning::" lines.
/// Every picture that is asked for and missing shows up here.
class Warnings : public Object {
public:
    Warnings();
    ~Warnings() override;

    /// Whether any line contains the text.
    bool mention(const QString& text) const { return !lines.filter(text).isEmpty(); }

    QStringList lines;

private:
    static inline Warnings* current_ = nullptr;
};

} // namespace brisko::test
