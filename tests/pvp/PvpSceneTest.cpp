// The PVP scene on its own, on the virtual clock: two stored loadouts built in the
// test, no server (requests fail at once and are counted by path).

#include "app/AppRuntime.h"
#include "battle/BattleCamera.h"
#include "battle/FriendUnit.h"
#include "battle/PartySkillShare.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "engine/physics/BoxCollider2D.h"
#include "pvp/match/PVPAnimController.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPBattleUI_PvpResult.h"
#include "pvp/match/PVPCamp.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPHeroUnit.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPScenePopups.h"
#include "pvp/match/PVPSlot_Friend_HpBar.h"
#include "pvp/match/PVPUIManager.h"
#include "skills/EquipSetSpecialSkill.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"
#include "PvpFixtures.h"
#include "ui/PopAnimCtrl.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

#include <cmath>

namespace {

using Battle = PVPGameManager::E_Pvp_Battle_Type;
using GameType::E_PVPResultStatus;

void SetGlobalRow(std::int32_t row, const std::string& value) {
    SPEC_GLOBALDATA record;
    record.nGlobalIndex = row;
    record.GlobalValue = value;
    GX::gd->specGlobalData.TryAdd(row, record);
}

std::string StatText(std::int64_t attack, std::int64_t hp) {
    std::string text = "Stat=" + std::to_string(attack) + "/10/" + std::to_string(hp) + "/100/100/150/0/5000/1000/0/";
    for (int i = 0; i < 8; ++i) text += i >= 4 && i < 7 ? "3000/" : "0/";
    for (int i = 0; i < 9; ++i) text += "0/";
    return text + ":Resist=0/0/0/0/0/0/0/0/0/:Vehicle=:SetPluse=:Alchemy=";
}

/// A stored account: the hero's stats, companions by party slot ("" leaves a slot empty).
T_WEB_ACCOUNT_OTHER_USER_INFO Account(std::int32_t index, const std::string& name, std::vector<std::string> party,
                                      std::int32_t streak = 0, std::int64_t attack = 300, std::int64_t hp = 5000) {
    T_WEB_ACCOUNT_OTHER_USER_INFO reply;
    reply.tbl_user_other_info.emplace();
    reply.tbl_user_other_info->hero_name = name;
    reply.tbl_user_other_info->user_level = 10;
    reply.tbl_user_other_info->user_sex = "M";
    reply.tbl_user_option_other_info.emplace();
    reply.tbl_user_option_other_info->pvp_total_stat = StatText(attack, hp);
    reply.tbl_user_friend_list_other_info.emplace();
    std::string list;
    for (std::size_t i = 0; i < party.size(); ++i) {
        if (party[i].empty()) {
            list += "0/";
            continue;
        }
        T_WEB_USER_FRIEND_OTHERINFO unit;
        unit.unit_uid = index * 100 + static_cast<std::int64_t>(i) + 1;
        unit.unit_id = party[i];
        unit.unit_level = 5;
        unit.unit_rank = 1;
        reply.tbl_user_friend_list_other_info->push_back(unit);
        list += std::to_string(unit.unit_uid) + "/";
    }
    reply.tbl_user_option_other_info->pvp_friend_list = list;
    T_WEB_PVP_RANKING_LIST row;
    row.user_index = index;
    row.pvp_score = 1000;
    row.pvp_tier_id = 7;
    row.continue_count = streak;
    row.hero_name = name;
    reply.tbl_pvp_ranking_list = std::vector<T_WEB_PVP_RANKING_LIST>{row};
    return reply;
}

class PvpSceneTest : public pvp_test::PvpOfflineTest {
protected:
    PvpSceneTest() {
        for (const auto& [row, value] : std::vector<std::pair<int, std::string>>{
                 {97, "1800"}, {122, "5"}, {125, "1800"}, {142, "2"}, {145, "180"}, {146, "10000"}})
            SetGlobalRow(row, value);
        for (int i = 1; i <= 6; ++i) {
            FriendDB row;
            row.unit_id = "F_00" + std::to_string(i);
            row.unit_grade = 2;
            GX::gd->dicUnitFriendDB.TryAdd(row.unit_id, row);
        }
        failed = VHSendManager::Instance().onExchangeFailed.Connect(
            [this](const VHSendCommand& command) { sent.push_back(command.GetPath()); });
    }

