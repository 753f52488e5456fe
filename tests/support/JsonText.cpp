/*
 * Wraps nlohmann's parsing, dumping and printing in plain functions, so the full library header is
 * needed here and not by their callers.
 */
#include "JsonText.h"

#include <istream>
#include <ostream>
#include <nlohmann/json.hpp>

namespace testing_support {

nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text); }

nlohmann::json ParseJson(std::istream& in) { return nlohmann::json::parse(in); }

// Keeps object members in the order of the text, where the plain json type sorts them by key.
nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return nlohmann::ordered_json::parse(text); }

nlohmann::ordered_json ParseOrderedJson(std::istream& in) { return nlohmann::ordered_json::parse(in); }

std::string DumpJson(const nlohmann::json& value, int indent) { return value.dump(indent); }

std::string DumpJson(const nlohmann::ordered_json& value, int indent) { return value.dump(indent); }

} // namespace testing_support

// GoogleTest finds PrintTo by argument-dependent lookup, so it must sit in the json types' own
// namespace.
NLOHMANN_JSON_NAMESPACE_BEGIN

void PrintTo(const json& value, std::ostream* os) { *os << value; }

void PrintTo(const ordered_json& value, std::ostream* os) { *os << value; }

NLOHMANN_JSON_NAMESPACE_END
