#pragma once

#include "components/Theme.h"

/// A pop-up for rows as wide as the screen: its window's sides lie off the screen.
namespace brisko::WideSheet {

inline constexpr double LEFT = 40;
inline constexpr QSizeF SIZE{Theme::screen.width + 2 * LEFT, 816};
/// In the window's coordinates.
inline constexpr Box listArea{LEFT, 78, Theme::screen.width, 720};

inline PopUpFrame* addTo(Component& host, const QString& title, const char* closeName, const Theme::OnTap& onClose) {
    auto* sheet = host.add(Theme::popUp(title, SIZE, onClose));
    sheet->closeButton->setName(closeName);
    sheet->closeButton->setX(sheet->closeButton->x() - LEFT);
    return sheet;
}

} // namespace brisko::WideSheet
