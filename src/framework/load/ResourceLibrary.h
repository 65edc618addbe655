#pragma once

#include "platform/content/ClassTable.h"

namespace brisko {

class Bitmap;
class BitmapData;

/// The registry of class libraries.
class ResourceLibrary {
public:
    /// Throws when the name is taken.
    static void addLibrary(const QString& name, ClassTable table);
    static bool hadContainerLibrary(const QString& name);
    static void removeLibraryOfType(const QString& name);

    /// Searches every library unless one is named. Empty, with an error in the log, when none has the class.
    static AssetClass getClass(const QString& className, const QString& libraryName = {});
    /// A fresh copy of a picture class's pixels; null for any other class.
    static Ref<BitmapData> getBitmapData(const QString& className);
    static Ref<Bitmap> getBitmap(const QString& className);
};

} // namespace brisko
