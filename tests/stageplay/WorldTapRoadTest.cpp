// The field as a player touches it on the shipped accounts: a tap where a gold goblin walks
// knocks it back and may drop its gold or material, and enough taps catch it for the goblin
// tracker; a tapped coin flies off before its wait is up; a tapped box with the box storage
// over-full stays on the field under the one-line toast.

#include "StagePlayFixture.h"
#include "battle/DropBox.h"
#include "battle/DropItem.h"
#include "battle/NpcUnit.h"
#include "data/GameData.h"
#include "data/ZoneTables.h"
#include "engine/TouchRouter.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace stageplay {
namespace {

/// What one tap did to a goblin, seen at the end of the frame it landed in.
struct GoblinHit {
    const NpcUnit* goblin = nullptr;
    std::int32_t hpBefore = 0, hpAfter = 0;
    float moved = 0;         ///< along x since the frame before
    bool falls = false;      ///< it plays "fall"
    bool sounded = false;    ///< its tap sound played
    std::int64_t thrown = 0; ///< the amount of the drop thrown from where it stands, 0 for none
    std::string thrownKind;
};

TEST_F(StagePlayTest, APlayerTapsAGoblinWhereItWalksKnocksItBackAndCatchesIt) {
    // Each goblin's health and place at every frame's end, and each tap's effect; the taps
    // themselves are the player's, through the screen.
    struct Seen {
        std::int32_t hp = 0;
        float x = 0;
    };
    std::map<const NpcUnit*, Seen> seen;
    std::map<const DropItem*, bool> drops; ///< the drops on the field, and whether each flies off
    std::vector<GoblinHit> hits;
    std::size_t heard = 0; ///< the sounds played before this frame
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const auto& sounds = engine::Audio::Of(engine).Events();
        std::map<const DropItem*, bool> dropsNow;
        for (const DropItem* drop : engine.FindComponents<DropItem>())
            dropsNow[drop] = drop->bSkying;
        std::map<const NpcUnit*, Seen> now;
        for (const NpcUnit* goblin : engine.FindComponents<NpcUnit>()) {
            const engine::Vec3 at = goblin->GetTransform().Position();
            now[goblin] = {goblin->healthPoint, at.x};
            const auto before = seen.find(goblin);
            if (before == seen.end() || before->second.hp == goblin->healthPoint) continue;
            GoblinHit hit;
            hit.goblin = goblin;
            hit.hpBefore = before->second.hp;
            hit.hpAfter = goblin->healthPoint;
            hit.moved = at.x - before->second.x;
            hit.falls = goblin->animator && goblin->animator->IsPlaying("fall");
            hit.sounded =
                std::any_of(sounds.begin() + static_cast<std::ptrdiff_t>(heard), sounds.end(),
                            [&](const engine::AudioEvent& e) { return e.clip == goblin->snd_hited; });
            for (const auto& [drop, flying] : dropsNow)
                if (!drops.contains(drop) && !flying && drop->num > 0 &&
                    std::abs(drop->GetTransform().Position().x - at.x) < 0.5f) {
                    hit.thrown = drop->num;
                    hit.thrownKind = drop->Owner().Name();
                }
            hits.push_back(hit);
        }
        seen = std::move(now);
        drops = std::move(dropsNow);
        heard = sounds.size();
    });
    StartServer(nullptr, Veteran());
    EnterStage();
    // The veteran has caught two goblins toward the goblin tracker's five.
    ASSERT_EQ(GX::pd->GetRelicCount("R_4201"), 2);
    // The goblins come by a while into the fight; the player taps the first the screen shows
    // until it falls for good. Goblins that walk together may take turns being the first shown,
    // so the taps can catch more than one.
    for (int i = 0; i < 20 && GX::pd->GetRelicCount("R_4201") == 2; ++i)
        Play("tapon M_GOBLIN_*\n");
    std::set<const NpcUnit*> tappedDown;
    for (const GoblinHit& hit : hits)
        if (hit.hpAfter == 0) tappedDown.insert(hit.goblin);
    ASSERT_FALSE(tappedDown.empty()) << "a goblin caught by taps";
    const auto tracked = static_cast<std::int64_t>(2 + tappedDown.size());
    ASSERT_EQ(GX::pd->GetRelicCount("R_4201"), tracked) << "each goblin the taps felled counts once";

    // The caught goblin lost its touch points a tap, every tap sounded and knocked it back
    // against its walk into its fall, and its last tap left it at 0.
    // Another goblin may have taken a tap before (the first the screen showed walked off).
    const auto last = std::find_if(hits.begin(), hits.end(), [](const GoblinHit& h) { return h.hpAfter == 0; });
    ASSERT_NE(last, hits.end());
    const NpcUnit* caught = last->goblin;
    // Its taps, back from the last one while each left the points the next one found (a goblin
    // made later may take the freed one's place in memory).
    std::vector<GoblinHit> onIt{*last};
    for (auto it = std::make_reverse_iterator(last); it != hits.rend(); ++it)
        if (it->goblin == caught && it->hpAfter == onIt.front().hpBefore) onIt.insert(onIt.begin(), *it);
    const std::int32_t touch = GX::gd->dicNewGoldGoblinDB.begin()->second.touch_count;
    ASSERT_GE(onIt.size(), 2u);
    for (const GoblinHit& hit : onIt) {
        EXPECT_EQ(hit.hpAfter, std::max(0, hit.hpBefore - touch));
        EXPECT_NEAR(hit.moved, 0.2f, 1e-4f) << "knocked back, standing while it falls";
        EXPECT_TRUE(hit.falls);
        EXPECT_TRUE(hit.sounded) << "the tap sound";
    }
    EXPECT_EQ(onIt.back().hpAfter, 0);
    // Some tap threw gold or a material from where the goblin stood (a throw is a chance per
    // tap, so it is looked for on every goblin tapped); gold is a share of the zone's gold base.
    const auto thrown =
        std::find_if(hits.begin(), hits.end(), [](const GoblinHit& h) { return h.thrown > 0; });
    ASSERT_NE(thrown, hits.end()) << "no tap threw a drop";
    if (thrown->thrownKind == "GOLD") {
        const ZoneRewardDB* zone = GX::gd->dicZoneRewardDB.Find(GX::pd->current_zone_id);
        ASSERT_NE(zone, nullptr);
        EXPECT_LT(thrown->thrown, zone->boss_gold * 30 / 100);
    }
    // The catch reached the server with the tracker's count (posted in the background: the
    // client's requests are let finish first).
    Play("settle\n");
    const auto sent = Received("VHRelic/SetRelic");
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [tracked](const nlohmann::json& body) {
        return body.value("relic_id", "") == "R_4201" && Whole(body, "condition_count") == tracked;
    }));
}

