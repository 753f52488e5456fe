/*
 * Describes the item and Odin requests and declares the methods that send them. A request joins a
 * body record with its field list, a response record, a slot in VHItemSlots and a constexpr
 * descriptor with path and pid. VHItemSenders passes the descriptor and body values to
 * VHSendManager, and the descriptor's member pointer connects the request with the callback slot
 * for its answer. Both areas share one slot struct and one sender struct; they differ in path
 * prefix and pid range.
 */
#pragma once
// Areas VHItem, VHJewel and VHOdin: equipment, jewel and jewel-making requests.

#include "wire/ItemRecords.h"
#include "net/VHRequest.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using WebItemEquipUserItem = WebEnvelope<T_WEB_ITEM_EQUIP_USER_ITEM>;
using WebItemEnhanceUserItem = WebEnvelope<T_WEB_ITEM_ENHANCE_USER_ITEM>;
using WebItemEnhanceUserItemLevel = WebEnvelope<T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL>;
using WebItemOpenJewelSlot = WebEnvelope<T_WEB_ITEM_OPEN_JEWEL_SLOT>;
using WebItemLockItem = WebEnvelope<T_WEB_ITEM_LOCK_ITEM>;
using WebItemDisassembleItem = WebEnvelope<T_WEB_ITEM_DISASSEMBLE_ITEM>;
using WebItemReforgeItem = WebEnvelope<T_WEB_ITEM_REFORGE_ITEM>;
using WebItemReforgeItemApply = WebEnvelope<T_WEB_ITEM_REFORGE_ITEM_APPLY>;
using WebItemEquipJewel = WebEnvelope<T_WEB_ITEM_EQUIP_JEWEL>;
using WebItemUnEquipJewel = WebEnvelope<T_WEB_ITEM_UNEQUIP_JEWEL>;
using WebItemRecoveryItem = WebEnvelope<T_WEB_ITEM_RECOVERY_ITEM>;
using WebItemSellJewel = WebEnvelope<T_WEB_ITEM_SELL_JEWEL>;
using WebItemRetransUserItem = WebEnvelope<T_WEB_ITEM_RETRANS_USER_ITEM>;
using WebItemRebirthUserItem = WebEnvelope<T_WEB_ITEM_REBIRTH_USER_ITEM>;
using WebItemSetReforgeUserItem = WebEnvelope<T_WEB_ITEM_SET_REFORGE_USER_ITEM>;
using WebItemConfirmReforgeUserItem = WebEnvelope<T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM>;
using WebOdinShard = WebEnvelope<T_WEB_ODIN_SHARD>;
using WebOdinJewelMake = WebEnvelope<T_WEB_ODIN_JEWEL_MAKE>;
using WebOdinPower = WebEnvelope<T_WEB_ODIN_POWER>;
using WebOdinCreate = WebEnvelope<T_WEB_ODIN_CREATE>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHItemSlots {
    CallbackSlot<T_WEB_ITEM_EQUIP_USER_ITEM> callback_item_equip_user_item;
    // The spelling enhacne is part of the member's name, and ItemEnhanceUserItem refers to it in
    // that form; a rename has to cover every user of the slot.
    CallbackSlot<T_WEB_ITEM_ENHANCE_USER_ITEM> callback_item_enhacne_user_item;
    CallbackSlot<T_WEB_ITEM_OPEN_JEWEL_SLOT> callback_item_open_jewel_slot;
    CallbackSlot<T_WEB_ITEM_LOCK_ITEM> callback_item_lock_item;
    CallbackSlot<T_WEB_ITEM_DISASSEMBLE_ITEM> callback_item_disassemble_item;
    // Reforging has four slots: this one, the apply step, and the set and confirm pair further
    // down. Each takes its own record type, so handlers cannot be exchanged between them by
    // mistake.
    CallbackSlot<T_WEB_ITEM_REFORGE_ITEM> callback_item_reforge_item;
    CallbackSlot<T_WEB_ITEM_REFORGE_ITEM_APPLY> callback_item_reforge_item_apply;
    CallbackSlot<T_WEB_ITEM_EQUIP_JEWEL> callback_item_equip_jewel;
    CallbackSlot<T_WEB_ITEM_UNEQUIP_JEWEL> callback_item_unequip_jewel;
    CallbackSlot<T_WEB_ITEM_RECOVERY_ITEM> callback_item_recovery_item;
    CallbackSlot<T_WEB_ITEM_SELL_JEWEL> callback_item_sell_jewel;
    CallbackSlot<T_WEB_ITEM_RETRANS_USER_ITEM> callback_item_retrans_user_item;
    // Separate from callback_item_enhacne_user_item: enhancing by count and enhancing by level
    // answer with different records.
    CallbackSlot<T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL> callback_item_enhacne_user_item_level;
    CallbackSlot<T_WEB_ITEM_REBIRTH_USER_ITEM> callback_item_rebirth_user_item;
    CallbackSlot<T_WEB_ITEM_SET_REFORGE_USER_ITEM> callback_item_set_reforge_user_item;
    CallbackSlot<T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM> callback_item_confirm_reforge_user_item;
    // From here on the slots belong to the VHOdin paths, kept in the same struct as the item
    // slots.
    CallbackSlot<T_WEB_ODIN_SHARD> callback_odin_shard;
    CallbackSlot<T_WEB_ODIN_JEWEL_MAKE> callback_odin_jewel_make;
    CallbackSlot<T_WEB_ODIN_POWER> callback_odin_power;
    CallbackSlot<T_WEB_ODIN_CREATE> callback_odin_create;
};

