// The per-table parts of GameData: reading a table file (VH_TABLE_READ) or
// converting a JSON source and writing its file (VH_TABLE_CONVERT). Included by
// data/TableRead*.cpp and data/TableConvert*.cpp, each of which instantiates one
// side for one part of the catalogue (VH_TABLE_PART), so no one unit compiles
// every table's codec.

#if defined(VH_TABLE_READ)
#include "data/Catalogue.h"
#include "data/TableReadJob.h"
#include "data/TableSplit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace data {
/// What a table's read job does with its table: decode the body into a container of the
/// table's own, whole or in ranges, and put it in place.
template <class T>
class TableReadJobOf final : public TableReadJob {
public:
    TableReadJobOf(std::string_view name, ContainerOf<T>& target, const TableCipher& cipher)
        : TableReadJob(name, HeaderOf<T>(), cipher), target_(target) {}

private:
    void DecodeWhole(std::span<const std::uint8_t> body) override { result_ = DecodeBody<T>(body); }
    void OpenSplit(std::span<const std::uint8_t> body, std::size_t rangeBytes) override {
        split_.emplace(body, rangeBytes);
    }
    [[nodiscard]] std::size_t SplitPrepareSteps() const override { return SplitBody<T>::kPrepareSteps; }
    [[nodiscard]] std::size_t SplitRanges() const override { return split_->Ranges(); }
    void SplitPrepare(std::size_t step) override { split_->Prepare(step); }
    void SplitPlanned() override { split_->Planned(); }
    void SplitRange(std::size_t range) override { split_->DecodeRange(range); }
    void SplitFinish() override { result_ = split_->Finish(); }
    void CloseSplit() override { split_.reset(); }
    void EmptyTarget() override { target_ = {}; }
    void PutResult() override {
        if (result_) target_ = std::move(*result_);
    }

    ContainerOf<T>& target_;
    std::optional<ContainerOf<T>> result_;
    std::optional<SplitBody<T>> split_;
};
} // namespace data

template <class T>
std::unique_ptr<data::TableReadJob> data::MakeTableReadJob(std::string_view name, ContainerOf<T>& target,
                                                           const TableCipher& cipher) {
    return std::make_unique<TableReadJobOf<T>>(name, target, cipher);
}

#define VH_TABLE_INSTANCES(name, field, loader, kind, record)                                                \
    template data::ContainerOf<table::name> data::DecodeBody<table::name>(                                   \
        std::span<const std::uint8_t>);                                                                      \
    template std::unique_ptr<data::TableReadJob> data::MakeTableReadJob<table::name>(                        \
        std::string_view, data::ContainerOf<table::name>&, const data::TableCipher&);
#elif defined(VH_TABLE_CONVERT)
#include "data/GameData.h"
#include "data/TableDump.inl"
#include "data/TableLoad.h"

#include <nlohmann/json_fwd.hpp>

#define VH_TABLE_INSTANCES(name, field, loader, kind, record)                                                \
    void GameData::loader(const nlohmann::json& rows) {                                                      \
        data::FillTable<table::name>(#name, rows, field);                                                    \
    }                                                                                                        \
    template void data::FillTable<table::name>(std::string_view, const nlohmann::json&,                    \
                                               data::ContainerOf<table::name>&);                          \
    template data::Bytes data::EncodeBody<table::name>(const data::ContainerOf<table::name>&);               \
    template data::Bytes data::EncodeTable<table::name>(const data::ContainerOf<table::name>&,               \
                                                        const data::TableCipher&);                           \
    template std::vector<std::string> data::DumpTable<table::name>(const data::ContainerOf<table::name>&);
#endif

VH_TABLE_PART(VH_TABLE_INSTANCES)
#undef VH_TABLE_INSTANCES
