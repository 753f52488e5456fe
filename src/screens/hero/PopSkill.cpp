/*
 * Runs the skill screen, where the player browses hero skills by class and kind, equips unlocked
 * ones and opens locked ones. Init sorts the skill table into heroSkills, and currentClass,
 * currentSkillType and currSkillPageIndex pick the part that the cells show. Most changes of view
 * go through Make, which redraws the tabs and cells and then clicks the equipped skill's cell.
 * Equipping changes GX::pd at once, but the server is told when the screen closes. Opening a skill
 * goes through SendBuy, and its reply updates GX::pd before the view is drawn again.
 */
#include "screens/hero/PopSkill.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/EquipTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/ComponentType.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/hero/HeroLinks.h"
#include "screens/shop/ShopWidgets.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "state/UnitData.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopStack.h"
#include "wire/UserOptionRecords.h"

#include <cmath>

namespace {

constexpr int kSkillContent = 8; // the skill screen's content in the lobby's open marks

// The result is the second index of heroSkills and equals currentSkillType - 1, so "special" gives
// 2 and belongs to type 3. An unknown kind gives -1, which Init skips.
int KindColumn(const std::string& kind) {
    if (kind == "basic") return 0;
    if (kind == "active") return 1;
    if (kind == "special") return 2;
    if (kind == "buff") return 3;
    return -1;
}

std::string Txt(std::string_view key) {
    return GX::gd->GetTxt(key);
}

// An unknown money kind gives an empty sprite name, so callers need no null check.
std::string MoneySprite(std::string_view kind) {
    const std::string* sprite = GX::gd->GetUIMoney_sprite_name(kind);
    return sprite ? *sprite : std::string();
}

} // namespace

void PopSkill::Init() {
    // Clearing the cells here and the lists below lets Init run again without doubling entries.
    listSlotHeroSkills.clear();
    if (auto* parent = trf_slotParent.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* cell = parent->Child(i)->GetComponent<SlotHeroSkill>()) {
                cell->OnClickSlot([this](SlotHeroSkill& clicked) { OnClickSlot(clicked); });
                listSlotHeroSkills.emplace_back(cell);
            }
    for (auto& row : heroSkills)
        for (auto& list : row) list.clear();
    // heroSkills keeps pointers to rows inside dicHeroSkillDB, so those rows must stay in place
    // for as long as the lists are used.
    for (const auto& [id, skill] : GX::gd->dicHeroSkillDB) {
        const int column = KindColumn(skill.skill_type);
        if (column < 0) continue;
        // Type 0 fits every class and is added to all rows. Types 1 to kClasses go to one row, so
        // type 2 lands in row 1. Other types are left out.
        if (skill.equip_type == 0) {
            for (auto& row : heroSkills) row[column].push_back(&skill);
        } else if (skill.equip_type >= 1 && skill.equip_type <= kClasses) {
            heroSkills[skill.equip_type - 1][column].push_back(&skill);
        }
    }
    // This has to follow the sorting above, because a tab shows an equipped skill only if it finds
    // it in heroSkills.
    RefreshBottomTabs(GX::pd->selectClassType);
}

namespace {
constexpr float kSkillTabsSeconds = 0.3f;
// Local x at which the right tab comes to rest. OnShow puts it back to 0 so that each opening
// slides it the whole way.
constexpr float kSkillRightTabX = 380.97f;
} // namespace

void PopSkill::OnShow() {
    PopBase::OnShow();
    // Both tabs go to their starting state before the opening animation: the left one transparent,
    // the right one at x 0. ShowTabs moves them on from there.
    if (auto* left = wid_leftTab.Get()) left->SetAlpha(0);
    if (auto* right = trf_rightTab.Get()) {
        engine::Vec3 at = right->GetTransform().LocalPosition();
        at.x = 0;
        right->GetTransform().SetLocalPosition(at);
    }
    if (auto* anim = Owner().GetComponent<PopAnimCtrl>()) {
        // The callback is set before Open so that it is already in place when the opening ends.
        // Without an animation controller the tabs start at once.
        anim->callBackOpeningDone = [this] { ShowTabs(); };
        anim->Open();
    } else {
        ShowTabs();
    }
    closeCallBack = [this] { OnClickClose(); };
    // The stored class is forced into 1 to kClasses because CurrentList uses it as an index
    // without a check.
    const int heroClass = std::clamp(GX::pd->selectClassType, 1, kClasses);
    SelectRightTab(heroClass - 1);
    // currentClass must be set before SelectBottomTab, which reads it to choose the weapon
    // picture, and before Make, which reads the class's list.
    currentClass = heroClass;
    SelectBottomTab(currentSkillType - 1);
    Make();
    OpenManager::Instance().UpdateUI(kSkillContent, 0);
}

