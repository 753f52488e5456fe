// The advert cool-downs on real time and the two rewarded-video wrappers.

#include "support/EngineTest.h"

#include "battle/VHRewardedVideo.h"
#include "battle/RewardedAdManager.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/tables/BoxTables.h"
#include "engine/Engine.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "state/VHMysteryBoxCooldownManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <nlohmann/json.hpp>

namespace {

using Kind = VHGoblinHunterCooldownManager::E_TYPE;

// Puts the cool-down managers on known data: an empty settings store, so no saved remaining time
// leaks in, and table rows whose times the tests can calculate with. Boxes 3, 4 and 20 are the
// only ones added here; id 99 stays without a row on purpose.
class AdvertCooldownTest : public testing_support::EngineTest {
protected:
    AdvertCooldownTest() {
        GameData::ResetInstance();
        platform::SettingsStore::ResetCurrent();
        GameData& data = GX::gd;
        data.SetGlobal_Kor(data.GetJsonData("Global_Kor.json"));
        // The rows are removed first so that 600 replaces whatever the loaded table holds for
        // them. The hunter test further down relies on this: 600 less 20 seconds gives its 580.
        for (int row = 61; row <= 67; ++row) {
            data.specGlobalData.Remove(row);
            data.specGlobalData.TryAdd(row, SPEC_GLOBALDATA{row, "600"});
        }
        // Three different paths through SetCooldown: box 3 has an ordinary time, box 4 a time of
        // zero, and box 20 lies outside the ids 1 to 16 that start out free.
        for (auto [id, cooltime] : {std::pair{3, 300}, std::pair{4, 0}, std::pair{20, 5}}) {
            MysteryBoxDB box;
            box.mystery_id = id;
            box.cooltime = cooltime;
            data.dicMysteryBoxDB.TryAdd(id, box);
        }
    }
    // The rows changed above live in a process-wide holder, so it is dropped again before another
    // fixture reads it.
    ~AdvertCooldownTest() override { GameData::ResetInstance(); }
    VHGoblinHunterCooldownManager& Hunter() { return VHGoblinHunterCooldownManager::Instance(); }
    VHMysteryBoxCooldownManager& Boxes() { return VHMysteryBoxCooldownManager::Instance(); }
};

TEST_F(AdvertCooldownTest, AFreshInstallCoolsNothingAndAnUnknownBoxAlwaysCools) {
    for (int k = 0; k < VHGoblinHunterCooldownManager::kKindCount; ++k) {
        EXPECT_EQ(Hunter().GetCooldown(static_cast<Kind>(k)), 0.0f);
        EXPECT_EQ(Hunter().CooldownText(static_cast<Kind>(k)), "광고 보기");
    }
    // Ids 1 to 16 count as known boxes even without a saved time, which is why they start free
    // while id 20 below does not.
    for (int id = 1; id <= 16; ++id) {
        EXPECT_FALSE(Boxes().IsCooldown(id)) << id;
        EXPECT_EQ(Boxes().CooldownText(id), "광고 보기");
    }
    EXPECT_TRUE(Boxes().IsCooldown(20)) << "an id outside 1 to 16 that was never set";
    EXPECT_EQ(Boxes().GetCooldown(20), 999.0f);
    // Setting the box replaces the 999 placeholder with the row's 5 seconds, and from then on id
    // 20 counts down like the others.
    Boxes().SetCooldown(20);
    EXPECT_EQ(Boxes().GetCooldown(20), 5.0f);
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("ADS_CD20"), 5) << "saved like the others";
    // One second more than the 5 set, because the box count moves in whole seconds and can lag
    // slightly behind real time.
    Advance(6.0);
    EXPECT_FALSE(Boxes().IsCooldown(20));
}

