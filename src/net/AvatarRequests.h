/*
 * Declares the costume and vehicle calls: body structs, the constants that bind each body to its
 * path and reply, the slots that receive the replies, and the sender methods. A sender builds its
 * body by position and hands it to the send manager with the matching constant; the reply is then
 * delivered to the slot the constant names. Costumes and vehicles share one slot struct and one
 * sender struct. The season 3 option extract is the exception, since it expects no reply.
 */
#pragma once
// Areas VHAvatar and VHVehicle: costume and vehicle requests.

#include "wire/AvatarRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <vector>

using WebAvatarEquipUserAvatar = WebEnvelope<T_WEB_AVATAR_EQUIP_USER_AVATAR>;
using WebAvatarSetMagicOptionAvatar = WebEnvelope<T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR>;
using WebAvatarExtractMagicOption = WebEnvelope<T_WEB_AVATAR_EXTRACT_MAGIC_OPTION>;
using WebAvatarEquipAvatarOption = WebEnvelope<T_WEB_AVATAR_EQUIP_AVATAR_OPTION>;
using WebAvatarSellAvatarMagicOption = WebEnvelope<T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION>;
using WebAvatarShapeTransAvatar = WebEnvelope<T_WEB_AVATAR_SHAPE_TRANS_AVATAR>;
using WebVehicleVehicleEquip = WebEnvelope<T_WEB_VEHICLE_VEHICLE_EQUIP>;
using WebVehicleVehicleBuy = WebEnvelope<T_WEB_VEHICLE_VEHICLE_BUY>;
using WebShapeTransVehicle = WebEnvelope<T_WEB_SHAPE_TRANS_VEHICLE>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHAvatarSlots {
    // These slots are named directly by their request constants, with no handler in between, so
    // applying a reply to the player state is left to whoever fills the slot.
    CallbackSlot<T_WEB_AVATAR_EQUIP_USER_AVATAR> callback_equip_user_avatar;
    CallbackSlot<T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR> callback_set_magic_option_avatar;
    CallbackSlot<T_WEB_AVATAR_EXTRACT_MAGIC_OPTION> callback_extract_magic_option;
    CallbackSlot<T_WEB_AVATAR_EQUIP_AVATAR_OPTION> callback_equip_avatar_option;
    // The word order differs from the request's name, AvatarSellAvatarMagicOption, which is the
    // constant that points here.
    CallbackSlot<T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION> callback_avatar_sell_magic_option;
    CallbackSlot<T_WEB_AVATAR_SHAPE_TRANS_AVATAR> callback_shape_trans_avatar;
    // From here on the slots belong to the vehicle requests, though the struct is named for
    // avatars.
    CallbackSlot<T_WEB_VEHICLE_VEHICLE_EQUIP> callback_vehicle_equip;
    CallbackSlot<T_WEB_VEHICLE_VEHICLE_BUY> callback_vehicle_buy;
    CallbackSlot<T_WEB_SHAPE_TRANS_VEHICLE> callback_shape_trans_vehicle;
};

// Built as {id, slot index, position}. Reordering the two int members would not break the build
// but would swap their values in what is sent.
struct VHAvatarEquipUserAvatarBody {
    std::string equip_avatar_id;
    int equip_slot_index = 0;
    int equip_position = 0;
};
VH_WIRE_FIELDS(VHAvatarEquipUserAvatarBody, equip_avatar_id, equip_slot_index, equip_position)

struct VHAvatarSetMagicOptionAvatarBody {
    // Same shape as the extract body, yet a separate type, so that each request can change its
    // fields without touching the other.
    std::string avatar_id;
};
VH_WIRE_FIELDS(VHAvatarSetMagicOptionAvatarBody, avatar_id)

struct VHAvatarExtractMagicOptionBody {
    std::string avatar_id;
};
VH_WIRE_FIELDS(VHAvatarExtractMagicOptionBody, avatar_id)

struct VHAvatarEquipAvatarOptionBody {
    std::string avatar_id;
    // 64 bits wide, as in the sender's parameter; a narrower member would make the sender's braced
    // initializer ill-formed.
    std::int64_t avatar_option_uid = 0;
};
VH_WIRE_FIELDS(VHAvatarEquipAvatarOptionBody, avatar_id, avatar_option_uid)

struct VHAvatarSellAvatarMagicOptionBody {
    // The only field: a sale names the option and not the avatar.
    std::int64_t avatar_option_uid = 0;
};
VH_WIRE_FIELDS(VHAvatarSellAvatarMagicOptionBody, avatar_option_uid)

struct VHAvatarShapeTransAvatarBody {
    // Two strings filled by position, so a change of order here must be made in
    // VHAvatarShapeTransAvatar too.
    std::string avatar_id;
    std::string s_avatar_id;
};
VH_WIRE_FIELDS(VHAvatarShapeTransAvatarBody, avatar_id, s_avatar_id)

struct VHAvatarSeason3AvatarOptionExtractBody {
    // The members are avatar_1 and avatar_2 while the sender's parameters are avatar_id_1 and
    // avatar_id_2; position links them, the first to the first.
    std::string avatar_1;
    std::string avatar_2;
};
VH_WIRE_FIELDS(VHAvatarSeason3AvatarOptionExtractBody, avatar_1, avatar_2)

struct VHVehicleVehicleEquipBody {
    std::string vehicle_id;
    // Passed through unchanged from the caller; no range is checked on the way.
    int equip_flag = 0;
};
VH_WIRE_FIELDS(VHVehicleVehicleEquipBody, vehicle_id, equip_flag)

struct VHVehicleVehicleBuyBody {
    std::string vehicle_id;
};
VH_WIRE_FIELDS(VHVehicleVehicleBuyBody, vehicle_id)

