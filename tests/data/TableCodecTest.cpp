/*
 * Checks the binary table format from single values up to whole enciphered files. FieldCodec
 * writes one value, RecordSerializer strings values together from the VH_FIELDS list, EncodeBody
 * adds the lead bytes and row count, and EncodeTable wraps the body in a header and enciphers it;
 * DecodeTable goes the other way. Sample records cover the field kinds, and GlobalData stands for
 * the real tables. WrapEntry puts hand-made bodies behind a valid header and cipher, so that a
 * test can reach the body decoder with damaged data.
 */
#include "data/GlobalTables.h"
#include "data/PLogger.h"
#include "data/Table.h"
#include "data/TextTables.h"

#include <gtest/gtest.h>

using namespace data;

namespace {

/// A record with every field kind, one of them left out of the file.
struct SampleDB {
    std::int32_t id = 0;
    std::int64_t big = 0;
    float rate = 0;
    std::string name;
    std::vector<std::int32_t> slots = std::vector<std::int32_t>(3);
    std::vector<std::int64_t> costs = std::vector<std::int64_t>(2);
    std::vector<float> chances = std::vector<float>(2);
    std::vector<std::string> tags = std::vector<std::string>(2);
    TextList words;
    Grid<std::int32_t> cells{2, 3};
    Grid<std::string> labels{1, 2};
    std::int32_t derived = 7; // not in the file

    // NoColumn does not keep a field out of the binary file: words, cells and labels still make
    // the round trip. NotInFile is what leaves derived out on both writing and reading.
    VH_FIELDS(SampleDB, VH_FIELD(id, Column("sample_id")), VH_FIELD(big), VH_FIELD(rate), VH_FIELD(name),
              VH_FIELD(slots), VH_FIELD(costs, Columns("cost_{:02}")),
              VH_FIELD(chances, Columns("chance{}", 0)), VH_FIELD(tags), VH_FIELD(words, NoColumn()),
              VH_FIELD(cells, NoColumn()), VH_FIELD(labels, NoColumn()), VH_FIELD(derived, NotInFile()))
};

struct SampleTable {
    using Record = SampleDB;
    static constexpr TableKind kKind = TableKind::MapText;
    static constexpr std::string_view kKeyColumn = "sample_id";
    // Gives a text key that differs from the id column, so id 30 is stored under "S30".
    static std::string Key(const Record& r) { return "S" + std::to_string(r.id); }
};

// The same record without keys. A list body has one lead byte where a map body has two, so a file
// of one kind does not read as the other.
struct SampleList {
    using Record = SampleDB;
    static constexpr TableKind kKind = TableKind::List;
};

Bytes Encode(const auto& value) {
    // The codec is chosen by the exact type passed in, once const and reference are stripped. That
    // is why a TextList and a vector of strings can give different bytes for the same texts.
    Bytes out;
    ByteWriter w(out);
    FieldCodec<std::decay_t<decltype(value)>>::Write(w, value);
    return out;
}

SampleDB FullSample() {
    // Each field gets a value other than its default, so one lost on the way cannot pass
    // unnoticed. Values such as 1LL << 40 would also be damaged by a cut to 32 bits.
    SampleDB r;
    r.id = -5;
    r.big = 1LL << 40;
    r.rate = 0.25f;
    r.name = "이름";
    r.slots = {1, 2, 3};
    r.costs = {-1, 1LL << 50};
    r.chances = {0.5f, 1.5f};
    r.tags = {"a", ""};
    r.words = {"x", "yy"};
    r.cells.at(1, 2) = 9;
    r.labels.at(0, 1) = "L";
    r.derived = 42;
    return r;
}

} // namespace

TEST(TableCodec, TypeIdentifiersAreTheNameHashes) {
    // These ids are written into table headers; EntryHeaderLayout meets the first one again in a
    // file. A change to the hash or to the hashed name would no longer match files already built.
    EXPECT_EQ(TypeIdOf<SPEC_GLOBALDATA>(), 3164656103u);
    EXPECT_EQ(TypeIdOf<LanguageUIDB>(), 1912061360u);
    EXPECT_EQ(TypeIdOf<std::string>(), 4259967470u);
    EXPECT_EQ(SuperFastHash("System.Int32"), 3802662998u);
}

