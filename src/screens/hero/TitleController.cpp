/*
 * Builds the title cells, follows which one is selected and sends the request to wear it. Make
 * fills the grid and the cell list; a touched cell calls back into SelectSlotItem, which records
 * it in tSelectItem for EquipSelected to read. The reply comes back through CallBackEquipTitle,
 * which recomputes stats and redraws the list and the badge. eCurrentType steers all of this:
 * guild mode adds the copies under the two anchors, profile mode redraws the owning profile after
 * a change.
 */
#include "screens/hero/TitleController.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/AchievementTables.h"
#include "engine/ComponentType.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/hero/HeroLinks.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/TitleSlotItem.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"

#include <functional>

namespace {

/// " line\n" for each of the title's five stat options with an amount and a description row.
std::string TitleStatLines(const TitleDB& row, const std::function<std::string(std::int32_t, std::int32_t)>& line) {
    // The text so far is fed back in as {0}, so each line gets a leading space. Lines A and B grow
    // as " A\n" and then " A\n B\n".
    std::string text;
    // Types and values are paired by index, and the loop stops at the shorter of the two.
    for (std::size_t i = 0; i < row.state_type.size() && i < row.state_value.size(); ++i) {
        if (row.state_value[i] <= 0 || !GX::gd->dicOptionDescDB.Find(row.state_type[i])) continue;
        text = text::Format("{0} {1}\n", text, line(row.state_type[i], row.state_value[i]));
    }
    return text;
}

void TitleClearChildren(engine::GameObject* anchor) {
    if (!anchor) return;
    for (std::size_t i = 0; i < anchor->ChildCount(); ++i) anchor->Child(i)->Destroy();
}

} // namespace

engine::GameObject* TitleController::CreateTitleslotPrefab(const std::string& name, engine::GameObject& under) {
    // The title row's resource name is the last part of the template path, so a wrong name in the
    // table shows up here as a null result.
    auto* made = engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/UI/Title/" + name, &under);
    if (!made) return nullptr;
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalScale({1, 1, 1});
    return made;
}

void TitleController::Make(const std::string& kind) {
    engine::GameObject* grid = objTitleGrid.Get();
    if (!grid) return;
    // The old cells, their handles and the selection go together, so nothing refers to a cell of
    // the previous list.
    TitleClearChildren(grid);
    listTitleItemSlot.clear();
    tSelectItem.Reset();
    // Set before the cells are made: InitTitleSlot refreshes each cell, and that refresh reads the
    // mode to decide whether a guild title is hidden. "~" and any kind other than "guild" select
    // profile mode.
    eCurrentType = kind == "guild" ? VHDEFINE::ETitleConrollType::GUILD : VHDEFINE::ETitleConrollType::HERO_INFO;
    for (const auto& [id, row] : GX::gd->dicTitleDB) {
        if (kind != "~" && row.type != kind) continue;
        // A row with kingdom "~" belongs to every kingdom.
        if (row.kingdom != GX::pd->herokingdom && row.kingdom != "~") continue;
        engine::GameObject* made = CreateTitleslotPrefab(row.title_res, *grid);
        if (!made) continue;
        auto* cell = made->GetComponent<TitleSlotItem>();
        if (!cell) {
            platform::Log::Warning("title template " + row.title_res + " has no TitleSlotItem");
            made->Destroy();
            continue;
        }
        // The cell keeps a pointer to the table row, so the row has to stay in place while the
        // cell lives.
        cell->InitTitleSlot(&Owner(), &row, false);
        listTitleItemSlot.emplace_back(cell);
        made->AddComponent<engine::DragForwarder>().scrollView = scrollviewTitle;
        made->AddComponent<engine::BoxCollider2D>().size = {276, 40};
        auto& button = made->AddComponent<engine::Button>();
        // The click holds a handle instead of the raw cell, so a click that arrives after the cell
        // is gone does nothing.
        button.onClick.push_back(engine::EventDelegate([handle = engine::Handle<TitleSlotItem>(cell)] {
            if (auto* c = handle.Get()) c->ButtonEvent();
        }));
    }
    // Laid out once, after the loop, when every cell exists and the cells' own refresh has hidden
    // those it leaves out.
    if (auto* layout = grid->GetComponent<engine::Grid>()) layout->Reposition();
}

void TitleController::InitHeroInfoController() {
    eCurrentType = VHDEFINE::ETitleConrollType::HERO_INFO;
    RefreshUI();
}

void TitleController::InitTitleController() {
    eCurrentType = VHDEFINE::ETitleConrollType::GUILD;
    RefreshUI();
}

void TitleController::RefreshUI() {
    // A redraw also drops the selection, so after a successful change a cell must be touched again
    // before EquipSelected will send anything.
    tSelectItem.Reset();
    shop::SetText(labelSelectTitleDesc, std::string());
    shop::SetText(labelSelectTitleInfo, std::string());
    for (auto& cell : listTitleItemSlot)
        if (auto* c = cell.Get()) c->RefreshSlot();
    TitleClearChildren(transSelectTitle.Get());
    TitleClearChildren(transCurrentTitle.Get());
    if (eCurrentType == VHDEFINE::ETitleConrollType::GUILD) RefreshGuildUI();
    if (auto* scroll = scrollviewTitle.Get()) scroll->ResetPosition();
}

