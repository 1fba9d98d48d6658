/*
 * Reads and writes the saved game in two forms: one JSON record for the global fields, and
 * separate store keys for levels, places, counters and targets. Load parses the record or sets up
 * a new game, putting an unreadable text aside first. Ranged integer reads go through
 * LoadIntInRange, which also repairs the stored value, and SaveInt sets a key and flushes. The
 * level and progress keys contain the current Hotel, so changing that field changes which values
 * those methods touch.
 */
#include "game/Domain/GameModel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/Config/RecordReader.h"
#include "game/GameConstants.h"
#include "game/Logger/Log.h"

namespace Game::Domain {

namespace {

// Builds store keys: "IsPurchased" and "Hotel1Room3" give "IsPurchasedHotel1Room3". Prefixes and
// ids are part of the save format, so renaming one makes values under the old key read as missing.
std::string Join(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += suffix;
    return key;
}

// Stored numbers are handled as 64-bit, and a bare cast would wrap: 4294967297 would turn into 1,
// while here it becomes 2147483647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

GameModel::GameModel(Engine::Store::KeyValueStore& store) : _store(&store) {}

GameModel GameModel::Load(const Config::GameConfig& config, Engine::Store::KeyValueStore& store) {
    const std::string text = store.GetString(kModelKey);
    if (!text.empty()) {
        try {
            // Broken JSON and a member of the wrong type end in the same recovery. ReadJson may
            // have filled some fields before it throws, so the catch builds another model instead
            // of reusing this one.
            GameModel model(store);
            model.ReadJson(nlohmann::json::parse(text));
            if (model._clamped) model.Save();
            return model;
        } catch (const std::exception& error) {
            // Kept aside before the new game's first Save can replace it.
            const std::string keptUnder = KeepUnreadable(store, text);
            Logger::Log::Exception(std::runtime_error("The saved game under '" + std::string(kModelKey) +
                                                      "' cannot be read (kept under '" + keptUnder +
                                                      "'); starting a new game: " + error.what()));
            // The text is safe under its own key now; a readable new game in its place keeps every
            // later reader of this start from failing on it again.
            GameModel fresh(store);
            fresh.Prepare(config);
            fresh.Save();
            return fresh;
        }
    }
    // Without a saved text the new game exists only in memory; nothing is stored under "model"
    // until the first Save.
    GameModel model(store);
    model.Prepare(config);
    return model;
}

std::string GameModel::GenerateEntityID(int hotel, EntityType type, int number) {
    return "Hotel" + std::to_string(hotel) + std::string(ToString(type)) + std::to_string(number);
}

void GameModel::Save() {
    _store->SetString(kModelKey, ToJsonText());
    _store->Flush();
}

// Erases the global record alone. Levels, places and counters keep their own keys, and this object
// keeps its fields, so a later Save writes the record back.
void GameModel::Remove() {
    _store->DeleteKey(kModelKey);
    _store->Flush();
}

// Sets four fields only. Player, InventoryTypes and the kept unknown members stay as they are,
// which on a newly constructed model means 0 and empty.
void GameModel::Prepare(const Config::GameConfig& config) {
    Cash = config.DefaultCash;
    Hotel = config.DefaultHotel;
    IsNoAds = false;
    JoystickVisibility = false;
}

std::string GameModel::ToJsonText() const {
    nlohmann::ordered_json inventory = nlohmann::ordered_json::array();
    // Items are saved as numbers, so renumbering InventoryType would change the meaning of
    // existing saves.
    for (const auto type : InventoryTypes) inventory.push_back(static_cast<int>(type));
    nlohmann::ordered_json json;
    json["Player"] = Player;
    json["Cash"] = Cash;
    json["Hotel"] = Hotel;
    json["IsNoAds"] = IsNoAds;
    json["InventoryTypes"] = std::move(inventory);
    json["JoystickVisibility"] = JoystickVisibility;
    // What a newer build wrote stays for it.
    for (const auto& [name, value] : _otherMembers.items()) json[name] = value;
    return json.dump();
}

void GameModel::ReadJson(const nlohmann::json& json) {
    static constexpr std::string_view kKnown[] = {"Player",         "Cash",
                                                  "Hotel",          "IsNoAds",
                                                  "InventoryTypes", "JoystickVisibility"};
    Config::RecordReader reader(json, std::string(kModelKey));
    reader.Read("Player", Player);
    reader.Read("Cash", Cash);
    reader.Read("Hotel", Hotel);
    reader.Read("IsNoAds", IsNoAds);
    reader.Read("InventoryTypes", InventoryTypes);
    reader.Read("JoystickVisibility", JoystickVisibility);
    // A saved Cash of -5 becomes 0, differs from this copy and sets _clamped, which makes Load
    // store the corrected record.
    const std::int64_t saved = Cash;
    Cash = Clamped(std::string(kModelKey) + ".Cash", Cash, std::int64_t{0}, kMaxSavedCash);
    _clamped = Cash != saved;
    // Members this build does not know still load, and are written back by Save.
    _otherMembers = nlohmann::json::object();
    for (const auto& [name, value] : json.items()) {
        if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown)) _otherMembers[name] = value;
    }
}

