/*
 * Declares a list row that shows an opponent's crest, name, level and strength, and leads from its
 * button to the fight preview.
 */
#pragma once

#include "components/Theme.h"
#include "framework/ui/containers/ItemRender.h"
#include "model/records/AdventureRecords.h"

namespace brisko {

class BitmapImage;
class Label;

/// A player who can be challenged.
class ArenaItemRender : public Row<ArenaInfo> {
private:
    void createChildren() override;
    void draw(const ArenaInfo& arenaInfo) override;
    Label* addFigure(const char* name, Theme::Icon icon, double x);
    void challenge();
    void openPreview();

    // Null until createChildren() has run; draw() writes through them, so it must come later.
    BitmapImage* crest = nullptr;
    Label* enName = nullptr;
    Label* enLevel = nullptr;
    Label* enAttack = nullptr;
    Label* enArmor = nullptr;
};

} // namespace brisko
