#include "JsonText.h"

#include <ostream>
#include <nlohmann/json.hpp>

NLOHMANN_JSON_NAMESPACE_BEGIN

void PrintTo(const json& value, std::ostream* os) { *os << platform::DumpJson(value); }

void PrintTo(const ordered_json& value, std::ostream* os) { *os << platform::DumpJson(value); }

NLOHMANN_JSON_NAMESPACE_END
