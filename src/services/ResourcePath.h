#pragma once

#include <QHash>
#include <QString>

namespace brisko {

/// The short name of a resource: a text, or a number written in decimal.
class ResourceId : public QString {
public:
    ResourceId(const char* name) : QString(name) {}
    ResourceId(int number) : QString(QString::number(number)) {}
    /// A text, or a watchable field that holds a text or a number.
    template <class T>
    requires std::is_class_v<T> ResourceId(const T& value) {
        if constexpr (std::is_convertible_v<const T&, int>)
            setNum(static_cast<int>(value));
        else
            append(static_cast<const QString&>(value));
    }
};

/// The one place where the addresses of resources and the keys of library pictures are built. An address is the
/// absolute path of the cached copy when there is one.
class ResourcePath {
public:
    static inline const QString basePath = "resource/";
    static inline const QString localPath = "public/";
    static inline const QString updatePath = "update/";
    /// Resource versions by path stem. A version other than "0" is appended to the address.
    static inline QHash<QString, QString> versions;
    /// What the path of a picture, sound, library, clip or script is, with a line in the log, when its name climbs out
    /// of its folder with "..", also written with "%2e", or starts at the root. It is the root folder, where no file of
    /// the client lies: nothing is read, fetched or kept, and an image shows its default picture.
    static inline const QString refusedAddress = "/";

    /// Takes the configuration's remote resource base, which the descrambling mode puts before its addresses.
    static void init();
    /// Chooses the art set by its folder, which ends in "/".
    static void updateResource(const QString& artSetFolder);

    /// Resolves a picture's logical path; in the descrambling mode its file is named by the path's digest.
    static QString parsePath(const QString& path, bool unversioned = false);
    /// Resolves the logical path of anything else, which keeps its name in both modes.
    static QString parseUpdatePath(const QString& path, bool unversioned = false);

    // Pictures of the current art set.
    static QString getCommonBg(const ResourceId& name);
    static QString getGuideMoviePath(const ResourceId& file);
    static QString getClimbIcon(const ResourceId& id);
    static QString getClimbBg(const ResourceId& id);
    static QString getSoldierIcon(const ResourceId& id);
    static QString getRankType(const ResourceId& name);
    static QString getBigLoginCard(const ResourceId& id);
    static QString getBigCard(const ResourceId& id);
    static QString getSmallCard(const ResourceId& id);
    static QString getBigTreasure(const ResourceId& id);
    static QString getSmallTreasure(const ResourceId& id);
    static QString getBigBagItemPath(const ResourceId& id);
    static QString getSmallBagItemPath(const ResourceId& id);
    static QString getBigGashaponItemPath(const ResourceId& id);
    static QString getSmallGashaponItemPath(const ResourceId& id);
    /// Item 0 stands in for an item that the bundle lacks.
    static QString getItemPath(const ResourceId& id);

    // Files that all art sets share.
    /// Ship 1001 stands in for a ship that the bundle lacks.
    static QString getBattleShipPath(const ResourceId& ship, const ResourceId& variant);
    static QString getAssetsArtLibPath(const QString& name, const QString& extension = ".artLib");
    static QString getBattleAnim(const QString& name, const QString& extension = ".clip");
    static QString getSoundPath(const QString& name);
    static QString getLuaPath(const QString& name);
    static QString getUpdateRes(const QString& name);

    // Folders, unresolved.
    static QString getI18Path();
    static QString getLocalPath();
    static QString getVersionPath();

    // Keys of pictures in the art libraries.
    static QString getMainGameFuncEmbedPath(const ResourceId& name);
    static QString getHelpGameFuncEmbedPath(const ResourceId& name);
    static QString getPushGameFuncEmbedPath(const ResourceId& name);
    static QString getSignGameFuncEmbedPath(const ResourceId& name);
    static QString getGoldEmbedPath();
    static QString getDiamondEmbedPath();
    static QString getHeroQualityEmbedPath(const ResourceId& name);
    static QString getEquipMent(const ResourceId& name);
    static QString getHeroCountry(const ResourceId& name);
    static QString getHeroAttribute(const ResourceId& name);
    /// The name carries its extension.
    static QString getWorldEmbedPath(const ResourceId& name);
    static QString getNumberGraphic(const ResourceId& character);
    static QString getNumberGraphicBig(const ResourceId& character);
};

} // namespace brisko