TEST_F(AdvertCooldownTest, LabelsRoundTheSecondsAndAZeroCooltimeChangesNothing) {
    Hunter().LoadMaxCooldown();
    // 12.6 tells rounding from cutting off: rounding shows 13, cutting off would show 12.
    Hunter().cooldownArray[0] = 12.6f;
    EXPECT_EQ(Hunter().CooldownText(Kind::GoblinHunter), "13초");
    Boxes().SetCooldown(3);
    // The 7 is planted so that a write would show: if the zero cooltime were stored, the next
    // check would read 0.
    Boxes().dicCooldownRemainTime[4] = 7;
    Boxes().SetCooldown(4);
    EXPECT_EQ(Boxes().GetCooldown(4), 7.0f) << "cooltime 0 leaves the previous value";
    // The check uses contains on the map itself, because asking GetCooldown could not tell a
    // missing entry from one that was stored.
    Boxes().SetCooldown(99);
    EXPECT_FALSE(Boxes().dicCooldownRemainTime.contains(99)) << "no row, nothing";
    EXPECT_EQ(Boxes().CooldownText(3), "300초");
}

TEST_F(AdvertCooldownTest, CountsOnRealTimeWhateverTheScaleAndResumesFromTheStore) {
    Hunter().LoadMaxCooldown();
    Hunter().SetCooldown(Kind::SpeedX3);
    Boxes().SetCooldown(3);
    engine.GetTime().SetTimeScale(0); // a paused stage
    Advance(10.0);
    engine.GetTime().SetTimeScale(2); // a doubled stage
    Advance(10.0);
    // 600 seconds less the 20 real seconds of the two advances. The tolerance covers float error
    // from subtracting many small frame times.
    EXPECT_NEAR(Hunter().GetCooldown(Kind::SpeedX3), 580.0f, 0.05f);
    // Whole seconds, the part of a frame above one second dropped: a little slower.
    EXPECT_LE(Boxes().GetCooldown(3), 281.0f);
    // 300 less 20 is the lowest value the box may reach. The dropped fractions can only leave more
    // time, and the upper bound of 281 allows one second of that.
    EXPECT_GE(Boxes().GetCooldown(3), 280.0f);
    // Both values are read before the suspension, so the later comparisons would also notice if
    // the 3600 seconds away had been subtracted.
    const float hunterLeft = Hunter().GetCooldown(Kind::SpeedX3);
    const float boxLeft = Boxes().GetCooldown(3);
    engine.Suspend(3600); // the pause saves; time outside the app does not count
    Hunter().Owner().SetActive(false);

    // A new engine on the same store: the remaining times of the last save.
    auto& store = platform::SettingsStore::Current();
    EXPECT_NEAR(store.GetFloat("CDSpeedX3"), hunterLeft, 0.05f);
    engine::Engine second;
    // The hunter times are floats and are compared with a tolerance. Box times are whole numbers,
    // so the next check can ask for exact equality.
    EXPECT_NEAR(VHGoblinHunterCooldownManager::Instance().GetCooldown(Kind::SpeedX3), hunterLeft, 0.05f);
    EXPECT_EQ(VHMysteryBoxCooldownManager::Instance().GetCooldown(3), boxLeft);
    // This kind was never started, so it must still be zero: the saved times are kept per kind and
    // do not spill over.
    EXPECT_EQ(VHGoblinHunterCooldownManager::Instance().GetCooldown(Kind::GoblinHunter), 0.0f);
}

TEST_F(AdvertCooldownTest, ARunOutCountEndsSlightlyBelowZeroAndStaysThere) {
    // The value is shorter than the time one step takes off, so a single subtraction carries it
    // past zero. The lower bound of -0.02 leaves room for a step of just under 0.03 seconds.
    Hunter().cooldownArray[0] = 0.01f;
    Advance(1.0);
    const float left = Hunter().GetCooldown(Kind::GoblinHunter);
    EXPECT_LT(left, 0.0f);
    EXPECT_GT(left, -0.02f);
    Advance(1.0);
    // Exact equality shows that nothing more is subtracted once the count has passed zero; another
    // second of counting would move it by about 1.
    EXPECT_EQ(Hunter().GetCooldown(Kind::GoblinHunter), left);
    // A finished count is negative, not zero, so the cooling check has to ask for a value above
    // zero rather than one different from zero.
    EXPECT_FALSE(Hunter().IsCooldown(Kind::GoblinHunter));
}

