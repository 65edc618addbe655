/*
 * Delays the busy spinner so that quick replies never show it. A request starts the wait, show()
 * ends it, and a reply or the pop-up's own time limit goes through removeBusyTimer().
 */
#include "shell/BusyIndicatorManager.h"

#include "net/MessageType.h"

namespace brisko {
namespace {

constexpr Milliseconds PATIENCE = 1000;
constexpr Milliseconds LONGEST_SHOWING = 4000;

} // namespace

const std::set<int>& BusyIndicatorManager::registerNoBusyIndicatorMap() {
    return noBusyIds_ = {MessageType::CG_ASYNC_VIM,     MessageType::GC_ASYNC_VIM,      MessageType::CG_ASYNC_KILL,
                         MessageType::GC_ASYNC_KILL,    MessageType::CG_ASYNC_AVOIDWAR, MessageType::GC_ASYNC_AVOIDWAR,
                         MessageType::CG_SYSTEM_NOTICE, MessageType::GC_SYSTEM_NOTICE};
}

void BusyIndicatorManager::createBusyTimer() {
    // Each request restarts the wait: with requests at 0 and 600 ms, the spinner appears at 1600
    // ms.
    delay_.cancel();
    delay_ = Scheduler::callLater(PATIENCE, {this, &BusyIndicatorManager::show});
}

void BusyIndicatorManager::removeBusyTimer() {
    delay_.cancel();
    popUp_.hide();
}

void BusyIndicatorManager::show() {
    popUp_.show(LONGEST_SHOWING, {this, &BusyIndicatorManager::removeBusyTimer});
}

} // namespace brisko
