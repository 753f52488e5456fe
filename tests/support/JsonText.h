#pragma once
// JSON text for the tests. A test that reads a request body or a template from text calls the
// platform's parsers (compiled once, they throw as `parse` does on malformed text), writes text
// with `DumpJson` instead of `dump`, and a failed check prints a value through the printer below,
// compiled here, so a test batch instantiates neither the parser nor the serializer again.

#include "platform/JsonText.h"

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

namespace testing_support {

using platform::DumpJson;
using platform::ParseJson;
using platform::ParseOrderedJson;

} // namespace testing_support

NLOHMANN_JSON_NAMESPACE_BEGIN
/// How a failed check prints a value: its compact text, as the stream operator writes it.
void PrintTo(const json& value, std::ostream* os);
void PrintTo(const ordered_json& value, std::ostream* os);
NLOHMANN_JSON_NAMESPACE_END
