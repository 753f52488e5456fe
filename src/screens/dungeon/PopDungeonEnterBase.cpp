/*
 * Handles the working side of a dungeon entry popup: picking a level, picking and pricing a number
 * of runs, and entering. The arrows go through SetDataDungeonLevel to SetData, while the counter
 * changes gd's dungeonEnteringCount and calls RefreshUI. Entry runs from OnClickYes through the
 * checks of PlayDungeon to a request, whose reply stores the server's data, prepares the play
 * state and loads the game scene; practice runs skip the request. The label, the plus button and
 * the entry share one price calculation, MultiCostChecked. OnUpdate repeats held buttons and
 * watches for the daily reset.
 */
#include "screens/dungeon/PopDungeonEnterBase.h"

#include "data/GameData.h"
#include "data/UIDungeonResult.h"
#include "data/ZoneTables.h"
#include "engine/Engine.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeon.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopConfirmFunc.h"
#include "wire/StageRecords.h"

#include <algorithm>
#include <charconv>
#include <string_view>

using GameType::E_DungeonType;

namespace {

// Seconds between two repeats of a held plus; OnUpdate picks a shorter one as the count grows.
constexpr float kPlusSlow = 0.2f, kPlusMiddle = 0.12f, kPlusFast = 0.05f;
constexpr std::int32_t kNormalZone = 1; ///< the zone type of the zone stages (the tower's floors are 2)

MainScene* Lobby() {
    return GX::gd->GetMainSceneComponent();
}

/// Today's paid entries of a dungeon.
std::int32_t PaidToday(const std::string& dungeonId) {
    const auto& list = GX::pd->listDungeonInfo;
    const auto it = list.find(dungeonId);
    // A dungeon without a record, or with an empty one, counts as not entered today.
    return it == list.end() || !it->second ? 0 : it->second->daily_enter_count;
}

} // namespace

void PopDungeonEnterBase::OnCreate() {
    pd = &*GX::pd;
    gd = &*GX::gd;
}

// Without a parent list the popup counts as a raid. With a list and a row the row's own kind
// decides; with no row yet, the list's current type does.
std::int32_t PopDungeonEnterBase::ListKind() const {
    const PopDungeon* list = cParent.Get();
    if (!list) return static_cast<std::int32_t>(E_DungeonType::RAID);
    return static_cast<std::int32_t>(extraDungeonDB ? list->KindOf(*extraDungeonDB) : list->eDungeonType);
}

// ---- level and drawing -------------------------------------------------------------------------

void PopDungeonEnterBase::SetDataDungeonLevel(const std::string& dungeonId, std::int32_t level) {
    // Limits the level to the highest one known for the dungeon: asking for 7 where 5 is the top
    // opens 5. There is no lower limit here, so callers must not pass a level below the first.
    GameData& data = GX::gd;
    if (const std::int32_t* highest = data.dicExtraDungeonMaxLevel.Find(dungeonId))
        level = std::min(level, *highest);
    const std::string key = GameData::GetKeyExtraDungeonDB(dungeonId, level);
    data.extra_dungeon_key = key;
    // If no row has this key the popup stays on its former row, although extra_dungeon_key has
    // already changed.
    if (const ExtraDungeonDB* row = data.GetExtraDungeonDB(key)) SetData(*row);
}

void PopDungeonEnterBase::SetUICost() {
    if (!extraDungeonDB) return;
    const ExtraDungeonCostDB* fee = GX::gd->GetCurrExtraDungeonCostDB(extraDungeonDB->dungeon_id);
    if (!fee) return;
    if (const std::string* sprite = GX::gd->GetUIMoney_sprite_name(fee->CostType))
        dungeon_ui::SetSprite(spr_cost, *sprite);
}

void PopDungeonEnterBase::SetUIEnteringCount() {
    if (!extraDungeonDB) return;
    // Types below 1 show "0" without a price lookup. For the others a missing price row also shows
    // 0, because multiCost turns it into 0.
    dungeon_ui::SetText(txt_ticketNum, extraDungeonDB->dungeon_type < 1 ? "0" : std::to_string(multiCost()));
    dungeon_ui::SetText(lb_enterCount, std::to_string(GX::gd->dungeonEnteringCount));
}

void PopDungeonEnterBase::SetDungeonLevel() {
    if (!extraDungeonDB) return;
    // Event dungeons have no difficulty display, so its object is hidden; the other types turn it
    // back on below.
    if (extraDungeonDB->dungeon_type == static_cast<std::int32_t>(E_DungeonType::EVENT)) {
        dungeon_ui::SetShown(obj_difficulty, false);
        return;
    }
    dungeon_ui::SetText(txt_difficulty, GX::gd->GetDifficultyName(extraDungeonDB->dungeon_level).value_or(""));
    GameDataDisplay::SetColorDifficulty(txt_difficulty.Get(), extraDungeonDB->dungeon_level);
    dungeon_ui::SetShown(obj_difficulty, true);
}

