#pragma once

#include "components/Theme.h"

/// A pop-up for rows as wide as the screen: its window's sides lie off the screen.
namespace brisko::WideSheet {

inline constexpr double LEFT = 40;
inline constexpr QSizeF SIZE{Theme::screen.width + 2 * LEFT, 816};

/// The rows' room in a window of this height, in the window's coordinates.
constexpr Box listAreaFor(double windowHeight) {
    constexpr double top = 78;
    constexpr double bottomTrim = 18;
    return {LEFT, top, Theme::screen.width, windowHeight - top - bottomTrim};
}
inline constexpr Box listArea = listAreaFor(SIZE.height());

inline PopUpFrame* addTo(Component& host, const QString& title, const char* closeName, const Theme::OnTap& onClose,
                         double height = SIZE.height()) {
    auto* sheet = host.add(Theme::popUp(title, {SIZE.width(), height}, onClose));
    sheet->closeButton->setName(closeName);
    sheet->closeButton->setX(sheet->closeButton->x() - LEFT);
    return sheet;
}

/// The same over one area of the screen alone, which the window fills: what lies around the area stays in reach.
inline PopUpFrame* addOver(Component& host, const Box& area, const QString& title, const char* closeName,
                           const Theme::OnTap& onClose) {
    auto* sheet = addTo(host, title, closeName, onClose, area.height);
    sheet->mask->setVisible(false);
    sheet->window->setY(area.y);
    return sheet;
}

} // namespace brisko::WideSheet
