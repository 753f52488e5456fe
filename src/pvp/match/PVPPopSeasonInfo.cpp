/*
 * Drives a two-tab popup: a season view drawn from the local tier table and a ranking view fetched
 * from the server page by page. InitLink finds the children, builds the sorted grade list and
 * gives each recycling grid a factory whose cells ask this class for their row by index. Tab,
 * grade and page clicks only change the current indexes and send a request. The reply refills
 * array_ranking, works out the page count and redraws through RefreshUI, so the ranking view
 * follows the last reply and not the click. OpenUI puts the indexes back to the first grade and
 * page before it chooses a view.
 */
#include "pvp/match/PVPPopSeasonInfo.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/tables/RankingTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/match/PVPAnimController.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPSlot_Ranking_Tier.h"
#include "pvp/match/PVPSlot_Ranking_User.h"
#include "pvp/match/PVPSlot_SeasonInfo.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"
#include "ui/UIReuseGrid.h"
#include "wire/PvpRecords.h"

#include <algorithm>

namespace {

using ViewType = PVPPopSeasonInfo::E_UI_Type_SeasonInfo;

// The local y the popup slides to on opening. It starts from PVPAnimController::kOffScreenY and
// goes back there on closing.
constexpr float kSeasonInfoOpenY = 20.0f;
// Has to match the number of labels under Ranking/Ranking/Page/Grid: label k shows the window's
// first page plus k, and PageWindowStart relies on this width to end on the last page.
constexpr std::int32_t kSeasonInfoPageLabels = 10;
constexpr std::int32_t kSeasonInfoScrollRows = 5;
constexpr float kSeasonInfoCurrentPageScale = 1.5f;
// The tab fills, top and bottom: the tab of the view shown, and the other one.
constexpr std::uint32_t kSeasonInfoTabOnTop = 0x7FBECEFF;
constexpr std::uint32_t kSeasonInfoTabOnBottom = 0x3FB0E8FF;
constexpr std::uint32_t kSeasonInfoTabOffTop = 0x9E9E9EFF;
constexpr std::uint32_t kSeasonInfoTabOffBottom = 0x818181FF;

// The small helpers here skip a handle that links to nothing, so callers need no check of their
// own for a missing child.
void SeasonInfoShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SeasonInfoResetScroll(const engine::Handle<UIReuseScrollView>& view) {
    if (UIReuseScrollView* v = view.Get()) v->ResetPosition();
}

/// Gives a recycling grid one index entry for each of `count` rows, without redrawing.
void SeasonInfoFillIndexes(UIReuseGrid& grid, std::size_t count) {
    // The old entries go first, so a refill replaces the rows instead of adding to them. An entry
    // holds only its index. The row's data is looked up in the popup's own lists when a cell
    // updates, so those lists must be filled before the grid is redrawn.
    grid.ClearItem(false);
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<ReuseCellData>();
        entry->SetIndex(static_cast<std::int32_t>(i));
        grid.AddItem(entry, false);
    }
}

/// Instantiates a cell template under its grid; null without the template or the cell.
template <class Cell>
Cell* SeasonInfoMakeCell(const engine::Handle<engine::GameObject>& cellTemplate, const engine::Handle<UIReuseGrid>& grid) {
    engine::GameObject* original = cellTemplate.Get();
    if (!original) return nullptr;
    UIReuseGrid* list = grid.Get();
    engine::GameObject& made = engine::Engine::Current().Instantiate(*original, list ? &list->Owner() : nullptr);
    // Null when the template carries no Cell component; the factories below then return null to
    // the grid.
    return made.GetComponent<Cell>();
}

} // namespace

void PVPPopSeasonInfo::DeclareMethods(engine::MethodTable& table) {
    // InitLink binds the buttons by these strings, so renaming a handler means changing both
    // places.
    table.Add("OnClick_Change_View_Type", &PVPPopSeasonInfo::OnClick_Change_View_Type);
    table.Add("OnClick_RankingPage_Left", &PVPPopSeasonInfo::OnClick_RankingPage_Left);
    table.Add("OnClick_RankingPage_Right", &PVPPopSeasonInfo::OnClick_RankingPage_Right);
    table.Add("OnClick_Close", &PVPPopSeasonInfo::OnClick_Close);
}

