#pragma once
// The vehicle screen: the vehicle table under type tabs (0 normal, 1 special, 2 all), the
// selected vehicle in the info panel, the red dots of affordable vehicles not owned yet,
// and the stat page of every owned vehicle.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <vector>

class PopAnimCtrl;
class PopVehicleInfo;
class PopVehicleStat;
class VehicleSlot;
struct VehicleDB;

class PopVehicle : public PopBase {
public:
    /// The tab that lists every type.
    static constexpr int kTabAll = 2;

    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<PopVehicleInfo> cPopVehicleInfo;
    engine::Handle<PopVehicleStat> cPopVehicleStat;
    engine::Handle<engine::GameObject> t_contents;
    std::vector<engine::Handle<engine::Sprite>> spr_tabBgList;
    /// Tab dots by vehicle type; entry 2 is the all tab's.
    std::vector<engine::Handle<engine::GameObject>> TapNoti;
    int ui_tab = 1;
    const VehicleDB* vehicleDB = nullptr;

    void OnClickKingdomTab1() { OnTab(0); }
    void OnClickKingdomTab2() { OnTab(1); }
    void OnClickKingdomTab3() { OnTab(2); }
    void OnClickKingdomTab4() { OnTab(3); }
    void SelectTab(int tab);
    void SetFirstVehicle();
    void RefreshUI();
    [[nodiscard]] bool IsSameTab(int vehicleType) const;
    /// Lights the cell and tab dots of affordable vehicles not owned; whether any type dot is on.
    bool RefreshNoti();
    /// The lobby badge: whether some vehicle not owned is affordable.
    bool MainNotiCheck();
    void OnClickVehicleStat();
    /// Selects the row of a vehicle id again (after a reply).
    void SelectById(const std::string& vehicleId);
    /// The cells under the list container, in order.
    [[nodiscard]] std::vector<VehicleSlot*> Cells() const;
    /// Whether a row is ever listed (types -1 and 99 never are).
    [[nodiscard]] static bool IsListed(const VehicleDB& row);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopVehicle::main)
            .Add("anim", &PopVehicle::anim)
            .Add("cPopVehicleInfo", &PopVehicle::cPopVehicleInfo)
            .Add("cPopVehicleStat", &PopVehicle::cPopVehicleStat)
            .Add("t_contents", &PopVehicle::t_contents)
            .Add("spr_tabBgList", &PopVehicle::spr_tabBgList)
            .Add("TapNoti", &PopVehicle::TapNoti);
    }

protected:
    void OnShow() override;

private:
    void OnTab(int tab) {
        SelectTab(tab);
        RefreshUI();
    }
};
