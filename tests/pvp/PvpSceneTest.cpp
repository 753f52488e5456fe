// The PVP scene on its own, on the virtual clock: two stored loadouts built in the
// test, no server (requests fail at once and are counted by path). The scene as it ships is
// played by taps from boot against the local server in tests/stageplay/PvpRoadTest.cpp (an
// opponent chosen, the ready screen's start, a whole match to its result and back out) and its
// loadout screens in PvpShippedLoadoutTest. The cases here need states a played match cannot be
// steered into: a given camera distance, both last units dying in one frame, the time limit
// reached, a revived companion, a tier reward in a given reply, a popup opened twice, a scene
// left without its reset. So they stand where the scene's own steps would: `Battle` starts the
// match as the countdown's end does (`StartPVP`), `PVPOver` ends it as the last death or the
// time limit does, and `OpenPop` opens a popup as the lobby's and ready screen's buttons do.

#include "app/AppRuntime.h"
#include "battle/BattleCamera.h"
#include "battle/FriendUnit.h"
#include "battle/PartySkillShare.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/GuildTables.h"
#include "data/RankingTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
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
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "pvp/loadout/PVPSlot_FriendIcon.h"
#include "pvp/match/PVPMainUI.h"
#include "pvp/match/PVPPopOtherUserInfo.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Layout.h"
#include "pvp/match/PVPPopReadyBattle.h"
#include "pvp/match/PVPPopupBase.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPScenePopups.h"
#include "pvp/match/PVPSlot_OpponentInfo.h"
#include "pvp/match/PVPSlot_ReadyBattle_UserInfo.h"
#include "pvp/match/PVPSlot_Record.h"
#include "pvp/match/PVPSlot_Friend_HpBar.h"
#include "pvp/match/PVPUIManager.h"
#include "skills/EquipSetSkill.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "ui/LineMsg.h"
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

// The record carries its row number as well as being keyed by it, so both must come from the same
// argument. The fixture's constructor calls this before any scene is loaded, so the scene finds
// the rows from its first frame.
void SetGlobalRow(std::int32_t row, const std::string& value) {
    SPEC_GLOBALDATA record;
    record.nGlobalIndex = row;
    record.GlobalValue = value;
    GX::gd->specGlobalData.TryAdd(row, record);
}

// Builds the slash-separated stat text a stored account carries. Position is all that identifies a
// value: ten leading numbers, eight from the first loop (3000 at its places 4 to 6, otherwise 0),
// then nine zeros, 27 in all. StatText(300, 5000) starts "Stat=300/10/5000/100/" and only the
// first and third numbers vary, so adding or dropping one would shift every value after it. The
// sections after the first colon are zeros or empty.
std::string StatText(std::int64_t attack, std::int64_t hp) {
    std::string text = "Stat=" + std::to_string(attack) + "/10/" + std::to_string(hp) + "/100/100/150/0/5000/1000/0/";
    for (int i = 0; i < 8; ++i) text += i >= 4 && i < 7 ? "3000/" : "0/";
    for (int i = 0; i < 9; ++i) text += "0/";
    return text + ":Resist=0/0/0/0/0/0/0/0/0/:Vehicle=:SetPluse=:Alchemy=";
}

/// A stored account: the hero's stats, companions by party slot ("" leaves a slot empty).
T_WEB_ACCOUNT_OTHER_USER_INFO Account(std::int32_t index, const std::string& name, std::vector<std::string> party,
                                      std::int32_t streak = 0, std::int64_t attack = 300, std::int64_t hp = 5000) {
    // The sub-records are optional parts of the reply, so each is emplaced before its fields are
    // written. Parts not set here, such as the item list, the global info and the guild list, stay
    // absent until a test adds them.
    T_WEB_ACCOUNT_OTHER_USER_INFO reply;
    reply.tbl_user_other_info.emplace();
    reply.tbl_user_other_info->hero_name = name;
    reply.tbl_user_other_info->user_level = 10;
    reply.tbl_user_other_info->user_sex = "M";
    reply.tbl_user_option_other_info.emplace();
    reply.tbl_user_option_other_info->pvp_total_stat = StatText(attack, hp);
    reply.tbl_user_friend_list_other_info.emplace();
    // The party is stored twice: unit records in one list, and their ids here in slot order. An
    // empty slot writes "0/" and adds no record, which keeps later companions at their own slot.
    // Account 1 with {"F_001", "", "F_003"} gives "101/0/103/" and two records, 101 and 103.
    std::string list;
    for (std::size_t i = 0; i < party.size(); ++i) {
        if (party[i].empty()) {
            list += "0/";
            continue;
        }
        T_WEB_USER_FRIEND_OTHERINFO unit;
        // The account index times 100 keeps the two sides' ids apart: slot 0 is 101 for account 1
        // and 201 for account 2. The added 1 keeps slot 0 of an account from ending in a bare
        // multiple of 100, and no id here is 0, the mark of an empty slot.
        unit.unit_uid = index * 100 + static_cast<std::int64_t>(i) + 1;
        unit.unit_id = party[i];
        unit.unit_level = 5;
        unit.unit_rank = 1;
        reply.tbl_user_friend_list_other_info->push_back(unit);
        list += std::to_string(unit.unit_uid) + "/";
    }
    reply.tbl_user_option_other_info->pvp_friend_list = list;
    // The ranking row holds the values before the match. The result test relies on this score of
    // 1000: its reply says 1030, so the screen must show +30. It also relies on tier 7, from which
    // its reply moves the player to tier 6.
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
    // Table rows have to exist before a test enters the scene, so they are added here and not in
    // Enter. A test that needs more rows, or richer ones, adds them itself before the step that
    // reads them.
    PvpSceneTest() {
        for (const auto& [row, value] : std::vector<std::pair<int, std::string>>{
                 {97, "1800"}, {122, "5"}, {125, "1800"}, {142, "2"}, {145, "180"}, {146, "10000"}})
            SetGlobalRow(row, value);
        // F_001 to F_006 are the ids the tests put into parties. A companion id without a row here
        // cannot be built: CreateUnit answers null for one such as F_NONE. The "F_00" prefix
        // yields a three-digit number only while i stays below 10.
        for (int i = 1; i <= 6; ++i) {
            FriendDB row;
            row.unit_id = "F_00" + std::to_string(i);
            row.unit_grade = 2;
            GX::gd->dicUnitFriendDB.TryAdd(row.unit_id, row);
        }
        // A failed exchange stands for a request that was sent, since there is no server to answer
        // it. The handler captures this, so its connection is kept in the fixture next to the list
        // it fills.
        failed = VHSendManager::Instance().onExchangeFailed.Connect(
            [this](const VHSendCommand& command) { sent.push_back(command.GetPath()); });
    }

    /// Loads the scene with the two accounts stored and both sides built.
    void Enter(const T_WEB_ACCOUNT_OTHER_USER_INFO& player, const T_WEB_ACCOUNT_OTHER_USER_INFO& opponent) {
        // Both accounts are stored before the load, because the units built below come from them:
        // the number of companions, their slots and the hero's stats all follow from these two
        // replies.
        GX::pd->SetPvpPlayer_UserInfo(&player);
        GX::pd->SetPvpOpponent_UserInfo(&opponent);
        engine.GetScenes().Load("PVPScene");
        pvp = engine.FindComponent<PVPGameManager>();
        ASSERT_NE(pvp, nullptr);
        // The two movements add up to 1.75 s, so 1.8 s leaves a small margin. A shorter wait would
        // leave the lobby's animation lock on, and the lobby ignores the back key while that is
        // set.
        engine.AdvanceSeconds(1.8); // the door (0.75 s) and the lobby slide (1 s)
        pvp->CreatePvpUnit();
        pvp->SetActiveUnitLayer(true); // as the ready screen shows them
    }
    void Enter() { Enter(Account(1, "me", {"F_001", "F_002"}), Account(2, "rival", {"F_003"})); }

    /// The match state BATTLE, as the countdown's end leaves it.
    void Battle() {
        // Runs after Enter, which sets the manager this uses. The HUD comes first because the
        // tests read its labels and its result panel as soon as the match runs.
        pvp->cUIManager->StartBattle(); // the battle HUD shown
        // This method shares its name with the enum alias above. In front of `::` C++ looks up
        // namespaces and types alone, so `Battle::BATTLE` still means the enum value.
        pvp->e_pvp_type_battle = Battle::BATTLE;
        pvp->StartPVP();
    }

    // Valid after Enter, as are Theirs and Hud. The camps outlast a rebuild of their units, but
    // the hero does not: CreatePvpUnit replaces the player's, so fetch the hero again through the
    // camp afterwards instead of keeping a pointer.
    PVPCamp& Mine() { return *pvp->cPlayerCamp.Get(); }
    PVPCamp& Theirs() { return *pvp->cOpponentCamp.Get(); }
    PVPBattleUI& Hud() { return *pvp->cUIManager->cBattleUI.Get(); }
    // Counts exact path matches since the test began, or since the test last cleared the list.
    // Requests made while entering the scene are in it too, so a test that wants silence from one
    // tap clears it first.
    std::size_t SentTo(const std::string& path) const { return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), path)); }

    // Found in the loaded scene by Enter and null until then. The scene owns the object; the
    // fixture merely points at it.
    PVPGameManager* pvp = nullptr;
    // Paths in the order their requests failed, with repeats kept, because the tests ask how often
    // a path was sent and not just whether it was.
    std::vector<std::string> sent;
    engine::Connection failed;
};

