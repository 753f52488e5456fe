/*
 * Runs the shape and colour cells of the emblem editor. Each Init binds a cell to a table row and
 * sets its lock from the row's activation code and parameter. A click writes the unlock condition
 * into the editor's notice, stops if the lock is showing, and otherwise marks the cell and hands
 * it to the editor. The visible state of spr_lock is thus itself the lock flag that clicks test.
 */
#include "screens/guild/GuildEmblemSlot.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "data/TextFormat.h"
#include "engine/ui/WidgetTweens.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PopGuildCreate.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

namespace {
// Passed as both ends of the gradient, which gives a shape one flat colour while its layer has no
// colour picked.
constexpr std::uint32_t kUncoloured = 0xFFB056FF;
} // namespace

// Keeps the row's address, not a copy, so the row must outlive the cell's use of it.
void GuildEmblemSlot::InitGuildEmblemSlot(const GuildEmblemDB& row) {
    m_specGuildEmblem = &row;
    guild::SetShown(texture_select, false);
    guild::SetShown(spr_lock, !guild::IsEmblemUnlocked(row.activecode, row.param1));
    // The select mark is rebuilt from the editor's pick for this row's layer, matched by id, so a
    // cell filled again still shows the current choice.
    if (const auto* editor = cParent.Get()) {
        const GuildEmblemDB* pick = editor->ShapePickOf(row.type);
        if (pick && pick->guildemblem_id == row.guildemblem_id) guild::SetShown(texture_select, true);
        if (!editor->ColorPickOf(row.type)) GameDataDisplay::SetUISpriteGradient(spr_emblem.Get(), kUncoloured, kUncoloured);
    }
    guild::SetSprite(spr_emblem, row.res_id);
}

// The notice is written before the lock test so that a locked shape still tells the player its
// condition; a row with code "open" clears the notice instead.
void GuildEmblemSlot::OnClick() {
    if (!m_specGuildEmblem) return;
    if (auto* editor = cParent.Get())
        guild::SetText(editor->txt_emblem_notice,
                       m_specGuildEmblem->activecode == "open" ? std::string() : m_specGuildEmblem->active_desc);
    if (guild::Shown(spr_lock)) return;
    guild::SetShown(texture_select, true);
    if (auto* editor = cParent.Get()) editor->SelectEmblem(*this);
}

void GuildEmblemSlot::UnSelect() {
    guild::SetShown(texture_select, false);
}

void GuildEmblemColorSlot::InitGuildEmblemColorSlot(const GuildEmblemColorDB& row) {
    m_specGuildEmblemColor = &row;
    guild::SetShown(texture_select, false);
    guild::SetShown(spr_lock, !guild::IsEmblemUnlocked(row.activecode, row.param1));
    guild::ApplyEmblemColor(spr_emblem_color.Get(), tweenColor.Get(), row);
}

// Marks the cell only if its row has the picked id; null, or a cell not yet bound, clears the
// mark.
void GuildEmblemColorSlot::RefreshSlot(const GuildEmblemColorDB* picked) {
    guild::SetShown(texture_select, picked && m_specGuildEmblemColor &&
                                        picked->guildemblem_id == m_specGuildEmblemColor->guildemblem_id);
}

// For "guild_level" rows the lock is worked out again from the stored guild record, so a level
// gained since Init counts at once. "open" rows keep the lock state set by Init, and rows with
// other codes only show their condition and are never selected here.
void GuildEmblemColorSlot::OnClick() {
    const GuildEmblemColorDB* row = m_specGuildEmblemColor;
    auto* editor = cParent.Get();
    if (!row || !editor) return;
    const std::string condition = text::Format("[45F0FFFF]활성화 조건[-]{0}", row->active_desc);
    if (row->activecode == "open") {
        guild::SetText(editor->txt_emblem_color_notice, "");
    } else if (row->activecode != "guild_level") {
        guild::SetText(editor->txt_emblem_color_notice, condition);
        return;
    } else {
        const auto guildRecord = GX::pd->GetMyGuildInfoData();
        if (!guildRecord) {
            guild::SetShown(spr_lock, true);
            guild::SetText(editor->txt_emblem_color_notice, condition);
            return;
        }
        // "~" means that no level is required, so belonging to a guild is enough.
        if (row->param1 == "~") {
            guild::SetShown(spr_lock, false);
        } else {
            // Text that does not parse as a number keeps the cell locked. With param1 "5", a level
            // 4 guild gets the lock and the condition, a level 5 guild loses the lock.
            const auto level = state::ParseInt32(row->param1);
            if (!level || guildRecord->guild_level < *level) {
                guild::SetShown(spr_lock, true);
                guild::SetText(editor->txt_emblem_color_notice, condition);
            } else {
                guild::SetShown(spr_lock, false);
            }
        }
    }
    // A failed level check above does not return; it shows the lock and is stopped here.
    if (guild::Shown(spr_lock)) return;
    guild::SetShown(texture_select, true);
    editor->SelectEmblemColor(*this);
}
