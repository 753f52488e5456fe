// Sender bodies of the equipment, jewel and jewel-making requests.
#include "net/ItemRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"

#include <utility>

// Sends the equipment, jewel and Odin requests by handing a VHRequests descriptor and a braced
// body to VHSendManager::Send. The cast of *this requires the object to be a VHSendManager, which
// derives from VHItemSenders. The braces fill the body members by position. For plain number
// members, list initialization refuses to narrow a 64-bit uid into an int, so swapping a uid with
// an index fails to compile, but swapping two ints does not.
void VHItemSenders::VHItemEquipUserItem(std::int64_t equip_item_uid, int equip_slot_index,
                                        int equip_position) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemEquipUserItem,
                                            {equip_item_uid, equip_slot_index, equip_position});
}

void VHItemSenders::VHItemEnhanceUserItem(std::int64_t equip_item_uid, int enhance_count) {
    // The value of equip_item_uid goes into the body member item_uid; unlike the equip request,
    // this body has no equip_item_uid.
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemEnhanceUserItem, {equip_item_uid, enhance_count});
}

void VHItemSenders::VHItemOpenJewelSlot(std::int64_t item_uid, int open_slot_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemOpenJewelSlot, {item_uid, open_slot_index});
}

void VHItemSenders::VHItemDisassembleItem(std::vector<std::int64_t> disassemble_item_uid_array) {
    // The braces build the body record, and the whole vector is moved into its single member. An
    // empty vector therefore gives a body with an empty list.
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemDisassembleItem,
                                            {std::move(disassemble_item_uid_array)});
}

void VHItemSenders::VHItemReforgeItem(std::int64_t item_uid, int limit_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemReforgeItem, {item_uid, limit_flag});
}

void VHItemSenders::VHItemReforgeItemApply(std::int64_t item_uid, int recover_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemReforgeItemApply, {item_uid, recover_flag});
}

void VHItemSenders::VHItemEquipJewel(std::int64_t item_uid, std::string jewel_id, int jewel_slot_index) {
    // The id sits between the two numbers, in the member order of the body, and is moved since the
    // parameter is this method's own copy.
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemEquipJewel,
                                            {item_uid, std::move(jewel_id), jewel_slot_index});
}

void VHItemSenders::VHItemUnEquipJewel(std::int64_t item_uid, int jewel_slot_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemUnEquipJewel, {item_uid, jewel_slot_index});
}

void VHItemSenders::VHItemRecoveryItem(std::int64_t item_uid, int free_repair_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemRecoveryItem, {item_uid, free_repair_flag});
}

void VHItemSenders::VHItemSellJewel(std::string jewel_id, int jewel_count) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemSellJewel, {std::move(jewel_id), jewel_count});
}

void VHItemSenders::VHItemRetransUserItem(std::int64_t item_uid, const std::array<int, 5>& lock_value) {
    // The fixed array is spread over five separate body members: {1, 0, 0, 0, 1} sets lock_1 and
    // lock_5 to 1 and the others to 0. The array type guarantees five elements, so the indices 0
    // to 4 exist. Index n goes to lock_(n+1).
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::ItemRetransUserItem,
        {item_uid, lock_value[0], lock_value[1], lock_value[2], lock_value[3], lock_value[4]});
}

void VHItemSenders::VHItemEnhanceUserItemLevel(std::int64_t equip_item_uid, int item_level, int max_count) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemEnhanceUserItemLevel,
                                            {equip_item_uid, item_level, max_count});
}

void VHItemSenders::VHItemRebirthUserItem(std::int64_t item_uid, std::string uid_list) {
    // uid_list is one string prepared by the caller; nothing here splits or checks it.
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemRebirthUserItem, {item_uid, std::move(uid_list)});
}

void VHItemSenders::VHItemSetReforgeUserItem(std::int64_t item_uid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemSetReforgeUserItem, {item_uid});
}

void VHItemSenders::VHItemConfirmReforgeUserItem(std::int64_t item_uid, int new_reforge_confirm_flag) {
    // Both values go into DecimalText members, unlike the plain numbers of
    // VHItemSetReforgeUserItem.
    static_cast<VHSendManager&>(*this).Send(VHRequests::ItemConfirmReforgeUserItem,
                                            {item_uid, new_reforge_confirm_flag});
}

void VHItemSenders::VHOdinShard(int shard_group, int common_grade) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::OdinShard, {shard_group, common_grade});
}

void VHItemSenders::VHOdinJewelMake(std::string jewel_id, int jewel_count) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::OdinJewelMake, {std::move(jewel_id), jewel_count});
}

void VHItemSenders::VHOdinPower(std::int64_t source_uid, std::int64_t target_uid) {
    // Source first, then target: both are 64-bit uids, so the compiler cannot notice a swap.
    static_cast<VHSendManager&>(*this).Send(VHRequests::OdinPower, {source_uid, target_uid});
}

void VHItemSenders::VHOdinCreate(std::string recipe_id, std::string uid_list, std::string create_count) {
    // All three arguments are strings, the count included, so their order is guarded by nothing
    // but the body's member order.
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::OdinCreate, {std::move(recipe_id), std::move(uid_list), std::move(create_count)});
}
