/*
 * Declares a sub page whose whole content is rebuilt by OpenUI at each opening. Apart from the
 * bound widgets it keeps only the collected skill cells and the flag that they have been
 * collected.
 */
#pragma once
// The vehicle stat page: the passive skills of every owned vehicle, their summed stats,
// the vehicle relic bonuses by owned count, and the equipped vehicle's active skill.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <vector>

class PopAnimCtrl;
class SmoothMoveGrid;
class VehicleSkillSlot;

class PopVehicleStat : public PopSubBase {
public:
    // The skill cells are the direct children of this grid's object.
    engine::Handle<SmoothMoveGrid> grid_passiveSkills;
    engine::Handle<engine::Label> lb_passiveStat;
    engine::Handle<engine::Label> lb_relicStat;
    engine::Handle<engine::Label> lb_relicNormalLvl;
    engine::Handle<engine::Label> lb_relicSpecialLvl;
    engine::Handle<VehicleSkillSlot> slotActive;
    // Shown exactly when slotActive has no skill to show.
    engine::Handle<engine::GameObject> obj_noActive;
    engine::Handle<PopAnimCtrl> anim;
    // Filled by the first OpenUI, in the grid's child order; cells added to the grid later are not
    // picked up.
    std::vector<engine::Handle<VehicleSkillSlot>> listPassiveSkillSlots;
    // Set at the first OpenUI and never cleared, even if the grid was missing then.
    bool init = false;

    void OpenUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("grid_passiveSkills", &PopVehicleStat::grid_passiveSkills)
            .Add("lb_passiveStat", &PopVehicleStat::lb_passiveStat)
            .Add("lb_relicStat", &PopVehicleStat::lb_relicStat)
            .Add("lb_relicNormalLvl", &PopVehicleStat::lb_relicNormalLvl)
            .Add("lb_relicSpecialLvl", &PopVehicleStat::lb_relicSpecialLvl)
            .Add("slotActive", &PopVehicleStat::slotActive)
            .Add("obj_noActive", &PopVehicleStat::obj_noActive)
            .Add("anim", &PopVehicleStat::anim);
    }
};
