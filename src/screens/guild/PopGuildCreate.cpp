/*
 * Runs one emblem editor for two jobs, creating a guild and changing the emblem of an existing
 * one, with m_bPopupTypeCreate telling them apart. An emblem has three layers, "front", "line" and
 * "back", each with a shape pick and a colour pick held as pointers to table rows. InitCreate or
 * InitEmblemModify sets the picks and the flag, then InitCreateLayer opens the front tab through
 * Category. SelectEmblem and SelectEmblemColor change the picks afterwards. PicksComplete must
 * pass before either request is sent, because the senders dereference all six picks.
 */
#include "screens/guild/PopGuildCreate.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "engine/ui/WidgetTweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PopGuild.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

namespace {
// Top and bottom gradient colours of a layer tab, one pair for the selected tab and one for the
// others.
constexpr std::uint32_t kCreateTabOnTop = 0x7FBECEFF, kTabOnBottom = 0x3FB0E8FF;
constexpr std::uint32_t kCreateTabOffTop = 0x9E9E9EFF, kTabOffBottom = 0x818181FF;
// Used for both ends of the gradient when a shape is chosen while its layer has no colour pick.
constexpr std::uint32_t kCreateUncoloured = 0xFFB056FF;
} // namespace

// Colour cells are filled once here because all layers share the same colour rows. Shape cells are
// only created and linked here; SetEmblemScrollView fills them again for each tab.
void PopGuildCreate::OnCreate() {
    guild::MakeCells(obj_guild_create_emblem_scroll_grid.Get(), emblemCellTemplate, emblemCellCount);
    guild::MakeCells(obj_guild_create_emblem_color_scroll_grid.Get(), colorCellTemplate, colorCellCount);
    for (auto* cell : guild::CellsOf<GuildEmblemSlot>(obj_guild_create_emblem_scroll_grid))
        cell->cParent = this;
    auto colours = guild::CellsOf<GuildEmblemColorSlot>(obj_guild_create_emblem_color_scroll_grid);
    for (auto* cell : colours) {
        cell->cParent = this;
        // Cells start hidden so that those beyond the last colour row stay out of the layout.
        cell->Owner().SetActive(false);
    }
    std::size_t at = 0;
    for (const auto& [id, row] : GX::gd->dicGuildEmblemColorDB) {
        // With 10 cells and 12 rows, the first 10 rows are shown and the error is logged once,
        // since the loop ends there.
        if (at >= colours.size()) {
            guild::LogError("the emblem editor has fewer colour cells than colour rows");
            break;
        }
        colours[at]->Owner().SetActive(true);
        colours[at]->InitGuildEmblemColorSlot(row);
        ++at;
    }
    guild::Relayout(obj_guild_create_emblem_color_scroll_grid);
}

// Null means either an unknown layer name or a layer without a pick; callers treat both as nothing
// to apply.
const GuildEmblemColorDB* PopGuildCreate::ColorPickOf(const std::string& layer) const {
    if (layer == "front") return m_specSelecEmblemColorFront;
    if (layer == "line") return m_specSelecEmblemColorLine;
    if (layer == "back") return m_specSelecEmblemColorBack;
    return nullptr;
}

const GuildEmblemDB* PopGuildCreate::ShapePickOf(const std::string& layer) const {
    if (layer == "front") return m_specSelectEmblemFront;
    if (layer == "line") return m_specSelectEmblemLine;
    if (layer == "back") return m_specSelectEmblemBack;
    return nullptr;
}

// Accepts a null sprite, so callers can pass the result of Handle::Get() unchecked.
void PopGuildCreate::SetEmblemColor(engine::Sprite* sprite, const GuildEmblemColorDB& row) {
    if (!sprite) return;
    guild::ApplyEmblemColor(sprite, sprite->Owner().GetComponent<engine::TweenColor>(), row);
}

void PopGuildCreate::ShowPreviews(bool shown) {
    for (const auto* preview : {&spr_select_emblem_line, &spr_select_emblem_front, &spr_select_emblem_back})
        if (auto* s = preview->Get()) s->Owner().SetActive(shown);
}

