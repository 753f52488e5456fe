/*
 * Builds composite map keys, reads individually named integer columns into a vector, and reports
 * repeated keys for the table descriptors.
 */
#include "data/tables/TableKeys.h"
#include "data/TableRows.h"

#include "data/PLogger.h"
#include "platform/Log.h"

namespace table {

std::string JoinKey(std::int32_t first, std::int32_t second) {
    // The separator keeps pairs apart: (1, 25) gives "1_25" and (12, 5) gives "12_5", where plain
    // joining would give "125" twice.
    return std::to_string(first) + "_" + std::to_string(second);
}

void LoadNamedColumns(const data::Row& row, std::span<const std::string_view> columns,
                      std::vector<std::int32_t>& out) {
    // Sized first, so that out[i] exists for each column.
    out.resize(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        row.Parse(columns[i], out[i]);
}

data::Duplicate KeepFirstAndLog(DuplicateLog log, std::string_view prefix, std::string_view key) {
    std::string line(prefix);
    line += key;
    switch (log) {
    case DuplicateLog::Error:
        platform::Log::Error(line);
        break;
    case DuplicateLog::Engine:
        platform::Log::Message(line);
        break;
    case DuplicateLog::Debug:
        PLogger::Log(line);
        break;
    case DuplicateLog::DebugR:
        PLogger::LogR(line);
        break;
    }
    return data::Duplicate::KeepFirst;
}

} // namespace table
