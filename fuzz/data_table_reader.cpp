// Feeds arbitrary bytes to the table reader: whole files (framing and cipher) and
// plain bodies (records, texts, arrays, grids), for each container kind. Any
// outcome but a clean TableFormatError or a decoded container is a fault, and so
// is a body read in ranges of rows that ends otherwise than its whole read.

#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/TextTables.h"
#include "data/TableSplit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

/// A record with every field kind, so the body parser meets them all.
struct FuzzDB {
    std::int32_t a = 0;
    std::int64_t b = 0;
    float c = 0;
    std::string d;
    std::vector<std::int32_t> e;
    std::vector<std::int64_t> f;
    std::vector<std::string> g;
    data::TextList h;
    data::Grid<std::int32_t> i;
    data::Grid<std::string> j;
    VH_FIELDS(FuzzDB, VH_FIELD(a), VH_FIELD(b), VH_FIELD(c), VH_FIELD(d), VH_FIELD(e), VH_FIELD(f),
              VH_FIELD(g), VH_FIELD(h), VH_FIELD(i, data::NoColumn()), VH_FIELD(j, data::NoColumn()))
};
struct FuzzMap {
    using Record = FuzzDB;
    static constexpr data::TableKind kKind = data::TableKind::MapText;
};
struct FuzzList {
    using Record = FuzzDB;
    static constexpr data::TableKind kKind = data::TableKind::List;
};

/// A read's end: the body written back from its container, or its failure.
template <class T>
std::string Ending(auto read) {
    try {
        const data::Bytes body = data::EncodeBody<T>(read());
        return std::string(body.begin(), body.end());
    } catch (const data::TableFormatError& e) {
        return std::string("failed: ") + e.what();
    }
}

template <class T>
void Try(std::span<const std::uint8_t> bytes, bool whole) {
    static const auto cipher = data::TableCipher::For("fuzz-password-16", "fuzz-salt-15byt");
    if (whole) {
        (void)Ending<T>([&] { return data::DecodeTable<T>(bytes, *cipher); });
        return;
    }
    const std::string once = Ending<T>([&] { return data::DecodeBody<T>(bytes); });
    const std::string inRanges = Ending<T>([&] {
        data::SplitBody<T> split(bytes, 16);
        for (std::size_t step = 0; step < data::SplitBody<T>::kPrepareSteps; ++step)
            split.Prepare(step);
        split.Planned();
        for (std::size_t i = 0; i < split.Ranges(); ++i)
            split.DecodeRange(i);
        return split.Finish();
    });
    if (inRanges != once) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const bool whole = (data[0] & 0x80) != 0;
    switch (data[0] & 0x7F) {
    case 0:
        Try<table::GlobalData>(bytes, whole);
        break;
    case 1:
        Try<table::LanguageUI>(bytes, whole);
        break;
    case 2:
        Try<table::Loading_Kor>(bytes, whole);
        break;
    case 3:
        Try<FuzzList>(bytes, whole);
        break;
    default:
        Try<FuzzMap>(bytes, whole);
        break;
    }
    return 0;
}
