// A body read in ranges of rows (data/TableSplit.h, as a load reads large tables on
// several threads) against the whole read of the same bytes: the same rows, order, index
// and failure, whatever the ranges and the order their steps run in.

#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/TableSplit.h"
#include "data/TextTables.h"
#include "platform/SourceDir.h"
#include "state/GX.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>

using namespace data;

namespace {

/// A record with every field kind, one of them left out of the file.
struct SplitDB {
    std::int32_t id = 0;
    std::int64_t big = 0;
    float rate = 0;
    std::string name;
    std::vector<std::int32_t> slots;
    std::vector<std::int64_t> costs;
    std::vector<std::string> tags;
    TextList words;
    Grid<std::int32_t> cells;
    Grid<std::string> labels;
    std::int32_t derived = 7; // not in the file

    VH_FIELDS(SplitDB, VH_FIELD(id), VH_FIELD(big), VH_FIELD(rate), VH_FIELD(name), VH_FIELD(slots),
              VH_FIELD(costs), VH_FIELD(tags), VH_FIELD(words, NoColumn()), VH_FIELD(cells, NoColumn()),
              VH_FIELD(labels, NoColumn()), VH_FIELD(derived, NotInFile()))
};
struct SplitMap {
    using Record = SplitDB;
    static constexpr TableKind kKind = TableKind::MapText;
};
struct SplitList {
    using Record = SplitDB;
    static constexpr TableKind kKind = TableKind::List;
};

SplitDB SplitRow(int i) {
    SplitDB r;
    r.id = i;
    r.big = (1LL << 40) + i;
    r.rate = 0.5f * i;
    r.name = std::string(static_cast<std::size_t>(i % 23), static_cast<char>('a' + i % 26));
    r.slots.assign(static_cast<std::size_t>(i % 4), i);
    r.costs.assign(static_cast<std::size_t>(i % 3), -i);
    r.tags.assign(static_cast<std::size_t>(i % 3), std::string(static_cast<std::size_t>(i % 19), 't'));
    r.words.assign(static_cast<std::size_t>(i % 2), "w");
    r.cells = Grid<std::int32_t>(i % 2 + 1, 2);
    r.labels = Grid<std::string>(1, i % 3);
    return r;
}

/// What a read gave: the body written back from it (rows, order, every field the file
/// carries) after a check that each key finds its own row and the other fields kept their
/// constructor values, or the failure.
template <class T>
std::string SplitDescribe(const ContainerOf<T>& table) {
    std::string issues;
    if constexpr (T::kKind != TableKind::List) {
        for (std::size_t at = 0; at < table.size(); ++at)
            if (table.Find(table.At(at).first) != &table.At(at).second) issues += " row " + std::to_string(at) + " unindexed";
    }
    if constexpr (std::is_same_v<typename T::Record, SplitDB>) {
        for (const auto& row : table) {
            const SplitDB* record;
            if constexpr (T::kKind == TableKind::List)
                record = &row;
            else
                record = &row.second;
            if (record->derived != 7) issues += " derived field read";
        }
    }
    const Bytes body = EncodeBody<T>(table);
    return std::string(body.begin(), body.end()) + issues;
}

template <class T>
std::string WholeRead(std::span<const std::uint8_t> body) {
    try {
        return SplitDescribe<T>(DecodeBody<T>(body));
    } catch (const TableFormatError& e) {
        return std::string("failed: ") + e.what();
    }
}

/// Reads in ranges of `rangeBytes`, running the steps last first; `ranges` gets their count.
template <class T>
std::string RangesRead(std::span<const std::uint8_t> body, std::size_t rangeBytes, std::size_t* ranges = nullptr) {
    try {
        SplitBody<T> split(body, rangeBytes);
        for (std::size_t step = SplitBody<T>::kPrepareSteps; step-- > 0;)
            split.Prepare(step);
        split.Planned();
        if (ranges) *ranges = split.Ranges();
        for (std::size_t i = split.Ranges(); i-- > 0;)
            split.DecodeRange(i);
        return SplitDescribe<T>(split.Finish());
    } catch (const TableFormatError& e) {
        return std::string("failed: ") + e.what();
    }
}

Bytes SplitMapBody(int rows) {
    ContainerOf<SplitMap> map;
    for (int i = 0; i < rows; ++i)
        map.TryAdd("K" + std::to_string(i * 37 % 1000), SplitRow(i));
    return EncodeBody<SplitMap>(map);
}
Bytes SplitListBody(int rows) {
    ContainerOf<SplitList> list;
    for (int i = 0; i < rows; ++i)
        list.push_back(SplitRow(i));
    return EncodeBody<SplitList>(list);
}
/// A global body whose rows 3 and `rows - 1` share a key.
Bytes SplitGlobalsWithRepeat(int rows) {
    ContainerOf<table::GlobalData> globals;
    for (int i = 0; i < rows - 1; ++i)
        globals.TryAdd(i, SPEC_GLOBALDATA{i, std::string(static_cast<std::size_t>(i % 30), 'g')});
    Bytes body = EncodeBody<table::GlobalData>(globals);
    ByteWriter w(body);
    w.I32(3);
    SPEC_GLOBALDATASerializer::Write(w, SPEC_GLOBALDATA{3, "again"});
    const std::int32_t count = rows;
    std::memcpy(body.data() + 2, &count, 4);
    return body;
}

template <class T>
void ExpectRangesReadAsWhole(const Bytes& body, const std::string& what) {
    const std::string whole = WholeRead<T>(body);
    for (const std::size_t rangeBytes : {std::size_t{1}, std::size_t{45}, std::size_t{400}, std::size_t{1} << 30})
        EXPECT_EQ(RangesRead<T>(body, rangeBytes), whole) << what << ", ranges of " << rangeBytes << " bytes";
}

} // namespace