    /// Loads the scene with the two accounts stored and both sides built.
    void Enter(const T_WEB_ACCOUNT_OTHER_USER_INFO& player, const T_WEB_ACCOUNT_OTHER_USER_INFO& opponent) {
        GX::pd->SetPvpPlayer_UserInfo(&player);
        GX::pd->SetPvpOpponent_UserInfo(&opponent);
        engine.GetScenes().Load("PVPScene");
        pvp = engine.FindComponent<PVPGameManager>();
        ASSERT_NE(pvp, nullptr);
        engine.AdvanceSeconds(1.8); // the door (0.75 s) and the lobby slide (1 s)
        pvp->CreatePvpUnit();
        pvp->SetActiveUnitLayer(true); // as the ready screen shows them
    }
    void Enter() { Enter(Account(1, "me", {"F_001", "F_002"}), Account(2, "rival", {"F_003"})); }

    /// The match state BATTLE, as the countdown's end leaves it.
    void Battle() {
        pvp->cUIManager->StartBattle(); // the battle HUD shown
        pvp->e_pvp_type_battle = Battle::BATTLE;
        pvp->StartPVP();
    }

    PVPCamp& Mine() { return *pvp->cPlayerCamp.Get(); }
    PVPCamp& Theirs() { return *pvp->cOpponentCamp.Get(); }
    PVPBattleUI& Hud() { return *pvp->cUIManager->cBattleUI.Get(); }
    std::size_t SentTo(const std::string& path) const { return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), path)); }

    PVPGameManager* pvp = nullptr;
    std::vector<std::string> sent;
    engine::Connection failed;
};

// ---- the manager -------------------------------------------------------------------------------

TEST_F(PvpSceneTest, TheCameraStepsAtMostAFrameStepTowardTheMiddleAndZoomsByItsDistance) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    pvp->SetPause(false);
    for (PVPCamp* camp : {&Mine(), &Theirs()}) camp->cHero->forceStop = true;
    auto place = [&](float mine, float theirs) {
        Mine().cHero->GetTransform().SetPosition({mine, 0, 0});
        Theirs().cHero->GetTransform().SetPosition({theirs, 0, 0});
    };
    const auto& cam = pvp->camera;
    struct Case {
        float mine, theirs, from, x;
    } cases[] = {
        {3, 3, 0, 0.04f},         // far goal: one step
        {0.02f, 0.02f, 0, 0.02f}, // near goal: reached
        {-3, -3, 0, -0.04f},      // the other way
        {3, 3, 2.09f, 2.1f},      // held at the bound
    };
    for (const Case& c : cases) {
        place(c.mine, c.theirs);
        engine::Vec3 p = cam->GetTransform().LocalPosition();
        p.x = c.from;
        cam->GetTransform().SetLocalPosition(p);
        engine.Frame();
        EXPECT_NEAR(cam->GetTransform().LocalPosition().x, c.x, 1e-5) << c.mine << " from " << c.from;
        EXPECT_NEAR(cam->zoomFactor, std::fabs(c.x) / 2.1f * 0.2f + 1.0f, 1e-5);
    }
    EXPECT_NEAR(cam->zoomFactor, 1.2f, 1e-5) << "1.2 at the bound";
}

