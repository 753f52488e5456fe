#pragma once
// A stage for the skill tests: the unit fixture of the battle tests, skill-effect
// rows built in code and registered in the skill-effect table, and heroes.

#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UnitTestSupport.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "skills/CShotData.h"
#include "skills/SkillPack.h"
#include "state/GX.h"

#include <memory>
#include <string>
#include <vector>

namespace skill_test {

/// A skill-effect row with "~" in every text column it does not name.
inline SkillEffectDB Row(std::string apply_type, std::string skill_code, float value1 = 0, float value2 = 0) {
    SkillEffectDB row;
    row.skilleffect_id = apply_type + ":" + skill_code;
    for (std::string* text : {&row.skilleffect_name, &row.check, &row.check_value_str, &row.target_1,
                              &row.target_2, &row.target_skill, &row.buff_type, &row.buff_icon,
                              &row.option_type_1, &row.option_type_2, &row.add_effect})
        *text = "~";
    row.apply_type = std::move(apply_type);
    row.skill_code = std::move(skill_code);
    row.option_value_1 = value1;
    row.option_value_2 = value2;
    row.incidence_rate = 100;
    return row;
}

class SkillTest : public battle_test::UnitTest {
protected:
    SkillTest() {
        RegisterHeroTemplateTypes();
        gd = &GameData::GetInstance();
    }

    /// Puts a row in the skill-effect table under its id and returns the stored row
    /// (valid until the next row is added).
    const SkillEffectDB* AddRow(const SkillEffectDB& row) {
        gd->skillEffectDBDic.TryAdd(row.skilleffect_id, row);
        return gd->skillEffectDBDic.Find(row.skilleffect_id);
    }

    /// A hero on the stage, registered as the stage's hero.
    HeroUnit& MakeHero() {
        auto& hero = engine.CreateObject("Hero").AddComponent<HeroUnit>();
        hero.unitType = E_UnitType::HERO;
        hero.gm = gm;
        gm->cHero = &hero;
        return hero;
    }

    static std::vector<std::shared_ptr<CShotData>> Shots(std::size_t n) {
        std::vector<std::shared_ptr<CShotData>> shots;
        for (std::size_t i = 0; i < n; ++i)
            shots.push_back(std::make_shared<CShotData>());
        return shots;
    }

    GameData* gd = nullptr;
};

} // namespace skill_test
