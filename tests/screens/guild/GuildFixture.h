#pragma once
// The guild screen in the lobby against the local server's guilds: the player 1001 of the
// kingdom "griffon" without a guild, the guild tables of the game data, and helpers to act as
// another account of the server's guild fixtures and to read the server's guild state.

#include "lobby/LobbyFixture.h"
#include "screens/guild/PopGuild.h"
#include "state/PersistData.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>
#include <string>

class GuildTest : public LobbyTest {
protected:
    using Json = nlohmann::ordered_json;
    static constexpr int kPlayer = 1001;
    static constexpr int kMaster = 1002;
    static constexpr int kApprovalGuild = 11, kOpenGuild = 12, kClosedGuild = 13, kFullGuild = 14;

    GuildTest();
    ~GuildTest() override;
    void SetUp() override;

    /// The lobby entered and its guild screen opened, the lobby reply drawn.
    PopGuild& OpenGuild();
    void CloseGuild();
    /// Closed and opened again from the lobby menu: a new lobby reply.
    void ReopenGuild();
    static std::string G(const std::string& path);
    std::string Toast() const;
    void ClearToast();

    /// A request of another account of the server's fixtures; its reply's RCODE.
    int As(int user, const std::string& path, Json body);
    /// The server's member row of an account; null JSON without one.
    Json MemberRow(int user) const;
    int MemberCount(int guild) const;
    /// The player made a member of the approval guild with a grade, through the server's rules
    /// (the request, the master's approval and grade change or hand-over).
    void MakeMember(int grade);
    long Sent(const std::string& path) const;
};
