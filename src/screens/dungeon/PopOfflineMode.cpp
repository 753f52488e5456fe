/*
 * Fills the offline reward popup and the cells of its box grid. OpenUI prepares the grid on the
 * first opening that finds one, then RefreshUI writes the totals and refills the cells. A refill
 * reaches a cell through UpdateData, whose callback looks up the uid in GX::pd->listOfflineBox and
 * passes it to SetBoxData. The totals are differences between the player's present amounts and the
 * amounts stored from before the reward, so they hold only while nothing else changes those
 * amounts.
 */
#include "screens/dungeon/PopOfflineMode.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/UnitData.h"

#include <charconv>

namespace {

// Cuts at each colon and keeps empty pieces, so "ERand:3:2" gives "ERand", "3", "2". Text without
// a colon comes back as one part, so parts[0] exists even for empty text.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(':', from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// from_chars does not throw and leaves n untouched on failure, so text without leading digits, or
// a number too large for 32 bits, yields 0.
std::int32_t Int(const std::string& text) {
    std::int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

} // namespace

// ---- box cell -----------------------------------------------------------------------------------

void PopOfflineModeBoxSlot::UpdateData(const ReuseCellPtr& CellData) {
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    index = entryIndex;
    if (action_on_update) action_on_update(*this, entryIndex);
}

void PopOfflineModeBoxSlot::SetBoxData(std::int64_t uid) {
    // Hidden before the lookup, so a recycled cell whose uid is not found ends up blank instead of
    // still showing its previous box.
    dungeon_ui::SetShown(obj_info, false);
    const auto box = GX::pd->GetBoxData(uid);
    if (!box) return;
    dungeon_ui::SetShown(obj_info, true);
    // The cell may last have shown the other kind of box, so the grade, stars and level are
    // switched off before the branch below turns on the ones it needs.
    dungeon_ui::SetShown(spr_box_icon_grade, false);
    for (const auto& star : obj_stars)
        dungeon_ui::SetShown(star, false);
    dungeon_ui::SetShown(lb_level, false);
    const auto parts = Split(box->RewardId);
    // rfind with position 0 is a prefix test. The size check comes with it because parts[1] and
    // parts[2] are read below.
    if (box->RewardId.rfind("ERand", 0) == 0 && parts.size() >= 3) {
        const std::int32_t grade = Int(parts[1]);
        const std::int32_t rarity = Int(parts[2]);
        if (auto sprite = GameDataDisplay::GetUISpriteName_box(grade)) dungeon_ui::SetSprite(spr_box_icon, *sprite);
        dungeon_ui::SetShown(spr_box_icon_grade, true);
        GameDataDisplay::SetUIIconGrade(spr_box_icon_grade.Get(), grade, false);
        // The first `rarity` stars light up: rarity 2 shows stars 0 and 1. A rarity above the
        // number of stars simply lights them all.
        if (obj_stars.size() >= 3 && rarity >= 1)
            for (std::size_t i = 0; i < obj_stars.size() && static_cast<std::int32_t>(i) < rarity; ++i)
                dungeon_ui::SetShown(obj_stars[i], true);
    } else if (box->RewardId.rfind("JWRand", 0) == 0 && parts.size() >= 2) {
        dungeon_ui::SetSprite(spr_box_icon, "icon_box_jem");
        dungeon_ui::SetShown(lb_level, true);
        dungeon_ui::SetText(lb_level, "LV." + parts[1]);
    }
}

// ---- popup ----------------------------------------------------------------------------------------

std::string PopOfflineMode::AwayText(std::int64_t s) {
    // 3725 seconds leaves 125 after whole hours, so 2 minutes, and the text reads 1 hour 2
    // minutes. Leftover seconds are dropped, so 59 seconds shows 0 minutes.
    const std::int64_t minutes = (s % 3600) / 60;
    if (s < 3600) return text::Format("{0}분", minutes);
    return text::Format("{0}시간 {1}분", s / 3600, minutes);
}

void PopOfflineMode::OpenUI(MainScene* lobby) {
    main = lobby;
    Owner().SetActive(true);
    closeCallBack = [this] { OnClickClose(); };
    UIReuseGrid* grid = grid_box_slots.Get();
    // The flag is set only once a grid is found, so the entries are not added a second time on
    // later openings.
    if (!bInit && grid) {
        bInit = true;
        const engine::Handle<PopOfflineMode> self(this);
        grid->InitData([self, this, grid]() -> engine::GameObject* {
            engine::GameObject* made =
                obj_box_slot.empty() ? nullptr : engine::TemplateLibrary::Of(GetEngine()).Instantiate(obj_box_slot, &grid->Owner());
            auto* cell = made ? made->GetComponent<PopOfflineModeBoxSlot>() : nullptr;
            if (cell)
                cell->SetActionOnUpdate([](PopOfflineModeBoxSlot& slot, std::int32_t index) {
                    const auto& boxes = GX::pd->listOfflineBox;
                    // The list is read at refill time, so a later refill picks up its present
                    // content. An index of -1 becomes a huge unsigned value and fails the same
                    // test as an index past the end; both give uid -1, a blank cell.
                    slot.SetBoxData(static_cast<std::size_t>(index) < boxes.size()
                                        ? boxes[static_cast<std::size_t>(index)]
                                        : -1);
                });
            return cell ? &cell->Owner() : nullptr;
        });
        // Entries are added without a refresh, so the cells are filled once, by RefreshUI below,
        // and not 300 times.
        for (std::int32_t i = 0; i < kEntries; ++i)
            grid->AddItem(std::make_shared<ReuseCellData>(), false);
    }
    RefreshUI();
}

void PopOfflineMode::RefreshUI() {
    const PersistData& player = GX::pd;
    // The time away is stored as text; if it can't be parsed, the 0 set here stays and the label
    // shows 0 minutes.
    std::int64_t seconds = 0;
    const std::string& away = player.offline_seconds();
    std::from_chars(away.data(), away.data() + away.size(), seconds);
    dungeon_ui::SetText(lb_away_time, AwayText(seconds));
    // Gain is the present amount less the old one: 1500 gold now against 1200 before shows 300.
    dungeon_ui::SetText(lb_gold, text::Format("{0:n0}", player.gold - player.offline_old_gold()));
    dungeon_ui::SetText(lb_exp, text::Format("{0:n0}", (player.heroData ? player.heroData->Exp : 0) -
                                                          player.offline_old_exp()));
    dungeon_ui::SetText(lb_honor, text::Format("{0:n0}", static_cast<std::int64_t>(player.guildHonorCoin) -
                                                            player.offline_old_honor_coin()));
    if (UIReuseGrid* grid = grid_box_slots.Get()) grid->UpdateAllCellData();
}

void PopOfflineMode::OnClickClose() {
    // The close callback is dropped first, then the popup leaves the stack, and only then is the
    // lobby's next item shown, so that item does not open underneath this one.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    if (const auto& next = DungeonLinks::Current().showStuffs) next();
}

void PopOfflineMode::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopOfflineMode::OnClickClose);
}
