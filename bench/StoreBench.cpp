// One frame's committed save on the frame thread: the saved record and a pile written, flushed and
// committed at the frame's end, in a store that holds a played profile's keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

void BM_StoreFrameCommit(benchmark::State& state) {
    Engine::Core::Log::SetQuiet(true);
    const fs::path folder = fs::temp_directory_path() / ("bellhop-store-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        Engine::Store::KeyValueStore store;
        store.Open(folder / "bellhop.sqlite");
        for (int room = 0; room < 200; ++room) {
            const std::string id = "Hotel1Room" + std::to_string(room);
            store.SetInt("IsPurchased" + id, 1);
            store.SetInt("Lvl" + id, room % 4);
            store.SetString("Cash" + id, std::to_string(room * 37));
        }
        store.Flush();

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

}  // namespace
