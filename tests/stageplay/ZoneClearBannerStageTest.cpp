// The zone clear banner as the new player meets it on the shipped stage: when a zone's clear is
// answered the banner shows the clear's gold and experience beyond what the stage had
// counted, the counted amounts and the honour coins, each with digit grouping; it rises from
// where it shows and hides itself two seconds later, and shows again from its place at the next
// zone's clear. Nothing here acts on the stage.

#include "StagePlayFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stageplay {
namespace {

constexpr const char* kBanner = "GameScene/UIManager/ClearReward";

/// A whole number with its thousands grouped by commas: "12,345".
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (n < 0 ? "-" : "") + digits;
}

/// What the frame hook saw of one showing of the banner; nothing here acts.
struct BannerShowing {
    double shownAt = 0;
    std::optional<double> hiddenAt;
    float firstY = 0, topY = 0;
    std::map<std::string, std::string> texts; ///< its labels as it showed
};

TEST_F(StagePlayTest, TheZoneClearBannerShowsTheClearsPayAndRisesAwayAtEachClear) {
    std::vector<BannerShowing> seen;
    bool shown = false;
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const engine::GameObject* banner = engine.FindObject(kBanner); // only a shown object is found
        if (banner && !shown) {
            BannerShowing& showing = seen.emplace_back();
            showing.shownAt = engine.GetTime().Now();
            showing.firstY = showing.topY = banner->GetTransform().LocalPosition().y;
            for (const char* name : {"Gold", "GoldPlus", "Exp", "ExpPlus", "HonorCoin"})
                if (const engine::GameObject* o = engine.FindObject(std::string(kBanner) + "/" + name))
                    if (const auto* label = o->GetComponent<engine::Label>()) showing.texts[name] = label->PlainText();
        }
        if (banner) seen.back().topY = std::max(seen.back().topY, banner->GetTransform().LocalPosition().y);
        if (!banner && shown) seen.back().hiddenAt = engine.GetTime().Now();
        shown = banner != nullptr;
    });
    StartServer();
    EnterStage();
    // The first zone's clear, then the next clear on the same stage, of whichever zone the stage
    // goes on to (a defeat on the way sends its report, which shows no banner, and goes back a
    // zone): the banner shows again from its place with that clear's amounts.
    Play("said clear 1\nsaid clear 2\nwait 3\n");
    std::vector<nlohmann::json> reports;
    std::vector<ClearSnapshot> sent;
    const auto all = Received("VHZone/ClearZone");
    ASSERT_EQ(all.size(), clears.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (Whole(all[i], "is_clear") == 1) {
            reports.push_back(all[i]);
            sent.push_back(clears[i]);
        }
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(seen.size(), 2u) << "the banner showed once at each clear";
    std::vector<const Said*> clearLines;
    for (const Said& line : said)
        if (line.line.find(": clear ") != std::string::npos) clearLines.push_back(&line);
    ASSERT_EQ(clearLines.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("clear " + std::to_string(i + 1));
        const Said* clear = clearLines[i];
        const BannerShowing& banner = seen[i];
        EXPECT_NEAR(banner.shownAt, clear->at, 0.1);
        // The server pays what the report asked: the banner's first amounts are the pay beyond
        // the stage's own count, the plus amounts that count.
        EXPECT_EQ(banner.texts.at("Gold"), Grouped(Whole(reports[i], "add_gold") - sent[i].gold));
        EXPECT_EQ(banner.texts.at("Exp"), Grouped(Whole(reports[i], "add_exp") - sent[i].exp));
        EXPECT_EQ(banner.texts.at("GoldPlus"), "+ " + Grouped(sent[i].gold));
        EXPECT_EQ(banner.texts.at("ExpPlus"), "+ " + Grouped(sent[i].exp));
        EXPECT_EQ(banner.texts.at("HonorCoin"), "0") << "a zone clear pays no honour coins";
        EXPECT_GT(sent[i].gold, 999) << "enough gold counted that the grouping shows";
        // It rises from its place to 50 above and hides at the end of its two seconds.
        EXPECT_LT(banner.firstY, 1.0f) << "it shows at its place, one frame's rise in";
        EXPECT_NEAR(banner.topY, 50.0f, 0.01f);
        ASSERT_TRUE(banner.hiddenAt) << "the banner hid itself";
        EXPECT_NEAR(*banner.hiddenAt - banner.shownAt, 2.0, 0.1);
    }
    EXPECT_NE(seen[0].texts, seen[1].texts) << "the second showing reads the second clear's amounts";
}

} // namespace
} // namespace stageplay
