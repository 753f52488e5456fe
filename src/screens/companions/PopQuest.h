#pragma once
// The expedition board: its slots, the free and paid board refreshes, and the board request
// at open, at close and once per passed reset time.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <optional>

class PopConfirmFunc;

class PopQuest : public PopBase {
public:
    engine::Handle<engine::GameObject> tr_QuestList;
    bool bInit = false;
    engine::Handle<engine::Label> lb_FreeTime;
    engine::Handle<engine::Label> lb_CostValue;
    bool FreeRefreshSlot = false;
    /// The lobby's confirm, asked before an instant finish.
    engine::Handle<PopConfirmFunc> popConfirm;

    void OpenUI();
    void RefreshUI();
    void OnclickAdventureSlotRefreshFree();
    void OnclickAdventureSlotRefreshBuy();
    void OnClickClose() override;
    /// Sends the board request with its reply handler.
    void SendBoardRequest();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopQuest::main)
            .Add("tr_QuestList", &PopQuest::tr_QuestList)
            .Add("lb_FreeTime", &PopQuest::lb_FreeTime)
            .Add("lb_CostValue", &PopQuest::lb_CostValue)
            .Add("popConfirm", &PopQuest::popConfirm);
    }

protected:
    void OnShow() override;

private:
    void OnUpdate() override;
    void UpdateFreeTime();
    void SendRefresh(int isFree);
    /// The reset time a board request was last sent for, so a passed reset asks once.
    std::optional<std::int64_t> resetAsked_;
};
