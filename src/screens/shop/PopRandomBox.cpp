/*
 * Runs the random-box shop: its tabs, the time-limited sale with its preview, the event coins and
 * the product cells. Opening asks the server for the running sales, and the reply starts a
 * backdrop fade; the fade's "covered" event then shows the main panel, and on closing the same
 * event takes the view off the popup stack. `BoxType` picks the panel, while `typename_` picks the
 * table rows that fill the equipment, companion and costume cells. Cells keep their own copy of a
 * row and pass a purchase on to the buy popup, so nothing is bought here.
 */
#include "screens/shop/PopRandomBox.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/UnitTables.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/equipment/EquipIconWidgets.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/PopBuyRandomBox.h"
#include "screens/shop/PopOpenRandomBox.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "ui/BackgroundManager.h"
#include "ui/InterfaceAnim.h"
#include "wire/ShopRecords.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>

namespace {

constexpr const char* kShortBalance = "필요한 재화가 부족 합니다.";
// The lobby hero's places (`GameType::E_HeroPosition`): its main place and the random-box preview.
constexpr int kLobbyHeroMain = 0;
constexpr int kLobbyHeroRandomBox = 7;
// The tab entry: cells rise from a random local height into place one after another; the event
// tab's coin strip slides in from the left.
constexpr float kEntryLowest = -70.0f;
constexpr float kEntryHighest = 60.0f;
constexpr float kEntryStagger = 0.1f;
constexpr float kCoinStripFromX = -300.0f;
constexpr float kCoinStripToX = 24.0f;

// Splits seconds into hours, minutes and seconds: 7384 gives 2, 3 and 4. Hours are not folded into
// days, so 90000 shows 25 hours. Both callers deal with a negative remainder before they get here.
std::string Countdown(std::int64_t remaining) {
    return text::Format("남은시간 {0:n0}시간 {1:n0}분 {2:n0}초", remaining / 3600, (remaining % 3600) / 60,
                        remaining % 60);
}

void Tint(const engine::Handle<engine::Sprite>& sprite, std::uint32_t rgba) {
    if (auto* s = sprite.Get()) s->color = GameData::ToColor(rgba);
}

void Tint(const engine::Handle<engine::Label>& label, std::uint32_t rgba, std::uint32_t outline) {
    if (auto* l = label.Get()) {
        l->color = GameData::ToColor(rgba);
        l->effectColor = GameData::ToColor(outline);
    }
}

/// The cells of a panel, in child order.
std::vector<SlotRandomBoxItem*> RandomBoxCells(const engine::Handle<engine::GameObject>& panel) {
    // Children without the cell component are skipped, so an index into this list need not equal
    // the child index.
    std::vector<SlotRandomBoxItem*> out;
    if (auto* p = panel.Get())
        for (std::size_t i = 0; i < p->ChildCount(); ++i)
            if (auto* cell = p->Child(i)->GetComponent<SlotRandomBoxItem>()) out.push_back(cell);
    return out;
}

std::vector<SlotEventCoIn*> CoinsOf(const engine::Handle<engine::GameObject>& row) {
    std::vector<SlotEventCoIn*> out;
    if (auto* p = row.Get())
        for (std::size_t i = 0; i < p->ChildCount(); ++i)
            if (auto* coin = p->Child(i)->GetComponent<SlotEventCoIn>()) out.push_back(coin);
    return out;
}

// Returns a reference, so the "no cost" value has to be a static that outlives the call. Rows
// without a cost all compare equal as "~" when the event tab groups by cost.
const std::string& RandomBoxFirstCost(const RandomBoxDB& row) {
    static const std::string none = "~";
    return row.cost_type.empty() ? none : row.cost_type[0];
}

std::int64_t FirstCostValue(const RandomBoxDB& row) {
    return row.cost_value.empty() ? 0 : row.cost_value[0];
}

} // namespace

// ---- the screen ----------------------------------------------------------------------------