// ---- the manager -------------------------------------------------------------------------------

TEST_F(PvpSceneTest, TheCameraStepsAtMostAFrameStepTowardTheMiddleAndZoomsByItsDistance) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    pvp->SetPause(false);
    // The heroes are held so that they stay where `place` puts them; otherwise their own movement
    // during the frame would shift the goal the camera is measured against.
    for (PVPCamp* camp : {&Mine(), &Theirs()}) camp->cHero->forceStop = true;
    // Each case puts both heroes on the same x, so the middle between the sides is that x and the
    // camera's goal can be read straight from the table.
    auto place = [&](float mine, float theirs) {
        Mine().cHero->GetTransform().SetPosition({mine, 0, 0});
        Theirs().cHero->GetTransform().SetPosition({theirs, 0, 0});
    };
    const auto& cam = pvp->camera;
    // The step is 0.04 a frame and the bound 2.1. A goal 3 away moves the camera by one step, a
    // goal 0.02 away is nearer than a step and is hit without overshoot, and from 2.09 a full step
    // would give 2.13, which is cut to 2.1.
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
        // Just x is replaced, so the camera keeps its own height and depth. It is written in local
        // space, the same space the expectation reads back.
        engine::Vec3 p = cam->GetTransform().LocalPosition();
        p.x = c.from;
        cam->GetTransform().SetLocalPosition(p);
        engine.Frame();
        EXPECT_NEAR(cam->GetTransform().LocalPosition().x, c.x, 1e-5) << c.mine << " from " << c.from;
        // The zoom grows with the distance from the centre on either side, hence the absolute
        // value: x of 0.04 and of -0.04 both give 0.04 / 2.1 * 0.2 + 1, about 1.0038.
        EXPECT_NEAR(cam->zoomFactor, std::fabs(c.x) / 2.1f * 0.2f + 1.0f, 1e-5);
    }
    // Reads the zoom the loop left behind, so the case that ends at the bound has to stay last in
    // the table. There 2.1 / 2.1 * 0.2 + 1 is 1.2.
    EXPECT_NEAR(cam->zoomFactor, 1.2f, 1e-5) << "1.2 at the bound";
}

TEST_F(PvpSceneTest, TheTimeLimitCountsFramesUnderASecondAndEndsTheMatchOnceAsLost) {
    Enter();
    Battle();
    // With both heroes held still, neither is led into a fight that could end the match before the
    // clock does.
    for (PVPCamp* camp : {&Mine(), &Theirs()}) camp->cHero->forceStop = true;
    pvp->limit_time_pvp = 5.0f;
    // The two long frames bracket the rule. 5 - 0.99 leaves 4.01, and a frame of exactly 1 s must
    // leave that number alone, so the limit is "less than one second" and not "up to one second".
    engine.LongFrame(0.99f);
    EXPECT_NEAR(pvp->limit_time_pvp, 4.01f, 1e-4) << "a 0.99 s frame counts";
    engine.LongFrame(1.0f);
    EXPECT_NEAR(pvp->limit_time_pvp, 4.01f, 1e-4) << "a frame of 1 s is a stall";
    // Less time is left than one frame takes, so the subtraction would go below zero. The exact
    // comparison with 0 shows that the remainder is clamped, and the label and the lost result
    // must follow in that same frame.
    pvp->limit_time_pvp = 0.01f;
    engine.Frame();
    EXPECT_EQ(pvp->limit_time_pvp, 0.0f);
    EXPECT_EQ(Hud().lb_time->text, "00.00");
    EXPECT_EQ(pvp->e_pvp_type_battle, Battle::ANIMATION);
    EXPECT_TRUE(Hud().cPVPResult->obj_lose->ActiveSelf());
    engine.AdvanceSeconds(1.0);
    // A death reported after the end must not finish the match again. The single request counted
    // below is the one the time limit sent.
    pvp->UnitDead(Theirs().cHero.Get(), -1);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u) << "the match ends once";
}

TEST_F(PvpSceneTest, BothLastUnitsDyingInOneFrameEndTheMatchByTheFirstDeath) {
    // Empty parties leave one unit on each side, so a single death empties a side and decides the
    // match.
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    Battle();
    EXPECT_EQ(Mine().idx_total_unit_count, 1);
    // The number passed is the side of the unit that died: -1 goes with the opponent's hero and 1
    // with the player's. No frame runs between the two calls, which makes them deaths of the same
    // frame, and call order alone decides the winner.
    pvp->UnitDead(Theirs().cHero.Get(), -1);
    pvp->UnitDead(Mine().cHero.Get(), 1);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u);
    EXPECT_TRUE(Hud().cPVPResult->obj_win->ActiveSelf()) << "the opponent's side fell first: a win";
    EXPECT_EQ(Mine().idx_total_unit_count, 1) << "the later death is not counted";
}

TEST_F(PvpSceneTest, HitSoundsAreCappedPerSecondByOwnerKind) {
    Enter();
    auto& audio = engine::Audio::Of(engine);
    // Entering the scene may already have produced sounds, so every count is taken relative to
    // this one.
    const std::size_t before = audio.Events().size();
    BaseUnit* hero = Mine().cHero.Get();
    BaseUnit* companion = Mine().list_friend_unit[0].Get();
    for (int i = 0; i < 6; ++i) pvp->PlayHitSfx(hero, "hit");
    EXPECT_EQ(audio.Events().size() - before, 5u) << "the sixth hero hit is silent";
    // The two kinds have separate allowances. Five hero hits are already used up, yet three
    // companion hits still sound, which makes 5 + 3 = 8; with a shared allowance the count would
    // have stayed at 5.
    for (int i = 0; i < 4; ++i) pvp->PlayHitSfx(companion, "hit");
    EXPECT_EQ(audio.Events().size() - before, 8u) << "the fourth companion hit is silent";
    // Just over a second, so the allowance starts anew and the next hero hit makes the ninth
    // event.
    engine.AdvanceSeconds(1.1);
    pvp->PlayHitSfx(hero, "hit");
    EXPECT_EQ(audio.Events().size() - before, 9u);
}

