/*
 * Declares a list row that keeps pointers to its parts, so that draw can refill them without
 * building the row again.
 */
#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/cards/CardData.h"

namespace brisko {

class BitmapImage;
class FormItem;
class Label;

/// One card of a draw that gave several.
class BoughtListItemRender : public Row<CardData> {
    void createChildren() override;
    void draw(const CardData& card) override;
    void openCard();

    // Typed as the general image, though createChildren makes a DownloadImage.
    BitmapImage* bg = nullptr;
    BitmapImage* newBadge = nullptr;
    Label* cardName = nullptr;
    FormItem* quality = nullptr;
    Label* attack = nullptr;
    Label* defence = nullptr;
    Label* blood = nullptr;
};

} // namespace brisko