// Both selectors count from 1, hence the subtraction: class 2 with type 3 reads heroSkills[1][2].
// Callers must keep them within 1 to kClasses and 1 to 4.
const std::vector<const HeroSkillDB*>& PopSkill::CurrentList() const {
    return heroSkills[currentClass - 1][currentSkillType - 1];
}

// An index outside the tab array gives an empty button instead of reading past the end.
SkillIconRadioButton PopSkill::BottomTab(int index) const {
    if (index < 0 || index >= static_cast<int>(obj_bottomTabs.size())) return {};
    return SkillIconRadioButton(obj_bottomTabs[index].Get());
}

// The order matters. The cells must be filled before OnClickSelectedSlot, which reads the skill
// row out of a cell, and SetSkillSlots hides the marker that the click then shows again.
void PopSkill::Make() {
    RefreshBottomTabs(currentClass);
    SetSkillSlots();
    OnClickSelectedSlot();
}

void PopSkill::SelectRightTab(int index) {
    for (std::size_t i = 0; i < spr_rightTabs.size(); ++i)
        shop::SetSprite(spr_rightTabs[i], static_cast<int>(i) == index ? "book3" : "book2");
    // The basic attack tab carries the class's weapon as its picture, so a change of class has to
    // repaint the large picture too while that tab is selected.
    if (currentSkillType == 1) {
        const std::string& weapon = weaponSpriteName[std::clamp(index, 0, kClasses - 1)];
        shop::SetSprite(BottomTab(0).spr_empty, weapon);
        shop::SetSprite(spr_selectedBottomTab, weapon);
    }
}

// The index counts from 0. Tab 0 takes its picture from the current class, while the others lend
// their own empty-state sprite to the large picture. The colour is copied from the tab in both
// cases.
void PopSkill::SelectBottomTab(int index) {
    for (std::size_t i = 0; i < obj_bottomTabHighlights.size(); ++i)
        shop::SetShown(obj_bottomTabHighlights[i], static_cast<int>(i) == index);
    const SkillIconRadioButton tab = BottomTab(index);
    auto* selected = spr_selectedBottomTab.Get();
    if (index == 0) {
        const std::string& weapon = weaponSpriteName[std::clamp(currentClass, 1, kClasses) - 1];
        shop::SetSprite(tab.spr_empty, weapon);
        if (selected) selected->spriteName = weapon;
    } else if (selected) {
        if (auto* empty = tab.spr_empty.Get()) selected->spriteName = empty->spriteName;
    }
    if (selected)
        if (auto* empty = tab.spr_empty.Get()) selected->color = empty->color;
}

void PopSkill::OnClickClassTab(int heroClass) {
    currentClass = heroClass;
    // The new list may be shorter than the old one, so the page starts from 0 again. Make may then
    // turn to the page that holds the equipped skill.
    currSkillPageIndex = 0;
    SelectRightTab(heroClass - 1);
    Make();
}

// The kind runs from 1 to 4 and indexes kTitles without a check. The new type must be stored
// before Make, since CurrentList depends on it.
void PopSkill::OnClickKindTab(int kind) {
    static const std::array<const char*, 4> kTitles{"TXT_NORMAL_ATTACK", "TXT_ACTIVE_SKILL", "TXT_SPECIAL_SKILL",
                                                    "TXT_BUFF_SKILL"};
    SelectBottomTab(kind - 1);
    shop::SetText(lb_selectedBottomTab, Txt(kTitles[kind - 1]));
    currentSkillType = kind;
    currSkillPageIndex = 0;
    Make();
}

void PopSkill::OnClickPassiveSkillTab() {
    shop::Toast(Txt("TXT_UPDATING"));
}

