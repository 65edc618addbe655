/*
 * Chooses a prize's small picture by its kind, and by its icon where the kind has more than one.
 */
#include "components/AttachmentPicture.h"

#include "model/ids/MonthConfig.h"
#include "services/ResourcePath.h"

namespace brisko {

std::optional<QString> attachmentPicture(int kind, const QString& iconId) {
    switch (kind) {
    case MonthConfig::ATTACHMENT_TYPE_ITEM: return ResourcePath::getSmallBagItemPath(iconId);
    case MonthConfig::ATTACHMENT_TYPE_HERO:
    case MonthConfig::ATTACHMENT_TYPE_EQUIPMENT: return ResourcePath::getSmallCard(iconId);
    // The icon id is ignored, as treasure pieces share one picture.
    case MonthConfig::ATTACHMENT_TYPE_TREASURE_PIECE: return "Art('commonAssets/秘宝通用代图.png')";
    default: return std::nullopt;
    }
}

} // namespace brisko