// --- rewarded video ---

class RewardedVideoTest : public testing_support::EngineTest {
protected:
    // The cases change the live flag and the edition in GameData and script the phone, both
    // process-wide, so they are reset before and after each test.
    RewardedVideoTest() {
        GameData::ResetInstance();
        platform::PhoneServices::ResetCurrent();
    }
    ~RewardedVideoTest() override {
        GameData::ResetInstance();
        platform::PhoneServices::ResetCurrent();
    }
    platform::PhoneServices& Phone() { return platform::PhoneServices::Current(); }
};

// Runs one table of endings through both wrappers and expects the same payouts from each. Every
// advert that played is reported a second time, and the counters must not move.
TEST_F(RewardedVideoTest, BothWrappersPayOnlyAFinishedAdvertAndOnlyOnce) {
    using Outcome = platform::AdvertService::Outcome;
    // The expected successes and failures apply to each wrapper separately. With secondSupported
    // false, as at API level 19, only the first wrapper is shown; level 20 is the lowest in the
    // table that the second accepts.
    struct Case {
        const char* name;
        bool live;
        int apiLevel;
        GameType::PlatformType edition;
        std::optional<Outcome> end; ///< how the advert ends; none: no advert ready
        bool withFailure;
        int successes, failures;
        bool secondSupported;
    } const cases[] = {
        {"not live", false, 28, GameType::PlatformType::GOOGLE, Outcome::Finished, true, 0, 0, true},
        {"API level 19", true, 19, GameType::PlatformType::GOOGLE, Outcome::Finished, true, 1, 0, false},
        {"API level 20", true, 20, GameType::PlatformType::GOOGLE, Outcome::Finished, true, 1, 0, true},
        {"beta edition", true, 28, GameType::PlatformType::GOOGLE_BETA, Outcome::Finished, true, 1, 0, true},
        {"skipped", true, 28, GameType::PlatformType::GOOGLE, Outcome::Skipped, true, 0, 1, true},
        {"failed", true, 28, GameType::PlatformType::GOOGLE, Outcome::Failed, true, 0, 1, true},
        {"skipped, no failure action", true, 28, GameType::PlatformType::GOOGLE, Outcome::Skipped, false, 0, 0, true},
        {"none ready", true, 28, GameType::PlatformType::GOOGLE, std::nullopt, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the reference to the phone is taken, so each case scripts the
        // services that its own wrappers will use.
        platform::PhoneServices::ResetCurrent();
        GX::gd->isLive = c.live;
        GX::gd->platformType = c.edition;
        auto& phone = Phone();
        phone.androidApiLevel = c.apiLevel;
        phone.adverts.loaded = phone.videoAds.available = c.end.has_value();
        if (c.end) phone.adverts.outcome = *c.end;
        // An empty optional compares unequal to any outcome, so "none ready" gives false here,
        // just like skipped and failed.
        phone.videoAds.completes = c.end == Outcome::Finished;

        auto& holder = engine.CreateObject(c.name);
        auto& first = holder.AddComponent<RewardedAdManager>();
        first.placement_id_live = "rewarded";
        first.placement_id_live_global = "rewarded_global";
        // The first wrapper has initialised its service by the time it is added, even in the case
        // that is not live. The second one is given an explicit Init call.
        EXPECT_TRUE(phone.adverts.IsInitialized());
        auto& second = holder.AddComponent<VHRewardedVideo>();
        second.Init();
        EXPECT_EQ(second.IsSupported(), c.secondSupported);
        // An advert waiting on the phone is not enough: in the "not live" case one is loaded, and
        // the wrapper must still say it is not ready.
        EXPECT_EQ(first.IsReady(), c.live && c.end.has_value());

        int successes = 0, failures = 0;
        auto success = [&] { ++successes; };
        // Without a failure action this stays an empty std::function. Calling an empty one throws,
        // so the "skipped, no failure action" case also proves that the wrapper tests it first.
        std::function<void()> failure;
        if (c.withFailure) failure = [&] { ++failures; };
        first.ShowAds(success, failure);
        // The counters are read only after the pending reports have been delivered.
        phone.DeliverPending();
        const bool played = c.live && c.end.has_value();
        // In the skipped and failed cases this repeat even claims Finished, and successes must
        // still be 0: the first report settles the advert.
        if (played) first.OnResultFinished(RewardedAdManager::ShowResult::Finished); // a second report of one advert
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);

        if (played) {
            // An assertion that stops the test, because calling back() on an empty list is
            // undefined.
            ASSERT_FALSE(phone.adverts.askedPlacements.empty());
            EXPECT_EQ(phone.adverts.askedPlacements.back(), "rewarded");
            EXPECT_EQ(phone.adverts.shownPlacement, "rewarded");
        }
        if (c.secondSupported) {
            // The actions hold the counters by reference, so zeroing them lets the second wrapper
            // reuse the same actions with a fresh count.
            successes = failures = 0;
            second.ShowAd(success, failure);
            phone.DeliverPending();
            if (played) second.OnAdvertFinished(second.GetPlacementID(), false, true); // reported twice
            EXPECT_EQ(successes, c.successes);
            EXPECT_EQ(failures, c.failures);
        }
        if (c.edition == GameType::PlatformType::GOOGLE_BETA) {
            EXPECT_EQ(phone.videoAds.appId, "");
            EXPECT_TRUE(phone.videoAds.placements.empty());
            ASSERT_FALSE(phone.videoAds.askedPlacements.empty());
            EXPECT_EQ(phone.videoAds.askedPlacements.back(), "");
        }
        // A frame runs after Destroy so that the removal is carried through before the next case
        // builds its own pair of wrappers.
        engine.Destroy(&holder);
        engine.Frame();
    }
}

