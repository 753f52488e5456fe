#include "data/TableReadJob.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace data {

void RunTableReads(std::vector<std::unique_ptr<TableReadJob>>& jobs, unsigned threads) {
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return jobs[a]->Bytes() > jobs[b]->Bytes(); });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < order.size(); i = next++)
            jobs[order[i]]->Decode();
    };
    const unsigned helpers = std::min<std::size_t>(threads, jobs.size()) > 1
                                 ? static_cast<unsigned>(std::min<std::size_t>(threads, jobs.size())) - 1
                                 : 0;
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
