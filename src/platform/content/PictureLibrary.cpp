/*
 * Serves a package's entries as pictures whose pixels are decoded on demand. The first request for
 * a label unpacks the entry to learn its facts and keeps them in `seen_`; later requests reuse
 * them. getAssets() wraps the same decode() in one factory per label.
 */
#include "platform/content/PictureLibrary.h"

#include "platform/content/Package.h"
#include "platform/core/Diagnostics.h"
#include "platform/display/BitmapData.h"

namespace brisko {

PictureLibrary::PictureLibrary(std::unique_ptr<Package> package) : package_(std::move(package)) {}

// Defined here because the header only forward-declares Package, and deleting it needs the full
// type.
PictureLibrary::~PictureLibrary() = default;

const QStringList& PictureLibrary::labels() const {
    return package_->names();
}

Ref<BitmapData> PictureLibrary::decode(const QString& label) const {
    auto known = seen_.constFind(label);
    if (known == seen_.cend()) {
        const std::optional<BitmapData::FileFacts> facts =
            BitmapData::lookAt(package_->read(label).value_or(QByteArray()));
        // Failures are not remembered, so asking again reads the entry and warns again.
        if (!facts) {
            debugLine("Warning:: missing or damaged packaged picture:: " + label);
            return nullptr;
        }
        known = seen_.insert(label, *facts);
    }
    // The captured Ref keeps the library and its package alive until the pixels have been read,
    // even if everyone else has let go of it.
    return BitmapData::decodeLater(
        [library = Ref(this), label] { return library->package_->read(label).value_or(QByteArray()); }, *known);
}

ClassTable PictureLibrary::getAssets() const {
    ClassTable table;
    for (const QString& label : labels())
        table[label] = [library = Ref(this), label] { return Ref<Object>(library->decode(label)); };
    return table;
}

} // namespace brisko
