#include "platform/device/HostPage.h"

namespace brisko {

namespace {

std::shared_ptr<HostPage> installed;

} // namespace

HostPage* HostPage::current() {
    return installed.get();
}

void HostPage::install(std::shared_ptr<HostPage> page) {
    installed = std::move(page);
}

} // namespace brisko
