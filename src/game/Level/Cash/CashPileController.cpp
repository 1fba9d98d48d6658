/*
 * Throws when the view or model is missing, otherwise hands the model to the view; it owns
 * neither.
 */
#include "game/Level/Cash/CashPileController.h"

#include <stdexcept>

namespace Game::Level::Cash {

CashPileController::CashPileController(CashPileView* view, Core::EntityModel* model)
    : _view(view), _model(model) {
    if (view == nullptr || model == nullptr)
        throw std::invalid_argument("a cash pile needs its view and model");
    _view->SetModel(model);
}

}  // namespace Game::Level::Cash
