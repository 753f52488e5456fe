/*
 * Lets the player pick one skill per weapon class and skill kind, and saves the picks when the
 * popup is closed. InitLink gathers the cells and sorts the skill table into twelve lists, one per
 * class and kind; the current class, kind and page choose what the cells show. Clicking an open
 * cell writes straight into the loadout grid in PersistData, with no request sent. OnClick_Close
 * compares that grid with the stored PVP record and sends it only if they differ. After the reply
 * the owner reloads and then runs the continuation that closes the popup.
 */
#include "pvp/loadout/PVPPopSkill.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/TextFormat.h"
#include "data/tables/SkillTables.h"
#include "engine/ComponentType.h"
#include "engine/render/Renderers.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "pvp/loadout/PVPLoadoutSupport.h"
#include "pvp/match/PVPUIManager.h"
#include "screens/shop/ShopWidgets.h"
#include "skills/SkillPack.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/UserOptionRecords.h"

namespace {

// Shown when a locked cell is pressed; it tells the player that skills can be unlocked only in the
// town.
constexpr const char* kPvpSkillLocked = "잠긴 스킬입니다. 해방은 마을에서만 가능합니다.";
// Indexed by kind number, in the same order as PvpSkillKindOf, the title table below and the
// columns of heroSkills. The strings are also child names under HeroSkillSlot, so reordering or
// renaming one table alone would mismatch the tabs.
constexpr std::array<const char*, PVPPopSkill::kKinds> kPvpSkillKindNames{"NORMAL", "ACTIVE", "SPECIAL", "BUFF"};
constexpr std::array<const char*, PVPPopSkill::kKinds> kPvpSkillKindTitles{"TXT_NORMAL_ATTACK", "TXT_ACTIVE_SKILL",
                                                                           "TXT_SPECIAL_SKILL", "TXT_BUFF_SKILL"};

// Turns the table's type word into a kind number; "basic" is the NORMAL tab. Any other word gives
// -1, and InitSkill leaves that row out.
int PvpSkillKindOf(const std::string& skillType) {
    if (skillType == "basic") return 0;
    if (skillType == "active") return 1;
    if (skillType == "special") return 2;
    if (skillType == "buff") return 3;
    return -1;
}

} // namespace

PVPPopSkill::PVPPopSkill() = default;
PVPPopSkill::PVPPopSkill(const PVPPopSkill&) = default;

// InitLink binds buttons by these strings, so they have to match the names used there.
void PVPPopSkill::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick_ClassTab", &PVPPopSkill::OnClick_ClassTab);
    m.Add("OnClick_SkillType", &PVPPopSkill::OnClick_SkillType);
    m.Add("OnClick_PageUp", &PVPPopSkill::OnClick_PageUp);
    m.Add("OnClick_PageDown", &PVPPopSkill::OnClick_PageDown);
    m.Add("OnClick_PassiveSkillTab", &PVPPopSkill::OnClick_PassiveSkillTab);
    m.Add("OnClick_Close", &PVPPopSkill::OnClick_Close);
}

