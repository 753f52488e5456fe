/*
 * Draws the relic screen with its cells, info rows and detail panel, and handles buying, levelling
 * and switching relics. Clicking a cell stores its id in relic_id_selected and calls RefreshUI,
 * which redraws everything from the user data and the relic tables. SetInformation also caches the
 * rows and flags that OnClickBuy later reads, so it has to run after each change of selection or
 * level. A purchase runs from OnClickBuy to the confirm dialog, then to OnClickBuyRelic, which
 * sends the request, and ends in CallbackBuyRelic, which stores the reply before redrawing.
 */
#include "screens/relics/PopRelic.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/RelicTables.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/relics/RelicLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "state/ProgressRecords.h"
#include "state/RelicManager.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kRelicContent = 10;
const engine::Color kRelicGrey = engine::Color::FromBytes(128, 128, 128);

// The result has three meanings used all over this code: -1 is no record for the relic, 0 is
// opened but not yet activated, and 1 or more is active. Test for level >= 0 and level >= 1
// separately.
std::int32_t LevelOf(std::string_view rid) {
    const auto data = GX::pd->GetRelicData(rid);
    return data ? data->level : -1;
}

// A relic without a record counts as 0, so the counter of a relic the user does not have yet still
// shows a number.
std::int64_t CountOf(std::string_view rid) {
    const auto data = GX::pd->GetRelicData(rid);
    return data ? data->conditionCount : 0;
}

// Only text that starts with TXT_ is looked up in the text table; anything else is returned
// unchanged.
std::string Txt(std::string_view text) {
    return text.starts_with("TXT_") ? GX::gd->GetTxt(text) : std::string(text);
}

// The lookup gives a null pointer for a kind it does not know; that becomes an empty name here, so
// callers never handle the pointer.
std::string MoneySprite(const std::string& kind) {
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind);
    return sprite ? *sprite : std::string();
}

template <class Cell>
std::vector<Cell*> RelicCellsOf(const engine::Handle<engine::GameObject>& holder) {
    // Looks at direct children only and skips those without the wanted component, keeping child
    // order. A null holder gives an empty list. The pointers are raw, so RefreshUI collects them
    // again on every redraw and does not store them.
    std::vector<Cell*> cells;
    if (auto* h = holder.Get())
        for (std::size_t i = 0; i < h->ChildCount(); ++i)
            if (auto* cell = h->Child(i)->GetComponent<Cell>()) cells.push_back(cell);
    return cells;
}

void Tint(const engine::Handle<engine::Sprite>& sprite, bool full) {
    if (auto* s = sprite.Get()) s->color = full ? engine::Color::White() : kRelicGrey;
}

} // namespace

// ---- screen ---------------------------------------------------------------------------

bool PopRelic::IsCounting(std::string_view rid) {
    // Relics that show a count against a target while the user has no record of them. The array
    // size must equal the number of ids: spare slots would be empty views, which an empty id would
    // match.
    static constexpr std::array<std::string_view, 29> kIds = {
        "R_0201", "R_0301", "R_0401", "R_0801", "R_0901", "R_1701", "R_1801", "R_2001", "R_2101", "R_2201",
        "R_2401", "R_2501", "R_2701", "R_2801", "R_2901", "R_3001", "R_3501", "R_3601", "R_3701", "R_4101",
        "R_4201", "R_1009", "R_1010", "R_1011", "R_1012", "R_5001", "R_5002", "R_5201", "R_5701"};
    return std::find(kIds.begin(), kIds.end(), rid) != kIds.end();
}

bool PopRelic::IsNextLevelCounting(std::string_view rid) {
    // Relics that show the counter again for the following level. All six are in the IsCounting
    // list too; this shorter list is consulted only for an active, cost-free relic that is below
    // its maximum.
    static constexpr std::array<std::string_view, 6> kIds = {"R_0401", "R_2201", "R_5001",
                                                             "R_5002", "R_5201", "R_5701"};
    return std::find(kIds.begin(), kIds.end(), rid) != kIds.end();
}