void PopSkill::SetSkillSlots() {
    shop::SetShown(obj_selectMarker, false);
    const auto& list = CurrentList();
    const int n = static_cast<int>(listSlotHeroSkills.size());
    const bool paged = static_cast<int>(list.size()) > n;
    shop::SetShown(obj_page, paged);
    if (paged) shop::SetText(lb_page, std::to_string(currSkillPageIndex + 1));
    const int level = GX::pd->GetHeroLevel();
    for (int i = 0; i < n; ++i) {
        auto* cell = listSlotHeroSkills[i].Get();
        if (!cell) continue;
        // Position in the whole list: with 8 cells, cell 2 on page 1 shows entry 10. Cells past
        // the end of the list are emptied and stay locked.
        const int index = currSkillPageIndex * n + i;
        bool locked = true;
        bool invisibleIcon = true;
        if (index < static_cast<int>(list.size())) {
            const HeroSkillDB* row = list[index];
            cell->SetSlot(row);
            // There are three states. Below unlock_level the cell is locked and its icon hidden;
            // at that level but not yet activated it is locked with the icon visible; once
            // activated it is neither.
            invisibleIcon = level < row->unlock_level;
            locked = invisibleIcon || !GX::pd->IsActivatedSkill(row->skill_id);
        } else {
            cell->SetSlot(nullptr);
        }
        cell->LockSlot(locked, invisibleIcon);
    }
}

int PopSkill::PageCount() const {
    const int n = static_cast<int>(listSlotHeroSkills.size());
    if (n == 0) return 1;
    const int count = static_cast<int>(CurrentList().size());
    // Rounds up, so 17 skills on 8 cells give (17 + 7) / 8 = 3 pages. An empty list still counts
    // as one page, which keeps the page index at 0 or above.
    return std::max(1, (count + n - 1) / n);
}

// Goes forward and wraps from the last page to the first. Redrawing the cells hides the marker,
// but selectedSkillDB keeps its skill until another cell is clicked.
void PopSkill::OnClickSkillPageDown() {
    currSkillPageIndex = currSkillPageIndex + 1 >= PageCount() ? 0 : currSkillPageIndex + 1;
    shop::SetText(lb_page, std::to_string(currSkillPageIndex + 1));
    SetSkillSlots();
}

void PopSkill::OnClickSkillPageUp() {
    currSkillPageIndex = currSkillPageIndex <= 0 ? PageCount() - 1 : currSkillPageIndex - 1;
    shop::SetText(lb_page, std::to_string(currSkillPageIndex + 1));
    SetSkillSlots();
}

// Finds the equipped skill, turns to its page and clicks its cell as the player would. With 8
// cells, entry 10 is cell 2 on page 1. If the equipped skill is not in the list, the first cell of
// the current page is clicked, which equips its skill when that cell is unlocked.
void PopSkill::OnClickSelectedSlot() {
    const int n = static_cast<int>(listSlotHeroSkills.size());
    if (n == 0) return;
    const std::string& equipped = GX::pd->equippedHeroSkills[currentClass - 1][currentSkillType - 1];
    const auto& list = CurrentList();
    int found = -1;
    for (int k = 0; k < static_cast<int>(list.size()); ++k)
        if (list[k]->skill_id == equipped) found = k; // the last match counts
    int cell = 0;
    if (found >= 0) {
        cell = found % n;
        if (found / n != currSkillPageIndex) {
            currSkillPageIndex = found / n;
            SetSkillSlots();
        }
    }
    if (auto* slot = listSlotHeroSkills[cell].Get()) OnClickSlot(*slot);
}

