/*
 * Draws one battle record into a recycled list cell. The list calls UpdateData, which passes the
 * entry's index to the owner's action; that action supplies the record through SetData. The
 * elapsed time runs apart from this path: OnUpdate works it out from the stored record and the
 * clock, so it moves on while the same record stays shown.
 */
#include "pvp/match/PVPSlot_Record.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PvpPlayerCard.h"
#include "state/MgrTime.h"
#include "wire/PvpRecords.h"

void PVPSlot_Record::UpdateData(const ReuseCellPtr& CellData) {
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_Record::SetData(const std::shared_ptr<T_WEB_PVP_RECORD>& record) {
    // Compares pointers, not contents: a record changed in place needs a direct RefreshUI. A null
    // record leaves the old texts standing and stops the time updates.
    if (record == cRecord) return;
    cRecord = record;
    if (record) RefreshUI();
}

void PVPSlot_Record::RefreshUI() {
    T_WEB_PVP_RECORD* record = cRecord.get();
    if (!record) return;
    pvp_card::FixPortrait(record->user_portrait);
    pvp_card::DrawPortrait(spr_portrait_icon.Get(), record->user_portrait);
    pvp_card::DrawPortraitEdge(spr_portrait_icon.Get(), record->portrait_edge);
    pvp_card::DrawNameRow(lb_user_name.Get(), lb_guild_name.Get(), grid_name.Get(), record->hero_name,
                          record->guild_name);
    RefreshUI_GuildEmblem();
    if (engine::Label* score = lb_pvp_score.Get()) score->SetText(std::to_string(record->pvp_score));
    // Only a flag of 1 reads as a win; any other value shows the defeat text.
    if (engine::Label* result = lb_pvp_result.Get())
        result->SetText(record->win_flag == 1 ? "[3AFF5CFF]승리" : "[FF4242FF]패배");
}

void PVPSlot_Record::RefreshUI_GuildEmblem() {
    const T_WEB_PVP_RECORD* r = cRecord.get();
    if (!r) return;
    pvp_card::DrawEmblem(obj_guild_enblem.Get(), spr_guild_back.Get(), spr_guild_front.Get(),
                         spr_guild_line.Get(),
                         {r->guild_mark_back, r->guild_mark_back_color, r->guild_mark_front,
                          r->guild_mark_front_color, r->guild_mark_line, r->guild_mark_line_color});
}

// The limits differ at their edges: 59 seconds give 0 minutes, 3599 give 59 minutes, 3600 give 1
// hour, 86400 still give 24 hours and 86401 give 1 day.
std::string PVPSlot_Record::ElapsedText(std::int64_t e) {
    if (e < 3600) return std::to_string((e % 3600) / 60) + "분 전";
    if (e <= 86400) return std::to_string(e / 3600) + "시간 전";
    return std::to_string(e / 86400) + "일 전";
}

void PVPSlot_Record::OnUpdate() {
    engine::Label* label = lb_elapsed_time.Get();
    if (!cRecord || !label) return;
    const MgrTime& clock = MgrTime::Instance();
    label->SetText(ElapsedText(clock.GetCurrentTime() - clock.GetDateToTime(cRecord->pvp_datetime)));
}
