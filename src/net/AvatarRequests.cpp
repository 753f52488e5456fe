// Sender bodies of the costume and vehicle requests.
#include "net/AvatarRequests.h"

#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"

#include <utility>

// Slot index and position are both int and are passed by position, so swapping them would still
// compile and send the wrong values. As in the other senders here, the cast relies on this object
// being the VHSendManager that derives from VHAvatarSenders.
void VHAvatarSenders::VHAvatarEquipUserAvatar(std::string equip_avatar_id, int equip_slot_index,
                                              int equip_position) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarEquipUserAvatar,
                                            {std::move(equip_avatar_id), equip_slot_index, equip_position});
}

void VHAvatarSenders::VHAvatarSetMagicOptionAvatar(std::string avatar_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarSetMagicOptionAvatar, {std::move(avatar_id)});
}

// Takes the same single id as VHAvatarSetMagicOptionAvatar; only the request constant tells the
// two calls apart.
void VHAvatarSenders::VHAvatarExtractMagicOption(std::string avatar_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarExtractMagicOption, {std::move(avatar_id)});
}

void VHAvatarSenders::VHAvatarEquipAvatarOption(std::string avatar_id, std::int64_t avatar_option_uid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarEquipAvatarOption,
                                            {std::move(avatar_id), avatar_option_uid});
}

// Needs no avatar id: the option is named by its uid alone.
void VHAvatarSenders::VHAvatarSellAvatarMagicOption(std::int64_t avatar_option_uid) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarSellAvatarMagicOption, {avatar_option_uid});
}

// Both ids are strings, so their order is not checked by the compiler: avatar_id first,
// s_avatar_id second.
void VHAvatarSenders::VHAvatarShapeTransAvatar(std::string avatar_id, std::string s_avatar_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarShapeTransAvatar,
                                            {std::move(avatar_id), std::move(s_avatar_id)});
}

// The request is declared with NoReply and has no slot, so a caller gets no callback when it is
// done.
void VHAvatarSenders::VHAvatarSeason3AvatarOptionExtract(std::string avatar_id_1, std::string avatar_id_2) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::AvatarSeason3AvatarOptionExtract,
                                            {std::move(avatar_id_1), std::move(avatar_id_2)});
}

// Vehicle requests go through this same struct and the same manager.
void VHAvatarSenders::VHVehicleVehicleEquip(std::string vehicle_id, int equip_flag) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::VehicleVehicleEquip,
                                            {std::move(vehicle_id), equip_flag});
}

void VHAvatarSenders::VHVehicleVehicleBuy(std::string vehicle_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::VehicleVehicleBuy, {std::move(vehicle_id)});
}

// Follows the order of the costume version: vehicle_id, then s_vehicle_id.
void VHAvatarSenders::VHVehiecleShapeTransVehicle(std::string vehicle_id, std::string s_vehicle_id) {
    static_cast<VHSendManager&>(*this).Send(VHRequests::VehiecleShapeTransVehicle,
                                            {std::move(vehicle_id), std::move(s_vehicle_id)});
}