void PopRandomBox::OnShow() {
    // The reply handler and the widget lists are set up on the first opening only; later openings
    // reuse them.
    if (!init) {
        VHRecvManager::Instance().callback_randombox_get_event_randombox_list.Set(
            Owner(), [this](const T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST& r) { CallbackGetEventList(r); });
        CollectAnimWidgets();
        init = true;
    }
    // Marks the next reply as the one that opens the shop. That reply plays the fade and may
    // switch to the sale tab; the flag is then cleared, so later replies just refresh.
    bOpen = true;
    // The main panel must start hidden: OnFadeAnimationTrigger reads its active state to tell
    // opening from closing.
    shop::SetShown(obj_mainPop, false);
    VHSendManager::Instance().VHRandomBoxGetEventRandomBoxList();
    closeCallBack = [this] { CloseCallback(); };
    typename_.clear();
    // The current tab is filled at once when it lists table rows, so that its cells are
    // drawn even when no tab handler runs.
    static constexpr const char* kRows[] = {"equip", "friend", "avatar"};
    // The first three tab values index `kRows`, so the array has to keep the order of the enum.
    // The event and sale tabs are filled elsewhere and leave `typename_` empty here.
    if (const int tab = static_cast<int>(BoxType); tab < 3) {
        typename_ = kRows[tab];
        RefreshSlot();
    }
    PopBase::OnShow();
}

// The handle refers to the popup's object, so its component is looked up on each call; the result
// is null if either is absent.
PopOpenRandomBox* PopRandomBox::OpenView() const {
    auto* view = cPopOpenRandomBox.Get();
    return view ? view->GetComponent<PopOpenRandomBox>() : nullptr;
}

void PopRandomBox::SetTopData() {
    // The order of the names decides which label shows which balance, so it has to match the order
    // of `lb_Money`. The shorter of the two lists ends the loop.
    static constexpr const char* kKinds[] = {"piece_equip", "soul_stone", "oracle", "user_quest_point", "immortal_coin"};
    for (std::size_t i = 0; i < lb_Money.size() && i < std::size(kKinds); ++i)
        shop::SetText(lb_Money[i], text::Format("{0:n0}", GX::pd->GetOwnMoney(kKinds[i])));
}

void PopRandomBox::RefreshUI() {
    if (bOpen) {
        auto* bg = DungeonLinks::Current().background ? DungeonLinks::Current().background() : nullptr;
        if (bg) {
            // A non-zero `fadeListener_` means the handler is already attached. Without this test
            // a second refresh during opening would attach it twice, and one fade would then both
            // open and close the shop.
            if (auto* fade = bg->Fade_Animation.Get(); fade && fadeListener_ == 0)
                fadeListener_ = fade->AddEventListener(
                    "covered", [this](const std::string&, const engine::ClipEvent&) { OnFadeAnimationTrigger(); });
            bg->PlayFadeAnim();
        }
    }
    SetRightBtn();
    ItemAnimation();
}

void PopRandomBox::CollectAnimWidgets() {
    // Listed in tab order, because ItemAnimation picks a list by the value of `BoxType`.
    std::vector<engine::Handle<engine::Panel>>* lists[] = {&widgets_equip, &widgets_friend, &widgets_avatar};
    for (std::size_t tab = 0; tab < std::size(lists); ++tab) {
        lists[tab]->clear();
        if (tab >= panels.size() || !panels[tab]) continue;
        engine::GameObject& panel = *panels[tab].Get();
        for (std::size_t i = 0; i < panel.ChildCount(); ++i)
            if (auto* widget = panel.Child(i)->GetComponent<engine::Panel>()) lists[tab]->emplace_back(widget);
    }
    // The sale tab has a single cell, so its panel is kept apart from the three lists.
    if (SlotRandomBoxItem* cell = TimeSlot.Get()) widget_timeSale = cell->Owner().GetComponent<engine::Panel>();
}

void PopRandomBox::RiseIn(engine::Panel& widget, float delay) {
    engine::Transform& t = widget.Owner().GetTransform();
    // Stops a running entry first; otherwise, on a quick change of tabs, the old move and the new
    // one would both drive the same position.
    engine::Tweens::Kill(widget.Owner());
    engine::Vec3 start = t.LocalPosition();
    start.y = GetEngine().GetRandom().Range(kEntryLowest, kEntryHighest);
    t.SetLocalPosition(start);
    engine::Tweens::MoveY(t, 0.0f, itemAnimTime)->SetEase(engine::Ease::OutExpo).SetDelay(delay);
    widget.alpha = 0.0f;
    // The tween outlives this call, so it holds a handle and not the reference. Once the panel is
    // gone the getter answers with the end value 1 and the setter does nothing.
    const engine::Handle<engine::Panel> fading(&widget);
    const auto fade = engine::Tweens::To(
        GetEngine(), [fading] { return fading ? fading->alpha : 1.0f; },
        [fading](float a) {
            if (fading) fading.Get()->alpha = a;
        },
        1.0f, itemAnimTime);
    fade->SetDelay(delay);
    engine::Tweens::Link(*fade, widget.Owner());
}

