#pragma once
// Work run on every new GameData before its first use: empty in the client; the test
// executables give their instances the shipped global rows this way.

#include <functional>

class GameData;

namespace data {
[[nodiscard]] std::function<void(GameData&)>& GameDataCreated();
} // namespace data