TEST_F(PvpSceneTest, TheSameOpponentTwiceRebuildsOnlyThePlayerSide) {
    Enter();
    // The old heroes are remembered for comparing addresses and nothing else. After the rebuild
    // the player's old pointer must not be dereferenced.
    const PVPHeroUnit* mine = Mine().cHero.Get();
    const PVPHeroUnit* theirs = Theirs().cHero.Get();
    engine.Frame();
    pvp->CreatePvpUnit();
    engine.Frame();
    EXPECT_NE(Mine().cHero.Get(), mine);
    EXPECT_EQ(Theirs().cHero.Get(), theirs);
    // A count is the hero plus the companions: 1 + 2 here and 1 + 1 for the opponent. A rebuild
    // that added to the old count instead of starting over would show 6 for the player's side.
    EXPECT_EQ(Mine().idx_total_unit_count, 3);
    EXPECT_EQ(Theirs().idx_total_unit_count, 2);
}

TEST_F(PvpSceneTest, ARevivedCompanionOfSlotTwoTakesTheSecondEntryAndStandsBesideItsHero) {
    // The gap at slot 1 makes a companion's slot differ from its place in the list: F_003 has slot
    // 2 but entry 1. With a full party the two numbers would agree and a mix-up between them would
    // go unnoticed.
    Enter(Account(1, "me", {"F_001", "", "F_003"}), Account(2, "rival", {"F_004"}));
    Battle();
    ASSERT_EQ(Mine().list_friend_unit.size(), 2u) << "slots 0 and 2 make two entries";
    FriendUnit* second = Mine().list_friend_unit[1].Get();
    EXPECT_EQ(second->partyIndex, 2);
    // The amount is a loss, one more than the full health, so it kills the companion whatever
    // health it has at that moment.
    second->SetHealthPoint(-second->statData.MaxHealthPoint() - 1);
    // The death takes time to play out. Afterwards the entry is empty but still in the list, so
    // the other entries keep their places and the revived unit has one to return to.
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(Mine().list_friend_unit[1]) << "the dead companion is gone";
    EXPECT_EQ(Mine().idx_total_unit_count, 2);
    // Dead companions are reported by party slot, which is 2, and not by list entry, which would
    // be 1.
    EXPECT_EQ(Mine().GetDeadFriendUnitIndex(), std::vector<std::int32_t>{2});
    // The first argument picks the side and the second the share of health to restore. A value of
    // 0 names neither side, so the call must leave the empty entry as it is.
    pvp->RevivalAllFriend(0, 0.5f);
    EXPECT_FALSE(Mine().list_friend_unit[1]) << "direction 0 revives nobody";
    pvp->RevivalAllFriend(1, 0.5f);
    FriendUnit* revived = Mine().list_friend_unit[1].Get();
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(Mine().list_friend_unit.size(), 2u);
    // Half the maximum in whole numbers; with an odd maximum the division drops the remainder.
    EXPECT_EQ(revived->statData.HealthPoint(), revived->statData.MaxHealthPoint() / 2);
    EXPECT_EQ(Mine().idx_total_unit_count, 3);
    const float heroX = Mine().cHero->GetTransform().Position().x;
    // The place is worked out from where the hero stands now, plus the distance between the two
    // starting points. The starting point is looked up by slot 2; using entry 1 would put the
    // companion at another slot's position.
    EXPECT_NEAR(revived->GetTransform().Position().x,
                heroX + Mine().pos_create_friend[2].x - Mine().pos_create_hero.x, 1e-4);
}

TEST_F(PvpSceneTest, TheAttackRuleGoesThroughSinglePrecision) {
    // A rate of 10000 is the full attack. A float holds whole numbers exactly up to 2^24, so
    // 16777217 comes back as 16777216 even at the full rate, and integer arithmetic would fail
    // that case. 1001 at 5000 is 500.5 and comes out as 500.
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
    // The rows were added by the fixture's constructor and are changed in place, so all three
    // companions now own the same skill. Find must hit a row here, because its result is used
    // directly.
    for (int i = 1; i <= 3; ++i) GX::gd->dicUnitFriendDB.Find("F_00" + std::to_string(i))->skill_id = {"S_SHARE"};
    // These units stand outside any camp. The unit id alone leads from a unit to its table row,
    // then to the skill and its effect, and that is all the walk needs.
    std::vector<FriendUnit*> units;
    for (int i = 1; i <= 3; ++i) {
        auto& unit = engine.CreateObject("F").AddComponent<FriendUnit>();
        unit.statData.UnitId("F_00" + std::to_string(i));
        units.push_back(&unit);
    }
    // With three owners, a limit of 1 lets the effect apply once. A limit of 0 means no limit, not
    // "never", so all three apply.
    for (const auto& [limit, applied] : std::vector<std::pair<int, int>>{{1, 1}, {0, 3}}) {
        skill.limit_count = limit;
        // The previous round's row is removed first, so the key is free and the new limit is sure
        // to be the one that is read.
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
    // Always ready, so it never runs out: as long as it is attached, each deadly hit ends in a
    // revival. The death test therefore has to clear the skill before its second hit can kill.
    bool IsOn(BaseUnit*) override { return true; }
    // Sets the health to 100 whatever the maximum, and writes it into the stat data directly. The
    // HUD is not redrawn by that, so it keeps showing what the hit drew.
    void Active(BaseUnit* unit) override { unit->statData.HealthPoint(100); }
};

TEST_F(PvpSceneTest, EachHeroTintsItsOwnMaterialsAndFallsBackToTheBaseWeapon) {
    Enter();
    PVPHeroUnit& mine = *Mine().cHero.Get();
    PVPHeroUnit& theirs = *Theirs().cHero.Get();
    EXPECT_NE(mine.mat_armor, theirs.mat_armor);
    engine.Frame(); // both idle in the lobby with the default colour
    // Both reads follow without a frame in between, so they see exactly what this call wrote. If
    // the two heroes shared one material, the red would show up on the opponent as well.
    mine.SetUnitColor(engine::Color{1, 0, 0, 1}, 1.0f);
    EXPECT_EQ(mine.mat_armor->GetColor("_AddColor").r, 1.0f);
    EXPECT_EQ(theirs.mat_armor->GetColor("_AddColor").r, 0.0f);
    ASSERT_TRUE(mine.template_weapon);
    // The test accounts carry no items, so the loadout names no weapon and the fallback is what
    // gets built.
    EXPECT_EQ(mine.template_weapon->Name(), "W_BASE") << "no weapon: the base weapon";
}

TEST_F(PvpSceneTest, EachHeroDrawsWithItsSidesMaterialsButKeepsTheTemplatesShield) {
    Enter();
    engine::MaterialLibrary& library = engine::MaterialLibrary::Of(engine);
    // The side number picks the material folder, PVPHero0 for the player and PVPHero1 for the
    // opponent, so both heroes go through the same checks against different sets.
    for (auto [hero, side] : {std::pair{Mine().cHero.Get(), 0}, std::pair{Theirs().cHero.Get(), 1}}) {
        SCOPED_TRACE(side);
        ASSERT_TRUE(hero && hero->bone_animation);
        // This list is what the hero is drawn with. The hero's own mat_ fields are compared with
        // it because a tint written to a material outside the list would never be seen.
        const auto& drawn = hero->bone_animation->materials;
        const std::string set = "Prefabs/Unit/PVP/PVPHero" + std::to_string(side) + "/MatOrg/";
        ASSERT_TRUE(hero->org_mat_armor && hero->org_mat_shield) << "the template's own materials";
        for (const char* part : {"weapon", "sub", "helm", "armor", "hero_body", "wing", "muffler", "eye", "head_tail",
                                 "back_deco"}) {
            // Compares materials by identity, not by content. That works because the library hands
            // out the same material for the same path, so the hero's copy and this one are one
            // object.
            EXPECT_NE(std::ranges::find(drawn, library.Load(set + part)), drawn.end()) << part;
        }
        EXPECT_EQ(std::ranges::find(drawn, hero->org_mat_armor), drawn.end()) << "swapped out";
        EXPECT_NE(std::ranges::find(drawn, hero->org_mat_shield), drawn.end()) << "the shield is not swapped";
        // The shield is the exception to the swap: the side's guard material is loaded into
        // mat_shield, but the list keeps the template's shield. Code that tints mat_shield
        // therefore does not change what is drawn.
        EXPECT_EQ(std::ranges::find(drawn, library.Load(set + "guard")), drawn.end());
        EXPECT_EQ(hero->mat_shield, library.Load(set + "guard").get()) << "but loaded";
        EXPECT_EQ(hero->mat_armor, library.Load(set + "armor").get()) << "the tints reach what is drawn";
    }
}

TEST_F(PvpSceneTest, AHitBelowZeroDrawsZeroThenRevivesOrDies) {
    Enter(Account(1, "me", {}), Account(2, "rival", {}));
    Battle();
    PVPHeroUnit& mine = *Mine().cHero.Get();
    const std::int64_t max = mine.statData.MaxHealthPoint();
    // The last argument attaches the skill to the player's side, the same 1 that goes with the
    // player's hero in UnitDead.
    pvp->AddSpecialSkill("yggdrasil", std::make_shared<ReadyRevival>(), 1);
    mine.SetHealthPoint(-(max + 500));
    // The hit goes 500 below zero, yet the label shows 0 and not a negative number. It still reads
    // 0 after the call, although the hero is alive again, because the bar is drawn before the
    // revival sets the health.
    EXPECT_EQ(Hud().lb_player_hp->text, "0 / " + std::to_string(max));
    EXPECT_EQ(Hud().spr_player_hp_fg->fillAmount, 0.0f);
    EXPECT_FALSE(mine.isDead) << "yggdrasil revived it";
    Mine().ClearEquipSpecialSkill();
    // The same hit with the skill cleared. The hero is marked dead at once, but nothing is sent
    // yet; the wait of 0.75 s then passes just beyond the delay.
    mine.SetHealthPoint(-(max + 500));
    EXPECT_TRUE(mine.isDead);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 0u);
    engine.AdvanceSeconds(0.75);
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u) << "the death is reported 0.7 s later";
    EXPECT_TRUE(Hud().cPVPResult->obj_lose->ActiveSelf());
}