template <class T>
T GameModel::Clamped(const std::string& what, T value, T min, T max) {
    const T clamped = std::clamp(value, min, max);
    if (clamped != value) {
        Logger::Log::Warning("Saved value " + std::to_string(value) + " of '" + what + "' is out of range [" +
                             std::to_string(min) + ", " + std::to_string(max) + "]; using " +
                             std::to_string(clamped));
    }
    return clamped;
}

// Compares in 64 bits before narrowing, so the cast cannot lose anything. The callers pass a
// default inside their range, so a missing key causes no warning and no write. A stored level of 0
// with a range from 1 returns 1 and replaces the 0: although const, this method can change the
// store.
int GameModel::LoadIntInRange(const std::string& key, int defaultValue, int min, int max) const {
    const std::int64_t stored = _store->GetInt(key, defaultValue);
    const int value = static_cast<int>(Clamped<std::int64_t>(key, stored, min, max));
    if (value != stored) {
        _store->SetInt(key, value);
        _store->Flush();
    }
    return value;
}

int GameModel::LoadLvl() const {
    return LoadIntInRange("HotelLvl" + std::to_string(Hotel), 1, 1, kMaxSavedCount);
}
void GameModel::SaveLvl(int lvl) {
    SaveInt("HotelLvl" + std::to_string(Hotel), std::clamp(lvl, 1, kMaxSavedCount));
}
int GameModel::LoadProgress() const {
    return LoadIntInRange("HotelProgress" + std::to_string(Hotel), 0, 0, kMaxSavedProgress);
}
void GameModel::SaveProgress(int progress) {
    // Progress past the bound opens nothing more; it stays there instead of warning on reading.
    SaveInt("HotelProgress" + std::to_string(Hotel), std::clamp(progress, 0, kMaxSavedProgress));
}

// With Hotel 1, the ids Hotel1Room0 and Hotel1Area1 are answered without asking the store; for
// other ids only a stored 1 means bought. Room 0 of a hotel that is not the current one goes by
// its stored flag.
bool GameModel::LoadPlaceIsPurchased(std::string_view id) const {
    if (id == GenerateEntityID(Hotel, EntityType::Room, 0) ||
        id == GenerateEntityID(Hotel, EntityType::Area, 1)) {
        return true;
    }
    return _store->GetInt(Join("IsPurchased", id), 0) == 1;
}
void GameModel::SavePlaceIsPurchased(std::string_view id) {
    SaveInt(Join("IsPurchased", id), 1);
}

int GameModel::LoadPlaceLvl(std::string_view id) const {
    return LoadIntInRange(Join("Lvl", id), 0, 0, kMaxSavedCount);
}
void GameModel::SavePlaceLvl(std::string_view id, int lvl) {
    SaveInt(Join("Lvl", id), lvl);
}