struct VHVehiecleShapeTransVehicleBody {
    // Mirrors the costume body, with the same reliance on member order.
    std::string vehicle_id;
    std::string s_vehicle_id;
};
VH_WIRE_FIELDS(VHVehiecleShapeTransVehicleBody, vehicle_id, s_vehicle_id)

namespace VHRequests {
// Reply type and slot type must agree: the slot pointed to holds callbacks for the same T_WEB
// record that is named as the reply.
inline constexpr VHRequest<VHAvatarEquipUserAvatarBody, T_WEB_AVATAR_EQUIP_USER_AVATAR, VHAvatarSlots>
    AvatarEquipUserAvatar{
        .path = "VHAvatar/EquipUserAvatar", .pid = 1103, .slot = &VHAvatarSlots::callback_equip_user_avatar};
inline constexpr VHRequest<VHAvatarSetMagicOptionAvatarBody, T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR,
                           VHAvatarSlots>
    AvatarSetMagicOptionAvatar{.path = "VHAvatar/SetMagicOptionAvatar",
                               .pid = 1105,
                               .slot = &VHAvatarSlots::callback_set_magic_option_avatar};
inline constexpr VHRequest<VHAvatarExtractMagicOptionBody, T_WEB_AVATAR_EXTRACT_MAGIC_OPTION, VHAvatarSlots>
    AvatarExtractMagicOption{.path = "VHAvatar/ExtractMagicOption",
                             .pid = 1106,
                             .slot = &VHAvatarSlots::callback_extract_magic_option};
inline constexpr VHRequest<VHAvatarEquipAvatarOptionBody, T_WEB_AVATAR_EQUIP_AVATAR_OPTION, VHAvatarSlots>
    AvatarEquipAvatarOption{.path = "VHAvatar/EquipAvatarOption",
                            .pid = 1107,
                            .slot = &VHAvatarSlots::callback_equip_avatar_option};
// The pid is the number the reply is known by, so it has to stay distinct from those of the other
// requests that expect a reply.
inline constexpr VHRequest<VHAvatarSellAvatarMagicOptionBody, T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION,
                           VHAvatarSlots>
    AvatarSellAvatarMagicOption{.path = "VHAvatar/SellAvatarMagicOption",
                                .pid = 1108,
                                .slot = &VHAvatarSlots::callback_avatar_sell_magic_option};
inline constexpr VHRequest<VHAvatarShapeTransAvatarBody, T_WEB_AVATAR_SHAPE_TRANS_AVATAR, VHAvatarSlots>
    AvatarShapeTransAvatar{.path = "VHAvatar/ShapeTransAvatar",
                           .pid = 1109,
                           .slot = &VHAvatarSlots::callback_shape_trans_avatar};
// NoReply goes with pid 0 and no .slot: there is no record to read and no callback to run. The
// client log request is declared in the same way.
inline constexpr VHRequest<VHAvatarSeason3AvatarOptionExtractBody, NoReply, VHAvatarSlots>
    AvatarSeason3AvatarOptionExtract{.path = "VHAvatar/Season3AvatarOptionExtract", .pid = 0};
// Vehicle ids start from another range, 2902 to 2904, but the slots still come from VHAvatarSlots.
inline constexpr VHRequest<VHVehicleVehicleEquipBody, T_WEB_VEHICLE_VEHICLE_EQUIP, VHAvatarSlots>
    VehicleVehicleEquip{
        .path = "VHVehicle/VehicleEquip", .pid = 2902, .slot = &VHAvatarSlots::callback_vehicle_equip};
inline constexpr VHRequest<VHVehicleVehicleBuyBody, T_WEB_VEHICLE_VEHICLE_BUY, VHAvatarSlots>
    VehicleVehicleBuy{
        .path = "VHVehicle/VehicleBuy", .pid = 2903, .slot = &VHAvatarSlots::callback_vehicle_buy};
// The identifier is spelled Vehiecle while the path reads Vehicle. Only the path string goes to
// the server, so the two spellings need not match, but a search for one will miss the other.
inline constexpr VHRequest<VHVehiecleShapeTransVehicleBody, T_WEB_SHAPE_TRANS_VEHICLE, VHAvatarSlots>
    VehiecleShapeTransVehicle{.path = "VHVehicle/ShapeTransVehicle",
                              .pid = 2904,
                              .slot = &VHAvatarSlots::callback_shape_trans_vehicle};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHAvatarSenders {
    // String arguments are taken by value and moved into the body, so a caller that is done with a
    // string can move it in and save a copy.
    void VHAvatarEquipUserAvatar(std::string equip_avatar_id, int equip_slot_index, int equip_position);
    void VHAvatarSetMagicOptionAvatar(std::string avatar_id);
    void VHAvatarExtractMagicOption(std::string avatar_id);
    void VHAvatarEquipAvatarOption(std::string avatar_id, std::int64_t avatar_option_uid);
    // Takes the option's uid, not the avatar id that the neighbouring calls expect.
    void VHAvatarSellAvatarMagicOption(std::int64_t avatar_option_uid);
    void VHAvatarShapeTransAvatar(std::string avatar_id, std::string s_avatar_id);
    // The one sender here without a callback slot.
    void VHAvatarSeason3AvatarOptionExtract(std::string avatar_id_1, std::string avatar_id_2);
    void VHVehicleVehicleEquip(std::string vehicle_id, int equip_flag);
    void VHVehicleVehicleBuy(std::string vehicle_id);
    void VHVehiecleShapeTransVehicle(std::string vehicle_id, std::string s_vehicle_id);
};