// Handles player clicks and the automatic click from Make. An empty cell does nothing, and a skill
// above the hero's level gives a toast and leaves the earlier selection as it was.
void PopSkill::OnClickSlot(SlotHeroSkill& cell) {
    const HeroSkillDB* row = cell.heroSkillDB;
    if (!row) return;
    if (GX::pd->GetHeroLevel() < row->unlock_level) {
        shop::Toast(text::Format(Txt("TXT_UNLOCK_SKILL_LEVEL"), row->unlock_level));
        return;
    }
    // Set for locked skills as well, because the two open buttons act on this selection.
    selectedSkillDB = row;
    if (auto* marker = obj_selectMarker.Get()) {
        engine::Vec3 at = cell.Owner().GetTransform().LocalPosition();
        if (auto* parent = trf_slotParent.Get()) {
            const engine::Vec3 base = parent->GetTransform().LocalPosition();
            // The marker is placed outside the slot parent, so the parent's offset is added to the
            // cell's: a parent at x 100 and a cell at x 30 give 130. The sum holds for a parent
            // without rotation or scale.
            at = {base.x + at.x, base.y + at.y, base.z + at.z};
        }
        marker->GetTransform().SetLocalPosition(at);
        marker->SetActive(true);
        if (auto* particle = particle_selectMarker.Get()) {
            particle->Owner().GetTransform().SetLocalPosition(at);
            particle->Play();
        }
    }
    shop::SetText(lb_skillName, row->skill_name);
    shop::SetShownOf(lb_desc, true);
    shop::SetText(lb_desc, row->desc);

    // Special and buff skills share one template for all classes.
    const int templateClass = currentSkillType <= 2 ? currentClass : 0;
    // Stays empty when the skill has no prefab or the prefab has no SkillPack, which clears the
    // text of the skill shown before.
    std::string coolTime;
    if (auto* prefab = GX::gd->GetHeroSkillPrefab(row->skill_id, templateClass, currentSkillType))
        if (auto* pack = prefab->GetComponent<SkillPack>()) {
            // The basic attack shows its cooldown unchanged. The other kinds pass through the
            // hero's cooldown stat, which counts as 0 while there is no hero data.
            const float seconds =
                currentSkillType == 1
                    ? pack->attackCoolTime
                    : GX::gd->GetCoolTime_ActiveSkill(pack->attackCoolTime,
                                                      GX::pd->heroData ? GX::pd->heroData->SkillCoolDown : 0.0f);
            coolTime = text::Format("{0} sec", seconds);
        }
    shop::SetText(lb_coolTime, coolTime);

    // A locked skill shows how to open it and is not equipped.
    if (cell.isLocked) {
        SetOpenSkill(*row);
        return;
    }
    HidePanels();
    // Clicking an unlocked skill equips it straight away in GX::pd. Nothing is sent from here;
    // OnClickClose does that.
    GX::pd->equippedHeroSkills[currentClass - 1][currentSkillType - 1] = row->skill_id;
    const SkillIconRadioButton tab = BottomTab(currentSkillType - 1);
    shop::SetShown(tab.obj_empty, false);
    shop::SetShown(tab.obj_skill, true);
    shop::SetSprite(tab.spr_skill, row->icon_id);
}

void PopSkill::HidePanels() {
    shop::SetShown(obj_condition, false);
    shop::SetShown(obj_instant, false);
}

