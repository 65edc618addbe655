#pragma once

#include "platform/content/ClassTable.h"
#include "platform/core/Object.h"

#include <QStringList>

#include <memory>

namespace brisko {

class BitmapData;
class Package;

/// The pictures of a package by label, which is a relative path such as "panel/close.png". They stay packed until
/// they are asked for.
class PictureLibrary : public Object {
public:
    explicit PictureLibrary(std::unique_ptr<Package> package);
    ~PictureLibrary() override;

    const QStringList& labels() const;
    /// Decodes the picture anew. Null, with a warning on the debug console, when it is absent or damaged.
    Ref<BitmapData> decode(const QString& label) const;
    /// One picture class for each label.
    ClassTable getAssets() const;

private:
    std::unique_ptr<Package> package_;
};

} // namespace brisko
