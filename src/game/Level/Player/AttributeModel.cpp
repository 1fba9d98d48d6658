/*
 * Copies a shared attribute record and keeps the character's bonus apart; Value adds the two when
 * read.
 */
#include "game/Level/Player/AttributeModel.h"

namespace Game::Level::Player {

AttributeModel::AttributeModel(const Config::PlayerConfig::AttributeConfig& config, float addValue)
    : Label(config.LabelKey),
      Type(config.Type),
      Icon(config.Icon),
      NominalValue(config.NominalValue),
      AddValue(addValue) {}

}  // namespace Game::Level::Player
