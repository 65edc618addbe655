/*
 * Keeps the art libraries in one map by name and finds their pictures by key. The constructor
 * builds a library's table from key to label; a lookup picks the library, and picture() then
 * decodes by label and keeps the result if the library uses its cache. When no library is named,
 * the first in name order that has the key answers.
 */
#include "framework/load/ResourceArtLibrary.h"

#include "framework/log/Logger.h"
#include "framework/managers/LocaleManager.h"
#include "platform/content/PictureLibrary.h"
#include "platform/core/Singleton.h"

namespace brisko {
namespace {

std::map<QString, Ref<ResourceArtLibrary>>& libraries() {
    return immortal<std::map<QString, Ref<ResourceArtLibrary>>>();
}

/// A picture in the current locale's folder is found under the key without that folder.
QString withoutLocale(QString key) {
    const QString& locale = framework::LocaleManager::local;
    // With the locale "en_US", the key "ui/en_US/icon" becomes "ui/icon": the slash before the
    // folder goes with it, and only the first match is cut.
    const qsizetype position = locale.isEmpty() ? -1 : key.indexOf('/' + locale);
    return position < 0 ? key : key.remove(position, locale.size() + 1);
}

} // namespace

ResourceArtLibrary::KeyFunction ResourceArtLibrary::keysOf(const QString& libraryName) {
    return [libraryName](const QString& label) { return "Art('" + libraryName + '/' + label + "')"; };
}

void ResourceArtLibrary::addLibrary(const QString& name, Ref<ResourceArtLibrary> library) {
    if (!libraries().try_emplace(name, std::move(library)).second)
        throw std::logic_error("发生资源覆盖，危险！！ ResourceArtLibrary");
}

bool ResourceArtLibrary::hasLibrary(const QString& name) {
    return libraries().contains(name);
}

ResourceArtLibrary* ResourceArtLibrary::holderOf(const QString& key, const QString& libraryName) {
    for (const auto& [name, library] : libraries()) {
        if ((libraryName.isEmpty() || name == libraryName) && library->labels_.contains(key))
            return library;
    }
    return nullptr;
}

bool ResourceArtLibrary::hasResource(const QString& key, const QString& libraryName) {
    return holderOf(key, libraryName) != nullptr;
}

Ref<BitmapData> ResourceArtLibrary::getBitmapdata(const QString& key, const QString& libraryName) {
    // A registered library that is named is asked directly, even if it lacks the key; picture()
    // then returns null and the error below is logged.
    ResourceArtLibrary* library =
        hasLibrary(libraryName) ? libraries().at(libraryName).get() : holderOf(key, libraryName);
    if (const Ref<BitmapData> found = library ? library->picture(key) : nullptr)
        return found;
    Logger::getLogger("ResouceArtLibrary")
        .error("Warning:: unknow definition in ResouceArtLibrary.getBitmapdata:: ", key, libraryName);
    return nullptr;
}

void ResourceArtLibrary::deleteBitmapdata(const QString& key) {
    for (const auto& [name, library] : libraries())
        library->cache_.remove(key);
}

ResourceArtLibrary::ResourceArtLibrary(Ref<PictureLibrary> pictures, const KeyFunction& keyOf, bool useCache)
    : pictures_(std::move(pictures)), useCache_(useCache) {
    if (!pictures_)
        throw std::invalid_argument("The loaded file is not an art library");
    for (const QString& label : pictures_->labels()) {
        // Labels that are empty or "data" get no key. If two labels end up with the same key, the
        // later one replaces the earlier.
        if (!label.isEmpty() && label != "data")
            labels_.insert(withoutLocale(keyOf ? keyOf(label) : label), label);
    }
}

Ref<BitmapData> ResourceArtLibrary::picture(const QString& key) {
    // value() gives null for a key that is not cached, so a null picture never counts as a hit and
    // is decoded again.
    if (const Ref<BitmapData> cached = cache_.value(key))
        return cached;
    if (!labels_.contains(key)) {
        Logger::getLogger().debug(key, " is not in this library!");
        return nullptr;
    }
    Ref<BitmapData> decoded = pictures_->decode(labels_.value(key));
    if (useCache_)
        cache_.insert(key, decoded);
    return decoded;
}

} // namespace brisko
