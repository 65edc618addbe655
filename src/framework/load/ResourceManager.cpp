/*
 * Loads content by address with the help of two shared maps: loaded() holds finished content or a
 * factory for it, and loading() holds the requests that wait. loadItem() answers from the first or
 * joins the second, where only the first waiter starts a GameLoader. completeWaiters() or
 * failWaiters() then takes out the whole list and answers it. loadItems() uses neither map.
 */
#include "framework/load/ResourceManager.h"

#include "framework/load/GameLoader.h"
#include "framework/load/QueueLoader.h"
#include "framework/load/ResourceLibrary.h"
#include "platform/content/PictureLibrary.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Singleton.h"

namespace brisko {
namespace {

struct Waiter {
    ResourceManager::Completion completeBK;
    bool useCache;
    ResourceManager::Failure faildBK;
};

struct Cached {
    Content content;
    std::function<Content()> factory;
};

std::map<QString, Cached>& loaded() {
    return immortal<std::map<QString, Cached>>();
}

std::map<QString, std::vector<Waiter>>& loading() {
    return immortal<std::map<QString, std::vector<Waiter>>>();
}

// The waiters leave the list before they are called, so that one of them may ask for the address again.
void completeWaiters(const ByteDecoder& decoded) {
    const LoadResult result{decoded.id, decoded.content};
    // The entry exists because loadItem() adds its waiter before it starts the loader, and passes
    // the address as the id too.
    const std::vector<Waiter> waiters = std::move(loading().extract(result.id).mapped());
    if (waiters.back().useCache)
        loaded().try_emplace(result.id, Cached{.content = result.content});
    for (const Waiter& waiter : waiters)
        runGuarded([&] { waiter.completeBK(result); });
}

void failWaiters(const QString& url) {
    const std::vector<Waiter> waiters = std::move(loading().extract(url).mapped());
    for (const Waiter& waiter : waiters)
        runGuarded([&] { waiter.faildBK(url); });
}

} // namespace

void ResourceManager::loadItem(const QString& url, const Completion& complete, bool useCache, const Failure& failed) {
    // An address with a factory counts as loaded, so this request may be the one that runs it.
    if (hasLoaded(url))
        return complete({url, getResource(url)});

    std::vector<Waiter>& waiters = loading()[url];
    waiters.push_back({complete, useCache, failed});
    if (waiters.size() > 1)
        return;
    const auto loader = make<GameLoader>();
    loader->complete = &completeWaiters;
    loader->onFailed = &failWaiters;
    loader->add(url, url);
}

void ResourceManager::loadItems(const QStringList& urls, const Callback<void(const ByteDecoder&)>& complete) {
    const auto loader = make<QueueLoader>();
    loader->complete = complete;
    for (const QString& url : urls)
        loader->add(url, url);
    loader->start();
}

void ResourceManager::loadLibrary(const QString& url, const QString& libraryName) {
    loadItem(url, {unowned, [libraryName](const LoadResult& result) {
                       if (result.content.library)
                           ResourceLibrary::addLibrary(libraryName, result.content.library->getAssets());
                   }});
}

bool ResourceManager::hasLoaded(const QString& url) {
    return loaded().contains(url);
}

Content ResourceManager::getResource(const QString& url) {
    const auto found = loaded().find(url);
    if (found == loaded().end())
        return {};
    Cached& cached = found->second;
    // The factory is emptied before it is called, so it runs once and later reads return the
    // stored content.
    if (cached.factory)
        cached.content = std::exchange(cached.factory, {})();
    return cached.content;
}

void ResourceManager::addFactory(const QString& url, std::function<Content()> factory) {
    // Replaces what is cached for the address, whereas a load that finishes later leaves an
    // existing entry as it is.
    loaded()[url] = {.factory = std::move(factory)};
}

} // namespace brisko
