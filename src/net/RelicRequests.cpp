// Sender bodies of the relic, collection, alchemy and achievement requests.
#include "net/RelicRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "state/GX.h"

#include <optional>
#include <utility>

// The full form, which the shorter variants reach through SendStoredRelic. It sends the values
// exactly as given and does not look at the stored relic.
void VHRelicSenders::VHRelicSetRelic(std::string relic_id, int relic_level, int is_equip,
                                     std::int64_t condition_count, std::int64_t remain_count, bool) {
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::RelicSetRelic,
        {std::move(relic_id), relic_level, is_equip, condition_count, remain_count});
}

namespace {

/// The stored values of a relic, with the level and the equip flag given or stored.
void SendStoredRelic(VHRelicSenders& self, std::string relic_id, std::optional<int> relic_level,
                     std::optional<int> is_equip) {
    // The player state is read at the moment of sending, so a change to the relic must be stored
    // before the call if it is to be included.
    const auto& pd = *GX::pd;
    // The optional tells a given 0 from no value at all: a level of 0 is sent as 0, and only
    // nullopt falls back to the stored level.
    const int level = relic_level.value_or(pd.GetRelicLevel(relic_id));
    // The stored flag becomes 1 or 0. A given 0 wins even when the relic is stored as equipped.
    const int equip = is_equip.value_or(pd.IsRelicEquiped(relic_id) ? 1 : 0);
    const auto count = pd.GetRelicCount(relic_id);
    const auto remain = pd.GetRelicRemainCount(relic_id);
    // The id is moved only here, after the lookups above have used it. Six arguments select the
    // full overload, so this does not come back to SendStoredRelic.
    self.VHRelicSetRelic(std::move(relic_id), level, equip, count, remain, false);
}

} // namespace

// Sends the relic as it is stored, with nothing overridden.
void VHRelicSenders::VHRelicSetRelic(std::string relic_id) {
    SendStoredRelic(*this, std::move(relic_id), std::nullopt, std::nullopt);
}

// Empties the set-relic slot before sending, so a callback left there by another caller does not
// run for this request. The slot is shared, so that callback is also lost to an earlier request
// still waiting.
void VHRelicSenders::VHRelicSetRelic_no_callback(std::string relic_id) {
    VHRecvManager::Instance().callback_relic_set_relic.Clear();
    SendStoredRelic(*this, std::move(relic_id), std::nullopt, std::nullopt);
}

// As above, but with the caller's level in place of the stored one.
void VHRelicSenders::VHRelicSetRelic_no_callback(std::string relic_id, int relic_level) {
    VHRecvManager::Instance().callback_relic_set_relic.Clear();
    SendStoredRelic(*this, std::move(relic_id), relic_level, std::nullopt);
}

// Leaves the callback slot alone, unlike the variant without a callback. With level 5 given for an
// equipped relic stored at level 4, it sends level 5, equip 1 and the stored counts.
void VHRelicSenders::VHRelicSetRelic_upgrade(std::string relic_id, int relic_level) {
    SendStoredRelic(*this, std::move(relic_id), relic_level, std::nullopt);
}

// Only the id and the equip flag come from the caller; the level and both counts are the stored
// ones.
void VHRelicSenders::VHRelicSetRelic_update(std::string relic_id, int is_equip, std::int64_t, std::int64_t,
                                            bool) {
    SendStoredRelic(*this, std::move(relic_id), std::nullopt, is_equip);
}

void VHRelicSenders::VHCollectionRewardCollection(std::string collection_id, int all_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::CollectionRewardCollection,
                                            {std::move(collection_id), all_flag});
}

void VHRelicSenders::VHAchievementGetUserAchievementList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AchievementGetUserAchievementList);
}

// The goal value arrives as 64 bits and is narrowed through SaturateToInt rather than by a plain
// cast, which could turn a large value into an unrelated one.
void VHRelicSenders::VHAchievementSetAchievement(std::string achievement_id, std::int64_t update_goal_value) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AchievementSetAchievement,
                                            {std::move(achievement_id), SaturateToInt(update_goal_value)});
}

void VHRelicSenders::VHAchievementRewardAchievement(std::string achievement_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AchievementRewardAchievement,
                                            {std::move(achievement_id)});
}

// The body is filled by position, and the five material ids share one type, so the compiler would
// not notice two of them swapped.
void VHRelicSenders::VHAlchemyCreateOption(int alchemy_id, int alchemy_index, std::string equip_set_id,
                                           std::int64_t material_item_uid_1, std::int64_t material_item_uid_2,
                                           std::int64_t material_item_uid_3, std::int64_t material_item_uid_4,
                                           std::int64_t material_item_uid_5) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AlchemyCreateOption,
                                            {alchemy_id, alchemy_index, std::move(equip_set_id),
                                             material_item_uid_1, material_item_uid_2, material_item_uid_3,
                                             material_item_uid_4, material_item_uid_5});
}

void VHRelicSenders::VHAlchemyAlchemySelectSlot(int alchemy_id, int alchemy_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AlchemyAlchemySelectSlot,
                                            {alchemy_id, alchemy_index});
}

// Takes the same pair as the select call above; only the request constant tells the two apart.
void VHRelicSenders::VHAlchemyAlchemyOpenSlot(int alchemy_id, int alchemy_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AlchemyAlchemyOpenSlot, {alchemy_id, alchemy_index});
}