// Reads entries separated by "/", where the part before "=" is the level. "1=30/x/3=12" gives 3:
// the entry x is no number and is skipped. Null, empty or unreadable text gives 0.
std::int32_t PopDungeonEnterBase::GetClearedLevel(const std::string* clearText) {
    if (!clearText || clearText->empty()) return 0;
    std::int32_t highest = 0;
    std::string_view rest = *clearText;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view entry = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (entry.empty()) continue;
        const std::string_view level = entry.substr(0, entry.find('='));
        std::int32_t n = 0;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), n);
        // The whole part must be a number, so "3a" is skipped rather than read as 3.
        if (error == std::errc() && end == level.data() + level.size()) highest = std::max(highest, n);
    }
    return highest;
}

bool PopDungeonEnterBase::IsClearedPreviousLevel() const {
    if (!extraDungeonDB) return false;
    const auto info = GX::pd->GetDungeonData(extraDungeonDB->dungeon_id);
    // Level 4 needs a highest cleared level of 3 or more. Levels 0 and 1 pass without any record,
    // since the highest level is then 0.
    return GetClearedLevel(info ? &info->clear_data : nullptr) >= extraDungeonDB->dungeon_level - 1;
}

// ---- the cost of the chosen runs ---------------------------------------------------------------

std::optional<std::int64_t> PopDungeonEnterBase::TotalPrice(const std::string& dungeonId, std::int32_t n) {
    // Gives the price of the first n paid entries of a day. With rows for entries 1 to 3, costs
    // 10, 20, 30 and totals 10, 30, 60, five entries cost 60 + 2 * 30 = 120. Zero entries cost
    // nothing, even for a dungeon without rows.
    if (n <= 0) return 0;
    const GameData& data = GX::gd;
    // The last entry that has a price of its own; later entries repeat its cost.
    std::int32_t highest = 0;
    for (const auto& row : data.listExtraDungeonCostDB)
        if (row.DungeonId == dungeonId) highest = std::max(highest, row.ResetCount);
    const std::int32_t priced = std::min(n, highest);
    const ExtraDungeonCostDB* last = nullptr;
    for (std::int32_t count = 1; count <= priced; ++count) {
        last = data.GetExtraDungeonCostDB(dungeonId, count);
        // The row's own count is compared too, so a row returned for another count is treated as
        // missing. Checking each count from 1 up is what finds the gap.
        if (!last || last->ResetCount != count) return std::nullopt; // a gap in the rows
    }
    if (!last) return std::nullopt; // no rows at all
    // Widened to 64 bits before multiplying, so many extra runs do not overflow 32 bits.
    return last->TotalCostValue + static_cast<std::int64_t>(n - highest > 0 ? n - highest : 0) * last->CostValue;
}

// An empty result means the price is unknown, which is different from 0, nothing to pay. Callers
// that let the player enter must refuse the empty one.
std::optional<std::int64_t> PopDungeonEnterBase::MultiCostChecked() const {
    if (!extraDungeonDB) return 0;
    // Free entries are used up first, and just the rest is priced: 3 chosen runs with 1 free entry
    // leave k = 2.
    const std::int32_t k = GX::gd->dungeonEnteringCount - GX::pd->free_dungeon_count;
    if (k < 1) return 0;
    const std::string& id = extraDungeonDB->dungeon_id;
    const std::int32_t e = PaidToday(id);
    const auto upTo = TotalPrice(id, e + k);
    const auto before = TotalPrice(id, e);
    if (!upTo || !before) {
        platform::Log::Error("ExtraDungeonCostDB has no row for dungeon " + id + " up to entry " +
                             std::to_string(e + k));
        return std::nullopt;
    }
    // The difference of two running totals prices the runs from e + 1 to e + k. With the totals
    // 10, 30, 60, one entry already paid and k = 2, that is 60 - 10 = 50.
    return *upTo - *before;
}

std::int64_t PopDungeonEnterBase::multiCost() const {
    // For display: an unknown price becomes 0 here, so decisions use MultiCostChecked instead.
    return MultiCostChecked().value_or(0);
}

// ---- the run counter ---------------------------------------------------------------------------------

