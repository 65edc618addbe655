/*
 * Remembers the container and its stage through weak references and derives bounded sizes from
 * them. Without a stage, the sizes fall back to the minimum.
 */
#include "services/StageManager.h"

#include "framework/log/Logger.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/Markup.h"
#include "platform/core/Diagnostics.h"
#include "platform/display/Stage.h"

namespace brisko {
namespace {

const QString contactAddress = "support@brisko.example";

} // namespace

void StageManager::init(Sprite* container) {
    root = container;
    stage = container->stage();
    addUncaughtErrorHandler(&onUncaughtErrorHandler);
}

double StageManager::stageWidth() {
    return std::max(stage ? stage->stageWidth() : 0, minW);
}

double StageManager::stageHeight() {
    return std::max(stage ? stage->stageHeight() : 0, minH);
}

double StageManager::getNormalWidth() {
    return std::clamp<double>(stageWidth(), normalWidth, maxW);
}

// A stage 1200 high gives 1136, and one 800 high gives 960. The width's two bounds are equal, so
// getNormalWidth() always gives 640.
double StageManager::getNormalHeight() {
    return std::clamp<double>(stageHeight(), normalHeight, maxH);
}

void StageManager::onUncaughtErrorHandler(const QString& error) {
    // The alert's text is markup, so the error is escaped; otherwise a "<" in it could be read as
    // a tag.
    const QString text =
        fillPlaceholders("【Error】:\n It's probably a bug, please contact <a href=\"mailto:{0}\">{0}</a> {1}",
                         {contactAddress, escapeMarkup(error)});
    Logger::getLogger().debug(text);
    Alert::show(text);
}

} // namespace brisko