TEST_F(StagePlayTest, ATappedCoinFliesOffAtOnceAndATappedBoxStaysWhenTheBoxStorageIsOverFull) {
    // When each money item was thrown and when it took off, and every text the toast showed,
    // by the frames' ends; a pooled item is thrown again once it shows after a frame away.
    struct Throw {
        double thrown = 0, flies = -1;
    };
    std::map<const DropItem*, Throw> live;
    std::vector<Throw> done;
    std::vector<std::string> toasts;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const double now = engine.GetTime().UnscaledNow();
        std::map<const DropItem*, Throw> still;
        for (const DropItem* item : engine.FindComponents<DropItem>()) {
            const auto seen = live.find(item);
            Throw t = seen == live.end() ? Throw{now, -1} : seen->second;
            if (t.flies < 0 && item->bSkying) t.flies = now;
            still[item] = t;
        }
        for (const auto& [item, t] : live)
            if (!still.contains(item)) done.push_back(t);
        live = std::move(still);
        if (const auto* text = engine.FindObject("GameScene/UIManager/LineMsg/Text"))
            if (toasts.empty() || toasts.back() != text->GetComponent<engine::Label>()->PlainText())
                toasts.push_back(text->GetComponent<engine::Label>()->PlainText());
    });
    const auto thrown = [&] {
        std::vector<Throw> all = done;
        for (const auto& [item, t] : live)
            all.push_back(t);
        return all;
    };
    StartServer(nullptr, Hoarder());
    EnterStage();
    ASSERT_FALSE(GX::pd->IsEnoughBoxSpace(0)) << "the hoarder's boxes pass its places";

    // The first kill throws coins where the monster fell; each lands and waits half a second
    // before it flies to the HUD by itself, but the coin the player taps flies off at once.
    Play("tapon GOLD\n");
    const double tapped = engine.GetTime().UnscaledNow();
    Play("wait 2\n");
    const std::vector<Throw> coins = thrown();
    EXPECT_TRUE(std::any_of(coins.begin(), coins.end(), [&](const Throw& t) {
        return t.flies >= tapped - 0.05 && t.flies <= tapped && t.flies - t.thrown < 0.5;
    })) << "the tapped coin flew off before it had landed and waited";
    EXPECT_TRUE(std::any_of(coins.begin(), coins.end(), [](const Throw& t) {
        return t.flies - t.thrown >= 0.9;
    })) << "an untouched coin keeps its wait";

    // The fourth zone's treasure crates throw a box when they break; with the storage over-full
    // the tapped box stays on the field under the toast, and goes by itself once its wait is up.
    const std::string full = GX::gd->GetTxt("TXT_LACK_BOX_INVEN");
    ASSERT_NE(full, "TXT_LACK_BOX_INVEN");
    Play("said stage ZN_004: begins\n");
    toasts.clear();
    // A tap while the box still falls, or one a coin in front of it takes, does nothing: the
    // player taps it again.
    for (int i = 0; i < 10 && std::find(toasts.begin(), toasts.end(), full) == toasts.end(); ++i)
        Play("tapon BOX\n");
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), full), toasts.end())
        << "the toast of a full box storage";
    DropBox* box = nullptr; // the first the screen shows, as the tap found it
    for (DropBox* shown : engine.FindComponents<DropBox>())
        if (!box && engine::TouchRouter::Of(engine).ScreenPointOf(shown->Owner())) box = shown;
    ASSERT_NE(box, nullptr);
    const engine::Handle<DropBox> kept(box);
    Play("wait 1\n");
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_TRUE(kept->Owner().ActiveInHierarchy() && !kept->bCompleted) << "a box tapped with no room stays";
    Play("wait 3\n");
    EXPECT_TRUE(!kept.Get() || !kept->Owner().ActiveInHierarchy()) << "it goes by itself";
}

} // namespace
} // namespace stageplay