TEST_F(RewardedVideoTest, TheSecondServicePausesWithTheAppAndInitialisesOnce) {
    Phone().androidApiLevel = 28;
    auto& video = VHRewardedVideo::Instance();
    video.Init();
    video.Init();
    EXPECT_TRUE(video.adInited);
    // Init has run twice by now, yet one suspension must reach the service as exactly one pause
    // and one resume.
    engine.Suspend(5);
    EXPECT_EQ(Phone().videoAds.pauses, 1);
    EXPECT_EQ(Phone().videoAds.resumes, 1);
    video.bShowLog = true;
    // Cleared so that the line found below can only come from the third Init.
    log.Clear();
    video.Init();
    EXPECT_TRUE(log.Contains("already initialized"));
}

} // namespace

// --- the game-speed toggle, without a stage ---

#include "app/wiring/StageScreensInstall.h"
#include "battle/StageScreens.h"
#include "battle/UIManager.h"
#include "screens/content/AdsGamespeed.h"
#include "state/PersistData.h"

namespace {

// Builds the toggle, its offer panel and the HUD by hand, linked as the code under test expects,
// without loading a stage.
class GamespeedTest : public testing_support::EngineTest {
protected:
    GamespeedTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        platform::SettingsStore::ResetCurrent();
        // The 600 in this row is the number of seconds the first test expects after the offer is
        // accepted.
        GX::gd->specGlobalData.Remove(99);
        GX::gd->specGlobalData.TryAdd(99, SPEC_GLOBALDATA{99, "600"});
        GX::gd->specGlobalData.Remove(100);
        GX::gd->specGlobalData.TryAdd(100, SPEC_GLOBALDATA{100, "1"});
        auto& object = engine.CreateObject("Gamespeed");
        toggle = &object.AddComponent<PartialUIAdsGamespeed>();
        toggle->lb_remain_time = &object.AddChild("Remain").AddComponent<engine::Label>();
        toggle->obj_off_text = &object.AddChild("Off");
        auto& popObject = object.AddChild("Pop");
        // The panel starts hidden, so ActiveSelf later tells whether a click on the toggle opened
        // it.
        popObject.SetActive(false);
        pop = &popObject.AddComponent<PopAdsGamespeed>();
        toggle->cPopAdsGamespeed = pop;
        // The HUD runs the toggle's frame step.
        app::InstallStageScreens();
        auto& hud = engine.CreateObject("UIManager").AddComponent<UIManager>();
        // The link goes both ways. Without the HUD's pointer to the toggle, running frames would
        // neither count the seconds down nor refresh the label.
        hud.cPartialUIAdsGamespeed = toggle;
        toggle->um = &hud;
    }
    ~GamespeedTest() override {
        // Takes back what InstallStageScreens put in place, so later tests do not inherit these
        // screens.
        StageScreens::Reset();
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    // Both pointers refer to components held by engine objects; the fixture does not own them.
    PartialUIAdsGamespeed* toggle = nullptr;
    PopAdsGamespeed* pop = nullptr;
};

TEST_F(GamespeedTest, AnAdvertSetsTheSecondsWhichRunDownInRealTimeUntilTheBoostDrops) {
    toggle->OnClick_ads_gamespeed();
    EXPECT_TRUE(pop->Owner().ActiveSelf()) << "no seconds and no pass: the offer opens";
    GX::gd->isLive = false; // a build that is not live grants without an advert
    // 40 seconds are planted to tell setting from adding: adding would end at 640 instead of 600.
    GX::pd->nAdsGamespeed_remain_time = 40;
    pop->OnClickYes();
    EXPECT_EQ(GX::pd->nAdsGamespeed_remain_time, 600) << "set, never added";
    EXPECT_TRUE(GX::pd->IsAdsGamepeed_on());
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("ads_gamespeed"), 1);
    engine.Frame();
    EXPECT_EQ(toggle->lb_remain_time->text, "10:00");

