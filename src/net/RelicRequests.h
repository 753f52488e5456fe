/*
 * Ties each request of these areas to a body type, a reply record, a path, a pid and a callback
 * slot in one constexpr VHRequest value. Sender methods take the arguments, the body structs carry
 * them, and the slots in VHRelicSlots receive the typed replies. The slot is given as a pointer to
 * member, so a description refers to no object and can be a compile-time constant. The reply
 * record is named both in the slot and in the description, and the two must change together. A new
 * request also has to be named in the Relic list of RequestLists.h.
 */
#pragma once
// Areas VHRelic, VHCollection, VHAlchemy and VHAchievement: relic, collection, alchemy and achievement
// requests.

#include "wire/RelicRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using WebRelicGetUserRelicList = WebEnvelope<T_WEB_RELIC_GET_USER_RELICLIST>;
using WebRelicRelicUpgrade = WebEnvelope<T_WEB_RELIC_RELIC_UPGRADE>;
using WebRelicSetRelic = WebEnvelope<T_WEB_RELIC_SET_RELIC>;
using WebCollectionGetUserCollectionList = WebEnvelope<T_WEB_COLLECTION_GET_USER_COLLECTIONLIST>;
using WebCollectionRewardCollection = WebEnvelope<T_WEB_COLLECTION_REWARD_COLLECTION>;
using WebAchievementGetUserAchievementList = WebEnvelope<T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST>;
using WebAchievementSetAchievement = WebEnvelope<T_WEB_ACHIEVEMENT_SET_ACHIEVEMENT>;
using WebAchievementRewardAchievement = WebEnvelope<T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT>;
using WebGetUserAlchemy = WebEnvelope<T_WEB_GET_USER_ALCHEMY>;
using WebAlchemyCreateOption = WebEnvelope<T_WEB_ALCHEMY_CREATE_OPTION>;
using WebAlchemySelectSlot = WebEnvelope<T_WEB_ALCHEMY_SELECT_SLOT>;
using WebAlchemyOpenSlot = WebEnvelope<T_WEB_ALCHEMY_OPEN_SLOT>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHRelicSlots {
    CallbackSlot<T_WEB_GET_USER_ALCHEMY> callback_get_user_alchemy; ///< unused: the account load takes 3101
    CallbackSlot<T_WEB_RELIC_RELIC_UPGRADE> callback_relic_relic_upgrade;
    // Takes the whole relic list record, although the name speaks of an update; a handler set here
    // must expect T_WEB_RELIC_GET_USER_RELICLIST.
    CallbackSlot<T_WEB_RELIC_GET_USER_RELICLIST> callback_relic_relic_update;
    // Shared by the SetRelic senders. The no-callback form clears it, so a screen that wants later
    // SetRelic replies has to set its handler again afterwards.
    CallbackSlot<T_WEB_RELIC_SET_RELIC> callback_relic_set_relic;
    // Belongs to CollectionRewardCollection, despite the "item" in its name; the description's
    // slot pointer is what links the two.
    CallbackSlot<T_WEB_COLLECTION_REWARD_COLLECTION> callback_item_reward_collection;
    CallbackSlot<T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST> callback_achievement_get_user_achievement_list;
    CallbackSlot<T_WEB_ACHIEVEMENT_SET_ACHIEVEMENT> callback_achievement_set_achievement;
    CallbackSlot<T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT> callback_achievement_reward_achievement;
    CallbackSlot<T_WEB_ALCHEMY_CREATE_OPTION> callback_alchemy_create_option;
    CallbackSlot<T_WEB_ALCHEMY_SELECT_SLOT> callback_alchemy_select_slot;
    CallbackSlot<T_WEB_ALCHEMY_OPEN_SLOT> callback_alchemy_open_slot;
};

// Members stand in the order of the first five parameters of VHRelicSetRelic; bShowUIConnecting
// has no counterpart in the body. The level and the equip flag are both int, so swapping them in a
// positional initializer would still compile.
struct VHRelicSetRelicBody {
    std::string relic_id;
    int relic_level = 0;
    int is_equip = 0;
    // Both counts stay 64-bit from sender to body, so values above 2147483647 need no clamping,
    // unlike the achievement goal value below.
    std::int64_t condition_count = 0;
    std::int64_t remain_count = 0;
};
// The member list is written out by hand: a member added to the struct is not part of it until it
// is named here too.
VH_WIRE_FIELDS(VHRelicSetRelicBody, relic_id, relic_level, is_equip, condition_count, remain_count)

struct VHCollectionRewardCollectionBody {
    std::string collection_id;
    int all_flag = 0;
};
VH_WIRE_FIELDS(VHCollectionRewardCollectionBody, collection_id, all_flag)

