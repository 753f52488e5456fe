// Currencies, holding caps, money bundles and inventory capacities.

#include "data/GameData.h"
#include "data/ShopTables.h"
#include "data/VipTables.h"
#include "data/SceneLinks.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/MoneyTogether.h"

#include <algorithm>
#include <limits>

namespace {
// The cast parameter is unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

// Kinds match without regard to case. Jewels are tested first and read from jewelDic; an unknown
// kind, or a jewel without an entry, counts as 0.
std::int64_t PersistData::GetOwnMoney(std::string_view kind) const {
    const std::string k = Lower(kind);
    if (GX::gd->IsJewel(k)) {
        const std::int32_t* count = jewelDic.Find(k);
        return count ? *count : 0;
    }
    if (k == "gold") return gold;
    if (k == "oracle") return oracle;
    if (k == "piece_equip") return piece_equip;
    if (k == "soul_stone") return soul_stone;
    if (k == "immortal_coin") return immortal_coin;
    if (k == "infinity_stone") return infinity_stone;
    if (k == "vippoint") return vipUsePoint;
    if (k == "user_quest_point") return user_quest_point;
    // This experience belongs to a stage result, so without one the amount is 0.
    if (k == "user_exp") return pStageClear ? pStageClear->addheroexp : 0;
    if (k == "namechange") return heroNameChange;
    if (k == "honorcoin") return guildHonorCoin;
    if (k == "piece_avatar") return avatar_piece;
    if (k == "user_ether") return user_ether;
    if (k == "reforge_ticket") return reforge_ticket;
    return 0;
}

// Since an unknown kind counts as 0, it can pay only a cost of 0 or less.
bool PersistData::IsEnoughMoney(std::string_view kind, std::int64_t cost) const {
    return GetOwnMoney(kind) >= cost;
}

// A cap of 0 means unlimited. Otherwise reaching the cap exactly still fits: with 90 held and a
// cap of 100, 10 more passes and 11 does not.
bool PersistData::IsEnoughMoneySpace(std::string_view kind, std::int64_t amount) const {
    const std::int64_t cap = GX::gd->GetMaxMoney(std::string(kind));
    if (cap == 0) return true;
    return GetOwnMoney(kind) + amount <= cap;
}

// A negative n spends. The result is clamped rather than refused, so callers that must not lose or
// overspend gold check with IsEnoughMoneySpace or IsEnoughMoney beforehand.
void PersistData::AddGold(std::int64_t n) {
    gold += n;
    const std::int64_t cap = GX::gd->GetMaxMoney("gold");
    if (gold > cap) gold = cap;
    if (gold < 0) gold = 0;
}

void PersistData::AddOracle(std::int32_t n) {
    // Summed and capped in 64 bits: the cap is taken whole, not cut to 32 bits.
    std::int64_t value = static_cast<std::int64_t>(oracle) + n;
    const std::int64_t cap = GX::gd->GetMaxMoney("oracle");
    if (value > cap) value = cap;
    if (value < 0) value = 0;
    // The cap may exceed what the 32-bit field can hold. With a cap of 3,000,000,000, a sum of
    // 2,500,000,000 is stored as 2,147,483,647 instead of wrapping to a negative number.
    oracle =
        static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

// Amounts of one kind are summed into a single entry: gold 100 and gold 50 become gold 150.
// IsExceededMoney depends on this, as it compares each entry with the cap separately.
void PersistData::AddMoneyTogether(MoneyTogether& bundle, const std::string& kind, std::int64_t amount) {
    if (std::int64_t* total = bundle.dicCost.Find(kind))
        *total += amount;
    else
        bundle.dicCost.TryAdd(kind, amount);
}

std::shared_ptr<MoneyTogether> PersistData::GetMoneyTogether(const PackageDB& package) {
    auto bundle = std::make_shared<MoneyTogether>();
    // Items and counts pair by position; the shorter list sets the length, so an item without a
    // count is left out.
    const std::size_t n = std::min(package.Item.size(), package.ItemCount.size());
    for (std::size_t i = 0; i < n; ++i)
        AddMoneyTogether(*bundle, package.Item[i], package.ItemCount[i]);
    return bundle;
}

// Stops at the first kind that would pass its cap, so at most one toast appears even when several
// kinds are over.
bool PersistData::IsExceededMoney(const MoneyTogether& bundle, MainScene* lobby) const {
    for (const auto& [kind, amount] : bundle.dicCost) {
        const std::int64_t cap = GX::gd->GetMaxMoney(kind);
        if (cap == 0) continue;
        if (GetOwnMoney(kind) + amount > cap) {
            SetUIMessage(lobby, kind);
            return true;
        }
    }
    return false;
}

// Without a lobby or a toast hook this does nothing, so IsExceededMoney can be called with a null
// lobby as a silent check.
void PersistData::SetUIMessage(MainScene* lobby, std::string_view kind) const {
    const auto& toast = data::Scenes().lobbyToast;
    if (lobby == nullptr || !toast) return;
    const std::string name = GX::gd->GetUIMoney_name(std::string(kind));
    toast(lobby, name + "가(이) 보유최대량을 초과합니다.", 1.0f);
}

// The VIP rank adds to the opened slots; without a current rank row only the opened slots count.
std::int32_t PersistData::GetEquipmentMaxSpace() const {
    const VipRankDB* row = GX::gd->GetVipRankDB_current();
    return openEquipInvenNum + (row ? row->nAddEquipInven : 0);
}

std::int32_t PersistData::GetFriendMaxSpace() const {
    const VipRankDB* row = GX::gd->GetVipRankDB_current();
    return openFriendInvenNum + (row ? row->nAddFriendInven : 0);
}

std::int32_t PersistData::GetBoxMaxSpace() const {
    const VipRankDB* row = GX::gd->GetVipRankDB_current();
    return openBoxInvenNum + (row ? row->nAddBoxInven : 0);
}

// Filling the last slot is allowed: with 48 held and room for 50, a count of 2 passes and 3 fails.
// The sum is made in 64 bits so that a large count cannot overflow.
bool PersistData::IsEnoughEquipmentSpace(std::int32_t count) const {
    return static_cast<std::int64_t>(equipItemList.size()) + count <= GetEquipmentMaxSpace();
}

bool PersistData::IsEnoughFriendSpace(std::int32_t count) const {
    return static_cast<std::int64_t>(friendItemList.size()) + count <= GetFriendMaxSpace();
}

bool PersistData::IsEnoughBoxSpace(std::int32_t count) const {
    return static_cast<std::int64_t>(dicServerBoxList.size()) + count <= GetBoxMaxSpace();
}
