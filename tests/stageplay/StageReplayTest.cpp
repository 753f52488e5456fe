// A recorded zone stage replayed: the new player's script on the shipped account, on
// the fixture engine's seed (1), plays the first zone to its clear and the next zone's
// first wave. Every kill lands on the recorded frame (counted from the stage's begin
// line), the progress lines say the recorded waves and pay, and the clear report
// carries the recorded figures. Any change to the battle's step shows here as a
// shifted kill; a speed-up must leave all of it as it is.

#include "StagePlayFixture.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <cmath>
#include <sstream>

namespace stageplay {
namespace {

struct Kill {
    std::int64_t frame = 0; ///< frames since the stage's begin line
    std::int64_t total = 0; ///< the account's kill count after the frame
    bool operator==(const Kill&) const = default;
};

std::string Listing(const std::vector<Kill>& kills) {
    std::ostringstream out;
    for (const Kill& k : kills)
        out << "{" << k.frame << ", " << k.total << "}, ";
    return out.str();
}

std::string Listing(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines)
        out << "\"" << line << "\",\n";
    return out.str();
}

// The recorded run. To record it again after a change meant to alter the fight (never to make a
// speed-up pass), run this test: a mismatch prints the run's kills and lines in the form below,
// to be pasted here with the report's figures; the run must give the same figures every time.
const std::vector<Kill> kRecordedKills = {
    {214, 4322},  {282, 4324},  {468, 4325},  {530, 4326},  {568, 4327},  {848, 4329},
    {1131, 4330}, {1318, 4331}, {1355, 4332}, {1381, 4333}, {1452, 4334}, {1759, 4336},
    {2036, 4337}, {2220, 4338}, {2244, 4339}, {3106, 4340}, {214, 4322},  {287, 4324}};
const std::vector<std::string> kRecordedLines = {
    "0 stage ZN_001: begins, hero level 15",
    "120 stage ZN_001: wave 1, 3 monsters",
    "282 stage ZN_001: wave 1 down, 3 kills, +96 gold, +36 exp",
    "372 stage ZN_001: wave 2, 3 monsters",
    "568 stage ZN_001: wave 2 down, 3 kills, +96 gold, +36 exp",
    "658 stage ZN_001: wave 3 (elite), 3 monsters",
    "1131 stage ZN_001: wave 3 down, 3 kills, +384 gold, +120 exp",
    "1221 stage ZN_001: wave 4, 4 monsters",
    "1452 stage ZN_001: wave 4 down, 4 kills, +160 gold, +60 exp",
    "1542 stage ZN_001: wave 5 (elite), 3 monsters",
    "2036 stage ZN_001: wave 5 down, 3 kills, +384 gold, +120 exp",
    "2126 stage ZN_001: wave 6 (boss), 3 monsters",
    "3106 stage ZN_001: boss down, 3 kills, +1664 gold, +504 exp",
    "- stage ZN_001: clear 1, +5184 gold, +1176 exp in the stage; gold 9000005184, hero level 15; "
    "damage hero 9,999, F_001 826",
    "0 stage ZN_002: begins, hero level 15",
    "120 stage ZN_002: wave 1, 3 monsters",
    "287 stage ZN_002: wave 1 down, 3 kills, +192 gold, +72 exp",
};
constexpr std::int64_t kRecordedGold = 5184, kRecordedExp = 1176, kRecordedOracle = 0;

TEST_F(StagePlayTest, ARecordedZoneStageReplaysItsKillsFramesAndReport) {
    std::vector<Kill> kills;
    std::int64_t lastCount = -1;
    auto hook = engine.AddFrameHook(engine::FramePhase::AfterLateUpdate, [&] {
        const std::int64_t count = GX::pd->MonsterKilledCount;
        // Only rises count: the account load and the clear reply set the count outright.
        if (lastCount >= 0 && count > lastCount) kills.push_back({engine.GetTime().FrameCount(), count});
        lastCount = count;
    });
    StartServer();
    EnterStage();
    Play("said clear 1\nsaid stage ZN_002: wave 1 down\n");

    // Frames count from each stage's begin line: the exchanges with the server before
    // it may take a different number of frames.
    const Said* begin1 = Find("stage ZN_001: begins");
    const Said* begin2 = Find("stage ZN_002: begins");
    ASSERT_TRUE(begin1 && begin2);
    const double step = engine.GetTime().FrameStep();
    auto frameOf = [&](double at) { return static_cast<std::int64_t>(std::llround(at / step)); };
    const std::int64_t start1 = frameOf(begin1->at), start2 = frameOf(begin2->at);
    std::vector<Kill> relative;
    for (const Kill& k : kills) {
        if (k.frame < start1) continue; // the account's own count arriving
        const std::int64_t start = k.frame >= start2 ? start2 : start1;
        relative.push_back({k.frame - start, k.total});
    }
    std::vector<std::string> lines;
    for (const Said& s : said)
        if (s.line.rfind("stage ", 0) == 0) {
            const std::int64_t start = s.at >= begin2->at ? start2 : start1;
            // The clear line waits for the server's reply, whose frame depends on the exchange.
            const bool replied = s.line.find(": clear ") != std::string::npos;
            lines.push_back(replied ? "- " + s.line : std::to_string(frameOf(s.at) - start) + " " + s.line);
        }
    EXPECT_EQ(relative, kRecordedKills) << Listing(relative);
    EXPECT_EQ(lines, kRecordedLines) << Listing(lines);

    const auto reports = Received("VHZone/ClearZone");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["zone_id"], "ZN_001");
    EXPECT_EQ(Whole(reports[0], "is_clear"), 1);
    EXPECT_EQ(Whole(reports[0], "add_gold"), kRecordedGold);
    EXPECT_EQ(Whole(reports[0], "add_exp"), kRecordedExp);
    EXPECT_EQ(Whole(reports[0], "add_oracle"), kRecordedOracle) << testing_support::DumpJson(reports[0]);
}

} // namespace
} // namespace stageplay