void PVPPopSeasonInfo::InitLink() {
    engine::GameObject* self = &Owner();
    if (engine::GameObject* tabs = self->FindChild("Button")) {
        engine::GameObject* season = tabs->FindChild("SEASONINFO");
        engine::GameObject* ranking = tabs->FindChild("RANKING");
        if (!season || !ranking) return;
        button_view_type.clear();
        // The order matters: RefreshUI_View_Type compares a button's position with the enum value,
        // so SEASONINFO must be entry 0 and RANKING entry 1.
        button_view_type.emplace_back(&season->GetTransform());
        button_view_type.emplace_back(&ranking->GetTransform());
        button_view_type[0].AddOnClickEvent(this, "OnClick_Change_View_Type", ViewType::SEASONINFO);
        button_view_type[1].AddOnClickEvent(this, "OnClick_Change_View_Type", ViewType::RANKING);
    }

    const GameData& gd = GX::gd;
    obj_season_info = self->Find("SeasonInfo");
    gd.Set_Link(self, "SeasonInfo/ScrollView", scrollview_season_info);
    gd.Set_Link(self, "SeasonInfo/ScrollView/Grid", grid_season_info);
    obj_slot_season_info = self->Find("SeasonInfo/ScrollView/Grid/Slot_SeasonInfo");
    obj_ranking = self->Find("Ranking");
    gd.Set_Link(self, "Ranking/Ranking/ScrollView", scrollview_ranking_user);
    gd.Set_Link(self, "Ranking/Ranking/ScrollView/Grid", grid_ranking_user);
    obj_slot_ranking_user = self->Find("Ranking/Ranking/ScrollView/Grid/SlotRanking");
    gd.Set_Link(self, "Ranking/Tier/ScrollView", scrollview_ranking_tier);
    gd.Set_Link(self, "Ranking/Tier/ScrollView/Grid", grid_ranking_tier);
    obj_slot_ranking_tier = self->Find("Ranking/Tier/ScrollView/Grid/SlotRankingTier");
    obj_tier_ranking_page = self->Find("Ranking/Ranking/Page");
    gd.Set_Link(self, "Ranking/Ranking/Page/Grid", grid_ranking_page);
    obj_btn_left_page = self->Find("Ranking/Ranking/Page/BtnLeft");
    obj_btn_right_page = self->Find("Ranking/Ranking/Page/BtnRight");
    obj_tier_ranking_empty = self->Find("Ranking/Ranking/Empty");
    list_ranking_page_num.clear();
    // Labels are collected in child order, which becomes the order of the page numbers. A child
    // without a Label is passed over and takes no number.
    if (engine::GameObject* pages = self->Find("Ranking/Ranking/Page/Grid"))
        for (std::size_t i = 0; i < pages->ChildCount(); ++i)
            if (auto* label = pages->Child(i)->GetComponent<engine::Label>()) list_ranking_page_num.emplace_back(label);
    GameData::Set_OnClickEvent(this, "Ranking/Ranking/Page/BtnLeft", "OnClick_RankingPage_Left");
    GameData::Set_OnClickEvent(this, "Ranking/Ranking/Page/BtnRight", "OnClick_RankingPage_Right");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");

    list_pvp_tier_grade.clear();
    // Several tiers can share a grade, so each grade is taken once: tiers of grades 2, 1, 2 give
    // the list 1, 2 after the sort. A row's index in the season and tier grids is a position in
    // this list, which the sort makes independent of the table's own order.
    for (const auto& [id, tier] : gd.dicPvpTierDB)
        if (std::find(list_pvp_tier_grade.begin(), list_pvp_tier_grade.end(), tier.tier_grade) ==
            list_pvp_tier_grade.end())
            list_pvp_tier_grade.push_back(tier.tier_grade);
    std::sort(list_pvp_tier_grade.begin(), list_pvp_tier_grade.end());

    if (UIReuseGrid* grid = grid_season_info.Get()) {
        // The factory is set before the entries and the redraw that need cells. The season and
        // tier grids are filled just once here, since their rows come from the tier table and not
        // from a reply.
        grid->InitData([this] { return Func_CreateSlot_SeasonInfo(); });
        SeasonInfoFillIndexes(*grid, list_pvp_tier_grade.size());
        grid->UpdateAllCellData();
        SeasonInfoResetScroll(scrollview_season_info);
    }
    // Gets only its factory; its entries come with each ranking reply in Refresh_Ranking_User.
    if (UIReuseGrid* grid = grid_ranking_user.Get()) grid->InitData([this] { return Func_CreateSlot_RankingUser(); });
    if (UIReuseGrid* grid = grid_ranking_tier.Get()) {
        grid->InitData([this] { return Func_CreateSlot_RankingTier(); });
        SeasonInfoFillIndexes(*grid, list_pvp_tier_grade.size());
        grid->UpdateAllCellData();
    }
}