void PopDungeonEnterBase::OnClickPlus() {
    if (!extraDungeonDB) return;
    GameData& data = GX::gd;
    // Raised before pricing, because MultiCostChecked reads the count from gd; a refusal takes it
    // back below.
    ++data.dungeonEnteringCount;
    const ExtraDungeonCostDB* fee = data.GetCurrExtraDungeonCostDB(extraDungeonDB->dungeon_id);
    const auto cost = MultiCostChecked();
    // A run that needs a missing price row is refused like a run the player cannot pay.
    if (!cost || (*cost > 0 && (!fee || *cost > GX::pd->GetOwnMoney(fee->CostType)))) {
        data.dungeonEnteringCount = std::max(1, data.dungeonEnteringCount - 1);
        // The message needs a known price and currency, so a run refused for a missing price row
        // is taken back silently.
        if (cost && fee) data.ShowMessage_not_enough_money(fee->CostType, Lobby());
        // Ends a held plus when the refusal comes from a repeat in OnUpdate; otherwise the message
        // would come up again with the next repeat.
        bPlus = bPlusTime = false;
    }
    RefreshUI();
}

void PopDungeonEnterBase::OnClickMinus() {
    GameData& data = GX::gd;
    // The count never goes below 1, so a held minus just stays there.
    data.dungeonEnteringCount = std::max(1, data.dungeonEnteringCount - 1);
    RefreshUI();
}

// A press counts as one click at once; the timer then measures the hold from zero.
void PopDungeonEnterBase::OnPressPlus() {
    OnClickPlus();
    fPlustime = 0.0f;
    bPlusTime = false;
    bPlus = true;
}

void PopDungeonEnterBase::OnReleasePlus() {
    fPlustime = 0.0f;
    bPlus = bPlusTime = false;
}

void PopDungeonEnterBase::OnPressMinus() {
    OnClickMinus();
    // The timer is shared with the plus button, so each press starts it again.
    fPlustime = 0.0f;
    bMinusTime = false;
    bMinus = true;
}

void PopDungeonEnterBase::OnReleaseMinus() {
    fPlustime = 0.0f;
    bMinus = bMinusTime = false;
}

void PopDungeonEnterBase::OnUpdate() {
    // Frame time is summed up, which keeps the repeat speed independent of the frame rate.
    const float dt = GetEngine().GetTime().DeltaTime();
    if (GetEngine().GetInput().TouchCount() >= 2) {
        // A second finger stops a held plus; a held minus goes on.
        if (bPlus) fPlustime = 0.0f;
        bPlus = bPlusTime = false;
    }
    if (bPlus) {
        fPlustime += dt;
        // The timer is not reset when the hold delay passes, so the delay already counts towards
        // the first repeat interval.
        if (fPlustime > kHoldDelay) bPlusTime = true;
        if (bPlusTime) {
            const std::int32_t count = GX::gd->dungeonEnteringCount;
            // Up to a count of 10 a repeat takes 0.2 seconds, from 11 to 35 it takes 0.12, and
            // from 36 on 0.05.
            const float interval = count < 11 ? kPlusSlow : count < 36 ? kPlusMiddle : kPlusFast;
            if (fPlustime > interval) {
                fPlustime = 0.0f;
                OnClickPlus();
            }
        }
    }
    if (bMinus) {
        fPlustime += dt;
        // Unlike plus, the first repeat comes exactly when the delay passes, and later ones follow
        // at one fixed period.
        if (!bMinusTime) {
            if (fPlustime > kHoldDelay) {
                bMinusTime = true;
                fPlustime = 0.0f;
                OnClickMinus();
            }
        } else if (fPlustime > kMinusPeriod) {
            fPlustime = 0.0f;
            OnClickMinus();
        }
    }
    // The free entries reset at the day's reset time: the lobby data is asked for again.
    currRefreshTime += dt;
    // The reset time is compared once per refreshTime rather than each frame, which also spaces
    // out the requests while the stored reset time is still in the past.
    if (currRefreshTime > refreshTime) {
        currRefreshTime = 0.0f;
        if (GX::pd->next_reset_dungeon_time < MgrTime::Instance().GetCurrentTime())
            if (const auto& refresh = DungeonLinks::Current().refreshLobby) refresh();
    }
}

// ---- level arrows ---------------------------------------------------------------------------------------

void PopDungeonEnterBase::OnClickLevelLeft() {
    // Steps down and wraps to the top level. The lowest level is 1 for daily dungeons and 0 for
    // the others, so with a top of 5 a daily dungeon goes from 1 to 5.
    if (!extraDungeonDB) return;
    const std::string id = extraDungeonDB->dungeon_id;
    const std::int32_t* highest = GX::gd->dicExtraDungeonMaxLevel.Find(id);
    const std::int32_t top = highest ? *highest : extraDungeonDB->dungeon_level;
    const bool daily = ListKind() == static_cast<std::int32_t>(E_DungeonType::DAILY);
    std::int32_t level = extraDungeonDB->dungeon_level - 1;
    if (level < (daily ? 1 : 0)) level = top;
    SetDataDungeonLevel(id, level);
    // Saved after the switch, so that the list also knows the level chosen here.
    if (PopDungeon* list = cParent.Get()) list->SaveDifficulty(id, level);
}

