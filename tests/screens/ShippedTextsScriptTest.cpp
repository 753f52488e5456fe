// The shipped text table reaches what a new player meets: played by taps from boot on against
// the local server, the attendance's accumulated days, the equipment screen's sort toasts, a
// locked party slot, a title worn, the mail claimed and the guild-name rules each read their
// row, none blank.
#include "ScriptFixture.h"

namespace {

using ShippedTextsScriptTest = ScriptTest;

TEST_F(ShippedTextsScriptTest, TheLabelsAndToastsANewPlayerMeetsReadTheirRows) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Attendance
text MainScene/Popups/PopAttendance/AccumulateDays 누적 2일
text MainScene/Popups/PopAttendance/Accumulated/Cell0/Day 누적 7일
click MainScene/Popups/PopAttendance/Close
click MainScene/UI/Menu/Equip
click MainScene/Popups/PopEquip/BtnSort
text MainScene/UI/LineMsg/Text 레벨순으로 정렬했습니다.
click MainScene/Popups/PopEquip/BtnSort
text MainScene/UI/LineMsg/Text 세트순으로 정렬했습니다.
click MainScene/Popups/PopEquip/BtnSort
text MainScene/UI/LineMsg/Text 등급순으로 정렬했습니다.
click MainScene/Popups/PopEquip/StatTabs/Avatar
click MainScene/Popups/PopEquip/BtnSort
text MainScene/UI/LineMsg/Text 옵션순으로 정렬했습니다.
click MainScene/Popups/PopEquip/Close
click MainScene/UI/Menu/Friend
click MainScene/Popups/PopFriend/Party/Slot5
text MainScene/UI/LineMsg/Text 슬롯은 영웅 레벨 25에 개방됩니다.
click MainScene/Popups/PopFriend/Close
click MainScene/UI/Menu/Info
click MainScene/Popups/PopHeroInfo/Tabs/Title
click MainScene/Popups/PopHeroInfo/Titles/Grid/title_1101
click MainScene/Popups/PopHeroInfo/Titles/Wear
text MainScene/UI/LineMsg/Text 칭호를 장착했습니다.
click MainScene/Popups/PopHeroInfo/Close
click MainScene/UI/Menu/Post
click MainScene/Popups/PopPost/ReceiveAll
text MainScene/UI/LineMsg/Text 모든 보상을 받았습니다.
click MainScene/Popups/PopPost/Close
click MainScene/UI/Menu/Guild
click MainScene/Popups/PopGuild/NoneGuild/TabCreate
type MainScene/Popups/PopGuild/Create/CreateControls/NameInput a
click MainScene/Popups/PopGuild/Create/CreateControls/CreateButton
text MainScene/UI/LineMsg/Text 2글자 이상 입력해 주세요.
type MainScene/Popups/PopGuild/Create/CreateControls/NameInput 길드!!
click MainScene/Popups/PopGuild/Create/CreateControls/CreateButton
text MainScene/UI/LineMsg/Text 공백이나 특수 문자 없이 다시 입력해 주세요.
)");
}

} // namespace
