// The contents a hero opens by levelling, as the beginner meets them, played by taps from boot
// against the local server: the skills (level 5), the companions and the guild (level 10) are
// locked in the lobby and a tap on a lock says how they open; the hero levels through the
// zones' kills and clear reports, the stage announces each content with its notice, and back
// in the lobby the unlock popup names it, its button shows the new mark, the first visit
// shows its guide (the skills' and the companions'; the guild has none) and the next one
// its screen.

#include "StagePlayFixture.h"
#include "battle/HeroUnit.h"
#include "client/ClientScript.h"
#include "state/OpenManager.h"

#include <algorithm>
#include <string>

namespace stageplay {
namespace {

constexpr int kSkillContent = 8, kCompanionContent = 13, kGuildContent = 18;

class BeginnerUnlocksRoadTest : public StagePlayTest {
protected:
    [[nodiscard]] bool Shown(const std::string& path) const { return engine.FindObject(path) != nullptr; }

    /// From the lobby into the current zone, whose battle then runs on its own.
    void IntoTheZone() {
        Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nscene GameScene\n");
    }

    /// Plays on while the stage runs until the stage's unlock notice shows; false after `seconds`.
    bool UntilTheNotice(double seconds) {
        for (double t = 0; t < seconds; t += 1) {
            if (Shown("GameScene/UIManager/OpenNotice")) return true;
            Play("wait 1\n");
            if (HasFatalFailure()) return false;
        }
        return Shown("GameScene/UIManager/OpenNotice");
    }

    /// The notice closed, the stage left by its pause menu for the lobby, its door open.
    void BackToTheLobby() {
        Play(R"(click GameScene/UIManager/OpenNotice/Close
click GameScene/UIManager/Static_High_Panel/Top/Pause
shown GameScene/UIManager/PopPause
click GameScene/UIManager/PopPause/GoMain
scene MainScene
said lobby: the door is open
)");
    }

    /// The lobby's unlock popup announcing a content by its name and line, closed.
    static std::string Announced(const std::string& name) {
        return "text MainScene/Popups/PopUnlock/Title 메뉴가 활성화되었습니다.\n"
               "text MainScene/Popups/PopUnlock/Name " + name + "\n"
               "text MainScene/Popups/PopUnlock/Desc " + name + " 컨텐츠가 열렸습니다.\n"
               "click MainScene/Popups/PopUnlock/Close\n";
    }

    /// A content's lobby button with its new mark: the first tap shows the content's guide,
    /// closed, the next one its screen, closed.
    static std::string GuidedVisit(const std::string& menu, const std::string& guide, const std::string& screen) {
        return "shown MainScene/UI/Menu/" + menu + "/New\n"
               "click MainScene/UI/Menu/" + menu + "\n"
               "shown MainScene/Popups/PopGuide/Infor/Contents/" + guide + "\n"
               "click MainScene/Popups/PopGuide/Close\n"
               "click MainScene/UI/Menu/" + menu + "\n"
               "shown MainScene/Popups/" + screen + "\n"
               "click MainScene/Popups/" + screen + "/Close\n"
               "wait 1\n";
    }

    [[nodiscard]] std::int32_t HeroLevel() const {
        const auto* hero = engine.FindComponent<HeroUnit>();
        return hero ? hero->statData.Level() : 0;
    }
};

TEST_F(BeginnerUnlocksRoadTest, TheLevelFiveAndLevelTenContentsOpenWithTheirNoticesAndGuides) {
    StartServer(nullptr, Beginner());
    ToTheLobby();
    if (HasFatalFailure()) return;
    for (const int content : {kSkillContent, kCompanionContent, kGuildContent})
        EXPECT_TRUE(OpenManager::Instance().IsLocked(content)) << content;
    Play(R"(shown MainScene/UI/Menu/Skill/Lock
click MainScene/UI/Menu/Skill/Lock
text MainScene/UI/LineMsg/Text 레벨 5 달성 시 개방
shown MainScene/UI/Menu/Friend/Lock
shown MainScene/UI/Menu/Guild/Lock
click MainScene/UI/Menu/Guild/Lock
text MainScene/UI/LineMsg/Text 레벨 10 달성 시 개방
)");
    if (HasFatalFailure()) return;

    // Level 5 in the first zone: the stage's notice, then the lobby's popup, mark and guide.
    IntoTheZone();
    ASSERT_TRUE(UntilTheNotice(900)) << "no unlock notice while the hero reached level " << HeroLevel();
    EXPECT_EQ(HeroLevel(), 5);
    Play("text GameScene/UIManager/OpenNotice/Desc 스킬 컨텐츠가 열렸습니다.\n");
    BackToTheLobby();
    Play("shown MainScene/Popups/PopUnlock\n" + Announced("스킬") + GuidedVisit("Skill", "guide_hero_skill", "PopSkill"));
    if (HasFatalFailure()) return;
    EXPECT_FALSE(OpenManager::Instance().IsLocked(kSkillContent));
    EXPECT_FALSE(Shown("MainScene/UI/Menu/Skill/New")) << "seen: the plain name";
    EXPECT_TRUE(OpenManager::Instance().IsLocked(kCompanionContent));

    // Level 10: both contents announced in the stage and, after the relic the level earned, in
    // their order in the lobby.
    IntoTheZone();
    ASSERT_TRUE(UntilTheNotice(1800)) << "no unlock notice while the hero reached level " << HeroLevel();
    EXPECT_EQ(HeroLevel(), 10);
    Play("text GameScene/UIManager/OpenNotice/Desc 길드 컨텐츠가 열렸습니다.\n");
    BackToTheLobby();
    Play(R"(shown MainScene/Popups/PopUnlock
text MainScene/Popups/PopUnlock/Title 유물 획득
text MainScene/Popups/PopUnlock/Name 영웅의 증표
click MainScene/Popups/PopUnlock/Close
)" + Announced("동료") + Announced("길드") + "shown MainScene/UI/Menu/Guild/New\n" +
         GuidedVisit("Friend", "guide_friend", "PopFriend") + "click MainScene/UI/Menu/Guild\nshown MainScene/Popups/PopGuild\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(OpenManager::Instance().IsLocked(kCompanionContent));
    EXPECT_FALSE(OpenManager::Instance().IsLocked(kGuildContent));
    EXPECT_FALSE(Shown("MainScene/UI/Menu/Guild/New")) << "seen: the plain name";
}

} // namespace
} // namespace stageplay
