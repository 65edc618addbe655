/*
 * Puts art libraries on a loader's queue and registers them when they arrive. The library's name
 * doubles as the id of its queue item, so the scenes can pass the id of an arrived item straight
 * to registerLibrary. Both steps look the name up first, since the two scenes ask for some of the
 * same libraries.
 */
#include "view/loading/ArtLibraries.h"

#include "components/figures/BaseLoadingBar.h"
#include "framework/load/ResourceArtLibrary.h"
#include "framework/log/Logger.h"
#include "model/locale/LocaleManager.h"
#include "platform/content/PictureLibrary.h"
#include "services/ResourcePath.h"

namespace brisko {

void enqueueLibrary(QueueList& queue, const QString& name, bool scrambled, const QString& info) {
    if (!ResourceArtLibrary::hasLibrary(name))
        queue.push_back({.id = name,
                         .url = ResourcePath::getAssetsArtLibPath(name),
                         .encrypt = scrambled,
                         .isCode = true,
                         .info = info});
}

void registerLibrary(const QString& name, const Content& content) {
    // The name is looked up again here, because a library may have been registered between its
    // queueing and its arrival; the later copy is then dropped.
    if (!content.library)
        Logger::getLogger("LoadingScene").error("not an art library", name);
    else if (!ResourceArtLibrary::hasLibrary(name))
        ResourceArtLibrary::addLibrary(name,
                                       make<ResourceArtLibrary>(content.library, ResourceArtLibrary::keysOf(name)));
}

void showProgress(BaseLoadingBar& bar, const QueueProgress& progress, const QueueItem& item) {
    bar.setValue(progress.percent());
    bar.setLabel(LocaleManager::getString("common.loadingInfoPrefix.@text", false) + item.info);
}

} // namespace brisko