// The number to display, which is not always the stored level. Equipment, costume and companion
// runes show a collection count and vehicle runes a vehicle total, so a rune stored at level 1 can
// read 12. Use LevelOf for decisions and requests, as OnClickBuyRelic does.
std::int32_t PopRelic::ShownLevel(const RelicDB& base) {
    const std::string& rid = base.relic_id;
    if (GameData::IsEquipRune(rid) || GameData::IsAvatarRune(rid) || GameData::IsFriendRune(rid))
        return RelicManager::Instance().GetCollectionCount(rid);
    if (GameData::IsVehicleRune(rid)) return GX::gd->GetTotalCount_vehicle(static_cast<std::int32_t>(base.power_value));
    return LevelOf(rid);
}

void PopRelic::OnShow() {
    PopBase::OnShow();
    // The icon children are gathered on the first show only. UI_IconIndex is a position in this
    // array, so the array has to keep its order between redraws.
    if (!firstShown_) {
        firstShown_ = true;
        objIconArray.clear();
        if (auto* icons = obj_icons.Get())
            for (std::size_t i = 0; i < icons->ChildCount(); ++i) objIconArray.emplace_back(icons->Child(i));
    }
    // The content is drawn before the open tween starts, so the screen does not slide in with old
    // data.
    RefreshUI();
    if (auto* tween = anim.Get()) tween->Open();
    // The close routine only closes: the close button's lobby refresh runs before it.
    closeCallBack = [this] {
        closeCallBack = nullptr;
        CloseWith(anim);
    };
    OpenManager::Instance().UpdateUI(kRelicContent, 0);
}

// New marks last for one visit. They are cleared before the badges are redrawn, so the badges do
// not show them once more.
void PopRelic::OnHide() {
    GX::gd->ClearRelicNew();
    RelicLinks::RefreshBadges();
}

void PopRelic::RefreshUI() {
    const bool selected = relic_id_selected.has_value();
    shop::SetShown(obj_detail, selected);
    shop::SetShown(btn_detail_close, selected);
    // Runs before the lists because it sets baseRelicDB, which the cost dot at the end of this
    // method reads.
    if (selected) SetInformation();

    const auto& bases = RelicManager::Instance().relicBaseRidList;
    const auto rows = RelicCellsOf<RelicInfoSlot>(obj_infos);
    // All rows are hidden first and then filled from the front, so a shorter list leaves no old
    // rows behind. If only the relics at positions 0 and 2 qualify, they land in rows 0 and 1.
    for (auto* row : rows) row->Owner().SetActive(false);
    std::size_t next = 0;
    // next never gets ahead of i, so the limit on i also keeps rows[next] within range.
    for (std::size_t i = 0; i < bases.size() && i < rows.size(); ++i) {
        const RelicDB* base = GX::gd->GetRelicDB(bases[i]);
        if (!base || base->active_flag != 0 || LevelOf(bases[i]) < 1) continue;
        RelicInfoSlot* row = rows[next++];
        row->Owner().SetActive(true);
        row->SetData(this, base);
    }

    const auto cells = RelicCellsOf<RelicItem>(obj_items);
    // A null row turns a cell into an empty slot. The loop below then fills the front cells, and
    // the rest stay empty.
    for (auto* cell : cells) cell->SetData(this, nullptr);
    next = 0;
    for (std::size_t i = 0; i < bases.size() && i < cells.size(); ++i) {
        const RelicDB* base = GX::gd->GetRelicDB(bases[i]);
        // There is no level test here, unlike for the info rows: a relic the user does not have
        // still gets a cell, drawn grey.
        if (!base || base->active_flag != 0) continue;
        cells[next++]->SetData(this, base);
    }
    RefreshNoti_Cost(baseRelicDB);
}

