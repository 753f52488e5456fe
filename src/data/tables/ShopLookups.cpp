// Shop offers and package contents.

#include "data/GameData.h"
#include "data/ShopTables.h"

// Returns null when no offer has this index.
const NewShopDB* GameData::GetNewShopDB(std::int32_t newshop_index) const {
    return dicNewShopDB.Find(newshop_index);
}

const PackageDB* GameData::GetPackageDB(std::optional<std::string_view> goods_id) const {
    return goods_id ? packageDBList.Find(*goods_id) : nullptr;
}

// Walks the offers in the map's iteration order and returns the first whose data_ref contains
// text, so a short text can match a broader offer.
const NewShopDB* GameData::GetNewShopDBByRefContains(std::string_view text) const {
    for (const auto& [index, row] : dicNewShopDB)
        if (row.data_ref.find(text) != std::string::npos) return &row;
    return nullptr;
}