// An open_type of "~" means there is no condition to show, though an instant price may still be
// offered. An empty or unknown type hides both panels.
void PopSkill::SetOpenSkill(const HeroSkillDB& row) {
    shop::SetShown(obj_condition, row.open_type != "~");
    std::string condition;
    const std::string& type = row.open_type;
    if (type.empty()) {
        HidePanels();
        return;
    }
    if (type == "open") {
        if (auto* label = lb_condition.Get()) condition = label->text;
    } else if (type == "clear_dungeon") {
        // A dungeon that is not in the table leaves the condition text empty, while the progress
        // and the button below are still filled in.
        if (const ExtraDungeonDB* dungeon = GX::gd->GetExtraDungeonDB(row.open_value_1)) {
            const std::string level = GX::gd->GetDifficultyName(dungeon->dungeon_level).value_or(std::string());
            condition = text::Format(Txt("TXT_OPEN_SKILL_CLEAR_DUNGEON"),
                                     text::Format("{0} {1}", dungeon->dungeon_name, level), row.open_value_2);
        }
    } else if (type == "level") {
        condition = text::Format(Txt("TXT_OPEN_SKILL_LEVEL"), row.open_value_2);
    } else if (type == "clear_stage") {
        const ZoneDB* zone = GX::gd->GetZoneDB(row.open_value_1);
        condition = text::Format(Txt("TXT_OPEN_SKILL_CLEAR_ZONE"), zone ? zone->chapter : std::string(),
                                 zone ? zone->zone_name : std::string(), row.open_value_2);
    } else if (type == "equip_gain") {
        const EquipDB* equip = GX::gd->GetEquipDB(std::string_view(row.open_value_1));
        condition = text::Format(Txt("TXT_OPEN_EQUIP_GAIN"), equip ? equip->data_name : std::string(),
                                 row.open_value_2);
    } else if (type == "clear_tower") {
        const ZoneDB* zone = GX::gd->GetZoneDB(row.open_value_1);
        condition = text::Format(Txt("TXT_OPEN_SKILL_CLEAR_TOWER"), zone ? zone->zone_name : std::string(),
                                 row.open_value_2);
    } else if (type != "~") {
        HidePanels();
        return;
    }
    if (type != "~") {
        shop::SetText(lb_condition, condition);
        const int count = GetRequireCount(row);
        shop::SetText(lb_goal, text::Format("{0}/{1}", count, row.open_value_2));
        // With 3 of 10 reached the ratio is 0.3, so the label turns red and the open button is
        // hidden.
        const float ratio = GoalRatio(count, row.open_value_2);
        SetLableColorByPercent(lb_goal.Get(), ratio);
        SetOpenButton(ratio, row);
    }
    const bool instant = row.instant_cost_type != "~";
    shop::SetShown(obj_instant, instant);
    if (instant) {
        shop::SetSprite(spr_instantCost, MoneySprite(row.instant_cost_type));
        shop::SetText(lb_instantCost, text::Format("{0:N0}", row.instant_cost_value));
    }
}

// The button appears once the goal is met. A cost below 1 counts as free and shows the free mark
// in place of the price.
void PopSkill::SetOpenButton(float ratio, const HeroSkillDB& row) {
    const bool open = ratio >= 1.0f;
    shop::SetShown(obj_openButton, open);
    if (!open) return;
    const bool free = row.cost_value < 1;
    shop::SetShown(obj_freeCost, free);
    shop::SetShown(obj_cost, !free);
    if (free) return;
    shop::SetSprite(spr_cost, MoneySprite(row.cost_type));
    GX::gd->SetUICost_color(lb_cost.Get(), row.cost_type, row.cost_value);
}

float PopSkill::GoalRatio(int count, int goal) {
    // A goal of 0 or less (the basic attacks, "open" with goal 0) asks for nothing: it is met.
    if (goal <= 0) return 1.0f;
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A count
    // above the goal gives more than 1.
    return static_cast<float>(count) / static_cast<float>(goal);
}

// For "level" the progress is the hero's own level. Other types read the count kept in the
// player's skill record, or 0 when the record is absent or null.
int PopSkill::GetRequireCount(const HeroSkillDB& row) {
    if (row.open_type == "level") return GX::pd->GetHeroLevel();
    const auto it = GX::pd->dicHeroSkills.find(row.skill_id);
    return it != GX::pd->dicHeroSkills.end() && it->second ? it->second->skill_require_count : 0;
}

void PopSkill::SetLableColorByPercent(engine::Label* label, float ratio) {
    if (!label) return;
    // Red below half, yellow from half up to the goal, green once it is met: 4 of 10 is red, 5 of
    // 10 yellow, 10 of 10 green.
    if (ratio < 0.5f)
        label->color = engine::Color{1, 0, 0, 1};
    else if (ratio < 1.0f)
        label->color = engine::Color{1, 1, 0, 1};
    else
        label->color = engine::Color{0, 1, 0, 1};
}

// True as soon as one skill is found that has met its goal, is not yet activated and costs nothing
// to open.
bool PopSkill::SetNoti() const {
    for (const auto& [id, row] : GX::gd->dicHeroSkillDB) {
        const float ratio = GoalRatio(GetRequireCount(row), row.open_value_2);
        if (ratio >= 1.0f && !GX::pd->IsActivatedSkill(row.skill_id) && row.cost_value < 1) return true;
    }
    return false;
}

