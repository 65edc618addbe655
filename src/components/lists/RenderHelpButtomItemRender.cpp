/*
 * Creates the badge and its label together on the first text that is not empty and afterwards only
 * refills, shows or hides them, so a button that never has a count gets no extra children and a
 * null badge also means a null label.
 */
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
        badge = add<DownloadImage>({.name = "badge", .frame = {57, 0}, .touchable = false});
        badgeLabel = add<Label>({.frame = {68, 2, 30}, .touchable = false});
        badgeLabel->setAlign(TextAlign::Center);
        badgeLabel->setFontSize(24);
    }
    badge->setSource("Art('commonAssets/数字泡泡.png')");
    // Escaped so that characters such as < appear as typed.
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
