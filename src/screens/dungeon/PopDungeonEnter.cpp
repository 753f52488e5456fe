/*
 * Fills, animates and closes the popup for one dungeon row, and claims the reward for accumulated
 * clears. SetData takes the row, picks the theme and the first tab, then calls RefreshUI, which
 * redraws whatever also depends on the player or on the run count. RefreshUI runs again after the
 * base changes the counter and after a reward reply, so it has to be repeatable. The row is shared
 * through extraDungeonDB, while tables and player state come from GX::gd and GX::pd. Closing
 * happens in two steps: a fade under PopAnimCtrl::isAnimLock, then removal from the stack when the
 * fade completes.
 */
#include "screens/dungeon/PopDungeonEnter.h"

#include "data/GameData.h"
#include "data/GoodsTables.h"
#include "data/TextFormat.h"
#include "data/tables/RewardTables.h"
#include "data/tables/UnitTables.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeon.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "wire/StageRecords.h"

#include <algorithm>
#include <cstdint>

namespace {

// Gradient pairs for SelectInfoOrRank: the open tab takes the On pair, the other tab the Off pair.
constexpr std::uint32_t kTabOnTop = 0x7FBECEFF, kTabOnBottom = 0x3FB0E8FF;
constexpr std::uint32_t kTabOffTop = 0x9E9E9EFF, kTabOffBottom = 0x818181FF;

/// The colour theme of a dungeon: background, icon frame, name outline and name colour.
struct Theme {
    const char* dungeonId;
    // Index into diffBGList, as frame is into diffIconEdgeList. The two differ for "2007", which
    // takes background 6 and frame 7.
    int background;
    int frame;
    std::uint32_t outline;
    std::uint32_t text;
};
constexpr Theme kThemes[] = {
    {"2001", 0, 0, 0x186170FF, 0x5AE4FFFF}, {"2002", 1, 1, 0x18704CFF, 0x5AFFCFFF},
    {"2003", 2, 2, 0x702818FF, 0xFFCB5AFF}, {"2004", 3, 3, 0x5B1D7CFF, 0xEA65FFFF},
    {"2005", 4, 4, 0x7C1D1DFF, 0xFFA865FF}, {"2006", 5, 5, 0x004D04FF, 0x00FFABFF},
    {"2007", 6, 7, 0x236D3CFF, 0xBAFF6DFF},
};
// Used for a dungeon_id that kThemes does not list. It shares background 6 with "2007" but has
// frame 6 to itself, hence eight frames for seven backgrounds.
constexpr Theme kOtherTheme{"", 6, 6, 0x186170FF, 0x5AE4FFFF};

// An unknown key gives an empty string, so GetFormattedValue then prints the digits without that
// unit.
std::string UnitName(const char* key) {
    const auto* row = GX::gd->dicConvertNameDB.Find(key);
    return row ? row->name : std::string();
}

/// A float product truncated toward zero to 64 bits, as the boss numbers are computed.
std::int64_t Weighted(float weight, std::int32_t base) {
    // Precision is lost twice: a float holds about seven significant digits, and the cast drops
    // the fraction. Weight 1.5 with base 3 gives 4, not 4.5.
    return static_cast<std::int64_t>(weight * static_cast<float>(base));
}

} // namespace

// ---- opening and closing ----------------------------------------------------------------------------

void PopDungeonEnter::OpenAnimation() {
    if (!panel) panel = Owner().GetComponent<engine::Panel>();
    // Set before the panel check, so that a popup without a panel still closes through
    // CloseCallback.
    closeCallBack = [this] { CloseCallback(); };
    engine::Panel* p = panel.Get();
    if (!p) return;
    // The fade in has to start from zero, whatever alpha the panel had before.
    p->alpha = 0.0f;
    dungeon_ui::FadePanel(*p, 1.0f, kFadeSeconds);
}

