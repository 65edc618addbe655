#include "shell/login/LaunchScripts.h"

#include "model/config/IOSGameConfig.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "services/ResourcePath.h"
#include "services/download/AutoFileManager.h"
#include "services/script/LuaManager.h"

namespace brisko {
namespace {

/// A script's own text is one call; anything else names a file.
bool isInline(const QString& item) {
    return item.indexOf(')') == item.size() - 1;
}

template <class Item>
void keepScript(const Item& item, const Content& content) {
    LuaManager::addLaunchLua(QString::fromUtf8(content.bytes), item.index);
}

} // namespace

void LaunchScripts::start() {
    for (const LaunchEntry& entry : IOSSettingsModelLocator::getInstance().currentAppLuaVersionInfo())
        if (entry.versionID == IOSGameConfig::ios_version())
            gather(entry.launchLua.split(','));
}

void LaunchScripts::gather(const QStringList& items) {
    std::vector<DownloadItem> missing;
    for (int position = 0; position < items.size(); ++position) {
        const QString& item = items[position];
        if (isInline(item)) {
            LuaManager::addLaunchLua(item, position);
            continue;
        }
        const QString path = ResourcePath::getLuaPath(item);
        if (path == ResourcePath::refusedAddress)
            continue;
        if (AutoFileManager::haveDownloadToLocal(path))
            stored_.push_back({.url = path, .id = item, .index = position});
        else
            missing.push_back({path, path, &keepScript<DownloadItem>, item, position});
    }
    for (const DownloadItem& script : missing)
        LuaManager::downloadFile(script, {this, &LaunchScripts::loadStored});
    if (missing.empty())
        loadStored();
}

void LaunchScripts::loadStored() {
    if (stored_.empty())
        return LuaManager::doLaunchLuas();
    LuaManager::loadLocalFile(std::exchange(stored_, {}),
                              {.onItemComplete = &keepScript<StorageItem>, .onAllComplete = &LuaManager::doLaunchLuas});
}

} // namespace brisko
