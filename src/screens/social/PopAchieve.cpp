/*
 * Runs the achievement screen. Opening it only sends the list request; the content stays hidden
 * until the reply has filled the user data, and then Make builds the rows and tabs. Make sorts the
 * chains of the chosen tab by status and hands each to a ready-made AchieveSlot child. Switching
 * tabs and claiming a reward both come back to Make, so tabType and the user data decide
 * everything it draws.
 */
#include "screens/social/PopAchieve.h"

#include "data/GameData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/social/AchieveSlot.h"
#include "screens/social/SocialLinks.h"
#include "screens/social/SocialUi.h"
#include "state/GX.h"
#include "state/MgrAchieve.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "wire/RelicRecords.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

namespace {
constexpr std::int32_t kAchieveContent = 14;
// Position of the tab digit in a button's name, counted from 0, so it is the eighth character.
constexpr std::size_t kTabDigit = 7;
} // namespace

void PopAchieve::OnCreate() {
    social::BindLobby(main, Owner());
    // Each tab button names its tab.
    if (auto* tabs = contentsLeft.Get())
        for (std::size_t i = 0; i < tabs->ChildCount(); ++i) {
            engine::GameObject& button = *tabs->Child(i);
            if (auto* b = button.GetComponent<engine::Button>()) {
                // The click handler holds a handle instead of the raw pointer and looks it up when
                // it runs, so a button that is gone is skipped.
                engine::Handle<engine::GameObject> target(&button);
                b->onClick.push_back(engine::EventDelegate([this, target] {
                    if (auto* o = target.Get()) OnClickTabType(*o);
                }));
            }
        }
}

void PopAchieve::OnShow() {
    PopBase::OnShow();
    // Hidden before the request, so rows from an earlier opening do not show while the reply is
    // awaited.
    social::Show(obj_hide_at_first, false);
    VHRecvManager::Instance().callback_achievement_get_user_achievement_list.Set(
        Owner(),
        [this](const T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST& reply) { Callback_get_user_achievement_list(reply); });
    VHSendManager::Instance().VHAchievementGetUserAchievementList();
}

// The user data has to be stored before Make, which takes every status from it. The grids are laid
// out after Make, once it has settled which children are active.
void PopAchieve::Callback_get_user_achievement_list(const T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST& reply) {
    GX::pd->SetUserAchievementList_at_first(reply.tbl_user_achievement_list ? &*reply.tbl_user_achievement_list
                                                                            : nullptr);
    social::Show(obj_hide_at_first, true);
    Make();
    if (auto* grid = grid_tab.Get()) grid->Reposition();
    if (auto* grid = grid_slot.Get()) grid->Reposition();
    if (auto* view = sview_slot.Get()) view->ResetPosition();
    social::OpenTween(anim.Get());
    // Set only here, so this close handler, with its closing tween, is not in place before the
    // list has arrived.
    closeCallBack = [this] { CloseCallBack(); };
    OpenManager::Instance().UpdateUI(kAchieveContent, 0);
}

// Rebuilds the whole list from the current state and can be called at any time. It leaves the
// scroll position alone, since a claimed reward also runs it.
void PopAchieve::Make() {
    auto& achieve = MgrAchieve::Instance();
    auto* rows = contents.Get();
    if (rows)
        for (std::size_t i = 0; i < rows->ChildCount(); ++i)
            rows->Child(i)->SetActive(false);
    clearList.clear();
    ingList.clear();
    doneList.clear();
    for (const std::string& base : achieve.baseAidList) {
        const AchieveDB* first = GX::gd->achieveDBList.Find(base);
        if (!first || first->TabType != tabType || first->Activate != 0) continue;
        // The status comes from the chain's current row, but the first row is what gets stored,
        // because AchieveSlot finds the current one itself.
        switch (achieve.GetStatus(achieve.GetCurrentDB(*first))) {
        case E_AchieveStatus::CLEAR: clearList.push_back(*first); break;
        case E_AchieveStatus::ING: ingList.push_back(*first); break;
        case E_AchieveStatus::DONE: doneList.push_back(*first); break;
        }
    }
    // One counter runs through all three lists, putting claimable chains on top, then those in
    // progress, then finished ones. With 2 claimable and 3 in progress, children 0 and 1 are
    // claimable and 2 to 4 in progress. Chains beyond the last child are not drawn.
    std::size_t k = 0;
    for (const auto* list : {&clearList, &ingList, &doneList})
        for (const AchieveDB& first : *list) {
            if (!rows || k >= rows->ChildCount()) break;
            engine::GameObject& row = *rows->Child(k++);
            row.SetActive(true);
            if (auto* slot = row.GetComponent<AchieveSlot>()) {
                // Set before the slot is used, because a claim reaches the lobby and this Make
                // through it.
                slot->cPopAchieve = this;
                slot->SetData(first);
            }
        }

    auto* tabs = contentsLeft.Get();
    if (!tabs) return;
    for (std::size_t i = 0; i < tabs->ChildCount() && i < ui_order_category.size(); ++i) {
        engine::GameObject& button = *tabs->Child(i);
        // The tab at position i stands for category ui_order_category[i]. The digit in that
        // button's name has to be the same number, or a click would highlight a different tab.
        const std::int32_t t = ui_order_category[i];
        engine::GameObject* noti = button.FindChild("Noti");
        if (noti) noti->SetActive(false);
        // Counts claimable chains per category, so tabs that are not selected carry their badge
        // too.
        if (const std::int32_t n = achieve.GetClearCount(t); n > 0 && noti) {
            noti->SetActive(true);
            if (auto* count = engine::FindIn<engine::Label>(*noti, "txt_name")) count->text = std::to_string(n);
        }
        auto* label = engine::FindIn<engine::Label>(button, "Label");
        if (label) label->text = strTabName[static_cast<std::size_t>(t)];
        auto* bg = engine::FindIn<engine::Sprite>(button, "spr_bg");
        const bool selected = t == tabType;
        if (label) {
            label->effectColor = GameData::ToColor(selected ? 0x703718ffu : 0x3c3c3cffu);
            label->color = selected ? GameData::ToColor(0xffd15affu) : engine::Color::White();
        }
        if (selected)
            GameData::SetUISpriteGradient(bg, 0x7fbeceffu, 0x3fb0e8ffu);
        else
            GameData::SetUISpriteGradient(bg, 0x9e9e9effu, 0x818181ffu);
    }
}

// Takes the category from a single digit, so only 0 to 9 are possible; a shorter name or another
// character there leaves the tab unchanged. A '3' gives tabType 3.
void PopAchieve::OnClickTabType(const engine::GameObject& button) {
    const std::string& name = button.Name();
    if (name.size() <= kTabDigit || name[kTabDigit] < '0' || name[kTabDigit] > '9') return;
    tabType = name[kTabDigit] - '0';
    Make();
    if (auto* grid = grid_slot.Get()) grid->Reposition();
    // Another tab has other rows, so the view goes back to its start.
    if (auto* view = sview_slot.Get()) view->ResetPosition();
}

// The hook is cleared before the tween starts, so it is no longer set while the screen closes.
void PopAchieve::CloseCallBack() {
    closeCallBack = nullptr;
    social::CloseTween(anim.Get(), *this);
}

// Adds nothing of its own, since the tab clicks are wired in OnCreate.
void PopAchieve::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
}
