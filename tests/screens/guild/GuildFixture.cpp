/*
 * Prepares the tables, the hero and the server's guild state for the guild screen tests, and lets
 * them work from two sides: by clicking the screen, and by handing requests straight to the local
 * server. SetUp fills the shared GX::gd and GX::pd before OpenGuild enters the lobby and clicks
 * through to the popup. MakeMember goes through As to change the server's guild, so it is called
 * before the screen is opened and reads that state. The server's world can then be compared with
 * what the screen shows.
 */
#include "GuildFixture.h"

#include "app/wiring/GuildLinksInstall.h"
#include "app/wiring/SceneLinksInstall.h"
#include "data/TableLoad.h"
#include "platform/SourceDir.h"
#include "ui/LineMsg.h"

#include <fstream>
#include <initializer_list>
#include <utility>
#include <nlohmann/json.hpp>

namespace {

/// A table of the game's sources, read as the table loader does.
template <class T, class C>
void GuildLoadTable(const char* name, C& container) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
    // The name is both the stem of the JSON file and the table name given to FillTable, so the two
    // must agree.
    data::FillTable<T>(name, testing_support::ParseJson(in), container);
}

} // namespace

GuildTest::GuildTest() = default;
GuildTest::~GuildTest() = default;

void GuildTest::SetUp() {
    // The base set-up comes first, because the lines below dereference GX::gd and GX::pd.
    LobbyTest::SetUp();
    app::InstallGuildLobbyLinks();
    app::InstallSceneLinks(); // the lobby's toasts
    auto& gd = *GX::gd;
    GuildLoadTable<table::GuildInfoData>("GuildInfoData", gd.dicGuildInfoDB);
    GuildLoadTable<table::GuildEmblemData>("GuildEmblemData", gd.dicGuildEmblemDB);
    GuildLoadTable<table::GuildEmblemColorData>("GuildEmblemColorData", gd.dicGuildEmblemColorDB);
    GuildLoadTable<table::GuildMemberGrade>("GuildMemberGrade", gd.dicGuildMemberGradeDB);
    GuildLoadTable<table::GuildHistoryData>("GuildHistoryData", gd.dicGuildHistoryDB);
    GuildLoadTable<table::GuildLevelData>("GuildLevelData", gd.dicGuildLevelDB);
    gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
    auto& pd = *GX::pd;
    pd.heroName = "용사김철수"; // the fixture account's
    pd.herokingdom = "griffon";
    pd.heroData = std::make_shared<UnitData>();
    pd.heroData->Level = 15;
}

PopGuild& GuildTest::OpenGuild() {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    // EXPECT is used here because an ASSERT can't stand in a function that returns a value. A
    // failed click is recorded and the function carries on to its return.
    EXPECT_TRUE(screen.Click("UI/Menu/Guild"));
    Settle();
    engine.AdvanceSeconds(0.5); // the opening tween
    return *Pop().cPopGuild;
}

void GuildTest::CloseGuild() {
    screen.Click(G("Close"));
    Settle();
    engine.AdvanceSeconds(0.5); // the closing tween
}

// The lobby is already entered, so this only clicks the menu again and doesn't go through Enter as
// OpenGuild does.
void GuildTest::ReopenGuild() {
    CloseGuild();
    EXPECT_TRUE(screen.Click("UI/Menu/Guild"));
    Settle();
    engine.AdvanceSeconds(0.5);
}

std::string GuildTest::G(const std::string& path) { return "Popups/PopGuild/" + path; }
std::string GuildTest::Toast() const { return screen.Text("UI/LineMsg/Text"); }

void GuildTest::ClearToast() {
    // Only the text is emptied; the message object keeps its state. Before the scene has a message
    // line or a label there is nothing to clear, and the call does nothing.
    if (auto* line = GX::gd->GetMainSceneComponent()->cLineMsg.Get())
        if (auto* label = line->txt_msg.Get()) label->text.clear();
}

int GuildTest::As(int user, const std::string& path, Json body) {
    Json request = {{"version", "1.0.0"}, {"session_id", server.IssueSessionFor(user)}};
    // The body is copied over the defaults, so a test can replace the version or the session by
    // naming them. A reply that can't be deciphered, or that has no RCODE, gives -99, which no
    // test takes for the success value 0.
    for (auto& [k, v] : body.items())
        request[k] = v;
    const auto reply = server.Handle(path, server.Encipher(testing_support::DumpJson(request)));
    const auto plain = server.Decipher(reply.body);
    return plain ? testing_support::ParseOrderedJson(*plain).value("RCODE", -99) : -99;
}

GuildTest::Json GuildTest::MemberRow(int user) const {
    // The world is a local snapshot and the row is returned as a copy, so a test must ask again
    // after each change on the server.
    const Json world = server.GuildWorld();
    for (const auto& m : world["members"])
        if (m.value("user_index", 0) == user) return m;
    return nullptr;
}

int GuildTest::MemberCount(int guild) const {
    int n = 0;
    const Json world = server.GuildWorld();
    // A pending join request also has a member row, with grade -1, so only grades from 1 up are
    // counted as members.
    for (const auto& m : world["members"])
        if (m.value("guild_uid", 0) == guild && m.value("user_grade", 0) >= 1) ++n;
    return n;
}

// A failed ASSERT leaves only this function, not the test that called it. Approval always gives
// grade 1, and a higher grade is a second request by the master.
void GuildTest::MakeMember(int grade) {
    ASSERT_EQ(As(kPlayer, "VHGuild/RequestJoinGuild", {{"guild_uid", std::to_string(kApprovalGuild)}}), 0);
    ASSERT_EQ(As(kMaster, "VHGuild/RequestJoinUserProcessing",
                 {{"target_user_uid", std::to_string(kPlayer)}, {"target_user_grade", "1"}}),
              0);
    if (grade > 1) {
        ASSERT_EQ(As(kMaster, "VHGuild/ModifyMemberGrade",
                     {{"target_user_uid", std::to_string(kPlayer)}, {"target_user_grade", std::to_string(grade)}}),
                  0);
    }
}

// Requests made through As count too, so tests clear the record first when they need a count from
// the screen alone. The signed result lets them subtract an earlier count.
long GuildTest::Sent(const std::string& path) const { return static_cast<long>(Received(path).size()); }
