/*
 * Turns status-effect events into single lines of space-separated text and hands them to the
 * installed sink. The sink lives in its own static slot, apart from the logger object, so the
 * class-wide operations work before a logger exists and ResetInstance leaves the sink installed.
 * Each Log form tests HasSink, builds its line with Join and passes it to Emit.
 */
#include "data/PLogger.h"

#include "engine/Engine.h"

#include <memory>

namespace {

std::unique_ptr<PLogger>& FallbackSlot() {
    static std::unique_ptr<PLogger> instance;
    return instance;
}

PLogger::Sink& SinkSlot() {
    static PLogger::Sink sink;
    return sink;
}

// The separator depends on the text so far, not on the part's position: leading empty parts
// vanish, while a later one leaves a double space. For example {"", "a", "", "b"} gives "a", two
// spaces, "b".
std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

} // namespace

std::string PLogger::strLogPub;

PLogger& PLogger::Instance() {
    // The engine is asked on every call, so flags set on the fallback logger are not carried to
    // the engine's own one.
    if (auto* engine = engine::Engine::CurrentOrNull()) return engine->Persistent<PLogger>();
    auto& slot = FallbackSlot();
    if (!slot) slot = std::make_unique<PLogger>();
    return *slot;
}

void PLogger::ResetInstance() {
    FallbackSlot().reset();
}

void PLogger::Init() {
    if (bInit) return;
    bInit = true;
}

void PLogger::SetSink(Sink sink) {
    SinkSlot() = std::move(sink);
}

bool PLogger::HasSink() {
    return static_cast<bool>(SinkSlot());
}

void PLogger::Emit(Channel channel, std::string_view text) {
    // The text is a view, often of a temporary from Join, so a sink that keeps it must copy it.
    if (auto& sink = SinkSlot()) sink(channel, text);
}

void PLogger::LogDeBuf(std::string_view kind, std::int64_t attack, float attackPercent, std::int64_t damage,
                       std::string_view targetKind, std::string_view attackerKind) {
    // Emit would drop the line anyway; testing here saves building the strings.
    if (!HasSink()) return;
    Emit(Channel::DeBuf, Join({std::string(kind), std::to_string(attack), std::to_string(attackPercent),
                               std::to_string(damage), std::string(targetKind), std::string(attackerKind)}));
}

void PLogger::LogDeBufPosion(std::string_view kind, std::int64_t attack, float attackPercent,
                             std::int64_t damage, std::string_view targetKind,
                             std::string_view attackerKind) {
    LogDeBuf(kind, attack, attackPercent, damage, targetKind, attackerKind);
}

void PLogger::LogDeBufBurn(std::string_view kind, std::int64_t attack, float attackPercent,
                           std::int64_t defense, std::int32_t percent, std::int64_t damage,
                           std::string_view targetKind, std::string_view attackerKind) {
    if (!HasSink()) return;
    // Defense and percent come before damage, which makes damage the sixth field here but the
    // fourth in LogDeBuf.
    Emit(Channel::DeBuf, Join({std::string(kind), std::to_string(attack), std::to_string(attackPercent),
                               std::to_string(defense), std::to_string(percent), std::to_string(damage),
                               std::string(targetKind), std::string(attackerKind)}));
}

void PLogger::LogDebufElectric(std::string_view kind, float delay, float addedDelay, float resultDelay,
                               std::string_view targetName) {
    if (!HasSink()) return;
    Emit(Channel::DeBuf, Join({std::string(kind), std::to_string(delay), std::to_string(addedDelay),
                               std::to_string(resultDelay), std::string(targetName)}));
}

void PLogger::LogDebufRun(std::string_view kind, float duration, std::string_view targetName) {
    if (!HasSink()) return;
    Emit(Channel::DeBuf, Join({std::string(kind), std::to_string(duration), std::string(targetName)}));
}
