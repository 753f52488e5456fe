/*
 * Ties each companion and expedition request together from call to reply. A sender method packs
 * its arguments into a body struct, or none for NoBody, and hands it to VHSendManager with a
 * VHRequest constant. That constant holds the path, the pid and a pointer to the callback slot
 * that takes the reply record. A screen should store its callback before it calls the sender,
 * because a reply that finds the slot empty runs nothing. Some requests share a slot, so a
 * callback there may be answering more than one kind of request.
 */
#pragma once
// Areas VHFriend, VHParty and VHFriendAdventure: companion, collected-companion and expedition requests.

#include "wire/FriendRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

using WebFriendGetUserFriendList = WebEnvelope<T_WEB_FRIEND_GET_USER_FIRENDLIST>;
using WebFriendDisassemble = WebEnvelope<T_WEB_FRIEND_DISASSEMBLE>;
using WebFriendUnpartyAll = WebEnvelope<T_WEB_FRIEND_UNPARTY_ALL>;
using WebFriendSetEquip = WebEnvelope<T_WEB_FRIEND_SET_EQUIP>;
using WebFriendUp = WebEnvelope<T_WEB_FRIEND_UP>;
using WebFriendRefreshPub = WebEnvelope<T_WEB_FRIEND_REFRESH_PUB>;
using WebFriendBuyPub = WebEnvelope<T_WEB_FRIEND_BUY_PUB>;
using WebFriendGetPubVipReward = WebEnvelope<T_WEB_FRIEND_GET_PUB_VIP_REWARD>;
using WebFriendRebirthUserFriend = WebEnvelope<T_WEB_FRIEND_REBIRTH_USER_FRIEND>;
using WebFriendSetReforgeUserFriend = WebEnvelope<T_WEB_FRIEND_SET_REFORGE_USER_FRIEND>;
using WebFriendConfirmReforgeUserFriend = WebEnvelope<T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND>;
using WebPartyGetUserPartyList = WebEnvelope<T_WEB_PARTY_GET_USER_PARTYLIST>;
using WebFriendAdventureGetUserFriendAdventure =
    WebEnvelope<T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE>;
using WebFriendAdventureRefreshFriendAdventure = WebEnvelope<T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE>;
using WebFriendAdventureEnterFriendAdventure = WebEnvelope<T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE>;
using WebFriendAdventureFinishFriendAdventure = WebEnvelope<T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHFriendSlots {
    // The record type of a slot has to agree with the reply type of each request constant that
    // points to it; change both together.
    CallbackSlot<T_WEB_FRIEND_DISASSEMBLE> callback_user_friend_disassemble;
    CallbackSlot<T_WEB_FRIEND_UNPARTY_ALL> callback_friend_unparty_all;
    CallbackSlot<T_WEB_FRIEND_SET_EQUIP> callback_friend_set_equip;
    // Shared by FriendLevelUp and FriendRankUp. The record type is the same for both, so a
    // callback that must tell them apart has to remember which request it sent.
    CallbackSlot<T_WEB_FRIEND_UP> callback_user_friend_up;
    CallbackSlot<T_WEB_FRIEND_REFRESH_PUB> callback_user_friend_refresh_pub;
    // Takes the replies of both FriendBuyPub and FriendBuyPubAll, so storing a callback for one
    // replaces the callback meant for the other.
    CallbackSlot<T_WEB_FRIEND_BUY_PUB> callback_user_friend_buy_pub;
    // FriendSetLock answers here with a companion list record, so a screen that shows the list can
    // handle a lock change through its list callback.
    CallbackSlot<T_WEB_FRIEND_GET_USER_FIRENDLIST> callback_user_friend_list;
    CallbackSlot<T_WEB_FRIEND_GET_PUB_VIP_REWARD> callback_user_friend_get_pub_vip_reward;
    CallbackSlot<T_WEB_FRIEND_REBIRTH_USER_FRIEND> callback_friend_rebirth_user_friend;
    // Separate from the confirm slot below: setting a reforge and confirming it return different
    // records.
    CallbackSlot<T_WEB_FRIEND_SET_REFORGE_USER_FRIEND> callback_friend_set_reforge_user_friend;
    CallbackSlot<T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND> callback_friend_confirm_reforge_user_friend;
    // The four expedition slots are independent, so a screen that loads, refreshes, enters and
    // finishes expeditions stores a callback in each one it needs.
    CallbackSlot<T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE> callback_user_friend_adventure_data;
    CallbackSlot<T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE> callback_refresh_friend_adventure_data;
    CallbackSlot<T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE> callback_enter_friend_adventure_data;
    CallbackSlot<T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE> callback_finish_friend_adventure_data;
};

