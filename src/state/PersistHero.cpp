// The hero as a fighter: level and experience, hero point, the scaling of a party
// short of the point a zone asks for, base stats from the stat rules, the
// dungeon-rule test of an item, and the hero skill loadouts.

#include "state/PersistData.h"

#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "net/AccountRecords.h"
#include "state/GX.h"
#include "state/TextSplit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::int32_t kTopHeroLevel = 4999;

const HeroLevelDB* LevelRow(std::int32_t level) { return GX::gd->dicHeroLevelDB.Find(level); }
} // namespace

// ---- experience ------------------------------------------------------------------------

std::int64_t PersistData::GetHeroExp_GapCurrent(std::int32_t level, std::int64_t exp) const {
    const HeroLevelDB* row = LevelRow(level);
    return exp - (row ? row->hero_exp : 0);
}

std::int64_t PersistData::GetHeroExp_GapTotal(std::int32_t level) const {
    if (level > kTopHeroLevel) return 0;
    const HeroLevelDB* row = LevelRow(level);
    const HeroLevelDB* next = LevelRow(level + 1);
    // The table's top level has no next row: nothing more to gain.
    if (row == nullptr || next == nullptr) return 0;
    return next->hero_exp - row->hero_exp;
}

double PersistData::GetHeroExpScale(std::int32_t level, std::int64_t exp) const {
    const std::int64_t total = GetHeroExp_GapTotal(level);
    if (total <= 0) return 0.0;
    const double r = static_cast<double>(GetHeroExp_GapCurrent(level, exp)) / static_cast<double>(total);
    if (std::isnan(r) || r <= 0.0) return 0.0;
    return r > 1.0 ? 1.0 : r;
}

std::int32_t PersistData::GetHeroLevelByCurrentExp(std::int32_t level, std::int64_t exp) const {
    std::int32_t at = level;
    for (const HeroLevelDB* row = LevelRow(at); row != nullptr && exp >= row->hero_exp; row = LevelRow(at)) ++at;
    return at - 1;
}

// ---- hero point ------------------------------------------------------------------------

std::int32_t PersistData::HeroPointOf(const Page<EquipData, kEquipSlots>& page) const {
    std::int32_t sum = 0;
    for (const auto& item : page)
        if (item) sum += GX::gd->GetEquipPoint(item.get());
    return sum;
}

void PersistData::CalcHeroPoint() {
    hero_point = HeroPointOf(equipped_slot_equip[static_cast<std::size_t>(
        std::clamp(current_ui_slot_page_equip, 0, kPages - 1))]);
}

void PersistData::CalcPvpHeroPoint() { pvp_hero_point = HeroPointOf(equipped_pvp_equip); }

void PersistData::SetUnitStatDecrease(UnitData& unit) const {
    if (dungeon_point == 0 || hero_point >= dungeon_point) return;
    float ratio = static_cast<float>(hero_point) / static_cast<float>(dungeon_point);
    const float low = ReadOnly::Get().fMinDungeonPoint;
    const float high = ReadOnly::Get().fMaxDungeonPoint;
    ratio = std::max(low, std::min(high, ratio));
    unit.AttackPoint = static_cast<std::int64_t>(static_cast<float>(unit.AttackPoint) * ratio);
    unit.DefensePoint = static_cast<std::int64_t>(static_cast<float>(unit.DefensePoint) * ratio);
    unit.MaxHealthPoint = static_cast<std::int64_t>(static_cast<float>(unit.MaxHealthPoint) * ratio);
    unit.HealthPoint = unit.MaxHealthPoint;
}

// ---- base stats --------------------------------------------------------------------------

