// One frame's committed save on the frame thread: the saved record and a pile written, flushed and
// committed at the frame's end, in a store that holds a played profile's keys; and the spread of
// those commits over many frames, checkpoints included.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/TimeHistogram.h"
#include "engine/Store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A save of 200 bought rooms with their piles (and levels), as a large hotel has.
void SaveRooms(Engine::Store::KeyValueStore& store, bool withLevels) {
    for (int room = 0; room < 200; ++room) {
        const std::string id = "Hotel1Room" + std::to_string(room);
        store.SetInt("IsPurchased" + id, 1);
        if (withLevels) store.SetInt("Lvl" + id, room % 4);
        store.SetString("Cash" + id, std::to_string(room * 37));
    }
    store.Flush();
}

void BM_StoreFrameCommit(benchmark::State& state) {
    Engine::Core::Log::SetQuiet(true);
    const fs::path folder = fs::temp_directory_path() / ("bellhop-store-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        Engine::Store::KeyValueStore store;
        store.Open(folder / "bellhop.sqlite");
        SaveRooms(store, true);

        std::int64_t cash = 1'000'000;
        for (auto _ : state) {
            store.BeginFrame();
            cash += 10;
            store.SetString("CashHotel1Room7", "0");
            store.Flush();
            store.SetString("model", "{\"Player\":0,\"Cash\":" + std::to_string(cash) +
                                         ",\"Hotel\":1,\"IsNoAds\":false,\"InventoryTypes\":[1,1],"
                                         "\"JoystickVisibility\":true}");
            store.Flush();
            store.EndFrame();
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StoreFrameCommit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every frame's commit timed on its own for three seconds of frames back to back (several
// background checkpoints, more WAL per checkpoint than any real frame rate gives): the median,
// the tail and the worst case that a frame waits for storage, and the most CPU time one commit
// took. Frames that end while a checkpoint runs leave their writes to the next (deferred) and
// take well under a microsecond, which pulls the median down.
void BM_StoreFrameCommitPercentiles(benchmark::State& state) {
    Engine::Core::Log::SetQuiet(true);
    const fs::path folder = fs::temp_directory_path() / ("bellhop-store-tail-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        Engine::Store::KeyValueStore store;
        store.Open(folder / "bellhop.sqlite");
        SaveRooms(store, false);
        Engine::Core::TimeHistogram times;
        double worstCpu = 0.0;
        std::int64_t waited = 0;
        std::int64_t cash = 1'000'000;
        for (auto _ : state) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (std::chrono::steady_clock::now() < end) {
                store.BeginFrame();
                cash += 10;
                store.SetString("CashHotel1Room" + std::to_string(cash % 200), "0");
                store.SetString("model", "{\"Player\":0,\"Cash\":" + std::to_string(cash) + ",\"Hotel\":1}");
                store.Flush();
                const auto started = std::chrono::steady_clock::now();
                const double cpuBefore = ThreadCpuMicroseconds();
                store.EndFrame();
                const double cpu = ThreadCpuMicroseconds() - cpuBefore;
                const double wall =
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
                times.Add(wall);
                worstCpu = std::max(worstCpu, cpu);
                // Waiting that is not the thread's own work: a sync, a lock, or no free core.
                if (wall > Engine::Core::TimeHistogram::kSlowMicroseconds && cpu * 4 < wall) ++waited;
            }
        }
        state.counters["frames"] = static_cast<double>(times.Count());
        state.counters["p50_us"] = times.PercentileMicroseconds(0.5);
        state.counters["p99_us"] = times.PercentileMicroseconds(0.99);
        state.counters["p999_us"] = times.PercentileMicroseconds(0.999);
        state.counters["max_us"] = times.MaxMicroseconds();
        state.counters["over_2ms"] = static_cast<double>(times.SlowCount());
        state.counters["deferred"] = static_cast<double>(store.DeferredFrameCommits());
        // The commits' own work, whatever the machine's load: the most CPU time one commit took.
        state.counters["max_cpu_us"] = worstCpu;
        state.counters["over_2ms_waiting"] = static_cast<double>(waited);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StoreFrameCommitPercentiles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
