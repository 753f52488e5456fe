/*
 * Computes where a companion's stats come from and writes the result into two panels. Rows gathers
 * the base value, hero option and other bonuses per stat, asks PartySkillPart for the skill share,
 * and returns plain rows. Show then finds the widgets by row name and fills them. Nothing is kept
 * between calls; the inputs come from the global game data and saved state.
 */
#include "screens/companions/FriendStatBreakdown.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>
#include <map>

// Walks the companion's own skills and adds up what their effects give for the stat, judged
// against the members of the current party page. The companion need not be on that page. Returns 0
// when it has no table row.
float FriendStatBreakdown::PartySkillPart(const FriendData& unit, const std::string& code, float value) {
    const GameData& gd = *GX::gd;
    const FriendDB* row = gd.GetUnitFriendDB(unit.UnitId);
    if (!row) return 0;
    std::vector<const FriendDB*> party;
    // Positions 0 to 5 are tried; empty ones and members without a table row are left out, so
    // party may hold fewer than six entries.
    for (std::int32_t position = 0; position < 6; ++position)
        if (const auto member = GX::pd->GetEquippedFriend_current_page(position))
            if (const FriendDB* kind = gd.GetUnitFriendDB(member->UnitId)) party.push_back(kind);
    float sum = 0;
    std::map<std::string, std::int32_t, std::less<>> seen;
    for (const std::string& id : row->skill_id) {
        if (id == "~") continue;
        const NewSkillDB* skill = gd.GetNewSkillDB(id);
        if (!skill) continue;
        // Counts by skill name, not id, so different ids with one name share a limit. With a limit
        // of 2, the third skill of that name gets count 3 and is skipped; a limit of 0 means no
        // limit.
        const std::int32_t count = ++seen[skill->skill_name];
        if (skill->limit_count != 0 && count > skill->limit_count) continue;
        for (const std::string& effectId : skill->add_effectList)
            if (const SkillEffectDB* effect = gd.GetSkillEffectDB(effectId))
                sum += gd.SetFriend_StatSkill_Check(effect, party, code, value, skill->limit_count);
    }
    return sum;
}

