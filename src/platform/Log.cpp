/*
 * Passes each log line to stderr, when switched on, and then to the registered listeners. The
 * state lives in one Sink that the static Log methods reach through TheSink, with no locking.
 * LogCapture is a listener that stores lines and unregisters itself when destroyed.
 */
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

struct Sink {
    std::vector<std::pair<int, Log::Listener>> listeners;
    // Reset leaves this alone, so an id from before it can never remove a listener added later.
    int nextId = 1;
    bool stderrOn = false;
};

Sink& TheSink() {
    // Never destroyed: holders destroyed at exit (the process-wide managers) still
    // remove their listeners, whichever static was made first.
    static Sink& sink = *new Sink();
    return sink;
}

} // namespace

std::string_view ToString(LogType type) {
    switch (type) {
    case LogType::Message:
        return "message";
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    case LogType::Assert:
        return "assert";
    case LogType::Exception:
        return "exception";
    }
    return "message";
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
    Sink& sink = TheSink();
    // With nobody listening, the call ends before any text is copied.
    if (sink.listeners.empty() && !sink.stderrOn) return;
    const LogLine line{type, std::string(text), std::string(stack)};
    if (sink.stderrOn) {
        // A string_view need not end in a zero byte, so the lengths are passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(type).size()), ToString(type).data(),
                     static_cast<int>(text.size()), text.data());
    }
    const auto listeners = sink.listeners; // a listener may come or go while we call
    for (const auto& [id, listener] : listeners)
        listener(line);
}

int Log::AddListener(Listener listener) {
    Sink& sink = TheSink();
    const int id = sink.nextId++;
    sink.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = TheSink().listeners;
    // An unknown id removes nothing, so a LogCapture may outlive a Reset.
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::EnableStderr(bool on) {
    TheSink().stderrOn = on;
}

void Log::Reset() {
    Sink& sink = TheSink();
    sink.listeners.clear();
    sink.stderrOn = false;
}

// The listener holds `this`, so the object must keep its address. `lines_` is declared before
// `id_` and thus exists when the listener is registered.
LogCapture::LogCapture() : id_(Log::AddListener([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() {
    Log::RemoveListener(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.type == type && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace platform