void PopRelic::SetInformation() {
    if (!relic_id_selected) return;
    const std::string& rid = *relic_id_selected;
    auto& relics = RelicManager::Instance();
    baseRid = rid;
    const std::int32_t level = LevelOf(rid);
    isOpened = level >= 0;
    isLevelOneOrMore = level >= 1;
    baseRelicDB = GX::gd->GetRelicDB(rid);
    currentRelicDB = relics.GetCurrentLevelRelicDB(rid);
    nextRelicDB = relics.GetNextLevelRelicDB(rid);
    // A relic is at its maximum when it is active and the next level has no row or a row with
    // enable_flag 0. A relic at level 0 or -1 is never at its maximum.
    isMaxLevel = isLevelOneOrMore && (!nextRelicDB || nextRelicDB->enable_flag == 0);
    if (!baseRelicDB) return;
    // From here on currentRelicDB is not null, so the name, icon and description below need no
    // test. baseRelicDB was checked one line earlier.
    if (!currentRelicDB) currentRelicDB = baseRelicDB;
    currentLevel = ShownLevel(*baseRelicDB);

    shop::SetText(lb_name, currentRelicDB->data_name);
    // Every part that depends on the state is hidden first, and the branches below switch on what
    // they need. A new optional part has to be hidden here too, or it would stay visible from the
    // relic selected before. The price block is not in this group; the branches set it.
    shop::SetShown(obj_level_caption, false);
    shop::SetShownOf(lb_level, false);
    shop::SetShown(obj_level_opened, false);
    shop::SetShown(obj_level_not_opened, false);
    shop::SetShown(obj_desc_active, false);
    shop::SetShown(obj_desc_opened, false);
    shop::SetShown(obj_desc_not_opened, false);
    for (const auto& line : lb_get_desc) shop::SetShownOf(line, false);
    shop::SetShownOf(lb_counter, false);
    shop::SetShown(obj_passive, false);

    // The icon object named after the picture; the last match wins, none keeps the previous.
    for (std::size_t i = 0; i < objIconArray.size(); ++i) {
        auto* icon = objIconArray[i].Get();
        if (!icon) continue;
        // All icons go off here; drawIcon turns the chosen one back on, and only in a branch that
        // calls it.
        icon->SetActive(false);
        if (icon->Name() == currentRelicDB->icon_id) UI_IconIndex = static_cast<int>(i);
    }
    engine::GameObject* icon = UI_IconIndex < static_cast<int>(objIconArray.size())
                                   ? objIconArray[static_cast<std::size_t>(UI_IconIndex)].Get()
                                   : nullptr;
    // full selects white or grey for the icon, and glow shows or hides all its child objects
    // together. An active relic passes full, an opened one full without glow, and a missing one
    // neither.
    const auto drawIcon = [&](bool full, bool glow) {
        if (!icon) return;
        icon->SetActive(true);
        if (auto* sprite = icon->GetComponent<engine::Sprite>()) sprite->color = full ? engine::Color::White() : kRelicGrey;
        for (std::size_t i = 0; i < icon->ChildCount(); ++i) icon->Child(i)->SetActive(glow);
    };
    // An index past the last line is ignored, so a layout with fewer hint lines loses the hint but
    // does not read out of range.
    const auto showLine = [&](std::size_t index, const std::string& text) {
        if (index >= lb_get_desc.size()) return;
        shop::SetShownOf(lb_get_desc[index], true);
        shop::SetText(lb_get_desc[index], text);
    };
    const auto showCounter = [&](std::int64_t target) {
        shop::SetShownOf(lb_counter, true);
        shop::SetText(lb_counter, text::Format("{0:n0}/{1:n0}", CountOf(rid), target));
    };
    // The caller picks the row that is for sale: the next level's row for a level-up, the base row
    // for an activation.
    const auto showPrice = [&](const RelicDB& row) {
        shop::SetShown(obj_price, true);
        shop::SetSprite(spr_money, MoneySprite(row.active_cost_type));
        shop::SetText(lb_price, text::Format("{0:n0}", GetPrice(row)));
    };
    const bool free = RelicManager::IsNoCostToActivate(baseRelicDB->active_cost_type);

    if (isLevelOneOrMore) {
        shop::SetShown(obj_price, true);
        shop::SetShown(obj_level_caption, true);
        shop::SetShownOf(lb_level, true);
        shop::SetText(lb_level, std::to_string(currentLevel));
        drawIcon(true, baseRelicDB->active_flag == 0);
        shop::SetShown(obj_desc_active, true);
        GX::gd->SetUIDescriptionRelic(lb_desc_current.Get(), *currentRelicDB, false);
        // At the maximum there is nothing left to buy, so the caption is emptied and the price
        // shown a few lines earlier is hidden again. Runes get their own next-level text in place
        // of the fixed maximum text.
        if (isMaxLevel) {
            if (GameData::IsRune(rid))
                GX::gd->SetUINextDescRelic_Rune(lb_desc_next.Get(), *currentRelicDB);
            else
                shop::SetText(lb_desc_next, Txt("TXT_MAX_RELIC"));
            shop::SetText(lb_buy_caption, std::string());
            shop::SetShown(obj_price, false);
        } else {
            shop::SetText(lb_desc_next, nextRelicDB->relic_data_desc);
            if (free) {
                shop::SetText(lb_buy_caption, std::string());
                shop::SetShown(obj_price, false);
                if (baseRelicDB->active_flag == 0 || baseRelicDB->active_flag == 1)
                    showLine(static_cast<std::size_t>(baseRelicDB->active_flag), nextRelicDB->get_data_desc);
                if (IsNextLevelCounting(rid)) showCounter(nextRelicDB->target_count);
            } else {
                shop::SetText(lb_buy_caption, Txt("TXT_LEVEL_UP"));
                showPrice(*nextRelicDB);
            }
        }
    } else if (isOpened) {
        // Level 0 means waiting for a paid activation, which a cost-free relic does not have. The
        // case is logged and the method returns with the state parts still hidden by the reset.
        if (free) {
            platform::Log::Error("존재하지 않는 레벨입니다.");
            return;
        }
        shop::SetShown(obj_level_opened, true);
        drawIcon(true, false);
        shop::SetShown(obj_desc_opened, true);
        // Nothing is active yet, so the next-level label describes the base row, which is what the
        // activation would give.
        shop::SetText(lb_desc_next, baseRelicDB->relic_data_desc);
        shop::SetText(lb_buy_caption, Txt("TXT_ACTIVE"));
        showPrice(*baseRelicDB);
    } else {
        shop::SetShown(obj_level_not_opened, true);
        drawIcon(false, false);
        shop::SetShown(obj_desc_not_opened, true);
        GX::gd->SetUIDescriptionRelic(lb_desc_next.Get(), *baseRelicDB, true);
        shop::SetText(lb_buy_caption, std::string());
        // The relic has no record yet: the panel shows how to obtain it, with progress for the ids
        // in IsCounting, and offers no purchase.
        showLine(0, baseRelicDB->get_data_desc);
        shop::SetShown(obj_price, false);
        if (IsCounting(rid)) showCounter(baseRelicDB->target_count);
    }
    // The switch is offered only once the relic is active. The on and off objects are always set
    // as opposites, here and in OnClickPassiveAuto.
    if (IsPassiveOnOffRelic(rid) && isLevelOneOrMore) {
        shop::SetShown(obj_passive, true);
        const bool on = relics.GetPassiveRelic(rid);
        shop::SetShown(obj_passive_on, on);
        shop::SetShown(obj_passive_off, !on);
    }
}

