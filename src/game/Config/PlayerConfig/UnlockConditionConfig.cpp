/*
 * Builds the derived condition that a record's Type names. Type is read first because it decides
 * which further member is asked for; Finish then refuses whatever else the record holds. The
 * caller's pointer is replaced before that last check, so a refused record may still have changed
 * it.
 */
#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

#include "game/Config/PlayerConfig/FreeConditionConfig.h"
#include "game/Config/PlayerConfig/GameLoginConditionConfig.h"
#include "game/Config/PlayerConfig/HotelPurchaseConditionConfig.h"
#include "game/Config/PlayerConfig/WatchAdsConditionConfig.h"
#include "game/Config/RecordReader.h"

namespace Game::Config::PlayerConfig {

void from_json(const nlohmann::json& json, std::unique_ptr<UnlockConditionConfig>& config) {
    RecordReader reader(json, "UnlockConditionConfig");
    auto type = UnlockConditionType::Free;
    // Read refuses unknown names and numbers, so the switch covers each value that gets here.
    reader.Read("Type", type);
    switch (type) {
        case UnlockConditionType::Free:
            config = std::make_unique<FreeConditionConfig>();
            break;
        case UnlockConditionType::HotelPurchase: {
            auto kind = std::make_unique<HotelPurchaseConditionConfig>();
            reader.Read("HotelIndex", kind->HotelIndex);
            config = std::move(kind);
            break;
        }
        case UnlockConditionType::GameLogin: {
            auto kind = std::make_unique<GameLoginConditionConfig>();
            // With Type GameLogin a HotelIndex is never asked for, so Finish throws on it; a
            // missing DaysCount stays 0.
            reader.Read("DaysCount", kind->DaysCount);
            config = std::move(kind);
            break;
        }
        case UnlockConditionType::WatchAds: {
            auto kind = std::make_unique<WatchAdsConditionConfig>();
            reader.Read("WatchAdsTimes", kind->WatchAdsTimes);
            config = std::move(kind);
            break;
        }
    }
    reader.Finish();
}

}  // namespace Game::Config::PlayerConfig
