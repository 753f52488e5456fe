/*
 * Turns presses on the lobby's menu buttons into open popups, shop tabs, toasts and server
 * requests. Handlers that open a popup first go through `Ready()`, which yields the lobby's popup
 * registry or null, and a null ends the press silently. Plain popups open at once by their
 * `E_PopupState`. Guild chat and the monthly shop first set a reply callback, then send a request,
 * and show their popup when the reply comes. The equip set arrows and the cafe button skip
 * `Ready()`, so they also work while a connection is in progress.
 */
#include "app/UI_MenuButtons.h"

#include "app/PopupManager.h"
#include "data/GameData.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/guild/PopGuildChatting.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/relics/PopAlchemy.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopBuyPackage.h"
#include "screens/social/PopAchieve.h"
#include "screens/social/PopAttendance.h"
#include "screens/social/PopGallery.h"
#include "screens/social/PopRefund.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "ui/PopGuide.h"

using GameType::E_PopupState;

namespace {

// Both the `OpenGuideUI` question and the `UpdateUI` call in `OnClickExtraction` use this index,
// so the two stay on the same entry.
constexpr int kAlchemyOpenIndex = 21;
constexpr int kAlchemyGuideRow = 160;

} // namespace

// Null means one of three things: a connection is in progress, the lobby handle is empty, or the
// lobby has no popup registry. A non-null result therefore also proves that `main` is live, which
// is why handlers use `main->` without a test of their own after this call.
PopupManager* UI_MenuButtons::Ready() const {
    if (GX::gd->IsConnecting()) return nullptr;
    auto* lobby = main.Get();
    return lobby ? lobby->pop.Get() : nullptr;
}

// Stamps out one handler per plain popup. `OnClickEquip`, for example, becomes a method that calls
// `Open(E_PopupState::POP_EQUIP)` when `Ready()` gives a registry and does nothing otherwise.
#define VH_MENU_OPEN(handler, state)                                                                         \
    void UI_MenuButtons::handler() {                                                                         \
        if (auto* registry = Ready()) registry->Open(E_PopupState::state);                                   \
    }
VH_MENU_OPEN(OnClickEquip, POP_EQUIP)
VH_MENU_OPEN(OnClickFriend, POP_FRIEND)
VH_MENU_OPEN(OnClickSkill, POP_SKILL)
VH_MENU_OPEN(OnClickCollect, POP_COLLECTION)
VH_MENU_OPEN(OnClickBox, POP_BOX)
VH_MENU_OPEN(OnClickRelic, POP_RELIC)
VH_MENU_OPEN(OnClickOption, POP_OPTION)
VH_MENU_OPEN(OnClickDungeon, POP_DUNGEON)
VH_MENU_OPEN(OnClickPost, POP_POST)
VH_MENU_OPEN(OnClickMaterial, POP_MATERIAL)
VH_MENU_OPEN(OnClickRandombox, POP_RANDOMBOX)
VH_MENU_OPEN(OnClickVip, POP_VIP)
VH_MENU_OPEN(OnClickGuild, POP_GUILD)
VH_MENU_OPEN(OnClickVehicle, POP_VEHICLE)
VH_MENU_OPEN(OnClickMessageBox, POP_MESSAGEBOX)
VH_MENU_OPEN(OnClickRanking, POP_RANKING)
VH_MENU_OPEN(OnClickZone, POP_ZONE)
VH_MENU_OPEN(OnClickPub, POP_PUB)
#undef VH_MENU_OPEN

void UI_MenuButtons::OnClickGuildChat() {
    auto* registry = Ready();
    if (!registry) return;
    // Without a guild there is no chat to list, so the press ends in a toast and no request goes
    // out.
    if (!GX::pd->GetMyGuildInfoData()) {
        if (auto* lobby = main.Get(); lobby && lobby->cLineMsg)
            lobby->cLineMsg->SetMsg("길드에 가입 되어야만 채팅이 가능 합니다.", 1.0f, 0.0f);
        return;
    }
    // The reply comes after this method has returned, when the registry may be gone. The lambda
    // therefore keeps a handle it can test, not the raw pointer.
    engine::Handle<PopupManager> popups(registry);
    VHRecvManager::Instance().callback_guild_chatting_list.Set(
        Owner(), [popups](const T_WEB_GUILD_GUILD_CHATTING_LIST& reply) {
            auto* chat = popups ? popups->cPopGuildChat.Get() : nullptr;
            if (!chat) return;
            // The chat is filled from the reply before it is activated, so it doesn't appear with
            // old content.
            chat->InitPopGuildChatting(reply);
            chat->Owner().SetActive(true);
        });
    // Sent only after the callback is set, so the reply finds its handler.
    VHSendManager::Instance().VHGuildGetGuildChattingList(GX::pd->GetLastGuildChattingIndex());
}