TEST_F(PvpSceneTest, TheTimeLimitCountsFramesUnderASecondAndEndsTheMatchOnceAsLost) {
    Enter();
    Battle();
    for (PVPCamp* camp : {&Mine(), &Theirs()}) camp->cHero->forceStop = true;
    pvp->limit_time_pvp = 5.0f;
    engine.LongFrame(0.99f);
    EXPECT_NEAR(pvp->limit_time_pvp, 4.01f, 1e-4) << "a 0.99 s frame counts";
    engine.LongFrame(1.0f);
    EXPECT_NEAR(pvp->limit_time_pvp, 4.01f, 1e-4) << "a frame of 1 s is a stall";
    pvp->limit_time_pvp = 0.01f;
    engine.Frame();
    EXPECT_EQ(pvp->limit_time_pvp, 0.0f);
    EXPECT_EQ(Hud().lb_time->text, "00.00");
    EXPECT_EQ(pvp->e_pvp_type_battle, Battle::ANIMATION);
    EXPECT_TRUE(Hud().cPVPResult->obj_lose->ActiveSelf());
    engine.AdvanceSeconds(1.0);
    pvp->UnitDead(Theirs().cHero.Get(), -1);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u) << "the match ends once";
}

TEST_F(PvpSceneTest, BothLastUnitsDyingInOneFrameEndTheMatchByTheFirstDeath) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    Battle();
    EXPECT_EQ(Mine().idx_total_unit_count, 1);
    pvp->UnitDead(Theirs().cHero.Get(), -1);
    pvp->UnitDead(Mine().cHero.Get(), 1);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u);
    EXPECT_TRUE(Hud().cPVPResult->obj_win->ActiveSelf()) << "the opponent's side fell first: a win";
    EXPECT_EQ(Mine().idx_total_unit_count, 1) << "the later death is not counted";
}

TEST_F(PvpSceneTest, HitSoundsAreCappedPerSecondByOwnerKind) {
    Enter();
    auto& audio = engine::Audio::Of(engine);
    const std::size_t before = audio.Events().size();
    BaseUnit* hero = Mine().cHero.Get();
    BaseUnit* companion = Mine().list_friend_unit[0].Get();
    for (int i = 0; i < 6; ++i) pvp->PlayHitSfx(hero, "hit");
    EXPECT_EQ(audio.Events().size() - before, 5u) << "the sixth hero hit is silent";
    for (int i = 0; i < 4; ++i) pvp->PlayHitSfx(companion, "hit");
    EXPECT_EQ(audio.Events().size() - before, 8u) << "the fourth companion hit is silent";
    engine.AdvanceSeconds(1.1);
    pvp->PlayHitSfx(hero, "hit");
    EXPECT_EQ(audio.Events().size() - before, 9u);
}

TEST_F(PvpSceneTest, TheSameOpponentTwiceRebuildsOnlyThePlayerSide) {
    Enter();
    const PVPHeroUnit* mine = Mine().cHero.Get();
    const PVPHeroUnit* theirs = Theirs().cHero.Get();
    engine.Frame();
    pvp->CreatePvpUnit();
    engine.Frame();
    EXPECT_NE(Mine().cHero.Get(), mine);
    EXPECT_EQ(Theirs().cHero.Get(), theirs);
    EXPECT_EQ(Mine().idx_total_unit_count, 3);
    EXPECT_EQ(Theirs().idx_total_unit_count, 2);
}

