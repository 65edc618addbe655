#pragma once

#include "framework/ui/containers/Group.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardPicNew;
class JinhuaResult;

/// The cards of the evolution page turn to light, the lights meet, and the evolved card appears with its new figures.
class JinhuaAnimation : public Group {
public:
    static constexpr Box MAIN_SLOT{18, 130};
    static constexpr Box MATERIAL_SLOT{345, 130};
    static constexpr Box HELP_SLOT{23, 535};

    void play(const Shared<CardData>& evolved, const HeroCardAttrData& before, const HeroCardAttrData& after,
              bool withHelpCard);
    /// Cancels the steps still to come, and leaves only `cards` in sight.
    void reset();

    /// For the page's cards, which stay lit while the page goes dark.
    Group* cards = nullptr;
    Callback<> onResult;
    /// The player has seen enough, perhaps before the end.
    Callback<> onClose;

private:
    void createChildren() override;

    void glowIn();
    void moveTogether();
    void glowOut();
    void showResult();
    void close() { onClose(); }

    bool withHelpCard_ = false;

    Component* aniBG = nullptr;
    Component* aniBG2 = nullptr;
    Component* halo = nullptr;
    Component* mainGlow = nullptr;
    Component* materialGlow = nullptr;
    Component* helpGlow = nullptr;
    CardPicNew* resultcardpic = nullptr;
    JinhuaResult* resultgroup = nullptr;
};

} // namespace brisko
