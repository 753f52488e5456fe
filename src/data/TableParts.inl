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

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace data {
/// A table's file (owned, or one of the downloaded files), decoded into a container of its own.
template <class T>
class TableReadJobOf final : public TableReadJob {
public:
    TableReadJobOf(std::string_view name, ContainerOf<T>& target, const TableCipher& cipher)
        : name_(name), target_(target), cipher_(cipher) {}

    void Decode() override {
        if (error_ || file_.empty()) return;
        try {
            result_ = DecodeTable<T>(file_, cipher_, &notes_);
        } catch (const TableFormatError& e) {
            error_ = std::make_exception_ptr(TableFormatError("table " + name_ + ": " + e.what()));
        } catch (...) {
            error_ = std::current_exception();
        }
        owned_.reset(); // the file is no longer needed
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

    std::string name_;
    ContainerOf<T>& target_;
    const TableCipher& cipher_;
    std::optional<data::Bytes> owned_;     ///< a built-in file read for this load
    std::span<const std::uint8_t> file_;   ///< the bytes to decode (empty: nothing to read)
    bool emptyFirst_ = false;              ///< a downloaded table replaces the old one even on failure
    std::exception_ptr error_;
    std::optional<ContainerOf<T>> result_;
    std::vector<std::string> notes_;
};
} // namespace data

template <class T>
std::unique_ptr<data::TableReadJob> GameData::ReadJob(std::string_view fileName, data::ContainerOf<T>& container) {
    auto job = std::make_unique<data::TableReadJobOf<T>>(fileName, container, *tableCipher);
    try {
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
    } catch (const data::TableFormatError& e) {
        job->error_ = std::make_exception_ptr(data::TableFormatError("table " + std::string(fileName) + ": " + e.what()));
    } catch (...) {
        job->error_ = std::current_exception();
    }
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
