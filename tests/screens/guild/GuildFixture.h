#pragma once
// The guild screen in the lobby against the local server's guilds: the player 1001 of the
// kingdom "north" without a guild, the guild tables of the game data, and helpers to act as
// another account of the server's guild fixtures and to read the server's guild state.

#include "app/GuildLinksInstall.h"
#include "app/SceneLinksInstall.h"
#include "data/TableLoad.h"
#include "lobby/LobbyFixture.h"
#include "platform/SourceDir.h"
#include "screens/guild/PopGuild.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

class GuildTest : public LobbyTest {
protected:
    using Json = nlohmann::ordered_json;
    static constexpr int kPlayer = 1001;
    static constexpr int kMaster = 1002;
    static constexpr int kApprovalGuild = 11, kOpenGuild = 12, kClosedGuild = 13, kFullGuild = 14;

    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallGuildLobbyLinks();
        app::InstallSceneLinks(); // the lobby's toasts
        auto& gd = *GX::gd;
        Load<table::GuildInfoData>("GuildInfoData", gd.dicGuildInfoDB);
        Load<table::GuildEmblemData>("GuildEmblemData", gd.dicGuildEmblemDB);
        Load<table::GuildEmblemColorData>("GuildEmblemColorData", gd.dicGuildEmblemColorDB);
        Load<table::GuildMemberGrade>("GuildMemberGrade", gd.dicGuildMemberGradeDB);
        Load<table::GuildHistoryData>("GuildHistoryData", gd.dicGuildHistoryDB);
        Load<table::GuildLevelData>("GuildLevelData", gd.dicGuildLevelDB);
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"TXT_INPUT_2CHAR_ABOVE", "두 글자 이상"},
                 {"TXT_REINPUT_INCLUDE_SPACE", "다시 입력"},
                 {"TXT_INPUT_8CHAR_UNDER", "여덟 글자 이하"},
                 {"TXT_INVISIBLE_TEXT", "보이지 않는 글자"},
                 {"TXT_RECEIVED_REWARD", "이미 받았습니다"}})
            gd.GlobalTextDBList.TryAdd(key, text);
        auto& pd = *GX::pd;
        pd.heroName = "용사김철수"; // the fixture account's
        pd.herokingdom = "north";
        pd.heroData = std::make_shared<UnitData>();
        pd.heroData->Level = 15;
    }

    template <class T, class C>
    static void Load(const char* name, C& container) {
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        data::FillTable<T>(name, testing_support::ParseJson(in), container);
    }

    /// The lobby entered and its guild screen opened, the lobby reply drawn.
    PopGuild& OpenGuild() {
        Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        EXPECT_TRUE(screen.Click("UI/Menu/Guild"));
        Settle();
        engine.AdvanceSeconds(0.5); // the opening tween
        return *Pop().cPopGuild;
    }
    void CloseGuild() {
        screen.Click(G("Close"));
        Settle();
        engine.AdvanceSeconds(0.5); // the closing tween
    }
    /// Closed and opened again from the lobby menu: a new lobby reply.
    void ReopenGuild() {
        CloseGuild();
        EXPECT_TRUE(screen.Click("UI/Menu/Guild"));
        Settle();
        engine.AdvanceSeconds(0.5);
    }
    static std::string G(const std::string& path) { return "Popups/PopGuild/" + path; }
    std::string Toast() const { return screen.Text("UI/LineMsg/Text"); }
    void ClearToast() {
        if (auto* line = GX::gd->GetMainSceneComponent()->cLineMsg.Get())
            if (auto* label = line->txt_msg.Get()) label->text.clear();
    }

    /// A request of another account of the server's fixtures; its reply's RCODE.
    int As(int user, const std::string& path, Json body) {
        Json request = {{"version", "1.0.0"}, {"session_id", server.IssueSessionFor(user)}};
        for (auto& [k, v] : body.items())
            request[k] = v;
        const auto reply = server.Handle(path, server.Encipher(testing_support::DumpJson(request)));
        const auto plain = server.Decipher(reply.body);
        return plain ? testing_support::ParseOrderedJson(*plain).value("RCODE", -99) : -99;
    }
    /// The server's member row of an account; null JSON without one.
    Json MemberRow(int user) const {
        const Json world = server.GuildWorld();
        for (const auto& m : world["members"])
            if (m.value("user_index", 0) == user) return m;
        return nullptr;
    }
    int MemberCount(int guild) const {
        int n = 0;
        const Json world = server.GuildWorld();
        for (const auto& m : world["members"])
            if (m.value("guild_uid", 0) == guild && m.value("user_grade", 0) >= 1) ++n;
        return n;
    }
    /// The player made a member of the approval guild with a grade, through the server's rules
    /// (the request, the master's approval and grade change or hand-over).
    void MakeMember(int grade) {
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
    long Sent(const std::string& path) const { return static_cast<long>(Received(path).size()); }
};