void PopDungeonEnterBase::OnClickLevelRight() {
    if (!extraDungeonDB) return;
    const std::string id = extraDungeonDB->dungeon_id;
    const std::int32_t* highest = GX::gd->dicExtraDungeonMaxLevel.Find(id);
    // Without a known top level the current one counts as the top, so this arrow then wraps to the
    // lowest level.
    const std::int32_t top = highest ? *highest : extraDungeonDB->dungeon_level;
    const bool daily = ListKind() == static_cast<std::int32_t>(E_DungeonType::DAILY);
    std::int32_t level = extraDungeonDB->dungeon_level + 1;
    if (level > top) level = daily ? 1 : 0;
    SetDataDungeonLevel(id, level);
    if (PopDungeon* list = cParent.Get()) list->SaveDifficulty(id, level);
}

// ---- entry -------------------------------------------------------------------------------------------------

void PopDungeonEnterBase::OnClickYes() {
    // While a request is under way the click is dropped, which keeps a double click from entering
    // twice.
    if (GX::gd->IsConnecting()) return;
    PlayDungeon();
}

void PopDungeonEnterBase::PlayDungeon() {
    if (!extraDungeonDB) return;
    // Tested before the practice branch, so practice runs need the previous level as well.
    if (!IsClearedPreviousLevel()) {
        dungeon_ui::Toast("이전 단계를 클리어해야합니다.");
        return;
    }
    PersistData& player = GX::pd;
    // A negative type is a practice run: no cost check, no request and no confirmation. The flag
    // is set on both paths, because the value from an earlier run would otherwise remain.
    if (extraDungeonDB->dungeon_type < 0) {
        player.isPracticeMode = true;
        PlayDungeonPracticeMode();
        return;
    }
    player.isPracticeMode = false;
    GameData& data = GX::gd;
    if (!data.IsEnoughDungeonEnterCost(extraDungeonDB, Lobby())) return;
    const auto cost = MultiCostChecked();
    if (!cost) return; // a price row is missing: refused like the entry check refuses
    // Registered ahead of both ways to send, the free entry right below and the confirmed one
    // later.
    VHRecvManager::Instance().callback_stage_enter_dungeon.Set(
        Owner(), [this](const T_WEB_STAGE_ENTER_DUNGEON& reply) { CallbackPlayDungeon(reply); });
    // A free entry is sent at once, since there is no price to confirm.
    if (player.free_dungeon_count > 0) {
        SendEnter(1);
        return;
    }
    const auto& confirmPopup = DungeonLinks::Current().confirmPopup;
    PopConfirmFunc* confirm = confirmPopup ? confirmPopup() : nullptr;
    if (!confirm) return;
    const ExtraDungeonCostDB* fee = data.GetCurrExtraDungeonCostDB(extraDungeonDB->dungeon_id);
    confirm->Open();
    confirm->SetTitle("입장확인");
    confirm->SetDesc(data.GetTxt("TXT_ENTER"));
    confirm->SetIcon(extraDungeonDB->icon_name);
    if (fee) confirm->SetCost(*cost, fee->CostType);
    // The confirmation can stay open for any time, so its callback checks that this popup still
    // exists and that no other request has started since.
    const engine::Handle<PopDungeonEnterBase> self(this);
    confirm->callback_void_yes = [self] {
        if (PopDungeonEnterBase* popup = self.Get(); popup && !GX::gd->IsConnecting()) popup->SendEnter(0);
    };
}

void PopDungeonEnterBase::SendEnter(int isFree) {
    if (!extraDungeonDB) return;
    VHSendManager::Instance().VHStageEnterDungeon(extraDungeonDB->dungeon_id, extraDungeonDB->dungeon_level, isFree);
}

void PopDungeonEnterBase::PlayDungeonAutomatically() {
    // Enters the dungeon again that InitPlayData stored last, without SetData and so without a
    // redraw. The checks of PlayDungeon still apply.
    if (const ExtraDungeonDB* row = GX::gd->dungeonEnteringDB) {
        extraDungeonDB = row;
        PlayDungeon();
    }
}