// Clears the shapes but presets all three colours to the kDefaultColor row. As long as that row
// exists, the player only has to choose shapes before PicksComplete passes.
void PopGuildCreate::InitCreate() {
    const auto& gd = *GX::gd;
    m_specSelectEmblemLine = m_specSelectEmblemFront = m_specSelectEmblemBack = nullptr;
    const GuildEmblemColorDB* standard = gd.dicGuildEmblemColorDB.Find(kDefaultColor);
    m_specSelecEmblemColorFront = m_specSelecEmblemColorLine = m_specSelecEmblemColorBack = standard;
    if (standard)
        for (const auto* preview : {&spr_select_emblem_front, &spr_select_emblem_line, &spr_select_emblem_back})
            SetEmblemColor(preview->Get(), *standard);
    // All three notices are switched on here, but the front one goes off again within this call if
    // a default colour exists, because InitCreateLayer ends in OnApplyEmblemColor for the front
    // layer.
    for (const auto* notice : {&txt_front_color_notice, &txt_line_color_notice, &txt_back_color_notice})
        guild::SetShown(*notice, true);
    ShowPreviews(false);
    // In this row param1 identifies the currency and param2 is the amount. OnClickCreateGuild
    // checks the same row, so the price shown is the price tested.
    if (const GuildInfoDB* cost = gd.GetGuildInfoDB("guild_create_cost")) {
        if (const std::string* icon = gd.GetUIMoney_sprite_name(cost->param1))
            guild::SetSprite(spr_create_need_goods_icon, *icon);
        guild::SetText(label_create_need_goods_value, std::to_string(cost->param2));
    }
    // Must be set before InitCreateLayer, which picks the visible parent from it.
    m_bPopupTypeCreate = true;
    InitCreateLayer();
}

// Starts from the emblem stored in the player's guild record, so unchanged layers are sent back as
// they were.
void PopGuildCreate::InitEmblemModify() {
    const auto& gd = *GX::gd;
    m_bPopupTypeCreate = false;
    ShowPreviews(true);
    m_specSelectEmblemLine = m_specSelectEmblemFront = m_specSelectEmblemBack = nullptr;
    const auto guildRecord = GX::pd->GetMyGuildInfoData();
    if (guildRecord) {
        // The assignment inside the condition is intended: an id missing from the table leaves the
        // pick null, and PicksComplete then asks for that shape.
        if ((m_specSelectEmblemLine = gd.dicGuildEmblemDB.Find(guildRecord->guild_mark_line)))
            SetSelectEmblemSprite(spr_select_emblem_line, *m_specSelectEmblemLine);
        if ((m_specSelectEmblemFront = gd.dicGuildEmblemDB.Find(guildRecord->guild_mark_front)))
            SetSelectEmblemSprite(spr_select_emblem_front, *m_specSelectEmblemFront);
        if ((m_specSelectEmblemBack = gd.dicGuildEmblemDB.Find(guildRecord->guild_mark_back)))
            SetSelectEmblemSprite(spr_select_emblem_back, *m_specSelectEmblemBack);
    }
    for (const auto* notice : {&txt_front_color_notice, &txt_line_color_notice, &txt_back_color_notice})
        guild::SetShown(*notice, true);
    const GuildEmblemColorDB* standard = gd.dicGuildEmblemColorDB.Find(kDefaultColor);
    // The default colour is the fallback. A layer whose stored colour id is not in the table keeps
    // it, while a layer with a known id gets its own row below and loses its notice.
    m_specSelecEmblemColorFront = m_specSelecEmblemColorLine = m_specSelecEmblemColorBack = standard;
    if (guildRecord) {
        const std::tuple<const GuildEmblemColorDB**, const engine::Handle<engine::Sprite>*,
                         const engine::Handle<engine::GameObject>*, int>
            layers[] = {
                {&m_specSelecEmblemColorFront, &spr_select_emblem_front, &txt_front_color_notice,
                 guildRecord->guild_mark_front_color},
                {&m_specSelecEmblemColorLine, &spr_select_emblem_line, &txt_line_color_notice,
                 guildRecord->guild_mark_line_color},
                {&m_specSelecEmblemColorBack, &spr_select_emblem_back, &txt_back_color_notice,
                 guildRecord->guild_mark_back_color}};
        for (const auto& [pick, preview, notice, id] : layers)
            if (const GuildEmblemColorDB* row = gd.dicGuildEmblemColorDB.Find(id)) {
                *pick = row;
                SetEmblemColor(preview->Get(), *row);
                guild::SetShown(*notice, false);
            }
    }
    InitCreateLayer();
}

