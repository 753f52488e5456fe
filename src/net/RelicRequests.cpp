// Sender bodies of the relic, collection, alchemy and achievement requests.
#include "net/RelicRequests.h"

#include "net/VHSendManager.h"

#include <utility>

void VHRelicSenders::VHRelicSetRelic(std::string relic_id, int relic_level, int is_equip,
                                     std::int64_t condition_count, std::int64_t remain_count, bool) {
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::RelicSetRelic,
        {std::move(relic_id), relic_level, is_equip, condition_count, remain_count});
}

void VHRelicSenders::VHCollectionRewardCollection(std::string collection_id, int all_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::CollectionRewardCollection,
                                            {std::move(collection_id), all_flag});
}

void VHRelicSenders::VHAchievementGetUserAchievementList() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AchievementGetUserAchievementList);
}

void VHRelicSenders::VHAchievementSetAchievement(std::string achievement_id, std::int64_t update_goal_value) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AchievementSetAchievement,
                                            {std::move(achievement_id), SaturateToInt(update_goal_value)});
}

void VHRelicSenders::VHAchievementRewardAchievement(std::string achievement_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AchievementRewardAchievement,
                                            {std::move(achievement_id)});
}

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

void VHRelicSenders::VHAlchemyAlchemyOpenSlot(int alchemy_id, int alchemy_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AlchemyAlchemyOpenSlot, {alchemy_id, alchemy_index});
}
