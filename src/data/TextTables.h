#pragma once
// The text tables: the player-facing texts by key, the two-language labels, the
// loading hints, the characters names may not contain and the shop banner titles.

#include "data/Table.h"

#include <string>

/// A label in the two languages of the client, stored under its label key.
struct LanguageUIDB {
    std::string Kor; ///< the label in Korean
    std::string Chi; ///< the label in Chinese

    VH_FIELDS(LanguageUIDB, VH_FIELD(Kor, data::Column("kor_text")), VH_FIELD(Chi, data::Column("chi_text")))
};
using LanguageUIDBSerializer = data::RecordSerializer<LanguageUIDB>;

namespace table {

/// "LanguageUI": labels by "data_key"; a repeated key stops the conversion.
struct LanguageUI {
    using Record = LanguageUIDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "data_key";
    static std::string Key(const Record&, const data::Row& row);
};

/// "Global_Kor": the text of each "TXT_" key. A repeated key is reported, then stops the conversion.
struct Global_Kor {
    using Record = std::string;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "data_key";
    static Record Make(const data::Row& row);
    static std::string Key(const Record&, const data::Row& row);
    static data::Duplicate OnDuplicate(const std::string& key, const Record&, const Record&);
};

/// "Loading_Kor": the loading hints, every row in order.
struct Loading_Kor {
    using Record = std::string;
    static constexpr data::TableKind kKind = data::TableKind::List;
    static Record Make(const data::Row& row);
};

/// "InvisibleTextDB": characters names may not contain; a repeated one is reported and added again.
struct InvisibleTextDB {
    using Record = std::string;
    static constexpr data::TableKind kKind = data::TableKind::List;
    static Record Make(const data::Row& row);
    static void Add(std::vector<std::string>& list, Record&& word, const data::Row&);
};

/// "ShopBannerDB": the shop banner titles, every row in order.
struct ShopBannerDB {
    using Record = std::string;
    static constexpr data::TableKind kKind = data::TableKind::List;
    static Record Make(const data::Row& row);
};

} // namespace table
