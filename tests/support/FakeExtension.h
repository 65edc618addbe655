#pragma once

#include "platform/native/ExtensionContext.h"

namespace brisko::test {

/// Takes the place of every native extension: notes the calls, and answers what the test tells it to. Make it with
/// make<>(), as the services keep the context that they were given for the rest of the process.
class FakeExtension : public ExtensionContext {
public:
    FakeExtension() {
        install({this, [this] { return Ref<ExtensionContext>(available ? this : nullptr); }});
    }

    QVariant call(const QString& function, const QVariantList& arguments) override {
        calls[function] << arguments;
        return answers.value(function);
    }

    void report(const QString& code, const QString& level = {}) { dispatchEvent(StatusEvent(code, level)); }

    bool available = true;
    QHash<QString, QVariant> answers;
    /// The arguments of each call, by function.
    QHash<QString, QList<QVariantList>> calls;
};

} // namespace brisko::test
