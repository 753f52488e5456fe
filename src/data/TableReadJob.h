#pragma once
// One table of a whole load: its file taken in catalogue order, deciphered and decoded on
// any thread (a large body in rounds of steps on several threads), then put into its
// container in catalogue order, so a load on several threads ends with the same tables,
// the same log lines and the same failure as one table after another.
//
// The job itself (the file, the deciphering, the rounds, the failure and the notes) is the
// same for every table and compiled once, in data/TableReadJob.cpp; what depends on the
// table (decoding its body, whole or in ranges, and putting its container in place) is
// `TableReadJobOf<T>` in data/TableParts.inl, compiled in data/TableRead*.cpp.

#include "data/Table.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class TableReadJob {
public:
    TableReadJob(const TableReadJob&) = delete; // deleted on purpose: a job points at its table
    TableReadJob& operator=(const TableReadJob&) = delete;
    virtual ~TableReadJob();

    /// Where a built-in table file comes from: given "Data/<name>.bytes", the file's bytes,
    /// or nothing when there is no such resource.
    using ResourceReader = std::function<std::optional<data::Bytes>(const std::string& path)>;
    /// Takes the table's file: a downloaded one (`patch`: the table is emptied first and
    /// stays empty on failure; a table absent from the downloaded files fails), else the
    /// built-in one (an absent built-in table stays as it was). A failure is kept, naming
    /// the table when it is a format failure.
    void TakeFile(bool patch, const ResourceReader& builtin);

    /// Deciphers the file and decodes it, keeping the table or the failure; a large body
    /// opens a first round of steps instead. Runs on any thread.
    void Decode();
    /// The steps of the open round (0: the job is decoded).
    [[nodiscard]] std::size_t Steps() const;
    /// Runs one step of the open round: any thread, each step once, in any order.
    void RunStep(std::size_t step);
    /// After every step of the round: opens the next round, or ends the job with its table
    /// or its failure.
    void EndRound();
    /// Logs what the decoding noted, then puts the table in place or throws its failure.
    void Commit();
    /// True when taking the file already failed: the load stops at this table.
    [[nodiscard]] bool Failed() const { return error_ != nullptr; }
    /// The file's size: larger tables are decoded first.
    [[nodiscard]] std::size_t Bytes() const { return file_.size(); }

protected:
    TableReadJob(std::string_view name, const TableHeader& header, const TableCipher& cipher);

private:
    // What depends on the table. The body hooks may throw (the job keeps the failure);
    // `SplitPrepare` and `SplitRange` keep their own failures for the round's end.
    /// Decodes a whole body into the job's result.
    virtual void DecodeWhole(std::span<const std::uint8_t> body) = 0;
    /// Opens the reading of a large body in ranges of about `rangeBytes`.
    virtual void OpenSplit(std::span<const std::uint8_t> body, std::size_t rangeBytes) = 0;
    [[nodiscard]] virtual std::size_t SplitPrepareSteps() const = 0;
    [[nodiscard]] virtual std::size_t SplitRanges() const = 0;
    virtual void SplitPrepare(std::size_t step) = 0;
    virtual void SplitPlanned() = 0;
    virtual void SplitRange(std::size_t range) = 0;
    /// Ends the ranged read into the job's result.
    virtual void SplitFinish() = 0;
    virtual void CloseSplit() = 0;
    /// Empties the table (a downloaded table replaces the old one even on failure).
    virtual void EmptyTarget() = 0;
    /// Puts the decoded table, if any, in place.
    virtual void PutResult() = 0;

    /// Runs a step of the job, keeping its failure (a format failure names the table).
    template <class Step>
    void Keep(Step step);

    enum class Round { None, Prepare, Ranges };

    std::string name_;
    TableHeader header_;
    const TableCipher& cipher_;
    std::optional<data::Bytes> owned_;   ///< a built-in file read for this load
    std::span<const std::uint8_t> file_; ///< the bytes to decode (empty: nothing to read)
    bool emptyFirst_ = false;            ///< a downloaded table replaces the old one even on failure
    std::exception_ptr error_;
    std::vector<std::string> notes_;
    data::Bytes body_; ///< a large body's plain bytes, while its rounds run
    Round round_ = Round::None;
};

/// The read job of a catalogue table into its container (instantiated in data/TableRead*.cpp).
template <class T>
[[nodiscard]] std::unique_ptr<TableReadJob> MakeTableReadJob(std::string_view name, ContainerOf<T>& target,
                                                             const TableCipher& cipher);

/// Decodes the jobs on up to `threads` threads (largest first, a round's steps before the
/// jobs not yet started), then commits them in order; the first failure is thrown and the
/// tables after it stay as they were.
void RunTableReads(std::vector<std::unique_ptr<TableReadJob>>& jobs, unsigned threads);

} // namespace data
