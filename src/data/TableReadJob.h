#pragma once
// One table of a whole load: its file taken in catalogue order, deciphered and decoded on
// any thread, then put into its container in catalogue order, so a load on several threads
// ends with the same tables, the same log lines and the same failure as one table after another.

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

    /// Deciphers and decodes the file, keeping the table or the failure. Runs on any thread.
    virtual void Decode() = 0;
    /// Logs what the decoding noted, then puts the table in place or throws its failure.
    virtual void Commit() = 0;
    /// True when taking the file already failed: the load stops at this table.
    [[nodiscard]] virtual bool Failed() const = 0;
    /// The file's size: larger tables are decoded first.
    [[nodiscard]] virtual std::size_t Bytes() const = 0;
};

/// Decodes the jobs on up to `threads` threads (largest first), then commits them in order;
/// the first failure is thrown and the tables after it stay as they were.
void RunTableReads(std::vector<std::unique_ptr<TableReadJob>>& jobs, unsigned threads);

} // namespace data
