#pragma once

#include "framework/core/ArrayList.h"
#include "model/records/RecordsFwd.h"
#include "platform/core/Singleton.h"
#include "platform/core/Watchable.h"

#include <optional>

namespace brisko {

/// A product of the platform's store, as the recharge screen offers it.
struct RechargeProductEntry {
    QString identifier{};
    QString icon{};
    QString title{};
    QString description{};
    QString priceLocale{}; ///< the price as the store shows it
    double price = 0;
    Watchable<bool> isBusy{};
};

/// The player state that more than one screen shows.
class PlayerModelLocator : public Singleton<PlayerModelLocator> {
public:
    PlayerModelLocator();

    /// Writes one figure of `userInfo` by its `RoleProperties` id and has the item views look
    /// again. Does nothing before the record has arrived.
    void changeProperty(int propertyId, int value);
    /// Marks the first product with this identifier.
    void setProductsState(const QString& identifier, bool busy);
    void resetPlayerData();

    static inline std::optional<List<UserInfo>> rolelist;
    /// The tutorial that the client insists on.
    static inline int selectedTourGuideId = 0;

    /// Null until the server has sent it.
    Watchable<Shared<UserInfo>> userInfo;
    Watchable<Ref<ArrayList<Shared<PetInfo>>>> petList;
    Watchable<Ref<ArrayList<Shared<RechargeProductEntry>>>> rechargeTypeList;
    Watchable<Ref<ArrayList<Shared<ChargeGradeRewardInfo>>>> chargeGradeRewardInfoArray;

    unsigned vimTimerId = 0;
    unsigned killTimerId = 0;
    unsigned avoidId = 0;
    bool changeRole = false;
    /// The server has confirmed the entry into the game world.
    bool hasEnterSceneSuccess = false;
    bool hasEnterGameWorldScene = false;
};

} // namespace brisko
