/*
 * Describes the guild tables in two halves: plain row records at global scope, and descriptors in
 * namespace table that say how rows are keyed. A descriptor ties its record to a map kind, a key
 * column and a Key function that takes the key out of a record. The three have to agree: text keys
 * go with MapText and std::string, integer keys with MapInt and std::int32_t. The VH_FIELDS lists
 * tie record members to table columns, and GameData finds the rows by these keys.
 */
#pragma once
// Guild constants, emblem shapes and colours, member grades, history texts and
// guild levels.

#include "data/Table.h"

#include <cstdint>
#include <string>

/// A guild constant by code (file "GuildInfoData").
struct GuildInfoDB {
    std::string guild_code;
    std::string data_desc;
    std::string param1;
    // The second parameter is a number while param1 is text, so one row can carry a constant of
    // either sort.
    std::int32_t param2 = 0;

    // With no data::Column override, a member goes by its own name as the column name. Renaming
    // guild_code here would therefore also mean changing kKeyColumn in table::GuildInfoData, or
    // adding an override.
    VH_FIELDS(GuildInfoDB, VH_FIELD(guild_code), VH_FIELD(data_desc), VH_FIELD(param1), VH_FIELD(param2))
};

/// An emblem shape of one of the three layers (file "GuildEmblemData").
struct GuildEmblemDB {
    // Key of the shape table, passed as mark_id to GameData::IsGuildEmblem.
    std::int32_t guildemblem_id = 0;
    std::string res_id;
    std::string type;
    std::int32_t enable_flag = 0;
    std::string activecode;
    std::string param1;
    std::string active_desc;

    VH_FIELDS(GuildEmblemDB, VH_FIELD(guildemblem_id), VH_FIELD(res_id), VH_FIELD(type),
              VH_FIELD(enable_flag), VH_FIELD(activecode), VH_FIELD(param1), VH_FIELD(active_desc))
};

/// An emblem colour pair (file "GuildEmblemColorData").
struct GuildEmblemColorDB {
    // Identifies a colour pair, although it has the same name as the shape id in GuildEmblemDB. It
    // is the color_id of GameData::IsGuildEmblem and is looked up only among colours there.
    std::int32_t guildemblem_id = 0;
    std::string top_color_code;
    std::string bottom_color_code;
    std::int32_t effect = 0;
    std::string activecode;
    std::string param1;
    std::string active_desc;

    VH_FIELDS(GuildEmblemColorDB, VH_FIELD(guildemblem_id), VH_FIELD(top_color_code),
              VH_FIELD(bottom_color_code), VH_FIELD(effect), VH_FIELD(activecode), VH_FIELD(param1),
              VH_FIELD(active_desc))
};

/// A member grade with its permissions (file "GuildMemberGrade").
struct GuildMemberGradeDB {
    std::int32_t grade = 0;
    std::string grade_des;
    // The permissions are integers that start at 0, not bools, so a default-built grade holds 0 in
    // each of them.
    std::int32_t kick_permission = 0;
    std::int32_t max_value = 0;
    std::int32_t join_accept_permission = 0;
    std::int32_t notice_modify_permission = 0;
    std::int32_t emblem_change_permission = 0;
    std::int32_t name_change_permission = 0;

    VH_FIELDS(GuildMemberGradeDB, VH_FIELD(grade), VH_FIELD(grade_des), VH_FIELD(kick_permission),
              VH_FIELD(max_value), VH_FIELD(join_accept_permission), VH_FIELD(notice_modify_permission),
              VH_FIELD(emblem_change_permission), VH_FIELD(name_change_permission))
};

/// Format text of one kind of guild history line (file "GuildHistoryData").
struct GuildHistoryDB {
    std::int32_t history_index = 0;
    std::int32_t param_count = 0;
    std::string string_kr;

    VH_FIELDS(GuildHistoryDB, VH_FIELD(history_index), VH_FIELD(param_count), VH_FIELD(string_kr))
};

/// Guild experience of one guild level (file "GuildLevelData").
struct GuildLevelDB {
    std::int32_t guild_level = 0;
    // Held in 32 bits, so a level's experience cannot go above 2147483647.
    std::int32_t exp = 0;

    VH_FIELDS(GuildLevelDB, VH_FIELD(guild_level), VH_FIELD(exp))
};

using GuildInfoDBSerializer = data::RecordSerializer<GuildInfoDB>;
using GuildEmblemDBSerializer = data::RecordSerializer<GuildEmblemDB>;
using GuildEmblemColorDBSerializer = data::RecordSerializer<GuildEmblemColorDB>;
using GuildMemberGradeDBSerializer = data::RecordSerializer<GuildMemberGradeDB>;
using GuildHistoryDBSerializer = data::RecordSerializer<GuildHistoryDB>;
using GuildLevelDBSerializer = data::RecordSerializer<GuildLevelDB>;

namespace table {

// Guild constants are keyed by their text code, which is what GameData::GetGuildInfoDB searches
// with.
struct GuildInfoData {
    using Record = ::GuildInfoDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "guild_code";
    // Returns a copy, so the key does not depend on how long the record lives.
    static std::string Key(const Record& r) { return r.guild_code; }
};

struct GuildEmblemData {
    using Record = ::GuildEmblemDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    // Must name the column that fills the member returned by Key.
    static constexpr std::string_view kKeyColumn = "guildemblem_id";
    static std::int32_t Key(const Record& r) { return r.guildemblem_id; }
};

// Uses the same key column name as GuildEmblemData, but its rows go to a map of their own, so
// equal ids in the two tables do not collide.
struct GuildEmblemColorData {
    using Record = ::GuildEmblemColorDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "guildemblem_id";
    static std::int32_t Key(const Record& r) { return r.guildemblem_id; }
};

// The grade number alone is the key, so a grade is described by a single row.
struct GuildMemberGrade {
    using Record = ::GuildMemberGradeDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "grade";
    static std::int32_t Key(const Record& r) { return r.grade; }
};

// Keyed by the kind of history line, not by an entry in some guild's history.
struct GuildHistoryData {
    using Record = ::GuildHistoryDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "history_index";
    static std::int32_t Key(const Record& r) { return r.history_index; }
};

// The level itself is the key, so a lookup takes the level directly and not a position in the
// table.
struct GuildLevelData {
    using Record = ::GuildLevelDB;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "guild_level";
    static std::int32_t Key(const Record& r) { return r.guild_level; }
};

} // namespace table