void PopDungeonEnter::CloseCallback() {
    // Held until the fade out completes. OnClickNo in the base ignores clicks while it is set, so
    // a second click cannot start another close.
    PopAnimCtrl::isAnimLock = true;
    if (PopDungeon* list = cParent.Get()) list->ResetSlotAnimation();
    // The fade outlives this call, so its completion holds a handle rather than a bare this and
    // can tell whether the popup still exists.
    const engine::Handle<PopDungeonEnter> self(this);
    const auto done = [self] {
        // Released before the handle is checked; otherwise a popup destroyed during its fade would
        // leave the lock set.
        PopAnimCtrl::isAnimLock = false;
        PopDungeonEnter* popup = self.Get();
        if (!popup) return;
        PopStack::Pop();
        popup->Owner().SetActive(false);
    };
    // Without a panel there is no fade to wait for, so the completion runs at once and the lock is
    // released within this call.
    if (engine::Panel* p = panel.Get())
        dungeon_ui::FadePanel(*p, 0.0f, kFadeSeconds)->OnComplete(done);
    else
        done();
}

// ---- drawing ----------------------------------------------------------------------------------------------

void PopDungeonEnter::SetData(const ExtraDungeonDB& row) {
    // The address is kept, not a copy, so the row must outlive its use here. SetDataDungeonLevel
    // passes a row of the game data tables.
    extraDungeonDB = &row;
    GX::gd->startDungeonIndex = row.start_index;
    SelectInfoOrRank(0);
    SetUIDungeonDiff();
    // Must come before RefreshUI: SetUISpecialPoint leaves the block hidden until
    // bInitSpecialPoint is set.
    InitSpecialPoint();
    RefreshUI();
}

// Redraws from the current row and player data without changing either, so the base can call it
// after each counter click. Without a row nothing is drawn.
void PopDungeonEnter::RefreshUI() {
    const ExtraDungeonDB* row = extraDungeonDB;
    if (!row) return;
    const PersistData& player = GX::pd;
    dungeon_ui::SetText(txt_name, row->dungeon_name);
    dungeon_ui::SetSprite(spr_icon, row->icon_name);
    dungeon_ui::SetText(txt_desc, row->data_desc);
    SetInfoNBossStat();
    SetUICost();
    SetUISpecialPoint();
    SetUIReward();
    dungeon_ui::SetShown(obj_lack_of_heroPoint, player.hero_point < row->dungeon_point);
    SetUIRank();
    // The run counter is hidden through its label's parent. A negative dungeon_type is practice
    // mode, where PlayDungeonPracticeMode fixes the count at 1.
    if (engine::Label* count = lb_enterCount.Get())
        if (engine::GameObject* counter = count->Owner().Parent()) counter->SetActive(row->dungeon_type >= 0);
    SetUIEnteringCount();
    SetDungeonLevel();
    SetDungeonDifficultyStars();
    // Exactly one of the two objects is shown. PlayDungeon repeats the same test, so this display
    // is not what blocks the entry.
    const bool cleared = IsClearedPreviousLevel();
    dungeon_ui::SetShown(obj_level_limit_info, cleared);
    dungeon_ui::SetShown(obj_level_limit_empty, !cleared);
    // The text names the level that has to be cleared first: for a row of level 5 it says 4.
    if (!cleared)
        dungeon_ui::SetText(lb_level_limit,
                            text::Format("[ffc300]{0}[-] 난이도 [ffe035]{1}단계[-]를 클리어해야 입장이 가능합니다.",
                                         row->dungeon_name, row->dungeon_level - 1));
    dungeon_ui::SetText(lb_warnings, "창고 부족시 아이템을 획득할 수 없습니다.\n창고를 비운 후 입장해 주세요.");
    dungeon_ui::SetText(lb_dungeon_free_count, std::to_string(player.free_dungeon_count));
    const PopDungeon* list = cParent.Get();
    // Hidden for the event list, as in SetUIRank. A popup opened without a list keeps the button.
    dungeon_ui::SetShown(obj_btn_ranking, !list || list->eDungeonType != GameType::E_DungeonType::EVENT);
    // Laid out last, after the visibility changes above.
    if (engine::Grid* grid = grid_info_ranking.Get()) grid->Reposition();
    if (engine::Grid* table = table_ranking.Get()) table->Reposition();
}

