#pragma once

#include "game/Core/Observer/Observable.h"

namespace Game::Level::Core {

// The work left on a spot. For buy and upgrade spots Duration is a flag: above 0 while money can
// still be paid in.
class ItemModel : public Game::Core::Observer::Observable {
public:
    float Duration = 0.0f;         // seconds left
    float DurationNominal = 0.0f;  // the full duration; the fill bar shows Duration / DurationNominal
};

}  // namespace Game::Level::Core