struct VHAchievementSetAchievementBody {
    std::string achievement_id;
    // The sender takes this value as 64-bit but the body holds an int, and a 64-bit variable
    // cannot initialize it inside braces without a conversion. With SaturateToInt, 3000000000
    // becomes 2147483647; a bare cast would turn it into -1294967296.
    int update_goal_value = 0;
};
VH_WIRE_FIELDS(VHAchievementSetAchievementBody, achievement_id, update_goal_value)

struct VHAchievementRewardAchievementBody {
    std::string achievement_id;
};
VH_WIRE_FIELDS(VHAchievementRewardAchievementBody, achievement_id)

struct VHAlchemyCreateOptionBody {
    // The alchemy bodies wrap their numbers in wire::DecimalText, where the relic, collection and
    // achievement bodies use plain integers. The wrapper is part of the field's wire type, so keep
    // it when changing these structs.
    wire::DecimalText<int> alchemy_id;
    wire::DecimalText<int> alchemy_index;
    std::string equip_set_id;
    // Five separate members instead of an array, one for each material parameter of
    // VHAlchemyCreateOption. The body has no count telling how many of them are filled.
    wire::DecimalText<std::int64_t> material_item_uid_1;
    wire::DecimalText<std::int64_t> material_item_uid_2;
    wire::DecimalText<std::int64_t> material_item_uid_3;
    wire::DecimalText<std::int64_t> material_item_uid_4;
    wire::DecimalText<std::int64_t> material_item_uid_5;
};
VH_WIRE_FIELDS(VHAlchemyCreateOptionBody, alchemy_id, alchemy_index, equip_set_id, material_item_uid_1,
               material_item_uid_2, material_item_uid_3, material_item_uid_4, material_item_uid_5)

struct VHAlchemyAlchemySelectSlotBody {
    wire::DecimalText<int> alchemy_id;
    wire::DecimalText<int> alchemy_index;
};
// Same two fields as the open-slot body below, yet a type of its own, so either request can gain a
// field without touching the other.
VH_WIRE_FIELDS(VHAlchemyAlchemySelectSlotBody, alchemy_id, alchemy_index)

struct VHAlchemyAlchemyOpenSlotBody {
    wire::DecimalText<int> alchemy_id;
    wire::DecimalText<int> alchemy_index;
};
VH_WIRE_FIELDS(VHAlchemyAlchemyOpenSlotBody, alchemy_id, alchemy_index)

namespace VHRequests {
// NoBody marks a request that sends no fields of its own. The record in the template arguments is
// the same one the slot is declared with.
inline constexpr VHRequest<NoBody, T_WEB_RELIC_RELIC_UPGRADE, VHRelicSlots> RelicRelicUpgrade{
    .path = "", .pid = 1402, .slot = &VHRelicSlots::callback_relic_relic_upgrade};
// The reply reuses the relic list record, so a change to that record affects this request as well
// as the relic list envelope.
inline constexpr VHRequest<NoBody, T_WEB_RELIC_GET_USER_RELICLIST, VHRelicSlots> RelicRelicUpdate{
    .path = "", .pid = 1403, .slot = &VHRelicSlots::callback_relic_relic_update};
// Leaves .overlay at its default and has no quiet twin, so the bShowUIConnecting argument of the
// senders has no second description to choose.
inline constexpr VHRequest<VHRelicSetRelicBody, T_WEB_RELIC_SET_RELIC, VHRelicSlots> RelicSetRelic{
    .path = "VHRelic/SetRelic", .pid = 1404, .slot = &VHRelicSlots::callback_relic_set_relic};
inline constexpr VHRequest<VHCollectionRewardCollectionBody, T_WEB_COLLECTION_REWARD_COLLECTION, VHRelicSlots>
    CollectionRewardCollection{.path = "VHCollection/RewardCollection",
                               .pid = 1802,
                               .slot = &VHRelicSlots::callback_item_reward_collection};
inline constexpr VHRequest<NoBody, T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST, VHRelicSlots>
    AchievementGetUserAchievementList{.path = "VHAchievement/GetUserAchievementList",
                                      .pid = 2001,
                                      .slot = &VHRelicSlots::callback_achievement_get_user_achievement_list};
// The one description in this header that turns the overlay off, so progress reports go out
// without covering the screen. Designated initializers must follow declaration order, which is why
// .overlay sits between .pid and .slot.
inline constexpr VHRequest<VHAchievementSetAchievementBody, T_WEB_ACHIEVEMENT_SET_ACHIEVEMENT, VHRelicSlots>
    AchievementSetAchievement{.path = "VHAchievement/SetAchievement",
                              .pid = 2002,
                              .overlay = false,
                              .slot = &VHRelicSlots::callback_achievement_set_achievement};
inline constexpr VHRequest<VHAchievementRewardAchievementBody, T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT,
                           VHRelicSlots>
    AchievementRewardAchievement{.path = "VHAchievement/RewardAchievement",
                                 .pid = 2003,
                                 .slot = &VHRelicSlots::callback_achievement_reward_achievement};
// The alchemy pids start at 3102 here because 3101 is taken by the account load.
inline constexpr VHRequest<VHAlchemyCreateOptionBody, T_WEB_ALCHEMY_CREATE_OPTION, VHRelicSlots>
    AlchemyCreateOption{.path = "VHAlchemy/AlchemyCreateOption",
                        .pid = 3102,
                        .slot = &VHRelicSlots::callback_alchemy_create_option};
inline constexpr VHRequest<VHAlchemyAlchemySelectSlotBody, T_WEB_ALCHEMY_SELECT_SLOT, VHRelicSlots>
    AlchemyAlchemySelectSlot{.path = "VHAlchemy/AlchemySelectSlot",
                             .pid = 3103,
                             .slot = &VHRelicSlots::callback_alchemy_select_slot};
inline constexpr VHRequest<VHAlchemyAlchemyOpenSlotBody, T_WEB_ALCHEMY_OPEN_SLOT, VHRelicSlots>
    AlchemyAlchemyOpenSlot{
        .path = "VHAlchemy/AlchemyOpenSlot", .pid = 3104, .slot = &VHRelicSlots::callback_alchemy_open_slot};
} // namespace VHRequests