void PopDungeonEnterBase::PlayDungeonPracticeMode() {
    GX::gd->dungeonEnteringCount = 1;
    // The play state has to be complete before the scene is loaded.
    InitPlayData();
    if (const auto& load = DungeonLinks::Current().loadGameScene) load();
    Close();
}

// The reply is stored first, then the play state is built and the scene loaded. Lists absent from
// the reply are passed on as null pointers.
void PopDungeonEnterBase::CallbackPlayDungeon(const T_WEB_STAGE_ENTER_DUNGEON& reply) {
    PersistData& player = GX::pd;
    const auto* users = reply.tbl_user_dungeon_list ? &*reply.tbl_user_dungeon_list : nullptr;
    player.SetDungeonInfoList(reply.tbl_server_dungeon_open_list ? &*reply.tbl_server_dungeon_open_list : nullptr,
                              users);
    // The drop reward is taken from the first row, so an empty list must not get here.
    if (users && !users->empty()) player.SetDungeonDropReward(&users->front().reward_id);
    if (reply.goods_data) player.SetUserGoodsData(*reply.goods_data);
    InitPlayData();
    if (const auto& load = DungeonLinks::Current().loadGameScene) load();
    Close();
}

void PopDungeonEnterBase::InitPlayData() {
    if (!extraDungeonDB) return;
    GameData& data = GX::gd;
    GX::pd->dungeon_point = extraDungeonDB->dungeon_point;
    data.isResultMode = false;
    data.dungeonType = ListKind();
    // Also remembered for PlayDungeonAutomatically. It is set before ProcessDungeonEnter and
    // GetExtraDungeonEntry, which are not given the row.
    data.dungeonEnteringDB = extraDungeonDB;
    // The result object is created on the first run and reused afterwards, with Init called for
    // each run.
    if (!data.ui_dungeonResult) data.ui_dungeonResult = std::make_shared<UIDungeonResult>();
    data.ui_dungeonResult->Init();
    data.ProcessDungeonEnter();
    const StageEntryDB* entry = data.GetExtraDungeonEntry();
    // Without an entry, or with UseEntryPrefab below 1, the run is a wave dungeon.
    data.stageMode = entry && entry->UseEntryPrefab >= 1 ? GameType::E_StageMode::EXTRA_DUNGEON_PREFAB
                                                         : GameType::E_StageMode::EXTRA_DUNGEON;
    // A wave dungeon draws its waves, HUD, NPCs and mystery box from the zone row of the
    // current zone, which is empty after login and a tower floor after a tower run: it
    // plays in the zone the player last played.
    PersistData& player = GX::pd;
    const ZoneDB* zone = data.dicZoneDB.Find(player.current_zone_id);
    // Prefab dungeons keep the current zone, and so does a wave dungeon whose zone exists and is
    // of the normal type.
    if (data.stageMode == GameType::E_StageMode::EXTRA_DUNGEON && (!zone || zone->zone_type != kNormalZone)) {
        player.current_zone_id = data.SettingsGetString("currPlayingZone", "ZN_001");
        platform::Log::Message("wave dungeon " + extraDungeonDB->dungeon_id + " plays in zone " +
                               player.current_zone_id);
    }
}

void PopDungeonEnterBase::SetStageInfoAndGoGameScene() {
    // Loads the scene for a normal stage, without the dungeon setup of InitPlayData.
    GX::gd->stageMode = GameType::E_StageMode::NORMAL;
    if (const auto& load = DungeonLinks::Current().loadGameScene) load();
    Close();
}

void PopDungeonEnterBase::OnClickNo() {
    // Clicks are ignored while a popup fade holds the lock.
    if (PopAnimCtrl::isAnimLock) return;
    Close();
}

void PopDungeonEnterBase::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickYes", &PopDungeonEnterBase::OnClickYes);
    m.Add("OnClickNo", &PopDungeonEnterBase::OnClickNo);
    m.Add("OnClickPlus", &PopDungeonEnterBase::OnClickPlus);
    m.Add("OnClickMinus", &PopDungeonEnterBase::OnClickMinus);
    // Press and release belong together: the release clears the flag that keeps OnUpdate
    // repeating.
    m.Add("OnPressPlus", &PopDungeonEnterBase::OnPressPlus);
    m.Add("OnReleasePlus", &PopDungeonEnterBase::OnReleasePlus);
    m.Add("OnPressMinus", &PopDungeonEnterBase::OnPressMinus);
    m.Add("OnReleaseMinus", &PopDungeonEnterBase::OnReleaseMinus);
    m.Add("OnClickLevelLeft", &PopDungeonEnterBase::OnClickLevelLeft);
    m.Add("OnClickLevelRight", &PopDungeonEnterBase::OnClickLevelRight);
}
