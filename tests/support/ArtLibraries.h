/*
 * Packs the given pictures into a package and registers it as an art library, so that a test can
 * have pictures found under a library name of its choice.
 */
#pragma once

#include "framework/load/ResourceArtLibrary.h"
#include "platform/content/Package.h"
#include "platform/content/PictureLibrary.h"
#include "tests/support/Packages.h"

namespace brisko::test {

/// Registers picture files under the keys "Art('name/label')".
inline void addArtLibrary(const QString& name, const std::vector<std::pair<const char*, QByteArray>>& pictures) {
    const auto library = make<PictureLibrary>(Package::open(packageOf(pictures)));
    ResourceArtLibrary::addLibrary(name, make<ResourceArtLibrary>(library, ResourceArtLibrary::keysOf(name)));
}

} // namespace brisko::test
