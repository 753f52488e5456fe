// Feeds arbitrary bytes to the table reader: whole files (framing and cipher) and
// plain bodies (records, texts, arrays, grids), for each container kind. Any
// outcome but a clean TableFormatError or a decoded container is a fault.

#include "data/GameData.h"

#include <cstddef>
#include <cstdint>
#include <span>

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

template <class T>
void Try(std::span<const std::uint8_t> bytes, bool whole) {
    static const auto cipher = data::TableCipher::For("fuzz-password-16", "fuzz-salt-15byt");
    try {
        if (whole)
            (void)data::DecodeTable<T>(bytes, *cipher);
        else
            (void)data::DecodeBody<T>(bytes);
    } catch (const data::TableFormatError&) {
    }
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
