/*
 * Stands in for a hired loader: walk, idle and dispose orders are logged by name in Calls, the
 * latest destination goes to Target, and nothing moves. A test reads Last to see what the module
 * ordered, then raises the matching arrival to drive it on.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Scene/Transform.h"
#include "game/Level/Player/StaffController.h"

namespace Game::Testing {

// A loader that only records what it is told; the test raises its arrivals.
class FakeStaff final : public Level::Player::StaffController {
public:
    FakeStaff(Domain::InventoryType kind, Engine::Scene::Transform* holder, bool hired = true)
        : _kind(kind), _holder(holder), _hired(hired) {}

    Engine::Scene::Transform* InventoryHolder() const override { return _holder; }
    Domain::InventoryType TargetInventory() const override { return _kind; }
    int Area() const override { return -1; }
    void InitializeStaff() override {
        // Raised here rather than in the constructor, when nobody could have subscribed yet.
        if (_hired) FireStaffPurchased();
    }
    void Dispose() override { Calls.push_back("Dispose"); }
    void WalkToItem(glm::vec3 position) override {
        Calls.push_back("WalkToItem");
        Target = position;
    }
    void WalkHome() override { Calls.push_back("WalkHome"); }
    void ArrivedToUtility() override {}
    void Idle() override { Calls.push_back("Idle"); }
    void ReadyToPurchase() override {}
    void WalkToUtility(glm::vec3 position) override {
        Calls.push_back("WalkToUtility");
        Target = position;
    }
    void Hidden() override {}

    // Empty before the first order, as back() needs an element.
    std::string Last() const { return Calls.empty() ? "" : Calls.back(); }

    std::vector<std::string> Calls;
    glm::vec3 Target{0.0f};

private:
    Domain::InventoryType _kind;
    // Borrowed: the scene object has to outlive this.
    Engine::Scene::Transform* _holder;
    bool _hired;
};

}  // namespace Game::Testing
