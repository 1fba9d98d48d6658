#pragma once

#include "game/Core/Inject/Injectable.h"
#include "game/Core/Inject/Injector.h"

// Lists the injected fields of a class, once, next to their declarations. Each field is a pointer
// and receives the object installed under exactly its pointee type; the fields of Base are filled
// first. Base is the nearest injectable base class (Game::Core::Inject::Injectable at the root).
//
//     Core::Timer* _timer = nullptr;
//     Core::Inject::Context* _context = nullptr;
//     BELLHOP_INJECT(RoomState, &RoomIdleState::_timer, &RoomIdleState::_context)
//
// It expands to an override of Injectable::InjectFields, so it may stand in a private section.
#define BELLHOP_INJECT(Base, ...)                                          \
    void InjectFields(::Game::Core::Inject::Injector& injector) override { \
        Base::InjectFields(injector);                                      \
        injector.Fill(this __VA_OPT__(, ) __VA_ARGS__);                    \
    }