// The tab is chosen before the popup opens: `OnClick_shop_gold` sets `GOLD`, then opens
// `POP_SHOP`. If the registry holds no shop, only the tab choice is skipped and `Open` is still
// called.
#define VH_MENU_SHOP(handler, tab)                                                                           \
    void UI_MenuButtons::handler() {                                                                         \
        auto* registry = Ready();                                                                            \
        if (!registry) return;                                                                               \
        if (auto* shop = registry->cPopShop.Get()) shop->SetTabIndex(PopShop::E_ShopTab::tab);               \
        registry->Open(E_PopupState::POP_SHOP);                                                              \
    }
VH_MENU_SHOP(OnClickShop, PACKAGE)
VH_MENU_SHOP(OnClick_shop_gold, GOLD)
VH_MENU_SHOP(OnClick_shop_oracle, ORACLE)
VH_MENU_SHOP(OnClick_shop_quest_point, USER_QUEST_POINT)
#undef VH_MENU_SHOP

void UI_MenuButtons::OnClickMakeEquip() {
    if (Ready()) main->OnClickManageMakeEquip();
}

void UI_MenuButtons::OnClickMonth() {
    if (!Ready()) return;
    // Copied so that the lambda captures the lobby handle and not `this`; the handle is tested
    // again when the reply arrives.
    engine::Handle<MainScene> lobby = main;
    VHRecvManager::Instance().callback_shop_get_monthly_product_list.Set(Owner(), [lobby](const auto& reply) {
        // The list is optional in the reply. When it is absent, null is stored and the popup still
        // opens. Storing comes first, so the popup opens on the new data.
        GX::pd->SetShopMonthlyList_entire(
            reply.tbl_user_monthly_product_list ? &*reply.tbl_user_monthly_product_list : nullptr);
        if (lobby && lobby->pop) lobby->pop->Open(E_PopupState::POP_MONTH);
    });
    VHSendManager::Instance().VHShopGetMonthlyProductList();
}

void UI_MenuButtons::OnClickExtraction() {
    auto* registry = Ready();
    if (!registry) return;
    auto& unlocks = OpenManager::Instance();
    // While this answers true for index 21, a press shows the guide with global text 160 in place
    // of the alchemy popup. `UpdateUI` then runs even if the guide popup is missing, and the
    // return keeps alchemy closed for this press.
    if (unlocks.OpenGuideUI(kAlchemyOpenIndex)) {
        if (auto* guide = registry->cPopGuide.Get()) {
            guide->OpenUI(GX::gd->GetGlobalText(kAlchemyGuideRow), true);
        }
        unlocks.UpdateUI(kAlchemyOpenIndex, 0);
        return;
    }
    if (auto* alchemy = registry->cPopAlchemy.Get()) alchemy->OpenUI();
}

void UI_MenuButtons::OnClickPackage() {
    auto* registry = Ready();
    if (!registry) return;
    // The package to show comes from the lobby, while the popup comes from the registry.
    if (auto* buy = registry->cPopShopBuyPackage.Get()) buy->OpenUI(main->GetNewShopDB_beginner_package());
}

void UI_MenuButtons::OnClickAttendance() {
    auto* registry = Ready();
    // The conditional folds two tests into one: a null registry and an empty popup handle both
    // leave `attendance` null.
    if (auto* attendance = registry ? registry->cPopAttendance.Get() : nullptr) attendance->Open();
}

void UI_MenuButtons::OnClickRefund() {
    auto* registry = Ready();
    if (auto* refund = registry ? registry->cPopRefund.Get() : nullptr) refund->OpenUI();
}

void UI_MenuButtons::OnClickAchieve() {
    auto* registry = Ready();
    // Activates the popup's object directly, without going through the registry's `Open`.
    if (auto* achieve = registry ? registry->cPopAchieve.Get() : nullptr) achieve->Owner().SetActive(true);
}

void UI_MenuButtons::OnClickGallery() {
    auto* registry = Ready();
    if (auto* gallery = registry ? registry->cPopGallery.Get() : nullptr) gallery->Owner().SetActive(true);
}

// A toggle: a second press hides the popup again. The popup hangs on the lobby, so `Ready()`
// serves here only as the guard.
void UI_MenuButtons::OnClickInfo() {
    if (!Ready()) return;
    if (auto* info = main->cPopHeroInfo.Get()) info->Owner().SetActive(!info->Owner().ActiveSelf());
}

