#pragma once
// A stage for the party tests: a fixture account (a level-10 hero and companions in
// party slots 0, 2 and 5), hero and companion templates built in code, a party camp
// with its standing points, and a recording table of skill-effect appliers.

#include "BattleTestSupport.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"
#include "skills/EquipSetSkill.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FriendData;
class FriendUnit;
class UnitCamp;
struct SkillEffectDB;

namespace engine {
class TemplateLibrary;
}

namespace party_test {

/// One call of a skill-effect applier.
struct Applied {
    std::string kind; ///< "stat_friend", "unit", "hit", "stat_hero", "shot"
    std::string effect;
    const void* target; ///< the unit or the shot record
};

/// An equip-set special skill that notes the units it fires on.
class SpecialSkillProbe : public EquipSetSpecialSkill {
public:
    std::vector<BaseUnit*>* log = nullptr;
    void Active(BaseUnit* unit) override { log->push_back(unit); }
};

class PartyTest : public battle_test::BattleTest {
protected:
    /// Companions of the fixture account by party slot.
    struct Member {
        std::int32_t slot;
        std::string id;
        std::string attackType;
    };
    inline static const std::vector<Member> kParty = {
        {0, "F_A", "tanker"}, {2, "F_B", "ranger"}, {5, "F_C", "healer"}};

    PartyTest();
    ~PartyTest() override;

    engine::TemplateLibrary& Library();

    /// A unit template with a 1 x 1 body on the unit layer.
    void AddUnitTemplate(const std::string& path, const std::string& type);
    void AddUnitTemplate(const std::string& path, const std::string& type, engine::Json unit);

    /// A companion row, its template and its place on the current party page.
    std::shared_ptr<FriendData> AddCompanion(std::int32_t slot, const std::string& id,
                                             const std::string& attackType,
                                             const std::string& templateId = {});

    /// A skill with its effects, given to a companion's first skill place.
    void GiveSkill(const std::string& companion, const std::string& skillId,
                   std::vector<SkillEffectDB> effects, std::int32_t limitCount = 0,
                   std::int32_t coolTime = 0);

    static SkillEffectDB Effect(const std::string& id, const std::string& apply, const std::string& target);

    /// The party camp of the stage, created (and so set up) now.
    UnitCamp& MakeCamp(bool blocked = false);

    /// A stage start as the stage manager makes it: the party, then its start positions.
    void StartStage();

    [[nodiscard]] std::vector<std::int32_t> LivingSlots() const;

    /// The living companion of a party slot, or null.
    [[nodiscard]] FriendUnit* InSlot(std::int32_t slot) const;

    /// Kills a unit and runs frames until its death has been reported and its object is gone.
    void Kill(BaseUnit& unit);

    [[nodiscard]] std::vector<Applied> AppliedOf(const std::string& kind) const;

    /// The game-over flow has begun: the defeat overlay is shown.
    [[nodiscard]] bool GameOver() const { return defeatOverlay->ActiveSelf(); }

    std::vector<engine::GameObject*> layers;
    engine::GameObject* defeatOverlay = nullptr;
    UnitCamp* camp = nullptr;
    std::vector<Applied> applied;

private:
    void RecordAppliers();
};

} // namespace party_test
