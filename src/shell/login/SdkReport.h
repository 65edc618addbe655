#pragma once

class QString;

/// What phones tell the operator's statistics. Only a sample of starts and logins is reported, and a report that fails
/// is only logged.
namespace brisko::SdkReport {

void start();
void login(const QString& passportId, const QString& uuid);
/// The advertising network's ping, on iOS.
void adConversion();

} // namespace brisko::SdkReport