std::int64_t PopRelic::GetPrice(const RelicDB& row) {
    return row.active_cost;
}

bool PopRelic::IsNotiOn_Main() {
    return !GX::gd->relicNewList.empty();
}

// True when the user can pay for the next step right now. At level 3 the row of level 4 is priced,
// at level 0 the base row. At -1 the base row is taken as well, but the later test for level >= 0
// turns the dot off.
bool PopRelic::IsNotiOn_Cost(const RelicDB* base) const {
    if (!base || !RelicLinks::NotiOn()) return false;
    const std::string& rid = base->relic_id;
    const RelicDB* row = nullptr;
    if (LevelOf(rid) < 1) {
        row = base;
    } else {
        const RelicDB* next = RelicManager::Instance().GetNextLevelRelicDB(rid);
        if (!next || next->enable_flag == 0) return false;
        row = next;
    }
    // A row without a cost or cost type, or of a cost-free kind, never lights the dot; the money
    // check comes last.
    return row->active_cost != 0 && !row->active_cost_type.empty() && LevelOf(rid) >= 0 &&
           !RelicManager::IsNoCostToActivate(row->active_cost_type) &&
           GX::pd->IsEnoughMoney(row->active_cost_type, row->active_cost);
}

void PopRelic::RefreshNoti_Cost(const RelicDB* base) {
    shop::SetShown(obj_noti_cost, IsNotiOn_Cost(base));
}

// Selection is only an id. RefreshUI opens the panel because the id is now set, and each cell
// compares its own id with it to draw the frame.
void PopRelic::Select(const std::string& rid) {
    relic_id_selected = rid;
    RefreshUI();
}

