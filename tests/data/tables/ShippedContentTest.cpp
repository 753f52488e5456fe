// The shipped content answers the code: every text key the client can show has its
// text, every id the code reads with a fixed meaning has a row of that meaning, and
// the columns that name rows of other tables name rows that exist.

#include "TablesTestSupport.h"
#include "platform/SourceDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace tables_test;

namespace {

struct ShippedContent : TablesTest {
    void SetUp() override {
        TablesTest::SetUp();
        ASSERT_TRUE(gd().LoadDB()) << gd().lastLoadError;
    }
};

/// Every quoted literal of the client's sources that matches the pattern (its first
/// group), with the first file that names it.
std::map<std::string, std::string> LiteralsInSources(const std::regex& pattern) {
    std::map<std::string, std::string> found;
    const std::filesystem::path root = std::filesystem::path(platform::SourceDir()) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), pattern), end; it != end; ++it)
            found.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), root).string());
    }
    return found;
}

/// Every text cell of the shipped table sources, with its table and column.
using CellVisit = std::function<void(const std::string& table, const std::string& column, const std::string& cell)>;
void ForEachShippedCell(const CellVisit& visit) {
    const std::filesystem::path root = std::filesystem::path(platform::SourceDir()) / "Data/Json";
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string table = entry.path().stem().string();
        for (const auto& row : Sample(table)) {
            if (!row.is_object()) continue;
            for (const auto& [column, value] : row.items()) {
                if (value.is_string()) visit(table, column, value.get<std::string>());
                if (value.is_array())
                    for (const auto& item : value)
                        if (item.is_string()) visit(table, column, item.get<std::string>());
            }
        }
    }
}

} // namespace

TEST_F(ShippedContent, EveryTextKeyTheClientShowsHasItsText) {
    std::map<std::string, std::string> keys = LiteralsInSources(std::regex("\"(TXT_[A-Z0-9_]+)\""));
    // Cells of the other tables that hold a text key rather than the text.
    ForEachShippedCell([&](const std::string& table, const std::string& column, const std::string& cell) {
        if (table != "Global_Kor" && cell.starts_with("TXT_")) keys.emplace(cell, table + "." + column);
    });
    // The kind labels of the goods tooltip are keyed by the goods string's kind word.
    for (const char* kind : {"equip", "avatar", "friend", "vehicle", "box", "jewel", "material", "etc"})
        keys.emplace(kind, "the goods tooltip's kind label");
    ASSERT_GT(keys.size(), 100u) << "the sources were not found";
    for (const auto& [key, where] : keys) {
        const std::string* text = gd().GlobalTextDBList.Find(key);
        EXPECT_TRUE(text && !text->empty()) << key << " (" << where << ") has no text";
    }
}

TEST_F(ShippedContent, TextsUsedAsFormatsHoldThePlaceholdersTheirCallersFill) {
    const std::pair<const char*, int> formats[] = {
        {"TXT_ACCUMULATE_DAY", 1},       {"TXT_TODAY_ACCUMULATE_DAY", 1}, {"TXT_AFTER_0SEC_CLOSE_NUM", 1},
        {"TXT_DUNGEON_FREE_COUNT", 1},   {"TXT_OBTAINED_VIP_NUM", 1},     {"TXT_REBIRTH_COUNT", 1},
        {"TXT_REBIRTH_GOODS", 2},        {"TXT_TIME_DDHHMMSS", 4},        {"TXT_UNLOCK_CLEAR_DUNGEON", 1},
        {"TXT_UNLOCK_SLOT", 1},          {"TXT_VIP_BENEFIT", 1},          {"TXT_VIP_BENEFIT_DESC", 1},
        {"TXT_UNLOCK_SKILL_LEVEL", 1},   {"TXT_OPEN_ZONE_BOSS_CLEAR", 2}, {"TXT_OBTAINED_EXP", 1},
        {"TXT_OBTAINED_GOLD", 1},        {"TXT_VIP_BENEFIT_ADD_EQUIP_INVEN", 1},
    };
    for (const auto& [key, count] : formats) {
        const std::string* text = gd().GlobalTextDBList.Find(key);
        ASSERT_NE(text, nullptr) << key;
        for (int i = 0; i < count; ++i)
            EXPECT_NE(text->find("{" + std::to_string(i)), std::string::npos) << key << " lacks {" << i << "}";
        EXPECT_EQ(text->find("{" + std::to_string(count)), std::string::npos) << key << " has a placeholder no caller fills";
    }
}