TEST(TableCodec, FieldEncodings) {
    const std::string text200(200, 'a');
    const Bytes t = Encode(text200);
    // The length goes first in groups of seven bits, lowest group first, with the top bit meaning
    // that more follows. 200 is 1 * 128 + 72, so the bytes are 72 + 128 = 0xC8 and then 0x01,
    // giving 2 + 200 = 202 bytes.
    ASSERT_EQ(t.size(), 202u);
    EXPECT_EQ(t[0], 0xC8);
    EXPECT_EQ(t[1], 0x01);

    // A text grid of 4 rows by 10 columns: 2, 3, 9, then 40 texts.
    Grid<std::string> grid(4, 10);
    const Bytes g = Encode(grid);
    ByteReader r(g);
    EXPECT_EQ(r.I32(), 2);
    // After the leading 2 come the last indices, not the counts: 3 stands for 4 rows and 9 for 10
    // columns.
    EXPECT_EQ(r.I32(), 3);
    EXPECT_EQ(r.I32(), 9);
    EXPECT_EQ(r.Remaining(), 40u); // forty empty texts, one length byte each

    // int64 arrays: an int32 count, then 8-byte elements.
    const Bytes a = Encode(std::vector<std::int64_t>{1, -1});
    // The count and the elements are little-endian, which makes 4 + 2 * 8 = 20 bytes.
    EXPECT_EQ(a, (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // text lists carry a leading zero byte; text arrays do not.
    EXPECT_EQ(Encode(TextList{"a"}), (Bytes{0, 1, 0, 0, 0, 1, 'a'}));
    EXPECT_EQ(Encode(std::vector<std::string>{"a"}), (Bytes{1, 0, 0, 0, 1, 'a'}));
}

TEST(TableCodec, RecordRoundTripSkipsFieldsTheFileDoesNotCarry) {
    const SampleDB in = FullSample();
    Bytes bytes;
    ByteWriter w(bytes);
    RecordSerializer<SampleDB>::Write(w, in);
    ByteReader r(bytes);
    const SampleDB out = RecordSerializer<SampleDB>::Read(r);
    // Nothing may be left over. A field written but not read would shift the ones after it or
    // leave bytes here.
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(out.id, in.id);
    EXPECT_EQ(out.big, in.big);
    EXPECT_EQ(out.rate, in.rate);
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ(out.slots, in.slots);
    EXPECT_EQ(out.costs, in.costs);
    EXPECT_EQ(out.chances, in.chances);
    EXPECT_EQ(out.tags, in.tags);
    EXPECT_EQ(out.words, in.words);
    EXPECT_EQ(out.cells, in.cells);
    EXPECT_EQ(out.labels, in.labels);
    // The input held 42. It was not written, so the reader leaves the 7 that the constructor set.
    EXPECT_EQ(out.derived, 7); // constructor value

    // A record takes the arrays the file holds, whatever their length.
    SampleDB longer = in;
    longer.slots = {1, 2, 3, 4, 5};
    // The writer appends to this same buffer, so the first record must be cleared away before the
    // next is written.
    bytes.clear();
    RecordSerializer<SampleDB>::Write(w, longer);
    ByteReader r2(bytes);
    EXPECT_EQ(RecordSerializer<SampleDB>::Read(r2).slots.size(), 5u);
}

TEST(TableCodec, TablesKeepTheirOrderThroughTheFile) {
    const auto cipher = TableCipher::For("test-password-16", "salt-of-15-byte");
    ContainerOf<SampleTable> map;
    // The ids are in no sorted order, so a container or decoder that sorted its keys would show up
    // below.
    for (int id : {30, 10, 20}) {
        SampleDB r;
        r.id = id;
        map.TryAdd(SampleTable::Key(r), r);
    }
    const auto back = DecodeTable<SampleTable>(EncodeTable<SampleTable>(map, *cipher), *cipher);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.At(0).first, "S30");
    EXPECT_EQ(back.At(1).first, "S10");
    EXPECT_EQ(back.At(2).first, "S20");
    EXPECT_EQ(back.Find("S10")->id, 10);
    EXPECT_EQ(back.Find("S99"), nullptr);

    // Empty map and empty list: valid files with count 0.
    EXPECT_EQ(DecodeTable<SampleTable>(EncodeTable<SampleTable>({}, *cipher), *cipher).size(), 0u);
    EXPECT_TRUE(DecodeTable<SampleList>(EncodeTable<SampleList>({}, *cipher), *cipher).empty());
    // A map body starts with two zero bytes and a four-byte count, a list body with one zero byte
    // and the count, hence 6 and 5 bytes.
    EXPECT_EQ(EncodeBody<SampleTable>({}), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(EncodeBody<SampleList>({}), (Bytes{0, 0, 0, 0, 0}));
}

TEST(TableCodec, EntryHeaderLayout) {
    const auto cipher = TableCipher::For("test-password-16", "salt-of-15-byte");
    ContainerOf<table::GlobalData> globals;
    globals.TryAdd(11, SPEC_GLOBALDATA{11, "1.5"});
    const Bytes file = EncodeTable<table::GlobalData>(globals, *cipher);
    ByteReader r(file);
    EXPECT_EQ(r.U8(), 126);
    EXPECT_EQ(r.Text(), "");
    const auto length = static_cast<std::size_t>(r.I32());
    // The length counts what follows it, up to and including the closing 123.
    EXPECT_EQ(length, r.Remaining());
    EXPECT_EQ(r.U8(), 127);
    EXPECT_EQ(r.U8(), 82);
    EXPECT_EQ(r.U8(), 255);
    // The value type comes before the key type. Both are compared on reading, but a mismatch is
    // just logged.
    EXPECT_EQ(r.U32(), 3164656103u);
    EXPECT_EQ(r.U32(), kTypeIdInt32);
    const auto n = static_cast<std::size_t>(r.I32());
    // The plain body has 18 bytes: 2 lead, 4 count, 4 key, 4 id and 1 + 3 for the text. The stored
    // length is a multiple of 16, so it includes the cipher's padding.
    EXPECT_EQ(n % 16, 0u);
    r.Take(n);
    EXPECT_EQ(r.U8(), 123);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(TableCodec, BadFilesFailCleanly) {
    // EXPECT_THROW checks the type as well, so a failed allocation or another library exception
    // from a bad count does not pass as a TableFormatError.
    const auto cipher = TableCipher::For("test-password-16", "salt-of-15-byte");
    const auto other = TableCipher::For("another-password", "salt-of-15-byte");
    ContainerOf<SampleTable> map;
    map.TryAdd("S1", FullSample());
    const Bytes good = EncodeTable<SampleTable>(map, *cipher);

    EXPECT_THROW(DecodeTable<SampleTable>(good, *other), TableFormatError) << "wrong password";
    EXPECT_THROW(DecodeTable<SampleList>(good, *cipher), TableFormatError) << "wrong collection kind";
    EXPECT_THROW(DecodeTable<table::LanguageUI>(good, *cipher), TableFormatError) << "wrong value type";
    EXPECT_THROW(DecodeTable<table::GlobalData>(good, *cipher), TableFormatError) << "another table's header";
    // Tries each proper prefix, from the empty file to one that lacks just the closing byte.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_THROW(DecodeTable<SampleTable>(std::span(good).first(cut), *cipher), TableFormatError) << cut;
    Bytes flipped = good;
    // The middle byte lies in the enciphered body, well past the 21 bytes of framing before it.
    // One changed bit there has to be enough for a refusal.
    flipped[flipped.size() / 2] ^= 0x40;
    EXPECT_THROW(DecodeTable<SampleTable>(flipped, *cipher), TableFormatError);

    // Counts and lengths in a (well-enciphered) body that run past its end.
    const std::vector<Bytes> bodies = {
        {0, 0, 0xFF, 0xFF, 0xFF, 0x7F},         // entry count far beyond the data
        {0, 0, 1, 0, 0, 0, 0x05, 'S'},          // key text longer than the rest
        {0, 0, 1, 0, 0, 0, 1, 'S', 0xFF, 0xFF}, // record cut short
        {0, 0, 0xFF, 0xFF, 0xFF, 0xFF},         // negative count
    };
    for (const auto& body : bodies) {
        // The header and the cipher are right here, so the error has to come from decoding the
        // body.
        const Bytes file = WrapEntry(HeaderOf<SampleTable>(), body, *cipher);
        EXPECT_THROW(DecodeTable<SampleTable>(file, *cipher), TableFormatError);
    }
    // A grid of 2^31 x 2^31 cells: their byte count would wrap, yet it is far too large.
    Bytes wide;
    ByteWriter gw(wide);
    for (const std::int32_t v : {2, 0x7FFFFFFF, 0x7FFFFFFF})
        gw.I32(v);
    Grid<std::int32_t> grid;
    ByteReader gr(wide);
    // Each last index 0x7FFFFFFF means 2^31 entries, so there are 2^62 cells. At 4 bytes each that
    // is 2^64, which wraps to 0 in 64 bits and would pass a plain size check.
    EXPECT_THROW(FieldCodec<Grid<std::int32_t>>::Read(gr, grid), TableFormatError);
    // Skip passes over a grid without storing it and needs the same bound. It gets its own reader
    // because the first has already moved on.
    ByteReader gs(wide);
    EXPECT_THROW(FieldCodec<Grid<std::int32_t>>::Skip(gs), TableFormatError);
    // A key that stands twice in one file.
    const Bytes twice = {0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 0};
    EXPECT_THROW(
        DecodeTable<table::GlobalData>(WrapEntry(HeaderOf<table::GlobalData>(), twice, *cipher), *cipher),
        TableFormatError);
    Bytes once = twice;
    // Six bytes of lead and count are followed by rows of nine: key 4, id 4, empty text 1. Byte 15
    // therefore begins the second key. The record's id stays 7, which shows that the key is not
    // compared with it.
    once[15] = 8; // second key 8
    EXPECT_EQ(DecodeTable<table::GlobalData>(WrapEntry(HeaderOf<table::GlobalData>(), once, *cipher), *cipher)
                  .size(),
              2u);
}

// A header naming another type is logged and the body still decides; an entry
// without the encryption marker is read as it stands.
TEST(TableCodec, HeaderMismatchesAreLoggedAndPlainEntriesRead) {
    const auto cipher = TableCipher::For("test-password-16", "salt-of-15-byte");
    ContainerOf<table::GlobalData> globals;
    globals.TryAdd(11, SPEC_GLOBALDATA{11, "1.5"});
    globals.TryAdd(22, SPEC_GLOBALDATA{22, "x"});
    const Bytes body = EncodeBody<table::GlobalData>(globals);
    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so it has to be removed before the test
    // ends.
    PLogger::SetSink([&](PLogger::Channel, std::string_view text) { logged.emplace_back(text); });

    TableHeader renamed = HeaderOf<table::GlobalData>();
    // One changed bit is enough for the ids to differ, while the body remains that of a GlobalData
    // table.
    renamed.valueType ^= 1;
    renamed.keyType ^= 1;
    const auto read = DecodeTable<table::GlobalData>(WrapEntry(renamed, body, *cipher), *cipher);
    EXPECT_EQ(read.size(), 2u);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("value type"), std::string::npos);
    EXPECT_NE(logged[1].find("key type"), std::string::npos);

    // The plain entry: the enciphered entry's framing without the marker and body length.
    const Bytes enciphered = EncodeTable<table::GlobalData>(globals, *cipher);
    Bytes plain = {126, 0, 0, 0, 0, 0};
    // Offset 7 is just past the 127 marker. The ten bytes are the kind 82, the 255 and two
    // four-byte type ids; the body length after them is left out.
    plain.insert(plain.end(), enciphered.begin() + 7, enciphered.begin() + 7 + 10);
    plain.insert(plain.end(), body.begin(), body.end());
    plain.push_back(123);
    // The length leaves out the six bytes up to its own end. It can be filled in once the closing
    // 123 is in place, and goes into bytes 2 to 5, lowest byte first.
    const auto rest = static_cast<std::uint32_t>(plain.size() - 6);
    for (int i = 0; i < 4; ++i) plain[2 + i] = static_cast<std::uint8_t>(rest >> (8 * i));
    logged.clear();
    const auto fromPlain = DecodeTable<table::GlobalData>(plain, *cipher);
    EXPECT_EQ(fromPlain.size(), 2u);
    EXPECT_TRUE(logged.empty());
    ASSERT_NE(fromPlain.Find(22), nullptr);
    EXPECT_EQ(fromPlain.Find(22)->GlobalValue, "x");

    // A list asked for as a map is logged, then fails on its body.
    logged.clear();
    Bytes asList = plain;
    // Without the marker the kind sits right after the six-byte prefix, and 83 is the list kind
    // where 82 was the map.
    asList[6] = 83;
    EXPECT_THROW(DecodeTable<table::GlobalData>(asList, *cipher), TableFormatError);
    EXPECT_FALSE(logged.empty());
    PLogger::SetSink(nullptr);
}