// Tab 0 is the information page and tab 1 the ranking page. Any other value would hide both and
// grey both buttons.
void PopDungeonEnter::SelectInfoOrRank(int tab) {
    dungeon_ui::SetShown(obj_dungeonInfo, tab == 0);
    dungeon_ui::SetShown(obj_rankInfo, tab == 1);
    GameDataDisplay::SetUISpriteGradient(spr_btnDungeonInfoBg.Get(), tab == 0 ? kTabOnTop : kTabOffTop,
                                         tab == 0 ? kTabOnBottom : kTabOffBottom);
    GameDataDisplay::SetUISpriteGradient(spr_btnRankInfoBg.Get(), tab == 1 ? kTabOnTop : kTabOffTop,
                                         tab == 1 ? kTabOnBottom : kTabOffBottom);
}

// Everything is hidden first, so the theme of a dungeon shown earlier does not stay visible under
// the new one.
void PopDungeonEnter::SetUIDungeonDiff() {
    for (const auto& bg : diffBGList)
        dungeon_ui::SetShown(bg, false);
    for (const auto& frame : diffIconEdgeList)
        dungeon_ui::SetShown(frame, false);
    if (!extraDungeonDB) return;
    const Theme* theme = &kOtherTheme;
    for (const Theme& t : kThemes)
        if (extraDungeonDB->dungeon_id == t.dungeonId) theme = &t;
    // The lists are filled outside this code and may be shorter than the theme expects; an index
    // past the end then shows no background instead of reading out of range.
    if (theme->background < static_cast<int>(diffBGList.size()))
        dungeon_ui::SetShown(diffBGList[static_cast<std::size_t>(theme->background)], true);
    if (theme->frame < static_cast<int>(diffIconEdgeList.size()))
        dungeon_ui::SetShown(diffIconEdgeList[static_cast<std::size_t>(theme->frame)], true);
    if (engine::Label* name = txt_name.Get()) {
        name->effectColor = GameDataDisplay::ToColor(theme->outline);
        name->color = GameDataDisplay::ToColor(theme->text);
    }
}

// The boss is found in steps: the row's start_index gives the stage entry, its BossKingName gives
// the unit, and the entry's weights scale the unit's base points. If a step fails, the score and
// point labels are already set and the three boss labels keep their text.
void PopDungeonEnter::SetInfoNBossStat() {
    const ExtraDungeonDB* row = extraDungeonDB;
    if (!row) return;
    const GameData& data = GX::gd;
    dungeon_ui::SetText(lb_max_point, text::Format("{0:n0}", row->dungeon_score));
    dungeon_ui::SetText(lb_dungeon_point, std::to_string(row->dungeon_point));
    const StageEntryDB* entry = data.dicExtraDungeonEntryDB.Find(row->start_index);
    if (!entry) return;
    const MonDB* boss = data.GetUnitMonDB(entry->BossKingName);
    if (!boss) return;
    dungeon_ui::SetText(lb_att, GetFormattedValue(Weighted(entry->BossKingAttWeight, boss->attack_point)));
    dungeon_ui::SetText(lb_def, GetFormattedValue(Weighted(entry->BossKingDefWeight, boss->defense_point)));
    dungeon_ui::SetText(lb_hp, GetFormattedValue(Weighted(entry->BossKingHpWeight, boss->health_point)));
}

// Writes at most two neighbouring units and cuts the rest without rounding. The unit texts come
// from the name table through UnitName.
std::string PopDungeonEnter::GetFormattedValue(std::int64_t v) {
    constexpr std::int64_t kTenThousand = 10'000, kHundredMillion = 100'000'000, kTrillion = 1'000'000'000'000;
    if (v >= kTrillion) {
        const std::int64_t r = v % kTrillion;
        // The second unit appears only if it is at least 1: 1,000,200,000,000 gives 1 and 2 with
        // their units, while 1,000,050,000,000 gives just the 1.
        if (r >= kHundredMillion)
            return text::Format("{0}{1}{2}{3}", v / kTrillion, UnitName("trillion"), r / kHundredMillion,
                                UnitName("onehundredmillion"));
        return text::Format("{0}{1}", v / kTrillion, UnitName("trillion"));
    }
    if (v >= kHundredMillion) {
        // For 123,456,789 the quotient is 1 and r is 23,456,789, which gives 2345 ten-thousands;
        // the last 6,789 is dropped.
        const std::int64_t r = v % kHundredMillion;
        if (r >= kTenThousand)
            return text::Format("{0}{1}{2}{3}", v / kHundredMillion, UnitName("onehundredmillion"), r / kTenThousand,
                                UnitName("tenthousands"));
        return text::Format("{0}{1}", v / kHundredMillion, UnitName("onehundredmillion"));
    }
    const std::int64_t r = v % kTenThousand;
    if (r != 0) {
        // Below ten thousand the plain digits are enough: 2345 stays "2345". From there on the
        // remainder follows the unit, so 12,345 becomes 1, the unit, 2345.
        if (v < kTenThousand && v > -kTenThousand) return std::to_string(v);
        return text::Format("{0}{1}{2}", v / kTenThousand, UnitName("tenthousands"), r);
    }
    return text::Format("{0}{1}", v / kTenThousand, UnitName("tenthousands"));
}

