/*
 * Builds the outer frame of the game and brings the application up in a fixed order. start() puts
 * the loader inside an outer sprite on the stage, opens the log, settles the scales and the
 * resource mode, and only then creates the main class inside con. Two scales are at work:
 * applyRootScale() sets that of the outer sprite, fitToScreen() that of the loader within it. Both
 * also write StageManager::rootScale, where the later call wins.
 */
#include "shell/AppLoader.h"

#include "components/text/IOSLoggerClip.h"
#include "framework/app/ApplicationBase.h"
#include "framework/load/ResourceMode.h"
#include "framework/log/Logger.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/Button.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/config/IOSGameConfig.h"
#include "model/ids/GameXY.h"
#include "platform/content/EmbeddedPictures.h"
#include "platform/device/DeviceFacts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "services/StageManager.h"
#include "services/cache/CacheHook.h"
#include "services/notification/APNS_IOS.h"
#include "services/sound/SoundManager.h"
#include "shell/AndroidLifecycle.h"

namespace brisko {
namespace {

constexpr QSizeF DESIGN = Stage::DESIGN_SIZE;
constexpr QSize SMALL_PHONE{320, 480};
constexpr double SMALL_PHONE_SCALE = 0.5;
constexpr QSizeF CONSOLE_SWITCH{80, 20};
constexpr double ALMOST_INVISIBLE = 0.01;

Logger& logger() {
    return Logger::getLogger("Init");
}

void playButtonSound(const MouseEvent& click) {
    // Clicks are heard at the stage, so this one listener serves every button; a click whose
    // target is not a Button is silent.
    if (dynamic_cast<Button*>(click.target()))
        SoundManager::getInstance().playEffectSound("button.mp3");
}

void readResourceMode() {
    const bool scrambled = File::inApplication("resource/encrypt.txt").readText() == "true";
    // A missing file does not compare equal to "true" and so means NORMAL.
    ResourceMode::mode = scrambled ? ResourceMode::ENCRYPT : ResourceMode::NORMAL;
}

void readMobileConfig() {
    const Xml config = Xml::parse(File::inApplication("mobileConfig.xml").read().value_or(""));
    if (!config)
        Alert::show("无法读取 mobileConfig.xml，将使用默认设置。");
    // Each setting changes only if its element is there; otherwise the value it already had stays.
    if (const Xml address = config.child("zephServerIpPort"))
        IOSGameConfig::ios_zephServerIpPort = address.attribute("text");
    if (const Xml developer = config.child("developerPackage"))
        IOSGameConfig::ios_needZephReport = developer.text() != "0";
}

} // namespace

void AppLoader::onCreated() {
    bigBackGround = addNew<Bitmap>();
    bigBackGround->setName("bigBackGround");
    bigBackGround->setVisible(false);
    con = addContainer("con");
    con1 = addContainer("con1");
    con2 = addContainer("con2");
    con3 = addContainer("con3");
    con4 = addContainer("con4");
}

Sprite* AppLoader::addContainer(const char* name) {
    auto* container = addNew<Sprite>();
    container->setName(name);
    // What slides in and out must not show in the margins of a larger screen.
    container->setClipRect(QRectF({}, DESIGN));
    return container;
}

void AppLoader::start(DisplayClass mainClass) {
    auto* outer = Stage::getInstance().addNew<Sprite>();
    // Must come before the steps below: they reach the screen through stage() and the outer sprite
    // through parent().
    outer->addChild(this);
    ApplicationBase::application = outer;
    StageManager::init(outer);
    StageManager::app = this;

    APNS_IOS::getInstance().inovke();
    startLog();
    APNS_IOS::getInstance().aps_ios();
    applyRootScale();
    readResourceMode();
    CacheHook::install();
    fitToScreen();
    // Read after fitToScreen(), which may move the loader to centre it.
    GameXY::loaderX = x();
    GameXY::loaderY = y();

    // The game is created only now, when the scales, the resource mode and the cache hook are in
    // place.
    con->addChild(mainClass());
    stage()->addEventListener(MouseEvent::CLICK, &playButtonSound);
    if (VrellRuntimeDetecter::isAndroid() && VrellRuntimeDetecter::isARM())
        AndroidLifecycle::getInstance();
    addConsoleSwitch();
    readMobileConfig();
}

void AppLoader::startLog() {
    // Needed before addConsoleSwitch(), which hands the switch to this console.
    console = make<IOSLoggerClip>();
    Logger::outputClip = console;
    const DeviceFacts device = DeviceFacts::current();
    logger().infoTime("start");
    logger().info("dpi", device.screenDPI);
    logger().info("stage", stage()->stageWidth(), stage()->stageHeight());
    logger().info("screen", device.screenWidth, device.screenHeight);
}

void AppLoader::applyRootScale() {
    const auto apply = [this](double scale) {
        StageManager::rootScale = scale;
        parent()->setScale(scale);
    };
    // Matches the small phone held either way, 320 by 480 or 480 by 320.
    if (const QSize size = stage()->rect().size(); size == SMALL_PHONE || size == SMALL_PHONE.transposed())
        apply(SMALL_PHONE_SCALE);

    logger().info("check --rootscale- exists");
    const QString text = File::inApplication("rootscale.txt").readText().value_or("");
    // A missing file or a text that is no number gives 0 and changes nothing. A valid number
    // replaces the small-phone scale, so "0.75" wins over 0.5.
    if (const double scale = text.toDouble(); scale > 0 && std::isfinite(scale)) {
        apply(scale);
        logger().info("set rootscale :" + text);
    }
}

void AppLoader::fitToScreen() {
    const QSizeF screen = stage()->rect().size();
    if (screen == DESIGN)
        return;
    // The smaller ratio keeps the whole design surface visible. On a screen 2 times as wide and
    // 1.5 times as high as the design, the scale is 1.5; half a design width is left over, a
    // quarter on each side, and nothing above or below.
    const double scale = std::min(screen.width() / DESIGN.width(), screen.height() / DESIGN.height());
    Alert::scaleXNumber = Alert::scaleYNumber = StageManager::scaleResult = StageManager::rootScale = scale;

    // One longer side is enough, even if the other is shorter than the design's.
    const bool larger = screen.width() > DESIGN.width() || screen.height() > DESIGN.height();
    const QSizeF margins = (screen - DESIGN * scale) / 2;
    // Elsewhere, on a screen that is not larger, only the shared numbers above change, and the
    // loader keeps its own scale and position.
    if (larger || VrellRuntimeDetecter::isAndroid()) {
        setScale(scale);
        setPosition({margins.width(), margins.height()});
    }
    if (larger) {
        bigBackGround->setBitmapData(embeddedPicture("bigBackGround"));
        bigBackGround->setPosition(-position());
        bigBackGround->setVisible(true);
    }
}

void AppLoader::addConsoleSwitch() {
    // Lies in the outer sprite beside the loader, so the loader's scale and offset do not touch
    // it.
    auto* button = parent()->addNew<Button>();
    button->setName("consoleSwitch");
    button->setActualSize(CONSOLE_SWITCH.width(), CONSOLE_SWITCH.height());
    button->setAlpha(ALMOST_INVISIBLE);
    console->useSwitch(button, this);
}

double AppLoader::width() const {
    return DESIGN.width();
}

void AppLoader::openReveal(Sprite* container) {
    // Only the game and the given container change; another open reveal stays visible until its
    // own closeReveal().
    con->setVisible(false);
    container->setVisible(true);
}

void AppLoader::closeReveal(Sprite* container) {
    con->setVisible(true);
    container->setVisible(false);
}

} // namespace brisko