TEST_F(PvpSceneTest, ARevivedCompanionOfSlotTwoTakesTheSecondEntryAndStandsBesideItsHero) {
    Enter(Account(1, "me", {"F_001", "", "F_003"}), Account(2, "rival", {"F_004"}));
    Battle();
    ASSERT_EQ(Mine().list_friend_unit.size(), 2u) << "slots 0 and 2 make two entries";
    FriendUnit* second = Mine().list_friend_unit[1].Get();
    EXPECT_EQ(second->partyIndex, 2);
    second->SetHealthPoint(-second->statData.MaxHealthPoint() - 1);
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(Mine().list_friend_unit[1]) << "the dead companion is gone";
    EXPECT_EQ(Mine().idx_total_unit_count, 2);
    EXPECT_EQ(Mine().GetDeadFriendUnitIndex(), std::vector<std::int32_t>{2});
    pvp->RevivalAllFriend(0, 0.5f);
    EXPECT_FALSE(Mine().list_friend_unit[1]) << "direction 0 revives nobody";
    pvp->RevivalAllFriend(1, 0.5f);
    FriendUnit* revived = Mine().list_friend_unit[1].Get();
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(Mine().list_friend_unit.size(), 2u);
    EXPECT_EQ(revived->statData.HealthPoint(), revived->statData.MaxHealthPoint() / 2);
    EXPECT_EQ(Mine().idx_total_unit_count, 3);
    const float heroX = Mine().cHero->GetTransform().Position().x;
    EXPECT_NEAR(revived->GetTransform().Position().x,
                heroX + Mine().pos_create_friend[2].x - Mine().pos_create_hero.x, 1e-4);
}

TEST_F(PvpSceneTest, TheAttackRuleGoesThroughSinglePrecision) {
    struct Case {
        std::int64_t attack;
        float rate;
        std::int64_t scaled;
    } cases[] = {{1000, 10000, 1000}, {(1LL << 24) + 1, 10000, 1LL << 24}, {1001, 5000, 500}};
    for (const Case& c : cases) EXPECT_EQ(PVPCamp::ScaledAttack(c.attack, c.rate), c.scaled) << c.attack;
}

TEST_F(PvpSceneTest, ASharedSkillAppliesToAsManyCompanionsAsItsLimit) {
    NewSkillDB skill;
    skill.skill_id = "S_SHARE";
    skill.skill_name = "share";
    skill.add_effectList = {"E_SHARE"};
    SkillEffectDB effect;
    effect.skilleffect_id = "E_SHARE";
    GX::gd->skillEffectDBDic.TryAdd("E_SHARE", effect);
    for (int i = 1; i <= 3; ++i) GX::gd->dicUnitFriendDB.Find("F_00" + std::to_string(i))->skill_id = {"S_SHARE"};
    std::vector<FriendUnit*> units;
    for (int i = 1; i <= 3; ++i) {
        auto& unit = engine.CreateObject("F").AddComponent<FriendUnit>();
        unit.statData.UnitId("F_00" + std::to_string(i));
        units.push_back(&unit);
    }
    for (const auto& [limit, applied] : std::vector<std::pair<int, int>>{{1, 1}, {0, 3}}) {
        skill.limit_count = limit;
        GX::gd->newSkillDBDic.Remove("S_SHARE");
        GX::gd->newSkillDBDic.TryAdd("S_SHARE", skill);
        int count = 0;
        party_skill::ForEachPartySkillEffect(units, [&](const SkillEffectDB&) { ++count; });
        EXPECT_EQ(count, applied) << "limit " << limit;
    }
}

// ---- the hero ------------------------------------------------------------------------------------

/// A revival that is always ready and restores a fixed share.
class ReadyRevival : public EquipSetSpecialSkill {
public:
    bool IsOn(BaseUnit*) override { return true; }
    void Active(BaseUnit* unit) override { unit->statData.HealthPoint(100); }
};

TEST_F(PvpSceneTest, EachHeroTintsItsOwnMaterialsAndFallsBackToTheBaseWeapon) {
    Enter();
    PVPHeroUnit& mine = *Mine().cHero.Get();
    PVPHeroUnit& theirs = *Theirs().cHero.Get();
    EXPECT_NE(mine.mat_armor, theirs.mat_armor);
    engine.Frame(); // both idle in the lobby with the default colour
    mine.SetUnitColor(engine::Color{1, 0, 0, 1}, 1.0f);
    EXPECT_EQ(mine.mat_armor->GetColor("_AddColor").r, 1.0f);
    EXPECT_EQ(theirs.mat_armor->GetColor("_AddColor").r, 0.0f);
    ASSERT_TRUE(mine.template_weapon);
    EXPECT_EQ(mine.template_weapon->Name(), "W_BASE") << "no weapon: the base weapon";
}

