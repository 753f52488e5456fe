/*
 * Fills the monthly pass screen by pairing child i of the content holder with pass id i of
 * newShopMonthIDList. Make gives every slot its id, and the slot looks up its shop row and its
 * record in dicMonth to choose between locked, buy, claim and done for today. A press on a slot
 * opens the purchase popup when no days are left, otherwise it sends the daily claim. The claim
 * reply updates the shared player data first and then calls Make, so the redraw picks up the new
 * state. The badge query uses the same pairing but works from the id list, so it needs no earlier
 * draw.
 */
#include "screens/shop/PopMonth.h"

#include "data/GameData.h"
#include "engine/render/Renderers.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "engine/render/Renderers.h"
#include "screens/shop/MonthSlot.h"
#include "screens/shop/PopShopMonth.h"
#include "screens/shop/ShopSlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/AccountRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"

void PopMonth::OnShow() {
    PopBase::OnShow();
    closeCallBack = [this] {
        closeCallBack = nullptr;
        shop::SetShown(obj_particle, false);
        CloseWith(anim);
    };
    Make();
    // The slots are filled before the tween starts, so the popup opens with current data.
    if (auto* tween = anim.Get()) tween->Open();
}

// Runs on every show and again after a claim reply, so it has to be repeatable: the decorations
// are made once, the slot data is set anew each time.
void PopMonth::Make() {
    engine::GameObject* holder = obj_contents.Get();
    if (!holder) return;
    const auto& ids = GX::pd->newShopMonthIDList;
    if (!bMadePrefabs) {
        // Set before the loop, so a redraw cannot stack a second copy of the decorations under the
        // holders. A row that is missing on this first pass is not retried later.
        bMadePrefabs = true;
        for (std::size_t i = 0; i < holder->ChildCount() && i < ids.size(); ++i) {
            const NewShopDB* row = GX::gd->GetNewShopDBByRefContains(ids[i]);
            if (!row || row->ui_prefab_name == "~") continue;
            if (auto* made = engine::TemplateLibrary::Of(GetEngine())
                                 .Instantiate(std::string(ShopSlot::kTemplateFolder) + row->ui_prefab_name,
                                              holder->Child(i))) {
                // Places the decoration on its holder's origin at normal size, whatever transform
                // the template was saved with.
                made->GetTransform().SetLocalPosition({0, 0, 0});
                made->GetTransform().SetLocalScale({1, 1, 1});
            }
        }
    }
    // Covers all holders, not just those with an id: with 5 holders and 3 ids, slots 3 and 4 get
    // an empty id, which SetData draws as locked.
    for (std::size_t i = 0; i < holder->ChildCount(); ++i)
        if (auto* slot = holder->Child(i)->GetComponent<MonthSlot>())
            slot->SetData(i < ids.size() ? ids[i] : std::string());
    if (auto* g = grid.Get()) g->Reposition();
}

// Stops at the first slot with a badge. The id is passed in because a slot's own strMonthId is
// filled by SetData and may still be empty here.
bool PopMonth::IsNotiOn_Main() const {
    engine::GameObject* holder = obj_contents.Get();
    if (!holder) return false;
    // Slot i stands for pass id i whether or not the screen has drawn it yet.
    const auto& ids = GX::pd->newShopMonthIDList;
    for (std::size_t i = 0; i < holder->ChildCount() && i < ids.size(); ++i)
        if (auto* slot = holder->Child(i)->GetComponent<MonthSlot>(); slot && slot->IsNotiOnFor(ids[i])) return true;
    return false;
}

// One effect object is shared by the slots, so a claim on another slot takes it away from the
// previous one.
void PopMonth::PlayClaimEffect(engine::GameObject& slot) {
    engine::GameObject* effect = obj_particle.Get();
    if (!effect) return;
    auto* particle = effect->GetComponent<engine::ParticleSystem>();
    if (particle) {
        // Drops the particles still alive from the last claim, which would otherwise turn up at
        // the new slot.
        particle->Stop();
        particle->Clear();
    }
    effect->SetActive(false);
    effect->SetParent(&slot);
    effect->GetTransform().SetLocalPosition({0, 0, 0});
    effect->SetActive(true);
    if (particle) particle->Play();
}

// Returns a pointer owned by the map entry, or null for a pass without a record; look it up again
// after a reply instead of keeping it.
const SMonth* MonthSlot::State() const {
    const auto it = GX::pd->dicMonth.find(strMonthId);
    return it == GX::pd->dicMonth.end() ? nullptr : it->second.get();
}

// A pass without a record counts as 0 days, so callers treat it like an expired one.
int MonthSlot::Days() const {
    const SMonth* state = State();
    return state ? state->nRemainDays : 0;
}