// Plays the entry of the current tab. In the three product tabs each cell starts 0.1 after the one
// before it, so the fourth starts at 0.3, while the sale cell starts at once and the event tab
// moves its coin strip instead.
void PopRandomBox::ItemAnimation() {
    switch (BoxType) {
    case RandomBoxType::e_Boxequip:
    case RandomBoxType::e_Boxfriend:
    case RandomBoxType::e_Boxavatar: {
        const std::vector<engine::Handle<engine::Panel>>* lists[] = {&widgets_equip, &widgets_friend, &widgets_avatar};
        const auto& list = *lists[static_cast<std::size_t>(BoxType)];
        for (std::size_t i = 0; i < list.size(); ++i)
            if (engine::Panel* widget = list[i].Get()) RiseIn(*widget, static_cast<float>(i) * kEntryStagger);
        break;
    }
    case RandomBoxType::e_Boxevent:
        if (engine::GameObject* strip = trEventMoneyList.Get()) {
            engine::Transform& t = strip->GetTransform();
            engine::Tweens::Kill(*strip);
            engine::Vec3 start = t.LocalPosition();
            start.x = kCoinStripFromX;
            t.SetLocalPosition(start);
            engine::Tweens::LocalMoveX(t, kCoinStripToX, itemAnimTime);
        }
        break;
    case RandomBoxType::e_Timesale:
        if (engine::Panel* widget = widget_timeSale.Get()) RiseIn(*widget, 0.0f);
        break;
    }
}

// Brings tab colours and panels in line with `BoxType`, which must be set beforehand. It also
// hides the preview anchor and sends the hero back to its main place, so a sale preview has to be
// drawn after this call, as OnclickSetTimeSale does.
void PopRandomBox::SetRightBtn() {
    const int current = static_cast<int>(BoxType);
    for (int i = 0; i < kTabs; ++i) {
        const bool on = i == current;
        const auto at = static_cast<std::size_t>(i);
        if (at < tabSprites.size()) Tint(tabSprites[at], on ? 0x876060FF : 0xFFFFFFFF);
        if (at < tabLabels.size()) Tint(tabLabels[at], on ? 0xFFE36FFF : 0xFFFFFFFF, on ? 0x855000FF : 0x383838FF);
        if (at < panels.size()) shop::SetShown(panels[at], on);
    }
    shop::SetShown(obj_Pos, false);
    HeroFigureLinks::SetHeroPosition(kLobbyHeroMain);
}

// Undoes a costume preview, which borrows the lobby's own hero: both its place and its costume
// have to be put back.
void PopRandomBox::RestoreLobbyHero() {
    HeroFigureLinks::SetHeroPosition(kLobbyHeroMain);
    if (UI_SetCostume* rig = HeroFigureLinks::Rig()) rig->ResetCostume(false);
}

void PopRandomBox::DestroyCurUnit() {
    if (engine::GameObject* unit = curUnit.Get()) unit->Destroy();
    // Clearing the handle lets this run again without a model, as happens when a closed sale had
    // no companion.
    curUnit = {};
}