TEST(TableSplit, GoodBodiesReadInRangesAsWhole) {
    const Bytes map = SplitMapBody(60);
    const Bytes list = SplitListBody(60);
    ContainerOf<table::Global_Kor> texts;
    ContainerOf<table::LanguageUI> labels;
    ContainerOf<table::Loading_Kor> hints;
    for (int i = 0; i < 300; ++i) {
        texts.TryAdd("TXT_" + std::to_string(i), std::string(static_cast<std::size_t>(i % 40), 'x'));
        labels.TryAdd("@L" + std::to_string(i), LanguageUIDB{std::to_string(i), std::string(17, 'c')});
        hints.push_back(std::string(static_cast<std::size_t>(i % 50), 'h'));
    }
    ExpectRangesReadAsWhole<SplitMap>(map, "map");
    ExpectRangesReadAsWhole<SplitList>(list, "list");
    ExpectRangesReadAsWhole<table::Global_Kor>(EncodeBody<table::Global_Kor>(texts), "texts");
    ExpectRangesReadAsWhole<table::LanguageUI>(EncodeBody<table::LanguageUI>(labels), "labels");
    ExpectRangesReadAsWhole<table::Loading_Kor>(EncodeBody<table::Loading_Kor>(hints), "hints");
    ExpectRangesReadAsWhole<SplitMap>(SplitMapBody(0), "empty map");
    ExpectRangesReadAsWhole<SplitList>(SplitListBody(0), "empty list");

    // Ranges of one byte hold one row each; a range larger than the body holds them all.
    std::size_t ranges = 0;
    EXPECT_EQ(RangesRead<SplitMap>(map, 1, &ranges), WholeRead<SplitMap>(map));
    EXPECT_EQ(ranges, 60u);
    EXPECT_EQ(RangesRead<SplitMap>(map, map.size(), &ranges), WholeRead<SplitMap>(map));
    EXPECT_EQ(ranges, 1u);
    RangesRead<SplitMap>(map, 400, &ranges);
    EXPECT_GT(ranges, 5u);
}

// Every damage fails as the whole read fails, with its message: a body cut anywhere, a
// byte spoilt anywhere (counts, lengths, markers), a repeated key, data after the last row.
TEST(TableSplit, DamagedBodiesFailInRangesAsWhole) {
    const Bytes map = SplitMapBody(12);
    const Bytes list = SplitListBody(12);
    for (std::size_t cut = 0; cut < map.size(); ++cut)
        ExpectRangesReadAsWhole<SplitMap>(Bytes(map.begin(), map.begin() + static_cast<std::ptrdiff_t>(cut)),
                                          "map cut at " + std::to_string(cut));
    for (std::size_t at = 0; at < list.size(); ++at)
        for (const std::uint8_t spoilt : {std::uint8_t{0xFF}, std::uint8_t{0x7F}, std::uint8_t{3}}) {
            Bytes bad = list;
            bad[at] = spoilt;
            ExpectRangesReadAsWhole<SplitList>(bad, "list byte " + std::to_string(at) + " = " + std::to_string(spoilt));
        }

    const Bytes repeated = SplitGlobalsWithRepeat(200);
    EXPECT_EQ(WholeRead<table::GlobalData>(repeated), "failed: repeated key in the file");
    ExpectRangesReadAsWhole<table::GlobalData>(repeated, "repeated key");
    Bytes trailing = SplitMapBody(30);
    trailing.push_back(0);
    EXPECT_EQ(WholeRead<SplitMap>(trailing), "failed: data after the last entry");
    ExpectRangesReadAsWhole<SplitMap>(trailing, "data after the last row");
    Bytes both = repeated;
    both.push_back(0);
    ExpectRangesReadAsWhole<table::GlobalData>(both, "repeated key, then data after the last row");
    Bytes badRowAfterRepeat = repeated;
    badRowAfterRepeat[badRowAfterRepeat.size() - 6] = 0x7F; // the last row's text ("again") runs past the end
    EXPECT_EQ(WholeRead<table::GlobalData>(badRowAfterRepeat), "failed: text length runs past the end of the data");
    ExpectRangesReadAsWhole<table::GlobalData>(badRowAfterRepeat, "a bad row after a repeated key");
}

