/*
 * Maps a cash reason to its fixed name for text output; a value outside the enumeration passes the
 * switch and gives "Unknown".
 */
#include "game/Domain/CashReason.h"

namespace Game::Domain {

std::string_view ToString(CashReason reason) {
    switch (reason) {
        case CashReason::Payment: return "Payment";
        case CashReason::PileCollected: return "PileCollected";
        case CashReason::LevelReward: return "LevelReward";
        case CashReason::ShopReward: return "ShopReward";
        case CashReason::DeveloperPanel: return "DeveloperPanel";
    }
    return "Unknown";
}

}  // namespace Game::Domain
