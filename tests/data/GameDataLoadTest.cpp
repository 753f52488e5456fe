/*
 * Checks how the static tables are loaded from the built-in resources and from patched files.
 * Tests wrap the built-in reader or fill the patch file map, call LoadDB and look at the tables,
 * the loaded flag, the error text and the captured log. The two sources differ on failure: an
 * absent built-in table is tolerated while a missing patch file stops the load, and a damaged
 * built-in table keeps its old rows while a patched one is emptied first. Reading single global
 * values is covered as well.
 */
#include "data/PatchDataFiles.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/Table.h"
#include "platform/Log.h"
#include "platform/SourceDir.h"
#include "state/GX.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Built from the source directory, so the tests find the tables from any working directory.
const fs::path kBuiltTables = fs::path(platform::SourceDir()) / "Assets" / "Resources" / "Data";

// Expands the table catalogue macro into names, in catalogue order. A table added to the catalogue
// joins the expectations below without an edit here.
std::vector<std::string> CatalogueNames() {
    std::vector<std::string> names;
#define VH_NAME(name, field, loader, kind, record) names.push_back(#name);
    VH_TABLES(VH_NAME)
#undef VH_NAME
    return names;
}

data::Bytes ReadBytes(const fs::path& p) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
    // can't be opened gives an empty result.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts each test with fresh data holders and no patch files. The patch map is shared by the
// process, so it is cleared on the way out too.
struct GameDataLoadTest : ::testing::Test {
    void SetUp() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        data::PatchFiles().clear();
    }
    void TearDown() override { data::PatchFiles().clear(); }
    /// The texts of the log lines written so far.
    std::vector<std::string> Log() const {
        std::vector<std::string> out;
        for (const auto& line : capture.Lines())
            out.push_back(line.text);
        return out;
    }
    platform::LogCapture capture;
};

} // namespace

TEST_F(GameDataLoadTest, BuiltTablesLoadInCatalogueOrderOnce) {
    std::vector<std::string> requested;
    auto& gd = *GX::gd;
    // A copy of the reader is taken before it is replaced, so the wrapper passes requests on to
    // the old one and not to itself.
    const auto disk = gd.builtinResources;
    gd.builtinResources = [&](const std::string& path) {
        requested.push_back(path);
        return disk(path);
    };
    ASSERT_TRUE(gd.LoadDB()) << gd.lastLoadError;
    EXPECT_TRUE(gd.isLoaded);

    std::vector<std::string> expected;
    for (const auto& name : CatalogueNames())
        expected.push_back("Data/" + name + ".bytes");
    EXPECT_EQ(requested, expected);
    EXPECT_EQ(std::ranges::count(Log(), "LoadDataBase completed"), 1);

    // The shipped global rows arrived in source order, and the load set the effects volume.
    ASSERT_FALSE(gd.specGlobalData.empty());
    EXPECT_EQ(gd.specGlobalData.At(0).first, 11);
    EXPECT_EQ(*gd.GetGlobalDB(22), "0.8");
    EXPECT_FLOAT_EQ(GX::pd->sfxVolume, 0.8f);

    // A second call reads nothing and logs nothing.
    requested.clear();
    EXPECT_TRUE(gd.LoadDB());
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(std::ranges::count(Log(), "LoadDataBase completed"), 1);
}

TEST_F(GameDataLoadTest, AbsentBuiltInTableStaysEmptyAndTheLoadCompletes) {
    auto& gd = *GX::gd;
    const auto disk = gd.builtinResources;
    gd.builtinResources = [&](const std::string& path) -> std::optional<data::Bytes> {
        // No bytes at all means the table is absent, which the load accepts. Bytes that can't be
        // read are an error, as the damaged table test shows.
        if (path == "Data/Global_Kor.bytes") return std::nullopt;
        return disk(path);
    };
    ASSERT_TRUE(gd.LoadDB());
    EXPECT_TRUE(gd.GlobalTextDBList.empty());
    EXPECT_FLOAT_EQ(GX::pd->sfxVolume, 0.8f);
}