// The body structs are aggregates that the senders fill by position with braces. Reordering
// members therefore changes which argument lands where, often without a compile error, and the
// sender must be changed along with it.
struct VHFriendDisassembleBody {
    std::string friend_list;
};
// The list repeats the struct's members; a member added to the struct has to be added here and to
// the sender's braces as well.
VH_WIRE_FIELDS(VHFriendDisassembleBody, friend_list)

struct VHFriendUnpartyAllBody {
    int equip_slot_index = 0;
};
VH_WIRE_FIELDS(VHFriendUnpartyAllBody, equip_slot_index)

struct VHFriendSetEquipBody {
    // Filled in declaration order: {70, 1, 2, 1} gives uid 70, slot 1, position 2 and flag 1. The
    // uid needs 64 bits, the other three are plain int.
    std::int64_t equip_unit_uid = 0;
    int equip_slot_index = 0;
    int equip_position_index = 0;
    int equip_flag = 0;
};
VH_WIRE_FIELDS(VHFriendSetEquipBody, equip_unit_uid, equip_slot_index, equip_position_index, equip_flag)

struct VHFriendLevelUpBody {
    std::int64_t unit_uid = 0;
    // Defaults to 0 when left out of the braces: {70} would give unit_uid 70 and add_level 0. The
    // sender passes both values and does not check that the level count is positive.
    int add_level = 0;
};
VH_WIRE_FIELDS(VHFriendLevelUpBody, unit_uid, add_level)

struct VHFriendRankUpBody {
    std::int64_t unit_uid = 0;
    // Wrapped in wire::DecimalText although unit_uid beside it is a plain number. The wrapper
    // belongs to the request's wire format, so the two members should not be made alike for the
    // sake of tidiness.
    wire::DecimalText<std::int64_t> material_unit_uid;
};
VH_WIRE_FIELDS(VHFriendRankUpBody, unit_uid, material_unit_uid)

struct VHFriendRefreshPubBody {
    // The value comes straight from the caller; no cost or balance is checked before sending.
    int charge_flag = 0;
};
VH_WIRE_FIELDS(VHFriendRefreshPubBody, charge_flag)

struct VHFriendBuyPubBody {
    int slot_index = 0;
};
VH_WIRE_FIELDS(VHFriendBuyPubBody, slot_index)

struct VHFriendSetLockBody {
    std::int64_t unit_uid = 0;
    int lock_flag = 0;
};
VH_WIRE_FIELDS(VHFriendSetLockBody, unit_uid, lock_flag)

struct VHFriendRebirthUserFriendBody {
    std::int64_t unit_uid = 0;
    // One string carries all the uids, so the caller has to join them in the form the server
    // expects before calling the sender.
    std::string uid_list;
};
VH_WIRE_FIELDS(VHFriendRebirthUserFriendBody, unit_uid, uid_list)

struct VHFriendSetReforgeUserFriendBody {
    std::int64_t unit_uid = 0;
};
VH_WIRE_FIELDS(VHFriendSetReforgeUserFriendBody, unit_uid)

struct VHFriendConfirmReforgeUserFriendBody {
    std::int64_t unit_uid = 0;
    // Only the flag uses wire::DecimalText here; unit_uid stays a plain number, as in the
    // set-reforge body.
    wire::DecimalText<int> new_reforge_confirm_flag;
};
VH_WIRE_FIELDS(VHFriendConfirmReforgeUserFriendBody, unit_uid, new_reforge_confirm_flag)

struct VHFriendAdventureRefreshFriendAdventureBody {
    // Filled from the sender's nFreeflag argument. The sender's braces are matched by position, so
    // the differing names have no effect.
    wire::DecimalText<int> is_free;
};
VH_WIRE_FIELDS(VHFriendAdventureRefreshFriendAdventureBody, is_free)

struct VHFriendAdventureEnterFriendAdventureBody {
    // Unlike slot_index in VHFriendBuyPubBody, this one is wrapped in wire::DecimalText, as are
    // all members of the expedition bodies.
    wire::DecimalText<int> slot_index;
    // Four fixed members rather than a list, so a request always carries four uids; the sender has
    // no way to leave one out.
    wire::DecimalText<std::int64_t> equip_friend_uid_1;
    wire::DecimalText<std::int64_t> equip_friend_uid_2;
    wire::DecimalText<std::int64_t> equip_friend_uid_3;
    wire::DecimalText<std::int64_t> equip_friend_uid_4;
    wire::DecimalText<int> add_complete_rate;
};
VH_WIRE_FIELDS(VHFriendAdventureEnterFriendAdventureBody, slot_index, equip_friend_uid_1, equip_friend_uid_2,
               equip_friend_uid_3, equip_friend_uid_4, add_complete_rate)

