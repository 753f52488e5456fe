#pragma once
// One side of a PVP match, the component on the side's unit layer: it builds the hero
// and up to six companions from a stored PVP loadout (spawn points, the PVP stat rules,
// the companions' skills shared with each other and with the hero), counts the living
// units that decide the match, keeps its units inside the arena, answers the camera's
// target and the front unit, revives companions and holds the side's special skills.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/template/ChildLookups.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BaseUnit;
class CTimeStatData;
class EquipSetSpecialSkill;
class FriendUnit;
class OtherUserInfo;
class PVPBattleUI;
class PVPGameManager;
class PVPHeroUnit;
struct SkillEffectDB;

class PVPCamp : public engine::Component {
public:
    /// The hero's and each companion's place in the side's spawn template.
    static void Lookups(engine::ChildLookups& l);
    PVPCamp();
    PVPCamp(const PVPCamp&);

    static constexpr std::size_t kPartySlots = 6;
    /// Units are kept within this x either side of the arena's centre.
    static constexpr float kArenaHalfWidth = 5.5f;
    /// How far the companions stand back from the line while the intro ends.
    static constexpr float kFriendStepBack = 2.3f;

    // ---- data, in declared order ---------------------------------------------------------
    engine::Handle<PVPGameManager> cPVPGM;
    engine::Handle<PVPBattleUI> cBattleUI;
    bool is_player = false;
    std::shared_ptr<OtherUserInfo> cOtherUserInfo;
    engine::Vec3 pos_create_hero{0, 0, 0};
    std::array<engine::Vec3, kPartySlots> pos_create_friend{};
    engine::Handle<PVPHeroUnit> cHero;
    std::vector<engine::Handle<FriendUnit>> list_friend_unit;
    std::int32_t idx_total_unit_count = 0;
    std::map<std::string, std::shared_ptr<EquipSetSpecialSkill>, std::less<>> dic_equip_set_special_skill;
    bool isInit = false;
    std::vector<BaseUnit*> list_all_unit;

    void Init(PVPGameManager* manager, bool isPlayer);
    void InitLink();
    void ResetGame();
    void ClearCamp();
    void CreateUnitSetting();
    std::int32_t CreateHero();
    std::int32_t CreateFriends();
    /// Counts a death, except of a summoned unit.
    void UnitDead(BaseUnit* unit);
    [[nodiscard]] bool IsPvpOver() const { return idx_total_unit_count < 1; }
    void ReadyBattle_HideFriend();
    void ReadtBattle_ActiveFriend();
    void MoveAniFriend(float posx);
    void IdleAniFriend();
    [[nodiscard]] float GetCamTargetUnitPosX() const;
    [[nodiscard]] BaseUnit* GetFirstUnit();
    void UpdataCamp();
    [[nodiscard]] const std::vector<engine::Handle<FriendUnit>>& GetFriendList() const { return list_friend_unit; }
    void RevivalAllFriend(float healRate);
    void RevivalFriend(std::int32_t, float) {}
    [[nodiscard]] std::int32_t GetFriendAttackType(std::int32_t) const { return 0; }
    [[nodiscard]] std::vector<std::int32_t> GetDeadFriendUnitIndex() const;
    std::shared_ptr<CTimeStatData> CheckRevival();
    void ClearEquipSpecialSkill() { dic_equip_set_special_skill.clear(); }
    /// Registers a skill under its code; a code already there keeps its first skill.
    void AddSpecialSkill(const std::string& key, std::shared_ptr<EquipSetSpecialSkill> skill);
    [[nodiscard]] bool IsContainSpecialSkills(std::string_view key) const;
    [[nodiscard]] bool IsReadySpecialSkills(std::string_view key, BaseUnit* unit) const;
    void ActiveSpecialSkill(std::string_view key, BaseUnit* unit);
    void SetSkillFriendToFriend(const std::vector<engine::Handle<FriendUnit>>& targetList);
    void SetSkillFriendToHero();
    void SetSkillOptionToFriend(const SkillEffectDB& effDB, const std::vector<engine::Handle<FriendUnit>>& unitList,
                                float value);

    /// The PVP stat rules of a built unit: knock-back resistance x global row 142 and the
    /// attack x global row 146 / 10000, through single precision as the rule states.
    static void ApplyPvpStatRules(BaseUnit& unit);
    /// The attack of that rule: the attack as a float times rate / 10000, truncated.
    [[nodiscard]] static std::int64_t ScaledAttack(std::int64_t attack, float rate);

private:
    /// A companion of the loadout's party slot at the position, with its match stats and
    /// link; null when it cannot be made.
    FriendUnit* MakeFriend(std::size_t slot, engine::Vec3 position);
    /// The facing of the side's units.
    [[nodiscard]] std::int32_t Direction() const { return is_player ? 1 : -1; }
};