// Draws the slot from the id alone; an empty or unknown id leaves nSDB null, which also makes
// OnClickGet ignore presses.
void MonthSlot::SetData(const std::string& monthId) {
    strMonthId = monthId;
    nSDB = monthId.empty() ? nullptr : GX::gd->GetNewShopDBByRefContains(monthId);
    if (!nSDB) {
        // No pass row: locked, nothing to press.
        shop::SetShown(obj_lock, true);
        shop::SetShown(obj_button, false);
        shop::SetShown(obj_today_done, false);
        shop::SetShown(noti, false);
        return;
    }
    const NewShopDB& row = *nSDB;
    const SMonth* state = State();
    const int days = Days();
    const std::string daysText = text::Format("남은기간: {0}일", days);
    const std::string expiry = text::Format("만료일: {0:yyyy-MM-dd HH:mm:ss}",
                                            text::DateTime::LocalFromUnixSeconds(state ? state->expire_data : 0));
    // For this pass the activation check decides, not the day count, and the slot has no button,
    // done mark or badge in either case.
    if (PersistData::IsGoblinHunter_month(row)) {
        if (GX::pd->IsActivated_goblin_hunter_month()) {
            shop::SetText(lb_count, "무제한");
            shop::SetText(lb_remain_day, daysText);
            shop::SetText(lb_expire, expiry);
            shop::SetShown(obj_lock, false);
        } else {
            shop::SetShown(obj_lock, true);
        }
        shop::SetShown(noti, false);
        shop::SetShown(obj_today_done, false);
        shop::SetShown(obj_button, false);
        return;
    }
    shop::SetText(lb_remain_day, daysText);
    shop::SetText(lb_expire, expiry);
    shop::SetShown(obj_lock, days < 1);
    // This pass has nothing to claim daily: while it runs the done mark stands in for the button,
    // and the button returns for buying at 0 days.
    if (PersistData::IsFreeticket_month(row)) {
        shop::SetText(lb_count, text::Format("던전입장 {0}회 추가", row.item_count));
        shop::SetShown(obj_button, days < 1);
        if (days < 1) shop::SetText(lb_button, "구입");
        shop::SetShown(obj_today_done, days >= 1);
    } else {
        shop::SetText(lb_count, text::Format("매일 {0}개", row.item_count));
        // The days test matters when a pass runs out on a day it was claimed: received with 0 days
        // left gives the buy button, received with 5 days left gives the done mark, and 5 days
        // without a claim gives the claim button.
        const bool done = state && state->bReceivedToday && days > 0;
        shop::SetShown(obj_today_done, done);
        shop::SetShown(obj_button, !done);
        if (!done) shop::SetText(lb_button, days < 1 ? "구입" : "수령하기");
    }
    shop::SetShown(noti, IsNotiOn());
}

bool MonthSlot::IsNotiOn() const {
    return IsNotiOnFor(strMonthId);
}

// A pass without a record shows no badge, even if the player could afford it.
bool MonthSlot::IsNotiOnFor(const std::string& monthId) const {
    if (monthId.empty() || noti.Empty()) return false;
    const auto found = GX::pd->dicMonth.find(monthId);
    const SMonth* state = found == GX::pd->dicMonth.end() ? nullptr : found->second.get();
    if (!state || PersistData::IsGoblinHunter_month(monthId)) return false;
    // With days left the badge means a claim is waiting; below 1 day it means the player has
    // enough money to buy again.
    if (state->nRemainDays >= 1) return !PersistData::IsFreeticket_month(monthId) && !state->bReceivedToday;
    const NewShopDB* row = GX::gd->GetNewShopDBByRefContains(monthId);
    return row && GX::pd->IsEnoughMoney(row->cost_type, row->cost_value);
}

void MonthSlot::OnClickGet() {
    // Ignores presses while a request is under way, so a double press does not send a second
    // claim.
    if (GX::gd->IsConnecting() || !nSDB) return;
    PopMonth* parent = cParent.Get();
    const int days = Days();
    if (days < 1) {
        GX::gd->eMonthState = GameType::E_MonthState::CHECK_IN_MAIN;
        if (auto* popup = parent ? parent->cPopShopMonth.Get() : nullptr) {
            popup->Owner().SetActive(true);
            popup->SetData(*nSDB, days, nullptr);
        }
        return;
    }
    const SMonth* state = State();
    if (state && state->bReceivedToday) {
        shop::Toast(GX::gd->GetTxt("TXT_CANT_RECEIVE_TODAY"));
    } else {
        // The reply comes later, so the screen is held by handle and looked up again then; a
        // screen that is gone is skipped while the player data is still updated.
        engine::Handle<PopMonth> screen = parent;
        VHRecvManager::Instance().callback_shop_reward_monthly_product.Set(Owner(), [screen](const auto& reply) {
            if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
            // Must come before Make, which reads the received flag and the days from this list.
            GX::pd->SetShopMonthlyList_one(
                reply.tbl_user_monthly_product_list ? &*reply.tbl_user_monthly_product_list : nullptr);
            shop::Toast(GX::gd->GetTxt("TXT_RECEIVED_MONTH"));
            if (auto* month = screen.Get()) month->Make();
            shop::RefreshTopBar();
        });
        // Sent after the callback is in place, so the reply finds its handler.
        VHSendManager::Instance().VHShopRewardMonthlyProduct(strMonthId);
    }
    if (parent) parent->PlayClaimEffect(Owner());
}

void MonthSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickGet", &MonthSlot::OnClickGet);
}
