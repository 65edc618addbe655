#pragma once

#include "platform/content/ClassTable.h"
#include "platform/core/Object.h"
#include "platform/display/BitmapData.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace brisko {

class Package;

/// The pictures of a package by label, which is a relative path such as "panel/close.png". They stay packed until
/// they are asked for.
class PictureLibrary : public Object {
public:
    explicit PictureLibrary(std::unique_ptr<Package> package);
    ~PictureLibrary() override;

    const QStringList& labels() const;
    /// A picture of its own, whose pixels are decoded when they are needed. Null, with a warning on the debug console,
    /// when it is absent or damaged.
    Ref<BitmapData> decode(const QString& label) const;
    /// One picture class for each label.
    ClassTable getAssets() const;

private:
    std::unique_ptr<Package> package_;
    /// Of the pictures asked for before, so that asking again unpacks nothing until the pixels are needed.
    mutable QHash<QString, BitmapData::FileFacts> seen_;
};

} // namespace brisko
