// Timers, passes and play counters: monthly passes, goblin hunts, the buff-time
// and potion-time texts, the advert game-speed boost, the joined-run flags and the
// account's kill and play-time counters.

#include "state/MgrTime.h"
#include "data/GameData.h"
#include "data/ShopTables.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
// This and kGameSpeedPass are positions in newShopMonthIDList, so reordering that list would make
// the remaining-time queries read another pass.
constexpr std::size_t kGoblinHunterPass = 3;
constexpr std::size_t kGameSpeedPass = 4;

// Drops the fraction and clamps to the int32 range, because casting a float outside that range is
// undefined.
std::int32_t TruncateToInt32(float value) {
    // NaN has to go first: it fails both comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    // As a float, 2147483647 rounds up to 2147483648, so this test catches the first value that no
    // longer fits; the next float below is 2147483520 and casts normally.
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Hands out the array slot itself, so arithmetic on the result changes the stored count.
float& AdsHunts(std::array<float, 3>& potionTime) {
    return potionTime[static_cast<std::size_t>(GameType::E_PotionTime::GOBLIN_HUNTER_ADS)];
}
} // namespace

// ---- monthly passes --------------------------------------------------------------------------

void PersistData::SetDicMonth(const std::string& id, std::int32_t days, bool receivedToday,
                              std::int64_t expire) {
    // The lookup inserts an empty entry for a new id. An existing SMonth is overwritten in place,
    // so holders of its shared pointer see the new values.
    auto& month = dicMonth[id];
    if (!month) month = std::make_shared<SMonth>();
    month->nRemainDays = days;
    month->bReceivedToday = receivedToday;
    month->expire_data = expire;
}

// An unknown pass gives 0, while an expired one gives a negative number. expire_data must be in
// the same clock and unit as GetCurrentTime.
std::int64_t PersistData::RemainSecondsOf(std::string_view passId) const {
    auto it = dicMonth.find(passId);
    if (it == dicMonth.end() || !it->second) return 0;
    return it->second->expire_data - MgrTime::Instance().GetCurrentTime();
}

// Clamps the time of an expired pass to 0.
std::int64_t PersistData::GetRemainSeconds_goblin_hunter_month() const {
    const std::int64_t remain = RemainSecondsOf(newShopMonthIDList[kGoblinHunterPass]);
    return remain > 0 ? remain : 0;
}

// Passes a negative remainder through, so callers compare with <= 0, as LoadAdsGamespeed does.
std::int64_t PersistData::GetRemainSeconds_gamespeed_month() const {
    return RemainSecondsOf(newShopMonthIDList[kGameSpeedPass]);
}

bool PersistData::IsGoblinHunter_ads(const NewShopDB& row) {
    return row.data_ref == "adsGoblinHunter";
}
bool PersistData::IsGoblinHunter_month(const NewShopDB& row) {
    return IsGoblinHunter_month(row.data_ref);
}
bool PersistData::IsGoblinHunter_month(std::string_view dataRef) {
    return dataRef == "item_goblin_month";
}
bool PersistData::IsGameSpeed_month(const NewShopDB& row) {
    return row.data_ref == "item_gamespeed_month";
}
bool PersistData::IsFreeticket_month(const NewShopDB& row) {
    return IsFreeticket_month(row.data_ref);
}
bool PersistData::IsFreeticket_month(std::string_view dataRef) {
    return dataRef == "freeticket_month";
}
bool PersistData::IsJewel_month(const NewShopDB& row) {
    return IsJewel_month(row.data_ref);
}
bool PersistData::IsJewel_month(std::string_view dataRef) {
    return dataRef == "item_jewel_month";
}

// ---- goblin hunter -------------------------------------------------------------------------------

std::int32_t PersistData::GetCount_goblin_hunter_ads_month() const {
    // The slot is a float but is read as whole hunts: 2.9 counts as 2.
    return TruncateToInt32(potionTime[static_cast<std::size_t>(GameType::E_PotionTime::GOBLIN_HUNTER_ADS)]);
}

std::int64_t PersistData::GetCount_goblin_hunter_total() const {
    return remainCountRelic09 + GetCount_goblin_hunter_ads_month();
}

// Spends from the advert slot alone. remainCountRelic09 stays as it is, and the balance is not
// checked here.
void PersistData::Submit_goblin_hunter() {
    AdsHunts(potionTime) -= 1.0f;
}

