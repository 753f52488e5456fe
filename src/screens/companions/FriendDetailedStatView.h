#pragma once
// A companion's final attack, defence and health with its roll percents and their ranges,
// its attack delay with its range, and its critical, pierce, avoid and move numbers.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

class FriendData;
class UnitData;

class FriendDetailedStatView : public engine::Component {
public:
    engine::Handle<engine::Label> lb_attack_or_heal_type;
    engine::Handle<engine::Label> lb_att;
    engine::Handle<engine::Label> lb_attPercent;
    engine::Handle<engine::Label> lb_attMinMax;
    engine::Handle<engine::Label> lb_def;
    engine::Handle<engine::Label> lb_defPercent;
    engine::Handle<engine::Label> lb_defMinMax;
    engine::Handle<engine::Label> lb_hp;
    engine::Handle<engine::Label> lb_hpPercent;
    engine::Handle<engine::Label> lb_hpMinMax;
    engine::Handle<engine::Label> lb_attDelay;
    engine::Handle<engine::Label> lb_attDelayMinMax;
    engine::Handle<engine::Label> lb_criRate;
    engine::Handle<engine::Label> lb_criPoint;
    engine::Handle<engine::Label> lb_pierce;
    engine::Handle<engine::Label> lb_avoid;
    engine::Handle<engine::Label> lb_moveSpeed;

    /// Fills the panel from the final stats and the companion's own record; nothing for a
    /// companion without a table row.
    void SetStatView(const UnitData& stats, const FriendData& unit);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_attack_or_heal_type", &FriendDetailedStatView::lb_attack_or_heal_type)
            .Add("lb_att", &FriendDetailedStatView::lb_att)
            .Add("lb_attPercent", &FriendDetailedStatView::lb_attPercent)
            .Add("lb_attMinMax", &FriendDetailedStatView::lb_attMinMax)
            .Add("lb_def", &FriendDetailedStatView::lb_def)
            .Add("lb_defPercent", &FriendDetailedStatView::lb_defPercent)
            .Add("lb_defMinMax", &FriendDetailedStatView::lb_defMinMax)
            .Add("lb_hp", &FriendDetailedStatView::lb_hp)
            .Add("lb_hpPercent", &FriendDetailedStatView::lb_hpPercent)
            .Add("lb_hpMinMax", &FriendDetailedStatView::lb_hpMinMax)
            .Add("lb_attDelay", &FriendDetailedStatView::lb_attDelay)
            .Add("lb_attDelayMinMax", &FriendDetailedStatView::lb_attDelayMinMax)
            .Add("lb_criRate", &FriendDetailedStatView::lb_criRate)
            .Add("lb_criPoint", &FriendDetailedStatView::lb_criPoint)
            .Add("lb_pierce", &FriendDetailedStatView::lb_pierce)
            .Add("lb_avoid", &FriendDetailedStatView::lb_avoid)
            .Add("lb_moveSpeed", &FriendDetailedStatView::lb_moveSpeed);
    }
};