struct VHFriendAdventureFinishFriendAdventureBody {
    // Finishing names only the slot and not the companions, so it must be the slot_index given
    // when the expedition was entered.
    wire::DecimalText<int> slot_index;
    wire::DecimalText<int> quick_clear_flag;
};
VH_WIRE_FIELDS(VHFriendAdventureFinishFriendAdventureBody, slot_index, quick_clear_flag)

namespace VHRequests {
// The constants are inline constexpr, so every source file shares one object and it is ready
// before any run-time initialisation. The slot is a pointer to member: it names which slot of
// VHFriendSlots to use, not a particular object.
inline constexpr VHRequest<VHFriendDisassembleBody, T_WEB_FRIEND_DISASSEMBLE, VHFriendSlots>
    FriendDisassemble{.path = "VHFriend/Disassemble",
                      .pid = 1302,
                      .slot = &VHFriendSlots::callback_user_friend_disassemble};
inline constexpr VHRequest<VHFriendUnpartyAllBody, T_WEB_FRIEND_UNPARTY_ALL, VHFriendSlots> FriendUnpartyAll{
    .path = "VHFriend/UnpartyAll", .pid = 1303, .slot = &VHFriendSlots::callback_friend_unparty_all};
inline constexpr VHRequest<VHFriendSetEquipBody, T_WEB_FRIEND_SET_EQUIP, VHFriendSlots> FriendSetEquip{
    .path = "VHFriend/SetEquip", .pid = 1304, .slot = &VHFriendSlots::callback_friend_set_equip};
// Uses the same record and slot as FriendRankUp below; only the body, path and pid differ.
inline constexpr VHRequest<VHFriendLevelUpBody, T_WEB_FRIEND_UP, VHFriendSlots> FriendLevelUp{
    .path = "VHFriend/LevelUp", .pid = 1305, .slot = &VHFriendSlots::callback_user_friend_up};
inline constexpr VHRequest<VHFriendRankUpBody, T_WEB_FRIEND_UP, VHFriendSlots> FriendRankUp{
    .path = "VHFriend/RankUp", .pid = 1306, .slot = &VHFriendSlots::callback_user_friend_up};
inline constexpr VHRequest<VHFriendRefreshPubBody, T_WEB_FRIEND_REFRESH_PUB, VHFriendSlots> FriendRefreshPub{
    .path = "VHFriend/RefreshPub", .pid = 1307, .slot = &VHFriendSlots::callback_user_friend_refresh_pub};
inline constexpr VHRequest<VHFriendBuyPubBody, T_WEB_FRIEND_BUY_PUB, VHFriendSlots> FriendBuyPub{
    .path = "VHFriend/BuyPub", .pid = 1308, .slot = &VHFriendSlots::callback_user_friend_buy_pub};
// With NoBody there are no fields to fill, yet the reply has the same record type as a single
// purchase, so one callback can serve both.
inline constexpr VHRequest<NoBody, T_WEB_FRIEND_BUY_PUB, VHFriendSlots> FriendBuyPubAll{
    .path = "VHFriend/BuyPubAll", .pid = 1309, .slot = &VHFriendSlots::callback_user_friend_buy_pub};
// The reply type is the list record, not a lock record, which is why the slot is
// callback_user_friend_list.
inline constexpr VHRequest<VHFriendSetLockBody, T_WEB_FRIEND_GET_USER_FIRENDLIST, VHFriendSlots>
    FriendSetLock{.path = "VHFriend/SetLock", .pid = 1310, .slot = &VHFriendSlots::callback_user_friend_list};
inline constexpr VHRequest<NoBody, T_WEB_FRIEND_GET_PUB_VIP_REWARD, VHFriendSlots> FriendGetPubVipReward{
    .path = "VHFriend/GetPubVipReward",
    .pid = 1311,
    .slot = &VHFriendSlots::callback_user_friend_get_pub_vip_reward};
inline constexpr VHRequest<VHFriendRebirthUserFriendBody, T_WEB_FRIEND_REBIRTH_USER_FRIEND, VHFriendSlots>
    FriendRebirthUserFriend{.path = "VHFriend/RebirthUserFriend",
                            .pid = 1312,
                            .slot = &VHFriendSlots::callback_friend_rebirth_user_friend};
// First of two requests: this one starts from a unit_uid alone, and the confirm request that
// follows adds the flag with the decision.
inline constexpr VHRequest<VHFriendSetReforgeUserFriendBody, T_WEB_FRIEND_SET_REFORGE_USER_FRIEND,
                           VHFriendSlots>
    FriendSetReforgeUserFriend{.path = "VHFriend/SetReforgeUserFriend",
                               .pid = 1313,
                               .slot = &VHFriendSlots::callback_friend_set_reforge_user_friend};
inline constexpr VHRequest<VHFriendConfirmReforgeUserFriendBody, T_WEB_FRIEND_CONFIRM_REFORGE_USER_FRIEND,
                           VHFriendSlots>
    FriendConfirmReforgeUserFriend{.path = "VHFriend/ConfirmReforgeUserFriend",
                                   .pid = 1314,
                                   .slot = &VHFriendSlots::callback_friend_confirm_reforge_user_friend};
// The expedition requests have their own path prefix and pids from 3301 to 3304, apart from 1302
// to 1314 above. The pids are all different; a new request needs one not used yet.
inline constexpr VHRequest<NoBody, T_WEB_FRIEND_ADVENTURE_GET_USER_FIREND_ADVENTURE, VHFriendSlots>
    FriendAdventureGetUserFriendAdventure{.path = "VHFriendAdventure/GetUserFriendAdventure",
                                          .pid = 3301,
                                          .slot = &VHFriendSlots::callback_user_friend_adventure_data};
inline constexpr VHRequest<VHFriendAdventureRefreshFriendAdventureBody,
                           T_WEB_FRIEND_ADVENTURE_REFRESH_FIREND_ADVENTURE, VHFriendSlots>
    FriendAdventureRefreshFriendAdventure{.path = "VHFriendAdventure/RefreshFriendAdventure",
                                          .pid = 3302,
                                          .slot = &VHFriendSlots::callback_refresh_friend_adventure_data};
// The body type, reply record and slot must all belong to the same operation; the enter and finish
// constants look alike and are easily mixed up when copied.
inline constexpr VHRequest<VHFriendAdventureEnterFriendAdventureBody,
                           T_WEB_FRIEND_ADVENTURE_ENTER_FIREND_ADVENTURE, VHFriendSlots>
    FriendAdventureEnterFriendAdventure{.path = "VHFriendAdventure/EnterFriendAdventure",
                                        .pid = 3303,
                                        .slot = &VHFriendSlots::callback_enter_friend_adventure_data};
inline constexpr VHRequest<VHFriendAdventureFinishFriendAdventureBody,
                           T_WEB_FRIEND_ADVENTURE_FINISH_FIREND_ADVENTURE, VHFriendSlots>
    FriendAdventureFinishFriendAdventure{.path = "VHFriendAdventure/FinishFriendAdventure",
                                         .pid = 3304,
                                         .slot = &VHFriendSlots::callback_finish_friend_adventure_data};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHFriendSenders {
    // The methods cast this object to VHSendManager, so they may only be called on a
    // VHSendManager, never on a separate VHFriendSenders. They return nothing; the outcome arrives
    // through the callback slot.
    void VHFriendDisassemble(std::string friend_list);
    void VHFriendUnpartyAll(int equip_slot_index);
    void VHFriendSetEquip(std::int64_t equip_unit_uid, int equip_slot_index, int equip_position_index,
                          int equip_flag);
    void VHFriendLevelUp(std::int64_t unit_uid, int add_level);
    // The first argument is the companion to rank up and the second the material; exchanging them
    // compiles.
    void VHFriendRankUp(std::int64_t unit_uid, std::int64_t material_unit_uid);
    void VHFriendRefreshPub(int charge_flag);
    void VHFriendBuyPub(int slot_index);
    void VHFriendBuyPubAll();
    void VHFriendSetLock(std::int64_t unit_uid, int lock_flag);
    void VHFriendGetPubVipReward();
    void VHFriendRebirthUserFriend(std::int64_t unit_uid, std::string uid_list);
    void VHFriendSetReforgeUserFriend(std::int64_t unit_uid);
    // The uid should be the one passed to VHFriendSetReforgeUserFriend; the class keeps no record
    // of it between the two calls.
    void VHFriendConfirmReforgeUserFriend(std::int64_t unit_uid, int new_reforge_confirm_flag);
    void VHFriendAdventureGetUserFriendAdventure();
    void VHFriendAdventureRefreshFriendAdventure(int nFreeflag);
    // The uid arguments go out in the order given, and the last argument is passed on without a
    // range check.
    void VHFriendAdventureEnterFriendAdventure(int slot_index, std::int64_t equip_friend_uid_1,
                                               std::int64_t equip_friend_uid_2,
                                               std::int64_t equip_friend_uid_3,
                                               std::int64_t equip_friend_uid_4, int add_complete_rate);
    void VHFriendAdventureFinishFriendAdventure(int slot_index, int quick_clear_flag);
};