void PVPPopSkill::InitLink() {
    auto& gd = *GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "SkillInfo/lb_name", lb_skill_name);
    obj_skill_desc = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "SkillInfo/Desc"));
    gd.Set_Link(self, "SkillInfo/Desc/lb_desc", lb_skill_desc);
    gd.Set_Link(self, "SkillInfo/Desc/lb_cool_time", lb_skill_cool_time);
    obj_selected_slot = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "SkillList/Selected"));
    gd.Set_Link(self, "SkillList/Particle System", particle_selected);
    obj_skill_page = engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, "SkillList/Page"));
    gd.Set_Link(self, "SkillList/Page/lb_page", lb_skill_page);
    if (engine::GameObject* kinds = GameData::GetUI_Transform(self, "HeroSkillSlot"))
        for (int k = 0; k < kKinds; ++k) {
            button_skill_icon[static_cast<std::size_t>(k)] = SkillIconRadioButton(kinds->FindChild(kPvpSkillKindNames[k]));
            // The kind number travels with the event, which is how one handler, OnClick_SkillType,
            // serves all four buttons.
            button_skill_icon[static_cast<std::size_t>(k)].AddOnClickEvent(
                this, std::string("HeroSkillSlot/") + kPvpSkillKindNames[k], "OnClick_SkillType", std::int32_t{k});
        }
    // The order fixes the class numbers: NEAR 0, LONG 1, WAND 2. These are also the rows of
    // heroSkills and of the saved loadout grid.
    auto classTabs = pvp_loadout::BindTabs(this, GameData::GetUI_Transform(self, "ClassTab"), {"NEAR", "LONG", "WAND"},
                                           "OnClick_ClassTab");
    // Bounded on both sides, so a template with fewer tabs leaves the remaining entries as they
    // were.
    for (std::size_t c = 0; c < classTabs.size() && c < button_class_tab.size(); ++c) button_class_tab[c] = classTabs[c];
    gd.Set_Link(self, "SelectedType/spr_icon", spr_selected_icon);
    gd.Set_Link(self, "SelectedType/lb_name", lb_selected_name);
    GameData::Set_OnClickEvent(this, "SkillList/Page/BtnUp", "OnClick_PageUp");
    GameData::Set_OnClickEvent(this, "SkillList/Page/BtnDown", "OnClick_PageDown");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
    // Emptied first so that linking again does not add the same cells twice; the number of cells
    // is also the page size.
    list_skill_slot.clear();
    if (engine::GameObject* grid = GameData::GetUI_Transform(self, "SkillList/Grid")) {
        trf_skill_slot = engine::Handle<engine::GameObject>(grid);
        for (std::size_t i = 0; i < grid->ChildCount(); ++i)
            if (auto* cell = grid->Child(i)->GetComponent<SlotHeroSkill>()) {
                cell->OnClickSlot([this](SlotHeroSkill& clicked) { OnClick_Slot(clicked); });
                // Children without a SlotHeroSkill are passed over, so a cell's index here can
                // differ from its child index in the grid.
                list_skill_slot.emplace_back(cell);
            }
    }
    InitSkill();
}

void PVPPopSkill::InitSkill() {
    // The lists are appended to below, so a second run without this would double the entries.
    for (SkillList* list : {&list_WN, &list_RN, &list_MN, &list_WA, &list_RA, &list_MA, &list_WS, &list_RS, &list_MS,
                            &list_WB, &list_RB, &list_MB})
        list->clear();
    // Rows are classes and columns are kinds. The table holds the addresses of this object's own
    // lists, so InitSkill has to run on every instance, copies included, before CurrentList is
    // used.
    heroSkills = {{{&list_WN, &list_WA, &list_WS, &list_WB},
                   {&list_RN, &list_RA, &list_RS, &list_RB},
                   {&list_MN, &list_MA, &list_MS, &list_MB}}};
    // The lists keep pointers into the skill table and do not own the rows, so InitSkill must run
    // again if that table is rebuilt. The table's iteration order becomes the order of the cells.
    for (const auto& [id, row] : GX::gd->dicHeroSkillDB) {
        const int kind = PvpSkillKindOf(row.skill_type);
        if (kind < 0) continue;
        // Type 0 goes to all three classes, types 1 to 3 to one class, and other values to none. A
        // "special" row of type 2 lands in heroSkills[1][2], which is list_RS.
        if (row.equip_type == 0) {
            for (auto& byKind : heroSkills) byKind[static_cast<std::size_t>(kind)]->push_back(&row);
        } else if (row.equip_type >= 1 && row.equip_type <= kClasses) {
            heroSkills[static_cast<std::size_t>(row.equip_type - 1)][static_cast<std::size_t>(kind)]->push_back(&row);
        }
    }
}

PVPPopSkill::E_UI_Class_Type PVPPopSkill::ClassOfPairType(std::int32_t pairType) {
    // Pair types 1 to 3 become class indexes 0 to 2, so type 2 opens the second tab.
    if (pairType >= 1 && pairType <= kClasses) return static_cast<E_UI_Class_Type>(pairType - 1);
    // A weapon row outside the three classes (the base weapon has 5) would read past the tabs.
    platform::Log::Warning("PVP skills: weapon pair type " + std::to_string(pairType) + " is no class, NEAR shown");
    return E_UI_Class_Type::NEAR;
}

