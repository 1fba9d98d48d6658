// The saved state as a damaged or edited store holds it: the record under "model", a pile's cash
// text, a hotel level and progress. Loading must never fail or overflow, and what is saved again
// must load back the same, members of a newer build included.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Store/KeyValueStore.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"

namespace {

using Game::Domain::GameModel;

Engine::Store::KeyValueStore& Store() {
    static Engine::Store::KeyValueStore* store = [] {
        Engine::Core::Log::SetQuiet(true);
        auto* opened = new Engine::Store::KeyValueStore();
        opened->Open(std::filesystem::temp_directory_path() /
                     ("bellhop-fuzz-saved-" + std::to_string(::getpid())) / "bellhop.sqlite");
        return opened;
    }();
    return *store;
}

// Splits off the text up to the next newline.
std::string_view Line(std::string_view& rest) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

std::int64_t Number(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto config =
        Game::Config::GameConfig::FromJson({{"DefaultCash", 100}, {"DefaultHotel", 1}}, "GameConfig.json");
    Engine::Store::KeyValueStore& store = Store();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Lines: the pile's cash text, the hotel level, the hotel progress; the rest is the record.
    const std::string_view pile = Line(rest);
    const std::int64_t level = Number(Line(rest));
    const std::int64_t progress = Number(Line(rest));

    store.DeleteAll();
    store.SetString("CashHotel1Room1", pile);
    store.SetInt("HotelLvl1", level);
    store.SetInt("HotelProgress1", progress);
    store.SetString(GameModel::kModelKey, rest);
    store.Flush();

    GameModel model = GameModel::Load(config, store);
    model.Hotel = 1;
    const int lvl = model.LoadLvl();
    const int points = model.LoadProgress();
    const std::int64_t cash = model.LoadPlaceCash("Hotel1Room1");
    if (lvl < 1 || points < 0 || cash < 0 || model.Cash < 0) std::abort();
    // The next progress point and fee must fit as the game adds them.
    model.SaveProgress(points + 1);
    model.SavePlaceCash("Hotel1Room1", cash + 1000);
    model.Save();

    const std::string saved = model.ToJsonText();
    const GameModel again = GameModel::Load(config, store);
    if (again.ToJsonText() != saved) std::abort();
    return 0;
}
