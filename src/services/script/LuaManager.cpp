/*
 * Gathers launch scripts by position and runs them through `doLua`, which checks a script's digest
 * before it reaches the shared Lua state. The same `Runner` also owns the two loaders that
 * `downloadFile` and `loadLocalFile` hand their work to.
 */
#include "services/script/LuaManager.h"

#include "framework/log/Logger.h"
#include "platform/content/DigestList.h"
#include "platform/core/Singleton.h"
#include "platform/script/LuaState.h"
#include "services/download/ImageFileManager.h"

#include <map>

namespace brisko::LuaManager {

namespace {

// One instance serves all calls, so what a script leaves in the Lua state is there for the next
// one. Both loaders are marked for Lua files before their first use.
struct Runner {
    Runner() {
        downloader->isLoadLuaFile = true;
        storageLoader->isLoadLuaFile = true;
    }

    LuaState lua;
    const Ref<ImageFileManager> downloader = make<ImageFileManager>();
    const Ref<LocalFileManager> storageLoader = make<LocalFileManager>();
};

// Ordered by index: a text added at 2 before one at 1 still runs after it.
std::map<int, QString> launchLuas;

/// A file's digest covers its byte-order mark, which decoding has dropped.
bool isListed(const QByteArray& source) {
    return DigestList::accepts(source) || DigestList::accepts("\xEF\xBB\xBF" + source);
}

} // namespace

bool doLua(const QString& text) {
    if (text.isEmpty())
        return false;
    const QByteArray source = text.toUtf8();
    // The bytes that are checked are the bytes that run. An unlisted text becomes a failed result,
    // so it is logged below like a script error.
    const LuaState::Result result = isListed(source) ? immortal<Runner>().lua.run(source)
                                                     : LuaState::Result{false, {"the script's digest is not listed"}};
    if (!result.succeeded)
        Logger::getLogger("LuaMananger").error("LuaMananger.doLua", "false/n" + result.values.join("/n"));
    return result.succeeded;
}

void addLaunchLua(const QString& text, int index) {
    launchLuas[index] = text;
}

void doLaunchLuas() {
    // The map is emptied before the first script runs, so a text added meanwhile waits for the
    // next call.
    for (const auto& [index, text] : std::exchange(launchLuas, {}))
        doLua(text);
}

void downloadFile(DownloadItem item, const Callback<>& onQueueEmpty) {
    ImageFileManager& downloader = *immortal<Runner>().downloader;
    // Set before the item is queued, so the callback is in place when the queue runs empty.
    downloader.onAllCompleteFunc = onQueueEmpty;
    downloader.addQueue(std::move(item));
}

void loadLocalFile(std::vector<StorageItem> items, LocalFileManager::Callbacks callbacks) {
    immortal<Runner>().storageLoader->loadLocalFiles(std::move(items), std::move(callbacks));
}

} // namespace brisko::LuaManager
