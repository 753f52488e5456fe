/*
 * Hands each log line to one process-wide sink, and drops it while no sink is installed.
 */
#include "data/DebugLog.h"

namespace data {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
} // namespace

void Log(LogLevel level, std::string_view text) {
    if (auto& sink = Sink()) sink(level, text);
}

LogSink SetLogSink(LogSink sink) {
    auto previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace data
