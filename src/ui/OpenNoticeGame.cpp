/*
 * Fills the unlock notice from the content's table row, after activating the object when entered
 * through OpenUI.
 */
#include "ui/OpenNoticeGame.h"

#include "data/GameData.h"
#include "data/UnlockTables.h"
#include "platform/Log.h"
#include "state/GX.h"

void OpenNoticeGame::OpenUI(int open_index) {
    Owner().SetActive(true);
    SetData(open_index);
}

void OpenNoticeGame::SetData(int open_index) {
    // Recorded before the lookup, so it holds the requested index even when the table has no such
    // row.
    contentIndex = open_index;
    for (const auto& icon : obj_icon)
        if (auto* o = icon.Get()) o->SetActive(false);
    const OpenContentsDB* row = GX::gd->dicOpenContentsDB.Find(open_index);
    if (!row) {
        platform::Log::Warning("unlock notice: content " + std::to_string(open_index) + " is no row");
        return;
    }
    const int icon = row->unlock_ui_index;
    // With three icons the valid indices are 0 to 2; -1 or 3 logs a warning, and the description
    // is still written.
    if (icon >= 0 && icon < static_cast<int>(obj_icon.size())) {
        if (auto* o = obj_icon[static_cast<std::size_t>(icon)].Get()) o->SetActive(true);
    } else {
        platform::Log::Warning("unlock notice: content " + std::to_string(open_index) + " has no icon " +
                               std::to_string(icon));
    }
    if (auto* label = lb_desc.Get()) label->text = row->desc_name;
}

void OpenNoticeGame::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickClose", &OpenNoticeGame::OnClickClose);
}