void PopRelic::OnClickBuy() {
    if (GX::gd->IsConnecting() || !relic_id_selected || !baseRelicDB) return;
    if (isLevelOneOrMore && isMaxLevel) return;
    // Chooses what is for sale from the flags SetInformation cached: the next row for an active
    // relic, the base row for an opened one, null for one without a record, which ends the click.
    const RelicDB* row = isLevelOneOrMore ? nextRelicDB : (isOpened ? baseRelicDB : nullptr);
    if (!row) return;
    if (!GX::pd->IsEnoughMoney(row->active_cost_type, row->active_cost)) {
        GX::gd->ShowMessage_not_enough_money(row->active_cost_type, shop::Lobby());
        GX::pd->PlaySound(snd_not_enough);
        return;
    }
    // Nothing is sent yet. The dialog only shows the price, and its yes button calls
    // OnClickBuyRelic.
    if (auto* confirm = popBuyRelic.Get())
        confirm->Open(currentRelicDB ? currentRelicDB->icon_id : std::string(), MoneySprite(row->active_cost_type),
                      GetPrice(*row));
    GX::pd->PlaySound(snd_touch);
}

void PopRelic::OnClickBuyRelic() {
    if (GX::gd->IsConnecting() || !relic_id_selected) return;
    // The level is read again from the user data instead of the cached flags. The request carries
    // the level to reach: 0 asks for 1, which is the activation, and 3 asks for 4.
    const std::int32_t level = LevelOf(*relic_id_selected);
    if (level < 0) return;
    // The reply comes later, when the screen may be gone. The callback holds a handle instead of
    // this, and a handle that resolves to null makes it do nothing.
    engine::Handle<PopRelic> self(this);
    VHRecvManager::Instance().callback_relic_set_relic.Set([self](const T_WEB_RELIC_SET_RELIC& reply) {
        if (auto* screen = self.Get()) screen->CallbackBuyRelic(reply);
    });
    VHSendManager::Instance().VHRelicSetRelic_upgrade(*relic_id_selected, level + 1);
}

void PopRelic::CallbackBuyRelic(const T_WEB_RELIC_SET_RELIC& reply) {
    // Both parts of the reply are optional and stored only when present. They go in before
    // RefreshUI, which reads level and money from the same user data.
    if (reply.tbl_user_relic_list) GX::pd->SetUserRelicListToRelicData(&*reply.tbl_user_relic_list);
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    RefreshUI();
    shop::RefreshTopBar();
    // This one relic also needs the stat options and the hero's stats worked out again, and the
    // hero level display redrawn. With nothing selected the comparison is false.
    if (relic_id_selected == "R_4501") {
        GX::gd->SetStatOption(false);
        if (GX::pd->heroData) GX::pd->CalcEquipStat(*GX::pd->heroData, false, false);
        RelicLinks::RefreshHeroLevel();
    }
    if (relic_id_selected && IsEgoOfHero(*relic_id_selected)) RelicLinks::RebuildEquip();
    shop::Toast("유물레벨이 상승했습니다.");
}

// Flips the stored state and updates the two switch objects directly, since nothing else on the
// panel depends on it.
void PopRelic::OnClickPassiveAuto() {
    if (!relic_id_selected) return;
    auto& relics = RelicManager::Instance();
    const bool on = !relics.GetPassiveRelic(*relic_id_selected);
    relics.SetActivePassiveRelic(*relic_id_selected, on);
    shop::Toast(GX::gd->GetTxt(on ? "TXT_RELIC_ON" : "TXT_RELIC_OFF"));
    shop::SetShown(obj_passive_on, on);
    shop::SetShown(obj_passive_off, !on);
}

// Clearing the id is enough to close the panel: RefreshUI hides it when nothing is selected, and
// the cells drop their selection frame.
void PopRelic::OnClickDetailClose() {
    relic_id_selected.reset();
    RefreshUI();
}

void PopRelic::OnClickTabMagic() {
    shop::Toast("알수 없는 타입입니다.");
}

// The base class registers its handlers first. The strings are the names the methods are known by
// in the table, so they must be kept in step with whatever refers to them.
void PopRelic::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickBuy", &PopRelic::OnClickBuy);
    m.Add("OnClickBuyRelic", &PopRelic::OnClickBuyRelic);
    m.Add("OnClickPassiveAuto", &PopRelic::OnClickPassiveAuto);
    m.Add("OnClickDetailClose", &PopRelic::OnClickDetailClose);
    m.Add("OnClickTabMagic", &PopRelic::OnClickTabMagic);
}

// ---- parts ----------------------------------------------------------------------------

void PopBuyRelic::Open(const std::string& iconSprite, const std::string& moneySprite, std::int64_t price) {
    Owner().SetActive(true);
    shop::SetSprite(spr_icon, iconSprite);
    shop::SetSprite(spr_money, moneySprite);
    shop::SetText(lb_price, text::Format("{0:n0}", price));
}

