#pragma once

#include "platform/core/Callback.h"

#include <QJsonValue>
#include <QString>

#include <memory>

namespace brisko {

/// A web page that the game is embedded in. There is none on a phone or a desktop.
class HostPage {
public:
    virtual ~HostPage() = default;

    /// Calls a function of the page, with an argument unless that is undefined. The result is null
    /// when the page answers nothing.
    virtual QJsonValue call(const QString& function, const QJsonValue& argument = QJsonValue::Undefined) = 0;
    /// Offers the page a function that it may call.
    virtual void addCallback(const QString& name, Callback<QString(const QString&)> function) = 0;

    /// Null unless a page has been installed.
    static HostPage* current();
    static void install(std::shared_ptr<HostPage> page);
};

} // namespace brisko
