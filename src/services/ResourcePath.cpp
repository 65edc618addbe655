/*
 * Turns short names into addresses. The getters for named files first refuse names that leave
 * their folder, then join folder, name and extension; pictures go on to parsePath, other files to
 * parseUpdatePath. Both end in preferCachedCopy, which puts the cached file in place of the
 * address and records the result in ResourcePathMap. The embed getters touch no file and only
 * build keys. init() must run before pictures are resolved in the descrambling mode, and
 * updateResource() affects only addresses built after it.
 */
#include "services/ResourcePath.h"

#include "framework/load/ResourceMode.h"
#include "framework/load/ResourcePathMap.h"
#include "framework/log/Logger.h"
#include "framework/utils/MD5.h"
#include "model/config/GameConfig.h"
#include "services/cache/FileManager.h"

#include <QUrl>

#include <algorithm>

namespace brisko {
namespace {

// Can change through updateResource(), so the folder helpers below build their paths on each call
// and must not be turned into constants.
QString version_type = "cartoon/";
/// The remote base of the descrambling mode's addresses.
QString resourcePath;

// clang-format off
QString cardPath() { return ResourcePath::getVersionPath() + "card/"; }
QString cardLoginPath() { return ResourcePath::getVersionPath() + "loginCard/"; }
QString treasurePath() { return ResourcePath::getVersionPath() + "treasure/"; }
QString itemPath() { return ResourcePath::getVersionPath() + "item/"; }
QString gashaponPath() { return ResourcePath::getVersionPath() + "gashapon/"; }
// clang-format on

QString versionSuffix(const QString& path, bool unversioned) {
    // The stem is all that precedes the first dot, so files that differ only in extension share a
    // version. With "7" stored for "resource/public/sound/a", the path
    // "resource/public/sound/a.mp3" gets "?v=7"; a stem without an entry counts as "0" and gets
    // nothing.
    const QString version = ResourcePath::versions.value(path.section('.', 0, 0), "0");
    return unversioned || version == "0" ? QString() : "?v=" + version;
}

// The cache is asked for the complete address, version suffix included. The map is filled after
// the swap, so it knows the address that the caller really receives.
QString preferCachedCopy(const QString& path, QString address) {
    if (const auto cached = mobile::FileManager::getCacheFile(address))
        address = cached->nativePath();
    ResourcePathMap::addPath(path, address);
    return address;
}

/// Whether a segment of a name climbs up a folder, also where a web address would decode it first.
bool climbs(const QString& segment) {
    // The whole segment is compared, so "a..b" is an ordinary name, while "%2e%2e" decodes to ".."
    // and counts as a climb.
    if (!segment.contains('%'))
        return segment == u"..";
    return QUrl::fromPercentEncoding(segment.toUtf8()) == u"..";
}

/// The names of pictures, sounds, libraries, clips and scripts come from the server, and one that climbs out of its
/// folder or starts at the root is refused.
bool leavesItsFolder(const QString& name) {
    // Each segment is tested, not just the first: "ui/../x" is refused for its middle one.
    return name.startsWith('/') || std::ranges::any_of(name.split('/'), climbs);
}

bool refused(const QString& name) {
    if (!leavesItsFolder(name))
        return false;
    Logger::getLogger("ResourcePath").error("A name that leads out of its folder is refused", name);
    return true;
}

/// A picture's path, from the folder, the name and the extension.
QString picture(const QString& folder, const QString& name, const QString& extension) {
    return refused(name) ? ResourcePath::refusedAddress : ResourcePath::parsePath(folder + name + extension);
}

QString inArtSet(const QString& folder, const QString& name, const QString& extension = {}) {
    return picture(ResourcePath::getVersionPath() + folder, name, extension);
}

/// The path of a sound, a library, a clip or a script.
QString file(const QString& folder, const QString& name, const QString& extension = {}) {
    return refused(name) ? ResourcePath::refusedAddress : ResourcePath::parseUpdatePath(folder + name + extension);
}

QString inSharedFolder(const QString& folder, const QString& name, const QString& extension = {}) {
    return file(ResourcePath::getLocalPath() + folder, name, extension);
}

QString artKey(const QString& path) {
    return "Art('" + path + "')";
}

} // namespace

// Copies the base, so a later change of the configuration takes effect only when this runs again.
// Until the first call the base is empty.
void ResourcePath::init() {
    resourcePath = GameConfig::resource_url;
}

void ResourcePath::updateResource(const QString& artSetFolder) {
    version_type = artSetFolder;
}

// The digest is taken of the path without its version, and its first two characters name a
// subfolder. A digest that starts with "ab12" and a version "7" give the remote base, then
// "resource/ab/ab12...?v=7". When unversioned, the client's version replaces "resource" as the
// folder and the suffix is left out. No slash is put after the remote base, so it has to bring its
// own.
QString ResourcePath::parsePath(const QString& path, bool unversioned) {
    if (ResourceMode::mode == ResourceMode::NORMAL)
        return parseUpdatePath(path, unversioned);
    const QString digest = MD5::hash(path);
    const QString folder = unversioned ? GameConfig::version() + '/' : basePath;
    const QString name = digest.left(2) + '/' + digest + versionSuffix(path, unversioned);
    return preferCachedCopy(path, resourcePath + folder + name);
}

QString ResourcePath::parseUpdatePath(const QString& path, bool unversioned) {
    return preferCachedCopy(path, path + versionSuffix(path, unversioned));
}

QString ResourcePath::getCommonBg(const ResourceId& name) {
    return inArtSet("common/", name, ".jpg");
}

QString ResourcePath::getGuideMoviePath(const ResourceId& file) {
    return inArtSet("common/", file);
}

QString ResourcePath::getClimbIcon(const ResourceId& id) {
    return inArtSet("climb/icon/", id, ".png");
}

QString ResourcePath::getClimbBg(const ResourceId& id) {
    return inArtSet("climb/bg/", id, ".jpg");
}

QString ResourcePath::getSoldierIcon(const ResourceId& id) {
    return inArtSet("climb/soldier/", id, ".png");
}

QString ResourcePath::getRankType(const ResourceId& name) {
    return inArtSet("rank/", name, ".png");
}

QString ResourcePath::getBigLoginCard(const ResourceId& id) {
    return picture(cardLoginPath(), id, ".png");
}

QString ResourcePath::getBigCard(const ResourceId& id) {
    return picture(cardPath() + "big/", id, ".jpg");
}

QString ResourcePath::getSmallCard(const ResourceId& id) {
    return picture(cardPath() + "small/", id, ".png");
}

QString ResourcePath::getBigTreasure(const ResourceId& id) {
    return picture(treasurePath() + "big/", id, ".jpg");
}

QString ResourcePath::getSmallTreasure(const ResourceId& id) {
    return picture(treasurePath() + "small/", id, ".png");
}

QString ResourcePath::getBigBagItemPath(const ResourceId& id) {
    return picture(itemPath() + "big/", id, ".jpg");
}

QString ResourcePath::getSmallBagItemPath(const ResourceId& id) {
    return picture(itemPath() + "small/", id, ".png");
}

QString ResourcePath::getBigGashaponItemPath(const ResourceId& id) {
    return picture(gashaponPath() + "big/", id, ".jpg");
}

QString ResourcePath::getSmallGashaponItemPath(const ResourceId& id) {
    return picture(gashaponPath() + "small/", id, ".png");
}

// The name is checked before the bundle is searched, so that a refused one never reaches the file
// lookup. The lookup uses the plain path, without digest or version. If 57 is not bundled, the
// path resolved is "resource/cartoon/item/0.png" in the first art set.
QString ResourcePath::getItemPath(const ResourceId& id) {
    if (refused(id))
        return refusedAddress;
    const bool bundled = mobile::FileManager::getAppFile(itemPath() + id + ".png").has_value();
    return picture(itemPath(), bundled ? id : ResourceId(0), ".png");
}

// Ship and variant are joined before the check, since either could lead out of the folder. Only
// the ship is replaced: 1005 with variant 2, when not bundled, becomes "1001_2.jpg".
QString ResourcePath::getBattleShipPath(const ResourceId& ship, const ResourceId& variant) {
    const QString folder = "battle/ship_ios/";
    const QString name = ship + '_' + variant;
    if (refused(name))
        return refusedAddress;
    const bool bundled = mobile::FileManager::getAppFile(getLocalPath() + folder + name + ".jpg").has_value();
    return inSharedFolder(folder, bundled ? name : "1001_" + variant, ".jpg");
}

QString ResourcePath::getAssetsArtLibPath(const QString& name, const QString& extension) {
    return inSharedFolder("assets/", name, extension);
}

QString ResourcePath::getBattleAnim(const QString& name, const QString& extension) {
    return inSharedFolder("battlt/anim/", name, extension); // So spelt on the resource servers.
}

QString ResourcePath::getSoundPath(const QString& name) {
    return inSharedFolder("sound/", name);
}

// Scripts lie directly under "resource/", not in the "public/" folder of the other shared files.
QString ResourcePath::getLuaPath(const QString& name) {
    return file(basePath + "lua/", name);
}

// CacheHook recognises the resource table by comparing an address with this result, so both must
// be built in the same way.
QString ResourcePath::getUpdateRes(const QString& name) {
    return parseUpdatePath(updatePath + name, true);
}

QString ResourcePath::getI18Path() {
    return updatePath + "i18n/zh_CN/";
}

QString ResourcePath::getLocalPath() {
    return basePath + localPath;
}

QString ResourcePath::getVersionPath() {
    return basePath + version_type;
}

QString ResourcePath::getMainGameFuncEmbedPath(const ResourceId& name) {
    return artKey("gameAssets/gameUI/main/" + name + ".png");
}

QString ResourcePath::getHelpGameFuncEmbedPath(const ResourceId& name) {
    return artKey("gameAssets/gameUI/help/" + name + ".png");
}

QString ResourcePath::getPushGameFuncEmbedPath(const ResourceId& name) {
    return artKey("gameAssets/gameUI/push/" + name + ".png");
}

QString ResourcePath::getSignGameFuncEmbedPath(const ResourceId& name) {
    return artKey("gameAssets/gameUI/sign/" + name + ".png");
}

// The file name is part of the key and must stay exactly as the library has it, as in
// getDiamondEmbedPath().
QString ResourcePath::getGoldEmbedPath() {
    return artKey("gameAssets/gameUI/游戏币.png");
}

QString ResourcePath::getDiamondEmbedPath() {
    return artKey("gameAssets/gameUI/元宝.png");
}

QString ResourcePath::getHeroQualityEmbedPath(const ResourceId& name) {
    return artKey("cardAssets/" + name + ".png");
}

// This getter and the next two share the folder of getHeroQualityEmbedPath(), so a given name
// yields the same picture from all four.
QString ResourcePath::getEquipMent(const ResourceId& name) {
    return getHeroQualityEmbedPath(name);
}

QString ResourcePath::getHeroCountry(const ResourceId& name) {
    return getHeroQualityEmbedPath(name);
}

QString ResourcePath::getHeroAttribute(const ResourceId& name) {
    return getHeroQualityEmbedPath(name);
}

QString ResourcePath::getWorldEmbedPath(const ResourceId& name) {
    return artKey("worldMapAssets/" + name);
}

QString ResourcePath::getNumberGraphic(const ResourceId& character) {
    return artKey("numberGraphicAssets/" + character + ".png");
}

// The size stands in both folder and file name: "7" gives
// "Art('numberGraphicAssets/big/7big.png')".
QString ResourcePath::getNumberGraphicBig(const ResourceId& character) {
    return artKey("numberGraphicAssets/big/" + character + "big.png");
}

} // namespace brisko