// Money is checked first, then progress, so a player short of both sees the cost message. A free
// skill is bought at once, while a priced one needs the confirm pop.
void PopSkill::OnClickOpenSkill() {
    const HeroSkillDB* row = selectedSkillDB;
    if (!row) return;
    if (!GX::pd->IsEnoughMoney(row->cost_type, static_cast<std::int64_t>(row->cost_value))) {
        shop::Toast(Txt("TXT_LACK_COST"));
    } else if (GetRequireCount(*row) < row->open_value_2) {
        shop::Toast(Txt("TXT_LACK_OPEN_SKILL"));
    } else if (row->cost_value < 1) {
        SendBuy(*row, false);
    } else if (auto* confirm = popOpenSkill.Get()) {
        confirm->Open(*row, [this](const HeroSkillDB& r) { SendBuy(r, false); });
    }
}

// Progress is not checked here, since the instant price is paid in place of the goal. This
// purchase goes through the confirm pop whatever its price.
void PopSkill::OnClickOpenSkill_Instant() {
    const HeroSkillDB* row = selectedSkillDB;
    if (!row) return;
    if (!GX::pd->IsEnoughMoney(row->instant_cost_type, static_cast<std::int64_t>(row->instant_cost_value))) {
        shop::Toast(Txt("TXT_LACK_COST"));
    } else if (auto* confirm = popOpenSkill.Get()) {
        confirm->OpenInstant(*row, [this](const HeroSkillDB& r) { SendBuy(r, true); });
    }
}

void PopSkill::SendBuy(const HeroSkillDB& row, bool instant) {
    // The reply can come after the screen is gone, so the callback holds a handle and checks it.
    // It is set before the request goes out so that the reply finds it.
    engine::Handle<PopSkill> self(this);
    VHRecvManager::Instance().callback_hero_skill_buy_hero_skill.Set([self](const T_WEB_HERO_SKILL_BUY_HERO_SKILL& reply) {
        if (auto* screen = self.Get()) screen->CallbackOnBuyHeroSkill(reply);
    });
    VHSendManager::Instance().VHHeroSkillBuyHeroSkill(row.skill_id, instant ? 1 : 0);
}

void PopSkill::CallbackOnBuyHeroSkill(const T_WEB_HERO_SKILL_BUY_HERO_SKILL& reply) {
    if (auto* confirm = popOpenSkill.Get(); confirm && confirm->Owner().ActiveSelf()) confirm->CloseCallback();
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    shop::RefreshTopBar();
    // The new skill list has to be stored before the IsActivatedSkill check below, which would
    // otherwise judge the purchase by the old state.
    if (reply.tbl_user_hero_skill_list) GX::pd->SetHeroSkill(*reply.tbl_user_hero_skill_list);
    if (!selectedSkillDB) return;
    // If the skill is still not active after the update, the case is logged and neither the unlock
    // pop nor the equipping follows.
    if (!GX::pd->IsActivatedSkill(selectedSkillDB->skill_id)) {
        platform::Log::Message("유효하지 않은 스킬 획득 " + selectedSkillDB->skill_id);
        return;
    }
    GX::gd->skillObtainedList.push_back(selectedSkillDB->skill_id);
    GX::gd->ShowPopUnLock();
    // Equipping before Make lets it show the new skill in the bottom tab and select its cell.
    GX::pd->equippedHeroSkills[currentClass - 1][currentSkillType - 1] = selectedSkillDB->skill_id;
    Make();
}

// Does not close the screen itself: it sends the equipped skills, and CallbackSetSkill closes once
// the reply arrives. Presses during a running request are ignored.
void PopSkill::OnClickClose() {
    if (GX::gd->IsConnecting()) return;
    engine::Handle<PopSkill> self(this);
    VHRecvManager::Instance().callback_user_option_set_user_skill.Set([self](const T_WEB_USER_OPTION_SET_USER_SKILL& reply) {
        if (auto* screen = self.Get()) screen->CallbackSetSkill(reply);
    });
    // The PVP list goes empty: the server keeps the stored one.
    VHSendManager::Instance().VHUserOptionSetUserSkill(GX::pd->GetHeroSkillList(), std::string());
}

