// The PVP road as a player plays it against the local server: from the lobby through the
// dungeon list's PVP button into the PVP lobby, the first offered opponent, the ready
// screen's start, a whole match on its own and its result, back to the PVP lobby and out
// to the main scene; the server's account holds the match afterwards.

#include "StagePlayFixture.h"
#include "client/DungeonScripts.h"
#include "client/PvpReport.h"
#include "client/PvpScripts.h"

namespace stageplay {
namespace {

TEST_F(StagePlayTest, ThePvpRoadPlaysOneMatchAndTheServerHoldsIt) {
    client::InstallPvpScene(engine);
    StartServer();
    report = std::make_unique<client::StageReport>(engine);
    const client::PvpReport pvpReport(engine);
    // A match runs up to its time limit (three minutes) after the intro.
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr, client::RunOptions{400.0, false});
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    // The server keeps no standing before the first PVP visit.
    const auto standing = server->Account().value("pvp_standing", nlohmann::ordered_json::object());
    const std::int64_t games = standing.value("win_count", 0) + standing.value("lose_count", 0);
    const std::int64_t tickets = server->Account()["tbl_user"].value("user_pvp_ticket", 0);
    Play(client::PvpRoadScript());

    EXPECT_EQ(Received("VHPvp/StartPvp").size(), 1u);
    const auto finish = Received("VHPvp/FinishPvp");
    ASSERT_EQ(finish.size(), 1u);
    const auto after = server->Account()["pvp_standing"];
    EXPECT_EQ(after.value("win_count", 0) + after.value("lose_count", 0), games + 1);
    EXPECT_EQ(server->Account()["pvp_records"].size(), 1u);
    EXPECT_EQ(server->Account()["tbl_user"].value("user_pvp_ticket", 0), tickets - 1);
    const Said* result = Find("pvp: result ");
    ASSERT_NE(result, nullptr);
    const bool won = Whole(finish[0], "win_flag") == 1;
    EXPECT_NE(result->line.find(won ? "won" : "lost"), std::string::npos) << result->line;
    EXPECT_NE(result->line.find(" -> " + std::to_string(after.value("pvp_score", 0))), std::string::npos)
        << result->line;
    for (const char* step :
         {"pvp: lobby", "pvp: opponent chosen", "pvp: the match starts", "pvp: back in the lobby"})
        EXPECT_NE(Find(step), nullptr) << step;
    for (const auto& r : server->Received())
        EXPECT_TRUE(r.violation.empty()) << r.path << ": " << r.violation;
}

} // namespace
} // namespace stageplay
