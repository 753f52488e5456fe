#pragma once
// Byte-level codec of the table files: little-endian integers and floats, texts
// with a variable-length byte count, arrays, text lists and grids, and the type
// identifiers of the entry header. Reading is bounds-checked: every count and
// length is checked against what is left, and a short buffer throws
// `TableFormatError` instead of reading past the end. Skipping walks the same
// bytes with the same checks in the same order, so it fails where reading would.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace data {

using Bytes = std::vector<std::uint8_t>;

/// A table file (or a part of it) that does not have the expected layout.
class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A list of texts written with its own leading zero byte (unlike a text array).
struct TextList : std::vector<std::string> {
    using std::vector<std::string>::vector;
};

/// A two-dimensional array stored row by row.
template <class T>
struct Grid {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(std::int32_t r, std::int32_t c) : rows(r), cols(c), cells(static_cast<std::size_t>(r) * c) {}
    [[nodiscard]] T& at(std::int32_t r, std::int32_t c) { return cells.at(Index(r, c)); }
    [[nodiscard]] const T& at(std::int32_t r, std::int32_t c) const { return cells.at(Index(r, c)); }
    bool operator==(const Grid&) const = default;

private:
    [[nodiscard]] std::size_t Index(std::int32_t r, std::int32_t c) const {
        if (r < 0 || c < 0 || r >= rows || c >= cols) throw std::out_of_range("grid index");
        return static_cast<std::size_t>(r) * cols + c;
    }
};

/// SuperFastHash over the UTF-16 code units of a name, seeded with the number of
/// code units: each pair of units is one step, an odd last unit is the two-byte tail.
/// Names are ASCII here, so each byte is one code unit.
[[nodiscard]] constexpr std::uint32_t SuperFastHash(std::string_view name) {
    const auto n = static_cast<std::uint32_t>(name.size());
    std::uint32_t hash = n;
    auto unit = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
    };
    for (std::size_t i = 0; i + 1 < name.size(); i += 2) {
        hash += unit(i);
        const std::uint32_t tmp = (unit(i + 1) << 11) ^ hash;
        hash = (hash << 16) ^ tmp;
        hash += hash >> 11;
    }
    if (n % 2 == 1) {
        hash += unit(n - 1);
        hash ^= hash << 11;
        hash += hash >> 17;
    }
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}

/// Identifiers of the two key types and of text values.
inline constexpr std::uint32_t kTypeIdInt32 = 3802662998u;
inline constexpr std::uint32_t kTypeIdText = 4259967470u;
static_assert(SuperFastHash("System.Int32") == kTypeIdInt32);
static_assert(SuperFastHash("System.String") == kTypeIdText);