void PopRandomBox::CallbackGetEventList(const T_WEB_RANDOM_BOX_GET_EVENT_RANDOMBOX_LIST& reply) {
    // Runs while `bOpen` still has its old value, so the first reply after opening starts the fade
    // that reveals the shop.
    RefreshUI();
    l_Timesale_endTime = 0;
    cTimesaleDB.reset();
    // Holds pointers into the reply, valid only during this call. Entries without a table row are
    // dropped here, which is what allows the lookup further down to be dereferenced without a
    // test.
    std::vector<const T_WEB_SERVER_RANDOMBOX*> kept;
    if (reply.tbl_server_random_box_list)
        for (const auto& entry : *reply.tbl_server_random_box_list)
            if (GX::gd->dicRandomBoxDB.Find(entry.randombox_id)) kept.push_back(&entry);
    const auto timeToggle = toggles.size() > 4 ? toggles[4] : engine::Handle<engine::Toggle>();
    // With no sale to show, the sale tab disappears, and a shop standing on it falls back to the
    // equipment tab.
    if (kept.empty()) {
        shop::SetShownOf(timeToggle, false);
        if (auto* t = timeToggle.Get()) t->SetWithoutNotify(false);
        bOpen = false;
        if (BoxType == RandomBoxType::e_Timesale) {
            BoxType = RandomBoxType::e_Boxequip;
            SetRightBtn();
        }
        return;
    }
    shop::SetShownOf(timeToggle, true);
    i_timesale_Maxpage = static_cast<int>(kept.size());
    // Pages count from 1. The page buttons change the number without a check, and it is brought
    // into range here, where the count is known: with 3 sales, page 4 and page 0 both become 1.
    if (i_timesale_page > i_timesale_Maxpage || i_timesale_page < 1) i_timesale_page = 1;
    const auto* entry = kept[static_cast<std::size_t>(i_timesale_page - 1)];
    cTimesaleDB = *GX::gd->dicRandomBoxDB.Find(entry->randombox_id);
    l_Timesale_endTime = entry->end_datetime;
    // On opening, a running sale takes over as the current tab. Its cell and preview are not drawn
    // yet, because the fade's handler draws them once the main panel is active; a later reply
    // draws them directly.
    if (bOpen) {
        const auto current = static_cast<std::size_t>(BoxType);
        if (current < toggles.size())
            if (auto* t = toggles[current].Get()) t->SetWithoutNotify(false);
        if (auto* t = timeToggle.Get()) t->SetWithoutNotify(true);
        BoxType = RandomBoxType::e_Timesale;
        SetRightBtn();
        typename_ = "time";
    } else {
        SetTimeSale(*cTimesaleDB);
    }
    shop::SetText(lb_TimesalePage, text::Format("({0}/{1})", i_timesale_page, i_timesale_Maxpage));
    bOpen = false;
}

// Runs when the fade covers the screen, so the swap between lobby and shop is not seen. A hidden
// main panel means the shop is opening, an active one that it is closing.
void PopRandomBox::OnFadeAnimationTrigger() {
    auto* main = obj_mainPop.Get();
    auto& links = DungeonLinks::Current();
    auto* panelsUi = links.interfacePanels ? links.interfacePanels() : nullptr;
    auto* bg = links.background ? links.background() : nullptr;
    if (main && !main->ActiveSelf()) {
        main->SetActive(true);
        if (panelsUi) panelsUi->SetActiveAll(false);
        if (bg) shop::SetShown(bg->obj_backGround, false);
        i_timesale_page = 1;
        SetTopData();
        // The costume and hero steps of SetTimeSale need this screen to be active, hence the call
        // after the main panel is switched on.
        if (cTimesaleDB) SetTimeSale(*cTimesaleDB);
        return;
    }
    PopStack::CloseAt(*this);
    if (panelsUi) panelsUi->SetActiveAll(true);
    if (bg) {
        shop::SetShown(bg->obj_backGround, true);
        if (auto* fade = bg->Fade_Animation.Get()) fade->RemoveEventListener(fadeListener_);
    }
    // Zero tells RefreshUI to attach the handler again at the next opening.
    fadeListener_ = 0;
}

// Puts the hero back and removes the preview model at once, but leaves the close itself to the
// fade's "covered" event, which reaches OnFadeAnimationTrigger.
void PopRandomBox::CloseCallback() {
    RestoreLobbyHero();
    DestroyCurUnit();
    auto& links = DungeonLinks::Current();
    auto* bg = links.background ? links.background() : nullptr;
    if (!bg) {
        // Without a lobby backdrop no fade will finish the close: finish it now.
        PopStack::CloseAt(*this);
        return;
    }
    bg->PlayFadeAnim();
}

void PopRandomBox::OnUpdate() {
    // An end time of 0 means that no sale is being counted down.
    if (l_Timesale_endTime == 0) return;
    const std::int64_t remaining = l_Timesale_endTime - MgrTime::Instance().GetCurrentTime();
    if (remaining < 0) {
        shop::SetText(lb_Time, {});
        // Cleared before the refresh so that the expiry is handled once and not again on the next
        // update.
        l_Timesale_endTime = 0;
        RefreshUI();
        return;
    }
    shop::SetText(lb_Time, Countdown(remaining));
}

// ---- tabs ----------------------------------------------------------------------------------

bool PopRandomBox::ToggleOn(RandomBoxType tab) const {
    const auto at = static_cast<std::size_t>(tab);
    const auto* toggle = at < toggles.size() ? toggles[at].Get() : nullptr;
    // A tab is accepted when its toggle is on and it is not yet the current one; choosing the
    // current tab again does nothing. A missing toggle counts as on.
    return (!toggle || toggle->value) && BoxType != tab;
}