engine::GameObject* PVPPopSeasonInfo::Func_CreateSlot_SeasonInfo() {
    auto* cell = SeasonInfoMakeCell<PVPSlot_SeasonInfo>(obj_slot_season_info, grid_season_info);
    if (!cell) return nullptr;
    // A cell is reused for different rows, so it gets no data at creation and asks for its row
    // each time it updates.
    cell->SetAction_OnUpdate([this](PVPSlot_SeasonInfo& c, std::int32_t i) { OnUpdateSeasonInfoSlot(c, i); });
    return &cell->Owner();
}

engine::GameObject* PVPPopSeasonInfo::Func_CreateSlot_RankingUser() {
    auto* cell = SeasonInfoMakeCell<PVPSlot_Ranking_User>(obj_slot_ranking_user, grid_ranking_user);
    if (!cell) return nullptr;
    cell->SetAction_OnUpdate([this](PVPSlot_Ranking_User& c, std::int32_t i) { OnUpdateRankingUserSlot(c, i); });
    cell->SetAction_Open_UserInfo([this](std::shared_ptr<OtherUserInfo> info) { Open_UserInfo(std::move(info)); });
    return &cell->Owner();
}

engine::GameObject* PVPPopSeasonInfo::Func_CreateSlot_RankingTier() {
    auto* cell = SeasonInfoMakeCell<PVPSlot_Ranking_Tier>(obj_slot_ranking_tier, grid_ranking_tier);
    if (!cell) return nullptr;
    cell->SetAction_OnUpdate([this](PVPSlot_Ranking_Tier& c, std::int32_t i) { OnUpdateRankingTierSlot(c, i); });
    // The cell asks for the selection instead of storing it, so idx_current_ranking_tier_grade
    // stays the one place that says which grade is chosen.
    cell->SetFunc_Selected([this](std::int32_t grade) { return IsSelected_RankingTier(grade); });
    cell->SetAction_OnClick([this](std::int32_t grade) { OnClick_TierGrade(grade); });
    return &cell->Owner();
}

void PVPPopSeasonInfo::OnUpdateSeasonInfoSlot(PVPSlot_SeasonInfo& cell, std::int32_t index) {
    // An index outside the list leaves the cell as it was. The sign is tested first because a
    // negative value cast to size_t would become a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < list_pvp_tier_grade.size())
        cell.SetData(list_pvp_tier_grade[static_cast<std::size_t>(index)]);
}

void PVPPopSeasonInfo::OnUpdateRankingTierSlot(PVPSlot_Ranking_Tier& cell, std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < list_pvp_tier_grade.size())
        cell.SetData(list_pvp_tier_grade[static_cast<std::size_t>(index)]);
}

void PVPPopSeasonInfo::OnUpdateRankingUserSlot(PVPSlot_Ranking_User& cell, std::int32_t index) {
    // The cell receives a pointer into array_ranking, good only until the next reply replaces the
    // vector. Any change to the rows therefore needs a redraw that hands out new pointers.
    if (index >= 0 && static_cast<std::size_t>(index) < array_ranking.size())
        cell.SetData(&array_ranking[static_cast<std::size_t>(index)], idx_other_tier_base_ranking);
}

