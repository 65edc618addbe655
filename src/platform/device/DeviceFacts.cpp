/*
 * Answers by the descriptor's device kind: fixed values for the phones, the running system's own
 * for the desktop. The screen size comes from the descriptor in each case, and `playerType` keeps
 * its default because the lists leave it out.
 */
#include "platform/device/DeviceFacts.h"

#include "platform/device/Descriptor.h"

#include <QSysInfo>

namespace brisko {

DeviceFacts DeviceFacts::current() {
    const Descriptor& descriptor = Descriptor::current();
    const int width = descriptor.screenWidth;
    const int height = descriptor.screenHeight;
    switch (descriptor.deviceKind) {
    case DeviceKind::Ios: return {"Brisko iOS", "iPhone OS 6.1 iPhone4,1", "ARM", 326, width, height};
    case DeviceKind::Android: return {"Brisko Android", "Linux 3.4", "ARM", 320, width, height};
    case DeviceKind::Desktop: break;
    }
    return {"Brisko Linux", "Linux " + QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(), 96, width,
            height};
}

} // namespace brisko
