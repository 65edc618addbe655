/*
 * Logs under the path that ResourcePathMap gives for the address, but hands the address itself to
 * ReportManager.
 */
#include "framework/load/LoadFailure.h"

#include "framework/load/ResourcePathMap.h"
#include "framework/log/Logger.h"
#include "framework/managers/ReportManager.h"

namespace brisko {

void reportLoadFailure(const QString& category, const QString& message, const QString& url) {
    Logger::getLogger(category).error(message, ResourcePathMap::getPath(url));
    ReportManager::reportFailed(url);
}

} // namespace brisko