// ---- the HUD, the result and the popups ------------------------------------------------------------------

TEST_F(PvpSceneTest, TheHudWritesTheLimitTimeAndShowsStreaksOfTwoAndMore) {
    // These calls need no scene, so they come before Enter. The text has at least two digits
    // before the point and exactly two after it, rounded: 125.456 becomes 125.46, and a negative
    // time reads as zero.
    EXPECT_EQ(PVPBattleUI::FormatLimitTime(-0.5f), "00.00");
    EXPECT_EQ(PVPBattleUI::FormatLimitTime(9.5f), "09.50");
    EXPECT_EQ(PVPBattleUI::FormatLimitTime(125.456f), "125.46");
    // One streak lies just below the limit and one just on it, so the two labels show both sides
    // of the rule in one pass.
    Enter(Account(1, "me", {}, 1), Account(2, "rival", {}, 2));
    ASSERT_TRUE(Hud().table_player_name && Hud().table_opponent_name);
    // The counts are taken before the call because entering the scene may already have laid the
    // rows out. One more afterwards means ReadyBattle did so itself, without waiting for a frame.
    const int playerRows = Hud().table_player_name->RepositionCount();
    const int opponentRows = Hud().table_opponent_name->RepositionCount();
    Hud().ReadyBattle();
    EXPECT_EQ(Hud().table_player_name->RepositionCount(), playerRows + 1) << "laid out at once";
    EXPECT_EQ(Hud().table_opponent_name->RepositionCount(), opponentRows + 1);
    EXPECT_FALSE(Hud().lb_player_continue_record->Owner().ActiveSelf()) << "a streak of 1 is hidden";
    EXPECT_TRUE(Hud().lb_opponent_continue_record->Owner().ActiveSelf());
    EXPECT_EQ(Hud().lb_opponent_continue_record->text, "2 연승중");
    // Ten health out of a maximum of zero: the share cannot be divided out, so the bar must come
    // out empty instead of holding an infinite fill.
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
    // The pause works through the time scale, while frames and input go on; that is why the second
    // press of the key can still close the panel and set the scale back to 1.
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_FALSE(Hud().cPVPGiveUp->Owner().ActiveSelf());
    EXPECT_FALSE(pvp->isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    // Opened directly this time, then answered with yes. Giving up has to lift the pause as well,
    // or the result would come up with the time scale still at 0.
    Hud().cPVPGiveUp->OpenUI();
    pvp_test::Tap(*Hud().cPVPGiveUp, "BtnYes");
    EXPECT_EQ(SentTo("VHPvp/FinishPvp"), 1u);
    EXPECT_TRUE(Hud().cPVPResult->obj_lose->ActiveSelf());
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(PvpSceneTest, TheResultIgnoresOkWhileItOpensAndTheTierRewardTakesTheFirstOk) {
    Enter();
    Battle();
    // The finish request fails without a server, so the test ends the match here and then hands a
    // reply it wrote itself to the callback a real answer would reach.
    pvp->PVPOver(E_PVPResultStatus::E_WIN);
    T_WEB_PVP_FINISH_PVP reply;
    T_WEB_PVP_RANKING_LIST row;
    // The row describes the player, account 1, after the match. Measured against the stored row,
    // the score rises by 30 and the tier goes from 7 to 6, which is why both tiers get a table row
    // below.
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
    // The stored opponent serves as the sign that the result screen has not been left: it is
    // dropped on leaving, so its presence means the key did nothing.
    EXPECT_TRUE(GX::pd->pvp_user_info_opponent) << "the back key waits out the opening";
    PVPBattleUI_PvpResult& result = *Hud().cPVPResult.Get();
    EXPECT_EQ(result.lb_add_score->text, "[3AFF5CFF]+30");
    // Two seconds after the reply the opening is over. From here on OK is accepted, which it was
    // not at one second.
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(result.is_play_ani);
    {
        EXPECT_TRUE(result.cPvpTierReward->Owner().ActiveSelf());
        pvp_test::Tap(result, "BtnOK");
        engine.AdvanceSeconds(0.5);
        EXPECT_FALSE(result.cPvpTierReward->Owner().ActiveSelf());
        EXPECT_TRUE(GX::pd->pvp_user_info_opponent) << "the first OK only closed the panel";
    }
    // With the reward panel gone, the same button now leaves: it drops the opponent and asks for
    // fresh PVP data. That request fails, and the tap after it must not send another.
    pvp_test::Tap(result, "BtnOK");
    EXPECT_FALSE(GX::pd->pvp_user_info_opponent);
    EXPECT_EQ(SentTo("VHPvp/GetPvpData"), 1u);
    pvp_test::Tap(result, "BtnOK");
    EXPECT_EQ(SentTo("VHPvp/GetPvpData"), 1u) << "after a failed request OK does nothing further";
    // The arguments are the old score and the new one. A loss is written with its minus sign in
    // its own colour, a gain gets a plus sign as above, and no change gives an empty text and not
    // "0".
    EXPECT_EQ(PVPBattleUI_PvpResult::ScoreDifferenceText(1000, 980), "[FF4242FF]-20");
    EXPECT_EQ(PVPBattleUI_PvpResult::ScoreDifferenceText(1000, 1000), "");
}

TEST_F(PvpSceneTest, ThePopupStackClosesTopFirstAndResetEmptiesEvenTheRewardPopup) {
    Enter();
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    pvp->cUIManager->OpenPop(GameType::E_PVP_POP::REWARD);
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "the reward popup opens only with its list";
    // Each opening adds an entry, even for a popup that is already open, so the stack counts
    // openings and not distinct popups.
    popups.cPopExit->OpenUI();
    popups.cPopExit->OpenUI();
    EXPECT_EQ(PVPPopStack::Count(), 2u);
    PVPPopStack::Close();
    engine.AdvanceSeconds(0.3); // the fade-out
    EXPECT_EQ(PVPPopStack::Count(), 1u);
    PVPPopStack::Close();
    engine.AdvanceSeconds(0.3);
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "a popup opened twice needs two closes";
    // The reward popup goes in at the bottom. An ordinary close leaves it open, so a reset that
    // merely repeated Close would never get past it.
    popups.cPopReward->OpenUI({{"gold", "~", 10}});
    popups.cPopExit->OpenUI();
    PVPPopStack::Reset();
    EXPECT_EQ(PVPPopStack::Count(), 0u);
    EXPECT_FALSE(popups.cPopReward->Owner().ActiveSelf());
    EXPECT_FALSE(popups.cPopExit->Owner().ActiveSelf());

    // Each entry's own close runs: the ready screen's shows the lobby and hides the arena.
    pvp->cUIManager->OpenPop(GameType::E_PVP_POP::READYBATTLE);
    popups.cPopExit->OpenUI();
    // These two checks fix the starting state, arena shown and lobby hidden, so that the opposite
    // state after the reset can only come from the ready screen's own close.
    ASSERT_TRUE(pvp->trf_player_layer->ActiveSelf());
    ASSERT_FALSE(pvp->cUIManager->cMainUI->Owner().Child(0)->ActiveSelf());
    PVPPopStack::Reset();
    EXPECT_EQ(PVPPopStack::Count(), 0u);
    EXPECT_FALSE(popups.cPopReadyBattle->Owner().ActiveSelf());
    EXPECT_TRUE(pvp->cUIManager->cMainUI->Owner().Child(0)->ActiveSelf());
    EXPECT_FALSE(pvp->trf_player_layer->ActiveSelf());
    EXPECT_FALSE(pvp->trf_opponent_layer->ActiveSelf());
}

TEST_F(PvpSceneTest, APopupWhoseSceneWentWithoutItsResetNoLongerCountsAsOpen) {
    Enter();
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    engine.GetInput().PressKey(engine::Key::Back); // the lobby's back key opens the exit popup
    engine.Frame();
    ASSERT_EQ(PVPPopStack::Count(), 1u);
    popups.cPopExit->Owner().Destroy(); // as when the scene is left by a log-out
    // The frame lets the destruction take effect. The entry left behind now points at nothing, and
    // the stack must pass over it both when asked whether it is empty and when told to close.
    engine.Frame();
    EXPECT_FALSE(PVPPopStack::IsNotEmpty());
    PVPPopStack::Close(); // the back key of the next visit finds nothing stale
    EXPECT_EQ(PVPPopStack::Count(), 0u);
}

TEST_F(PvpSceneTest, TheLobbyBackKeyWaitsWhileBusyAndOpensTheExitPopupOnAnEmptyStack) {
    Enter();
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    // The lock is shared by all popups and is not part of the scene, so a test that sets it by
    // hand must clear it again, or later steps would find their keys ignored.
    PopAnimCtrl::isAnimLock = true;
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "busy: nothing";
    PopAnimCtrl::isAnimLock = false;
    // The key has to be pressed again, because the press made under the lock was dropped and not
    // kept for later.
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    EXPECT_TRUE(popups.cPopExit->Owner().ActiveSelf());
    EXPECT_EQ(PVPPopStack::Count(), 1u);
    // Fading in holds the lock as well. Without this wait the next press would be ignored like the
    // first one.
    engine.AdvanceSeconds(0.3); // the fade-in
    engine.GetInput().PressKey(engine::Key::Back);
    engine.Frame();
    engine.AdvanceSeconds(0.3); // the fade-out
    EXPECT_EQ(PVPPopStack::Count(), 0u) << "the top popup closes";
}

} // namespace

namespace {

TEST_F(PvpSceneTest, ALongSuspensionPausesTheMatchAndOpensTheRestartPopup) {
    Enter();
    Battle();
    // The two lengths fix the rule from both sides: 100 s is too short, and 1800 s is already
    // enough. The short one comes first, since the long one leaves the match paused.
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
    // The evolved units need templates of their own, so bare ones are added: a name and a
    // FriendUnit component are enough to see which template was picked.
    auto& library = engine::TemplateLibrary::Of(engine);
    for (const char* id : {"F_7_Kelahan", "F_001_Evo"})
        library.Add(std::string("Prefabs/Unit/Friend/") + id + "/" + id,
                    engine::Json{{"name", id}, {"components", engine::Json::array({{{"type", "FriendUnit"}}})}});
    FriendDB row;
    row.unit_id = "F_7_Bahamut";
    GX::gd->dicUnitFriendDB.TryAdd(row.unit_id, row);
    // Set after Enter, so CreateUnit must look the list up at the time of the call. It belongs to
    // the player's side alone, which is why the same F_001 built for the opponent stays in its
    // plain form.
    Mine().cOtherUserInfo->option_info.pvp_list_friend_evolution = {"F_7_Bahamut", "F_001"};
    // An evolved companion normally loads its id with "_Evo" added, as F_001 does. F_7_Bahamut is
    // a special case whose evolved template has another name.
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
    // Emptied so that the message found below can only come from this SetSkill and not from
    // building the hero while entering.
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
    // Both colliders get the same known size, so the result does not depend on what the template
    // brings along. One unit starts beyond each end of the arena.
    a.coll2d->size = {1, 1};
    a.GetTransform().SetPosition({6, 0, 0});
    b.GetTransform().SetPosition({-6, 0, 0});
    b.coll2d->size = {1, 1};
    // Called directly instead of running a frame, so the clamp is all that moves the units. 6 is
    // brought back to 5 and -6 to -5.
    Mine().UpdataCamp();
    EXPECT_NEAR(a.GetTransform().Position().x, 5.0f, 1e-5);
    EXPECT_NEAR(b.GetTransform().Position().x, -5.0f, 1e-5);
    // Here -1 asks for a unit of the player's side, and 1 below for one of the opponent's.
    // UnitDead uses the signs the other way round, so the two must not be swapped without thought.
    EXPECT_EQ(pvp->GetTheLastUnit(-1), &a) << "the player side's unit furthest forward";
    Mine().cHero->GetTransform().SetPosition({1, 0, 0});
    // The companion stands further ahead at 5, but while the hero lives the camera follows the
    // hero at 1.
    EXPECT_NEAR(Mine().GetCamTargetUnitPosX(), 1.0f, 1e-5) << "the living hero";
    EXPECT_EQ(pvp->GetTheLastUnit(1), Theirs().cHero.Get());
}

TEST_F(PvpSceneTest, TheLobbyPanelsSlideInUnderTheAnimationLockAndSoundAtTheEnd) {
    Enter();
    PVPAnimController& anim = *pvp->cUIManager->anim.Get();
    auto& audio = engine::Audio::Of(engine);
    bool done = false;
    // Enter has already played this slide once. Starting it again puts the panels back off-screen
    // and sets the lock anew.
    anim.OpenMain([&] { done = true; });
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    EXPECT_NEAR(anim.tr_mainLeft->GetTransform().LocalPosition().y, 1000.0f, 1e-3) << "from off-screen";
    // Taken after the slide has begun, so a sound made at its start would not count towards the
    // increase checked at the end.
    const std::size_t before = audio.Events().size();
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(done) << "the left panel takes 1 s";
    // 0.6 + 0.5 s passes the left panel's full second. The callback, the release of the lock and
    // both resting places must all have happened by then.
    engine.AdvanceSeconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_NEAR(anim.tr_mainLeft->GetTransform().LocalPosition().y, -27.0f, 1e-3);
    EXPECT_NEAR(anim.tr_mainRight->GetTransform().LocalPosition().y, -40.0f, 1e-3);
    EXPECT_GT(audio.Events().size(), before);
}

} // namespace

namespace {

// ---- the lobby's cells, the ready screen and the opponent detail ------------------------------------

/// Adds an item to the reply's PVP loadout.
void AddPvpItem(T_WEB_ACCOUNT_OTHER_USER_INFO& reply, std::int64_t uid, const std::string& id, int level,
                std::vector<std::string> jewels = {"~", "~", "~", "~", "~"}) {
    // An item counts as equipped for PVP through two entries: its record in the item list and its
    // id in pvp_item_list, so both are written here. Ids 21, 22 and 23 give "21/22/23/". The reply
    // must come from Account, which creates the option record, and jewels needs five entries. A
    // jewel of "~" means no socket, while "h" is a socket with nothing in it.
    if (!reply.tbl_user_item_list_other_info) reply.tbl_user_item_list_other_info.emplace();
    T_WEB_USER_ITEM_OTHERINFO item;
    item.item_uid = uid;
    item.item_id = id;
    item.item_level = level;
    item.item_jewel_slot_1 = jewels[0];
    item.item_jewel_slot_2 = jewels[1];
    item.item_jewel_slot_3 = jewels[2];
    item.item_jewel_slot_4 = jewels[3];
    item.item_jewel_slot_5 = jewels[4];
    reply.tbl_user_item_list_other_info->push_back(item);
    reply.tbl_user_option_other_info->pvp_item_list += std::to_string(uid) + "/";
}

// The icon name is derived from the id, so RING_A gets icon_RING_A. The type decides which place
// of the opponent detail the item appears in.
void AddEquipRow(const std::string& id, GameType::E_EquipType type, int grade = 3) {
    EquipDB row;
    row.equip_id = id;
    row.icon_id = "icon_" + id;
    row.common_grade = grade;
    row.item_type = static_cast<std::int32_t>(type);
    row.pair_type = 1;
    GX::gd->dicEquipDB.TryAdd(id, row);
}

// Each id needs a row in both tables, one for the mark and one for the colour. A guild mark whose
// id was never added here counts as invalid.
void AddEmblemRows(std::initializer_list<int> ids) {
    for (int id : ids) {
        GuildEmblemDB mark;
        mark.guildemblem_id = id;
        mark.res_id = "mark_" + std::to_string(id);
        GX::gd->dicGuildEmblemDB.TryAdd(id, mark);
        GuildEmblemColorDB colour;
        colour.guildemblem_id = id;
        GX::gd->dicGuildEmblemColorDB.TryAdd(id, colour);
    }
}

// Leaves the tier's grade and reward unset. The result test needs those and so builds its own tier
// rows.
void AddTierRow(int id) {
    PvpTierDB tier;
    tier.tier_id = id;
    tier.tier_name = "tier " + std::to_string(id);
    tier.icon_id = "tier_icon_" + std::to_string(id);
    GX::gd->dicPvpTierDB.TryAdd(id, tier);
}

TEST_F(PvpSceneTest, RecordAgesReadMinutesHoursThenDays) {
    // The cases sit at the edges. Each unit is rounded down, so 3599 s is still 59 minutes and
    // 7199 s still one hour. Days start after 86400 s and not at it: a full day reads as 24 hours,
    // and one second more as one day.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{59, "0분 전"},      {3599, "59분 전"},     {3600, "1시간 전"},
                 {7199, "1시간 전"},  {86400, "24시간 전"}, {86401, "1일 전"}};
    for (const auto& c : cases) EXPECT_EQ(PVPSlot_Record::ElapsedText(c.seconds), c.text) << c.seconds;
}

TEST_F(PvpSceneTest, OpponentCellsShowTheResultSoFarAndHideTheChoiceOfABeatenOpponent) {
    Enter();
    PersistData& pd = GX::pd;
    std::vector<T_WEB_PVP_RANKING_LIST> rows(3);
    for (int i = 0; i < 3; ++i) {
        // Indices 11 to 13 tie these rows to the results below, which name the same opponents as
        // text.
        rows[i].user_index = 11 + i;
        rows[i].hero_name = "rival " + std::to_string(i);
        rows[i].pvp_score = 900 + i;
        rows[i].user_portrait = "~";
    }
    pd.SetPvpOpponent_RankingList(&rows);
    // Each pair is an opponent's index and the result so far: "2" for a win, "1" for a loss and
    // "0" for no match yet. Only a win takes the choice away; an opponent the player lost to can
    // be tried again.
    pd.pvp_user_info_player->user_ranking_info->battle_list = {{"11", "2"}, {"12", "1"}, {"13", "0"}};
    PVPMainUI& lobby = *pvp->cUIManager->cMainUI.Get();
    lobby.RefreshUI();
    engine::GameObject& contents = *lobby.trf_opponent_list.Get();
    // The lobby has five fixed cells, whatever the number of opponents. Three are filled, and the
    // rest must be switched off so they show nothing.
    ASSERT_EQ(contents.ChildCount(), 5u);
    const struct {
        const char* result; // null: no result shown
        bool choosable;
    } expected[] = {{"[3AFF5CFF]승리", false}, {"[FF4242FF]패배", true}, {nullptr, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto& cell = *contents.Child(i)->GetComponent<PVPSlot_OpponentInfo>();
        EXPECT_TRUE(cell.Owner().ActiveSelf());
        EXPECT_EQ(cell.lb_pvp_score->text, std::to_string(900 + i));
        EXPECT_EQ(cell.lb_pvp_result->Owner().ActiveSelf(), expected[i].result != nullptr);
        if (expected[i].result) {
            EXPECT_EQ(cell.lb_pvp_result->text, expected[i].result);
        }
        EXPECT_EQ(cell.obj_btn_select->ActiveSelf(), expected[i].choosable);
        EXPECT_FALSE(cell.lb_guild_name->Owner().ActiveSelf()) << "no guild name, no guild label";
        // A portrait of "~" is replaced by the first portrait in the record itself, not merely in
        // the picture shown.
        EXPECT_EQ(cell.cPvpUserRankingInfo->user_portrait, "p_0001");
    }
    EXPECT_FALSE(contents.Child(3)->ActiveSelf()) << "fewer opponents than cells";
    EXPECT_FALSE(contents.Child(4)->ActiveSelf());
    // With no ticket the label counts down to the next, and a choice only toasts.
    pd.pvp_ticket = 0;
    // A ticket takes 1800 s to recharge. The last one is set 1675 s in the past, which leaves 125
    // s, shown as 2:05.
    pd.pvp_ticket_time = MgrTime::Instance().GetCurrentTime() - (1800 - 125);
    engine.Frame();
    EXPECT_EQ(lobby.lb_ticket->text, "충전 2:05");
    // Earlier requests are dropped so that an empty list proves this one tap sent nothing.
    sent.clear();
    pvp_test::Tap(*contents.Child(1)->GetComponent<PVPSlot_OpponentInfo>(), "BtnSelect");
    EXPECT_TRUE(sent.empty()) << "no ticket: nothing sent";
    EXPECT_EQ(pvp->cUIManager->cLineMsg->txt_msg->text, "티켓이 부족합니다.");
}

TEST_F(PvpSceneTest, TheReadyScreenFillsItsPanelsSlidesThemInAndStartsOnce) {
    auto me = Account(1, "me", {"F_001", "F_002"});
    // Edited before Enter, since the account is handed over there. Each number differs from the
    // others, so a label reading the wrong field would show.
    auto& row = me.tbl_pvp_ranking_list->front();
    row.win_count = 12;
    row.lose_count = 3;
    row.pvp_ranking = 5;
    row.pvp_score = 1200;
    AddTierRow(7);
    Enter(me, Account(2, "rival", {"F_003"}));
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    PVPPopReadyBattle& ready = *popups.cPopReadyBattle.Get();
    PVPSlot_ReadyBattle_UserInfo& mine = *ready.cSlot_userInfo_player.Get();
    PVPSlot_ReadyBattle_UserInfo& theirs = *ready.cSlot_userInfo_opponent.Get();
    // A companion row of eight: the first six are filled, the last two left as they are.
    engine::GameObject& row8 = *mine.trf_friends.Get();
    // The two added cells start with the empty look switched off. If the fill loop ran past the
    // sixth cell, it would switch that look on.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& extra = row8.AddChild("extra");
        auto& icon = extra.AddComponent<PVPSlot_FriendIcon>();
        icon.obj_empty = &extra.AddChild("Empty");
        icon.obj_empty->SetActive(false);
    }
    pvp->cUIManager->OpenPop(GameType::E_PVP_POP::READYBATTLE);
    EXPECT_TRUE(ready.Owner().ActiveSelf());
    EXPECT_EQ(mine.lb_record->text, "12승 3패");
    EXPECT_EQ(mine.lb_rank->text, "5위");
    EXPECT_EQ(mine.lb_score->text, "1200점");
    EXPECT_EQ(mine.lb_user_name->text, "me");
    EXPECT_EQ(theirs.lb_user_name->text, "rival");
    for (std::size_t i = 0; i < 8; ++i) {
        auto& icon = *row8.Child(i)->GetComponent<PVPSlot_FriendIcon>();
        SCOPED_TRACE(i);
        // Cells 0 and 1 hold the two companions, and 2 to 5 show the empty look. Cells 6 and 7
        // read the same as filled ones, because nothing has touched them.
        EXPECT_EQ(icon.obj_empty->ActiveSelf(), i >= 2 && i < 6) << "filled, empty look, untouched";
    }
    // The rows slide in from their own side.
    EXPECT_NEAR(mine.trf_friends->GetTransform().LocalPosition().x, -730.0f, 1e-3);
    EXPECT_NEAR(theirs.trf_friends->GetTransform().LocalPosition().x, 730.0f, 1e-3);
    EXPECT_NEAR(mine.trf_info->GetTransform().LocalPosition().y, 420.0f, 1e-3);
    engine.AdvanceSeconds(0.8);
    EXPECT_NEAR(mine.trf_friends->GetTransform().LocalPosition().x, -538.0f, 1e-3);
    EXPECT_NEAR(theirs.trf_friends->GetTransform().LocalPosition().x, 538.0f, 1e-3);
    EXPECT_NEAR(mine.trf_info->GetTransform().LocalPosition().y, 230.0f, 1e-3);
    EXPECT_NEAR(ready.trf_button->GetTransform().LocalPosition().y, -255.5f, 1e-3);
    EXPECT_FALSE(pvp->cUIManager->cMainUI->Owner().Child(0)->ActiveSelf()) << "the lobby is hidden";

    // Start twice: one request; meanwhile the loadout and the detail are refused.
    pvp_test::Tap(ready, "BtnStartBattle");
    // The button may no longer be offered after the first tap, so this tap is allowed to find
    // nothing. Either way a second request must not go out.
    pvp_test::TapIfShown(ready, "BtnStartBattle");
    EXPECT_EQ(SentTo("VHPvp/StartPvp"), 1u);
    // The request has already failed, yet the flag stays set. While it is set the loadout and the
    // opponent detail stay closed, as the next taps show.
    EXPECT_TRUE(ready.is_click_start_battle) << "a start without a reply stays set";
    pvp_test::TapIfShown(ready, "Button/Grid/EQUIP");
    EXPECT_FALSE(ready.cPopEquip->Owner().ActiveSelf());
    pvp_test::TapIfShown(ready, "Button/BtnOpponentUserInfo");
    EXPECT_FALSE(popups.cPopOtherUserInfo->Owner().ActiveSelf());
    // The reply hands the match on; the screen closes a second later.
    T_WEB_PVP_START_PVP reply;
    // The reply is handed over directly, as no server will send one. The match moves on at once,
    // while the screen stays for 0.9 s and is gone by 1.1 s, which brackets the one-second delay.
    ready.CallbackPvpStartPvp(reply);
    EXPECT_EQ(pvp->e_pvp_type_battle, Battle::ANIMATION);
    engine.AdvanceSeconds(0.9);
    EXPECT_TRUE(ready.Owner().ActiveSelf());
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(ready.Owner().ActiveSelf());
    EXPECT_FALSE(ready.is_click_start_battle);
    EXPECT_TRUE(pvp->cUIManager->cBattleUI->Owner().ActiveSelf());
}

TEST_F(PvpSceneTest, TheReadyScreenClosesWhileItsStartIsInFlightAndHidesBehindALoadoutScreen) {
    Enter();
    PVPPopReadyBattle& ready = *pvp->cUIManager->cPopupManager->cPopReadyBattle.Get();
    pvp->cUIManager->OpenPop(GameType::E_PVP_POP::READYBATTLE);
    pvp_test::Tap(ready, "Button/Grid/EQUIP");
    EXPECT_TRUE(ready.cPopEquip->Owner().ActiveSelf());
    EXPECT_FALSE(ready.trf_bg->ActiveSelf()) << "everything but the loadout screens hides";
    EXPECT_TRUE(ready.Owner().FindChild("SubPop")->ActiveSelf());
    // Hidden through a parent and not by itself, so the check asks whether the hero is active in
    // the whole hierarchy and not just its own switch.
    EXPECT_FALSE(Mine().cHero->Owner().ActiveInHierarchy()) << "the arena's units hide too";
    // Its close button waits for the loadout reload, which fails at once here: closed as the
    // reload's reply closes it.
    ready.cPopEquip->CloseUI();
    EXPECT_TRUE(ready.trf_bg->ActiveSelf());
    EXPECT_TRUE(Mine().cHero->Owner().ActiveInHierarchy());
    // A failed start leaves its flag set, which refuses the loadout and the detail. Closing must
    // not be refused with them, or the player could not get back to the lobby.
    pvp_test::Tap(ready, "BtnStartBattle");
    pvp_test::Tap(ready, "Button/Grid/BtnClose");
    EXPECT_FALSE(ready.Owner().ActiveSelf()) << "close works while the start is in flight";
    EXPECT_TRUE(pvp->cUIManager->cMainUI->Owner().Child(0)->ActiveSelf());
}

TEST_F(PvpSceneTest, TheOpponentDetailShowsThePvpLoadoutOfTheRecord) {
    auto rival = Account(2, "rival", {"F_001", "F_002", "F_003"});
    AddEquipRow("RING_A", GameType::E_EquipType::RING);
    AddEquipRow("RING_B", GameType::E_EquipType::RING);
    AddEquipRow("HELM_A", GameType::E_EquipType::HELM);
    // Two rings and a helm: the rings take places 8 and 9 in loadout order and the helm place 2.
    // The first ring has an empty socket, then a jewel, then no socket, so one item covers all
    // three looks.
    AddPvpItem(rival, 21, "RING_A", 7, {"h", "J_RED", "~", "~", "~"});
    AddPvpItem(rival, 22, "RING_B", 0);
    AddPvpItem(rival, 23, "HELM_A", 2);
    rival.tbl_global_user_other_info.emplace();
    rival.tbl_global_user_other_info->user_portrait = "~";
    RelicDB portrait;
    portrait.relic_id = "p_0001";
    portrait.icon_id = "portrait_one";
    GX::gd->relicDBList.TryAdd("p_0001", portrait);
    // Back and front have emblem rows, the line mark has none.
    AddEmblemRows({1, 2});
    // The name and two of the three emblem layers are valid, but the line layer's id 9 has no row.
    // One invalid layer is enough for the whole guild to be shown as none.
    T_WEB_USER_GUILD_OTHERINFO guild;
    guild.guild_name = "knights";
    guild.guild_mark_back = guild.guild_mark_back_color = 1;
    guild.guild_mark_front = guild.guild_mark_front_color = 2;
    guild.guild_mark_line = 9;
    guild.guild_mark_line_color = 1;
    rival.tbl_global_guild_list_other_info = std::vector<T_WEB_USER_GUILD_OTHERINFO>{guild};
    for (const auto& [id, icon] : std::vector<std::pair<std::string, std::string>>{{"SK_11", "i11"}, {"SK_21", "i21"}}) {
        HeroSkillDB skill;
        skill.skill_id = id;
        skill.icon_id = icon;
        GX::gd->dicHeroSkillDB.TryAdd(id, skill);
    }
    // Fifteen places in three rows of five, one row per hero class. SK_11 is at place 0 and SK_21
    // at place 5, so class 2 starts reading at (2 - 1) * 5 = 5 and shows i21.
    rival.tbl_user_option_other_info->pvp_skill_list = "SK_11/~/~/~/~/SK_21/~/~/~/~/~/~/~/~/~";
    Enter(Account(1, "me", {}), rival);
    PVPPopOtherUserInfo& detail = *pvp->cUIManager->cPopupManager->cPopOtherUserInfo.Get();
    auto info = GX::pd->pvp_user_info_opponent;
    // Changed after Enter but before the popup opens, because the popup reads the class when it
    // fills itself.
    info->option_info.pvp_user_pair_type = 2;
    pvp->cUIManager->OpenPop(GameType::E_PVP_POP::OTHERUSERINFO);
    ASSERT_TRUE(detail.Owner().ActiveSelf());
    ASSERT_EQ(detail.trf_equipIcon.size(), 11u);
    // Some places may have no icon object at all, so the pointer is tested before it is used; a
    // missing one counts as not shown.
    for (std::size_t place = 0; place < 11; ++place)
        EXPECT_EQ(detail.trf_equipIcon[place] && detail.trf_equipIcon[place]->ActiveSelf(),
                  place == 2 || place == 8 || place == 9)
            << "place " << place;
    auto levelAt = [&](std::size_t place) {
        return detail.trf_equipIcon[place]->Find("lb_level")->GetComponent<engine::Label>()->text;
    };
    EXPECT_EQ(levelAt(8), "+7");
    EXPECT_EQ(levelAt(9), "") << "level 0 shows nothing";
    engine::GameObject* jewels = detail.trf_equipIcon[8]->FindChild("Jewel");
    EXPECT_TRUE(jewels->Child(0)->ActiveSelf()) << "an empty socket";
    EXPECT_EQ(jewels->Child(1)->Find("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "J_RED");
    EXPECT_FALSE(jewels->Child(2)->ActiveSelf()) << "no socket";
    EXPECT_EQ(detail.spr_portrait_icon->spriteName, "portrait_one") << "\"~\" shows the first portrait";
    EXPECT_EQ(info->user_global_info->user_portrait, "p_0001") << "and the record keeps it";
    EXPECT_EQ(detail.lb_guild_name->text, "가입된 길드가 없습니다.") << "an invalid line layer reads as no guild";
    EXPECT_FALSE(detail.obj_guild_icon->ActiveSelf());
    auto skillShown = [&](std::size_t place) { return detail.trf_skills->Child(place)->Find("spr_icon")->ActiveSelf(); };
    EXPECT_EQ(detail.trf_skills->Child(0)->Find("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "i21")
        << "class 2 reads row 1";
    EXPECT_FALSE(skillShown(1)) << "an empty place hides its icon";
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(detail.trf_friends->Child(i)->ActiveSelf(), i < 3) << i;
    EXPECT_FALSE(Theirs().cHero->Owner().ActiveInHierarchy()) << "the arena hides behind it";
    // A class outside 1 to 3 reads the first class's row.
    info->option_info.pvp_user_pair_type = 5;
    // Cleared so that the message below must come from this refresh. Class 5 would start reading
    // past the fifteen places, so it falls back to the first row and shows i11.
    log.Clear();
    detail.RefreshUI();
    EXPECT_EQ(detail.trf_skills->Child(0)->Find("spr_icon")->GetComponent<engine::Sprite>()->spriteName, "i11");
    EXPECT_TRUE(log.Contains("hero class 5 has no skill row"));
    pvp_test::Tap(detail, "BtnClose");
    EXPECT_FALSE(detail.Owner().ActiveSelf());
    EXPECT_TRUE(Theirs().cHero->Owner().ActiveInHierarchy());
}

TEST_F(PvpSceneTest, TheRewardPopupShowsEachGoodsWithItsTweensAndClosesOnTheLastOk) {
    Enter();
    PVPPopReward& reward = *pvp->cUIManager->cPopupManager->cPopReward.Get();
    // The goods are shown one after another, not together. The first OK moves on to the second and
    // the last one closes the popup.
    reward.OpenUI({{"gold", "~", 10}, {"oracle", "~", 3}});
    ASSERT_TRUE(reward.Owner().ActiveSelf());
    EXPECT_NE(reward.lb_desc->text.find("10개를 획득했습니다."), std::string::npos) << reward.lb_desc->text;
    EXPECT_TRUE(reward.tween_scale->Enabled()) << "the tweens play";
    // The back key ends up in this call. The reward popup refuses it, so the goods cannot be
    // skipped without pressing OK.
    PVPPopStack::Close();
    EXPECT_TRUE(reward.Owner().ActiveSelf()) << "the back key does nothing";
    pvp_test::Tap(reward, "BtnOk");
    EXPECT_NE(reward.lb_desc->text.find("3개를 획득했습니다."), std::string::npos);
    pvp_test::Tap(reward, "BtnOk");
    EXPECT_FALSE(reward.Owner().ActiveSelf());
}

TEST_F(PvpSceneTest, TheConfirmAndExitPopupsFadeAndTheBackKeyRunsNoAction) {
    Enter();
    PVPPopupManager& popups = *pvp->cUIManager->cPopupManager.Get();
    PVPPopCheck& check = *popups.cPopCheck.Get();
    bool yes = false;
    check.OpenUI();
    // The content is set after OpenUI because opening clears it; set the other way round it would
    // be lost. The checks after the next opening show that clearing.
    check.SetCallback([&] { yes = true; }, nullptr).SetTitle("t").SetCost("gold", "50");
    EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "fading in";
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    PVPPopStack::Close();
    EXPECT_TRUE(check.Owner().ActiveSelf()) << "closes at the end of the fade";
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(check.Owner().ActiveSelf());
    // Closing through the stack counts as no answer, so the yes action must not have run.
    EXPECT_FALSE(yes);
    check.OpenUI();
    EXPECT_EQ(check.lb_title->text, "") << "no stale content";
    EXPECT_FALSE(check.obj_cost->ActiveSelf());
    engine.AdvanceSeconds(0.3);
    pvp_test::Tap(check, "BtnNo");
    engine.AdvanceSeconds(0.3);
    ASSERT_EQ(PVPPopStack::Count(), 0u);
    int yeses = 0;
    // A double tap acts once and closes once, leaving the popup under it open.
    popups.cPopExit->OpenUI();
    check.OpenUI();
    check.SetCallback([&] { ++yeses; }, nullptr);
    // The popup is tapped after its fade-in, when the lock is off. The two taps then follow
    // without any time between them, which is the double tap being tested.
    engine.AdvanceSeconds(0.3);
    pvp_test::Tap(check, "BtnYes");
    pvp_test::TapIfShown(check, "BtnYes");
    engine.AdvanceSeconds(0.3);
    EXPECT_EQ(yeses, 1);
    EXPECT_FALSE(check.Owner().ActiveSelf());
    EXPECT_EQ(PVPPopStack::Count(), 1u) << "the exit popup stays";
    pvp_test::Tap(*popups.cPopExit, "BtnNo");
    engine.AdvanceSeconds(0.3);

    PVPPopExit& exit = *popups.cPopExit.Get();
    exit.OpenUI();
    engine.AdvanceSeconds(0.3);
    // The answer starts the fade-out first, so right after the tap the popup is still active, and
    // 0.3 s later it is gone.
    pvp_test::Tap(exit, "BtnYes");
    EXPECT_TRUE(exit.Owner().ActiveSelf()) << "leaves only after the fade";
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(exit.Owner().ActiveSelf());
}

} // namespace