TEST_F(GameDataLoadTest, PatchedTablesFailAtAMissingFileAndRetry) {
    auto& gd = *GX::gd;
    gd.isPatch = true;
    auto& files = data::PatchFiles();
    // All patch files are supplied and then one is taken out, so the failure can be traced to that
    // table.
    for (const auto& name : CatalogueNames())
        files[name] = ReadBytes(kBuiltTables / (name + ".bytes"));
    const data::Bytes globals = files["GlobalData"];
    files.erase("GlobalData");
    // A row from before the load, there to show that the table is emptied even though its file is
    // missing.
    gd.specGlobalData.TryAdd(1, SPEC_GLOBALDATA{1, "stale"});

    EXPECT_FALSE(gd.LoadDB());
    EXPECT_FALSE(gd.isLoaded);
    EXPECT_NE(gd.lastLoadError.find("GlobalData"), std::string::npos) << gd.lastLoadError;
    EXPECT_TRUE(gd.specGlobalData.empty()) << "a patched table is emptied before it is read";
    EXPECT_FALSE(gd.GlobalTextDBList.empty()) << "tables before it are loaded";

    // The failed load left isLoaded false, so this call reads the tables again instead of
    // returning early.
    files["GlobalData"] = globals;
    EXPECT_TRUE(gd.LoadDB()) << gd.lastLoadError;
    EXPECT_TRUE(gd.isLoaded);
    EXPECT_EQ(*gd.GetGlobalDB(22), "0.8");
}

TEST_F(GameDataLoadTest, DamagedBuiltInTableFailsAndKeepsItsContents) {
    auto& gd = *GX::gd;
    const auto disk = gd.builtinResources;
    gd.builtinResources = [&](const std::string& path) -> std::optional<data::Bytes> {
        auto bytes = disk(path);
        // Cutting three bytes off the end leaves a table that is present but can't be decoded.
        if (bytes && path == "Data/GlobalData.bytes") bytes->resize(bytes->size() - 3);
        return bytes;
    };
    // This row outlives the failure, so a built-in table is not emptied before its new contents
    // have been read.
    gd.specGlobalData.TryAdd(1, SPEC_GLOBALDATA{1, "kept"});
    EXPECT_FALSE(gd.LoadDB());
    EXPECT_FALSE(gd.isLoaded);
    EXPECT_NE(gd.lastLoadError.find("table GlobalData"), std::string::npos) << gd.lastLoadError;
    EXPECT_EQ(*gd.GetGlobalDB(1), "kept");
}

TEST_F(GameDataLoadTest, GlobalReadersHaveNoDefault) {
    auto& gd = *GX::gd;
    gd.specGlobalData.Clear(); // as before any load
    EXPECT_EQ(gd.GetGlobalDB(0), nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogType::Error, "=== GetGlobalDB ERROR [0]===="));

    EXPECT_THROW((void)gd.GetGlobalFloat(22), GlobalValueError) << "a missing row fails the read";
    EXPECT_TRUE(capture.Contains(platform::LogType::Error, "=== GetGlobalDB ERROR [22]===="));
    gd.specGlobalData.TryAdd(131, SPEC_GLOBALDATA{131, "x7"});
    // 9000000000 is above the largest 32-bit int, 2147483647, so the int reader throws and the
    // long reader returns it.
    gd.specGlobalData.TryAdd(124, SPEC_GLOBALDATA{124, "9000000000"});
    gd.specGlobalData.TryAdd(123, SPEC_GLOBALDATA{123, "oracle"});
    EXPECT_THROW((void)gd.GetGlobalInt(131), GlobalValueError) << "so does a text that does not parse";
    EXPECT_THROW((void)gd.GetGlobalInt(124), GlobalValueError) << "a long row read as an int";
    EXPECT_EQ(gd.GetGlobalLong(124), 9000000000LL);
    EXPECT_EQ(gd.GetGlobalText(123), "oracle");
}

TEST_F(GameDataLoadTest, ATableWithoutRow22FailsTheLoadAfterItCompletes) {
    auto& gd = *GX::gd;
    const auto disk = gd.builtinResources;
    gd.builtinResources = [&](const std::string& path) -> std::optional<data::Bytes> {
        if (path != "Data/GlobalData.bytes") return disk(path);
        data::ContainerOf<table::GlobalData> rows;
        // Rows 61 to 67 are supplied so that row 22, which holds the effects volume, is the one
        // the load reports as missing.
        for (std::int32_t row = 61; row <= 67; ++row) rows.TryAdd(row, SPEC_GLOBALDATA{row, "60"});
        // Encoded with the default cipher, so the made-up table goes through the same decoding as
        // a shipped one.
        return data::EncodeTable<table::GlobalData>(rows, *data::TableCipher::Default());
    };
    EXPECT_FALSE(gd.LoadDB());
    // The flag is already set when the volume is read. That is why the call fails once, and the
    // next one returns true without trying row 22 again.
    EXPECT_TRUE(gd.isLoaded) << "the tables stay loaded";
    EXPECT_NE(gd.lastLoadError.find("global row 22"), std::string::npos) << gd.lastLoadError;
    EXPECT_TRUE(capture.Contains(platform::LogType::Error, "=== GetGlobalDB ERROR [22]===="));
    EXPECT_TRUE(gd.LoadDB()) << "a later call finds the tables loaded";
}
