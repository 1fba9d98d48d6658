#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Store/KeyValueStore.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Observer/Observable.h"
#include "game/Domain/EntityType.h"
#include "game/Domain/InventoryType.h"

namespace Game::Domain {

// The player's saved state: the global record kept as JSON under "model", and the reads and writes
// of every other key of the store (hotel levels, places, counters, character targets). Every Save…
// writes its key and flushes; inside a frame the flush commits at the frame's end with the rest of
// the frame's writes, so linked values (a pile and the wallet) never land apart.
class GameModel : public Core::Observer::Observable {
public:
    static constexpr std::string_view kModelKey = "model";
    // Where an unreadable "model" text is kept, so that the progress can be recovered by hand.
    static constexpr std::string_view kUnreadableModelKey = "model.unreadable";
    // Saved values beyond these are clamped on reading, warned about and written back clamped (so
    // the warning comes once), and no sum of them can overflow in play: an edited or damaged save
    // stays playable. The wallet keeps money within them; a saved level and progress are kept within
    // them silently, so play never makes a value that warns.
    static constexpr std::int64_t kMaxSavedCash = 1'000'000'000'000'000;
    static constexpr int kMaxSavedProgress = 1'000'000'000;
    static constexpr int kMaxSavedCount = 1'000'000'000;

    explicit GameModel(Engine::Store::KeyValueStore& store);

    // The stored record as it is, or a new one with the configured defaults when there is none or
    // it cannot be read (then it is logged and its text kept under kUnreadableModelKey first).
    static GameModel Load(const Config::GameConfig& config, Engine::Store::KeyValueStore& store);
    // "Hotel" + hotel + type name + number, such as Hotel1Room3.
    static std::string GenerateEntityID(int hotel, EntityType type, int number);

    void Save();
    void Remove();
    // The values of a new game.
    void Prepare(const Config::GameConfig& config);
    // The record's JSON text, members in field order.
    std::string ToJsonText() const;

    // Of the record's current Hotel.
    int LoadLvl() const;
    void SaveLvl(int lvl);
    int LoadProgress() const;
    void SaveProgress(int progress);

    // Room 0 and area 1 of the current hotel are bought from the start.
    bool LoadPlaceIsPurchased(std::string_view id) const;
    void SavePlaceIsPurchased(std::string_view id);
    int LoadPlaceLvl(std::string_view id) const;
    void SavePlaceLvl(std::string_view id, int lvl);
    std::int64_t LoadPlaceCash(std::string_view id) const;
    void SavePlaceCash(std::string_view id, std::int64_t cash);
    bool LoadPlaceIsUsed(std::string_view id) const;
    void SavePlaceIsUsed(std::string_view id, bool isUsed);
    int LoadPlaceVisualIndex(std::string_view id) const;
    void SavePlaceVisualIndex(std::string_view id, int visualIndex);
    int LoadVisitsCount(std::string_view id) const;
    void SaveVisitsCount(std::string_view id, int numberOfVisits);

    int LoadWatchAdsTimes() const;
    void SaveWatchAdsTimes();  // one more watched ad
    int LoadLoginDays() const;
    void SaveLoginDay();  // one more day in a row
    void ResetLoginDays();

    // A character's unlock target, fixed the first time it is seen: the stored value when it is
    // not 0, otherwise `configured`, written under conditionKey + playerIndex without a flush.
    int LoadTargetValue(std::string_view conditionKey, int playerIndex, int configured);
    int LoadTargetLoginDays(int playerIndex, int configured);
    int LoadTargetWatchAdsTimes(int playerIndex, int configured);

    Engine::Store::KeyValueStore& Store() const { return *_store; }

    int Player = 0;
    std::int64_t Cash = 0;
    int Hotel = 0;
    bool IsNoAds = false;
    std::vector<InventoryType> InventoryTypes;
    bool JoystickVisibility = false;

private:
    // Reads the members that are present; throws on a member of the wrong type and on a record
    // that is not an object. Members this build does not know are kept for the next Save.
    void ReadJson(const nlohmann::json& json);
    int LoadInt(const std::string& key, int defaultValue) const;
    // The stored int under key, within [min, max]; a value outside is clamped, warned about and
    // written back.
    int LoadIntInRange(const std::string& key, int defaultValue, int min, int max) const;
    // `value` within [min, max]; warns when it was not.
    template <class T>
    static T Clamped(const std::string& what, T value, T min, T max);
    void SaveInt(const std::string& key, std::int64_t value);
    // Copies `text` to kUnreadableModelKey (or a numbered key next to it when that already holds
    // another unreadable text) and flushes; returns the key.
    static std::string KeepUnreadable(Engine::Store::KeyValueStore& store, const std::string& text);

    Engine::Store::KeyValueStore* _store;
    nlohmann::json _otherMembers = nlohmann::json::object();
    // ReadJson clamped a member: Load saves the record again.
    bool _clamped = false;
};

}  // namespace Game::Domain
