#pragma once

#include "game/Core/Observer/OneListener.h"

namespace Game::Managers {

// The way from a screen to another hotel: the hotels list asks for a trip, and the game state in
// play (the only listener while a hotel is played) ends the hotel and loads the chosen one. One
// per run, in the root context.
class HotelTravel {
public:
    // Raises ON_TRAVEL with the scene index; nothing happens when no hotel is being played.
    void Travel(int hotelSceneIndex) { ON_TRAVEL.Invoke(hotelSceneIndex); }

    Core::Observer::OneListener<int> ON_TRAVEL;
};

}  // namespace Game::Managers
