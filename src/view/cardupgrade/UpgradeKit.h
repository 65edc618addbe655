#pragma once

#include "components/Theme.h"
#include "components/cards/CardPic.h"

/// What feeding, evolution and re-roll have in common.
namespace brisko::UpgradeKit {

/// Each of the three sends one request twice: for the figures to show, and then to have it done.
inline constexpr int PREVIEW = 0;
inline constexpr int COMMIT = 1;
/// The sort order of a list that the player has not sorted.
inline constexpr int SERVERS_ORDER = -1;

/// The place of a card.
inline constexpr double SLOT_WIDTH = 280;
inline constexpr Box feeArea{16, 712, 608, 56};
inline constexpr Box commitButtonArea{190, 778, 260, 72};

QString artKey(const QString& name);
Ref<BitmapImage> picture(const QString& name);
/// The face of a card, as large as a slot.
Ref<CardPicNew> face(const Theme::OnTap& onTap = {});
/// Covers the screen and takes its taps, unseen.
Ref<Component> tapCatcher(const Theme::OnTap& onTap);

template <class T>
Ref<T> tappable(const Ref<T>& object, const Theme::OnTap& onTap) {
    object->addEventListener(MouseEvent::CLICK, onTap);
    return object;
}

} // namespace brisko::UpgradeKit
