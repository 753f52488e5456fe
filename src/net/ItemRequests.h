#pragma once
// Area VHItem: equipment requests.

#include "net/AccountRecords.h"
#include "net/VHRequest.h"

#include <tuple>

struct T_WEB_ITEM_LOCK_ITEM {
    int request_lock_flag = 0;
    std::int64_t item_uid = 0;
    std::optional<std::vector<T_WEB_USER_ITEM>> tbl_user_item_list;
};
VH_WIRE_RECORD(T_WEB_ITEM_LOCK_ITEM, request_lock_flag, item_uid, tbl_user_item_list)
using WebItemLockItem = WebEnvelope<T_WEB_ITEM_LOCK_ITEM>;

/// Callback slots of the area (VHRecvManager derives from it).
struct VHItemSlots {
    CallbackSlot<T_WEB_ITEM_LOCK_ITEM> callback_item_lock_item;
};

struct VHItemLockItemBody {
    std::int64_t item_uid = 0;
    int lock_flag = 0;
};
VH_WIRE_RECORD(VHItemLockItemBody, item_uid, lock_flag)

namespace VHRequests {
inline constexpr VHRequest<VHItemLockItemBody, T_WEB_ITEM_LOCK_ITEM, VHItemSlots> ItemLockItem{
    .path = "VHItem/LockItem", .pid = 1206, .slot = &VHItemSlots::callback_item_lock_item};
/// Every request of the area, for the dispatcher's reply table.
inline constexpr std::tuple Item{ItemLockItem};
} // namespace VHRequests

/// Sender methods of the area (VHSendManager derives from it).
struct VHItemSenders {
    void VHItemLockItem(std::int64_t equip_item_uid, int lock_flag);
};
