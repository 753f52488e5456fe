// The PVP screens read their shipped captions and rows as the veteran meets them: by taps from boot
// on against the local server, the PVP lobby's tabs and its daily-reward icon, claimed with the
// day's wins and named by its popup, the loadout's equipment menu and part tabs and its skill class
// tabs, and an item's set steps in its detail. On the loadout's costume tab one of the veteran's
// two plain helmets takes the knight's helmet's shape.
#include "../ScriptFixture.h"

#include "client/StageScene.h"
#include "data/GameData.h"
#include "data/tables/GoodsTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPEquipSlots.h"
#include "pvp/loadout/PVPPopEquip.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "ui/UIReuseGrid.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* kPvpUi = "PVPGameManager/UI Root/UIManager/";
constexpr const char* kReady = "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle/";

class PvpCaptionsScriptTest : public VeteranScriptTest {
protected:
    /// Boots the veteran into the lobby and taps through the dungeon list into the PVP lobby.
    void ToThePvpLobby() {
        client::InstallPvpScene(engine); // as the client's start-up does
        PlayFromTheLobby(R"(click MainScene/UI/Menu/Dungeon
click MainScene/Popups/PopDungeon/Main/Pvp
scene PVPScene
shown "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle"
settle
wait 1
)");
    }
    /// From the PVP lobby: the first opponent picked, the ready screen's equipment button tapped.
    void ToTheEquipmentScreen();
};

void PvpCaptionsScriptTest::ToTheEquipmentScreen() {
    ToThePvpLobby();
    if (HasFatalFailure()) return;
    Play(std::string(R"(click "PVPGameManager/UI Root/UIManager/PVPMainUI/Battle/OpponentList/contents/Slot0/BtnSelect"
shown "PVPGameManager/UI Root/UIManager/Popup/PVPPopReadyBattle"
settle
wait 1
click ")") + kReady + "Button/Grid/EQUIP\"\nwait 1\n");
}

std::string Ui(const std::string& path) {
    return "\"" + std::string(kPvpUi) + path + "\"";
}
std::string Ready(const std::string& path) {
    return "\"" + std::string(kReady) + path + "\"";
}