// Sets the panels itself although OnApplyEmblemColor also does so, because that method returns
// early when the front layer has no colour pick.
void PopGuildCreate::InitCreateLayer() {
    guild::SetShown(obj_color_select_category_front, true);
    guild::SetShown(obj_color_select_category_line, false);
    guild::SetShown(obj_color_select_category_back, false);
    guild::SetShown(objGuildCreateparent, m_bPopupTypeCreate);
    guild::SetShown(objEmblemModifyparent, !m_bPopupTypeCreate);
    guild::SetShown(objLayerSelectEmblem, true);
    guild::SetShown(objLayerSelectColorSet, false);
    Category("front");
}

// The order of the last steps matters. The category objects are switched first because
// OnApplyEmblemColor finds the layer through them, and the cells are filled before it because it
// tints only active cells.
void PopGuildCreate::Category(const std::string& layer) {
    const std::pair<const engine::Handle<engine::Sprite>*, const char*> tabs[] = {
        {&spr_guild_crate_sub_category_emblem_front, "front"},
        {&spr_guild_crate_sub_category_emblem_line, "line"},
        {&spr_guild_crate_sub_category_emblem_back, "back"}};
    for (const auto& [tab, name] : tabs) {
        const bool on = layer == name;
        GameDataDisplay::SetUISpriteGradient(tab->Get(), on ? kCreateTabOnTop : kCreateTabOffTop, on ? kTabOnBottom : kTabOffBottom);
    }
    guild::SetShown(obj_color_select_category_front, layer == "front");
    guild::SetShown(obj_color_select_category_line, layer == "line");
    guild::SetShown(obj_color_select_category_back, layer == "back");
    SetEmblemScrollView(layer);
    OnApplyEmblemColor();
}

// Shows the enabled shapes of one layer, packed from the first cell. The cell index moves only for
// accepted rows, so rows front, line, front on the "front" tab fill cells 0 and 1.
void PopGuildCreate::SetEmblemScrollView(const std::string& layer) {
    auto cells = guild::CellsOf<GuildEmblemSlot>(obj_guild_create_emblem_scroll_grid);
    for (auto* cell : cells)
        cell->Owner().SetActive(false);
    std::size_t at = 0;
    for (const auto& [id, row] : GX::gd->dicGuildEmblemDB) {
        if (row.type != layer || row.enable_flag != 1) continue;
        if (at >= cells.size()) {
            guild::LogError("the emblem editor has fewer shape cells than enabled " + layer + " shapes");
            break;
        }
        cells[at]->Owner().SetActive(true);
        cells[at]->InitGuildEmblemSlot(row);
        ++at;
    }
    guild::Relayout(obj_guild_create_emblem_scroll_grid);
}

// The selected tab is not stored in a variable; it is read back from whichever category object is
// shown, tested in the order front, line, back. The result is empty when none is shown.
std::string PopGuildCreate::ActiveCategory() const {
    if (guild::Shown(obj_color_select_category_front)) return "front";
    if (guild::Shown(obj_color_select_category_line)) return "line";
    if (guild::Shown(obj_color_select_category_back)) return "back";
    return {};
}

