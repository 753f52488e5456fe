// Sender bodies of the companion, collected-companion and expedition requests.
#include "net/FriendRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"

#include <utility>

void VHFriendSenders::VHFriendDisassemble(std::string friend_list) {
    // The cast relies on this object being the base part of a VHSendManager, as it is for the
    // other senders here. The braces build the request's body member by member, and the list text
    // is moved into it unchecked.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendDisassemble, {std::move(friend_list)});
}

void VHFriendSenders::VHFriendUnpartyAll(int equip_slot_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendUnpartyAll, {equip_slot_index});
}

void VHFriendSenders::VHFriendSetEquip(std::int64_t equip_unit_uid, int equip_slot_index,
                                       int equip_position_index, int equip_flag) {
    // The three int values fill the body by position, so swapping two of them still compiles and
    // sends a wrong equip command. Keep the order of VHFriendSetEquipBody: uid, slot, position,
    // flag.
    static_cast<VHSendManager&>(*this).Send(
        VHRequests::FriendSetEquip, {equip_unit_uid, equip_slot_index, equip_position_index, equip_flag});
}

void VHFriendSenders::VHFriendLevelUp(std::int64_t unit_uid, int add_level) {
    // The reply shares its slot with VHFriendRankUp, so the callback stored last receives the
    // replies of both requests.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendLevelUp, {unit_uid, add_level});
}

void VHFriendSenders::VHFriendRankUp(std::int64_t unit_uid, std::int64_t material_unit_uid) {
    // Both ids are 64-bit, so the compiler cannot catch an exchange: the first is sent as
    // unit_uid, the second as material_unit_uid.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendRankUp, {unit_uid, material_unit_uid});
}

void VHFriendSenders::VHFriendRefreshPub(int charge_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendRefreshPub, {charge_flag});
}

void VHFriendSenders::VHFriendBuyPub(int slot_index) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendBuyPub, {slot_index});
}

void VHFriendSenders::VHFriendBuyPubAll() {
    // No argument list is given because the request is declared with NoBody; its reply lands in
    // the same slot as that of VHFriendBuyPub.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendBuyPubAll);
}

void VHFriendSenders::VHFriendSetLock(std::int64_t unit_uid, int lock_flag) {
    // The answer is a companion list record, so it is the list callback that runs, not one
    // specific to locking.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendSetLock, {unit_uid, lock_flag});
}

void VHFriendSenders::VHFriendGetPubVipReward() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendGetPubVipReward);
}

void VHFriendSenders::VHFriendRebirthUserFriend(std::int64_t unit_uid, std::string uid_list) {
    // The uid text is taken by value and moved into the body, which spares a second copy. Its
    // format is not checked here, nor is it checked whether unit_uid also appears in it.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendRebirthUserFriend,
                                            {unit_uid, std::move(uid_list)});
}

void VHFriendSenders::VHFriendSetReforgeUserFriend(std::int64_t unit_uid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendSetReforgeUserFriend, {unit_uid});
}

void VHFriendSenders::VHFriendConfirmReforgeUserFriend(std::int64_t unit_uid, int new_reforge_confirm_flag) {
    // The reply goes to a different slot from that of VHFriendSetReforgeUserFriend, so a screen
    // using both steps stores two callbacks.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendConfirmReforgeUserFriend,
                                            {unit_uid, new_reforge_confirm_flag});
}

void VHFriendSenders::VHFriendAdventureGetUserFriendAdventure() {
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendAdventureGetUserFriendAdventure);
}

void VHFriendSenders::VHFriendAdventureRefreshFriendAdventure(int nFreeflag) {
    // The flag travels under the name is_free, not under the parameter's name.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendAdventureRefreshFriendAdventure, {nFreeflag});
}

void VHFriendSenders::VHFriendAdventureEnterFriendAdventure(int slot_index, std::int64_t equip_friend_uid_1,
                                                            std::int64_t equip_friend_uid_2,
                                                            std::int64_t equip_friend_uid_3,
                                                            std::int64_t equip_friend_uid_4,
                                                            int add_complete_rate) {
    // The four uids keep their positions in the body. Zero or repeated uids are passed on
    // unchanged, so any check on the chosen companions has to happen before this call.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendAdventureEnterFriendAdventure,
                                            {slot_index, equip_friend_uid_1, equip_friend_uid_2,
                                             equip_friend_uid_3, equip_friend_uid_4, add_complete_rate});
}

void VHFriendSenders::VHFriendAdventureFinishFriendAdventure(int slot_index, int quick_clear_flag) {
    // Needs the same slot_index numbering as VHFriendAdventureEnterFriendAdventure; neither method
    // shifts the index or checks its range.
    static_cast<VHSendManager&>(*this).Send(VHRequests::FriendAdventureFinishFriendAdventure,
                                            {slot_index, quick_clear_flag});
}
