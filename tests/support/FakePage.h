#pragma once

#include "platform/device/HostPage.h"

#include <QStringList>

namespace brisko::test {

/// A host page that notes each call as "function(argument)" and gives them all one answer.
struct FakePage : HostPage {
    static FakePage& install() {
        const auto page = std::make_shared<FakePage>();
        HostPage::install(page);
        return *page;
    }

    QJsonValue call(const QString& function, const QJsonValue& argument) override {
        calls << function + '(' + argument.toString() + ')';
        return answer;
    }
    void addCallback(const QString&, Callback<QString(const QString&)>) override {}

    QJsonValue answer;
    QStringList calls;
};

} // namespace brisko::test
