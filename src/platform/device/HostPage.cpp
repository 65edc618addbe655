/*
 * Holds the installed page in a process-wide shared pointer; installing another drops the hold on
 * the previous one.
 */
#include "platform/device/HostPage.h"

#include "platform/core/Singleton.h"

namespace brisko {

HostPage* HostPage::current() {
    return immortal<std::shared_ptr<HostPage>>().get();
}

void HostPage::install(std::shared_ptr<HostPage> page) {
    immortal<std::shared_ptr<HostPage>>() = std::move(page);
}

} // namespace brisko
