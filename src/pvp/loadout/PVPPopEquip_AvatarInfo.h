#pragma once
// The costume detail of the PVP equipment screen: one owned costume's name, rank, fixed
// effect, magic options with their limit marks, the look it wears and the pair types it
// fits; it wears or takes off the costume in the PVP loadout (page 99) and runs the shape
// transfer, in which another owned costume of its kind becomes its look.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PVPPopupBase.h"
#include "screens/hero/AvatarIcon.h"
#include "ui/RadioButton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AvatarData;
struct AvatarDB;
struct T_WEB_AVATAR_EQUIP_USER_AVATAR;
struct T_WEB_AVATAR_SHAPE_TRANS_AVATAR;
namespace GameType {
enum class E_EquipType : std::int32_t;
}

class PVPPopEquip_AvatarInfo : public PVPPopupBase {
public:
    PVPPopEquip_AvatarInfo();
    PVPPopEquip_AvatarInfo(const PVPPopEquip_AvatarInfo&);

    enum class E_UI_AvatarInfo_Type : std::int32_t { NOMAL = 0, SHAPE = 1 };
    using Avatar = std::shared_ptr<AvatarData>;
    static constexpr int kPvpPage = 99;

    AvatarIcon cAvatarIcon;
    engine::Handle<engine::Label> lb_name, lb_grade;
    engine::Handle<engine::GameObject> obj_pair_type;
    std::array<engine::Handle<engine::GameObject>, 3> obj_pair_type_icon;
    engine::Handle<engine::GameObject> trf_option;
    engine::Handle<engine::Label> lb_fixed_effect_name;
    engine::Handle<engine::Sprite> spr_shape_avatar_icon;
    std::optional<RadioButton> button_equip, button_unEquip;
    engine::Handle<engine::GameObject> obj_lb_shape;
    engine::Handle<engine::Sprite> spr_shape_btn_icon;
    engine::Handle<engine::GameObject> trf_hero_pos;
    Avatar cAvatarData;
    const AvatarDB* cAvatarDB = nullptr;
    E_UI_AvatarInfo_Type e_ui_type = E_UI_AvatarInfo_Type::NOMAL;
    std::function<void(bool)> action_setShapeMode;
    std::function<void()> action_calcStatOption;
    std::function<void(bool)> action_onClick_close;
    std::function<Avatar()> func_getSelect_shapeAvatar;

    void SetAction_SetShapeMode(std::function<void(bool)> a) { action_setShapeMode = std::move(a); }
    void SetAction_CalcStatOption(std::function<void()> a) { action_calcStatOption = std::move(a); }
    void SetAction_OnClick_Close(std::function<void(bool)> a) { action_onClick_close = std::move(a); }
    void SetFunc_GetSelect_ShapeAvatar(std::function<Avatar()> f) { func_getSelect_shapeAvatar = std::move(f); }

    void InitLink() override;
    void RefreshUI() override;
    void OnClick_Close() override;
    void OpenUI(const Avatar& avatar);
    void SetData(const Avatar& avatar);
    [[nodiscard]] bool IsShapeMode() const { return e_ui_type == E_UI_AvatarInfo_Type::SHAPE; }
    void OnClick_Equip();
    void OnClick_UnEquip();
    void CallbackEquipUserAvatar(const T_WEB_AVATAR_EQUIP_USER_AVATAR& reply);
    void OnClick_Shape();
    void SendAvatarShape();
    void CallbackShapeTransAvatar(const T_WEB_AVATAR_SHAPE_TRANS_AVATAR& reply);
    /// Whether an option is one of the limit options of a slot type.
    [[nodiscard]] static bool IsLimitAvatarOption(GameType::E_EquipType slotType, std::int32_t optionType);

    static void DeclareMethods(engine::MethodTable& m);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Info/RandOption/Attr/Opt_0/spr_star")
            .Below("Info/RandOption/Attr/Opt_0/txt_name")
            .Below("Info/RandOption/Attr/Opt_1/spr_star")
            .Below("Info/RandOption/Attr/Opt_1/txt_name")
            .Below("Info/RandOption/Attr/Opt_2/spr_star")
            .Below("Info/RandOption/Attr/Opt_2/txt_name")
            .Below("Title/lb_name")
            .Below("Title/lb_grade")
            .Below("Info/RandOption/Attr")
            .Below("Info/Option/Attr/Opt_0/txt_name")
            .Below("Info/BtnShape/spr_icon")
            .Below("Info/BtnShape/lb_ok")
            .Below("Info/BtnShape/spr_btn_icon/spr_mark")
            .Below("PairType/NEAR/On")
            .Below("PairType/LONG/On")
            .Below("PairType/WAND/On")
            .Below("Button/BtnEquip")
            .Below("Button/BtnUnEquip")
            .Below("pos_hero")
            .Below("BtnClose");
    }
    /// The layout gives the costume icon.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cAvatarIcon", &PVPPopEquip_AvatarInfo::cAvatarIcon);
    }

private:
    void RefreshUI_ShapeIcon();
    void RefreshUI_PairType();
    void RefreshUI_Button();
    void RefreshUI_Option();
    void SetShapeMode(bool on);
    void SendEquip(std::int32_t position);
};
