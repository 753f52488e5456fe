#pragma once
// The party camp: the player's side of a play stage. It builds the hero from the
// player state's hero record and up to six companions from the current party page,
// places them, hands the companions' party skills around, keeps origin copies of
// their base stats, re-arms the party at every stage start, revives companions,
// counts the stage time limit and carries the stat-up and speed-up boosts.

#include "battle/BaseCamp.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTimeStatData;
class FriendData;
class FriendUnit;
class HeroUnit;
class UIManager;
struct SkillEffectDB;

class UnitCamp : public BaseCamp {
public:
    static constexpr std::int32_t kPartySlots = 6;

    UnitCamp();
    UnitCamp(const UnitCamp&);

    // ---- data, in declared order ---------------------------------------------------------
    engine::Handle<HeroUnit> cHero;
    /// The hero's standing point: the world position of this scene object.
    engine::Handle<engine::GameObject> pos_hero;
    /// The companions' standing points by slot: x is an offset from the hero's x, y absolute.
    std::vector<engine::Vec2> pos_friends;
    std::vector<engine::Handle<FriendUnit>> friendUnitList; ///< living companions in the order they were made
    std::vector<engine::Handle<FriendUnit>> tempDeadFriendUnitList; ///< those re-made in one step
    std::vector<std::int32_t> deadFriendPartyIdxList; ///< party slots of the dead, in order of death
    std::vector<engine::Handle<FriendUnit>>
        destroyUnitOnNextStageList; ///< summons to remove at the next start
    std::shared_ptr<UnitData> orgHeroData = std::make_shared<UnitData>();
    std::shared_ptr<UnitData> tempUnitData;
    std::array<std::shared_ptr<UnitData>, kPartySlots> orgFriendDataList{};
    bool isSpeedUp = false;
    float speedUpMoveSpeedRate = 0.0f;
    float speedUpAttackSpeedRate = 0.0f;
    bool isStatUp = false;
    float statUpAttackRate = 0.0f;
    float statUpDefenseRate = 0.0f;
    bool isSkillSpeedUp = false;
    float LimitTime = 0.0f;      ///< stage time limit in seconds, 0 = none
    float LimitTime_flew = 0.0f; ///< seconds counted against the limit
    bool isPlayGame = false;
    bool isRevived = false;
    bool hasUnitOption = true;

    // ---- camp slots ------------------------------------------------------------------------
    void PlayGame() override;
    void StopGame() override {}
    engine::GameObject* CreateUnit(const std::string& uid, E_UnitType type) override;
    std::shared_ptr<UnitData> MakeUnitData(BaseUnit* cUnit) override;
    void UnitDead(engine::GameObject* unit) override;
    /// The living companions.
    [[nodiscard]] std::vector<BaseUnit*> GetFriendList() override;

    // ---- party ---------------------------------------------------------------------------
    void InitData();
    void CreatePlayer();
    void CreateFriends();
    void ResetHero();
    void ResetFriends();
    /// Makes the companion of a party slot; null for an empty or barred slot.
    FriendUnit* CreateFriend_unitData(std::int32_t idx);
    std::shared_ptr<UnitData> CreateFriend_unitData_by_friendData(const FriendData& data, std::int32_t idx,
                                                                  const std::string* changeUid);
    [[nodiscard]] bool IsDungeonRuleFriend(const UnitData& friendData) const;
    [[nodiscard]] bool IsEvolutionFriend(const std::string& uid) const;
    [[nodiscard]] bool IsNoFriend() const;
    [[nodiscard]] std::vector<FriendUnit*> GetFriendUnits() const;
    [[nodiscard]] const std::vector<std::int32_t>& GetDeadFriendList() const {
        return deadFriendPartyIdxList;
    }

    // ---- stats ---------------------------------------------------------------------------
    void SetHeroStat();
    void SetHeroStatDecrease();
    void SetOriginHeroStat(const UnitData* data);
    void SetUnitDataToOrgUnitData_friend(const UnitData& friendUnitData, std::int32_t idx);
    virtual void RefreshHeroStatus();

    // ---- party skills ----------------------------------------------------------------------
    void SetSkillFriendToHero();
    void SetSkillFriendToFriend(const std::vector<engine::Handle<FriendUnit>>& targetList);
    void SetSkillOptionToFriend(const SkillEffectDB& effDB,
                                const std::vector<engine::Handle<FriendUnit>>& unitList, float value);
    void SetSkillEffect_unit_option_target_friend(const SkillEffectDB& sEDB,
                                                  const std::vector<engine::Handle<FriendUnit>>& unitList,
                                                  float value);
    void SetSkillEffect_unit_option_target_friend(const std::vector<engine::Handle<FriendUnit>>& unitList);

    // ---- placement and control ---------------------------------------------------------------
    virtual void ResetToStartPos();
    void SetFriendPosition(FriendUnit* cFriend, std::int32_t idx);
    virtual void StopUnit();
    void PauseUnit(bool value, float releaseTime);
    void PlayIdle();
    /// The hero's x, which the camera of a blocked map frames; 0 without a living hero.
    [[nodiscard]] virtual float GetCamTargetUnitPosX() const;
    [[nodiscard]] bool IsFullHp() const;
    /// The hero's standing point (the origin when the scene sets none).
    [[nodiscard]] engine::Vec2 PosHero() const;
    /// A companion slot's standing point (the origin for a slot the scene sets none for).
    [[nodiscard]] engine::Vec2 PosFriend(std::int32_t idx) const;

    // ---- revival ---------------------------------------------------------------------------
    /// The hero's revival row when it may revive now (its cool-down then starts), else null.
    virtual std::shared_ptr<CTimeStatData> CheckRevival();
    void Revive();
    void RevivalFriend(std::int32_t index, float revivalHp);
    virtual void RevivalAllFriend(float revivalHp);

    // ---- time limit ------------------------------------------------------------------------
    void SetLimitTime();
    /// One tick of 0.1 s of the time limit.
    virtual void CalcLimitTime();

    // ---- boosts ----------------------------------------------------------------------------
    virtual void SetStatUp();
    void RestoreStatUp();
    virtual void SetSpeedUp();
    void RestoreSpeedUp();
    void SetDivineFriends(float time);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseCamp::Fields(f);
        f.Add("pos_hero", &UnitCamp::pos_hero).Add("pos_friends", &UnitCamp::pos_friends);
    }

private:
    void OnCreate() override;
    /// Re-makes a dead slot with its hit points scaled; null when it cannot be made.
    FriendUnit* ReviveSlot(std::int32_t partyIdx, float revivalHp);
    [[nodiscard]] HeroUnit* Hero() const;
    [[nodiscard]] UIManager* Hud() const;
};