// All slots are hidden first, so a row with fewer rewards, or with no reward record, leaves none
// of the previous icons behind.
void PopDungeonEnter::SetUIReward() {
    for (const auto& slot : reward_slots)
        dungeon_ui::SetShown(slot, false);
    const NewRewardDB* reward = extraDungeonDB ? GX::gd->dicNewRewardDB.Find(extraDungeonDB->use_reward) : nullptr;
    if (reward) {
        // Only the first five entries are previewed, one slot each at most.
        constexpr std::size_t kPreviewEntries = 5;
        // Counts slots apart from entries, so skipped entries leave no gap: "a", "~", "b" go to
        // slots 0 and 1. A skipped entry still uses up one of the five previews.
        std::size_t next = 0;
        for (std::size_t i = 0; i < reward->reward.size() && i < kPreviewEntries; ++i) {
            const std::string& entry = reward->reward[i];
            if (entry == "~" || entry.empty() || next >= reward_slots.size()) continue;
            if (GenericItemSlot* slot = reward_slots[next++].Get()) {
                slot->Owner().SetActive(true);
                slot->ResetSlot();
                slot->SetSlot(entry, 0, ':');
            }
        }
    }
    if (engine::Grid* grid = grid_rewardSlot.Get()) grid->Reposition();
}

void PopDungeonEnter::SetUIRank() {
    const PopDungeon* list = cParent.Get();
    const bool eventList = list && list->eDungeonType == GameType::E_DungeonType::EVENT;
    // The ranking tab is withheld for event dungeons, for level 0 and while no row is set.
    DisableRank(eventList || !extraDungeonDB || extraDungeonDB->dungeon_level == 0);
    SetUIWarning();
}

void PopDungeonEnter::DisableRank(bool on) {
    dungeon_ui::SetShown(btn_rankInfo, !on);
}

// Shows one of two notices, depending on whether isDungeonRegRank is set. The size checks allow a
// popup that has fewer than two.
void PopDungeonEnter::SetUIWarning() {
    const bool ranked = GX::gd->isDungeonRegRank;
    if (warnings.size() > 0) dungeon_ui::SetShown(warnings[0], !ranked);
    if (warnings.size() > 1) dungeon_ui::SetShown(warnings[1], ranked);
}

void PopDungeonEnter::SetDungeonDifficultyStars() {
    const std::int32_t level = extraDungeonDB ? extraDungeonDB->dungeon_level : 0;
    // Level 3 lights stars 0, 1 and 2. The index is cast to signed because level 0 gives -1 here;
    // in an unsigned comparison that would light every star.
    for (std::size_t i = 0; i < obj_diff_stars.size(); ++i)
        dungeon_ui::SetShown(obj_diff_stars[i], static_cast<std::int32_t>(i) <= level - 1);
    if (engine::Grid* grid = grid_diff_stars.Get()) grid->Reposition();
}

// ---- the special reward -------------------------------------------------------------------------------------

void PopDungeonEnter::InitSpecialPoint() {
    // Does its work once per popup. Without the block the flag stays unset, which keeps
    // SetUISpecialPoint from drawing.
    if (bInitSpecialPoint) return;
    engine::GameObject* block = xSpecialPoint.Get();
    if (!block) return;
    // Fills a handle by child name, but leaves one that is already set. A GameObject handle takes
    // the child itself, any other type the component of that type on it.
    const auto find = [block]<class T>(engine::Handle<T>& field, const char* name) {
        if (field) return;
        if (engine::GameObject* child = block->FindChild(name)) {
            if constexpr (std::is_same_v<T, engine::GameObject>)
                field = child;
            else
                field = child->GetComponent<T>();
        }
    };
    find(lb_specialpoint_title, "lb_specialpoint_title");
    find(spr_specialpoint_gauge, "spr_specialpoint_gauge");
    find(lb_specialpoint_point, "lb_specialpoint_point");
    find(obj_specialpoint_complete, "obj_specialpoint_complete");
    find(lb_specialpoint_desc, "lb_specialpoint_desc");
    find(lb_specialpoint_text, "lb_specialpoint_text");
    bInitSpecialPoint = true;
    dungeon_ui::SetText(lb_specialpoint_title, "클리어 누적 달성시 장비 지급");
}

