// The relic screen reads sentences wherever a player looks, played by taps from boot on against
// the local server: for the new player (no relic found) and the veteran (relics active, levelled
// and found but closed), every relic cell of the grid is tapped, and no shown label of the
// screen, its detail or its list of active relics reads "~" or a raw placeholder.
#include "../ScriptFixture.h"

#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "screens/relics/PopRelic.h"
#include "state/GX.h"

#include <string>
#include <utility>
#include <vector>

namespace {

/// The relic screen's checks over either account's fixture.
template <class Account>
class RelicTexts : public Account {
protected:
    /// Opens the relic screen, taps every grid cell that shows a relic, and after each tap fails
    /// any shown label of the screen that reads "~" or holds a "{...}" placeholder.
    void ReadEveryRelic() {
        this->Play("click MainScene/UI/Menu/Relic\nshown MainScene/Popups/PopRelic\nwait 1\n");
        if (testing::Test::HasFatalFailure()) return;
        std::vector<std::pair<std::string, std::string>> cells; // relic, cell path
        for (std::size_t i = 0; i < Pop().obj_items->ChildCount(); ++i)
            if (const auto* item = Pop().obj_items->Child(i)->template GetComponent<RelicItem>(); item && item->baseRelicDB)
                cells.emplace_back(item->baseRelicDB->relic_id, CellPath(i));
        ASSERT_GT(cells.size(), 30u) << "the grid lists the relics";
        const engine::GameObject* screen = this->engine.FindObject("MainScene/Popups/PopRelic");
        ASSERT_NE(screen, nullptr);
        for (const auto& [relic, cell] : cells) {
            SCOPED_TRACE(relic);
            this->Play("click " + cell + "\nsettle\n");
            if (testing::Test::HasFatalFailure()) return;
            for (const engine::Label* label : screen->template GetComponentsInChildren<engine::Label>()) {
                const std::string text = label->PlainText();
                const std::string where = label->Owner().Parent()->Name() + "/" + label->Owner().Name();
                EXPECT_NE(text, "~") << where;
                EXPECT_EQ(text.find('{'), std::string::npos) << where << " reads " << text;
            }
        }
    }
    [[nodiscard]] PopRelic& Pop() const {
        return dynamic_cast<PopRelic&>(*GX::gd->GetMainSceneComponent()->pop->cPopRelic.Get());
    }
    [[nodiscard]] static std::string CellPath(std::size_t i) {
        return "MainScene/Popups/PopRelic/Items/Item" + std::to_string(i);
    }
};

using RelicTextsScriptTest = RelicTexts<ScriptTest>;

TEST_F(RelicTextsScriptTest, TheNewPlayerReadsEveryRelicsLinesAsSentences) {
    PlayFromTheLobby("wait 1\n");
    if (HasFatalFailure()) return;
    ReadEveryRelic();
}

using VeteranRelicTextsScriptTest = RelicTexts<VeteranScriptTest>;

TEST_F(VeteranRelicTextsScriptTest, TheVeteranReadsItsActiveRelicsAndTheNextLevelsAsSentences) {
    PlayFromTheLobbyPastItsPopups("wait 1\n");
    if (HasFatalFailure()) return;
    ReadEveryRelic();
    if (HasFatalFailure()) return;
    // The boss hunter's record at its first level, as the list of active relics shows it, and
    // the butcher's record's next level, which names its zone.
    bool hunterListed = false;
    for (const RelicInfoSlot* slot : engine.FindComponents<RelicInfoSlot>())
        if (slot->Owner().ActiveInHierarchy() && slot->baseRelicDB && slot->baseRelicDB->relic_id == "R_2001") {
            ASSERT_TRUE(slot->lb_desc);
            EXPECT_EQ(slot->lb_desc->PlainText(), "보스 몬스터에게 주는 피해 +3%");
            hunterListed = true;
        }
    EXPECT_TRUE(hunterListed) << "the veteran's active boss hunter's record is listed";
    for (std::size_t i = 0; i < Pop().obj_items->ChildCount(); ++i)
        if (const auto* item = Pop().obj_items->Child(i)->GetComponent<RelicItem>();
            item && item->baseRelicDB && item->baseRelicDB->relic_id == "R_0401")
            Play("click " + CellPath(i) +
                 "\ntext MainScene/Popups/PopRelic/Detail/DescCurrent 초원 1 몬스터 처치 시 1% 확률로 추가 보상\n"
                 "text MainScene/Popups/PopRelic/Detail/DescNext 초원 1 몬스터 처치 시 2% 확률로 추가 보상\n");
}

} // namespace