namespace {

const std::filesystem::path kSplitBuiltTables = std::filesystem::path(platform::SourceDir()) / "Assets" / "Resources" / "Data";

/// The built table files with large text and global tables in place of the shipped ones.
struct SplitLoadTest : ::testing::Test {
    void SetUp() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        cipher = TableCipher::Default();
        auto globals = DecodeTable<table::GlobalData>(Disk("GlobalData"), *cipher);
        for (int i = 0; i < 40000; ++i)
            globals.TryAdd(1000 + i, SPEC_GLOBALDATA{1000 + i, std::string(static_cast<std::size_t>(i % 31), 'v')});
        ContainerOf<table::Global_Kor> texts;
        ContainerOf<table::Loading_Kor> hints;
        for (int i = 0; i < 20000; ++i) {
            texts.TryAdd("TXT_" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), 'k'),
                         std::string(static_cast<std::size_t>(i % 45), 't'));
            hints.push_back(std::string(static_cast<std::size_t>(i % 60), 'h'));
        }
        files["GlobalData"] = EncodeTable<table::GlobalData>(globals, *cipher);
        files["Global_Kor"] = EncodeTable<table::Global_Kor>(texts, *cipher);
        files["Loading_Kor"] = EncodeTable<table::Loading_Kor>(hints, *cipher);
        for (const auto& [name, file] : files)
            ASSERT_GT(file.size(), 600'000u) << name << " is large enough to be read in ranges";
        GX::gd->builtinResources = [this](const std::string& path) -> std::optional<Bytes> {
            const std::string name = path.substr(5, path.size() - 5 - 6); // "Data/<name>.bytes"
            if (const auto it = files.find(name); it != files.end()) return it->second;
            return Disk(name);
        };
    }
    static Bytes Disk(const std::string& name) {
        std::ifstream in(kSplitBuiltTables / (name + ".bytes"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// The whole read of a file, described as the range reads are.
    template <class T>
    std::string WholeFile(const std::string& name) {
        return SplitDescribe<T>(DecodeTable<T>(files.at(name), *cipher));
    }
    std::shared_ptr<const TableCipher> cipher;
    std::map<std::string, Bytes> files;
};

} // namespace

TEST_F(SplitLoadTest, LargeTablesLoadAsTheirWholeRead) {
    auto& gd = *GX::gd;
    ASSERT_TRUE(gd.LoadDB()) << gd.lastLoadError;
    EXPECT_EQ(SplitDescribe<table::GlobalData>(gd.specGlobalData), WholeFile<table::GlobalData>("GlobalData"));
    EXPECT_EQ(SplitDescribe<table::Global_Kor>(gd.GlobalTextDBList), WholeFile<table::Global_Kor>("Global_Kor"));
    EXPECT_EQ(SplitDescribe<table::Loading_Kor>(gd.LoadingTextDBList), WholeFile<table::Loading_Kor>("Loading_Kor"));
    EXPECT_EQ(*gd.GetGlobalDB(22), "0.8");
    EXPECT_EQ(*gd.GetGlobalDB(40999), std::string(40000 % 31 - 1, 'v'));
}

// A large table that fails stops the load at that table with the whole read's failure: the
// tables before it are loaded, it and the ones after it keep what they held.
TEST_F(SplitLoadTest, ALargeTableFailsAsItsWholeRead) {
    auto& gd = *GX::gd;
    auto globals = DecodeTable<table::GlobalData>(files.at("GlobalData"), *cipher);
    files["GlobalData"] = WrapEntry(HeaderOf<table::GlobalData>(), SplitGlobalsWithRepeat(50000), *cipher);
    ASSERT_GT(files["GlobalData"].size(), 600'000u);
    gd.specGlobalData.TryAdd(1, SPEC_GLOBALDATA{1, "kept"});
    gd.dicEuipSetDB.TryAdd("SET", {});
    EXPECT_FALSE(gd.LoadDB());
    EXPECT_EQ(gd.lastLoadError, "table GlobalData: repeated key in the file");
    EXPECT_EQ(*gd.GetGlobalDB(1), "kept");
    EXPECT_EQ(gd.dicEuipSetDB.size(), 1u) << "the table after it is not replaced";
    EXPECT_EQ(SplitDescribe<table::Loading_Kor>(gd.LoadingTextDBList), WholeFile<table::Loading_Kor>("Loading_Kor"));

    // The same rows cut inside the last one fail with that row's failure.
    const Bytes body = EncodeBody<table::GlobalData>(globals);
    const auto cut = std::span(body).first(body.size() - 9);
    files["GlobalData"] = WrapEntry(HeaderOf<table::GlobalData>(), cut, *cipher);
    EXPECT_FALSE(gd.LoadDB());
    EXPECT_EQ("failed: " + gd.lastLoadError, "failed: table GlobalData: " + WholeRead<table::GlobalData>(cut).substr(8));
    EXPECT_EQ(*gd.GetGlobalDB(1), "kept");
}