    engine.GetTime().SetTimeScale(2); // a doubled stage counts no faster
    // Ten real seconds leave 590, while counting at the doubled scale would leave 580. The bound
    // of 591 allows for a second that is not yet complete.
    Advance(10.0);
    EXPECT_GE(GX::pd->nAdsGamespeed_remain_time, 590);
    EXPECT_LE(GX::pd->nAdsGamespeed_remain_time, 591);

    GX::pd->nAdsGamespeed_remain_time = 1;
    // Slightly more than the one second left. Reaching zero must also switch the boost off and
    // empty the label, not just stop the count.
    Advance(1.1);
    EXPECT_EQ(GX::pd->nAdsGamespeed_remain_time, 0);
    EXPECT_FALSE(GX::pd->IsAdsGamepeed_on());
    EXPECT_EQ(toggle->lb_remain_time->text, "");
}

TEST_F(GamespeedTest, SecondsLeftMakeTheToggleSwitchWithoutTheOffer) {
    GX::pd->nAdsGamespeed_remain_time = 30;
    engine.Frame();
    EXPECT_TRUE(toggle->obj_off_text->ActiveSelf()) << "seconds left, boost off";
    toggle->OnClick_ads_gamespeed();
    EXPECT_TRUE(GX::pd->IsAdsGamepeed_on());
    EXPECT_FALSE(pop->Owner().ActiveSelf());
    toggle->OnClick_ads_gamespeed();
    EXPECT_FALSE(GX::pd->IsAdsGamepeed_on());
    // No frame runs between the two clicks, so an exact 30 shows that switching by itself costs no
    // time.
    EXPECT_EQ(GX::pd->nAdsGamespeed_remain_time, 30);
}

} // namespace
