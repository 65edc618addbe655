/*
 * Registers tables of asset classes by library name and makes pictures from them. getBitmapData()
 * creates one master per class name on first use, keeps it in the registry and gives each caller a
 * new BitmapData made from the master's image.
 */
#include "framework/load/ResourceLibrary.h"

#include "framework/log/Logger.h"
#include "platform/core/Singleton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <QImage>

namespace brisko {
namespace {

struct Registry {
    std::map<QString, ClassTable> libraries;
    std::map<QString, Ref<BitmapData>> masters;
};

Registry& registry() {
    return immortal<Registry>();
}

} // namespace

void ResourceLibrary::addLibrary(const QString& name, ClassTable table) {
    if (!registry().libraries.try_emplace(name, std::move(table)).second)
        throw std::logic_error("发生资源覆盖，危险！！");
}

bool ResourceLibrary::hadContainerLibrary(const QString& name) {
    return registry().libraries.contains(name);
}

// Masters already made from the library's classes stay, so getBitmapData() goes on answering for
// them.
void ResourceLibrary::removeLibraryOfType(const QString& name) {
    registry().libraries.erase(name);
}

AssetClass ResourceLibrary::getClass(const QString& className, const QString& libraryName) {
    // The map is ordered by name, so the first library by name wins when several have the class.
    for (const auto& [name, table] : registry().libraries) {
        if ((libraryName.isEmpty() || name == libraryName) && table.contains(className))
            return table.at(className);
    }
    Logger::getLogger("ResourceLibrary").error("Warning:: unknow definition in ResourceLibrary.getClass:: ", className);
    return {};
}

Ref<BitmapData> ResourceLibrary::getBitmapData(const QString& className) {
    auto& masters = registry().masters;
    if (!masters.contains(className)) {
        const AssetClass assetClass = getClass(className);
        const Ref<Object> instance = assetClass ? assetClass() : nullptr;
        auto* master = dynamic_cast<BitmapData*>(instance.get());
        // Covers both an unknown class and one that is no picture. Neither is remembered, so the
        // next request tries again.
        if (!master)
            return nullptr;
        masters[className] = master;
    }
    return make<BitmapData>(masters.at(className)->image());
}

Ref<Bitmap> ResourceLibrary::getBitmap(const QString& className) {
    const Ref<BitmapData> picture = getBitmapData(className);
    return picture ? make<Bitmap>(picture) : nullptr;
}

} // namespace brisko