// Both fields have to be set before RefreshSlot, which takes the panel from `BoxType` and filters
// rows by `typename_`. RefreshUI comes last and animates the filled cells.
void PopRandomBox::ChooseTab(RandomBoxType tab, const char* rows) {
    if (!ToggleOn(tab)) return;
    BoxType = tab;
    typename_ = rows;
    RefreshSlot();
    RefreshUI();
}

void PopRandomBox::OnclickSetEquip() { ChooseTab(RandomBoxType::e_Boxequip, "equip"); }
void PopRandomBox::OnclickSetFriend() { ChooseTab(RandomBoxType::e_Boxfriend, "friend"); }
void PopRandomBox::OnclickSetAvatar() { ChooseTab(RandomBoxType::e_Boxavatar, "avatar"); }

void PopRandomBox::OnclickSetEvent() {
    if (!ToggleOn(RandomBoxType::e_Boxevent)) return;
    BoxType = RandomBoxType::e_Boxevent;
    RefreshEvent(nullptr);
    // The tick comes after RefreshEvent, since filling a coin cell hides its tick. The first cell
    // is the right one because RefreshEvent has just shown the boxes of the first coin it listed.
    if (const auto coins = CoinsOf(tr_eventcoin); !coins.empty()) shop::SetShown(coins.front()->spr_check, true);
    RefreshUI();
}

void PopRandomBox::OnclickSetTimeSale() {
    if (!ToggleOn(RandomBoxType::e_Timesale)) return;
    typename_ = "time";
    BoxType = RandomBoxType::e_Timesale;
    // Has to precede SetTimeSale, because the tab refresh hides the preview anchor and resets the
    // hero's place.
    RefreshUI();
    if (cTimesaleDB) SetTimeSale(*cTimesaleDB);
}

void PopRandomBox::RefreshSlot(int) {
    if (typename_.empty()) return;
    const auto current = static_cast<std::size_t>(BoxType);
    if (current >= panels.size()) return;
    const auto cells = RandomBoxCells(panels[current]);
    std::size_t next = 0;
    for (const auto& [id, row] : GX::gd->dicRandomBoxDB) {
        if (row.tab_type != typename_ || row.active_state != 1) continue;
        // Surplus rows are logged and skipped rather than ending the loop, so each one that finds
        // no cell is named in the log.
        if (next >= cells.size()) {
            platform::Log::Warning("more random-box rows than cells: " + row.request_id + " is not shown");
            continue;
        }
        // The cell copies the row, so the pointer is needed only for the call.
        cells[next++]->SetData(&row, this);
    }
}

// Clears all three kinds of preview (item icon, borrowed hero, companion model) before drawing the
// new one, since the next sale may be of another kind and would otherwise appear beside the old
// one.
void PopRandomBox::SetTimeSale(const RandomBoxDB& row) {
    shop::SetShown(obj_timesale, true);
    shop::SetText(lb_Name, row.name);
    if (engine::GameObject* grid = tr_item.Get())
        for (std::size_t i = 0; i < grid->ChildCount(); ++i) grid->Child(i)->SetActive(false);
    shop::SetShown(obj_Pos, false);
    if (Owner().ActiveInHierarchy()) RestoreLobbyHero();
    DestroyCurUnit();
    if (auto* slot = TimeSlot.Get()) slot->SetData(&row, this);
    ShowSalePreview(row);
}