void PopBuyRelic::OnClickYes() {
    // The dialog holds no relic id of its own; the screen buys what is selected at this moment. It
    // closes even when the screen handle is null.
    if (auto* screen = popRelic.Get()) screen->OnClickBuyRelic();
    Close();
}

void PopBuyRelic::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopBuyRelic::OnClickYes);
    m.Add("OnClickNo", &PopBuyRelic::OnClickNo);
}

void PopRelicVehicleRuneInfo::OpenUI() {
    Owner().SetActive(true);
    shop::SetText(lb_desc, "description");
}

void PopRelicVehicleRuneInfo::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopRelicVehicleRuneInfo::OnClickClose);
}

// Passing null as the row is the normal way to clear a cell.
void RelicItem::SetData(PopRelic* screen, const RelicDB* row) {
    popRelic = screen;
    baseRelicDB = row;
    RefreshUI();
}

void RelicItem::RefreshUI() {
    if (!baseRelicDB) {
        shop::SetShown(obj_empty, true);
        shop::SetShown(obj_info, false);
        shop::SetShown(obj_noti, false);
        return;
    }
    shop::SetShown(obj_empty, false);
    shop::SetShown(obj_info, true);
    const std::string& rid = baseRelicDB->relic_id;
    const RelicDB* current = RelicManager::Instance().GetCurrentLevelRelicDB(rid);
    // The picture can differ by level, so the current level's row is preferred and the base row is
    // used when there is none.
    shop::SetSprite(spr_icon, (current ? current : baseRelicDB)->icon_id);
    const std::int32_t level = LevelOf(rid);
    if (level >= 1) {
        Tint(spr_icon, true);
        shop::SetShown(obj_level, true);
        shop::SetText(lb_level, std::to_string(PopRelic::ShownLevel(*baseRelicDB)));
    } else {
        shop::SetShown(obj_level, false);
        // Level 0 keeps the icon white and -1 turns it grey, so an opened relic can be told from a
        // missing one although neither shows a level.
        Tint(spr_icon, level >= 0);
    }
    shop::SetShown(obj_new, GX::gd->IsRelicNew(rid));
    const auto* screen = popRelic.Get();
    shop::SetShown(obj_select, screen && screen->relic_id_selected == rid);
    RefreshNoti();
}

void RelicItem::RefreshNoti() {
    shop::SetShown(obj_noti, IsNotiOn());
}

// Uses the screen's own rule, so the dot on a cell and the dot in the detail panel agree. A cell
// without a screen shows none.
bool RelicItem::IsNotiOn() const {
    if (!baseRelicDB || !RelicLinks::NotiOn()) return false;
    const auto* screen = popRelic.Get();
    return screen && screen->IsNotiOn_Cost(baseRelicDB);
}

// Empty cells ignore the click, and so does the whole list while a request is running.
void RelicItem::OnClick() {
    if (!baseRelicDB || GX::gd->IsConnecting()) return;
    GX::pd->PlaySound(snd_slot);
    if (auto* screen = popRelic.Get()) screen->Select(baseRelicDB->relic_id);
}

void RelicItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &RelicItem::OnClick);
}

// The screen argument is unnamed because a row only displays and never calls back.
void RelicInfoSlot::SetData(PopRelic*, const RelicDB* row) {
    baseRelicDB = row;
    RefreshUI();
}

void RelicInfoSlot::RefreshUI() {
    if (!baseRelicDB) return;
    // Uses the displayed level, so a rune shows its collection count here as in its cell. A level
    // of 3 gives the relic name followed by ", Lv.3".
    const std::int32_t level = PopRelic::ShownLevel(*baseRelicDB);
    shop::SetText(lb_level, std::to_string(level));
    shop::SetText(lb_name, text::Format("{0}, Lv.{1}", baseRelicDB->data_name, level));
    const RelicDB* current = RelicManager::Instance().GetCurrentLevelRelicDB(baseRelicDB->relic_id);
    if (!current) current = baseRelicDB;
    shop::SetSprite(spr_icon, current->icon_id);
    // The description comes from the current level's row, so its values fit that level; the name
    // above comes from the base row.
    GX::gd->SetUIDescriptionRelic(lb_desc.Get(), *current, false);
}
