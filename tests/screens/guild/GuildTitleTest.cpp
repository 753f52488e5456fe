// The guild-title page: the title list in guild mode lists the guild titles only, locked
// ones included, and refuses to wear a locked one.
#include "GuildFixture.h"

#include "engine/GameObject.h"
#include "screens/guild/PopGuild.h"
#include "ui/LineMsg.h"

namespace {

using GuildTitleTest = GuildTest;

TEST_F(GuildTitleTest, TheTitlePageListsGuildTitlesWithTheirLocksAndRefusesALockedOne) {
    GX::gd->SetTitleData(GX::gd->GetJsonData("TitleData.json"));
    GX::gd->SetOptionDescDB(GX::gd->GetJsonData("OptionDescDB.json"));
    MakeMember(1); // a new member: no guild experience added yet
    OpenGuild();
    screen.Click(G("GuildView/Tab3"));
    const std::string list = G("GuildView/TitlePage/TitleList");
    ASSERT_TRUE(screen.Active(list));
    auto* grid = screen.Find(list + "/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 1u) << "only the guild title 1301";
    EXPECT_TRUE(screen.Active(list + "/Grid/title_1301")) << "shown on this page though unusable";
    EXPECT_TRUE(screen.Active(list + "/Grid/title_1301/Lock"));

    server.ClearReceived();
    ClearToast();
    screen.Click(list + "/Grid/title_1301");
    screen.Click(list + "/Wear");
    Settle();
    EXPECT_EQ(Toast(), "장착할 수 없는 칭호 입니다.");
    EXPECT_EQ(Sent("VHAccount/EquipUserTitle"), 0);
}

} // namespace