TEST_F(PvpSceneTest, AHitBelowZeroDrawsZeroThenRevivesOrDies) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    Battle();
    PVPHeroUnit& mine = *Mine().cHero.Get();
    const std::int64_t max = mine.statData.MaxHealthPoint();
    pvp->AddSpecialSkill("yggdrasil", std::make_shared<ReadyRevival>(), 1);
    mine.SetHealthPoint(-(max + 500));
    EXPECT_EQ(Hud().lb_player_hp->text, "0 / " + std::to_string(max));
    EXPECT_EQ(Hud().spr_player_hp_fg->fillAmount, 0.0f);
    EXPECT_FALSE(mine.isDead) << "yggdrasil revived it";
    Mine().ClearEquipSpecialSkill();
    mine.SetHealthPoint(-(max + 500));
    EXPECT_TRUE(mine.isDead);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 0u);
    engine.AdvanceSeconds(0.75);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u) << "the death is reported 0.7 s later";
    EXPECT_TRUE(Hud().cPVPResult->obj_lose->ActiveSelf());
}

// ---- the HUD, the result and the popups ------------------------------------------------------------------

TEST_F(PvpSceneTest, TheHudWritesTheLimitTimeAndShowsStreaksOfTwoAndMore) {
    EXPECT_EQ(PVPBattleUI::FormatLimitTime(-0.5f), "00.00");
    EXPECT_EQ(PVPBattleUI::FormatLimitTime(9.5f), "09.50");
    EXPECT_EQ(PVPBattleUI::FormatLimitTime(125.456f), "125.46");
    Enter(Account(1, "me", {}, 1), Account(2, "rival", {}, 2));
    Hud().ReadyBattle();
    EXPECT_FALSE(Hud().lb_player_continue_record->Owner().ActiveSelf()) << "a streak of 1 is hidden";
    EXPECT_TRUE(Hud().lb_opponent_continue_record->Owner().ActiveSelf());
    EXPECT_EQ(Hud().lb_opponent_continue_record->text, "2 연승중");
    Hud().SetHeroHpBar(10, 0, 1);
    EXPECT_EQ(Hud().spr_player_hp_fg->fillAmount, 0.0f) << "a maximum of 0 fills nothing";
}

