#pragma once

#include "components/lists/ButtonItemRender.h"

namespace brisko {

class DownloadImage;

/// A list button that can carry a small badge with a count.
class RenderHelpButtomItemRender : public ButtonItemRender {
public:
    /// Shows the badge with this plain text; the empty text hides it.
    void update(const QString& text);
    void hideLabel() { showBadge(false); }

private:
    void showBadge(bool shown);

    DownloadImage* badge = nullptr;
    Label* badgeLabel = nullptr;
};

} // namespace brisko
