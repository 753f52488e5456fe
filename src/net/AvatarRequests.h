#pragma once
// Areas VHAvatar and VHVehicle: costume and vehicle requests.

#include "wire/AccountRecords.h"
#include "net/VHRequest.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct T_WEB_USER_AVATAR_OPTION {
    int user_index = 0;
    std::int64_t option_uid = 0;
    int option_type = 0;
    std::string avatar_option_list;
};
VH_WIRE_RECORD(T_WEB_USER_AVATAR_OPTION, user_index, option_uid, option_type, avatar_option_list)

struct T_WEB_AVATAR_EQUIP_USER_AVATAR {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_RECORD(T_WEB_AVATAR_EQUIP_USER_AVATAR, tbl_user_option)
using WebAvatarEquipUserAvatar = WebEnvelope<T_WEB_AVATAR_EQUIP_USER_AVATAR>;

struct T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR {
    std::optional<T_WEB_GOODS_DATA> goods_data;
    std::optional<std::vector<T_WEB_SERVER_ADD_GOODS_EVENT>> tbl_server_event_add_goods_list;
};
VH_WIRE_RECORD(T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR, goods_data, tbl_server_event_add_goods_list)
using WebAvatarSetMagicOptionAvatar = WebEnvelope<T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR>;

struct T_WEB_AVATAR_EXTRACT_MAGIC_OPTION {
    std::optional<std::vector<T_WEB_USER_AVATAR_OPTION>> tbl_user_avatar_option_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_AVATAR_EXTRACT_MAGIC_OPTION, tbl_user_avatar_option_list, goods_data)
using WebAvatarExtractMagicOption = WebEnvelope<T_WEB_AVATAR_EXTRACT_MAGIC_OPTION>;

struct T_WEB_AVATAR_EQUIP_AVATAR_OPTION {
    std::int64_t delete_option_uid = 0;
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
};
VH_WIRE_RECORD(T_WEB_AVATAR_EQUIP_AVATAR_OPTION, delete_option_uid, tbl_user_avatar_list)
using WebAvatarEquipAvatarOption = WebEnvelope<T_WEB_AVATAR_EQUIP_AVATAR_OPTION>;

struct T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION {
    std::int64_t delete_option_uid = 0;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION, delete_option_uid, goods_data)
using WebAvatarSellAvatarMagicOption = WebEnvelope<T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION>;

struct T_WEB_AVATAR_SHAPE_TRANS_AVATAR {
    std::optional<std::vector<T_WEB_USER_AVATAR>> tbl_user_avatar_list;
};
VH_WIRE_RECORD(T_WEB_AVATAR_SHAPE_TRANS_AVATAR, tbl_user_avatar_list)
using WebAvatarShapeTransAvatar = WebEnvelope<T_WEB_AVATAR_SHAPE_TRANS_AVATAR>;

struct T_WEB_VEHICLE_VEHICLE_EQUIP {
    std::optional<T_WEB_USER_OPTION> tbl_user_option;
};
VH_WIRE_RECORD(T_WEB_VEHICLE_VEHICLE_EQUIP, tbl_user_option)
using WebVehicleVehicleEquip = WebEnvelope<T_WEB_VEHICLE_VEHICLE_EQUIP>;

struct T_WEB_VEHICLE_VEHICLE_BUY {
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
    std::optional<T_WEB_GOODS_DATA> goods_data;
};
VH_WIRE_RECORD(T_WEB_VEHICLE_VEHICLE_BUY, tbl_user_vehicle_list, goods_data)
using WebVehicleVehicleBuy = WebEnvelope<T_WEB_VEHICLE_VEHICLE_BUY>;

struct T_WEB_SHAPE_TRANS_VEHICLE {
    std::optional<std::vector<T_WEB_USER_VEHICLE>> tbl_user_vehicle_list;
};
VH_WIRE_RECORD(T_WEB_SHAPE_TRANS_VEHICLE, tbl_user_vehicle_list)
using WebShapeTransVehicle = WebEnvelope<T_WEB_SHAPE_TRANS_VEHICLE>;

/// Callback slots of the areas (VHRecvManager derives from it).
struct VHAvatarSlots {
    CallbackSlot<T_WEB_AVATAR_EQUIP_USER_AVATAR> callback_equip_user_avatar;
    CallbackSlot<T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR> callback_set_magic_option_avatar;
    CallbackSlot<T_WEB_AVATAR_EXTRACT_MAGIC_OPTION> callback_extract_magic_option;
    CallbackSlot<T_WEB_AVATAR_EQUIP_AVATAR_OPTION> callback_equip_avatar_option;
    CallbackSlot<T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION> callback_avatar_sell_magic_option;
    CallbackSlot<T_WEB_AVATAR_SHAPE_TRANS_AVATAR> callback_shape_trans_avatar;
    CallbackSlot<T_WEB_VEHICLE_VEHICLE_EQUIP> callback_vehicle_equip;
    CallbackSlot<T_WEB_VEHICLE_VEHICLE_BUY> callback_vehicle_buy;
    CallbackSlot<T_WEB_SHAPE_TRANS_VEHICLE> callback_shape_trans_vehicle;
};

struct VHAvatarEquipUserAvatarBody {
    std::string equip_avatar_id;
    int equip_slot_index = 0;
    int equip_position = 0;
};
VH_WIRE_RECORD(VHAvatarEquipUserAvatarBody, equip_avatar_id, equip_slot_index, equip_position)

struct VHAvatarSetMagicOptionAvatarBody {
    std::string avatar_id;
};
VH_WIRE_RECORD(VHAvatarSetMagicOptionAvatarBody, avatar_id)

struct VHAvatarExtractMagicOptionBody {
    std::string avatar_id;
};
VH_WIRE_RECORD(VHAvatarExtractMagicOptionBody, avatar_id)

struct VHAvatarEquipAvatarOptionBody {
    std::string avatar_id;
    std::int64_t avatar_option_uid = 0;
};
VH_WIRE_RECORD(VHAvatarEquipAvatarOptionBody, avatar_id, avatar_option_uid)

struct VHAvatarSellAvatarMagicOptionBody {
    std::int64_t avatar_option_uid = 0;
};
VH_WIRE_RECORD(VHAvatarSellAvatarMagicOptionBody, avatar_option_uid)

struct VHAvatarShapeTransAvatarBody {
    std::string avatar_id;
    std::string s_avatar_id;
};
VH_WIRE_RECORD(VHAvatarShapeTransAvatarBody, avatar_id, s_avatar_id)

struct VHAvatarSeason3AvatarOptionExtractBody {
    std::string avatar_1;
    std::string avatar_2;
};
VH_WIRE_RECORD(VHAvatarSeason3AvatarOptionExtractBody, avatar_1, avatar_2)

struct VHVehicleVehicleEquipBody {
    std::string vehicle_id;
    int equip_flag = 0;
};
VH_WIRE_RECORD(VHVehicleVehicleEquipBody, vehicle_id, equip_flag)

struct VHVehicleVehicleBuyBody {
    std::string vehicle_id;
};
VH_WIRE_RECORD(VHVehicleVehicleBuyBody, vehicle_id)

struct VHVehiecleShapeTransVehicleBody {
    std::string vehicle_id;
    std::string s_vehicle_id;
};
VH_WIRE_RECORD(VHVehiecleShapeTransVehicleBody, vehicle_id, s_vehicle_id)

namespace VHRequests {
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
inline constexpr VHRequest<VHAvatarSellAvatarMagicOptionBody, T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION,
                           VHAvatarSlots>
    AvatarSellAvatarMagicOption{.path = "VHAvatar/SellAvatarMagicOption",
                                .pid = 1108,
                                .slot = &VHAvatarSlots::callback_avatar_sell_magic_option};
inline constexpr VHRequest<VHAvatarShapeTransAvatarBody, T_WEB_AVATAR_SHAPE_TRANS_AVATAR, VHAvatarSlots>
    AvatarShapeTransAvatar{.path = "VHAvatar/ShapeTransAvatar",
                           .pid = 1109,
                           .slot = &VHAvatarSlots::callback_shape_trans_avatar};
inline constexpr VHRequest<VHAvatarSeason3AvatarOptionExtractBody, NoReply, VHAvatarSlots>
    AvatarSeason3AvatarOptionExtract{.path = "VHAvatar/Season3AvatarOptionExtract", .pid = 0};
inline constexpr VHRequest<VHVehicleVehicleEquipBody, T_WEB_VEHICLE_VEHICLE_EQUIP, VHAvatarSlots>
    VehicleVehicleEquip{
        .path = "VHVehicle/VehicleEquip", .pid = 2902, .slot = &VHAvatarSlots::callback_vehicle_equip};
inline constexpr VHRequest<VHVehicleVehicleBuyBody, T_WEB_VEHICLE_VEHICLE_BUY, VHAvatarSlots>
    VehicleVehicleBuy{
        .path = "VHVehicle/VehicleBuy", .pid = 2903, .slot = &VHAvatarSlots::callback_vehicle_buy};
inline constexpr VHRequest<VHVehiecleShapeTransVehicleBody, T_WEB_SHAPE_TRANS_VEHICLE, VHAvatarSlots>
    VehiecleShapeTransVehicle{.path = "VHVehicle/ShapeTransVehicle",
                              .pid = 2904,
                              .slot = &VHAvatarSlots::callback_shape_trans_vehicle};
/// Every request of the areas, for the dispatcher's reply table.
inline constexpr std::tuple Avatar{AvatarEquipUserAvatar,
                                   AvatarSetMagicOptionAvatar,
                                   AvatarExtractMagicOption,
                                   AvatarEquipAvatarOption,
                                   AvatarSellAvatarMagicOption,
                                   AvatarShapeTransAvatar,
                                   AvatarSeason3AvatarOptionExtract,
                                   VehicleVehicleEquip,
                                   VehicleVehicleBuy,
                                   VehiecleShapeTransVehicle};
} // namespace VHRequests

/// Sender methods of the areas (VHSendManager derives from it).
struct VHAvatarSenders {
    void VHAvatarEquipUserAvatar(std::string equip_avatar_id, int equip_slot_index, int equip_position);
    void VHAvatarSetMagicOptionAvatar(std::string avatar_id);
    void VHAvatarExtractMagicOption(std::string avatar_id);
    void VHAvatarEquipAvatarOption(std::string avatar_id, std::int64_t avatar_option_uid);
    void VHAvatarSellAvatarMagicOption(std::int64_t avatar_option_uid);
    void VHAvatarShapeTransAvatar(std::string avatar_id, std::string s_avatar_id);
    void VHAvatarSeason3AvatarOptionExtract(std::string avatar_id_1, std::string avatar_id_2);
    void VHVehicleVehicleEquip(std::string vehicle_id, int equip_flag);
    void VHVehicleVehicleBuy(std::string vehicle_id);
    void VHVehiecleShapeTransVehicle(std::string vehicle_id, std::string s_vehicle_id);
};
