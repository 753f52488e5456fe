#include "data/TableReadJob.h"

#include "data/PLogger.h"
#include "data/PatchDataFiles.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numeric>
#include <thread>

namespace data {
namespace {

/// A body at least this large is decoded in ranges of rows of about `kTableRangeBytes`.
constexpr std::size_t kTableSplitBytes = 512 * 1024;
constexpr std::size_t kTableRangeBytes = 128 * 1024;

/// One piece of work: a job's `Decode`, or one step of its open round.
struct TableReadTask {
    static constexpr std::size_t kDecode = static_cast<std::size_t>(-1);
    std::size_t job = 0;
    std::size_t step = kDecode;
};

} // namespace

TableReadJob::TableReadJob(std::string_view name, const TableHeader& header, const TableCipher& cipher)
    : name_(name), header_(header), cipher_(cipher) {}

TableReadJob::~TableReadJob() = default;

template <class Step>
void TableReadJob::Keep(Step step) {
    try {
        step();
    } catch (const TableFormatError& e) {
        error_ = std::make_exception_ptr(TableFormatError("table " + name_ + ": " + e.what()));
    } catch (...) {
        error_ = std::current_exception();
    }
}

void TableReadJob::TakeFile(bool patch, const ResourceReader& builtin) {
    Keep([&] {
        if (patch) {
            // The patched source replaces the table: it is emptied first and stays empty on failure.
            emptyFirst_ = true;
            const auto& files = PatchFiles();
            const auto it = files.find(name_);
            if (it == files.end()) throw TableFormatError("not among the downloaded table files");
            file_ = it->second;
        } else if ((owned_ = builtin("Data/" + name_ + ".bytes"))) {
            file_ = *owned_;
        } // an absent built-in table stays as it was
    });
}

void TableReadJob::Decode() {
    if (error_ || file_.empty()) return;
    Keep([&] {
        body_ = UnwrapEntry(file_, header_, cipher_, &notes_);
        if (body_.size() >= kTableSplitBytes) {
            OpenSplit(body_, kTableRangeBytes);
            round_ = Round::Prepare;
        } else {
            DecodeWhole(body_);
            body_ = {};
        }
    });
    owned_.reset(); // the file is no longer needed
}

std::size_t TableReadJob::Steps() const {
    switch (round_) {
    case Round::Prepare:
        return SplitPrepareSteps();
    case Round::Ranges:
        return SplitRanges();
    default:
        return 0;
    }
}

void TableReadJob::RunStep(std::size_t step) {
    if (round_ == Round::Prepare)
        SplitPrepare(step);
    else
        SplitRange(step);
}

void TableReadJob::EndRound() {
    if (round_ == Round::Prepare) {
        Keep([&] {
            SplitPlanned();
            round_ = Round::Ranges;
        });
        if (round_ == Round::Ranges) return;
    } else {
        Keep([&] { SplitFinish(); });
    }
    round_ = Round::None;
    CloseSplit();
    body_ = {};
}

void TableReadJob::Commit() {
    for (const std::string& note : notes_)
        PLogger::Log(note);
    if (emptyFirst_) EmptyTarget();
    if (error_) std::rethrow_exception(error_);
    PutResult();
}

void RunTableReads(std::vector<std::unique_ptr<TableReadJob>>& jobs, unsigned threads) {
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return jobs[a]->Bytes() > jobs[b]->Bytes(); });
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<TableReadTask> queue;
    for (const std::size_t job : order)
        queue.push_back({job});
    std::size_t open = jobs.size();                             // jobs not yet decoded
    std::vector<std::atomic<std::size_t>> stepsLeft(jobs.size()); // in each job's open round

    // After a job's Decode or round: queues the next round's steps, or counts the job decoded.
    auto next = [&](std::size_t index) {
        const std::size_t steps = jobs[index]->Steps();
        if (steps > 0) stepsLeft[index].store(steps, std::memory_order_relaxed);
        {
            std::lock_guard lock(mutex);
            // A round goes ahead of the jobs not yet started: a split job is the longest to finish.
            for (std::size_t step = steps; step-- > 0;)
                queue.push_front({index, step});
            if (steps == 0 && --open > 0) return;
        }
        wake.notify_all();
    };
    auto work = [&] {
        for (;;) {
            TableReadTask task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return !queue.empty() || open == 0; });
                if (queue.empty()) return;
                task = queue.front();
                queue.pop_front();
            }
            TableReadJob& job = *jobs[task.job];
            if (task.step == TableReadTask::kDecode) {
                job.Decode();
                next(task.job);
            } else {
                job.RunStep(task.step);
                if (stepsLeft[task.job].fetch_sub(1, std::memory_order_acq_rel) == 1) {
                    job.EndRound();
                    next(task.job);
                }
            }
        }
    };
    const unsigned helpers = jobs.empty() ? 0 : std::max(threads, 1u) - 1;
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    pool.clear(); // joins
    for (const auto& job : jobs)
        job->Commit();
}

} // namespace data