struct VHItemEquipUserItemBody {
    // The uid is 64 bits and the two indices are ints, which is what lets the compiler reject a
    // uid placed in an index position.
    std::int64_t equip_item_uid = 0;
    int equip_slot_index = 0;
    // The defaults of 0 also apply when a braced body gives fewer values than there are members:
    // {uid, 3} would compile and leave equip_position at 0. A member appended here must therefore
    // be added to the sender by hand.
    int equip_position = 0;
};
VH_WIRE_FIELDS(VHItemEquipUserItemBody, equip_item_uid, equip_slot_index, equip_position)

struct VHItemEnhanceUserItemBody {
    // Called item_uid here, while the sender's parameter is equip_item_uid; the wire field list
    // uses the name from this struct.
    std::int64_t item_uid = 0;
    int enhance_count = 0;
};
VH_WIRE_FIELDS(VHItemEnhanceUserItemBody, item_uid, enhance_count)

struct VHItemOpenJewelSlotBody {
    std::int64_t item_uid = 0;
    int open_slot_index = 0;
};
VH_WIRE_FIELDS(VHItemOpenJewelSlotBody, item_uid, open_slot_index)

struct VHItemLockItemBody {
    std::int64_t item_uid = 0;
    int lock_flag = 0;
};
VH_WIRE_FIELDS(VHItemLockItemBody, item_uid, lock_flag)

struct VHItemDisassembleItemBody {
    // A real list of 64-bit uids, unlike the rebirth and Odin create bodies, which carry their
    // uid_list as one string.
    std::vector<std::int64_t> disassemble_item_uid_array;
};
VH_WIRE_FIELDS(VHItemDisassembleItemBody, disassemble_item_uid_array)

struct VHItemReforgeItemBody {
    // Same two-value shape as the apply body below; limit_flag and recover_flag are separate
    // members of separate requests.
    std::int64_t item_uid = 0;
    int limit_flag = 0;
};
VH_WIRE_FIELDS(VHItemReforgeItemBody, item_uid, limit_flag)

struct VHItemReforgeItemApplyBody {
    std::int64_t item_uid = 0;
    int recover_flag = 0;
};
VH_WIRE_FIELDS(VHItemReforgeItemApplyBody, item_uid, recover_flag)

struct VHItemEquipJewelBody {
    // Member order is item, jewel, slot; the unequip body leaves out the jewel id and names the
    // jewel by its slot index alone.
    std::int64_t item_uid = 0;
    std::string jewel_id;
    int jewel_slot_index = 0;
};
VH_WIRE_FIELDS(VHItemEquipJewelBody, item_uid, jewel_id, jewel_slot_index)

struct VHItemUnEquipJewelBody {
    std::int64_t item_uid = 0;
    int jewel_slot_index = 0;
};
VH_WIRE_FIELDS(VHItemUnEquipJewelBody, item_uid, jewel_slot_index)