void PopSkill::CallbackSetSkill(const T_WEB_USER_OPTION_SET_USER_SKILL& reply) {
    // Cleared first so that closing from here on cannot run OnClickClose and send the skills a
    // second time. OnShow sets it again.
    closeCallBack = nullptr;
    if (reply.tbl_user_option_skill) GX::pd->SetUserOptionSetUserSkill(*reply.tbl_user_option_skill);
    GX::pd->CheckIsActivatedSkill();
    if (!main.Empty() && sendLobbyRefresh) sendLobbyRefresh(main);
    if (auto* anim = Owner().GetComponent<PopAnimCtrl>())
        anim->Close();
    else
        PopStack::CloseAt(*this);
}

// Blanks the skill details and hides the description label, which OnClickSlot shows again on the
// next valid click.
void PopSkill::DisableDesc() {
    shop::SetText(lb_skillName, std::string());
    shop::SetText(lb_coolTime, std::string());
    HidePanels();
    shop::SetShownOf(lb_desc, false);
    HeroLinks::RefreshBadges();
}

void PopSkill::RefreshBottomTabs(int heroClass) {
    // Init passes the stored class without clamping it, so a value outside 1 to kClasses is turned
    // away before it is used as an index.
    if (heroClass < 1 || heroClass > kClasses) return;
    for (int k = 0; k < 4; ++k) {
        const std::string& equipped = GX::pd->equippedHeroSkills[heroClass - 1][k];
        bool listed = false;
        // An equipped id counts only if it is in this class's list for the kind. Otherwise, as
        // with an empty id that matches no row, the tab shows its empty state.
        for (const HeroSkillDB* row : heroSkills[heroClass - 1][k])
            if (row->skill_id == equipped) listed = true;
        const SkillIconRadioButton tab = BottomTab(k);
        shop::SetShown(tab.obj_skill, listed);
        shop::SetShown(tab.obj_empty, !listed);
        if (listed)
            if (const HeroSkillDB* row = GX::gd->GetHeroSkillDB(equipped)) shop::SetSprite(tab.spr_skill, row->icon_id);
    }
}

void PopSkill::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickWarriorTab", &PopSkill::OnClickWarriorTab);
    m.Add("OnClickRangerTab", &PopSkill::OnClickRangerTab);
    m.Add("OnClickMagicianTab", &PopSkill::OnClickMagicianTab);
    m.Add("OnClickNormalAttackTab", &PopSkill::OnClickNormalAttackTab);
    m.Add("OnClickActiveSkillTab", &PopSkill::OnClickActiveSkillTab);
    m.Add("OnClickSpecialSkillTab", &PopSkill::OnClickSpecialSkillTab);
    m.Add("OnClickBuffSkillTab", &PopSkill::OnClickBuffSkillTab);
    m.Add("OnClickPassiveSkillTab", &PopSkill::OnClickPassiveSkillTab);
    m.Add("OnClickSkillPageUp", &PopSkill::OnClickSkillPageUp);
    m.Add("OnClickSkillPageDown", &PopSkill::OnClickSkillPageDown);
    m.Add("OnClickOpenSkill", &PopSkill::OnClickOpenSkill);
    m.Add("OnClickOpenSkill_Instant", &PopSkill::OnClickOpenSkill_Instant);
    m.Add("OnClickClose", &PopSkill::OnClickClose);
    m.Add("DisableDesc", &PopSkill::DisableDesc);
}

// Runs when the opening animation ends, or straight from OnShow without one. The left tab fades in
// and the right one slides out over the same 0.3 seconds.
void PopSkill::ShowTabs() {
    const engine::Handle<PopSkill> self(this);
    // The fade can outlast the screen, so it is linked to this check, and its getter and setter
    // test the widget's own handle before using it.
    const auto alive = [self] { return static_cast<bool>(self); };
    if (auto* left = wid_leftTab.Get()) {
        const engine::Handle<engine::Widget> widget(left);
        auto fade = engine::Tweens::To(
            GetEngine(), [widget] { return widget ? widget->color.a : 1.0f; },
            [widget](float a) {
                if (widget) widget->SetAlpha(a);
            },
            1.0f, kSkillTabsSeconds);
        fade->SetLink(alive);
    }
    if (auto* right = trf_rightTab.Get())
        engine::Tweens::LocalMoveX(right->GetTransform(), kSkillRightTabX, kSkillTabsSeconds);
}
