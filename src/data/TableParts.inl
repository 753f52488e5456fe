// The per-table parts of GameData: reading a table file (VH_TABLE_READ) or
// converting a JSON source and writing its file (VH_TABLE_CONVERT). Included by
// data/TableRead*.cpp and data/TableConvert*.cpp, each of which instantiates one
// side for one part of the catalogue (VH_TABLE_PART), so no one unit compiles
// every table's codec.
#include "data/GameData.h"

#if defined(VH_TABLE_READ)
#include "data/PLogger.h"
#include "data/PatchDataFiles.h"
#include "data/TableReadJob.h"
#include "data/TableSplit.h"

#include <exception>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace data {
/// A body at least this large is decoded in ranges of rows of about `kTableRangeBytes`.
inline constexpr std::size_t kTableSplitBytes = 512 * 1024;
inline constexpr std::size_t kTableRangeBytes = 128 * 1024;

/// A table's file (owned, or one of the downloaded files), decoded into a container of its own.
template <class T>
class TableReadJobOf final : public TableReadJob {
public:
    TableReadJobOf(std::string_view name, ContainerOf<T>& target, const TableCipher& cipher)
        : name_(name), target_(target), cipher_(cipher) {}

    void Decode() override {
        if (error_ || file_.empty()) return;
        Keep([&] {
            body_ = UnwrapEntry(file_, HeaderOf<T>(), cipher_, &notes_);
            if (body_.size() >= kTableSplitBytes) {
                split_.emplace(body_, kTableRangeBytes);
                round_ = Round::Prepare;
            } else {
                result_ = DecodeBody<T>(body_);
                body_ = {};
            }
        });
        owned_.reset(); // the file is no longer needed
    }
    [[nodiscard]] std::size_t Steps() const override {
        switch (round_) {
        case Round::Prepare:
            return SplitBody<T>::kPrepareSteps;
        case Round::Ranges:
            return split_->Ranges();
        default:
            return 0;
        }
    }
    void RunStep(std::size_t step) override {
        if (round_ == Round::Prepare)
            split_->Prepare(step);
        else
            split_->DecodeRange(step);
    }
    void EndRound() override {
        if (round_ == Round::Prepare) {
            Keep([&] {
                split_->Planned();
                round_ = Round::Ranges;
            });
            if (round_ == Round::Ranges) return;
        } else {
            Keep([&] { result_ = split_->Finish(); });
        }
        round_ = Round::None;
        split_.reset();
        body_ = {};
    }
    void Commit() override {
        for (const std::string& note : notes_)
            PLogger::Log(note);
        if (emptyFirst_) target_ = {};
        if (error_) std::rethrow_exception(error_);
        if (result_) target_ = std::move(*result_);
    }
    [[nodiscard]] bool Failed() const override { return error_ != nullptr; }
    [[nodiscard]] std::size_t Bytes() const override { return file_.size(); }

    /// Runs a decoding step, keeping its failure (a format failure names the table).
    template <class Step>
    void Keep(Step step) {
        try {
            step();
        } catch (const TableFormatError& e) {
            error_ = std::make_exception_ptr(TableFormatError("table " + name_ + ": " + e.what()));
        } catch (...) {
            error_ = std::current_exception();
        }
    }

    std::string name_;
    ContainerOf<T>& target_;
    const TableCipher& cipher_;
    std::optional<data::Bytes> owned_;     ///< a built-in file read for this load
    std::span<const std::uint8_t> file_;   ///< the bytes to decode (empty: nothing to read)
    bool emptyFirst_ = false;              ///< a downloaded table replaces the old one even on failure
    std::exception_ptr error_;
    std::optional<ContainerOf<T>> result_;
    std::vector<std::string> notes_;
    data::Bytes body_;                     ///< a large body's plain bytes, while its rounds run
    std::optional<SplitBody<T>> split_;
    enum class Round { None, Prepare, Ranges } round_ = Round::None;
};
} // namespace data

template <class T>
std::unique_ptr<data::TableReadJob> GameData::ReadJob(std::string_view fileName, data::ContainerOf<T>& container) {
    auto job = std::make_unique<data::TableReadJobOf<T>>(fileName, container, *tableCipher);
    job->Keep([&] {
        if (isPatch) {
            // The patched source replaces the table: it is emptied first and stays empty on failure.
            job->emptyFirst_ = true;
            const auto& files = data::PatchFiles();
            const auto it = files.find(fileName);
            if (it == files.end()) throw data::TableFormatError("not among the downloaded table files");
            job->file_ = it->second;
        } else if ((job->owned_ = builtinResources("Data/" + std::string(fileName) + ".bytes"))) {
            job->file_ = *job->owned_;
        } // an absent built-in table stays as it was
    });
    return job;
}

#define VH_TABLE_INSTANCES(name, field, loader)                                                              \
    template std::unique_ptr<data::TableReadJob> GameData::ReadJob<table::name>(std::string_view,            \
                                                                              data::ContainerOf<table::name>&);
#elif defined(VH_TABLE_CONVERT)
#include "data/TableLoad.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

template <class T>
void GameData::SaveToByteFile(std::string_view fileName, const DBdelegate& loader,
                              const data::ContainerOf<T>& container) {
    namespace fs = std::filesystem;
    const fs::path out = fs::path(outputFolder) / (std::string(fileName) + ".bytes");
    const nlohmann::json rows = GetJsonData(std::string(fileName) + ".json");
    loader(rows);
    if (!tableCipher) tableCipher = data::TableCipher::Default();
    const data::Bytes bytes = data::EncodeTable<T>(container, *tableCipher);
    // Write beside the old file, then replace it: a failed write never leaves a partial table.
    fs::create_directories(out.parent_path());
    const fs::path tmp = fs::path(out).concat(".tmp");
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw data::TableError(std::string(fileName), -1, "", "cannot write " + tmp.string());
    }
    fs::rename(tmp, out);
}

#define VH_TABLE_INSTANCES(name, field, loader)                                                              \
    void GameData::loader(const nlohmann::json& rows) {                                                      \
        data::FillTable<table::name>(#name, rows, field);                                                    \
    }                                                                                                        \
    template void GameData::SaveToByteFile<table::name>(std::string_view, const DBdelegate&,                 \
                                                        const data::ContainerOf<table::name>&);       \
    template void data::FillTable<table::name>(std::string_view, const nlohmann::json&,                    \
                                               data::ContainerOf<table::name>&);
#endif

VH_TABLE_PART(VH_TABLE_INSTANCES)
#undef VH_TABLE_INSTANCES
