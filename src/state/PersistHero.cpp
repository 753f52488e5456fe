// The hero as a fighter: level and experience, hero point, the scaling of a party
// short of the point a zone asks for, base stats from the stat rules, the
// dungeon-rule test of an item, and the hero skill loadouts.

#include "data/GameData.h"
#include "data/UnitTables.h"
#include "data/ReadOnly.h"
#include "wire/AccountRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

#include <algorithm>
#include <cmath>

namespace {
// Works out hero levels, the experience bar, zone scaling and skill loadouts from the level table
// and the player state. The experience functions treat hero_exp as a running total at which a
// level begins, so differences between rows give the progress inside a level. Scaling weakens a
// unit in place and relies on hero_point being current. Skill grids are turned to and from
// slash-separated text, and "~" marks an empty cell.
constexpr std::int32_t kTopHeroLevel = 4999;

const HeroLevelDB* LevelRow(std::int32_t level) {
    // Null when the table has no such level; callers must test for it.
    return GX::gd->dicHeroLevelDB.Find(level);
}
} // namespace

// ---- experience ------------------------------------------------------------------------

std::int64_t PersistData::GetHeroExp_GapCurrent(std::int32_t level, std::int64_t exp) const {
    const HeroLevelDB* row = LevelRow(level);
    // With 1500 experience and a level starting at 1000 this gives 500. A missing row counts as a
    // start of 0.
    return exp - (row ? row->hero_exp : 0);
}

std::int64_t PersistData::GetHeroExp_GapTotal(std::int32_t level) const {
    if (level > kTopHeroLevel) return 0;
    const HeroLevelDB* row = LevelRow(level);
    const HeroLevelDB* next = LevelRow(level + 1);
    // The table's top level has no next row: nothing more to gain.
    if (row == nullptr || next == nullptr) return 0;
    // A level starting at 1000 with the next at 1800 spans 800.
    return next->hero_exp - row->hero_exp;
}

double PersistData::GetHeroExpScale(std::int32_t level, std::int64_t exp) const {
    const std::int64_t total = GetHeroExp_GapTotal(level);
    // Also guards the division below, since a level without a next row has a span of 0.
    if (total <= 0) return 0.0;
    const double r = static_cast<double>(GetHeroExp_GapCurrent(level, exp)) / static_cast<double>(total);
    if (std::isnan(r) || r <= 0.0) return 0.0;
    // Held between 0 and 1 for the bar: 500 of 800 gives 0.625, and experience past the level's
    // end gives 1.
    return r > 1.0 ? 1.0 : r;
}

std::int32_t PersistData::GetHeroLevelByCurrentExp(std::int32_t level, std::int64_t exp) const {
    // Climbs while the experience reaches the row's start, then steps back one. With starts of
    // 200, 350 and 500 for levels 3, 4 and 5, level 3 and 400 experience stop at 5 and return 4.
    // If the starting level is not reached or has no row, the result is level - 1.
    std::int32_t at = level;
    for (const HeroLevelDB* row = LevelRow(at); row != nullptr && exp >= row->hero_exp; row = LevelRow(at))
        ++at;
    return at - 1;
}

// ---- scaling to the point a zone asks for --------------------------------------------

void PersistData::SetUnitStatDecrease(UnitData& unit) const {
    // A zone that asks for no point, or a party that meets it, leaves the unit as it is; this also
    // keeps the division from having a zero divisor.
    if (dungeon_point == 0 || hero_point >= dungeon_point) return;
    float ratio = static_cast<float>(hero_point) / static_cast<float>(dungeon_point);
    const float low = ReadOnly::Get().fMinDungeonPoint;
    const float high = ReadOnly::Get().fMaxDungeonPoint;
    ratio = std::max(low, std::min(high, ratio));
    // Scales the values the unit holds now and drops the fraction: 300 of 400 points turns 1000
    // into 750 if the limits allow 0.75. A second call would scale again, so base stats must be
    // written afresh first.
    unit.AttackPoint = static_cast<std::int64_t>(static_cast<float>(unit.AttackPoint) * ratio);
    unit.DefensePoint = static_cast<std::int64_t>(static_cast<float>(unit.DefensePoint) * ratio);
    unit.MaxHealthPoint = static_cast<std::int64_t>(static_cast<float>(unit.MaxHealthPoint) * ratio);
    // Follows the scaled maximum, so the unit starts at full health.
    unit.HealthPoint = unit.MaxHealthPoint;
}

// ---- hero skills -------------------------------------------------------------------------

std::string PersistData::SkillListText(const SkillGrid& grid) {
    std::string text;
    for (const auto& row : grid)
        for (const auto& cell : row)
            text += cell + "/";
    return text;
}

void PersistData::LoadSkillGrid(SkillGrid& grid, std::string_view text) {
    // Cells are filled row by row; pieces beyond the 15 cells are ignored.
    std::size_t at = 0;
    for (std::string_view piece : state::Split(text, '/', false)) {
        if (at == kSkillRows * kSkillSlots) break;
        // Piece number kSkillSlots starts the second row. Cells for which the text has no piece
        // keep their earlier content.
        grid[at / kSkillSlots][at % kSkillSlots].assign(piece.data(), piece.size());
        ++at;
    }
}

std::string PersistData::GetEquippedSkill_pvp_page(std::int32_t row, std::int32_t slot) const {
    // An index outside the grid reads like an empty cell.
    if (row < 0 || row >= kSkillRows || slot < 0 || slot >= kSkillSlots) return "~";
    return equipped_pvp_skill[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
}

bool PersistData::IsActivatedSkill(std::string_view skillId) const {
    auto it = dicHeroSkills.find(skillId);
    // Only level 1 exactly counts as activated; an unknown skill or a null record does not.
    return it != dicHeroSkills.end() && it->second && it->second->skill_level == 1;
}

void PersistData::CheckIsActivatedSkill() {
    // Needs dicHeroSkills to be filled first, since with an empty map each cell would be reset.
    // The PVP grid is not touched.
    for (auto& row : equippedHeroSkills)
        for (auto& cell : row)
            if (!IsActivatedSkill(cell)) cell = "~";
}

void PersistData::InitHeroSkill(const std::vector<T_WEB_USER_HERO_SKILL>& records) {
    // Unlike SetHeroSkill alone, this drops skills the new records do not name.
    dicHeroSkills.clear();
    SetHeroSkill(records);
}

void PersistData::SetHeroSkill(const std::vector<T_WEB_USER_HERO_SKILL>& records) {
    for (const auto& r : records) {
        auto it = dicHeroSkills.find(r.skill_id);
        if (it == dicHeroSkills.end() || !it->second) {
            dicHeroSkills[r.skill_id] = std::make_shared<T_WEB_USER_HERO_SKILL>(r);
        } else {
            // The held record is kept and only these two fields change, so pointers to it see the
            // new level.
            it->second->skill_level = r.skill_level;
            it->second->skill_require_count = r.skill_require_count;
        }
    }
}