struct VHItemRecoveryItemBody {
    std::int64_t item_uid = 0;
    int free_repair_flag = 0;
};
VH_WIRE_FIELDS(VHItemRecoveryItemBody, item_uid, free_repair_flag)

struct VHItemSellJewelBody {
    // A jewel is given by string id and count rather than by a uid, so this body has no item_uid.
    std::string jewel_id;
    int jewel_count = 0;
};
VH_WIRE_FIELDS(VHItemSellJewelBody, jewel_id, jewel_count)

struct VHItemRetransUserItemBody {
    std::int64_t item_uid = 0;
    // Five numbered members instead of an array; the sender copies lock_value[0] to lock_value[4]
    // into them in order. A sixth lock would need a new member, an entry in the field list, a
    // larger array type and a sixth value in the sender.
    int lock_1 = 0;
    int lock_2 = 0;
    int lock_3 = 0;
    int lock_4 = 0;
    int lock_5 = 0;
};
VH_WIRE_FIELDS(VHItemRetransUserItemBody, item_uid, lock_1, lock_2, lock_3, lock_4, lock_5)

struct VHItemEnhanceUserItemLevelBody {
    // Takes a level and a max_count, where VHItemEnhanceUserItemBody takes just a count. Both are
    // ints next to each other, so their order matters in the sender.
    std::int64_t item_uid = 0;
    int item_level = 0;
    int max_count = 0;
};
VH_WIRE_FIELDS(VHItemEnhanceUserItemLevelBody, item_uid, item_level, max_count)

struct VHItemRebirthUserItemBody {
    std::int64_t item_uid = 0;
    // A string built by the caller, which has to bring it into the form the request expects.
    std::string uid_list;
};
VH_WIRE_FIELDS(VHItemRebirthUserItemBody, item_uid, uid_list)

struct VHItemSetReforgeUserItemBody {
    std::int64_t item_uid = 0;
};
VH_WIRE_FIELDS(VHItemSetReforgeUserItemBody, item_uid)

struct VHItemConfirmReforgeUserItemBody {
    // The one item body with DecimalText members; the others hold plain integers. Replacing them
    // with bare numbers for uniformity would change the declared wire type of both fields.
    wire::DecimalText<std::int64_t> item_uid;
    wire::DecimalText<int> new_reforge_confirm_flag;
};
VH_WIRE_FIELDS(VHItemConfirmReforgeUserItemBody, item_uid, new_reforge_confirm_flag)

struct VHOdinShardBody {
    int shard_group = 0;
    int common_grade = 0;
};
VH_WIRE_FIELDS(VHOdinShardBody, shard_group, common_grade)

struct VHOdinJewelMakeBody {
    // Same members as VHItemSellJewelBody, but bound to the Odin make request; the descriptor
    // decides whether jewels are sold or made.
    std::string jewel_id;
    int jewel_count = 0;
};
VH_WIRE_FIELDS(VHOdinJewelMakeBody, jewel_id, jewel_count)

struct VHOdinPowerBody {
    // Two uids of the same type; only the member order separates source from target.
    std::int64_t source_uid = 0;
    std::int64_t target_uid = 0;
};
VH_WIRE_FIELDS(VHOdinPowerBody, source_uid, target_uid)

struct VHOdinCreateBody {
    std::string recipe_id;
    std::string uid_list;
    // Text and not a number, so a caller holding an int has to convert it first.
    std::string create_count;
};
VH_WIRE_FIELDS(VHOdinCreateBody, recipe_id, uid_list, create_count)

