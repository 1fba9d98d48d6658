#pragma once

#include <cstdint>
#include <string>

namespace Game::Utils {

class MathUtil {
public:
    // Short money text: 999, 1.5k, 12.35m, 2.50b; then t (10^12), q (10^15) and Q (10^18).
    // One decimal for four to six digits, two from seven digits on.
    static std::string NiceCash(std::int64_t cash);

    // Countdown text such as "1hr 2min 5sec"; whole days are dropped.
    static std::string TimeToHMS(float seconds);
};

}  // namespace Game::Utils