std::int64_t GameModel::LoadPlaceCash(std::string_view id) const {
    const std::string key = Join("Cash", id);
    const std::string text = _store->GetString(key, "0");
    std::int64_t cash = 0;
    // The whole text must be a number: "250" gives 250, while "12x" or a number beyond 64 bits is
    // logged and read as 0, and that text stays in the store. A number that parses but lies
    // outside the allowed range is replaced in the store at once.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cash);
    if (error != std::errc() || end != text.data() + text.size()) {
        Logger::Log::Error("Saved cash under '" + key + "' is not a whole number: '" + text + "'; read as 0");
        return 0;
    }
    const std::int64_t clamped = Clamped(key, cash, std::int64_t{0}, kMaxSavedCash);
    if (clamped != cash) {
        _store->SetString(key, std::to_string(clamped));
        _store->Flush();
    }
    return clamped;
}
void GameModel::SavePlaceCash(std::string_view id, std::int64_t cash) {
    _store->SetString(Join("Cash", id), std::to_string(cash));
    _store->Flush();
}

bool GameModel::LoadPlaceIsUsed(std::string_view id) const {
    return _store->GetInt(Join("IsUsed", id), 0) == 1;
}
void GameModel::SavePlaceIsUsed(std::string_view id, bool isUsed) {
    SaveInt(Join("IsUsed", id), isUsed ? 1 : 0);
}

int GameModel::LoadPlaceVisualIndex(std::string_view id) const {
    return LoadIntInRange(Join("VisualIndex", id), 0, 0, kMaxSavedCount);
}
void GameModel::SavePlaceVisualIndex(std::string_view id, int visualIndex) {
    SaveInt(Join("VisualIndex", id), visualIndex);
}

int GameModel::LoadVisitsCount(std::string_view id) const {
    return LoadIntInRange(Join("VisitsCount", id), 0, 0, kMaxSavedCount);
}
void GameModel::SaveVisitsCount(std::string_view id, int numberOfVisits) {
    SaveInt(Join("VisitsCount", id), numberOfVisits);
}

int GameModel::LoadWatchAdsTimes() const {
    return LoadIntInRange(std::string(GameConstants::kWatchAdsTimes), 0, 0, kMaxSavedCount);
}
void GameModel::SaveWatchAdsTimes() {
    SaveInt(std::string(GameConstants::kWatchAdsTimes), static_cast<std::int64_t>(LoadWatchAdsTimes()) + 1);
}

int GameModel::LoadLoginDays() const {
    return LoadIntInRange(std::string(GameConstants::kLoginDays), 1, 1, kMaxSavedCount);
}
void GameModel::SaveLoginDay() {
    SaveInt(std::string(GameConstants::kLoginDays), static_cast<std::int64_t>(LoadLoginDays()) + 1);
}
void GameModel::ResetLoginDays() {
    SaveInt(std::string(GameConstants::kLoginDays), 1);
}

// A target stored as 12 stays 12 even when the configuration later says 20. Since a stored 0
// counts as not set, a configured 0 is never fixed, and the next call takes whatever is configured
// then.
int GameModel::LoadTargetValue(std::string_view conditionKey, int playerIndex, int configured) {
    const std::string key = Join(conditionKey, std::to_string(playerIndex));
    const int stored = LoadInt(key, 0);
    if (stored != 0) return stored;
    // Durable with the next flush; losing it in a crash only means it is fixed again next time.
    _store->SetInt(key, configured);
    return configured;
}

int GameModel::LoadTargetLoginDays(int playerIndex, int configured) {
    return LoadTargetValue(GameConstants::kTargetLoginDays, playerIndex, configured);
}

int GameModel::LoadTargetWatchAdsTimes(int playerIndex, int configured) {
    return LoadTargetValue(GameConstants::kTargetWatchAdsTimes, playerIndex, configured);
}

int GameModel::LoadInt(const std::string& key, int defaultValue) const {
    return ClampToInt(_store->GetInt(key, defaultValue));
}

void GameModel::SaveInt(const std::string& key, std::int64_t value) {
    _store->SetInt(key, value);
    _store->Flush();
}

// Tries "model.unreadable", then "model.unreadable.2" and so on, until a key is free or already
// holds this very text. Another kept text is therefore not overwritten, and starting again with
// the same damaged save adds no second copy.
std::string GameModel::KeepUnreadable(Engine::Store::KeyValueStore& store, const std::string& text) {
    for (int n = 1;; ++n) {
        std::string key(kUnreadableModelKey);
        if (n > 1) key += "." + std::to_string(n);
        if (!store.HasKey(key)) {
            store.SetString(key, text);
            store.Flush();
            return key;
        }
        if (store.GetString(key) == text) return key;
    }
}

}  // namespace Game::Domain