TEST_F(PvpSceneTest, TheBackKeyTogglesTheGiveUpPanelAndYesLoses) {
    Enter();
    Battle();
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_TRUE(Hud().cPVPGiveUp->Owner().ActiveSelf());
    EXPECT_TRUE(pvp->isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_FALSE(Hud().cPVPGiveUp->Owner().ActiveSelf());
    EXPECT_FALSE(pvp->isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    Hud().cPVPGiveUp->OpenUI();
    Hud().cPVPGiveUp->OnClick_Yes();
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u);
    EXPECT_TRUE(Hud().cPVPResult->obj_lose->ActiveSelf());
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(PvpSceneTest, TheResultIgnoresOkWhileItOpensAndTheTierRewardTakesTheFirstOk) {
    Enter();
    Battle();
    pvp->PVPOver(E_PVPResultStatus::E_WIN);
    T_WEB_PVP_FINISH_PVP reply;
    T_WEB_PVP_RANKING_LIST row;
    row.user_index = 1;
    row.pvp_score = 1030;
    row.pvp_tier_id = 6;
    reply.tbl_pvp_ranking_list = std::vector<T_WEB_PVP_RANKING_LIST>{row};
    reply.tier_reward_flag = 1;
    for (const auto& [id, grade] : std::vector<std::pair<int, int>>{{6, 2}, {7, 3}}) {
        PvpTierDB tier;
        tier.tier_id = id;
        tier.tier_grade = grade;
        tier.tier_reward_type = {"oracle", "~"};
        GX::gd->dicPvpTierDB.TryAdd(id, tier);
    }
    pvp->CallbackPvpFinishPvp(reply);
    EXPECT_EQ(pvp->e_pvp_type_battle, Battle::RESULT);
    engine.AdvanceSeconds(1.0);
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_TRUE(GX::pd->pvp_user_info_opponent) << "the back key waits out the opening";
    PVPBattleUI_PvpResult& result = *Hud().cPVPResult.Get();
    EXPECT_EQ(result.lb_add_score->text, "[3AFF5CFF]+30");
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(result.is_play_ani);
    {
        EXPECT_TRUE(result.cPvpTierReward->Owner().ActiveSelf());
        result.OnClick_OK();
        engine.AdvanceSeconds(0.5);
        EXPECT_FALSE(result.cPvpTierReward->Owner().ActiveSelf());
        EXPECT_TRUE(GX::pd->pvp_user_info_opponent) << "the first OK only closed the panel";
    }
    result.OnClick_OK();
    EXPECT_FALSE(GX::pd->pvp_user_info_opponent);
    EXPECT_EQ(SentTo("VHPvp/GetPvpData"), 1u);
    result.OnClick_OK();
    EXPECT_EQ(SentTo("VHPvp/GetPvpData"), 1u) << "after a failed request OK does nothing further";
    EXPECT_EQ(PVPBattleUI_PvpResult::ScoreDifferenceText(1000, 980), "[FF4242FF]-20");
    EXPECT_EQ(PVPBattleUI_PvpResult::ScoreDifferenceText(1000, 1000), "");
}

TEST_F(PvpSceneTest, ThePopupStackClosesTopFirstAndResetEmptiesEvenTheRewardPopup) {
    Enter();
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    pvp->cUIManager->OpenPop(GameType::E_PVP_POP::REWARD);
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "the reward popup opens only with its list";
    popups.cPopExit->OpenUI();
    popups.cPopExit->OpenUI();
    EXPECT_EQ(PVPPopStack::Count(), 2u);
    PVPPopStack::Close();
    EXPECT_EQ(PVPPopStack::Count(), 1u);
    PVPPopStack::Close();
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "a popup opened twice needs two closes";
    popups.cPopReward->OpenUI({"gold:~:10"});
    popups.cPopExit->OpenUI();
    PVPPopStack::Reset();
    EXPECT_EQ(PVPPopStack::Count(), 0u);
    EXPECT_FALSE(popups.cPopReward->Owner().ActiveSelf());
    EXPECT_FALSE(popups.cPopExit->Owner().ActiveSelf());
}

TEST_F(PvpSceneTest, TheLobbyBackKeyWaitsWhileBusyAndOpensTheExitPopupOnAnEmptyStack) {
    Enter();
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    PopAnimCtrl::isAnimLock = true;
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "busy: nothing";
    PopAnimCtrl::isAnimLock = false;
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_TRUE(popups.cPopExit->Owner().ActiveSelf());
    EXPECT_EQ(PVPPopStack::Count(), 1u);
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "the top popup closes";
}

} // namespace

namespace {

TEST_F(PvpSceneTest, ALongSuspensionPausesTheMatchAndOpensTheRestartPopup) {
    Enter();
    Battle();
    engine.Suspend(100.0);
    EXPECT_FALSE(pvp->isPause) << "a shorter suspension changes nothing";
    engine.Suspend(1800.0);
    EXPECT_TRUE(pvp->isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    const auto* popup = pvp->cUIManager->Owner().Find("Etc/PopReboot");
    EXPECT_TRUE(popup->ActiveSelf());
}

TEST_F(PvpSceneTest, EvolvedCompanionsLoadTheirEvolvedTemplates) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    auto& library = engine::TemplateLibrary::Of(engine);
    for (const char* id : {"F_7_Kelahan", "F_001_Evo"})
        library.Add(std::string("Prefabs/Unit/Friend/") + id + "/" + id,
                    engine::Json{{"name", id}, {"components", engine::Json::array({{{"type", "FriendUnit"}}})}});
    FriendDB row;
    row.unit_id = "F_7_Bahamut";
    GX::gd->dicUnitFriendDB.TryAdd(row.unit_id, row);
    Mine().cOtherUserInfo->option_info.pvp_list_friend_evolution = {"F_7_Bahamut", "F_001"};
    EXPECT_EQ(pvp->CreateUnit("F_7_Bahamut", E_UnitType::FRIEND, true)->Name(), "F_7_Kelahan");
    EXPECT_EQ(pvp->CreateUnit("F_001", E_UnitType::FRIEND, true)->Name(), "F_001_Evo");
    EXPECT_EQ(pvp->CreateUnit("F_002", E_UnitType::FRIEND, true)->Name(), "F_002") << "not evolved";
    EXPECT_EQ(pvp->CreateUnit("F_001", E_UnitType::FRIEND, false)->Name(), "F_001") << "the other side's list";
    EXPECT_EQ(pvp->CreateUnit("F_NONE", E_UnitType::FRIEND, true), nullptr) << "no table row";
}

TEST_F(PvpSceneTest, AHeroClassWithoutASkillRowReadsTheFirstClassRow) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    PVPHeroUnit& hero = *Mine().cHero.Get();
    hero.user_info->option_info.pvp_user_pair_type = 5; // the base weapon's pair type
    log.Clear();
    hero.SetSkill();
    EXPECT_TRUE(log.Contains("hero class 5 has no skill row"));
    EXPECT_TRUE(hero.cSkillPack_normalAttack) << "the first class's attack";
}

} // namespace

