#pragma once

#include "model/records/CardRecords.h"
#include "sandbox/base/Call.h"

// The player's cards, for every feature that shows, grants or uses them up. A card's model is its row of cards.tsv.

namespace brisko::sandbox {

/// One card. Its figures follow from its model, its level and its growth; just change a field.
struct Card {
    Long id;
    int modelId = 0;
    int level = 1;
    int exp = 0;
    /// `CardStatus::IN_LINEUP` and `EQUIPPED`.
    int status = 0;
    /// A hero has fallen until this time on the World's clock.
    qint64 fallenUntil = 0;
    /// Evolutions so far; each adds a tenth to the figures.
    int growth = 0;
    /// Limit breaks so far; each allows five more levels.
    int breakLevel = 0;
    /// The model whose skill it has; 0 for its own.
    int skillModelId = 0;
    int skillLevel = 1;
};

/// Which cards the lists show, and in which order.
struct SelectPolicy {
    std::vector<bool> kinds = std::vector(4, true);
    std::vector<bool> qualities = std::vector(5, true);
    int order = 3;
};

/// `call.state<Cards>()`. A newcomer has enough of them to try everything, and none of the starters.
struct Cards {
    static constexpr auto section = "cards";
    static constexpr int capacity = 999;

    void start(Call& call);

    std::vector<Card> owned;
    /// Every model that the player has ever had.
    std::set<int> hadModels;
    SelectPolicy policy;
    std::uint32_t lastSerial = 0;
    /// What the last card list was asked with, to send it again after a change of policy.
    std::vector<int> listedKinds;
    int listedWithout = 0;
};

// Owning. Granting or removing a card ends every reference to the others.

/// Null when the player has no such card.
Card* findCard(Call& call, Long id);
/// For a card that the player must have.
Card& ownedCard(Call& call, Long id);
/// Ask before granting, to mark a card as new.
bool hasHad(Call& call, int modelId);
/// Tells the client nothing.
Card& grantCard(Call& call, int modelId, int level = 1);
void removeCard(Call& call, Long id);
/// A random hero or piece of equipment within those qualities.
int rollModel(Call& call, int lowestQuality = 1, int highestQuality = 5);

// Rules. A card need not be owned: `Card{.modelId = 1004, .level = 20}` will do.

struct Figures {
    int attack = 0;
    int armor = 0;
    int health = 0;
};

const Row& modelOf(Call& call, const Card& card);
/// As lists filter: 0 for a hero, otherwise its `EquipType`.
int kindOf(Call& call, const Card& card);
/// A hero or a piece of equipment that a player can use, not a material or a boss.
bool isPlayable(const Row& model);
bool isFallen(Call& call, const Card& card);
/// Equipment has only one above 0.
Figures figuresOf(Call& call, const Card& card);
/// What a level adds.
Figures growthValuesOf(Call& call, const Card& card);
/// The experience that leads from this level to the next.
int levelExp(int level);
int maxLevel(Call& call, const Card& card);
int maxBreakLevel(Call& call, const Card& card);

// Records.

Shared<CardEntityClientInfo> cardInfo(Call& call, const Card& card);
Shared<GrowthInfoData> cardGrowth(Call& call, const Card& card);
Shared<CardEntitySimpleClientInfo> cardRow(Call& call, const Card& card);
Shared<CardDetail> cardDetail(Call& call, const Card& card);
Shared<CardRewardInfoData> cardReward(Call& call, const Card& card);

// Lists.

struct CardPage {
    List<CardEntitySimpleClientInfo> rows;
    int total = 0;
};

using CardFilter = std::function<bool(const Card&)>;

/// The page at `start` (0, or the rows shown plus one) of the player's cards that pass the filter and the policy.
/// Naming `kinds` overrides the policy's, and leaves out what is not playable.
CardPage cardPage(Call& call, int start, const List<int>& kinds, const CardFilter& filter = {});
/// The same under another policy than the saved one.
CardPage cardPage(Call& call, int start, const SelectPolicy& policy, const CardFilter& filter);

} // namespace brisko::sandbox