// Opens no popup; the press only shows the `TXT_UPDATING` text as a toast.
void UI_MenuButtons::OnClickQuest() {
    if (!Ready()) return;
    if (auto* toast = main->cLineMsg.Get()) toast->SetMsg(GX::gd->GetTxt("TXT_UPDATING"), 1.0f, 0.0f);
}

// Only the lobby is needed here, so a running connection doesn't block the press. The step to the
// previous set must come before `SetEquipSlotIndex()`, which follows it in both arrow handlers.
void UI_MenuButtons::OnClickEquipSetPrev() {
    if (auto* lobby = main.Get()) {
        lobby->SetEquipSlotIndex_prev();
        lobby->SetEquipSlotIndex();
    }
}

void UI_MenuButtons::OnClickEquipSetNext() {
    if (auto* lobby = main.Get()) {
        lobby->SetEquipSlotIndex_next();
        lobby->SetEquipSlotIndex();
    }
}

void UI_MenuButtons::OnClickCafe() {
    GX::gd->ShowCafeHome(false);
}

// Binds each name string to its handler. The macros above define methods but register nothing, so
// a handler made by them needs its own row here too.
void UI_MenuButtons::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickEquip", &UI_MenuButtons::OnClickEquip);
    m.Add("OnClickFriend", &UI_MenuButtons::OnClickFriend);
    m.Add("OnClickSkill", &UI_MenuButtons::OnClickSkill);
    m.Add("OnClickCollect", &UI_MenuButtons::OnClickCollect);
    m.Add("OnClickBox", &UI_MenuButtons::OnClickBox);
    m.Add("OnClickShop", &UI_MenuButtons::OnClickShop);
    m.Add("OnClick_shop_gold", &UI_MenuButtons::OnClick_shop_gold);
    m.Add("OnClick_shop_oracle", &UI_MenuButtons::OnClick_shop_oracle);
    m.Add("OnClick_shop_quest_point", &UI_MenuButtons::OnClick_shop_quest_point);
    m.Add("OnClickRelic", &UI_MenuButtons::OnClickRelic);
    m.Add("OnClickOption", &UI_MenuButtons::OnClickOption);
    m.Add("OnClickDungeon", &UI_MenuButtons::OnClickDungeon);
    m.Add("OnClickPost", &UI_MenuButtons::OnClickPost);
    m.Add("OnClickMaterial", &UI_MenuButtons::OnClickMaterial);
    m.Add("OnClickRandombox", &UI_MenuButtons::OnClickRandombox);
    m.Add("OnClickVip", &UI_MenuButtons::OnClickVip);
    m.Add("OnClickGuild", &UI_MenuButtons::OnClickGuild);
    m.Add("OnClickGuildChat", &UI_MenuButtons::OnClickGuildChat);
    m.Add("OnClickVehicle", &UI_MenuButtons::OnClickVehicle);
    m.Add("OnClickMessageBox", &UI_MenuButtons::OnClickMessageBox);
    m.Add("OnClickRanking", &UI_MenuButtons::OnClickRanking);
    m.Add("OnClickZone", &UI_MenuButtons::OnClickZone);
    m.Add("OnClickPub", &UI_MenuButtons::OnClickPub);
    m.Add("OnClickMakeEquip", &UI_MenuButtons::OnClickMakeEquip);
    m.Add("OnClickMonth", &UI_MenuButtons::OnClickMonth);
    m.Add("OnClickExtraction", &UI_MenuButtons::OnClickExtraction);
    m.Add("OnClickPackage", &UI_MenuButtons::OnClickPackage);
    m.Add("OnClickAttendance", &UI_MenuButtons::OnClickAttendance);
    m.Add("OnClickRefund", &UI_MenuButtons::OnClickRefund);
    m.Add("OnClickAchieve", &UI_MenuButtons::OnClickAchieve);
    m.Add("OnClickGallery", &UI_MenuButtons::OnClickGallery);
    m.Add("OnClickInfo", &UI_MenuButtons::OnClickInfo);
    m.Add("OnClickQuest", &UI_MenuButtons::OnClickQuest);
    m.Add("OnClickEquipSetPrev", &UI_MenuButtons::OnClickEquipSetPrev);
    m.Add("OnClickEquipSetNext", &UI_MenuButtons::OnClickEquipSetNext);
    m.Add("OnClickCafe", &UI_MenuButtons::OnClickCafe);
    m.Add("OnClickPotion", &UI_MenuButtons::OnClickPotion);
}
