// Zone and tower progress, dungeon progress, the drop list of the stage being
// entered, the damage-label option and the monthly-pass defaults.

#include "state/OpenManager.h"
#include "data/GameData.h"
#include "data/DungeonTables.h"
#include "data/ZoneTables.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
// Random-box entries of one reward are capped as money amounts are.
constexpr std::int32_t kMaxDropCount = 25;
constexpr std::int32_t kSecondsPerDay = 86400;
} // namespace

// ---- zones and tower ----------------------------------------------------------------------------

void PersistData::NotifyZonesChanged() {
    OpenManager::Instance().CheckStatus_open();
}

// Steps from one zone id to another by number and returns curr itself when there is no such zone,
// so callers at either end stay where they are. The prefix needs at least two characters, because
// its second one is read. With prefix "ZN_", "ZN_12" and step 1 look up the id that FormatStageId
// builds for 13.
std::string PersistData::NeighbourId(std::string_view curr, std::string_view prefix,
                                     std::int32_t step) const {
    std::string_view rest = curr;
    while (!rest.empty() && (rest.front() == 'Z' || rest.front() == prefix[1] || rest.front() == '_'))
        rest.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole remainder must be a number; an id with trailing letters, or with nothing after its
    // prefix, is returned unchanged.
    if (rest.empty() || ec != std::errc{} || end != rest.data() + rest.size()) return std::string(curr);
    const std::string id = state::FormatStageId(prefix, number + step);
    return GX::gd->dicZoneDB.ContainsKey(id) ? id : std::string(curr);
}

// Reads "zone=count" pieces. In "A=3/B=1", zone B gives 1 and an unlisted zone 0. The first piece
// for the zone decides, and a missing or unreadable count is 0.
std::int32_t PersistData::ClearCountIn(std::string_view towerClearText, std::string_view zoneId) {
    for (std::string_view piece : state::Split(towerClearText, '/', true)) {
        const auto parts = state::Split(piece, '=', true);
        if (parts[0] != zoneId) continue;
        return parts.size() > 1 ? state::ParseInt32(parts[1]).value_or(0) : 0;
    }
    return 0;
}

// Counts pieces without looking inside them: "a/b/c" gives 3, and "a/b/" gives 2 because the empty
// piece after a trailing slash is not a floor. Empty text and "~" mean no floors.
std::int32_t PersistData::ClearFloorsIn(std::string_view towerClearText) {
    const auto pieces = state::Split(towerClearText, '/', true);
    if (pieces.front().empty() || pieces.front() == "~") return 0;
    const auto n = static_cast<std::int32_t>(pieces.size());
    return pieces.back().empty() ? n - 1 : n;
}

// Walks down from count to the nearest number with a cost row. With rows 1 to 5, a count of 8
// gives 5 and a count of 3 gives 3; without a match, or for a negative count, the result is 0.
std::int32_t PersistData::IsChallengeTowerMaxEnterCostCount(std::string_view zoneId,
                                                            std::int32_t count) const {
    const auto& rows = GX::gd->dicChallengeTowerReenterCostDB;
    for (std::int32_t i = count; i >= 0; --i)
        if (rows.ContainsKey(std::string(zoneId) + "_" + std::to_string(i))) return i;
    return 0;
}

// Only a stored 1 means on; a missing setting reads as off.
bool PersistData::AutoZonePlay() const {
    return platform::SettingsStore::Current().GetInt("autoZonePlay", 0) == 1;
}

void PersistData::AutoZonePlay(bool on) {
    platform::SettingsStore::Current().SetInt("autoZonePlay", on ? 1 : 0);
}

// ---- dungeons -------------------------------------------------------------------------------------

std::shared_ptr<DungeonInfo> PersistData::GetDungeonData(std::string_view dungeonId) const {
    auto it = listDungeonInfo.find(dungeonId);
    return it == listDungeonInfo.end() ? nullptr : it->second;
}

// Takes the snapshot that RemoveClosedExtraDungeon compares against, so it has to run before the
// clears whose unlocks should be noticed. Only level 1 rows are considered, as opening is decided
// per dungeon.
void PersistData::ClearAndAddClosedExtraDungeon() {
    listClosedExtradDungeon.clear();
    for (const auto& [key, row] : GX::gd->extraDungeonDBDic)
        if (row.dungeon_level == 1 && !IsOpenedDungeon(row))
            listClosedExtradDungeon.push_back(row.dungeon_id);
}

// Reports dungeons that were closed at the snapshot and are open now. Erasing the id means a
// second call does not report it again. The loop walks the table, not the closed list, so the
// erase cannot disturb it.
void PersistData::RemoveClosedExtraDungeon() {
    for (const auto& [key, row] : GX::gd->extraDungeonDBDic) {
        if (row.dungeon_level != 1) continue;
        auto it = std::find(listClosedExtradDungeon.begin(), listClosedExtradDungeon.end(), row.dungeon_id);
        if (it == listClosedExtradDungeon.end() || !IsOpenedDungeon(row)) continue;
        listClosedExtradDungeon.erase(it);
        GX::gd->AddDungeonOpenedList(row.dungeon_id);
    }
}