TEST_F(PvpCaptionsScriptTest, TheLobbyReadsItsCaptionsAndTheDailyRewardShowsItsPictureAndName) {
    ToThePvpLobby();
    if (HasFatalFailure()) return;
    Play("text " + Ui("PVPMainUI/Battle/Button/OPPONENT/lb_name") + " 대전 상대\ntext " +
         Ui("PVPMainUI/Battle/Button/RECORD/lb_name") + " 대전 기록\n");
    if (HasFatalFailure()) return;
    // The daily reward's icon is the picture of the material global row 127 names.
    const std::string* reward = GX::gd->GetGlobalDB(127);
    ASSERT_NE(reward, nullptr);
    const MatInfoDB* material = GX::gd->GetMatInfoDB(*reward);
    ASSERT_NE(material, nullptr) << *reward;
    const auto* icon = engine.FindObject(std::string(kPvpUi) + "PVPMainUI/PlayerPvpInfo/Season/Icon/spr_icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetComponent<engine::Sprite>(), nullptr);
    EXPECT_EQ(icon->GetComponent<engine::Sprite>()->spriteName, material->icon_id);
    // The veteran has won the day's five matches: a tap claims the reward, whose popup names it,
    // and a second tap is told it was taken.
    const std::string* name = GX::gd->GetConvertName_name(*reward);
    ASSERT_NE(name, nullptr) << *reward;
    Play("click " + Ui("PVPMainUI/PlayerPvpInfo/Season/Icon") + "\nsettle\ntext " + Ui("Popup/PVPPopReward/lb_desc") +
         " " + *name + " 1개를 획득했습니다.\nclick " + Ui("Popup/PVPPopReward/BtnOk") + "\nwait 1\nclick " +
         Ui("PVPMainUI/PlayerPvpInfo/Season/Icon") + "\ntext " + Ui("Etc/LineMsg/Text") + " 이미 보상을 받았습니다.\n");
}

TEST_F(PvpCaptionsScriptTest, TheLoadoutReadsItsMenusAndTabsAndAnItemsSetSteps) {
    ToTheEquipmentScreen();
    if (HasFatalFailure()) return;
    Play("text " + Ready("SubPop/PVPPopEquip/BottomMenu/AVATAR/lb_name") +
         " 아바타\ntext " + Ready("SubPop/PVPPopEquip/Equip/EquipPartTab/RING/lb_name") + " 반지\n");
    if (HasFatalFailure()) return;
    // The weapon worn in PVP belongs to a set: its detail's set tab lists the set's steps.
    Play("click " + Ready("SubPop/PVPPopEquip/Equip/EquippedSlot/Equipiped/Bottom/WEAPON") + "\nwait 0.5\nclick " +
         Ready("SubPop/PVPPopEquip/SubPop/PopEquipInfo/Bottom/Button/SET") + "\nwait 0.5\n");
    if (HasFatalFailure()) return;
    // The set's first step, two pieces, is the table's second row (the first is the one-piece step, hidden).
    const std::string steps = "SubPop/PVPPopEquip/SubPop/PopEquipInfo/Bottom/Option/Set/ScrollView/Table/";
    Play("text " + Ready(steps + "Step_1/Num") + " 2세트\n");
    if (HasFatalFailure()) return;
    const auto* bonus = engine.FindObject(std::string(kReady) + steps + "Step_1/Desc");
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(bonus->GetComponent<engine::Label>(), nullptr);
    EXPECT_TRUE(bonus->GetComponent<engine::Label>()->PlainText().starts_with("공격력 +150"))
        << bonus->GetComponent<engine::Label>()->PlainText();
    if (HasFatalFailure()) return;
    Play("back\nwait 0.5\nback\nwait 1\nclick " + Ready("Button/Grid/SKILL") + "\nwait 1\ntext " +
         Ready("SubPop/PVPPopSkill/ClassTab/LONG/lb_name") + " 원거리\n");
}

TEST_F(PvpCaptionsScriptTest, APlainHelmetTakesTheKnightsHelmetsShapeOnTheLoadoutsCostumeTab) {
    ToTheEquipmentScreen();
    if (HasFatalFailure()) return;
    Play("click " + Ready("SubPop/PVPPopEquip/BottomMenu/AVATAR") +
         "\nclick " + Ready("SubPop/PVPPopEquip/Avatar/AvatarPartTab/HELM") + "\nwait 0.5\n");
    if (HasFatalFailure()) return;
    // The shown cell of a costume on the costume list, as a script path.
    const auto cell = [&](const std::string& id) -> std::string {
        const engine::GameObject* screen = engine.FindObject(std::string(kReady) + "SubPop/PVPPopEquip");
        const auto* equip = screen ? screen->GetComponent<PVPPopEquip>() : nullptr;
        if (!equip || !equip->grid_avatar) return {};
        for (UIReuseScrollViewCell* c : equip->grid_avatar->CellListData())
            if (auto* item = static_cast<PVPSlot_AvatarItem*>(c);
                item && item->Owner().ActiveInHierarchy() && item->cAvatarData && item->cAvatarData->AvatarId == id) {
                std::string path = item->Owner().Name();
                for (const engine::GameObject* up = item->Owner().Parent(); up; up = up->Parent())
                    path = up->Name() + "/" + path;
                return "\"" + path + "\"";
            }
        return {};
    };
    const std::string plain = cell("AV_A_H02");
    const std::string knight = cell("AV_A_H01");
    ASSERT_FALSE(plain.empty()) << "the plain helmet is listed";
    ASSERT_FALSE(knight.empty()) << "the knight's helmet is listed";
    const std::string shape = Ready("SubPop/PVPPopEquip/SubPop/PopAvatarInfo/Info/BtnShape");
    Play("click " + plain + "\nwait 0.5\nclick " + shape + "\nclick " + knight + "\nclick " + shape + "\nsettle\n");
    if (HasFatalFailure()) return;
    std::string sent;
    for (const auto& r : server.Received())
        if (r.path == "VHAvatar/ShapeTransAvatar") sent = r.json;
    EXPECT_NE(sent.find("AV_A_H01"), std::string::npos) << "the transfer asked the server: " << sent;
    int shaped = 0;
    const nlohmann::ordered_json account = server.Account();
    for (const auto& row : account["tbl_user_avatar_list"])
        shaped += row.value("avatar_id", std::string()) == "AV_A_H02" && row.value("s_avatar_id", std::string()) == "AV_A_H01";
    EXPECT_EQ(shaped, 1) << "one plain helmet wears the knight's look";
}

} // namespace