namespace {

TEST_F(PvpSceneTest, UnitsStayInTheArenaAndTheFrontUnitLeadsByItsEdge) {
    Enter(Account(1, "me", {"F_001", "F_002"}), Account(2, "rival", {}));
    FriendUnit& a = *Mine().list_friend_unit[0].Get();
    FriendUnit& b = *Mine().list_friend_unit[1].Get();
    a.coll2d->size = {1, 1};
    a.GetTransform().SetPosition({6, 0, 0});
    b.GetTransform().SetPosition({-6, 0, 0});
    b.coll2d->size = {1, 1};
    Mine().UpdataCamp();
    EXPECT_NEAR(a.GetTransform().Position().x, 5.0f, 1e-5);
    EXPECT_NEAR(b.GetTransform().Position().x, -5.0f, 1e-5);
    EXPECT_EQ(pvp->GetTheLastUnit(-1), &a) << "the player side's unit furthest forward";
    Mine().cHero->GetTransform().SetPosition({1, 0, 0});
    EXPECT_NEAR(Mine().GetCamTargetUnitPosX(), 1.0f, 1e-5) << "the living hero";
    EXPECT_EQ(pvp->GetTheLastUnit(1), Theirs().cHero.Get());
}

TEST_F(PvpSceneTest, TheLobbyPanelsSlideInUnderTheAnimationLockAndSoundAtTheEnd) {
    Enter();
    PVPAnimController& anim = *pvp->cUIManager->anim.Get();
    auto& audio = engine::Audio::Of(engine);
    bool done = false;
    anim.OpenMain([&] { done = true; });
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    EXPECT_NEAR(anim.tr_mainLeft->GetTransform().LocalPosition().y, 1000.0f, 1e-3) << "from off-screen";
    const std::size_t before = audio.Events().size();
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(done) << "the left panel takes 1 s";
    engine.AdvanceSeconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_NEAR(anim.tr_mainLeft->GetTransform().LocalPosition().y, -27.0f, 1e-3);
    EXPECT_NEAR(anim.tr_mainRight->GetTransform().LocalPosition().y, -40.0f, 1e-3);
    EXPECT_GT(audio.Events().size(), before);
}

} // namespace