// An active monthly pass is enough by itself; otherwise at least one counted hunt must be left.
bool PersistData::IsGoblinHunterOn() const {
    return IsActivated_goblin_hunter_month() || GetCount_goblin_hunter_total() > 0;
}

// ---- buff-time and potion-time texts --------------------------------------------------------------

std::string PersistData::GetBuffTimeServer() const {
    std::string text;
    // Index 0 is left out of the text. With 60 at index 1 and 120 at index 2, a three-slot array
    // gives "1=60/2=120/".
    for (std::size_t i = 1; i < mysterybox_bufftime.size(); ++i)
        text += std::to_string(i) + "=" + std::to_string(mysterybox_bufftime[i]) + "/";
    return text;
}

void PersistData::LoadBuffTimeServer(std::string_view text) {
    // The index comes from the server: pieces outside the array, or that do not
    // read as two numbers, are ignored; a text without the final "/" keeps its
    // last entry.
    for (std::string_view piece : state::Split(text, '/', false)) {
        const auto parts = state::Split(piece, '=', true);
        if (parts.size() != 2) continue;
        const auto index = state::ParseInt32(parts[0]);
        const auto seconds = state::ParseInt32(parts[1]);
        // The range is tested while the index is still signed; a negative one cast to size_t would
        // become a huge position.
        if (!index || !seconds || *index < 0 ||
            *index >= static_cast<std::int32_t>(mysterybox_bufftime.size()))
            continue;
        // Slots the text does not mention keep their old value, so a load merges into the array
        // and does not reset it.
        mysterybox_bufftime[static_cast<std::size_t>(*index)] = *seconds;
    }
}

std::string PersistData::GetPotionTime() const {
    std::string text;
    for (std::size_t i = 0; i < potionTime.size(); ++i) {
        if (i > 0) text += "/";
        // Slots are identified by position, and fractions are lost: 12.9 is written as "12".
        text += std::to_string(TruncateToInt32(potionTime[i]));
    }
    return text;
}

void PersistData::LoadPotionTime(std::string_view text) {
    // Empty text is the one input that resets every slot.
    if (text.empty()) {
        potionTime.fill(0.0f);
        return;
    }
    const auto pieces = state::Split(text, '/', true);
    // Surplus pieces are ignored. Slots beyond the last piece, and slots whose piece is not a
    // number, keep their value, so "10/20" changes only the first two.
    for (std::size_t i = 0; i < pieces.size() && i < potionTime.size(); ++i)
        if (const auto value = state::ParseInt32(pieces[i])) potionTime[i] = static_cast<float>(*value);
}

// ---- advert game speed ------------------------------------------------------------------------------

void PersistData::SetAdsGamespeed_on(bool on) {
    nAdsGamespeed_on = on ? 1 : 0;
    auto& store = platform::SettingsStore::Current();
    store.SetInt("ads_gamespeed", nAdsGamespeed_on);
    store.Save();
}

// Needs nAdsGamespeed_remain_time and the pass records to be loaded first, since they decide
// whether the stored switch still holds.
void PersistData::LoadAdsGamespeed() {
    nAdsGamespeed_on = platform::SettingsStore::Current().GetInt("ads_gamespeed", 0);
    // The switch survives only with boost time left or a running pass. Dropping it changes the
    // field, not the stored setting.
    if (nAdsGamespeed_on != 0 && nAdsGamespeed_remain_time < 1 && GetRemainSeconds_gamespeed_month() <= 0)
        nAdsGamespeed_on = 0;
}

// ---- run flags and counters ---------------------------------------------------------------------------

void PersistData::IsJoinedZone(bool value) {
    // At most one of the two flags is set after either setter; passing false clears both.
    isJoinedDungeon = false;
    isJoinedZone = value;
}

void PersistData::IsJoinedDungeon(bool value) {
    isJoinedZone = false;
    isJoinedDungeon = value;
}

void PersistData::AddMonsterKilledCount() {
    ++MonsterKilledCount;
    // The account counter moves even when there is no stage record to count in.
    if (pStageClear) ++pStageClear->killcount;
}

std::string PersistData::GetPlayTime_ui_format() const {
    const std::int64_t t = playTime;
    char text[48];
    // Hours are not wrapped into days: 3725 gives "01:02:05" and 360000 gives "100:00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(t / 3600),
                  static_cast<long long>((t % 3600) / 60), static_cast<long long>(t % 60));
    return text;
}