bool PVPPopSeasonInfo::IsSelected_RankingTier(std::int32_t tier_grade) const {
    return tier_grade == idx_current_ranking_tier_grade;
}

void PVPPopSeasonInfo::Open_UserInfo(std::shared_ptr<OtherUserInfo> info) {
    if (PVPUIManager* ui = cUIManager.Get()) ui->OpenPop(GameType::E_PVP_POP::OTHERUSERINFO, std::move(info));
}

// ---- opening, views and closing ----------------------------------------------------------------

void PVPPopSeasonInfo::OpenUI() {
    Open(nullptr);
    engine::Transform& transform = Owner().GetTransform();
    engine::Vec3 position = transform.LocalPosition();
    position.y = PVPAnimController::kOffScreenY;
    // Placed off screen before the move starts, so the slide begins there wherever the popup was
    // left.
    transform.SetLocalPosition(position);
    auto hideLobby = [this] {
        if (PVPUIManager* ui = cUIManager.Get()) ui->SetHideMainUI(true, false);
    };
    PVPUIManager* ui = cUIManager.Get();
    // With an animator the hiding of the main UI is handed to the move as its callback; without
    // one it runs at once and the popup stays at the off-screen height set above.
    if (PVPAnimController* anim = ui ? ui->anim.Get() : nullptr)
        anim->PopMoveY(&Owner(), kSeasonInfoOpenY, hideLobby);
    else
        hideLobby();
    e_ui_type = ViewType::ENUMMAX; // the next choice always applies
    // Reset before the view is chosen, so the first visit to the ranking tab after opening asks
    // for page 1 of grade 1.
    idx_current_ranking_tier_grade = 1;
    idx_current_ranking_page = 1;
    OnClick_Change_View_Type(ViewType::SEASONINFO);
}

void PVPPopSeasonInfo::OnClick_Change_View_Type(E_UI_Type_SeasonInfo type) {
    if (type == e_ui_type) return;
    // Set before the request, because the RefreshUI run by the reply decides by this field which
    // view to show and which grids to redraw.
    e_ui_type = type;
    if (type == ViewType::RANKING) {
        // The view changes when the reply redraws.
        SeasonInfoResetScroll(scrollview_ranking_tier);
        // Grade and page are kept when the player switches tabs, so coming back asks again for the
        // page last viewed.
        GetPvpRanking();
        return;
    }
    SeasonInfoResetScroll(scrollview_season_info);
    RefreshUI();
}

void PVPPopSeasonInfo::RefreshUI() {
    // Each part tests the current view itself, so only the grids of the view on show are redrawn.
    RefreshUI_View_Type();
    RefreshUI_SeasonInfo();
    RefreshUI_Ranking();
}

void PVPPopSeasonInfo::RefreshUI_View_Type() {
    const bool ranking = e_ui_type == ViewType::RANKING;
    SeasonInfoShow(obj_ranking, ranking);
    SeasonInfoShow(obj_season_info, !ranking);
    for (std::size_t i = 0; i < button_view_type.size(); ++i) {
        const bool shown = static_cast<std::int32_t>(i) == static_cast<std::int32_t>(e_ui_type);
        button_view_type[i].SetBg_GradintColor(shown ? kSeasonInfoTabOnTop : kSeasonInfoTabOffTop,
                                               shown ? kSeasonInfoTabOnBottom : kSeasonInfoTabOffBottom);
    }
}

void PVPPopSeasonInfo::RefreshUI_SeasonInfo() {
    if (e_ui_type != ViewType::SEASONINFO) return;
    if (UIReuseGrid* grid = grid_season_info.Get()) grid->UpdateAllCellData();
}

void PVPPopSeasonInfo::RefreshUI_Ranking() {
    if (e_ui_type != ViewType::RANKING) return;
    if (UIReuseGrid* grid = grid_ranking_tier.Get()) grid->UpdateAllCellData();
    if (UIReuseGrid* grid = grid_ranking_user.Get()) grid->UpdateAllCellData();
    RefreshUI_RankingPage();
}