// Serves both as the last step of Category and as a registered handler. It tints the layer's icon
// and the visible shape cells with the current pick, then brings back the shape panel that
// OpenColors hid.
void PopGuildCreate::OnApplyEmblemColor() {
    const std::string layer = ActiveCategory();
    const GuildEmblemColorDB* pick = ColorPickOf(layer);
    if (!pick) return;
    const engine::Handle<engine::Sprite>& icon =
        layer == "front" ? objColorIconFront : layer == "line" ? objColorIconLine : objColorIconBack;
    SetEmblemColor(icon.Get(), *pick);
    guild::SetShown(layer == "front" ? txt_front_color_notice : layer == "line" ? txt_line_color_notice : txt_back_color_notice,
                    false);
    for (auto* cell : guild::CellsOf<GuildEmblemSlot>(obj_guild_create_emblem_scroll_grid))
        if (cell->Owner().ActiveSelf()) SetEmblemColor(cell->spr_emblem.Get(), *pick);
    guild::SetShown(m_bPopupTypeCreate ? objGuildCreateparent : objEmblemModifyparent, true);
    guild::SetShown(objLayerSelectEmblem, true);
    guild::SetShown(objLayerSelectColorSet, false);
    guild::SetShown(btn_ModifyEmblem, true);
}

// Swaps the shape panel for the colour panel; OnApplyEmblemColor swaps them back. In modify mode
// objEmblemModifyparent is left as it is and only btn_ModifyEmblem is hidden.
void PopGuildCreate::OpenColors(const std::string& layer) {
    if (m_bPopupTypeCreate) guild::SetShown(objEmblemModifyparent, false);
    guild::SetShown(btn_ModifyEmblem, false);
    guild::SetShown(objGuildCreateparent, false);
    guild::SetShown(objLayerSelectEmblem, false);
    guild::SetShown(objLayerSelectColorSet, true);
    RefreshColorSlotItem(layer);
}

// Every visible colour cell receives the same pick, which may be null, so a previous mark and the
// new one are handled in one pass.
void PopGuildCreate::RefreshColorSlotItem(const std::string& layer) {
    const GuildEmblemColorDB* pick = ColorPickOf(layer);
    for (auto* cell : guild::CellsOf<GuildEmblemColorSlot>(obj_guild_create_emblem_color_scroll_grid))
        if (cell->Owner().ActiveSelf()) cell->RefreshSlot(pick);
    guild::SetText(txt_emblem_color_notice, "");
}

// Looks for the shape by id among the visible cells. Nothing happens if no cell shows it, for
// instance when the stored emblem uses a shape that is no longer enabled.
void PopGuildCreate::SetUnSelectEmblemSlotItem(const GuildEmblemDB& row) {
    for (auto* cell : guild::CellsOf<GuildEmblemSlot>(obj_guild_create_emblem_scroll_grid))
        if (cell->Owner().ActiveSelf() && cell->m_specGuildEmblem &&
            cell->m_specGuildEmblem->guildemblem_id == row.guildemblem_id) {
            cell->UnSelect();
            return;
        }
}

void PopGuildCreate::SetSelectEmblemSprite(const engine::Handle<engine::Sprite>& preview, const GuildEmblemDB& row) {
    if (auto* s = preview.Get()) {
        s->spriteName = row.res_id;
        s->Owner().SetActive(true);
    }
}

// Works as a toggle on the layer named by the row's own type. With shape 5 picked, clicking 5
// again clears the pick and hides the preview; clicking 7 unselects cell 5 and shows 7 instead.
void PopGuildCreate::SelectEmblem(GuildEmblemSlot& cell) {
    const GuildEmblemDB* row = cell.m_specGuildEmblem;
    if (!row) return;
    // Points at the member that holds the pick, so the code below serves all three layers. An
    // unknown type gives null and the click is ignored.
    const GuildEmblemDB** pick = row->type == "line"    ? &m_specSelectEmblemLine
                                 : row->type == "front" ? &m_specSelectEmblemFront
                                 : row->type == "back"  ? &m_specSelectEmblemBack
                                                        : nullptr;
    if (!pick) return;
    const engine::Handle<engine::Sprite>& preview = row->type == "line"    ? spr_select_emblem_line
                                                    : row->type == "front" ? spr_select_emblem_front
                                                                           : spr_select_emblem_back;
    if (*pick) {
        SetUnSelectEmblemSlotItem(**pick);
        // Hidden for the case where the same shape was clicked; for a different shape
        // SetSelectEmblemSprite shows it again below.
        if (auto* s = preview.Get()) s->Owner().SetActive(false);
        if ((*pick)->guildemblem_id == row->guildemblem_id) {
            *pick = nullptr;
            return;
        }
    }
    // Runs before the preview is shown, and only matters when the layer has no colour, which the
    // default row normally prevents.
    if (!ColorPickOf(row->type)) GameDataDisplay::SetUISpriteGradient(preview.Get(), kCreateUncoloured, kCreateUncoloured);
    SetSelectEmblemSprite(preview, *row);
    *pick = row;
}

