/*
 * Formats one companion's stats into labels, combining final values from UnitData, rolls from
 * FriendData and the possible ranges from its table row.
 */
#include "screens/companions/FriendDetailedStatView.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/UnitTables.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"

namespace {
// Scales both ends of a roll range by the rank factor: factor 1.5 with 10 and 20 shows 15% to 30%.
std::string StatViewRange(float factor, float low, float high) {
    return text::Format("({0:f0}% ~ {1:f0}%)", factor * low, factor * high);
}
} // namespace

void FriendDetailedStatView::SetStatView(const UnitData& stats, const FriendData& unit) {
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit.UnitId);
    // Returns before touching a label, so the panel keeps its previous text.
    if (!row) return;
    // Ranks start at 1 and the list at 0. The entry is a percent, so 150 becomes a factor of 1.5.
    const float f = static_cast<float>(table::PlaceOr(row->rank, unit.Rank - 1, 0)) / 100.0f;
    GameData::SetUIAttackerOrHealer(lb_attack_or_heal_type.Get(), row);
    shop::SetText(lb_att, text::Format("{0:n0}", stats.AttackPoint));
    shop::SetText(lb_def, text::Format("{0:n0}", stats.DefensePoint));
    shop::SetText(lb_hp, text::Format("{0:n0}", stats.HealthPoint));
    shop::SetText(lb_attPercent, text::Format("{0:f1}%", unit.attPercent));
    shop::SetText(lb_defPercent, text::Format("{0:f1}%", unit.defPercent));
    shop::SetText(lb_hpPercent, text::Format("{0:f1}%", unit.hpPercent));
    shop::SetText(lb_attMinMax, StatViewRange(f, row->attack_point_min, row->attack_point_max));
    shop::SetText(lb_defMinMax, StatViewRange(f, row->defense_point_min, row->defense_point_max));
    shop::SetText(lb_hpMinMax, StatViewRange(f, row->health_point_min, row->health_point_max));
    // The stored roll runs over 10000 steps between the two limits: with limits 1.0 and 2.0, a
    // roll of 2500 gives 1.25.
    const float delay = row->attack_delay_min + (row->attack_delay_max - row->attack_delay_min) *
                                                    static_cast<float>(unit.init_unit_attack_delay) /
                                                    10000.0f;
    shop::SetText(lb_attDelay, text::Format("{0:f1}", delay));
    shop::SetText(lb_attDelayMinMax,
                  text::Format("({0} ~ {1})", row->attack_delay_min, row->attack_delay_max));
    shop::SetText(lb_criRate, text::Format("{0:f1} %", stats.CriticalRate));
    shop::SetText(lb_criPoint, text::Format("{0:f1} %", stats.CriticalPoint));
    shop::SetText(lb_pierce, text::Format("{0:f1}%", static_cast<float>(stats.PiercePoint)));
    shop::SetText(lb_avoid, text::Format("{0:f1}%", stats.AvoidRate));
    shop::SetText(lb_moveSpeed, text::Format("{0:f1}", stats.MoveSpeed));
}
