/*
 * Keeps the player's data and applies single changes to it. A changed figure is written to its
 * field in `userInfo`, and a new item token follows, so that item views check again. Shop products
 * are marked busy by identifier, and a reset puts the starting pets, role list and product list
 * back.
 */
#include "model/player/PlayerModelLocator.h"

#include "model/ids/RoleProperties.h"
#include "model/player/ItemModelLocator.h"
#include "model/records/LineupRecords.h"
#include "model/records/PlayerRecords.h"

namespace brisko {
namespace {

Ref<ArrayList<Shared<PetInfo>>> placeholderPets() {
    constexpr int count = 10;
    auto pets = make<ArrayList<Shared<PetInfo>>>();
    for (int position = 0; position < count; ++position) {
        auto pet = std::make_shared<PetInfo>();
        pet->head = position;
        pet->name = QStringLiteral("hello");
        pets->addItem(pet);
    }
    return pets;
}

// Maps a property id to the field it changes: 6, GOLD, writes `gold`. An id without a row changes
// no field, yet the token is still renewed.
constexpr std::pair<int, Watchable<int> UserInfo::*> propertyFields[] = {
    {RoleProperties::LEVEL, &UserInfo::level},     {RoleProperties::EXP, &UserInfo::curExp},
    {RoleProperties::MAXEXP, &UserInfo::maxExp},   {RoleProperties::DIAMOND, &UserInfo::diamond},
    {RoleProperties::GOLD, &UserInfo::gold},       {RoleProperties::CURVIM, &UserInfo::curVim},
    {RoleProperties::MAXVIM, &UserInfo::maxVim},   {RoleProperties::CURKILL, &UserInfo::curKill},
    {RoleProperties::MAXKILL, &UserInfo::maxKill}, {RoleProperties::AVOIDWAR, &UserInfo::ifAvoidWar},
};

} // namespace

PlayerModelLocator::PlayerModelLocator()
    : petList(placeholderPets()),
      rechargeTypeList(make<ArrayList<Shared<RechargeProductEntry>>>()),
      chargeGradeRewardInfoArray(make<ArrayList<Shared<ChargeGradeRewardInfo>>>()) {}

void PlayerModelLocator::changeProperty(int propertyId, int value) {
    // This copy keeps the record alive while watchers run, even if one of them replaces
    // `userInfo`.
    const Shared<UserInfo> user = userInfo;
    if (!user)
        return;
    for (const auto& [id, field] : propertyFields) {
        if (id == propertyId)
            (*user).*field = value;
    }
    // Watchers run at once, so the token follows the figure that they are about to read.
    ItemModelLocator::getInstance().chgItemUseCondition();
}

// Marks only the first product with this identifier; an unknown one is ignored.
void PlayerModelLocator::setProductsState(const QString& identifier, bool busy) {
    for (const auto& product : rechargeTypeList->source()) {
        if (product->identifier == identifier) {
            product->isBusy = busy;
            return;
        }
    }
}

// Leaves `userInfo` and `chargeGradeRewardInfoArray` as they are. The pets get a new list object,
// while the product list keeps its object and loses its content.
void PlayerModelLocator::resetPlayerData() {
    petList = placeholderPets();
    rolelist.emplace();
    selectedTourGuideId = 1;
    rechargeTypeList->setSource({});
}

} // namespace brisko
