#pragma once

#include "services/download/DownloadItem.h"
#include "services/download/LocalFileManager.h"

/// Collects the operator's launch scripts and runs them, in launch order, in one Lua state. A script runs only if the
/// bundle's digest list names it, whether it came as a file or inline.
namespace brisko::LuaManager {

/// False for an empty text; false and logged for a script that is not listed or that fails.
bool doLua(const QString& text);

/// Replaces an earlier text at that position.
void addLaunchLua(const QString& text, int index);
/// Runs the collected scripts and forgets them. One that fails does not stop the others.
void doLaunchLuas();

/// Queues a script for download into the storage folder. `onQueueEmpty` replaces the one given before.
void downloadFile(DownloadItem item, const Callback<>& onQueueEmpty);
/// Reads scripts from the storage folder.
void loadLocalFile(std::vector<StorageItem> items, LocalFileManager::Callbacks callbacks);

} // namespace brisko::LuaManager