std::int32_t PVPPopSeasonInfo::PageCount(std::int32_t total_count) {
    // Rounds up: 20 players give 2 pages, 21 give 3, and 0 give 0.
    return total_count / kRankingPageSize + (total_count % kRankingPageSize == 0 ? 0 : 1);
}

// Meant for more than ten pages. The result keeps all ten numbers within 1 and `pages`, with the
// current page among them. With 20 pages, page 5 gives 1 to 10, page 16 gives 11 to 20, and page
// 10 gives 5 to 14 after a step right but 6 to 15 after a step left.
std::int32_t PVPPopSeasonInfo::PageWindowStart(std::int32_t pages, std::int32_t page, bool stepped_right) {
    if (page < 6) return 1;
    if (page < pages - 4) return stepped_right ? page - 5 : page - 4;
    // The last window ends exactly on the last page: 20 pages start at 11.
    return pages - (kSeasonInfoPageLabels - 1);
}

void PVPPopSeasonInfo::RefreshUI_RankingPage() {
    const std::int32_t pages = idx_current_tier_max_ranking_page;
    const std::int32_t page = idx_current_ranking_page;
    if (engine::Grid* grid = grid_ranking_page.Get()) {
        // Up to ten pages need no window, so numbering starts at 1 and PageWindowStart, which
        // would go below 1 for few pages, is not asked.
        const std::int32_t first = pages <= kSeasonInfoPageLabels ? 1 : PageWindowStart(pages, page, is_page_right);
        for (std::size_t k = 0; k < list_ranking_page_num.size(); ++k) {
            engine::Label* label = list_ranking_page_num[k].Get();
            if (!label) continue;
            const std::int32_t number = first + static_cast<std::int32_t>(k);
            label->SetText(std::to_string(number));
            // With 3 pages only the first three labels show; above ten pages the whole window
            // does.
            label->Owner().SetActive(pages > kSeasonInfoPageLabels || static_cast<std::int32_t>(k) < pages);
            const float scale = number == page ? kSeasonInfoCurrentPageScale : 1.0f;
            label->GetTransform().SetLocalScale({scale, scale, 1});
        }
        // Runs after the loop, when each label has its final visibility and scale.
        grid->Reposition();
    }
    if (obj_btn_left_page && obj_btn_right_page) {
        // Both arrows show from two pages on, even at the first or last page; the click handlers
        // refuse a step beyond the ends.
        SeasonInfoShow(obj_btn_left_page, pages >= 2);
        SeasonInfoShow(obj_btn_right_page, pages >= 2);
    }
}

void PVPPopSeasonInfo::OnClick_Close() {
    PVPUIManager* ui = cUIManager.Get();
    // The main UI returns before the popup slides away, so it is already there behind the moving
    // panel. Close itself waits in the move's callback, or runs directly without an animator.
    if (ui) ui->SetHideMainUI(false, false);
    if (PVPGameManager* manager = ui ? ui->PVPGM.Get() : nullptr) manager->SetActiveUnitLayer(false);
    if (PVPAnimController* anim = ui ? ui->anim.Get() : nullptr)
        anim->PopMoveY(&Owner(), PVPAnimController::kOffScreenY, [this] { Close(); });
    else
        Close();
}

// ---- rankings ----------------------------------------------------------------------------------

void PVPPopSeasonInfo::OnClick_TierGrade(std::int32_t tier_grade) {
    // While a request is running the click is dropped, so the chosen grade cannot run ahead of the
    // list on its way.
    if (tier_grade == idx_current_ranking_tier_grade || GX::gd->IsConnecting()) return;
    idx_current_ranking_tier_grade = tier_grade;
    // The old page number belongs to the previous grade, which may have had more pages than the
    // new one.
    idx_current_ranking_page = 1;
    GetPvpRanking();
}

void PVPPopSeasonInfo::OnClick_RankingPage_Left() {
    // The same two tests guard both directions. The page changes before the request because
    // GetPvpRanking reads it from the field.
    if (idx_current_ranking_page <= 1 || GX::gd->IsConnecting()) return;
    --idx_current_ranking_page;
    // Remembered for PageWindowStart, which places the middle windows one number apart depending
    // on the direction of the step.
    is_page_right = false;
    GetPvpRanking();
}

