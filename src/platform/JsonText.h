#pragma once
// JSON text to values and back: the one place that compiles the JSON library's reader and writer,
// for both value kinds (nlohmann::json and the insertion-ordered nlohmann::ordered_json). Header
// templates and inline code parse and write through these, so a unit that only builds or reads
// values does not compile the parser or the serializer again.

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

/// What writing does with a text that is not valid UTF-8.
enum class JsonBadUtf8 {
    Throw,   ///< throws nlohmann::json::type_error (316), as dump() does by default
    Replace, ///< writes U+FFFD for the invalid bytes
};

/// Parses JSON text, as nlohmann's parse(text, nullptr, allowExceptions, ignoreComments): bad syntax
/// throws nlohmann::json::parse_error, or gives a discarded value when `allowExceptions` is false.
[[nodiscard]] nlohmann::json ParseJson(std::string_view text, bool allowExceptions = true,
                                       bool ignoreComments = false);
[[nodiscard]] nlohmann::ordered_json ParseOrderedJson(std::string_view text, bool allowExceptions = true,
                                                      bool ignoreComments = false);
/// The same over the rest of a stream (a file opened for reading).
[[nodiscard]] nlohmann::json ParseJson(std::istream& in, bool allowExceptions = true, bool ignoreComments = false);
[[nodiscard]] nlohmann::ordered_json ParseOrderedJson(std::istream& in, bool allowExceptions = true,
                                                      bool ignoreComments = false);

/// Writes a value as dump(indent, ' ', false, ...) does: on one line when `indent` is negative.
[[nodiscard]] std::string DumpJson(const nlohmann::json& value, int indent = -1,
                                   JsonBadUtf8 badUtf8 = JsonBadUtf8::Throw);
[[nodiscard]] std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1,
                                   JsonBadUtf8 badUtf8 = JsonBadUtf8::Throw);

} // namespace platform
