#pragma once

#include "game/Config/AreaConfig.h"

namespace Game::Level::Entity::Area {

// An area of the hotel, bought once its hotel level is reached. The configuration belongs to the
// level's view and outlives the controller.
class AreaController {
public:
    explicit AreaController(const Config::AreaConfig& config) : _config(config) {}
    virtual ~AreaController() = default;
    AreaController(const AreaController&) = delete;
    AreaController& operator=(const AreaController&) = delete;

    virtual void Dispose() {}

    const Config::AreaConfig& Config() const { return _config; }

private:
    const Config::AreaConfig& _config;
};

}  // namespace Game::Level::Entity::Area
