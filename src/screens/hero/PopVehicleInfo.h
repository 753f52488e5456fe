/*
 * Declares a panel that works on one borrowed table row, set by SetData and read by every click
 * handler and redraw. The widgets come in through Fields, while the row and the preview model are
 * run-time state. The panel and its parent screen call each other: the screen passes down the
 * selected row and asks for buy dots, and the panel asks the screen to refresh after a reply.
 */
#pragma once
// The vehicle screen's info panel: name, description, preview model, relic badge, skills
// and price of the row shown, and its buy, equip and unequip.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

#include <string>

class PopVehicle;
class VehicleSkillInfo;
class VehicleSkillSlot;
struct VehicleDB;
struct T_WEB_VEHICLE_VEHICLE_BUY;
struct T_WEB_VEHICLE_VEHICLE_EQUIP;
struct T_WEB_SHAPE_TRANS_VEHICLE;

class PopVehicleInfo : public engine::Component {
public:
    // May be empty; the buy and equip replies then redraw only this panel.
    engine::Handle<PopVehicle> cParent;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_desc;
    // Container of the passive skill cells; only its first child is ever filled.
    engine::Handle<engine::GameObject> t_skill;
    engine::Handle<VehicleSkillSlot> slotActiveSkill;
    engine::Handle<engine::Sprite> spr_buy_cost_type;
    engine::Handle<engine::Label> lb_buy_cost_value;
    engine::Handle<engine::GameObject> btn_buy;
    engine::Handle<engine::GameObject> btn_equip;
    engine::Handle<engine::GameObject> btn_unEquip;
    engine::Handle<VehicleSkillInfo> cPopSkillInfo;
    engine::Handle<engine::GameObject> vehiclePos;
    // The preview model made by RefreshUI. This panel is responsible for destroying it, and it is
    // left out of Fields because it exists only at run time.
    engine::Handle<engine::GameObject> currVehicleObj;
    // The dot on the panel itself. The parent's dot pass changes it as well, through
    // RefeshBuyNoti.
    engine::Handle<engine::GameObject> BuyNoti;
    engine::Handle<engine::GameObject> obj_relicEdge;
    engine::Handle<engine::Sprite> spr_relic;
    engine::Handle<engine::Label> lb_relic;
    // Points into the game's vehicle table and is not owned here. It is null until the first
    // SetData, so each user of it checks for that.
    const VehicleDB* vehicleDB = nullptr;
    // The row's res_id is appended directly, so the closing slash is needed.
    std::string path = "Prefabs/UI/Main/Vehicle/";
    std::string resId;

    void SetData(const VehicleDB* row);
    void RefreshUI();
    /// The buy dot of a row: false for one owned (the dot left as it is), else whether the
    /// option is on and the row is affordable (the dot shown or hidden by it).
    bool RefeshBuyNoti(const VehicleDB& row);
    void OnClickBuy();
    void CallbackBuyYes();
    // Neither handler checks ownership; RefreshUI shows each button only in the state where it
    // applies.
    void OnClickEquip() { SendEquip(1); }
    void OnClickUnEquip() { SendEquip(0); }
    void CallbackRankupYes();
    // Stores the vehicle list of a shape change reply, then refreshes the hero figure and the
    // parent screen.
    void CallbackShapeTrans(const T_WEB_SHAPE_TRANS_VEHICLE& reply);
    void invisiblestate();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // These names are the keys the fields are bound by, so renaming a member here needs the
        // matching key in the layout.
        f.Add("cParent", &PopVehicleInfo::cParent)
            .Add("txt_name", &PopVehicleInfo::txt_name)
            .Add("txt_desc", &PopVehicleInfo::txt_desc)
            .Add("t_skill", &PopVehicleInfo::t_skill)
            .Add("slotActiveSkill", &PopVehicleInfo::slotActiveSkill)
            .Add("spr_buy_cost_type", &PopVehicleInfo::spr_buy_cost_type)
            .Add("lb_buy_cost_value", &PopVehicleInfo::lb_buy_cost_value)
            .Add("btn_buy", &PopVehicleInfo::btn_buy)
            .Add("btn_equip", &PopVehicleInfo::btn_equip)
            .Add("btn_unEquip", &PopVehicleInfo::btn_unEquip)
            .Add("cPopSkillInfo", &PopVehicleInfo::cPopSkillInfo)
            .Add("vehiclePos", &PopVehicleInfo::vehiclePos)
            .Add("BuyNoti", &PopVehicleInfo::BuyNoti)
            .Add("obj_relicEdge", &PopVehicleInfo::obj_relicEdge)
            .Add("spr_relic", &PopVehicleInfo::spr_relic)
            .Add("lb_relic", &PopVehicleInfo::lb_relic);
    }

private:
    // Frees the model while the panel is hidden; the next RefreshUI with a res_id builds it again.
    void OnHide() override { invisiblestate(); }
    void SendEquip(int flag);
    // checkRelics is true for a purchase and false for the rank-up path.
    void CallbackWebBuy(const T_WEB_VEHICLE_VEHICLE_BUY& reply, bool checkRelics);
    void CallbackEquip(const T_WEB_VEHICLE_VEHICLE_EQUIP& reply);
};