void PVPPopSkill::OpenUI() {
    // Hides the parent while this popup is up; CloseUI makes the matching call with false.
    if (action_parent_hide) action_parent_hide(true);
    Open(nullptr);
    const auto weapon = GX::pd->GetEquippedEquip_pvp_page(0);
    // Starts on the class of the equipped PVP weapon, or on NEAR when there is none.
    e_ui_class_type = weapon ? ClassOfPairType(weapon->PairType) : E_UI_Class_Type::NEAR;
    e_ui_skill_type = E_UI_Skill_Type::NORMAL;
    idx_current_skill_page = 0;
    // Runs before RefreshUI because it may change the page. When the equipped skill is found, the
    // click it makes already redraws; the call below covers the case where it is not.
    CheckHeroSKill(true);
    RefreshUI();
}

void PVPPopSkill::CloseUI() {
    if (action_parent_hide) action_parent_hide(false);
    Close();
}

// Needs InitSkill to have run, as it follows the pointers in heroSkills.
const PVPPopSkill::SkillList& PVPPopSkill::CurrentList() const {
    return *heroSkills[static_cast<std::size_t>(e_ui_class_type)][static_cast<std::size_t>(e_ui_skill_type)];
}

// Returns a reference into the player's saved grid, so assigning to it changes the loadout at
// once.
std::string& PVPPopSkill::LoadoutCell() {
    return GX::pd->equipped_pvp_skill[static_cast<std::size_t>(e_ui_class_type)]
                                     [static_cast<std::size_t>(e_ui_skill_type)];
}

std::int32_t PVPPopSkill::PageQuotient() const {
    const auto cells = static_cast<std::int32_t>(list_skill_slot.size());
    // Guards against dividing by zero when the template has no cells. With 24 skills and 8 cells
    // the result is 3.
    return cells == 0 ? 0 : static_cast<std::int32_t>(CurrentList().size()) / cells;
}

// Looks for the equipped skill in the current list and selects its cell as if clicked. With
// allowPageChange it also turns to the skill's page; without it, the skill is selected only if it
// is on the page already shown.
void PVPPopSkill::CheckHeroSKill(bool allowPageChange) {
    const auto& list = CurrentList();
    const auto cells = static_cast<std::int32_t>(list_skill_slot.size());
    const std::string id = LoadoutCell();
    std::int32_t found = -1;
    for (std::size_t p = 0; p < list.size() && found < 0; ++p)
        if (list[p]->skill_id == id) found = static_cast<std::int32_t>(p);
    if (found >= 0 && cells > 0 && (allowPageChange || found / cells == idx_current_skill_page)) {
        // With 8 cells, a skill at position 13 is on page 1 (13 / 8) in cell 5 (13 % 8).
        idx_current_skill_page = found / cells;
        // The cells must hold this page's rows before the click below, because OnClick_Slot reads
        // the skill from the cell.
        RefreshUI_SkillSlot();
        if (SlotHeroSkill* cell = list_skill_slot[static_cast<std::size_t>(found % cells)].Get()) OnClick_Slot(*cell);
        return;
    }
    // Clears just the on-screen selection. The equipped id stays in the loadout, so paging away
    // from a skill does not unequip it.
    cHeroSkillDB_Select = nullptr;
    HideObj_SelectedSkill();
    DisableDesc();
}

// Must not call CheckHeroSKill: that calls OnClick_Slot, which calls this, and the three would
// recurse.
void PVPPopSkill::RefreshUI() {
    RefreshUI_SelectedType();
    RefreshUI_ClassTab();
    RefreshUI_SkillType();
    RefreshUI_HeroSkill();
    RefreshUI_SkillSlot();
    RefreshUI_SkillDesc();
}

