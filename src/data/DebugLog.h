#pragma once
// Lines of the static-data code for the developer's debug log: errors (a missing
// global row, a missing record) and notices ("LoadDataBase completed"). Nothing
// here is shown to the player. Tests install a sink to read them.

#include <functional>
#include <string_view>

namespace data {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

/// Installs a sink (an empty function removes it); returns the previous one.
LogSink SetLogSink(LogSink sink);

} // namespace data
