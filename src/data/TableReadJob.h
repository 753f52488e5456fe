#pragma once
// One table of a whole load: its file taken in catalogue order, deciphered and decoded on
// any thread (a large body in rounds of steps on several threads), then put into its
// container in catalogue order, so a load on several threads ends with the same tables,
// the same log lines and the same failure as one table after another.

#include <cstddef>
#include <memory>
#include <vector>

namespace data {

class TableReadJob {
public:
    TableReadJob() = default;
    TableReadJob(const TableReadJob&) = delete; // deleted on purpose: a job points at its table
    TableReadJob& operator=(const TableReadJob&) = delete;
    virtual ~TableReadJob() = default;

    /// Deciphers the file and decodes it, keeping the table or the failure; a large body
    /// opens a first round of steps instead. Runs on any thread.
    virtual void Decode() = 0;
    /// The steps of the open round (0: the job is decoded).
    [[nodiscard]] virtual std::size_t Steps() const { return 0; }
    /// Runs one step of the open round: any thread, each step once, in any order.
    virtual void RunStep(std::size_t) {}
    /// After every step of the round: opens the next round, or ends the job with its table
    /// or its failure.
    virtual void EndRound() {}
    /// Logs what the decoding noted, then puts the table in place or throws its failure.
    virtual void Commit() = 0;
    /// True when taking the file already failed: the load stops at this table.
    [[nodiscard]] virtual bool Failed() const = 0;
    /// The file's size: larger tables are decoded first.
    [[nodiscard]] virtual std::size_t Bytes() const = 0;
};

/// Decodes the jobs on up to `threads` threads (largest first, a round's steps before the
/// jobs not yet started), then commits them in order; the first failure is thrown and the
/// tables after it stay as they were.
void RunTableReads(std::vector<std::unique_ptr<TableReadJob>>& jobs, unsigned threads);

} // namespace data