void PVPPopSkill::RefreshUI_SelectedType() {
    const SkillIconRadioButton& tab = button_skill_icon[static_cast<std::size_t>(e_ui_skill_type)];
    engine::Sprite* header = spr_selected_icon.Get();
    // The normal attack has no fixed icon: its tab and the header both take the sprite of the
    // current class's weapon. For the other kinds the header copies the sprite already on the tab.
    if (e_ui_skill_type == E_UI_Skill_Type::NORMAL) {
        const std::string& weapon = weaponSpriteName[static_cast<std::size_t>(e_ui_class_type)];
        shop::SetSprite(button_skill_icon[0].spr_empty, weapon);
        if (header) header->spriteName = weapon;
    } else if (header) {
        if (auto* empty = tab.spr_empty.Get()) header->spriteName = empty->spriteName;
    }
    if (header)
        if (auto* empty = tab.spr_empty.Get()) {
            // The header also takes over the tab's gradient, so both have the same colours.
            header->gradientTop = empty->gradientTop;
            header->gradientBottom = empty->gradientBottom;
        }
}

void PVPPopSkill::RefreshUI_ClassTab() {
    for (std::size_t c = 0; c < button_class_tab.size(); ++c)
        if (button_class_tab[c])
            button_class_tab[c]->SetBg_SpriteName(static_cast<std::int32_t>(c) == static_cast<std::int32_t>(e_ui_class_type)
                                                      ? "book3"
                                                      : "book2");
}

void PVPPopSkill::RefreshUI_SkillType() {
    const auto kind = static_cast<std::size_t>(e_ui_skill_type);
    shop::SetText(lb_selected_name, GX::gd->GetTxt(kPvpSkillKindTitles[kind]));
    // Turns the mark on for the current kind and off for the rest.
    for (std::size_t k = 0; k < button_skill_icon.size(); ++k) shop::SetShown(button_skill_icon[k].obj_select, k == kind);
}

// Shows on each kind tab the icon of the skill equipped there for the current class. An id that
// matches no row in that list gets the empty placeholder instead.
void PVPPopSkill::RefreshUI_HeroSkill() {
    const auto& grid = GX::pd->equipped_pvp_skill[static_cast<std::size_t>(e_ui_class_type)];
    for (std::size_t k = 0; k < button_skill_icon.size(); ++k) {
        const SkillIconRadioButton& tab = button_skill_icon[k];
        const HeroSkillDB* picked = nullptr;
        for (const HeroSkillDB* row : *heroSkills[static_cast<std::size_t>(e_ui_class_type)][k])
            if (row->skill_id == grid[k]) picked = row;
        if (picked) shop::SetSprite(tab.spr_skill, picked->icon_id);
        shop::SetShown(tab.obj_skill, picked != nullptr);
        shop::SetShown(tab.obj_empty, picked == nullptr);
    }
}

void PVPPopSkill::RefreshUI_SkillSlot() {
    const auto& list = CurrentList();
    const auto cells = static_cast<std::int32_t>(list_skill_slot.size());
    // The page controls appear only when the list does not fit: 8 skills in 8 cells need none, 9
    // do.
    const bool paged = static_cast<std::int32_t>(list.size()) > cells;
    shop::SetShown(obj_skill_page, paged);
    // Pages count from 0 inside and from 1 on screen.
    shop::SetText(lb_skill_page, std::to_string(idx_current_skill_page + 1));
    const std::int32_t level = GX::pd->GetHeroLevel();
    for (std::int32_t k = 0; k < cells; ++k) {
        SlotHeroSkill* cell = list_skill_slot[static_cast<std::size_t>(k)].Get();
        if (!cell) continue;
        // On page 1 with 8 cells, cell 5 shows entry 13.
        const std::int32_t entry = idx_current_skill_page * cells + k;
        if (entry >= static_cast<std::int32_t>(list.size())) {
            // Cells past the end carry no skill. OnClick_Slot returns on a null row before its
            // lock test, so pressing one shows no message.
            cell->SetSlot(nullptr);
            cell->LockSlot(true, true);
            continue;
        }
        const HeroSkillDB* row = list[static_cast<std::size_t>(entry)];
        cell->SetSlot(row);
        // Open only above the unlock level, and only once learnt.
        const bool reached = row->unlock_level < level;
        // The comparison is strict: a skill with unlock level 10 is still closed at level 10 and
        // can open at 11. The second argument separates a level that is too low from a skill that
        // is merely not learnt.
        cell->LockSlot(!(reached && GX::pd->IsActivatedSkill(row->skill_id)), !reached);
    }
}

