#include "data/TableReadJob.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numeric>
#include <thread>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace data {
namespace {

/// One piece of work: a job's `Decode`, or one step of its open round.
struct TableReadTask {
    static constexpr std::size_t kDecode = static_cast<std::size_t>(-1);
    std::size_t job = 0;
    std::size_t step = kDecode;
};

} // namespace

void RunTableReads(std::vector<std::unique_ptr<TableReadJob>>& jobs, unsigned threads) {
    auto T0 = std::chrono::steady_clock::now();
    auto ms = [&](auto t) { return std::chrono::duration<double, std::milli>(t - T0).count(); };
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
    auto t1 = std::chrono::steady_clock::now();
    pool.clear(); // joins
    auto t2 = std::chrono::steady_clock::now();
    for (const auto& job : jobs)
        job->Commit();
    auto t3 = std::chrono::steady_clock::now();
    if (getenv("VH_TIME")) fprintf(stderr, "main work done %.2f joined %.2f committed %.2f\n", ms(t1), ms(t2), ms(t3));
}

} // namespace data
