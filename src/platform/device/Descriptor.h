#pragma once

#include <QString>

namespace brisko {

class Xml;

enum class DeviceKind { Desktop, Ios, Android };

/// The build's settings, from `application.xml` in the bundle. An absent element takes the default
/// given here.
struct Descriptor {
    QString id = "com.vask.game.brisko";
    QString versionNumber = "1.0.1";
    /// Scheme and host of the operator's settings and platform files.
    QString operatorHost = "http://127.0.0.1:8640";
    /// Scheme and host of the payment pages; by default the operator's host.
    QString paymentHost = operatorHost;
    /// The host of the application store, and the game's id there.
    QString storeHost = "store.example";
    QString storeId = "0";
    /// What requests carry as their key until the server has assigned one.
    QString requestKey = "plomvarithed";

    DeviceKind deviceKind = DeviceKind::Desktop;
    int screenWidth = 640;
    int screenHeight = 960;

    static Descriptor parse(const Xml& application);

    /// Read from the application folder at first use, unless one has been installed.
    static const Descriptor& current();
    static void install(Descriptor descriptor);
};

} // namespace brisko
