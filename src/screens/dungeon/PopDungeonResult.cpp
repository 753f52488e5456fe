/*
 * Shows the outcome of the last dungeon or tower run and adds up its rewards for the slots. OpenUI
 * activates the popup, sets the closing callback and calls SetData, which picks the dungeon or
 * tower row from the result flags in the shared game data. RefreshUI then draws the texts and has
 * SetUIReward turn the goods strings into a tally and the tally into slots. Hiding the popup
 * empties the shared list of runs.
 */
#include "screens/dungeon/PopDungeonResult.h"

#include "data/GameData.h"
#include "data/GoodsTables.h"
#include "data/UIDungeonResult.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "platform/Text.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeonEnterDaily.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Empty parts are kept: "a::b" gives "a", "" and "b". Text without a colon comes back as one part,
// so the result is never empty.
std::vector<std::string> SplitColons(const std::string& goods) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = goods.find(':', from)) != std::string::npos; from = at + 1)
        parts.push_back(goods.substr(from, at - from));
    parts.push_back(goods.substr(from));
    return parts;
}

/// Adds to a tally entry, held at the 64-bit bounds instead of wrapping.
void AddHeld(std::int64_t& sum, std::int64_t amount) {
    // The builtin stores the wrapped sum when it overflows, so it is replaced at once. The sign of
    // the amount tells which bound was crossed.
    if (__builtin_add_overflow(sum, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace

void PopDungeonResult::OnCreate() {
    gd = &*GX::gd;
}

void PopDungeonResult::OnShow() {
    PopBase::OnShow();
    if (!snd_result.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_result, GX::pd->sfxVolume);
    dungeon_ui::SetText(lb_countdown, "");
}

void PopDungeonResult::OnHide() {
    // SetUIReward prefers this list over the single result, so runs left here would be drawn again
    // in place of a later result.
    GX::gd->list_dungeonResult.clear();
}

void PopDungeonResult::OpenUI(bool record) {
    Owner().SetActive(true);
    closeCallBack = [this] { CloseCall(); };
    SetData(record);
}

// Both rows and the tower flag are reset first, so nothing of an earlier result stays. Dungeon
// mode wins if both flags are set. A missing key or row leaves the pointer null, which the drawing
// code checks.
void PopDungeonResult::SetData(bool record) {
    const GameData& data = GX::gd;
    dungeonDB = nullptr;
    ChallengeTowerDB = nullptr;
    bChallengeTower = false;
    if (data.isResultMode) {
        if (data.extra_dungeon_key) dungeonDB = data.GetExtraDungeonDB(*data.extra_dungeon_key);
    } else if (data.isChallengeTowerResultMode) {
        bChallengeTower = true;
        if (data.ChallengeTower_Key) ChallengeTowerDB = data.dicZoneDB.Find(*data.ChallengeTower_Key);
    }
    bRecord = record;
    RefreshUI();
}

void PopDungeonResult::RefreshUI() {
    const GameData& data = GX::gd;
    if (bChallengeTower) {
        dungeon_ui::SetText(txt_name, ChallengeTowerDB ? ChallengeTowerDB->zone_name : std::string());
    } else if (dungeonDB) {
        // A level below 1 means the dungeon has no difficulty to show, so only its name is
        // written.
        dungeon_ui::SetText(txt_name, dungeonDB->dungeon_level < 1
                                          ? dungeonDB->dungeon_name
                                          : dungeonDB->dungeon_name + " - " +
                                                data.GetDifficultyName(dungeonDB->dungeon_level).value_or(""));
    }
    dungeon_ui::SetShown(obj_btnReplay, !bChallengeTower && dungeonDB);
    dungeon_ui::SetShown(obj_record, bRecord);
    if (bRecord) {
        const UIDungeonResult* result = data.ui_dungeonResult.get();
        dungeon_ui::SetText(txt_score, std::to_string(result ? result->score : 0));
        // Rank 0 stands for no place and is drawn as "-", as is a missing result; the score of a
        // missing result is 0.
        dungeon_ui::SetText(txt_rank, result && result->rank != 0 ? std::to_string(result->rank) : "-");
        // The fraction is cut off, not rounded: 83.9 seconds are shown as 83.
        dungeon_ui::SetText(txt_time, GameDataDisplay::GetTimeMinSec(
                                          static_cast<std::int64_t>(std::trunc(data.playDungeonSecTime))));
    }
    SetUIReward();
    SetUICountDown();
}

void PopDungeonResult::SetUIReward() {
    // Slots are emptied and hidden first, because the loop below only switches on as many as there
    // are rewards.
    for (const auto& slot : slotsReward)
        if (GenericItemSlot* s = slot.Get()) {
            s->ResetSlot();
            s->Owner().SetActive(false);
        }
    const GameData& data = GX::gd;
    // Runs played in a row are tallied from the list; the goods of the single result are used only
    // when that list is empty, so the two are never added together.
    if (!data.list_dungeonResult.empty()) {
        for (const auto& run : data.list_dungeonResult)
            Rewarddivision(run);
    } else if (data.ui_dungeonResult && !data.ui_dungeonResult->add_goods.empty()) {
        Rewarddivision(data.ui_dungeonResult->add_goods);
    }
    // Entries beyond the slots are left out; a sum beyond a slot's 32-bit count is held there.
    std::size_t j = 0;
    for (const auto& [key, amount] : dicReward) {
        if (j >= slotsReward.size()) break;
        GenericItemSlot* slot = slotsReward[j++].Get();
        if (!slot) continue;
        const std::int64_t shown = std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max());
        slot->SetSlot(key, static_cast<std::int32_t>(shown), ':');
        slot->Owner().SetActive(true);
    }
    if (engine::Grid* grid = grid_reward.Get()) grid->Reposition();
}

// Goods whose kind is in dicMatInfoDB are summed by amount. Of the rest only boxes count, one for
// each entry, and other goods are left out.
void PopDungeonResult::Rewarddivision(const std::vector<std::string>& goods) {
    const GameData& data = GX::gd;
    for (const std::string& g : goods) {
        const std::string kind = PersistData::GetGoodsType(g);
        if (data.dicMatInfoDB.Find(kind)) {
            const std::string value = PersistData::GetGoodsValue(g);
            std::int64_t amount = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
            // The whole text has to be a number. "12x" stops at the x and is skipped, as are an
            // empty text and a value too large for 64 bits.
            if (error != std::errc() || end != value.data() + value.size()) continue; // a malformed amount
            if (std::int64_t* sum = dicReward.Find(kind))
                AddHeld(*sum, amount);
            else
                dicReward.TryAdd(kind, amount);
            continue;
        }
        if (kind != "box") continue;
        const auto parts = SplitColons(g);
        if (parts.size() < 3) continue;
        // The key names the sort of box, so equal boxes share a slot. "box:A:3:7" becomes "A:3:7",
        // while "box:JWRand:5:2" becomes "JWRand:5" because the fourth part is ignored for that
        // kind.
        const std::string key = parts[1] == "JWRand" || parts.size() < 4
                                    ? parts[1] + ":" + parts[2]
                                    : parts[1] + ":" + parts[2] + ":" + parts[3];
        // Three entries with the same key end as one slot with the count 3.
        if (std::int64_t* sum = dicReward.Find(key))
            AddHeld(*sum, 1);
        else
            dicReward.TryAdd(key, 1);
    }
}

void PopDungeonResult::SetUICountDown() {
    dungeon_ui::SetText(lb_countdown, "");
}

void PopDungeonResult::OnClickOk() {
    // CloseCall deactivates the object, so a further click after that does nothing.
    if (!Owner().ActiveSelf()) return;
    Close();
}

void PopDungeonResult::OnClickReplay() {
    // The same conditions that show the replay button are tested again here. The replay itself
    // starts only from the yes button of the popup opened below.
    if (!Owner().ActiveInHierarchy() || bChallengeTower || !dungeonDB) return;
    if (PopDungeonContinue* replay = cPopDungeonContinue.Get()) replay->Owner().SetActive(true);
}

void PopDungeonResult::CloseCall() {
    closeCallBack = nullptr;
    // The popup leaves the stack before showStuffs runs; the other way round, a popup pushed by
    // that call would be the one removed.
    PopStack::Pop();
    if (const auto& next = DungeonLinks::Current().showStuffs) next();
    Owner().SetActive(false);
}

void PopDungeonResult::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopDungeonResult::OnClickOk);
    m.Add("OnClickReplay", &PopDungeonResult::OnClickReplay);
}
