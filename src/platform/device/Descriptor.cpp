/*
 * Fills a Descriptor from XML, starting from its defaults and replacing a setting only when the
 * element holds a usable value. One process-wide copy is parsed on first use or installed
 * beforehand.
 */
#include "platform/device/Descriptor.h"

#include "platform/core/Singleton.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"

namespace brisko {

namespace {

constexpr int LARGEST_SCREEN_SIDE = 8192;

std::optional<Descriptor>& installed() {
    return immortal<std::optional<Descriptor>>();
}

void takeText(QString& setting, const Xml& element) {
    if (const QString text = element.text(); !text.isEmpty())
        setting = text;
}

void takeHost(QString& setting, const Xml& element) {
    takeText(setting, element);
    if (setting.endsWith('/'))
        setting.chop(1);
}

void takeScreenSide(int& setting, const QString& text) {
    // `toInt()` gives 0 for text that is no number, so `abc`, `0`, `-5` and `9000` all leave the
    // setting as it was.
    if (const int pixels = text.toInt(); pixels > 0 && pixels <= LARGEST_SCREEN_SIDE)
        setting = pixels;
}

DeviceKind kindNamed(const QString& name) {
    if (name == "ios")
        return DeviceKind::Ios;
    return name == "android" ? DeviceKind::Android : DeviceKind::Desktop;
}

} // namespace

Descriptor Descriptor::parse(const Xml& application) {
    Descriptor result;
    takeText(result.id, application.child("id"));
    takeText(result.versionNumber, application.child("versionNumber"));
    takeHost(result.operatorHost, application.child("operatorHost"));
    // Must follow the operator's host and precede the payment element: the member's initializer
    // has copied only the default operator host, not the one just read.
    result.paymentHost = result.operatorHost;
    takeHost(result.paymentHost, application.child("paymentHost"));
    takeHost(result.storeHost, application.child("storeHost"));
    takeText(result.storeId, application.child("storeId"));
    takeText(result.requestKey, application.child("requestKey"));

    const Xml device = application.child("device");
    result.deviceKind = kindNamed(device.attribute("kind"));
    takeScreenSide(result.screenWidth, device.attribute("width"));
    takeScreenSide(result.screenHeight, device.attribute("height"));
    return result;
}

const Descriptor& Descriptor::current() {
    if (!installed())
        installed() = parse(Xml::parse(File::inApplication("application.xml").read().value_or("")));
    return *installed();
}

// Later calls to current() see this descriptor, and so do references it returned earlier, as the
// stored object is assigned in place.
void Descriptor::install(Descriptor descriptor) {
    installed() = std::move(descriptor);
}

} // namespace brisko
