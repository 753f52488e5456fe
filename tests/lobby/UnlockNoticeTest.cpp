// The lobby's unlock notice: news shown one at a time, relics first in text order, portraits
// and edges, and unlocked contents that end a showing and reopen the notice for what is left.
#include "LobbyFixture.h"

#include "app/PopUnlock.h"
#include "engine/template/TemplateLibrary.h"
#include "state/OpenManager.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnlockTables.h"

namespace {

constexpr const char* kNotice = "Popups/PopUnlock";

class UnlockNoticeTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LoadUnlockRows();
    }
    // Enters the lobby and lets its opening finish. The tests put relics, skills and contents on
    // their lists only after this returns, so the notice they check is the one their own
    // ShowStuffs call opens.
    MainScene& Opened() {
        auto& root = Enter();
        Settle();
        engine.AdvanceSeconds(1.5);
        return root;
    }
    // Adds one relic row under its own id. The flag decides how the notice presents it: here 0 is
    // used for plain relics, 8 for a portrait and 9 for edges. The icon stays empty unless a test
    // needs a picture.
    static void Relic(const std::string& id, int flag, const std::string& name, const std::string& icon = {}) {
        RelicDB row;
        row.relic_id = id;
        row.data_name = name;
        row.icon_id = icon;
        row.active_flag = flag;
        GX::gd->relicDBList.TryAdd(id, row);
    }
    [[nodiscard]] std::string Name() { return screen.Text(std::string(kNotice) + "/Name"); }
    [[nodiscard]] std::string Title() { return screen.Text(std::string(kNotice) + "/Title"); }
    [[nodiscard]] bool Showing() { return screen.Active(kNotice); }
    void CloseNotice() { screen.Click(std::string(kNotice) + "/Close"); }
};

TEST_F(UnlockNoticeTest, TheManagerIsOneObjectNamedOpenManagerThatOutlivesTheLobby) {
    OpenManager& manager = OpenManager::Instance();
    // An arbitrary value that serves as a marker: if the second scene load rebuilt the manager or
    // cleared its list, the 7 would be gone.
    manager.listOpenData = {7};
    EXPECT_EQ(manager.Owner().Name(), "OpenManager");
    Enter();
    Settle();
    engine.GetScenes().Load("MainScene"); // the lobby again: the manager and what it holds stay
    engine.Frame();
    EXPECT_EQ(&OpenManager::Instance(), &manager);
    EXPECT_EQ(manager.listOpenData, std::vector<std::int32_t>{7});
    EXPECT_EQ(engine.FindObject("OpenManager"), &manager.Owner());
}

TEST_F(UnlockNoticeTest, TwoRelicsAndASkillFollowInOneShowingRelicsInTextOrder) {
    auto& root = Opened();
    // Rows and obtained list both name R_2 before R_1, so "first relic" can come up first only if
    // the notice sorts by id.
    Relic("R_2", 0, "second relic");
    Relic("R_1", 0, "first relic");
    HeroSkillDB skill;
    skill.skill_id = "HS_1";
    skill.skill_name = "slash";
    skill.icon_id = "icon_slash";
    GX::gd->dicHeroSkillDB.TryAdd("HS_1", skill);
    GX::gd->relicObtainedList = {"R_2", "R_1"};
    GX::gd->skillObtainedList = {"HS_1"};
    root.ShowStuffs();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Name(), "first relic");
    // One entry, not two: a relic joins the new list when its turn to be shown comes, not when the
    // notice opens.
    EXPECT_EQ(GX::gd->relicNewList.size(), 1u);
    CloseNotice();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Name(), "second relic");
    CloseNotice();
    EXPECT_EQ(Name(), "slash");
    EXPECT_TRUE(screen.Active(std::string(kNotice) + "/Icons/Skill"));
    EXPECT_FALSE(screen.Active(std::string(kNotice) + "/Icons/Relic"));
    // The third close finds nothing left. The notice must then leave the pop stack as well as the
    // screen, and no list may still hold pending news.
    CloseNotice();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(PopStack::IsEmpty());
    EXPECT_FALSE(GX::gd->IsPopUnlockList());
}

