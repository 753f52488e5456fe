#pragma once
// The debug log sink. Nothing is written anywhere unless a listener is installed:
// the product stays silent, developers attach stderr, tests attach a LogCapture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Kinds of log lines, as the client-log hook distinguishes them.
enum class LogType { Message, Warning, Error, Assert, Exception };

[[nodiscard]] std::string_view ToString(LogType type);

struct LogLine {
    LogType type = LogType::Message;
    std::string text;
    std::string stack; ///< optional context (the stack text of an exception)
};

/// @brief Process-wide log event. Listeners run synchronously on the calling thread,
/// in the order they were added.
class Log {
public:
    using Listener = std::function<void(const LogLine&)>;

    static void Write(LogType type, std::string_view text, std::string_view stack = {});
    static void Message(std::string_view text) { Write(LogType::Message, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    /// Adds a listener; the id removes it again.
    [[nodiscard]] static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Writes every line to stderr from now on (developer runs, tools).
    static void EnableStderr(bool on);

    /// Drops every listener and switches stderr off (between tests).
    static void Reset();
};

/// @brief Collects every log line written during its lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete; // deleted on purpose: owns a listener registration
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
    /// True when some line of the given type contains the fragment.
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] bool Contains(LogType type, std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_ = 0;
};

} // namespace platform
