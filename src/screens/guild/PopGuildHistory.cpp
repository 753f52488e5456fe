/*
 * Fills two guild popups from server data: the event log and the attendance reward. Both work with
 * a fixed set of widgets, which they first hide and then fill from the front until the data or the
 * widgets run out. For the log, OnCreate builds the rows once, InitHistory hands them out as date
 * rows or entry rows, and EntryText turns an entry into its line through the history and grade
 * tables. InitHistory therefore depends on OnCreate having run.
 */
#include "screens/guild/PopGuildHistory.h"

#include "data/GameData.h"
#include "data/GuildTables.h"
#include "data/TextFormat.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PopGuildAttendReward.h"
#include "state/GX.h"
#include "state/TextSplit.h"
#include "ui/PopAnimCtrl.h"

namespace {
// The history_index whose second message part is a grade number to be shown as a name.
constexpr int kGradeChange = 2;
} // namespace

void GuildHistorySlot::SetDateTime(const std::string& date) {
    if (auto* label = labelHistory.Get()) {
        // Set on every fill, because the same row may have held a left-aligned entry before.
        label->alignment = engine::Alignment::Center;
        label->text = date;
    }
}

std::string GuildHistorySlot::EntryText(const T_WEB_GLOBAL_GUILD_HISTORY& entry) {
    const GuildHistoryDB* row = GX::gd->dicGuildHistoryDB.Find(entry.message_type);
    if (!row) return "Unknwon History Type";
    // In a date text shaped YYYY-MM-DD HH:MM:SS, the time starts at offset 11.
    const std::string time = guild::Part(entry.regdate, 11);
    std::vector<std::string> parts;
    if (row->param_count >= 1)
        for (auto piece : state::Split(entry.message, '/', true))
            parts.emplace_back(piece);
    // "Mina/3" splits into "Mina" and "3", and the 3 is replaced by its grade name. If it is not a
    // number or not in the table, the raw text stays.
    if (row->history_index == kGradeChange && parts.size() == 2)
        if (const auto grade = state::ParseInt32(parts[1]); grade && GX::gd->dicGuildMemberGradeDB.Find(*grade))
            parts[1] = guild::GradeName(*grade);
    std::string body;
    // Arguments are used when their count matches the table row; with param_count 2 and a single
    // part, the format gets an empty list instead.
    if (static_cast<int>(parts.size()) == row->param_count && row->param_count > 0) {
        std::vector<text::Arg> args(parts.begin(), parts.end());
        body = text::FormatList(row->string_kr, args);
    } else {
        body = text::FormatList(row->string_kr, {});
    }
    // The body is appended after formatting, so braces in a player's text are not read as
    // placeholders here.
    return text::Format("({0})", time) + body;
}

void GuildHistorySlot::InitHistorySlot(const T_WEB_GLOBAL_GUILD_HISTORY& entry) {
    if (auto* label = labelHistory.Get()) {
        label->alignment = engine::Alignment::Left;
        label->text = EntryText(entry);
    }
}

void PopGuildHistory::OnCreate() {
    guild::MakeCells(objScrollGrid.Get(), rowTemplate, rowCount);
    for (auto* row : guild::CellsOf<GuildHistorySlot>(objScrollGrid))
        row->cParent = this;
}

void PopGuildHistory::OnShow() {
    PopSubBase::OnShow();
    guild::OpenWithAnim(*this, anim);
}

void PopGuildHistory::InitHistory(const T_WEB_GUILD_GET_GUILD_HISTORY& reply) {
    auto rows = guild::CellsOf<GuildHistorySlot>(objScrollGrid);
    // Hides rows left from a longer list.
    for (auto* row : rows)
        row->Owner().SetActive(false);
    std::string day;
    std::size_t r = 0;
    if (reply.tbl_global_guild_history_list)
        for (const auto& entry : *reply.tbl_global_guild_history_list) {
            if (r >= rows.size()) break;
            const std::string d = guild::Part(entry.regdate, 5, 5);
            // A date row is added when the day differs from that of the entry before. Two entries
            // on one day and one on the next take five rows.
            if (d != day) {
                day = d;
                rows[r]->Owner().SetActive(true);
                rows[r]->SetDateTime(d);
                ++r;
            }
            // The date row may have used the last cell, so the index is tested again.
            if (r >= rows.size()) break;
            rows[r]->Owner().SetActive(true);
            rows[r]->InitHistorySlot(entry);
            ++r;
        }
    guild::Relayout(objScrollGrid);
}

// ---- attendance reward ---------------------------------------------------------------------

void PopGuildAttendReward::OnShow() {
    PopSubBase::OnShow();
    guild::OpenWithAnim(*this, anim);
}

void PopGuildAttendReward::InitGuildAttendReward(const std::vector<std::string>& addGoods) {
    for (auto& icon : sprGoodsIcon)
        if (auto* s = icon.Get()) s->Owner().SetActive(false);
    for (auto& value : labelGoodsValue)
        if (auto* l = value.Get()) l->Owner().SetActive(false);
    std::size_t slot = 0;
    for (const auto& goods : addGoods) {
        // In "gold:0:500" the first part picks the icon and the third is the amount shown.
        const auto parts = state::Split(goods, ':', true);
        if (parts.size() < 3) continue; // not a goods text
        // Skipped before a slot is taken, so guild experience leaves no gap.
        if (parts[0] == "guildexp") continue;
        if (slot >= sprGoodsIcon.size() || slot >= labelGoodsValue.size()) break;
        if (auto* s = sprGoodsIcon[slot].Get()) {
            if (const std::string* icon = GX::gd->GetUIMoney_sprite_name(parts[0])) s->spriteName = *icon;
            s->Owner().SetActive(true);
        }
        if (auto* l = labelGoodsValue[slot].Get()) {
            l->text = std::string(parts[2]);
            l->Owner().SetActive(true);
        }
        // Advances even if a widget is missing, which keeps icon and amount paired by index.
        ++slot;
    }
}