// Stores the colour and updates the large preview at once. The shape cells and the layer's icon
// keep their old colour until OnApplyEmblemColor runs.
void PopGuildCreate::SelectEmblemColor(GuildEmblemColorSlot& cell) {
    const GuildEmblemColorDB* row = cell.m_specGuildEmblemColor;
    const std::string layer = ActiveCategory();
    if (!row || layer.empty()) return;
    if (layer == "front") {
        m_specSelecEmblemColorFront = row;
        SetEmblemColor(spr_select_emblem_front.Get(), *row);
    } else if (layer == "line") {
        m_specSelecEmblemColorLine = row;
        SetEmblemColor(spr_select_emblem_line.Get(), *row);
    } else {
        m_specSelecEmblemColorBack = row;
        SetEmblemColor(spr_select_emblem_back.Get(), *row);
    }
    // Comes after the assignment because it reads the pick just stored.
    RefreshColorSlotItem(layer);
}

// Reports only the first missing pick, in the order listed. A true result guarantees that all six
// pointers are non-null.
bool PopGuildCreate::PicksComplete() const {
    const std::pair<bool, const char*> checks[] = {
        {m_specSelectEmblemLine != nullptr, "라인 엠블렘을 선택해 주세요"},
        {m_specSelectEmblemFront != nullptr, "엠블렘을 선택해 주세요"},
        {m_specSelectEmblemBack != nullptr, "엠블렘 배경을 선택해 주세요"},
        {m_specSelecEmblemColorFront != nullptr, "엠블렘을 색상을 선택해 주세요"},
        {m_specSelecEmblemColorBack != nullptr, "엠블렘 배경 색상을 선택해 주세요"},
        {m_specSelecEmblemColorLine != nullptr, "라인 엠블렘 색상을 선택해 주세요"}};
    for (const auto& [ok, message] : checks)
        if (!ok) {
            guild::Toast(message);
            return false;
        }
    return true;
}

// Local checks run from name to picks, cost and level, and the first failure ends the attempt, so
// the player sees one message at a time. Unlike OnClickEmblemModify, no reply handler is set here.
void PopGuildCreate::OnClickCreateGuild() {
    auto& gd = *GX::gd;
    if (gd.IsConnecting()) return;
    const std::string name = input_guild_create_name.Get() ? input_guild_create_name.Get()->value : std::string();
    if (!gd.IsRightLettersAndShowMessageWithMaxLength(gd.GetMainSceneComponent(), name)) return;
    if (!PicksComplete()) return;
    const GuildInfoDB* cost = gd.GetGuildInfoDB("guild_create_cost");
    const GuildInfoDB* level = gd.GetGuildInfoDB("guild_create_level");
    if (!cost || !level) {
        guild::LogError("the guild table lacks the guild_create_cost or guild_create_level row");
        return;
    }
    if (!GX::pd->IsEnoughMoney(cost->param1, cost->param2)) {
        guild::Toast("재화가 부족 합니다.");
        return;
    }
    // The level is stored as text. With "10", a hero of level 9 is refused and one of level 10
    // passes; text that is not a number is refused like a level that is too low.
    const auto needed = state::ParseInt32(level->param1);
    if (!needed || GX::pd->GetHeroLevel() < *needed) {
        guild::Toast("레벨이 부족 합니다.");
        return;
    }
    // The shapes go in the order front, line, back, followed by the colours in the same order.
    // Colour rows also name their id guildemblem_id, so position alone tells the arguments apart.
    VHSendManager::Instance().VHGuildGuildCreate(
        name, m_specSelectEmblemFront->guildemblem_id, m_specSelectEmblemLine->guildemblem_id,
        m_specSelectEmblemBack->guildemblem_id, m_specSelecEmblemColorFront->guildemblem_id,
        m_specSelecEmblemColorLine->guildemblem_id, m_specSelecEmblemColorBack->guildemblem_id);
}