void PopDungeonEnter::SetUISpecialPoint() {
    dungeon_ui::SetShown(xSpecialPoint, false);
    const ExtraDungeonDB* row = extraDungeonDB;
    // A special_count of zero or less means there is no such reward; refusing it here also keeps
    // the gauge below from dividing by zero.
    if (!bInitSpecialPoint || !row || !GX::pd->listDungeonInfo.contains(row->dungeon_id) || row->special_count <= 0)
        return;
    dungeon_ui::SetShown(xSpecialPoint, true);
    const std::int32_t clears = GX::pd->GetClearCount(*row, row->dungeon_level);
    dungeon_ui::SetText(lb_specialpoint_point, text::Format("{0} / {1}", clears, row->special_count));
    // 3 clears of 10 fill 0.3 of the gauge; 12 of 10 are capped at 1, though the label still reads
    // "12 / 10".
    if (engine::Sprite* gauge = spr_specialpoint_gauge.Get())
        gauge->SetFillAmount(clears > row->special_count
                                 ? 1.0f
                                 : static_cast<float>(clears) / static_cast<float>(row->special_count));
    dungeon_ui::SetShown(obj_specialpoint_complete, clears >= row->special_count);
}

void PopDungeonEnter::OnClickGetSpecialReward() {
    const ExtraDungeonDB* row = extraDungeonDB;
    if (!row || GX::gd->IsConnecting()) return;
    // The click can arrive before the goal is reached, so the count is compared again before a
    // request goes out.
    if (GX::pd->GetClearCount(*row, row->dungeon_level) < row->special_count) return;
    // Registered before the request is sent, so the handler is in place when the reply arrives.
    VHRecvManager::Instance().callback_stage_get_special_reward.Set(
        Owner(), [this](const T_WEB_STAGE_GET_SPECIAL_REWARD& reply) { Callback_stage_get_special_reward(reply); });
    VHSendManager::Instance().VHStageGetSpecialReward(row->dungeon_id, row->dungeon_level);
}

// Stores the reply in the player data first and redraws last, so RefreshUI shows the new goods and
// clear count. Parts absent from the reply leave the stored values alone.
void PopDungeonEnter::Callback_stage_get_special_reward(const T_WEB_STAGE_GET_SPECIAL_REWARD& reply) {
    PersistData& player = GX::pd;
    if (reply.goods_data) {
        player.SetUserGoodsData(*reply.goods_data);
        if (reply.goods_data->client_goods_data && reply.goods_data->client_goods_data->add_goods)
            if (const auto& open = DungeonLinks::Current().openRewardType)
                open(*reply.goods_data->client_goods_data->add_goods);
    }
    if (extraDungeonDB && reply.tbl_user_dungeon_list)
        for (const auto& row : *reply.tbl_user_dungeon_list)
            if (row.dungeon_id == extraDungeonDB->dungeon_id) {
                // Just the clear count is taken over from the matching row; the other fields of
                // the stored record stay as they are.
                if (auto info = player.GetDungeonData(row.dungeon_id)) info->clear_count = row.clear_count;
                break;
            }
    RefreshUI();
}

// Registers the click handlers under their names, after those of the base.
void PopDungeonEnter::DeclareMethods(engine::MethodTable& m) {
    PopDungeonEnterBase::DeclareMethods(m);
    m.Add("OnClickDungeonInfo", &PopDungeonEnter::OnClickDungeonInfo);
    m.Add("OnClickRankingInfo", &PopDungeonEnter::OnClickRankingInfo);
    m.Add("OnClickRegRank", &PopDungeonEnter::OnClickRegRank);
    m.Add("OnClickGetSpecialReward", &PopDungeonEnter::OnClickGetSpecialReward);
}