// Picks the preview by reward type: a costume goes on the lobby hero, a companion's model is
// created under `obj_Pos`, and an item fills the first cell of the grid. Another type, or an id
// that is not found, leaves no item, costume or model from this sale.
void PopRandomBox::ShowSalePreview(const RandomBoxDB& row) {
    if (row.reward_type == "avatar") {
        if (!Owner().ActiveInHierarchy()) return;
        shop::SetShown(obj_Pos, true);
        HeroFigureLinks::SetHeroPosition(kLobbyHeroRandomBox);
        UI_SetCostume* rig = HeroFigureLinks::Rig();
        if (!rig) return;
        rig->SetCostume_fake();
        // A costume may consist of several parts: a set of "12/13" puts on 12 and then 13.
        if (const AvatarDB* costume = GX::gd->GetAvatarDB(row.event_item))
            for (std::string_view id : state::Split(costume->collection_set_id, '/', false))
                rig->SetCostume_avatar(std::string(id), costume->item_type == 0, false);
    } else if (row.reward_type == "friend") {
        shop::SetShown(obj_Pos, true);
        engine::GameObject* anchor = obj_Pos.Get();
        if (!anchor) return;
        engine::GameObject* model = nullptr;
        try {
            model = engine::TemplateLibrary::Of(GetEngine()).Instantiate(kFriendModelFolder + row.event_item, anchor);
        } catch (const std::exception&) {
            model = nullptr; // an id without a safe path or a faulty template: no model
        }
        if (!model) return;
        model->GetTransform().SetLocalPosition({0, 0, 0});
        model->GetTransform().SetLocalScale({kFriendModelScale, kFriendModelScale, kFriendModelScale});
        // Kept so that DestroyCurUnit can remove the model when the sale changes or the shop
        // closes.
        curUnit = engine::Handle<engine::GameObject>(model);
    } else if (row.reward_type == "equip") {
        const EquipDB* item = GX::gd->GetEquipDB(row.event_item);
        engine::GameObject* grid = tr_item.Get();
        if (!item || !grid || grid->ChildCount() == 0) return;
        engine::GameObject* first = grid->Child(0);
        first->SetActive(true);
        if (auto* view = first->GetComponent<EquipView>()) view->SetData(*item);
        if (auto* layout = grid->GetComponent<engine::Grid>()) layout->Reposition();
    }
}

// Changes the page number and asks for the list again; the sale itself changes when the reply
// arrives and CallbackGetEventList has fitted the number to the count.
void PopRandomBox::OnclickTimeNextPage() {
    ++i_timesale_page;
    VHSendManager::Instance().VHRandomBoxGetEventRandomBoxList();
    RefreshEvent(nullptr);
    RefreshUI();
}

void PopRandomBox::OnclickTimePrevPage() {
    --i_timesale_page;
    VHSendManager::Instance().VHRandomBoxGetEventRandomBoxList();
    RefreshEvent(nullptr);
    RefreshUI();
}

// ---- event coins ---------------------------------------------------------------------------

void PopRandomBox::RefreshEvent(const std::string* costtype) {
    // All coin cells are hidden first; SetData turns on those that get a coin, so unused cells
    // stay hidden.
    const auto coins = CoinsOf(tr_eventcoin);
    for (auto* coin : coins)
        coin->Owner().SetActive(false);
    std::vector<std::string> listed;
    for (const auto& [id, row] : GX::gd->dicRandomBoxDB) {
        if (row.tab_type != "goods") continue;
        const std::string& cost = RandomBoxFirstCost(row);
        // Several boxes may share a cost, and each cost gets one coin: rows costing A, B, A list A
        // and B. The size of `listed` is also the index of the next free cell, so a cost is added
        // only after its cell is filled.
        if (std::find(listed.begin(), listed.end(), cost) != listed.end()) continue;
        const MatInfoDB* mat = GX::gd->GetMatInfoDB(cost);
        if (!mat) continue;
        if (listed.size() >= coins.size()) {
            platform::Log::Warning("more event coins than coin cells: " + cost + " is not shown");
            continue;
        }
        coins[listed.size()]->SetData(mat, this);
        listed.push_back(cost);
        // The first coin's boxes are shown by default; a `costtype` passed by the caller replaces
        // them afterwards.
        if (listed.size() == 1) SetEventSlot(cost);
    }
    if (costtype) SetEventSlot(*costtype);
}

void PopRandomBox::SetEventSlot(const std::string& costtype) {
    const auto cells = RandomBoxCells(tr_eventslot);
    // Every cell is emptied first, so those beyond the last matching row show their empty state
    // and not a box of the previous coin.
    for (auto* cell : cells)
        cell->SetData(nullptr, this);
    std::size_t next = 0;
    for (const auto& [id, row] : GX::gd->dicRandomBoxDB) {
        if (row.tab_type != "goods" || RandomBoxFirstCost(row) != costtype) continue;
        if (next >= cells.size()) {
            platform::Log::Warning("more event boxes than cells: " + row.request_id + " is not shown");
            continue;
        }
        cells[next++]->SetData(&row, this);
    }
}

void PopRandomBox::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnclickSetEquip", &PopRandomBox::OnclickSetEquip);
    m.Add("OnclickSetFriend", &PopRandomBox::OnclickSetFriend);
    m.Add("OnclickSetAvatar", &PopRandomBox::OnclickSetAvatar);
    m.Add("OnclickSetEvent", &PopRandomBox::OnclickSetEvent);
    m.Add("OnclickSetTimeSale", &PopRandomBox::OnclickSetTimeSale);
    m.Add("OnclickTimeNextPage", &PopRandomBox::OnclickTimeNextPage);
    m.Add("OnclickTimePrevPage", &PopRandomBox::OnclickTimePrevPage);
}