void TitleController::RefreshGuildUI() {
    shop::SetText(labelMyTitleInfo, std::string());
    // With no row for the worn title the method stops here, leaving the anchor empty and the stat
    // text blank.
    const TitleDB* worn = GX::gd->dicTitleDB.Find(GX::pd->user_title);
    if (!worn) return;
    if (engine::GameObject* anchor = transCurrentTitle.Get()) MakeViewCopy(*worn, *anchor);
    shop::SetText(labelMyTitleInfo, TitleStatLines(*worn, [](std::int32_t kind, std::int32_t amount) {
                      const OptionDescDB* desc = GX::gd->dicOptionDescDB.Find(kind);
                      return desc ? text::Format(desc->ui_format, amount) : std::string();
                  }));
}

void TitleController::SelectSlotItem(TitleSlotItem& cell) {
    tSelectItem = &cell;
    const TitleDB* row = cell.GetSpec();
    // Clears the mark on cells of other titles, compared by title_id. The touched cell sets its
    // own mark afterwards in ButtonEvent. If it has no row, every cell is cleared and the texts
    // stay as they were.
    for (auto& other : listTitleItemSlot)
        if (auto* c = other.Get(); c && (!c->GetSpec() || !row || c->GetSpec()->title_id != row->title_id)) c->UnSelect();
    if (!row) return;
    std::string desc = text::Format("장착 조건\n{0}", row->active_desc);
    // "~" means the title has no use condition; otherwise its text follows the activation text
    // after a blank line.
    if (row->use_desc != "~") desc = text::Format("{0}\n\n- {1}", desc, row->use_desc);
    shop::SetText(labelSelectTitleDesc, desc);
    shop::SetText(labelSelectTitleInfo, TitleStatLines(*row, [](std::int32_t kind, std::int32_t amount) {
                      return GX::gd->GetUIStatOption(kind, std::to_string(amount));
                  }));
    if (eCurrentType == VHDEFINE::ETitleConrollType::GUILD) SetSelectTitleObject(cell);
}

void TitleController::SetSelectTitleObject(const TitleSlotItem& cell) {
    engine::GameObject* anchor = transSelectTitle.Get();
    if (!anchor || !cell.GetSpec()) return;
    // The previous copy goes first, so the anchor holds just the latest selection.
    TitleClearChildren(anchor);
    MakeViewCopy(*cell.GetSpec(), *anchor);
}

void TitleController::MakeViewCopy(const TitleDB& row, engine::GameObject& anchor) {
    engine::GameObject* made = CreateTitleslotPrefab(row.title_res, anchor);
    if (!made) return;
    // The true flag makes a view copy: no lock, and never hidden by the profile rule. Copies are
    // not put in listTitleItemSlot, so they disappear by clearing their anchor.
    if (auto* copy = made->GetComponent<TitleSlotItem>()) copy->InitTitleSlot(&Owner(), &row, true);
}

void TitleController::PlayTouchSound() {
    if (!aclip_touch.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(aclip_touch, GX::pd->sfxVolume);
}

void TitleController::EquipSelected() {
    const TitleSlotItem* selected = tSelectItem.Get();
    if (!selected || !selected->GetSpec()) {
        shop::Toast("선택된 칭호가 없습니다.");
        return;
    }
    // The answer comes from the cell's lock as last drawn, not from a new check of the conditions.
    if (!selected->IsAbleEquipSlot()) {
        shop::Toast("장착할 수 없는 칭호 입니다.");
        return;
    }
    if (GX::gd->IsConnecting()) return;
    // The list may be closed before the reply arrives; the handle then yields null and the reply
    // is ignored here.
    engine::Handle<TitleController> self(this);
    // Set before the request is sent, so the reply finds its receiver.
    VHRecvManager::Instance().callback_account_equip_title.Set([self](const T_WEB_ACCOUNT_EQUIP_TITLE& reply) {
        if (auto* list = self.Get()) list->CallBackEquipTitle(reply);
    });
    VHSendManager::Instance().VHAccountEquipUserTitle(selected->GetSpec()->title_id);
}

void TitleController::CallBackEquipTitle(const T_WEB_ACCOUNT_EQUIP_TITLE&) {
    // The reply's user record (the worn title among it) is applied before this slot runs.
    GX::gd->SetStatOption(false);
    if (GX::pd->heroData) GX::pd->CalcEquipStat(*GX::pd->heroData, false, false);
    // Redraws the worn marks from user_title, which is why the player's record must be current by
    // now.
    RefreshUI();
    // Only the profile shows data of its own that depends on the title; in guild mode RefreshUI
    // has already redrawn the worn copy.
    if (eCurrentType == VHDEFINE::ETitleConrollType::HERO_INFO)
        if (engine::GameObject* owner = parent.Get())
            if (auto* profile = owner->GetComponent<PopHeroInfo>()) profile->RefreshUI(false);
    HeroLinks::RedrawTitleBadge();
    shop::Toast(GX::gd->GetTxt("TXT_CHANGE_TITLE"));
}

void TitleController::DeclareMethods(engine::MethodTable& m) {
    m.Add("EquipHeroInfoTitle", &TitleController::EquipHeroInfoTitle);
    m.Add("EquipTitle", &TitleController::EquipTitle);
}
