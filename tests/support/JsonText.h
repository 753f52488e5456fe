#pragma once
// JSON text for the tests, compiled once, here. A test that reads a request body or a template
// from text calls these instead of `parse` (they throw as it does on malformed text), writes text
// with `DumpJson` instead of `dump`, and a failed check prints a value through the printer below,
// so a test batch instantiates neither the parser nor the serializer again.

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace testing_support {

[[nodiscard]] nlohmann::json ParseJson(std::string_view text);
[[nodiscard]] nlohmann::json ParseJson(std::istream& in);
[[nodiscard]] nlohmann::ordered_json ParseOrderedJson(std::string_view text);
[[nodiscard]] nlohmann::ordered_json ParseOrderedJson(std::istream& in);

/// The value's text, as `dump(indent)` writes it (compact by default).
[[nodiscard]] std::string DumpJson(const nlohmann::json& value, int indent = -1);
[[nodiscard]] std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1);

} // namespace testing_support

NLOHMANN_JSON_NAMESPACE_BEGIN
/// How a failed check prints a value: its compact text, as the stream operator writes it.
void PrintTo(const json& value, std::ostream* os);
void PrintTo(const ordered_json& value, std::ostream* os);
NLOHMANN_JSON_NAMESPACE_END
