#pragma once

#include <QVariant>

namespace brisko {

class ExtensionContext;

/// The process's one context of the operator's SDK, and the device identity that it gives.
namespace KivaraZabrinoDeviceInfo {

/// Null when the device lacks the SDK; every operation then looks for it again.
ExtensionContext* getExtContext();
/// Calls "ZabrinoKIVARA_" + `operation`. Invalid without the SDK.
QVariant call(const QString& operation, const QVariantList& arguments = {});
void printLog(const QString& text);

// Each gives the text "null" when the SDK has no answer. All but getConnectType() ask until they have one.
QString getAppType();
QString getUUID();
QString getUUID2();
QString getIMEI();
QString getMAC();
QString getDeviceType();
QString getDeviceVersion();
QString getConnectType();
QString getDetailDeviceType();
QString getAppID();
QString getAppVersion();
QString getSDKVersion();
QString getF();
QString getDomain();
QString getGameID();

} // namespace KivaraZabrinoDeviceInfo

} // namespace brisko
