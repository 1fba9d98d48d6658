/*
 * Checks the rules a loaded hotel must keep and returns one line for each breach; an empty result
 * means that all of them held. Check gathers the views of each kind from all roots and passes them
 * to small checks that share one Problems collector, so a breach in one does not stop the next.
 * Areas come first, because their numbers become the index against which rooms, toilets, cleaners,
 * loaders, stores and hiding walls are tested.
 */
#include "game/Validation/HotelValidator.h"

#include <algorithm>
#include <map>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoadError.h"
#include "game/Level/Cash/CashPileView.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Core/PlaceWithCashPileView.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Area/AreaView.h"
#include "game/Level/Entity/Cleaner/CleanerView.h"
#include "game/Level/Entity/Loader/LoaderView.h"
#include "game/Level/Entity/Reception/ReceptionView.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ToiletView.h"
#include "game/Level/Entity/Utility/UtilityView.h"

namespace Game::Validation {

namespace {

using Engine::Scene::GameObject;
using Domain::ItemType;
using Level::Entity::Area::AreaView;
using Level::Entity::Utility::UtilityView;
using Domain::InventoryType;

// Gathers the lines of one hotel in the order the checks add them, each worded by SceneLoadError
// so that it reads like a load error.
class Problems {
public:
    explicit Problems(const std::string& file) : _file(file) {}