void PVPPopSeasonInfo::OnClick_RankingPage_Right() {
    // The maximum is 0 until the first reply, so no step right is possible before then.
    if (idx_current_ranking_page >= idx_current_tier_max_ranking_page || GX::gd->IsConnecting()) return;
    ++idx_current_ranking_page;
    is_page_right = true;
    GetPvpRanking();
}

void PVPPopSeasonInfo::GetPvpRanking() {
    // The handler is set before the request goes out, so it is in place when the reply arrives.
    VHRecvManager::Instance().callback_pvp_get_pvp_ranking.Set(
        Owner(), [this](const T_WEB_PVP_GET_PVP_RANKING& rdata) { CallbackPvpGetPvpRanking(rdata); });
    // The server is asked by tier id and not by grade, hence the lookup of the lowest id in the
    // grade.
    VHSendManager::Instance().VHPvpGetPvpRanking(idx_current_ranking_page,
                                                 GX::gd->GetPvpTierGradeMinId(idx_current_ranking_tier_grade));
}

void PVPPopSeasonInfo::CallbackPvpGetPvpRanking(const T_WEB_PVP_GET_PVP_RANKING& rdata) {
    // Rows first, then the page count, then the redraw: Refresh_Ranking_User only stores rows and
    // index entries, and RefreshUI draws them together with the page bar. A reply without base
    // data counts as 0 pages, which hides the numbers and arrows.
    Refresh_Ranking_User(rdata);
    idx_current_tier_max_ranking_page = PageCount(rdata.ranking_base_data ? rdata.ranking_base_data->total_count : 0);
    RefreshUI();
}

void PVPPopSeasonInfo::Refresh_Ranking_User(const T_WEB_PVP_GET_PVP_RANKING& rdata) {
    UIReuseGrid* grid = grid_ranking_user.Get();
    if (!grid) return;
    const auto& player = GX::pd->pvp_user_info_player;
    const PvpUserRankingInfo* own = player ? player->user_ranking_info.get() : nullptr;
    const PvpTierDB* ownTier = own ? GX::gd->GetPvpTierDB(own->pvp_tier_id) : nullptr;
    if (!ownTier) return; // the list keeps its rows
    // One below the server's base ranking, or -1 when the reply carries no base data. It is passed
    // to each user cell along with its row.
    idx_other_tier_base_ranking = (rdata.ranking_base_data ? rdata.ranking_base_data->other_tier_base_ranking : 0) - 1;
    // Stands in for an absent list, so that a missing and an empty list are handled alike below.
    static const std::vector<T_WEB_PVP_RANKING_LIST> kNone;
    const auto& others = rdata.tbl_pvp_ranking_other_info ? *rdata.tbl_pvp_ranking_other_info : kNone;
    array_ranking = others;
    const std::int32_t me = GX::pd->user_index;
    const bool listed = std::any_of(others.begin(), others.end(),
                                    [me](const T_WEB_PVP_RANKING_LIST& row) { return row.user_index == me; });
    // In the player's own grade a page without the player lists the player last.
    if (ownTier->tier_grade == idx_current_ranking_tier_grade && !listed && rdata.tbl_pvp_ranking_list &&
        !rdata.tbl_pvp_ranking_list->empty())
        array_ranking.push_back(rdata.tbl_pvp_ranking_list->front());
    // Counted from array_ranking, after the player's row may have been added: ten others and the
    // player make eleven entries.
    SeasonInfoFillIndexes(*grid, array_ranking.size());
    // Judged by the server's list alone, so a page holding only the player's added row still shows
    // the empty notice and hides the page bar.
    SeasonInfoShow(obj_tier_ranking_empty, others.empty());
    SeasonInfoShow(obj_tier_ranking_page, !others.empty());
    SeasonInfoResetScroll(scrollview_ranking_user);
    grid->CheckScrollViewEnable(kSeasonInfoScrollRows);
}
