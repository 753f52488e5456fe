#pragma once
// A large plain body read in ranges of rows on several threads. Three steps prepare it,
// in any order or at once: a skipping pass walks the body with the checks `DecodeBody`
// makes, so it fails where and as the whole read would, and keeps where each range of
// rows starts; the container is sized for every row; a map's index is sized. Each range
// is then read into its own rows (and a map's keys hashed), in any order, and the last
// step indexes the keys in row order. The rows, their order, the index and the failure
// are those of `DecodeBody`.

#include "data/Table.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <type_traits>
#include <vector>

namespace data {

template <class T>
class SplitBody {
public:
    /// The preparing steps: the plan of ranges, the rows, the index.
    static constexpr std::size_t kPrepareSteps = T::kKind == TableKind::List ? 2 : 3;

    /// Reads the body's head (its markers and row count); throws as `DecodeBody` would.
    /// Ranges hold about `rangeBytes` of the body each (at least one row each).
    SplitBody(std::span<const std::uint8_t> body, std::size_t rangeBytes) : body_(body), rangeBytes_(rangeBytes) {
        ByteReader r(body);
        rowCount_ = detail::ReadBodyHead<T>(r);
        headBytes_ = r.Position();
    }
    SplitBody(const SplitBody&) = delete; // deleted on purpose: the rows point into the container
    SplitBody& operator=(const SplitBody&) = delete;

    /// Runs preparing step `step`. Any thread, each step once; never throws (a failure is
    /// kept for `Planned`).
    void Prepare(std::size_t step) noexcept {
        try {
            if (step == 0) {
                Plan();
            } else if (step == 1) {
                if constexpr (T::kKind == TableKind::List) {
                    out_.resize(rowCount_);
                    rows_ = out_;
                } else {
                    rows_ = out_.AppendDefaultsUnindexed(rowCount_);
                }
            } else if constexpr (T::kKind != TableKind::List) {
                out_.PrepareIndex(rowCount_);
                hashes_.resize(rowCount_);
            }
        } catch (...) {
            prepareErrors_[step] = std::current_exception();
        }
    }
    /// After every preparing step: throws the failure `DecodeBody` would have met in a row
    /// (else the first failure of a step).
    void Planned() const {
        for (const auto& error : prepareErrors_)
            if (error) std::rethrow_exception(error);
    }
    /// After `Planned`: the number of ranges.
    [[nodiscard]] std::size_t Ranges() const { return starts_.size() - 1; }

    /// Reads range `i` into its rows. Any thread, each range once; never throws (a
    /// failure is kept for `Finish`).
    void DecodeRange(std::size_t i) noexcept {
        try {
            ByteReader r(body_, starts_[i].offset);
            for (std::size_t row = starts_[i].row; row < starts_[i + 1].row; ++row) {
                if constexpr (T::kKind == TableKind::List) {
                    RecordSerializer<Record>::ReadInto(r, rows_[row]);
                } else {
                    detail::ReadKey<T>(r, rows_[row].first);
                    RecordSerializer<Record>::ReadInto(r, rows_[row].second);
                    hashes_[row] = ContainerOf<T>::HashOf(rows_[row].first);
                }
            }
        } catch (...) {
            rangeErrors_[i] = std::current_exception();
        }
    }

    /// After every range: the container, indexed. Throws the first range's failure, else
    /// what `DecodeBody` finds after the last row.
    ContainerOf<T> Finish() {
        for (const auto& error : rangeErrors_)
            if (error) std::rethrow_exception(error);
        bool keysUnique = true;
        if constexpr (T::kKind != TableKind::List) {
            keysUnique = out_.PlaceAll(hashes_);
            hashes_ = {};
        }
        detail::CheckBodyEnd(keysUnique, bytesLeft_);
        return std::move(out_);
    }

private:
    using Record = typename T::Record;
    using Row = std::conditional_t<T::kKind == TableKind::List, Record, typename ContainerOf<T>::value_type>;

    void Plan() {
        ByteReader r(body_, headBytes_);
        starts_.push_back({0, headBytes_});
        for (std::size_t row = 0; row < rowCount_; ++row) {
            if (row > 0 && r.Position() - starts_.back().offset >= rangeBytes_) starts_.push_back({row, r.Position()});
            if constexpr (T::kKind == TableKind::MapInt)
                r.Skip(4);
            else if constexpr (T::kKind == TableKind::MapText)
                r.SkipText();
            RecordSerializer<Record>::Skip(r);
        }
        bytesLeft_ = r.Remaining();
        starts_.push_back({rowCount_, 0});
        rangeErrors_.resize(Ranges());
    }

    struct Start {
        std::size_t row;
        std::size_t offset;
    };
    std::span<const std::uint8_t> body_;
    std::size_t rangeBytes_;
    std::size_t rowCount_ = 0;
    std::size_t headBytes_ = 0;
    std::vector<Start> starts_; ///< each range's first row, then one past the last row
    std::size_t bytesLeft_ = 0;
    ContainerOf<T> out_;
    std::span<Row> rows_;
    std::vector<std::size_t> hashes_;
    std::exception_ptr prepareErrors_[3];
    std::vector<std::exception_ptr> rangeErrors_;
};

} // namespace data
