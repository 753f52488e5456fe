/*
 * Turns JSON text into nlohmann values and back, with one template body per direction shared by
 * both value kinds. A stream is read to its end first and then takes the same path as text in
 * memory.
 */
#include "platform/JsonText.h"

#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

template <class J>
J JsonTextParse(std::string_view text, bool allowExceptions, bool ignoreComments) {
    return J::parse(text, nullptr, allowExceptions, ignoreComments);
}

// Reads the raw buffer from the current position, so white space is kept.
std::string JsonTextRest(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class J>
std::string JsonTextDump(const J& value, int indent, JsonBadUtf8 badUtf8) {
    const auto handler = badUtf8 == JsonBadUtf8::Replace ? J::error_handler_t::replace : J::error_handler_t::strict;
    return value.dump(indent, ' ', false, handler);
}

} // namespace

nlohmann::json ParseJson(std::string_view text, bool allowExceptions, bool ignoreComments) {
    return JsonTextParse<nlohmann::json>(text, allowExceptions, ignoreComments);
}

nlohmann::ordered_json ParseOrderedJson(std::string_view text, bool allowExceptions, bool ignoreComments) {
    return JsonTextParse<nlohmann::ordered_json>(text, allowExceptions, ignoreComments);
}

nlohmann::json ParseJson(std::istream& in, bool allowExceptions, bool ignoreComments) {
    // The temporary string lives until the call returns, so the view of it stays valid during
    // parsing.
    return ParseJson(JsonTextRest(in), allowExceptions, ignoreComments);
}

nlohmann::ordered_json ParseOrderedJson(std::istream& in, bool allowExceptions, bool ignoreComments) {
    return ParseOrderedJson(JsonTextRest(in), allowExceptions, ignoreComments);
}

std::string DumpJson(const nlohmann::json& value, int indent, JsonBadUtf8 badUtf8) {
    return JsonTextDump(value, indent, badUtf8);
}

std::string DumpJson(const nlohmann::ordered_json& value, int indent, JsonBadUtf8 badUtf8) {
    return JsonTextDump(value, indent, badUtf8);
}

} // namespace platform