std::vector<FriendStatBreakdownRow> FriendStatBreakdown::Rows(const FriendData& c, bool S, bool O) {
    const GameData& gd = *GX::gd;
    const auto& hero = GX::pd->heroData;
    struct Source {
        // Also the name of the child object that Show looks up, so it must match the panel.
        const char* name;
        bool main;
        float base;
        float hero; // the hero's companion option, whole
        // Stat code matched by the skill effects; null marks a stat that gets no bonuses and shows
        // its base as total.
        const char* code;
        // Sum of the party skill, vehicle and own-skill bonuses. The flag S affects just the party
        // skill term.
        float other;
    };
    const Source sources[] = {
        {"Att", true, static_cast<float>(c.AttackPoint), hero ? std::trunc(hero->FriendAttackPoint) : 0.0f,
         "attack_up",
         static_cast<float>(gd.GetFriendSkillStat_attack_point(false, S) +
                            gd.GetVehicleStat_attack_point(false) + gd.GetFriendSelfStat_attack_point(c))},
        {"Def", true, static_cast<float>(c.DefensePoint), hero ? std::trunc(hero->FriendDefensePoint) : 0.0f,
         "defense_up",
         static_cast<float>(gd.GetFriendSkillStat_defense_point(false, S) +
                            gd.GetVehicleStat_defense_point(false) + gd.GetFriendSelfStat_defense_point(c))},
        {"Hp", true, static_cast<float>(c.HealthPoint), hero ? std::trunc(hero->FriendHealthPoint) : 0.0f,
         "health_up",
         static_cast<float>(gd.GetFriendSkillStat_health_point(false, S) +
                            gd.GetVehicleStat_health_point(false) + gd.GetFriendSelfStat_health_point(c))},
        {"Cri", true, c.CriticalPoint, 0, "critical_up",
         gd.GetFriendSkillStat_critical_point(false, S) + gd.GetVehicleStat_critical_point(false) +
             gd.GetFriendSelfStat_critical_point(c)},
        {"CriRate", false, c.CriticalRate, 0, "critical_rate_up",
         gd.GetFriendSkillStat_critical_rate(false, S) + gd.GetVehicleStat_critical_rate(false) +
             gd.GetFriendSelfStat_critical_rate(c)},
        {"AvoidRate", false, c.AvoidRate, 0, "avoid_rate_up",
         gd.GetFriendSkillStat_avoid_rate(false, S) + gd.GetVehicleStat_avoid_rate(false) +
             gd.GetFriendSelfStat_avoid_rate(c)},
        {"MoveSpeed", false, c.MoveSpeed, 0, "move_speed_up",
         static_cast<float>(gd.GetFriendSkillStat_move_speed_up(false, S)) +
             gd.GetVehicleStat_move_speed(false) + static_cast<float>(gd.GetFriendSelfStat_move_speed_up(c))},
        {"AttackDelay", false, c.AttackDelay, 0, nullptr, 0},
        {"PiercePoint", false, static_cast<float>(c.PiercePoint), 0, "pierce_up",
         static_cast<float>(gd.GetFriendSkillStat_pierce_point(false, S) +
                            gd.GetVehicleStat_pierce_point(false) + gd.GetFriendSelfStat_pierce_point(c))},
    };
    std::vector<FriendStatBreakdownRow> rows;
    for (const Source& s : sources) {
        FriendStatBreakdownRow r{s.name, s.main, s.base, s.base, 0, 0};
        if (s.code) {
            // The skill share is computed from the full value, hero option and other bonuses
            // included, even when O is false and they are not shown.
            const float skill = PartySkillPart(c, s.code, s.base + s.hero + s.other);
            // Move speed counts the other bonuses whether or not the others are shown.
            const bool counted = O || std::string_view(s.name) == "MoveSpeed";
            // Total equals base plus option plus skill. With base 100, hero 20, other 30 and a
            // skill share of 10, O true gives 100 + 20 + 40 = 160, and O false gives 100 + 0 + 10
            // = 110. Move speed has no hero part, so counting its other bonuses with O false keeps
            // the sum intact.
            r.total = skill + s.base + (counted ? s.hero + s.other : 0);
            r.option = O ? s.hero : 0;
            r.skill = skill + (counted ? s.other : 0);
        }
        rows.push_back(r);
    }
    return rows;
}

void FriendStatBreakdown::Show(engine::GameObject* mainPanel, engine::GameObject* subPanel,
                               const std::vector<FriendStatBreakdownRow>& rows, bool healer) {
    if (mainPanel) {
        // Both objects are switched on every call, so a panel reused for another companion does
        // not keep the earlier choice.
        if (auto* att = mainPanel->FindChild("Att")) att->SetActive(!healer);
        if (auto* heal = mainPanel->FindChild("Heal")) heal->SetActive(healer);
    }
    for (const auto& r : rows) {
        engine::GameObject* panel = r.main ? mainPanel : subPanel;
        // Rows emits "Att" for healers too; the numbers are redirected to the "Heal" object, since
        // "Att" was just hidden.
        const std::string name = r.name == "Att" && healer ? "Heal" : r.name;
        engine::GameObject* row = panel ? panel->FindChild(name) : nullptr;
        // A missing panel or row object skips that stat and the rest are still written.
        if (!row) continue;
        const std::pair<const char*, std::string> cells[] = {
            {"txt_num1", text::Format("{0:F2}%", r.total)},
            {"txt_num2", text::Format("[8EF5FFFF]{0:F2}%[-]", r.base)},
            {"txt_num4", text::Format("[FFB736FF]{0:F2}%[-]", r.option)},
            {"txt_num5", text::Format("[FF5959FF]{0:F2}%[-]", r.skill)},
        };
        // Missing child objects or labels are passed over, so a row may leave out some of the four
        // numbers.
        for (const auto& [child, value] : cells)
            if (auto* o = row->FindChild(child))
                if (auto* label = o->GetComponent<engine::Label>()) label->SetText(value);
    }
}