void PVPPopSkill::RefreshUI_SkillDesc() {
    // Hidden before the selection is tested, so without a selected skill the panel stays hidden.
    shop::SetShown(obj_skill_desc, false);
    const HeroSkillDB* row = cHeroSkillDB_Select;
    if (!row) return;
    shop::SetShownOf(lb_skill_name, true);
    shop::SetText(lb_skill_name, row->skill_name);
    // Normal and active skills have a prefab per class, requested with 1 to 3; the other kinds
    // pass 0. An active skill on the LONG tab asks for class 2 and kind 2, both one above their
    // indexes here.
    const bool classTemplate = e_ui_skill_type == E_UI_Skill_Type::NORMAL || e_ui_skill_type == E_UI_Skill_Type::ACTIVE;
    const std::int32_t heroClass = classTemplate ? static_cast<std::int32_t>(e_ui_class_type) + 1 : 0;
    const SkillPack* pack = nullptr;
    if (engine::GameObject* prefab =
            GX::gd->GetHeroSkillPrefab(row->skill_id, heroClass, static_cast<std::int32_t>(e_ui_skill_type) + 1))
        pack = prefab->GetComponent<SkillPack>();
    if (pack) {
        float seconds = pack->attackCoolTime;
        // A normal attack shows the prefab's own time. Other kinds are adjusted by the cooldown
        // stat of the player's PVP record, with 0 used while no record is loaded.
        if (e_ui_skill_type != E_UI_Skill_Type::NORMAL) {
            const auto& record = GX::pd->pvp_user_info_player;
            const float coolDown = record ? record->option_info.pvp_heroData.SkillCoolDown : 0.0f;
            seconds = GX::gd->GetCoolTime_ActiveSkill(seconds, coolDown);
        }
        shop::SetText(lb_skill_cool_time, text::Format("{0} sec", seconds));
    }
    // Without a prefab the cooldown label is hidden, but the name and description still appear.
    shop::SetShownOf(lb_skill_cool_time, pack != nullptr);
    shop::SetShown(obj_skill_desc, true);
    shop::SetText(lb_skill_desc, row->desc);
}

void PVPPopSkill::DisableDesc() {
    shop::SetShown(obj_skill_desc, false);
    shop::SetShownOf(lb_skill_name, false);
}

void PVPPopSkill::HideObj_SelectedSkill() { shop::SetShown(obj_selected_slot, false); }

// Handles both the player's press and the reselection made by CheckHeroSKill. A locked cell gives
// a message and changes neither the selection nor the loadout.
void PVPPopSkill::OnClick_Slot(SlotHeroSkill& slot) {
    const HeroSkillDB* row = slot.heroSkillDB;
    if (!row) return;
    if (slot.isLocked) {
        pvp_loadout::Toast(cUIManager.Get(), kPvpSkillLocked);
        return;
    }
    cHeroSkillDB_Select = row;
    engine::GameObject* grid = trf_skill_slot.Get();
    engine::GameObject* marker = obj_selected_slot.Get();
    engine::ParticleSystem* particle = particle_selected.Get();
    // The marker and effect move only when all three objects are linked; the skill is equipped
    // either way.
    if (grid && marker && particle) {
        const engine::Vec3 base = grid->GetTransform().LocalPosition();
        const engine::Vec3 at = slot.Owner().GetTransform().LocalPosition();
        // A cell's position is relative to the grid, while the marker and effect lie beside the
        // grid, so the grid's own offset is added. A grid at (10, -20) and a cell at (100, -50)
        // put the marker at (110, -70).
        const engine::Vec3 to{base.x + at.x, base.y + at.y, base.z + at.z};
        marker->GetTransform().SetLocalPosition(to);
        particle->Owner().GetTransform().SetLocalPosition(to);
        marker->SetActive(true);
        particle->Play();
    }
    LoadoutCell() = row->skill_id;
    RefreshUI();
}

