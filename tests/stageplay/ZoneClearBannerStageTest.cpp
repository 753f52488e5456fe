// The zone clear banner as the new player meets it on the shipped stage: when the first zone's
// clear is answered the banner shows the clear's gold and experience beyond what the stage had
// counted, the counted amounts and the honour coins, each with digit grouping; it rises from
// where it shows and hides itself two seconds later. Nothing here acts on the stage.

#include "StagePlayFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace stageplay {
namespace {

constexpr const char* kBanner = "GameScene/UIManager/ClearReward";

/// A whole number with its thousands grouped by commas: "12,345".
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (n < 0 ? "-" : "") + digits;
}

/// What the frame hook saw of the banner; nothing here acts.
struct BannerWatch {
    std::optional<double> shownAt, hiddenAt;
    float firstY = 0, topY = 0;
    std::map<std::string, std::string> texts; ///< its labels as it first showed
};

TEST_F(StagePlayTest, TheZoneClearBannerShowsTheClearsPayAndRisesAway) {
    BannerWatch seen;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const engine::GameObject* banner = engine.FindObject(kBanner); // only a shown object is found
        if (banner && !seen.shownAt) {
            seen.shownAt = engine.GetTime().Now();
            seen.firstY = seen.topY = banner->GetTransform().LocalPosition().y;
            for (const char* name : {"Gold", "GoldPlus", "Exp", "ExpPlus", "HonorCoin"})
                if (const engine::GameObject* o = engine.FindObject(std::string(kBanner) + "/" + name))
                    if (const auto* label = o->GetComponent<engine::Label>()) seen.texts[name] = label->PlainText();
        }
        if (banner) seen.topY = std::max(seen.topY, banner->GetTransform().LocalPosition().y);
        if (!banner && seen.shownAt && !seen.hiddenAt) seen.hiddenAt = engine.GetTime().Now();
    });
    StartServer();
    EnterStage();
    Play("said clear 1\nwait 3\n");
    const auto reports = Received("VHZone/ClearZone");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(clears.size(), 1u);
    const Said* clear = Find("stage ZN_001: clear 1");
    ASSERT_TRUE(clear && seen.shownAt) << "the banner showed at the clear";
    EXPECT_NEAR(*seen.shownAt, clear->at, 0.1);
    // The server pays what the report asked: the banner's first amounts are the pay beyond the
    // stage's own count, the plus amounts that count.
    const ClearSnapshot& sent = clears[0];
    EXPECT_EQ(seen.texts["Gold"], Grouped(Whole(reports[0], "add_gold") - sent.gold));
    EXPECT_EQ(seen.texts["Exp"], Grouped(Whole(reports[0], "add_exp") - sent.exp));
    EXPECT_EQ(seen.texts["GoldPlus"], "+ " + Grouped(sent.gold));
    EXPECT_EQ(seen.texts["ExpPlus"], "+ " + Grouped(sent.exp));
    EXPECT_EQ(seen.texts["HonorCoin"], "0") << "a zone clear pays no honour coins";
    EXPECT_GT(sent.gold, 999) << "enough gold counted that the grouping shows";
    // It rises from its place to 50 above and hides at the end of its two seconds.
    EXPECT_LT(seen.firstY, 1.0f) << "it shows at its place, one frame's rise in";
    EXPECT_NEAR(seen.topY, 50.0f, 0.01f);
    ASSERT_TRUE(seen.hiddenAt) << "the banner hid itself";
    EXPECT_NEAR(*seen.hiddenAt - *seen.shownAt, 2.0, 0.1);
}

} // namespace
} // namespace stageplay
