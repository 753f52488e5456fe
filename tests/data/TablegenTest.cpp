// The conversion tool as the build runs it: sources in, files out, failures named.
#include "data/GameData.h"
#include "data/TableFile.h"
#include "platform/DeploymentSettings.h"
#include "platform/SourceDir.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TablegenTest : ::testing::Test {
    void SetUp() override {
        fs::create_directories(root / "json");
        fs::create_directories(root / "out");
        for (const auto& entry : fs::directory_iterator(fs::path(platform::SourceDir()) / "Data" / "Json"))
            fs::copy_file(entry.path(), root / "json" / entry.path().filename());
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "json" / name) << text;
    }

    /// Runs the tool; returns its exit status and leaves its error text in `err`.
    int Run(const std::string& extra = "") {
        const fs::path errFile = root / "err.txt";
        const std::string cmd = std::string(VH_TABLEGEN) + " --json " + (root / "json").string() + " --out " +
                                (root / "out").string() + " " + extra + " 2>" + errFile.string();
        const int status = std::system(cmd.c_str());
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        err = ss.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing_support::TempDir dir{"tablegen"};
    const fs::path root = dir.Path();
    std::string err;
};

} // namespace

TEST_F(TablegenTest, ConvertsEverySourceAndTheClientLoadsThem) {
    ASSERT_EQ(Run(), 0) << err;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root / "out"))
        ++files;
    EXPECT_EQ(files, static_cast<std::size_t>(data::kTableCount));

    GameData gd;
    const fs::path out = root / "out";
    gd.builtinResources = [&](const std::string& path) -> std::optional<data::Bytes> {
        std::ifstream in(out / fs::path(path).filename(), std::ios::binary);
        if (!in) return std::nullopt;
        return data::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(gd.LoadDB()) << gd.lastLoadError;
    EXPECT_EQ(gd.GlobalTextDBList.At(0).first, "TXT_UPDATING");
}

TEST_F(TablegenTest, AWrongSourceStopsTheRunAndKeepsTheOldFile) {
    ASSERT_EQ(Run(), 0) << err;
    const fs::path old = root / "out" / "Global_Kor.bytes";
    const auto oldTime = fs::last_write_time(old);
    const auto oldSize = fs::file_size(old);

    Write("Global_Kor.json",
          R"([{"data_key": "TXT_A", "data_value": "1"}, {"data_key": "TXT_A", "data_value": "2"}])");
    EXPECT_EQ(Run("--only Global_Kor"), 1);
    EXPECT_NE(err.find("table Global_Kor, row 2, column \"data_key\": repeated key \"TXT_A\""),
              std::string::npos)
        << err;
    EXPECT_EQ(fs::last_write_time(old), oldTime);
    EXPECT_EQ(fs::file_size(old), oldSize);

    // A full run stops at the failing table: tables after it in catalogue order are not converted.
    fs::remove(root / "out" / "GlobalData.bytes");
    EXPECT_EQ(Run(), 1);
    EXPECT_FALSE(fs::exists(root / "out" / "GlobalData.bytes"));

    fs::remove(root / "json" / "Global_Kor.json");
    EXPECT_EQ(Run("--only Global_Kor"), 1);
    EXPECT_NE(err.find("source file is missing"), std::string::npos) << err;
    EXPECT_EQ(Run("--only NoSuchTable"), 1);
    EXPECT_NE(err.find("no such table"), std::string::npos) << err;
}

// One table converted in the client's own process: the file holds the source rows in their
// order, enciphered under the password the table-file option names, and loads back; an empty
// source gives a table file that loads as an empty table.
TEST_F(TablegenTest, OneConvertedTableLoadsBackInSourceOrderUnderTheOptionsPassword) {
    ASSERT_EQ(Run(), 0) << err; // every other table, from the shipped sources
    const fs::path out = root / "out";
    const auto load = [&] {
        auto reader = std::make_unique<GameData>();
        reader->builtinResources = [out](const std::string& path) -> std::optional<data::Bytes> {
            std::ifstream in(out / fs::path(path).filename(), std::ios::binary);
            if (!in) return std::nullopt;
            return data::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        EXPECT_TRUE(reader->LoadDB()) << reader->lastLoadError;
        return reader;
    };
    GameData gd;
    gd.jsonFolder = (root / "json").string();
    gd.outputFolder = out.string();

    Write("Global_Kor.json",
          R"([{"data_key": "TXT_B", "data_value": "둘"}, {"data_key": "TXT_A", "data_value": "하나"}])");
    gd.SaveDB_to_file("Global_Kor");
    {
        const auto reader = load();
        ASSERT_EQ(reader->GlobalTextDBList.size(), 2u);
        EXPECT_EQ(reader->GlobalTextDBList.At(0).first, "TXT_B");
        EXPECT_EQ(reader->GlobalTextDBList.At(1).second, "하나");
    }

    // The option names enciphering and the password of the cipher the files are written with.
    constexpr std::string_view prefix = "?encrypt=true&encryptiontype=AES128&password=";
    ASSERT_TRUE(gd.encryptOption.starts_with(prefix)) << gd.encryptOption;
    const std::string password = gd.encryptOption.substr(prefix.size());
    EXPECT_FALSE(password.empty());
    const std::string salt = platform::DeploymentSettings::Instance().Require("table_salt");
    EXPECT_EQ(data::TableCipher::For(password, salt), data::TableCipher::Default());
    std::ifstream file(out / "Global_Kor.bytes", std::ios::binary);
    const data::Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(bytes[6], 127) << "the entry is marked enciphered";

    Write("Global_Kor.json", "[]");
    gd.SaveDB_to_file("Global_Kor");
    EXPECT_TRUE(load()->GlobalTextDBList.empty());
}
