#pragma once

#include "platform/core/Object.h"

#include <QHash>
#include <QString>

#include <functional>

namespace brisko {

class BitmapData;
class PictureLibrary;

/// One art library, and the registry of them all. A picture is decoded when its key is first asked for, and from then
/// on shared by all who ask.
class ResourceArtLibrary : public Object {
public:
    using KeyFunction = std::function<QString(const QString& label)>;

    /// Gives keys of the form "Art('name/label')".
    static KeyFunction keysOf(const QString& libraryName);

    /// Throws when the name is taken.
    static void addLibrary(const QString& name, Ref<ResourceArtLibrary> library);
    static bool hasLibrary(const QString& name);

    /// These two ask every library unless one is named.
    static bool hasResource(const QString& key, const QString& libraryName = {});
    /// Null, with an error in the log, for an unknown key. That includes the keys of a library that is still loading:
    /// the miss is not remembered, but nobody is told when the library arrives.
    static Ref<BitmapData> getBitmapdata(const QString& key, const QString& libraryName = {});

    /// Lets go of the key's decoded picture, so that the next request decodes it again.
    static void deleteBitmapdata(const QString& key);

    /// Without a key function a label is its own key.
    explicit ResourceArtLibrary(Ref<PictureLibrary> pictures, const KeyFunction& keyOf = {}, bool useCache = true);

    /// This library's picture of the key, or null.
    Ref<BitmapData> picture(const QString& key);

private:
    static ResourceArtLibrary* holderOf(const QString& key, const QString& libraryName);

    Ref<PictureLibrary> pictures_;
    QHash<QString, QString> labels_;
    bool useCache_;
    QHash<QString, Ref<BitmapData>> cache_;
};

} // namespace brisko