// ---- product cell --------------------------------------------------------------------------

std::optional<std::int64_t> SlotRandomBoxItem::NextFreeTime(const RandomBoxDB& row) {
    const auto& pd = *GX::pd;
    const struct {
        int global;
        std::int64_t next;
    } free[] = {{152, pd.next_reset_free_equip_randombox},
                {153, pd.next_reset_free_friend_randombox},
                {161, pd.next_reset_free_avatar_randombox}};
    for (const auto& f : free)
        if (const std::string* id = GX::gd->GetGlobalDB(f.global); id && *id == row.request_id) return f.next;
    return std::nullopt;
}

void SlotRandomBoxItem::SetData(const RandomBoxDB* row, PopRandomBox* parent) {
    // The choice of one or ten is reset only on first use, so refilling the cell keeps what the
    // player ticked.
    if (!init) {
        CheckTen = false;
        init = true;
    }
    bFreeBuy = false;
    cRandomBoxDB = row ? std::optional<RandomBoxDB>(*row) : std::nullopt;
    cParent = parent;
    shop::SetShown(obj_None_DB, true);
    // A null row leaves the "no product" cover on. `cRandomBoxDB` is empty then, which makes the
    // click handlers and OnUpdate return early.
    if (!row) return;
    shop::SetShown(obj_None_DB, false);
    RefreshRandomBoxUI();
    // Must follow RefreshRandomBoxUI, which draws the cell as a single purchase; this restores a
    // ticked choice of ten.
    DrawChoice();
}

// Ten boxes cost ten times the price and bring one extra: a price of 300 shows 3000 with "x10+1",
// which matches the 11 boxes of the result view.
void SlotRandomBoxItem::DrawChoice() {
    const std::int64_t cost = cRandomBoxDB ? FirstCostValue(*cRandomBoxDB) : 0;
    shop::SetShown(spr_Check, CheckTen);
    shop::SetText(lb_Count, CheckTen ? "x10+1" : "x1");
    shop::SetText(lb_Cost_value, text::Format("{0}", CheckTen ? 10 * cost : cost));
}

