#pragma once
// A table of the game data filled from its shipped source, as the table loader reads it, for
// the tests whose game data starts empty (the lobby and screen fixtures).

#include "data/TableLoad.h"
#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <fstream>
#include <string>

namespace testing_support {

/// Fills `container` with the rows of Data/Json/<name>.json.
template <class T>
void LoadShippedTable(const char* name, data::ContainerOf<T>& container) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
    data::FillTable<T>(name, ParseJson(in), container);
}

} // namespace testing_support