// "~" means no prerequisite. Otherwise open_value names another dungeon, which must have been
// cleared at least once at level 3; a name without a level 1 row keeps this one closed.
bool PersistData::IsOpenedDungeon(const ExtraDungeonDB& row) const {
    if (row.open_value == "~") return true;
    const ExtraDungeonDB* prerequisite = GX::gd->GetExtraDungeonDB(row.open_value, 1);
    if (prerequisite == nullptr) return false;
    return GetClearCount(*prerequisite, 3) > 0;
}

// Looks up one level in "level=count" pieces: with "1=4/3=2", level 3 gives 2 and level 2 gives 0.
// The level asked for is the argument; the row supplies only the dungeon id.
std::int32_t PersistData::GetClearCount(const ExtraDungeonDB& row, std::int32_t dungeonLevel) const {
    // A dungeon the lists have not delivered counts no clears.
    const auto info = GetDungeonData(row.dungeon_id);
    if (!info || info->clear_count.empty()) return 0;
    for (std::string_view piece : state::Split(info->clear_count, '/', false)) {
        const auto parts = state::Split(piece, '=', false);
        // An unreadable level parses to an empty optional, which equals no number, so the piece is
        // skipped.
        if (parts.size() != 2 || state::ParseInt32(parts[0]) != dungeonLevel) continue;
        return state::ParseInt32(parts[1]).value_or(0);
    }
    return 0;
}

float PersistData::GetClearTime(const ExtraDungeonDB& row, std::int32_t dungeonLevel) const {
    const auto info = GetDungeonData(row.dungeon_id);
    if (!info || info->clear_data.empty()) return 0.0f;
    for (std::string_view piece : state::Split(info->clear_data, '/', false)) {
        const auto parts = state::Split(piece, '=', true);
        if (state::ParseInt32(parts[0]) != dungeonLevel) continue;
        const auto time = parts.size() > 1 ? state::ParseFloat(parts[1]) : std::nullopt;
        // A time that is missing, unreadable or not a number becomes 0, the same answer as for a
        // level without an entry. NaN is filtered because comparisons with it are false and would
        // upset later checks.
        return time && !std::isnan(*time) ? *time : 0.0f;
    }
    return 0.0f;
}

// Turns "reward=count" pieces into drops. "ERand:4=2/gold=300" gives two ERAND entries of value 4,
// each keeping "ERand:4" as its id, and one MONEY entry whose value is cut to 25.
void PersistData::SetDungeonDropReward(const std::string* rewardText) {
    using GameType::E_RewardType;
    // Cleared before the null test, so a stage without reward text does not show the drops of the
    // previous one.
    list_dungeonBoxData.clear();
    if (rewardText == nullptr) return;
    for (std::string_view piece : state::Split(*rewardText, '/', false)) {
        const auto parts = state::Split(piece, '=', false);
        if (parts.size() < 2) continue; // an entry without a count brings nothing
        const std::string type(parts[0]);
        const auto count = state::ParseInt32(parts[1]);
        // Unreadable, zero and negative counts add no entry.
        if (!count || *count <= 0) continue;
        const bool equipBox = type.starts_with("ERand");
        if (equipBox || type.starts_with("JWRand")) {
            const auto goods = state::Split(type, ':', true);
            const auto value = goods.size() > 1 ? state::ParseInt32(goods[1]) : std::nullopt;
            if (!value) continue; // a box without its grade or level cannot be shown
            const E_RewardType kind = equipBox ? E_RewardType::ERAND : E_RewardType::JWRAND;
            for (std::int32_t i = 0; i < *count; ++i) { // one entry a box, uncapped (only money is capped)
                auto drop = std::make_shared<DropData>();
                drop->reward_id = type;
                drop->value = *value;
                drop->RewardType = kind;
                list_dungeonBoxData.push_back(std::move(drop));
            }
        } else {
            auto drop = std::make_shared<DropData>();
            drop->reward_id = type;
            drop->value = std::min(*count, kMaxDropCount);
            drop->RewardType = E_RewardType::MONEY;
            list_dungeonBoxData.push_back(std::move(drop));
        }
    }
}

// The range test comes before the cast, so a stored number outside 0 to 3 falls back to ALL
// instead of becoming an enum value without a meaning.
void PersistData::GetDamageLabelOption() {
    const std::int32_t stored = platform::SettingsStore::Current().GetInt("damageLabelOption", 0);
    DamagelabelOption = stored >= 0 && stored <= 3 ? static_cast<GameType::E_DamageLabelOption>(stored)
                                                   : GameType::E_DamageLabelOption::ALL;
}

// Updates the live value and the stored one together, so a later GetDamageLabelOption reads back
// the same choice.
void PersistData::SetDamageLabelOption(GameType::E_DamageLabelOption option) {
    DamagelabelOption = option;
    platform::SettingsStore::Current().SetInt("damageLabelOption", static_cast<std::int32_t>(option));
}

// ---- monthly passes -----------------------------------------------------------------------------

std::int32_t PersistData::DaysLeftOf(std::int32_t expireSecond) {
    // A started day counts as a whole one: 0 and 86399 seconds give 1, 86400 gives 2. The value -1
    // is the exception and gives 0.
    return expireSecond == -1 ? 0 : expireSecond / kSecondsPerDay + 1;
}

void PersistData::ApplyMonthlyDefaults() {
    // Only ids without an entry get the defaults, so passes already recorded keep their data and
    // repeated calls change nothing for them.
    for (const auto& id : newShopMonthIDList)
        if (!dicMonth.contains(id)) SetDicMonth(id, 0, true, 0);
}