void PopGuildCreate::OnClickEmblemModify() {
    if (GX::gd->IsConnecting()) return;
    if (!PicksComplete()) return;
    // The grade must carry the value 1 in emblem_change_permission; a missing grade row counts as
    // no permission.
    const GuildMemberGradeDB* grade = guild::MyGradeRow();
    if (!grade || grade->emblem_change_permission != 1) {
        guild::Toast("권한이 없습니다.");
        return;
    }
    VHRecvManager::Instance().callback_guild_modify_emblem.Set(
        Owner(), [this](const T_WEB_GUILD_MODIFY_EMBLEM& reply) { CallBackEmblemModify(reply); });
    VHSendManager::Instance().VHGuildModifyGuildEmblem(
        m_specSelectEmblemFront->guildemblem_id, m_specSelectEmblemLine->guildemblem_id,
        m_specSelectEmblemBack->guildemblem_id, m_specSelecEmblemColorFront->guildemblem_id,
        m_specSelecEmblemColorLine->guildemblem_id, m_specSelecEmblemColorBack->guildemblem_id);
}

void PopGuildCreate::CallBackEmblemModify(const T_WEB_GUILD_MODIFY_EMBLEM& reply) {
    // Only the stored record changes here. The guild view picks up the new emblem when
    // OnClickClose redraws it.
    if (const auto* g = guild::FirstOrLog(reply.tbl_global_guild_list, "the emblem reply has no guild"))
        GX::pd->SetMyGuildInfoData(g);
    guild::Toast("성공적으로 변경 되었습니다.");
}

void PopGuildCreate::OnClickClose() {
    if (auto* parent = cParent.Get()) {
        // The two locals keep the records alive while the parent works with the raw pointers taken
        // from them.
        const auto guildRecord = GX::pd->GetMyGuildInfoData();
        const auto member = GX::pd->GetMyGuildMemberData();
        parent->InitGuildLobbyMain(guildRecord.get(), member.get());
    }
    // The editor is only deactivated, not destroyed, so its picks remain until the next InitCreate
    // or InitEmblemModify resets them.
    Owner().SetActive(false);
}

// The string is the key under which a handler is registered, so a method can be renamed freely as
// long as its string stays the same.
void PopGuildCreate::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickGuildCreateCategoryFrontEmblem", &PopGuildCreate::OnClickGuildCreateCategoryFrontEmblem);
    m.Add("OnClickGuildCreateCategoryLineEmblem", &PopGuildCreate::OnClickGuildCreateCategoryLineEmblem);
    m.Add("OnClickGuildCreateCategoryBackEmblem", &PopGuildCreate::OnClickGuildCreateCategoryBackEmblem);
    m.Add("OnApplyEmblemColor", &PopGuildCreate::OnApplyEmblemColor);
    m.Add("OnClickColorSetFrontClick", &PopGuildCreate::OnClickColorSetFrontClick);
    m.Add("OnClickColorSetLineClick", &PopGuildCreate::OnClickColorSetLineClick);
    m.Add("OnClickColorSetBackClick", &PopGuildCreate::OnClickColorSetBackClick);
    m.Add("OnClickCreateGuild", &PopGuildCreate::OnClickCreateGuild);
    m.Add("OnClickEmblemModify", &PopGuildCreate::OnClickEmblemModify);
    m.Add("OnClickClose", &PopGuildCreate::OnClickClose);
}
