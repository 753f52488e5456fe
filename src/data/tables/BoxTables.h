#pragma once
// Random boxes of the box shop, mystery boxes dropped in battle, the prices of
// box-storage extensions, and the random-option record.

#include "data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

/// A random box of the box shop (keyed by the column "id").
struct RandomBoxDB {
    std::string request_id;
    std::string name;
    std::string desc;
    std::string icon;
    std::string tab_type;
    std::string reward_type;
    std::string event_item;
    std::int32_t active_state = 0;
    std::string goods_reward;
    std::int32_t goods_value = 0;
    std::string bonus_type;
    std::vector<std::string> cost_type = std::vector<std::string>(2);
    std::vector<std::int32_t> cost_value = std::vector<std::int32_t>(2);

    VH_FIELDS(RandomBoxDB, VH_FIELD(request_id, data::Column("id")), VH_FIELD(name), VH_FIELD(desc),
              VH_FIELD(icon), VH_FIELD(tab_type), VH_FIELD(reward_type), VH_FIELD(event_item),
              VH_FIELD(active_state), VH_FIELD(goods_reward), VH_FIELD(goods_value), VH_FIELD(bonus_type),
              VH_FIELD(cost_type), VH_FIELD(cost_value))
};

/// A mystery box that drops during a battle.
struct MysteryBoxDB {
    std::int32_t mystery_id = 0;
    std::string mystery_type;
    std::string mystery_name;
    std::int32_t data_rate = 0;
    std::int32_t data_sec = 0;
    std::int32_t param_01 = 0;
    std::int32_t param_02 = 0;
    std::int32_t cooltime = 0;
    std::string data_desc;
    std::string icon_name;
    std::string boxicon_name;

    VH_FIELDS(MysteryBoxDB, VH_FIELD(mystery_id), VH_FIELD(mystery_type), VH_FIELD(mystery_name),
              VH_FIELD(data_rate), VH_FIELD(data_sec), VH_FIELD(param_01), VH_FIELD(param_02),
              VH_FIELD(cooltime), VH_FIELD(data_desc), VH_FIELD(icon_name), VH_FIELD(boxicon_name))
};

/// Oracle price of the next six box-storage slots (file "BoxLockData").
struct BoxLockDB {
    /// Slots added by one extension; row k applies with 6 x (k + 1) slots open.
    static constexpr std::int32_t kSlotsPerRow = 6;

    std::int32_t nBoxLockIndex = 0;
    std::int32_t BoxNum = 0;
    std::int32_t Cost = 0;

    VH_FIELDS(BoxLockDB, VH_FIELD(nBoxLockIndex, data::Column("boxlock_index")),
              VH_FIELD(BoxNum, data::Column("box_num")), VH_FIELD(Cost, data::Column("cost_value")))
};

/// Four option ids with four values; it has a serialiser but no table.
struct RandomOption {
    std::vector<std::int32_t> OptionIdx = std::vector<std::int32_t>(4);
    std::vector<float> OptionValue = std::vector<float>(4);

    VH_FIELDS(RandomOption, VH_FIELD(OptionIdx), VH_FIELD(OptionValue))
};

using RandomBoxDBSerializer = data::RecordSerializer<RandomBoxDB>;
using MysteryBoxDBSerializer = data::RecordSerializer<MysteryBoxDB>;
using BoxLockDBSerializer = data::RecordSerializer<BoxLockDB>;
using RandomOptionSerializer = data::RecordSerializer<RandomOption>;

namespace table {

struct RandomBoxDB {
    using Record = ::RandomBoxDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "id";
    static std::string Key(const Record& r) { return r.request_id; }
};

struct MysteryBoxDB {
    using Record = ::MysteryBoxDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "mystery_id";
    static std::int32_t Key(const Record& r) { return r.mystery_id; }
};

/// "BoxLockData": every row in order, repeated or not.
struct BoxLockData {
    using Record = ::BoxLockDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
};

} // namespace table