namespace VHRequests {
// Body, response record and slot holder are the template arguments, and the record type of the
// slot named at the end equals the response argument. As an inline constexpr object it can be
// defined in this header and still be one object across the program.
inline constexpr VHRequest<VHItemEquipUserItemBody, T_WEB_ITEM_EQUIP_USER_ITEM, VHItemSlots>
    ItemEquipUserItem{
        .path = "VHItem/EquipUserItem", .pid = 1202, .slot = &VHItemSlots::callback_item_equip_user_item};
// Points to the slot spelled callback_item_enhacne_user_item; the spelling must match the member
// in VHItemSlots exactly or the line does not compile.
inline constexpr VHRequest<VHItemEnhanceUserItemBody, T_WEB_ITEM_ENHANCE_USER_ITEM, VHItemSlots>
    ItemEnhanceUserItem{
        .path = "VHItem/EnhanceUserItem", .pid = 1204, .slot = &VHItemSlots::callback_item_enhacne_user_item};
inline constexpr VHRequest<VHItemOpenJewelSlotBody, T_WEB_ITEM_OPEN_JEWEL_SLOT, VHItemSlots>
    ItemOpenJewelSlot{
        .path = "VHItem/OpenJewelSlot", .pid = 1205, .slot = &VHItemSlots::callback_item_open_jewel_slot};
inline constexpr VHRequest<VHItemLockItemBody, T_WEB_ITEM_LOCK_ITEM, VHItemSlots> ItemLockItem{
    .path = "VHItem/LockItem", .pid = 1206, .slot = &VHItemSlots::callback_item_lock_item};
inline constexpr VHRequest<VHItemDisassembleItemBody, T_WEB_ITEM_DISASSEMBLE_ITEM, VHItemSlots>
    ItemDisassembleItem{
        .path = "VHItem/DisassembleItem", .pid = 1207, .slot = &VHItemSlots::callback_item_disassemble_item};
inline constexpr VHRequest<VHItemReforgeItemBody, T_WEB_ITEM_REFORGE_ITEM, VHItemSlots> ItemReforgeItem{
    .path = "VHItem/ReforgeItem", .pid = 1208, .slot = &VHItemSlots::callback_item_reforge_item};
// Applying a reforge is its own request with its own pid, 1209, next to 1208 for the reforge
// itself.
inline constexpr VHRequest<VHItemReforgeItemApplyBody, T_WEB_ITEM_REFORGE_ITEM_APPLY, VHItemSlots>
    ItemReforgeItemApply{.path = "VHItem/ReforgeItemApply",
                         .pid = 1209,
                         .slot = &VHItemSlots::callback_item_reforge_item_apply};
inline constexpr VHRequest<VHItemEquipJewelBody, T_WEB_ITEM_EQUIP_JEWEL, VHItemSlots> ItemEquipJewel{
    .path = "VHItem/EquipJewel", .pid = 1210, .slot = &VHItemSlots::callback_item_equip_jewel};
inline constexpr VHRequest<VHItemUnEquipJewelBody, T_WEB_ITEM_UNEQUIP_JEWEL, VHItemSlots> ItemUnEquipJewel{
    .path = "VHItem/UnEquipJewel", .pid = 1211, .slot = &VHItemSlots::callback_item_unequip_jewel};
inline constexpr VHRequest<VHItemRecoveryItemBody, T_WEB_ITEM_RECOVERY_ITEM, VHItemSlots> ItemRecoveryItem{
    .path = "VHItem/RecoveryItem", .pid = 1212, .slot = &VHItemSlots::callback_item_recovery_item};
inline constexpr VHRequest<VHItemSellJewelBody, T_WEB_ITEM_SELL_JEWEL, VHItemSlots> ItemSellJewel{
    .path = "VHItem/SellJewel", .pid = 1213, .slot = &VHItemSlots::callback_item_sell_jewel};
inline constexpr VHRequest<VHItemRetransUserItemBody, T_WEB_ITEM_RETRANS_USER_ITEM, VHItemSlots>
    ItemRetransUserItem{
        .path = "VHItem/RetransUserItem", .pid = 1214, .slot = &VHItemSlots::callback_item_retrans_user_item};
// Differs from ItemEnhanceUserItem in path, pid, body and slot, so the two kinds of enhancement
// share nothing at this level.
inline constexpr VHRequest<VHItemEnhanceUserItemLevelBody, T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL, VHItemSlots>
    ItemEnhanceUserItemLevel{.path = "VHItem/EnhanceUserItemLevel",
                             .pid = 1215,
                             .slot = &VHItemSlots::callback_item_enhacne_user_item_level};
inline constexpr VHRequest<VHItemRebirthUserItemBody, T_WEB_ITEM_REBIRTH_USER_ITEM, VHItemSlots>
    ItemRebirthUserItem{
        .path = "VHItem/RebirthUserItem", .pid = 1216, .slot = &VHItemSlots::callback_item_rebirth_user_item};
inline constexpr VHRequest<VHItemSetReforgeUserItemBody, T_WEB_ITEM_SET_REFORGE_USER_ITEM, VHItemSlots>
    ItemSetReforgeUserItem{.path = "VHItem/SetReforgeUserItem",
                           .pid = 1217,
                           .slot = &VHItemSlots::callback_item_set_reforge_user_item};
// Companion of ItemSetReforgeUserItem with the next pid, 1218 after 1217; its body adds the
// confirm flag to the item uid.
inline constexpr VHRequest<VHItemConfirmReforgeUserItemBody, T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM,
                           VHItemSlots>
    ItemConfirmReforgeUserItem{.path = "VHItem/ConfirmReforgeUserItem",
                               .pid = 1218,
                               .slot = &VHItemSlots::callback_item_confirm_reforge_user_item};
// The Odin requests start a new pid block, 2401 to 2404, and use the VHOdin path prefix, yet they
// still point into VHItemSlots.
inline constexpr VHRequest<VHOdinShardBody, T_WEB_ODIN_SHARD, VHItemSlots> OdinShard{
    .path = "VHOdin/Shard", .pid = 2401, .slot = &VHItemSlots::callback_odin_shard};
inline constexpr VHRequest<VHOdinJewelMakeBody, T_WEB_ODIN_JEWEL_MAKE, VHItemSlots> OdinJewelMake{
    .path = "VHOdin/JewelMake", .pid = 2402, .slot = &VHItemSlots::callback_odin_jewel_make};
inline constexpr VHRequest<VHOdinPowerBody, T_WEB_ODIN_POWER, VHItemSlots> OdinPower{
    .path = "VHOdin/Power", .pid = 2403, .slot = &VHItemSlots::callback_odin_power};
// Its body is made of strings only, so the count reaches the request as the caller wrote it.
inline constexpr VHRequest<VHOdinCreateBody, T_WEB_ODIN_CREATE, VHItemSlots> OdinCreate{
    .path = "VHOdin/Create", .pid = 2404, .slot = &VHItemSlots::callback_odin_create};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHItemSenders {
    void VHItemEquipUserItem(std::int64_t equip_item_uid, int equip_slot_index, int equip_position);
    void VHItemEnhanceUserItem(std::int64_t equip_item_uid, int enhance_count);
    void VHItemOpenJewelSlot(std::int64_t item_uid, int open_slot_index);
    void VHItemLockItem(std::int64_t equip_item_uid, int lock_flag);
    // Takes the vector by value: a caller that no longer needs its list can move it in, and one
    // that passes an lvalue keeps its own copy unchanged.
    void VHItemDisassembleItem(std::vector<std::int64_t> disassemble_item_uid_array);
    void VHItemReforgeItem(std::int64_t item_uid, int limit_flag);
    void VHItemReforgeItemApply(std::int64_t item_uid, int recover_flag);
    void VHItemEquipJewel(std::int64_t item_uid, std::string jewel_id, int jewel_slot_index);
    void VHItemUnEquipJewel(std::int64_t item_uid, int jewel_slot_index);
    void VHItemRecoveryItem(std::int64_t item_uid, int free_repair_flag);
    void VHItemSellJewel(std::string jewel_id, int jewel_count);
    // The std::array type fixes the length at five when compiling, matching the five lock members
    // of the body.
    void VHItemRetransUserItem(std::int64_t item_uid, const std::array<int, 5>& lock_value);
    // The two trailing ints are item_level, then max_count.
    void VHItemEnhanceUserItemLevel(std::int64_t equip_item_uid, int item_level, int max_count);
    void VHItemRebirthUserItem(std::int64_t item_uid, std::string uid_list);
    void VHItemSetReforgeUserItem(std::int64_t item_uid);
    // The flag is an int that is passed on as given; its meaning is not decided here.
    void VHItemConfirmReforgeUserItem(std::int64_t item_uid, int new_reforge_confirm_flag);
    void VHOdinShard(int shard_group, int common_grade);
    void VHOdinJewelMake(std::string jewel_id, int jewel_count);
    // The first uid becomes source_uid and the second target_uid.
    void VHOdinPower(std::int64_t source_uid, std::int64_t target_uid);
    // Both uid_list and create_count must already be text when this is called.
    void VHOdinCreate(std::string recipe_id, std::string uid_list, std::string create_count);
};