/// A 64-bit count as the 32-bit number the wire carries, held at the bounds
/// instead of wrapping.
[[nodiscard]] constexpr int SaturateToInt(std::int64_t value) {
    // The limits are widened to 64 bits for the comparison, so nothing is lost before the test.
    // For example, 5000000000 returns 2147483647, where wrapping would give 705032704.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    // The lower bound works the same way: -3000000000 returns -2147483648 and keeps its sign.
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    // Reached only with a value inside the int range, so the cast is exact; 2147483647 itself
    // passes both tests and comes back unchanged.
    return static_cast<int>(value);
}

/// Sender methods of the areas (VHSendManager derives from it).
struct VHRelicSenders {
    /// Posts with the overlay whatever bShowUIConnecting says.
    void VHRelicSetRelic(std::string relic_id, int relic_level, int is_equip, std::int64_t condition_count,
                         std::int64_t remain_count, bool bShowUIConnecting = false);
    // The variants below read what they do not take from the player state for `relic_id`:
    // the level (base id), the equip flag (exact id), the condition and remaining counts (base id).
    void VHRelicSetRelic(std::string relic_id);
    /// Empties `callback_relic_set_relic` first: the reply reaches no screen.
    void VHRelicSetRelic_no_callback(std::string relic_id);
    // The caller supplies the level here, so the new level need not be in the player state yet;
    // the equip flag and the counts still come from there.
    void VHRelicSetRelic_no_callback(std::string relic_id, int relic_level);
    // Takes the same arguments as the overload above, so the compiler cannot tell a mix-up of the
    // two names; they differ in how the reply is treated.
    void VHRelicSetRelic_upgrade(std::string relic_id, int relic_level);
    /// Sends the stored counts; the two count arguments are not used.
    void VHRelicSetRelic_update(std::string relic_id, int is_equip, std::int64_t condition_count,
                                std::int64_t remain_count, bool bShowUIConnecting = false);
    void VHCollectionRewardCollection(std::string collection_id, int all_flag);
    void VHAchievementGetUserAchievementList();
    // Accepts a 64-bit goal value although the body member is an int, so callers may pass large
    // counters without narrowing them first.
    void VHAchievementSetAchievement(std::string achievement_id, std::int64_t update_goal_value);
    void VHAchievementRewardAchievement(std::string achievement_id);
    // The three adjacent groups of integers make argument order easy to confuse: alchemy id before
    // index, then the set id, then the five material uids.
    void VHAlchemyCreateOption(int alchemy_id, int alchemy_index, std::string equip_set_id,
                               std::int64_t material_item_uid_1, std::int64_t material_item_uid_2,
                               std::int64_t material_item_uid_3, std::int64_t material_item_uid_4,
                               std::int64_t material_item_uid_5);
    void VHAlchemyAlchemySelectSlot(int alchemy_id, int alchemy_index);
    void VHAlchemyAlchemyOpenSlot(int alchemy_id, int alchemy_index);
};