void PersistData::CalcEquipStat(UnitData& unit, bool isDungeon, bool isPvp) const {
    if (unit.Level == 0) return;
    GameData& gd = *GX::gd;
    const std::int32_t level = unit.Level;
    const auto& option = gd.array_stat_option;
    unit.AttackPoint = gd.GetStat_attack(level, isDungeon, isPvp);
    unit.DefensePoint = gd.GetStat_defense(level, isDungeon, isPvp);
    unit.HealthPoint = gd.GetStat_health(level, isDungeon, isPvp);
    unit.MaxHealthPoint = unit.HealthPoint;
    unit.AttackSpeed = gd.GetStat_attack_speed(level, isDungeon);
    unit.AttackDelay = gd.GetStat_attack_delay();
    unit.MoveSpeed = gd.GetStat_move_speed(isDungeon, isPvp);
    unit.AvoidRate = gd.GetStat_avoid_rate(level);
    unit.CriticalPoint = gd.GetStat_critical_point(level, isDungeon, isPvp);
    unit.CriticalRate = gd.GetStat_critical_rate(level);
    unit.SetPiercePoint(static_cast<std::int32_t>(gd.GetStat_pierce_point(level)));
    unit.BlockRate = option[40];
    unit.BlockDamageBaseRate = option[43];
    unit.SkillPoint = option[4];
    unit.SkillCoolDown = gd.GetLimit_skill_cool_down(option[5]);
    unit.FriendAttackPoint = option[13];
    unit.FriendDefensePoint = option[14];
    unit.FriendHealthPoint = option[15];
    unit.EliteBossAttackPoint = option[18];
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(unit.Resist.size()); ++i)
        unit.Resist[static_cast<std::size_t>(i)] = gd.GetStat_Resist(i, isPvp);
}

bool PersistData::IsDungeonRuleEquip(const EquipData* item) const {
    if (item == nullptr) return false;
    using GameType::E_DUNGEON_RULE;
    for (const E_DUNGEON_RULE rule : {E_DUNGEON_RULE::H_EQUIP_GRADE01, E_DUNGEON_RULE::H_EQUIP_GRADE02,
                                      E_DUNGEON_RULE::H_EQUIP_GRADE03, E_DUNGEON_RULE::H_EQUIP_GRADE04}) {
        const std::int32_t grade = GX::gd->IsLimitDungeonRule(rule);
        if (grade > 0 && item->Grade == grade) return true;
    }
    return false;
}

// ---- hero skills -------------------------------------------------------------------------

std::string PersistData::SkillListText(const SkillGrid& grid) {
    std::string text;
    for (const auto& row : grid)
        for (const auto& cell : row) text += cell + "/";
    return text;
}

void PersistData::LoadSkillGrid(SkillGrid& grid, std::string_view text) {
    // Cells are filled row by row; pieces beyond the 15 cells are ignored.
    std::size_t at = 0;
    for (std::string_view piece : state::Split(text, '/', false)) {
        if (at == kSkillRows * kSkillSlots) break;
        grid[at / kSkillSlots][at % kSkillSlots] = std::string(piece);
        ++at;
    }
}

std::string PersistData::GetEquippedSkill_pvp_page(std::int32_t row, std::int32_t slot) const {
    if (row < 0 || row >= kSkillRows || slot < 0 || slot >= kSkillSlots) return "~";
    return equipped_pvp_skill[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
}

bool PersistData::IsActivatedSkill(std::string_view skillId) const {
    auto it = dicHeroSkills.find(skillId);
    return it != dicHeroSkills.end() && it->second && it->second->skill_level == 1;
}

void PersistData::CheckIsActivatedSkill() {
    for (auto& row : equippedHeroSkills)
        for (auto& cell : row)
            if (!IsActivatedSkill(cell)) cell = "~";
}

void PersistData::InitHeroSkill(const std::vector<T_WEB_USER_HERO_SKILL>& records) {
    dicHeroSkills.clear();
    SetHeroSkill(records);
}

void PersistData::SetHeroSkill(const std::vector<T_WEB_USER_HERO_SKILL>& records) {
    for (const auto& r : records) {
        auto it = dicHeroSkills.find(r.skill_id);
        if (it == dicHeroSkills.end() || !it->second) {
            dicHeroSkills[r.skill_id] = std::make_shared<T_WEB_USER_HERO_SKILL>(r);
        } else {
            it->second->skill_level = r.skill_level;
            it->second->skill_require_count = r.skill_require_count;
        }
    }
}