    // A null object stands for a problem of the whole scene and gives an empty object path.
    void Add(const GameObject* object, const std::string& field, const std::string& problem) {
        _lines.emplace_back(
            Engine::Scene::SceneLoadError(_file, object ? object->Path() : "", field, problem).what());
    }
    // Moves the lines out, so it is meant as the last call on the collector.
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    // A reference, not a copy: the label given to the constructor must outlive this object.
    const std::string& _file;
    std::vector<std::string> _lines;
};

// One vector is passed to every root in turn, so the views come out in root order, which decides
// which area or store counts as the first. The pointers belong to the roots and are valid only as
// long as those live.
template <class T>
std::vector<T*> FindAll(const std::vector<std::unique_ptr<GameObject>>& roots) {
    std::vector<T*> found;
    for (const auto& root : roots) root->GetComponentsInChildren(found);
    return found;
}

std::string Quoted(const GameObject& object) {
    return "'" + object.Path() + "'";
}

// Each area's value of one key must be its own: the first area holding a value keeps it, every
// later one is reported against it.
template <class Key>
void CheckDistinct(const std::vector<AreaView*>& areas, const std::string& name, Key key,
                   Problems& problems) {
    std::map<int, const AreaView*> first;
    for (const auto* area : areas) {
        const int value = key(*area);
        // An entry that is already there is not replaced, so with the values 1, 2, 2, 2 the third
        // and fourth areas are both reported against the second.
        const auto [it, added] = first.emplace(value, area);
        if (added) continue;
        problems.Add(&area->Owner(), "_config." + name,
                     name + " " + std::to_string(value) + " is also the " + name + " of the area " +
                         Quoted(it->second->Owner()) + "; each area needs its own");
    }
}

// Works for any view whose config names an Area. The number is matched with the areas' Number, not
// with their TargetLvl or their place in the list. In a hotel without areas each such view is
// reported.
template <class View>
void CheckArea(const std::vector<View*>& views, const std::map<int, const AreaView*>& areasByNumber,
               Problems& problems) {
    for (const auto* view : views) {
        const int area = view->Config().Area;
        if (!areasByNumber.contains(area)) {
            problems.Add(&view->Owner(), "_config.Area", "no area has Number " + std::to_string(area));
        }
    }
}

std::string KindName(InventoryType kind) {
    return std::string(Domain::ToString(kind));
}

// Supplies come out of one pool per kind, handed out at one spot per kind: a store spot names its kind
// once, and every pick-up spot, cabin and loader names a kind that has a pool.
void CheckStores(const std::vector<UtilityView*>& stores, Problems& problems) {
    for (const auto* store : stores) {
        // The map is made anew for each store, so two stores may both hold a spot for the same
        // kind.
        std::map<InventoryType, const GameObject*> kinds;
        for (const auto& spot : store->Items()) {
            if (!spot) continue;
            const InventoryType kind = spot->Inventory();
            // None is refused only for pick-up spots. A refused spot never enters the map, so it
            // is not reported a second time as a duplicate.
            if (spot->Type() == ItemType::GetInventory && kind == InventoryType::None) {
                problems.Add(&spot->Owner(), "_inventory",
                             "a pick-up spot hands out ToiletPaper or SodaCan, not None");
                continue;
            }
            // Spots are compared by kind alone, whatever their type: a second SodaCan spot in the
            // store is reported with the path of the first.
            const auto [it, added] = kinds.emplace(kind, &spot->Owner());
            if (!added) {
                problems.Add(&spot->Owner(), "_inventory",
                             KindName(kind) + " is also the kind of the spot " + Quoted(*it->second) +
                                 " of the same store; each kind needs its own spot");
            }
        }
    }
}

void CheckCabins(const std::vector<Level::Entity::Toilet::ItemToiletCabineView*>& cabins,
                 Problems& problems) {
    for (const auto* cabin : cabins) {
        if (cabin->TargetInventory() == InventoryType::None)
            problems.Add(&cabin->Owner(), "_targetInventory",
                         "a cabin takes ToiletPaper or SodaCan, not None");
    }
}

// Gives at most one line per loader, going from the loader's own setting to the presence of a
// store and then to the store's spots. Each earlier breach skips the rest, because the later
// questions make no sense without a kind or a store.
void CheckLoaders(const std::vector<Level::Entity::Loader::LoaderView*>& loaders,
                  const std::vector<UtilityView*>& stores, Problems& problems) {
    for (const auto* loader : loaders) {
        const InventoryType kind = loader->TargetInventory();
        if (kind == InventoryType::None) {
            problems.Add(&loader->Owner(), "_targetInventory",
                         "a loader carries ToiletPaper or SodaCan, not None");
            continue;
        }
        // The logistics fetch from the hotel's first store.
        if (stores.empty()) {
            problems.Add(&loader->Owner(), "_targetInventory",
                         "the hotel has no supply store to fetch " + KindName(kind) + " from");
            continue;
        }
        // Only the first store counts: if it hands out ToiletPaper and a second store hands out
        // SodaCan, a loader for SodaCan is still reported.
        const auto& spots = stores.front()->Items();
        const bool found = std::any_of(spots.begin(), spots.end(), [kind](const auto& spot) {
            // Both type and kind must match, so a spot of another type does not serve a loader
            // even if it names the right kind. Unset spots are passed over.
            return spot && spot->Type() == ItemType::GetInventory && spot->Inventory() == kind;
        });
        if (!found) {
            problems.Add(&loader->Owner(), "_targetInventory",
                         "no pick-up spot of the store " + Quoted(stores.front()->Owner()) + " hands out " +
                             KindName(kind));
        }
    }
}

// Every place's takings need a pile to show them; play would only log that they cannot be collected.
template <class View>
void CheckCashPiles(const std::vector<View*>& places, Problems& problems) {
    for (const auto* place : places) {
        // The place names a plain object, so there are two ways to fail: no object at all, or an
        // object without the component that shows the cash.
        const GameObject* pile = place->CashPileView();
        if (!pile) {
            problems.Add(&place->Owner(), "_cashPileView", "no cash pile object given");
        } else if (!pile->GetComponent<Level::Cash::CashPileView>()) {
            problems.Add(&place->Owner(), "_cashPileView",
                         "the object " + Quoted(*pile) + " has no CashPileView");
        }
    }
}

// Tests that each hiding wall names an existing area and that no two walls of one area name the
// same neighbour.
void CheckHidingWalls(const std::vector<AreaView*>& areas,
                      const std::map<int, const AreaView*>& areasByNumber, Problems& problems) {
    for (const auto* area : areas) {
        // Kept per area, so walls of different areas may name the same neighbour.
        std::map<int, const GameObject*> neighbours;
        for (const auto* wall : area->FindHidingWalls()) {
            const int neighbour = wall->HideOnArea();
            if (!areasByNumber.contains(neighbour)) {
                problems.Add(&wall->Owner(), "_hideOnArea",
                             "no area has Number " + std::to_string(neighbour));
                // An unknown number stays out of the map, so two walls naming a missing area 9 are
                // both told that it does not exist, and neither is called a duplicate.
                continue;
            }
            const auto [it, added] = neighbours.emplace(neighbour, &wall->Owner());
            if (!added) {
                problems.Add(&wall->Owner(), "_hideOnArea",
                             "area " + std::to_string(neighbour) + " is already named by the wall " +
                                 Quoted(*it->second) + " of the same area");
            }
        }
    }
}

}  // namespace

std::vector<std::string> HotelValidator::Check(const std::vector<std::unique_ptr<GameObject>>& roots,
                                               const std::string& fileLabel) {
    Problems problems(fileLabel);

    bool hasLevelView = false;
    // Only the root objects themselves are asked, so a LevelView on a child does not meet this
    // rule.
    for (const auto& root : roots)
        hasLevelView = hasLevelView || root->GetComponent<Level::Core::LevelView>();
    if (!hasLevelView) problems.Add(nullptr, "", "no root object has a LevelView");

    const auto areas = FindAll<AreaView>(roots);
    CheckDistinct(
        areas, "TargetLvl", [](const AreaView& area) { return area.Config().TargetLvl; }, problems);
    CheckDistinct(
        areas, "Number", [](const AreaView& area) { return area.Config().Number; }, problems);

    std::map<int, const AreaView*> areasByNumber;
    // With a repeated Number the first area stays in the map. The checks only ask whether a number
    // exists, and the repeat itself was reported above.
    for (const auto* area : areas) areasByNumber.emplace(area->Config().Number, area);
    CheckArea(FindAll<Level::Entity::Room::RoomView>(roots), areasByNumber, problems);
    CheckArea(FindAll<Level::Entity::Toilet::ToiletView>(roots), areasByNumber, problems);
    CheckArea(FindAll<Level::Entity::Cleaner::CleanerView>(roots), areasByNumber, problems);
    // Loaders and stores are kept in variables because each list serves its area check and is
    // needed again by CheckLoaders.
    const auto loaders = FindAll<Level::Entity::Loader::LoaderView>(roots);
    CheckArea(loaders, areasByNumber, problems);
    const auto stores = FindAll<UtilityView>(roots);
    CheckArea(stores, areasByNumber, problems);
    CheckStores(stores, problems);
    CheckCabins(FindAll<Level::Entity::Toilet::ItemToiletCabineView>(roots), problems);
    CheckLoaders(loaders, stores, problems);
    CheckHidingWalls(areas, areasByNumber, problems);
    CheckCashPiles(FindAll<Level::Core::PlaceWithCashPileView>(roots), problems);
    CheckCashPiles(FindAll<Level::Entity::Reception::ReceptionView>(roots), problems);
    return problems.Take();
}

}  // namespace Game::Validation