void PVPPopSkill::OnClick_ClassTab(std::int32_t classType) {
    // Pressing the current tab again is ignored, as is a number outside 0 to 2.
    if (classType < 0 || classType >= kClasses || classType == static_cast<std::int32_t>(e_ui_class_type)) return;
    e_ui_class_type = static_cast<E_UI_Class_Type>(classType);
    // Begins at the first page; CheckHeroSKill then turns to the page of the skill equipped for
    // this class, if it finds one.
    idx_current_skill_page = 0;
    CheckHeroSKill(true);
    RefreshUI();
}

void PVPPopSkill::OnClick_SkillType(std::int32_t skillType) {
    if (skillType < 0 || skillType >= kKinds || skillType == static_cast<std::int32_t>(e_ui_skill_type)) return;
    e_ui_skill_type = static_cast<E_UI_Skill_Type>(skillType);
    CheckHeroSKill(true);
    RefreshUI();
}

void PVPPopSkill::OnClick_PageUp() {
    const std::int32_t pages = PageQuotient();
    // Wraps from the first page to the last: with 3 pages, 0 goes to 2. The max keeps the index at
    // 0 when the page count is 0.
    idx_current_skill_page = idx_current_skill_page - 1 < 0 ? std::max(pages - 1, 0) : idx_current_skill_page - 1;
    // Passing false keeps the page just chosen; true would jump back to the page of the equipped
    // skill.
    CheckHeroSKill(false);
    RefreshUI();
}

void PVPPopSkill::OnClick_PageDown() {
    const std::int32_t pages = PageQuotient();
    // Wraps the other way: with 3 pages, 2 goes to 0.
    idx_current_skill_page = idx_current_skill_page + 1 >= pages ? 0 : idx_current_skill_page + 1;
    CheckHeroSKill(false);
    RefreshUI();
}

void PVPPopSkill::OnClick_PassiveSkillTab() { pvp_loadout::Toast(cUIManager.Get(), "TXT_UPDATING"); }

void PVPPopSkill::OnClick_Close() {
    const auto& record = GX::pd->pvp_user_info_player;
    // The picks are compared with the stored record, or with a default one while none is loaded.
    // An unchanged grid closes the popup without a request.
    const PersistData::SkillGrid stored = record ? record->option_info.pvp_user_skills : OtherUserOptionInfo().pvp_user_skills;
    if (GX::pd->equipped_pvp_skill == stored) {
        CloseUI();
        return;
    }
    // While another request is running the press is ignored and the popup stays open, with the
    // picks still in the grid.
    if (GX::gd->IsConnecting()) return;
    engine::Handle<PVPPopSkill> self(this);
    // Registered before the request is sent so that the reply finds its handler. It holds a
    // handle, so a reply that arrives after the popup is gone does nothing.
    VHRecvManager::Instance().callback_user_option_set_user_skill.Set(
        Owner(), [self](const T_WEB_USER_OPTION_SET_USER_SKILL& reply) {
            if (auto* screen = self.Get()) screen->CallbackUserOptionSetUserSkill(reply);
        });
    // The hero list goes empty: the server keeps the stored one.
    VHSendManager::Instance().VHUserOptionSetUserSkill(std::string(), GX::pd->GetHeroPvpSkillList());
}

void PVPPopSkill::CallbackUserOptionSetUserSkill(const T_WEB_USER_OPTION_SET_USER_SKILL& reply) {
    // The reply is stored before the owner is called, so the owner works with the saved skills. A
    // reply without the skill record leaves the local grid alone.
    if (reply.tbl_user_option_skill) GX::pd->SetUserOptionSetUserSkill(*reply.tbl_user_option_skill);
    engine::Handle<PVPPopSkill> self(this);
    if (action_change_equipped)
        action_change_equipped([self] {
            if (auto* screen = self.Get()) screen->CloseUI();
        });
}
