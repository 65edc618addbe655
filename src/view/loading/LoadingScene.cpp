/*
 * Runs the start-up loading as a chain within a single queue. It starts with the background alone,
 * and each arrival appends what comes next: the background brings the language table, that brings
 * the settings, those bring the art libraries, and battleAssets brings the clips. The new items
 * are pushed from inside the callbacks, while the loader is still at work on the same shared list.
 * When the queue is done, startup_ takes over with its check for updates.
 */
#include "view/loading/LoadingScene.h"

#include "components/figures/BaseLoadingBar.h"
#include "framework/log/Logger.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/config/IOSGameConfig.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "platform/content/MovieClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "services/ResourceDomain.h"
#include "services/ResourcePath.h"
#include "services/notification/NotificationExtension.h"
#include "shell/login/LoginManager.h"
#include "shell/login/SdkReport.h"
#include "view/loading/ArtLibraries.h"
#include "view/loading/StartupClips.h"

namespace brisko {
namespace {

// These serve as queue ids, by which the callbacks tell one arrival or failure from another.
constexpr auto BACKGROUND = "loadingBg";
constexpr auto LANGUAGE = "lang.xml";
constexpr auto SETTINGS = "settings.xml";
constexpr auto FIRST_FALLBACK = "settings1.xml";
constexpr auto SECOND_FALLBACK = "settings2.xml";

constexpr double BAR_Y = 860;

Logger& logger() {
    return Logger::getLogger("LoadingScene");
}

// The requireBytes flag also steers the arrival: onItemComplete parses the bytes of such an item
// as XML.
QueueItem textFile(const QString& id, const QString& url, const QString& info) {
    return {.id = id, .url = url, .encrypt = false, .requireBytes = true, .info = info};
}

// A base of "a", an operator "b" and a locale "c" give "a/b/c", to which enqueueSettings adds the
// file name.
QString fallbackFolder(const QString& base) {
    return base + '/' + IOSGameConfig::ios_operation_com + '/' + IOSGameConfig::ios_locale;
}

void alertFailure() {
    // The file that failed may be the language table itself.
    const QString text = LocaleManager::getString("common.netOK.@text", false);
    Alert::show(text.isEmpty() ? "游戏文件缺失或已损坏，请重新安装。" : text);
}

} // namespace

// The embedded splash fills the background until showBackground replaces it. The background is
// added before the bar, so that the bar lies on top.
void LoadingScene::onCreated() {
    background = addNew<Sprite>();
    background->addChild(Skin::embedded("splash").create());
    addProgressBar();
}

void LoadingScene::addProgressBar() {
    // The defaults are set before the bar is made, since this bar is given no skin or offset of
    // its own.
    BaseLoadingBar::defaultBarSkin = Skin::embedded(LOADING_FILL);
    BaseLoadingBar::defaultTrackSkin = Skin::embedded(LOADING_TRACK);
    BaseLoadingBar::defaultOffsetX = LOADING_FILL_OFFSET.x();
    BaseLoadingBar::defaultOffsetY = LOADING_FILL_OFFSET.y();

    const QSizeF screen = Stage::getInstance().rect().size();
    const QSizeF design = Stage::DESIGN_SIZE;
    // boundedTo takes the smaller of each dimension, so the result equals the design only if the
    // screen is at least that large both ways. Otherwise the screen's own width is used.
    const double width = screen.boundedTo(design) == design ? design.width() : screen.width();
    const Ref<BitmapData> track = BaseLoadingBar::defaultTrackSkin.picture();
    bar = addNew<BaseLoadingBar>();
    // The track is scaled by the same ratio as the width before it is centred. With a design 640
    // wide, a screen 320 wide and a track of 500, the track counts as 250 and the bar starts at
    // 35. A missing track counts as 0.
    bar->setPosition({(width - (track ? track->width() : 0) * width / design.width()) / 2, BAR_Y});
}

void LoadingScene::enter() {
    // A second entry does nothing, because startQueue would push the background onto the same list
    // again and start another loader.
    if (!std::exchange(initialised_, true))
        File::inApplication("resource/version_type.txt").readAsync({this, &LoadingScene::startQueue});
}

void LoadingScene::startQueue(const std::optional<QByteArray>& artSet) {
    // Without a readable version file the art set is "cartoon". The set goes into ResourcePath
    // before the first address is asked of it.
    ResourcePath::updateResource(QString::fromUtf8(artSet.value_or("cartoon")) + '/');
    queue_->push_back({.id = BACKGROUND, .url = ResourcePath::getCommonBg(1), .info = "loginSceneBg"});
    make<MiniQueueLoader>()->startQueue(queue_, {.onItemComplete = {this, &LoadingScene::onItemComplete},
                                                 .onAllComplete = {&startup_, &Startup::checkForUpdate},
                                                 .onProgress = {this, &LoadingScene::onProgress},
                                                 .onItemFailed = {this, &LoadingScene::onItemFailed}});
}

void LoadingScene::onItemComplete(const QueueItem& item, const Content& content) {
    // The iterator stays at the end for whatever is not a clip. An item that is neither the
    // background, a text file nor a clip is therefore taken for an art library.
    const auto clip = std::ranges::find(startupClips(), item.id, &StartupClip::id);
    if (item.id == BACKGROUND) {
        showBackground(content.display);
    } else if (item.requireBytes) {
        const Xml document = Xml::parse(item.bytes);
        // A malformed file takes the same way as one that failed to load, so damaged settings also
        // move on to the next fallback.
        if (!document)
            onItemFailed(item, "not well-formed XML");
        else if (item.id == LANGUAGE)
            installLanguage(document);
        else
            installSettings(document);
    } else if (clip == startupClips().end()) {
        registerLibrary(item.id, content);
        // The clips join the queue behind the libraries that are already waiting. If this file
        // fails to load, they are not queued.
        if (item.id == "battleAssets")
            enqueueClips();
    } else if (content.clip()) {
        clip->handOver(*content.clip());
    }
}

// A failure of the settings leads to the first fallback, and a failure of that to the second. Each
// attempt has its own id, so the chain cannot loop. Only when the second fallback fails, or some
// other file does, is the error logged and the player told.
void LoadingScene::onItemFailed(const QueueItem& item, const QString& error) {
    if (item.id == SETTINGS)
        return enqueueSettings(FIRST_FALLBACK, fallbackFolder(IOSGameConfig::ios_ServerList_path1()));
    if (item.id == FIRST_FALLBACK)
        return enqueueSettings(SECOND_FALLBACK, fallbackFolder(IOSGameConfig::ios_ServerList_path2()));
    logger().error("LoadingError:" + error + "::" + item.url);
    alertFailure();
}

void LoadingScene::onProgress(const QueueProgress& progress, const QueueItem& item) {
    showProgress(*bar, progress, item);
}

void LoadingScene::showBackground(DisplayObject* picture) {
    if (picture) {
        // The splash is removed only when there is a picture to take its place.
        background->removeChildren();
        ResourceDomain::loadingBg = background->addChild(picture);
    }
    const QString address = ResourcePath::parseUpdatePath(ResourcePath::getI18Path() + LANGUAGE, true);
    // Queued even when no picture came, because the settings and all that follows hang on the
    // language table.
    queue_->push_back(textFile(LANGUAGE, address, "Lang.xml"));
}

void LoadingScene::installLanguage(const Xml& table) {
    enqueueSettings(SETTINGS, LoginManager::usesAndroidFiles() ? IOSGameConfig::ios_ServerList_path_android()
                                                               : IOSGameConfig::ios_ServerList_path());
    LocaleManager::setLang(table);
}

// Only the id and the folder vary between attempts: "settings1.xml" is an id, and the file fetched
// under it is still called settings.xml.
void LoadingScene::enqueueSettings(const QString& id, const QString& folder) {
    queue_->push_back(textFile(id, folder + '/' + SETTINGS, SETTINGS));
}

void LoadingScene::installSettings(const Xml& document) {
    logger().info("加载 settings 成功！");
    IOSSettingsModelLocator& settings = IOSSettingsModelLocator::getInstance();
    settings.parseSettingsXML(document);
    // The notice does not hold up the loading, since the libraries are queued below all the same.
    if (settings.serverclose())
        Alert::show(settings.servercloseTXT());
    if (VrellRuntimeDetecter::isIOS()) {
        NotificationExtension::setApplicationBadgeNumber(0);
        NotificationExtension::addDefaultApns();
    }
    SdkReport::start();
    SdkReport::adConversion();
    enqueueLibraries();
}

void LoadingScene::enqueueLibraries() {
    // The translated text can be looked up here, because it was installLanguage that asked for the
    // settings.
    const QString gameArt = tr("GamewordLoadingScene.gameAssets");
    enqueueLibrary(*queue_, "loginAsset", false, tr("LoadingScene.loginAsset"));
    enqueueLibrary(*queue_, "gameAssets", true, gameArt);
    enqueueLibrary(*queue_, "commonAssets", true, gameArt);
    // These libraries carry no info text, so while they load the bar's label shows the prefix
    // alone.
    for (const char* name : {"battleAssets", "worldMapAssets", "numberGraphicAssets", "arenaAssets", "cardAssets",
                             "tombAssets", "mallAssets", "raidAssets", "rankAssets", "cardUpgradeAssets"})
        enqueueLibrary(*queue_, name, false);
    enqueueLibrary(*queue_, "taskAssets", false, gameArt);
}

void LoadingScene::enqueueClips() {
    for (const StartupClip& clip : startupClips())
        queue_->push_back({.id = clip.id,
                           .url = ResourcePath::getBattleAnim(clip.fileForThisDevice()),
                           .encrypt = false,
                           .isCode = true,
                           .info = clip.id});
}

} // namespace brisko
