#include "components/lists/RenderHelpButtomItemRender.h"

#include "components/DownloadImage.h"
#include "framework/ui/controls/Label.h"
#include "framework/utils/Markup.h"

namespace brisko {

void RenderHelpButtomItemRender::update(const QString& text) {
    if (text.isEmpty()) {
        hideLabel();
        return;
    }
    if (!badge) {
        // At the upper right and within the button, so that whatever clips the button clips its badge too.
        badge = add<DownloadImage>({.name = "badge", .frame = {28, 0}, .touchable = false});
        badgeLabel = add<Label>({.frame = {39, 2, 30}, .touchable = false});
        badgeLabel->setAlign(TextAlign::Center);
        badgeLabel->setFontSize(24);
    }
    badge->setSource("Art('commonAssets/数字泡泡.png')");
    badgeLabel->setText(escapeMarkup(text));
    showBadge(true);
}

void RenderHelpButtomItemRender::showBadge(bool shown) {
    if (badge) {
        badge->setVisible(shown);
        badgeLabel->setVisible(shown);
    }
}

} // namespace brisko
