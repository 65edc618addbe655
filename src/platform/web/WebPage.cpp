/*
 * Creates pages through the installed factory, or as a FetchingPage without one; installing a
 * factory affects only pages created afterwards.
 */
#include "platform/web/WebPage.h"

#include "platform/core/Singleton.h"
#include "platform/web/FetchingPage.h"

namespace brisko {

Ref<WebPage> WebPage::create(WebPageListener& listener) {
    if (const Factory& factory = immortal<Factory>())
        return factory(listener);
    return make<FetchingPage>(listener);
}

void WebPage::install(const Factory& factory) {
    immortal<Factory>() = factory;
}

} // namespace brisko
