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
    if (!badge_) {
        badge_ = add<DownloadImage>({.frame = {57, 0}, .touchable = false});
        badgeLabel_ = add<Label>({.frame = {68, 2, 30}, .touchable = false});
        badgeLabel_->setAlign(TextAlign::Center);
        badgeLabel_->setFontSize(24);
    }
    badge_->setSource("Art('commonAssets/数字泡泡.png')");
    badgeLabel_->setText(escapeMarkup(text));
    showBadge(true);
}

void RenderHelpButtomItemRender::showBadge(bool shown) {
    if (badge_) {
        badge_->setVisible(shown);
        badgeLabel_->setVisible(shown);
    }
}

} // namespace brisko