TEST_F(UnlockNoticeTest, AContentEndsTheShowingMarksItNewAndReopensTheNoticeForTheNext) {
    auto& unlocks = OpenManager::Instance();
    unlocks.CheckStatus(); // a hero below level 5 who has cleared no zone: every lockable content
    auto& root = Opened();
    Relic("R_1", 0, "a relic");
    GX::gd->relicObtainedList = {"R_1"};
    unlocks.listOpenData = {10, 19};
    root.ShowStuffs();
    EXPECT_EQ(Name(), "a relic");
    CloseNotice();
    EXPECT_EQ(Title(), "메뉴가 활성화되었습니다.");
    EXPECT_EQ(Name(), "유물");
    const std::string pictures = std::string(kNotice) + "/Icons/Contents/Content";
    // The picture number is not the content id: content 10 lights Content7 and content 19 lights
    // Content8.
    EXPECT_TRUE(screen.Active(pictures + "7"));
    EXPECT_FALSE(screen.Active(pictures + "0"));
    EXPECT_EQ(PopStack::popList.size(), 1u);

    CloseNotice();
    // Closing takes 10 off both lists. Content 19 is already on screen at this point but stays on
    // both until its own showing ends.
    EXPECT_EQ(unlocks.listOpenData, std::vector<std::int32_t>{19});
    EXPECT_EQ(unlocks.listCloseData, (std::vector<std::int32_t>{8, 13, 15, 18, 19, 20, 21}));
    EXPECT_TRUE(Showing()) << "opened anew for the second content";
    EXPECT_EQ(PopStack::popList.size(), 1u) << "once on the stack";
    EXPECT_EQ(Name(), "탈것");
    EXPECT_TRUE(screen.Active(pictures + "8"));
    EXPECT_FALSE(screen.Active(pictures + "7"));

    // The back button must finish a content just as the close button does: 19 now leaves both
    // lists, and with none pending the notice does not reopen.
    screen.PressBack();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(unlocks.listOpenData.empty());
    EXPECT_EQ(unlocks.listCloseData, (std::vector<std::int32_t>{8, 13, 15, 18, 20, 21}));
}

TEST_F(UnlockNoticeTest, PortraitsAndEdgesAreListedAndASecondEdgeReplacesTheFirst) {
    auto& root = Opened();
    Relic("P_1", 8, "a portrait");
    Relic("P_1_face", 0, "face", "face_icon");
    // The row stays under the key P_1 but its relic_id now points to P_1_face. P_1 has no icon of
    // its own, so the "face_icon" expected below can only come from the row that relic_id names.
    GX::gd->relicDBList.Find("P_1")->relic_id = "P_1_face";
    for (const char* id : {"E_1", "E_2"}) {
        Relic(id, 9, std::string("edge ") + id, std::string("line_") + id);
        // An edge is built from a template found by the row's icon id, so each one needs a
        // template under that path. The template's name lets the test tell which edge is standing.
        engine::TemplateLibrary::Of(engine).Add(std::string("Prefabs/UI/Line/line_") + id,
                                                engine::Json{{"name", std::string("line_") + id}});
    }
    // In text order the turns are E_1, E_2, P_1, R_missing, which puts the id without a row last.
    GX::gd->relicObtainedList = {"P_1", "E_1", "E_2", "R_missing"};
    root.ShowStuffs();
    auto& notice = *Pop().cPopUnlock;
    EXPECT_EQ(Title(), "새로운 테두리를 발견하였습니다.") << "text order: E_1 first";
    engine::GameObject* edgeHolder = notice.obj_icon[6].Get();
    ASSERT_TRUE(notice.obj_edge);
    CloseNotice();
    // The children are counted after a full frame, so an edge whose removal completes only within
    // the frame is not counted.
    engine.Frame();
    EXPECT_EQ(edgeHolder->ChildCount(), 1u) << "the first edge is gone";
    EXPECT_EQ(notice.obj_edge->Name(), "line_E_2");
    CloseNotice();
    EXPECT_EQ(Title(), "새로운 초상화를 발견하였습니다.");
    EXPECT_EQ(notice.obj_icon[5]->GetComponent<engine::Sprite>()->spriteName, "face_icon");
    // Both edges and the portrait are recorded here, E_1, E_2 and P_1, although the second edge
    // replaced the first on screen.
    EXPECT_EQ(GX::gd->newEdgeorPortraitList.size(), 3u);
    CloseNotice();
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "relic R_missing has no row"));
    EXPECT_TRUE(Showing()) << "the missing relic still took its turn";
    CloseNotice();
    EXPECT_FALSE(Showing());
}

} // namespace