/// Appends encoded values to a byte buffer.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void I32(std::int32_t v) { Raw(v); }
    void U32(std::uint32_t v) { Raw(v); }
    void I64(std::int64_t v) { Raw(v); }
    void F32(float v) { Raw(v); }
    void VarUInt(std::uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(v));
    }
    void Text(std::string_view s) {
        VarUInt(s.size());
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Append(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    [[nodiscard]] std::size_t Size() const { return out_.size(); }
    /// Overwrites an int32 written earlier at `offset` (lengths known only later).
    void PatchI32(std::size_t offset, std::int32_t v) {
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(out_.data() + offset, &v, sizeof v);
    }

private:
    template <class T>
    void Raw(T v) {
        static_assert(std::endian::native == std::endian::little, "table files are little-endian");
        const auto at = out_.size();
        out_.resize(at + sizeof(T));
        std::memcpy(out_.data() + at, &v, sizeof(T));
    }
    Bytes& out_;
};

/// Reads encoded values from a byte span; never reads past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}
    /// Reads `in` from `from` on (a place an earlier pass found).
    ByteReader(std::span<const std::uint8_t> in, std::size_t from) : in_(in), pos_(from) { Need(0); }

    std::uint8_t U8() {
        Need(1);
        return in_[pos_++];
    }
    std::int32_t I32() { return Raw<std::int32_t>(); }
    std::uint32_t U32() { return Raw<std::uint32_t>(); }
    std::int64_t I64() { return Raw<std::int64_t>(); }
    float F32() { return Raw<float>(); }
    std::uint64_t VarUInt() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = U8();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
        throw TableFormatError("text length runs over 64 bits");
    }
    std::string Text() {
        const std::uint64_t n = VarUInt();
        if (n > Remaining()) throw TableFormatError("text length runs past the end of the data");
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return s;
    }
    void TextInto(std::string& s) {
        const std::size_t n = TextLength();
        s.assign(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
    }
    void SkipText() { pos_ += TextLength(); }
    void Skip(std::size_t n) {
        Need(n);
        pos_ += n;
    }
    /// A non-negative element count whose elements (at least `minElementSize` bytes
    /// each) can still fit in what is left.
    std::size_t Count(std::size_t minElementSize) {
        const std::int32_t n = I32();
        if (n < 0) throw TableFormatError("negative count");
        if (static_cast<std::uint64_t>(n) * minElementSize > Remaining())
            throw TableFormatError("count runs past the end of the data");
        return static_cast<std::size_t>(n);
    }
    std::span<const std::uint8_t> Take(std::size_t n) {
        Need(n);
        auto s = in_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    void Expect(std::uint8_t value, const char* what) {
        if (U8() != value) throw TableFormatError(std::string("bad ") + what);
    }
    [[nodiscard]] std::size_t Remaining() const { return in_.size() - pos_; }
    [[nodiscard]] std::size_t Position() const { return pos_; }

private:
    void Need(std::size_t n) const {
        if (pos_ > in_.size() || n > Remaining()) throw TableFormatError("data ends early");
    }
    std::size_t TextLength() {
        const std::uint64_t n = VarUInt();
        if (n > Remaining()) throw TableFormatError("text length runs past the end of the data");
        return static_cast<std::size_t>(n);
    }
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, in_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

/// Encoding of one field type. Specialised for every type a record may hold: `Write`,
/// `Read`, and `Skip`, which passes over the value with the checks `Read` makes.
template <class T>
struct FieldCodec;

/// Numbers: always `kMinSize` bytes.
template <class T>
struct FixedFieldCodec {
    static constexpr std::size_t kMinSize = sizeof(T);
    static void Skip(ByteReader& r) { r.Skip(sizeof(T)); }
};
template <>
struct FieldCodec<std::int32_t> : FixedFieldCodec<std::int32_t> {
    static void Write(ByteWriter& w, std::int32_t v) { w.I32(v); }
    static void Read(ByteReader& r, std::int32_t& v) { v = r.I32(); }
};
template <>
struct FieldCodec<std::int64_t> : FixedFieldCodec<std::int64_t> {
    static void Write(ByteWriter& w, std::int64_t v) { w.I64(v); }
    static void Read(ByteReader& r, std::int64_t& v) { v = r.I64(); }
};
template <>
struct FieldCodec<float> : FixedFieldCodec<float> {
    static void Write(ByteWriter& w, float v) { w.F32(v); }
    static void Read(ByteReader& r, float& v) { v = r.F32(); }
};
template <>
struct FieldCodec<std::string> {
    static constexpr std::size_t kMinSize = 1;
    static void Write(ByteWriter& w, const std::string& v) { w.Text(v); }
    static void Read(ByteReader& r, std::string& v) { r.TextInto(v); }
    static void Skip(ByteReader& r) { r.SkipText(); }
};

/// Skips `n` values whose room the caller has checked against what is left (as a count does):
/// numbers in one step, other values one by one.
template <class T>
void SkipValues(ByteReader& r, std::size_t n) {
    if constexpr (std::is_base_of_v<FixedFieldCodec<T>, FieldCodec<T>>)
        r.Skip(n * sizeof(T));
    else
        for (std::size_t i = 0; i < n; ++i)
            FieldCodec<T>::Skip(r);
}
/// Arrays: an int32 count, then the elements (int64 arrays take 8 bytes an element).
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr std::size_t kMinSize = 4;
    static void Write(ByteWriter& w, const std::vector<T>& v) {
        w.I32(static_cast<std::int32_t>(v.size()));
        for (const auto& e : v)
            FieldCodec<T>::Write(w, e);
    }
    static void Read(ByteReader& r, std::vector<T>& v) {
        v.resize(r.Count(FieldCodec<T>::kMinSize));
        for (auto& e : v)
            FieldCodec<T>::Read(r, e);
    }
    static void Skip(ByteReader& r) { SkipValues<T>(r, r.Count(FieldCodec<T>::kMinSize)); }
};
template <>
struct FieldCodec<TextList> {
    static constexpr std::size_t kMinSize = 5;
    static void Write(ByteWriter& w, const TextList& v) {
        w.U8(0);
        FieldCodec<std::vector<std::string>>::Write(w, v);
    }
    static void Read(ByteReader& r, TextList& v) {
        r.Expect(0, "text list marker");
        FieldCodec<std::vector<std::string>>::Read(r, v);
    }
    static void Skip(ByteReader& r) {
        r.Expect(0, "text list marker");
        FieldCodec<std::vector<std::string>>::Skip(r);
    }
};
/// Grids: int32 2 (dimensions), rows - 1, columns - 1, then the cells row by row.
template <class T>
struct FieldCodec<Grid<T>> {
    static constexpr std::size_t kMinSize = 12;
    static void Write(ByteWriter& w, const Grid<T>& g) {
        w.I32(2);
        w.I32(g.rows - 1);
        w.I32(g.cols - 1);
        for (const auto& e : g.cells)
            FieldCodec<T>::Write(w, e);
    }
    static void Read(ByteReader& r, Grid<T>& g) {
        const Shape shape = ReadShape(r);
        g.rows = shape.rows;
        g.cols = shape.cols;
        g.cells.resize(shape.cells);
        for (auto& e : g.cells)
            FieldCodec<T>::Read(r, e);
    }
    static void Skip(ByteReader& r) { SkipValues<T>(r, ReadShape(r).cells); }

private:
    struct Shape {
        std::int32_t rows;
        std::int32_t cols;
        std::size_t cells;
    };
    /// The dimensions, checked against what is left.
    static Shape ReadShape(ByteReader& r) {
        if (r.I32() != 2) throw TableFormatError("grid is not two-dimensional");
        const std::int64_t rows = static_cast<std::int64_t>(r.I32()) + 1;
        const std::int64_t cols = static_cast<std::int64_t>(r.I32()) + 1;
        if (rows < 0 || cols < 0) throw TableFormatError("bad grid size");
        const std::uint64_t cells = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols);
        if (cells > r.Remaining() / FieldCodec<T>::kMinSize) // no product: 2^31 x 2^31 cells would wrap it
            throw TableFormatError("grid runs past the end of the data");
        return {static_cast<std::int32_t>(rows), static_cast<std::int32_t>(cols), static_cast<std::size_t>(cells)};
    }
};

} // namespace data
