#pragma once

namespace Game::Level::Units {

// A guest of the hotel.
class UnitController {
public:
    virtual ~UnitController() = default;

    virtual void Dispose() {}
};

}  // namespace Game::Level::Units
