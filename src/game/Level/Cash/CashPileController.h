#pragma once

#include "game/Level/Cash/CashPileView.h"
#include "game/Level/Core/EntityModel.h"

namespace Game::Level::Cash {

// A pile beside a place: binds the pile's view to the place's model, whose Cash it shows.
class CashPileController {
public:
    CashPileController(CashPileView* view, Core::EntityModel* model);

    CashPileView* View() const { return _view; }
    Core::EntityModel* Model() const { return _model; }

private:
    CashPileView* _view;
    Core::EntityModel* _model;
};

}  // namespace Game::Level::Cash
