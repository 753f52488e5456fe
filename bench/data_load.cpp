// Table load throughput against raw AES-128-CBC decryption of the same bytes.
//
// A synthetic set of table files (over 20 MB) is built once: many global rows,
// texts and labels of realistic sizes, the other tables empty. The executable's global
// instance starts with the shipped global rows, and so do the files. BM_LoadAllTables
// runs GameData::LoadDB over it (the tables decode on several threads); BM_RawDecrypt
// deciphers the same bodies on one thread and nothing else; BM_LoadFractionOfDecrypt
// reports load throughput as a fraction of decryption throughput ("fraction", load time
// over decrypt time inverted; the figure to watch, target >= 0.2).

#include "data/GameData.h"
#include "data/Catalogue.h"
#include "data/TableLoad.h" // the table encoders, compiled once in the table parts
#include "data/GlobalTables.h"
#include "data/TextTables.h"
#include "platform/Crypto.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr int kSyntheticGlobalsFrom = 1000; // above every shipped global row

struct SyntheticSet {
    std::map<std::string, data::Bytes> files;
    std::vector<data::Bytes> bodies; ///< the enciphered bodies alone
    std::size_t totalBytes = 0;
    std::shared_ptr<const data::TableCipher> cipher =
        data::TableCipher::For("bench-password-1", "bench-salt-15by");
};

std::string Text(std::size_t n, int seed) {
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char>('a' + (seed + i * 7) % 26);
    return s;
}

const SyntheticSet& Set() {
    static const SyntheticSet set = [] {
        SyntheticSet s;
        GameData gd;
        // The shipped global rows first (the steps after a load read some of them), then
        // synthetic rows above them.
        for (const auto& [index, row] : GameData::GetInstance().specGlobalData)
            gd.specGlobalData.TryAdd(index, row);
        for (int i = 0; i < 300000; ++i)
            gd.specGlobalData.TryAdd(kSyntheticGlobalsFrom + i,
                                     SPEC_GLOBALDATA{kSyntheticGlobalsFrom + i, Text(8 + i % 24, i)});
        for (int i = 0; i < 150000; ++i)
            gd.GlobalTextDBList.TryAdd("TXT_" + std::to_string(i) + "_" + Text(10, i), Text(20 + i % 40, i));
        for (int i = 0; i < 100000; ++i)
            gd.languageUIDBDic.TryAdd("@LABEL_" + std::to_string(i),
                                      LanguageUIDB{Text(12, i), Text(9, i + 1)});
        for (int i = 0; i < 50000; ++i)
            gd.LoadingTextDBList.push_back(Text(60, i));
#define VH_ENCODE(name, field, loader, kind, record)                                                         \
    s.files[#name] = data::EncodeTable<table::name>(gd.field, *s.cipher);
        VH_TABLES(VH_ENCODE)
#undef VH_ENCODE
        for (const auto& [name, file] : s.files) {
            s.totalBytes += file.size();
            // The body sits just before the terminator; its int32 length precedes it.
            std::size_t headerEnd = file.size() - 1;
            for (std::size_t at = 0; at + 4 < file.size(); ++at) {
                std::int32_t n;
                std::memcpy(&n, file.data() + at, 4);
                if (n > 0 && at + 4 + static_cast<std::size_t>(n) + 1 == file.size()) {
                    headerEnd = at + 4;
                    break;
                }
            }
            s.bodies.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(headerEnd), file.end() - 1);
        }
        return s;
    }();
    return set;
}

/// Seconds one LoadDB over the set takes (the holder's construction and
/// destruction are not part of the load).
double LoadOnce(const SyntheticSet& s) {
    auto gd = std::make_unique<GameData>();
    gd->tableCipher = s.cipher;
    gd->builtinResources = [&](const std::string& path) -> std::optional<data::Bytes> {
        const std::string name = path.substr(5, path.size() - 5 - 6); // "Data/<name>.bytes"
        return s.files.at(name);
    };
    const auto t0 = std::chrono::steady_clock::now();
    if (!gd->LoadDB()) throw std::runtime_error(gd->lastLoadError);
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(gd->specGlobalData.size());
    return std::chrono::duration<double>(t1 - t0).count();
}

void DecryptOnce(const SyntheticSet& s) {
    for (const auto& body : s.bodies) {
        auto plain = s.cipher->Decrypt(body);
        benchmark::DoNotOptimize(plain.data());
    }
}

void BM_LoadAllTables(benchmark::State& state) {
    const auto& s = Set();
    for (auto _ : state)
        state.SetIterationTime(LoadOnce(s));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.totalBytes));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_RawDecrypt(benchmark::State& state) {
    const auto& s = Set();
    for (auto _ : state)
        DecryptOnce(s);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.totalBytes));
}
BENCHMARK(BM_RawDecrypt)->Unit(benchmark::kMillisecond);

void BM_LoadFractionOfDecrypt(benchmark::State& state) {
    const auto& s = Set();
    using Clock = std::chrono::steady_clock;
    double load = 0, decrypt = 0;
    for (auto _ : state) {
        load += LoadOnce(s);
        const auto t0 = Clock::now();
        DecryptOnce(s);
        decrypt += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["MB"] = static_cast<double>(s.totalBytes) / 1e6;
    state.counters["fraction"] = decrypt / load; // throughputs over the same bytes
}
BENCHMARK(BM_LoadFractionOfDecrypt)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