void SlotRandomBoxItem::RefreshRandomBoxUI() {
    if (!cRandomBoxDB) return;
    const RandomBoxDB& row = *cRandomBoxDB;
    shop::SetShownOf(spr_Grade, false);
    auto& gd = *GX::gd;
    // "~" marks a row without a featured good. Otherwise the text is "kind:id", such as
    // "Equip:101", which is split into "equip" and "101"; text without exactly one colon gets the
    // general atlas 2.
    if (row.goods_reward != "~") {
        const auto colon = row.goods_reward.find(':');
        const bool two = colon != std::string::npos && row.goods_reward.find(':', colon + 1) == std::string::npos;
        if (!two) {
            atlas = 2;
        } else {
            std::string kind = row.goods_reward.substr(0, colon);
            std::transform(kind.begin(), kind.end(), kind.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const std::string id = row.goods_reward.substr(colon + 1);
            if (kind == "equip") {
                atlas = 0;
                if (const EquipDB* e = gd.GetEquipDB(id)) {
                    shop::SetShownOf(spr_Grade, true);
                    GameData::SetUIIconGrade(spr_Grade.Get(), e->common_grade, false);
                }
            } else if (kind == "avatar") {
                atlas = 0;
            } else if (kind == "friend") {
                atlas = 1;
                if (const FriendDB* f = gd.GetUnitFriendDB(row.icon)) {
                    shop::SetShownOf(spr_Grade, true);
                    GameData::SetUIIconGrade(spr_Grade.Get(), f->unit_grade, false);
                }
            }
        }
    } else {
        atlas = row.reward_type == "friend" ? 3 : 2;
    }
    shop::SetSprite(spr_Icon, row.icon);
    shop::SetShown(spr_Check, false);
    shop::SetText(lb_Name, row.name);
    shop::SetText(lb_Desc, row.desc);
    shop::SetText(lb_Count, "x1");
    const std::string& cost = RandomBoxFirstCost(row);
    const std::string* sprite = gd.GetUIMoney_sprite_name(cost);
    // A cost with no registered money sprite uses its own name as the sprite name.
    shop::SetSprite(spr_Cost_type, sprite ? *sprite : cost);
    shop::SetText(lb_Cost_value, text::Format("{0}", FirstCostValue(row)));
}

void SlotRandomBoxItem::OnclickCheck() {
    if (!cRandomBoxDB) return;
    CheckTen = !CheckTen;
    DrawChoice();
}

void SlotRandomBoxItem::OnUpdate() {
    if (!cRandomBoxDB) return;
    if (const auto next = NextFreeTime(*cRandomBoxDB)) FreeTime(*next);
}

void SlotRandomBoxItem::FreeTime(std::int64_t next) {
    const std::int64_t remaining = next - MgrTime::Instance().GetCurrentTime();
    // A remainder of exactly 0 still counts as waiting; the free draw begins one second later.
    const bool free = remaining < 0;
    shop::SetShownOf(lb_FreeTime, !free);
    shop::SetShown(obj_CheckBox, !free);
    shop::SetShown(obj_BuyBtn, !free);
    shop::SetShown(obj_FreeBtn, free);
    // Rewritten on each update, so it comes back after BuyRandomboxopen clears it for as long as
    // the free draw is available.
    bFreeBuy = free;
    if (free) {
        // A free draw is for one box and its tick box is hidden, so a choice of ten made earlier
        // is dropped and the price redrawn.
        if (CheckTen) {
            CheckTen = false;
            DrawChoice();
        }
        return;
    }
    shop::SetText(lb_FreeTime, Countdown(remaining));
}

void SlotRandomBoxItem::OnclickOpenBox() {
    if (cRandomBoxDB) BuyRandomboxopen(CheckTen);
}

// Buys a single event box. The icon doubles as the costume id, so a costume the player already
// owns is refused before the balance is compared with the price.
void SlotRandomBoxItem::OnclickEventitem() {
    if (!cRandomBoxDB) return;
    const RandomBoxDB& row = *cRandomBoxDB;
    if (GX::gd->GetAvatarDB(row.icon) && GX::pd->IsOwnAvatar(row.icon)) {
        shop::Toast("이미 보유중인 아바타입니다.");
    } else if (GX::pd->GetOwnMoney(RandomBoxFirstCost(row)) >= FirstCostValue(row)) {
        BuyRandomboxopen(false);
    } else {
        shop::Toast(kShortBalance);
    }
}

void SlotRandomBoxItem::BuyRandomboxopen(bool TenBox) {
    PopRandomBox* parent = cParent.Get();
    PopBuyRandomBox* buy = parent ? parent->cPopBuyRandomBox.Get() : nullptr;
    // Opens the buy popup with this cell's choice. The flag is read here before it is cleared
    // below, and a free draw overrides a choice of ten.
    if (buy && cRandomBoxDB) buy->SetUI(*cRandomBoxDB, parent, this, obj_Icon.Get(), TenBox && !bFreeBuy, bFreeBuy);
    bFreeBuy = false;
}

void SlotRandomBoxItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnclickCheck", &SlotRandomBoxItem::OnclickCheck);
    m.Add("OnclickOpenBox", &SlotRandomBoxItem::OnclickOpenBox);
    m.Add("OnclickEventitem", &SlotRandomBoxItem::OnclickEventitem);
}

// ---- event coin ----------------------------------------------------------------------------

void SlotEventCoIn::SetData(const MatInfoDB* row, PopRandomBox* parent) {
    M_DATA = row ? std::optional<MatInfoDB>(*row) : std::nullopt;
    // A null row only forgets the data; the cell's visibility is left to RefreshEvent.
    if (!row) return;
    cParent = parent;
    Owner().SetActive(true);
    shop::SetSprite(spr_icon, row->icon_id);
    shop::SetText(lb_count, text::Format("[c]{0:n0}[/c]", GX::pd->GetOwnMoney(row->item_id)));
    shop::SetShown(spr_check, false);
}

void SlotEventCoIn::OnClick() {
    PopRandomBox* parent = cParent.Get();
    if (!parent || !M_DATA) return;
    // Refilling the coins removes the tick from whichever was chosen, but also shows the first
    // coin's boxes. The tick and this coin's own boxes therefore have to be set afterwards.
    parent->RefreshEvent(nullptr);
    shop::SetShown(spr_check, true);
    parent->SetEventSlot(M_DATA->item_id);
}

void SlotEventCoIn::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &SlotEventCoIn::OnClick);
}
