/*
 * Fills one component registry with the types that scene files can name, the engine's first and
 * the game's after them. RegisterComponentTypes is the entry point; it calls the classes' own
 * Register functions and hands two large groups to the local helpers RegisterLevelViews and
 * RegisterScreens. Nothing is stored here: the registry passed by reference through the calls is
 * the only state. The sequence of calls matters, because a type that inherits fields relies on its
 * base being registered before it.
 */
#include "game/ComponentTypes.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Figure.h"
#include "engine/Render/Bills.h"
#include "engine/Render/FloorMark.h"
#include "engine/Render/GuideArrow.h"
#include "engine/Render/Pop.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshShape.h"
#include "engine/Render/WorldFillBar.h"
#include "engine/Render/WorldSign.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/RegisterWidgets.h"
#include "game/Camera/CameraController.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/GameStartBehaviour.h"
#include "game/Pelk_SDK/Script/AdminMenuControl.h"
#include "game/Pelk_SDK/Script/Pelk_AdmobManager.h"
#include "game/Pelk_SDK/Script/Pelk_FirebaseManager.h"
#include "game/Level/Cash/CashPileView.h"
#include "game/Level/Cash/CashView.h"
#include "game/Level/Core/ConstructionInsideView.h"
#include "game/Level/Core/ConstructionItemView.h"
#include "game/Level/Core/EntityHudView.h"
#include "game/Level/Core/EntityView.h"
#include "game/Level/Core/EntityWithHudView.h"
#include "game/Level/Core/HotelWallView.h"
#include "game/Level/Core/ItemAimView.h"
#include "game/Level/Core/ItemFillBarView.h"
#include "game/Level/Core/ItemReusableView.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/LevelView.h"
#include "game/UI/ButtonAnimation.h"
#include "game/UI/FillBarView.h"
#include "game/Level/Units/UnitLookStart.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/Level/Core/PlaceView.h"
#include "game/Level/Core/PlaceWithCashPileView.h"
#include "game/Level/Core/PlaceWithItemsAimView.h"
#include "game/Level/Core/PlaceWithItemsFillBarView.h"
#include "game/Level/Core/PlaceWithItemsReusableView.h"
#include "game/Level/Core/PlaceWithWallsView.h"
#include "game/Level/Entity/Area/AreaView.h"
#include "game/Level/Entity/Cleaner/CleanerUnitView.h"
#include "game/Level/Entity/Cleaner/CleanerView.h"
#include "game/Level/Entity/Elevator/ElevatorView.h"
#include "game/Level/Entity/Loader/LoaderUnitView.h"
#include "game/Level/Entity/Loader/LoaderView.h"
#include "game/Level/Entity/Reception/ReceptionView.h"
#include "game/Level/Entity/Reception/RouteView.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Soda/SodaView.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ToiletView.h"
#include "game/Level/Entity/Utility/UtilityView.h"
#include "game/Level/Inventory/InventoryView.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Units/UnitLookStart.h"
#include "game/Modules/CashModule/CashModuleView.h"
#include "game/Modules/EntityModule/EntityModuleView.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/ButtonAnimation.h"
#include "game/UI/FillBarView.h"
#include "game/Level/Units/UnitStaffView.h"
#include "game/Level/Units/UnitView.h"
#include "game/Modules/ReceptionModule/ReceptionModuleView.h"
#include "game/Modules/ToiletModule/ToiletModuleView.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/HotelSlotView.h"
#include "game/UI/Hud/HotelsHudView.h"
#include "game/UI/Hud/PlayersHud/AttributeSlotView.h"
#include "game/UI/Hud/PlayersHud/PlayerSlotView.h"
#include "game/UI/Hud/PlayersHud/PlayersHudView.h"
#include "game/UI/Hud/PlayersHud/RawCameraView.h"
#include "game/UI/Hud/RoomSlotView.h"
#include "game/UI/Hud/RoomUpgradeHudView.h"
#include "game/UI/Hud/SplashScreenHudView.h"
#include "game/UI/PelkScaleAnim.h"
#include "game/Modules/UINotificationModule/UINotificationModuleView.h"
#include "game/Modules/UINotificationModule/UINotificationView.h"
#include "game/Modules/GuideModule/GuideModuleView.h"
#include "game/Modules/UISpritesModule/SpriteView.h"
#include "game/Modules/UISpritesModule/UISpritesModuleView.h"
#include "game/Modules/UtilityModule/UtilityModuleView.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/HealthBarView.h"
#include "game/UI/Hud/LevelUpHudView.h"
#include "game/UI/Hud/HouseAdView.h"
#include "game/UI/Hud/DeveloperHudView.h"
#include "game/UI/Hud/SettingsHudView.h"
#include "game/UI/Hud/ShopHud/ShopHudView.h"
#include "game/UI/Hud/ShopHud/ShopProductView.h"
#include "game/UI/ScrollView.h"

namespace Game {

namespace {

// Bases come before the views that inherit their fields.
void RegisterLevelViews(Engine::Scene::ComponentRegistry& registry) {
    using namespace Level::Core;
    // The using directive above covers only the names in Level::Core; views from other namespaces
    // are spelled out from Game downwards. A new view goes anywhere below the base whose fields it
    // inherits, so sorting this list by name could put a derived view ahead of its base.
    ConstructionItemView::Register(registry);
    ConstructionInsideView::Register(registry);
    HotelWallView::Register(registry);
    // ItemView stays ahead of the more specific item views that follow it.
    ItemView::Register(registry);
    ItemFillBarView::Register(registry);
    ItemReusableView::Register(registry);
    ItemAimView::Register(registry);
    ItemUtilityView::Register(registry);
    // This one lives with the toilet entity but is registered among the item views, well before
    // ToiletView, so look for it here and not beside its neighbours by namespace.
    Level::Entity::Toilet::ItemToiletCabineView::Register(registry);
    EntityHudView::Register(registry);
    // EntityView precedes EntityWithHudView, and both precede the place views and the concrete
    // entities such as rooms and elevators. Keep this run from general to specific when inserting
    // a type.
    EntityView::Register(registry);
    EntityWithHudView::Register(registry);
    PlaceView::Register(registry);
    PlaceWithWallsView::Register(registry);
    PlaceWithCashPileView::Register(registry);
    PlaceWithItemsAimView::Register(registry);
    PlaceWithItemsReusableView::Register(registry);
    PlaceWithItemsFillBarView::Register(registry);
    Level::Entity::Reception::RouteView::Register(registry);
    Level::Entity::Area::AreaView::Register(registry);
    Level::Entity::Room::RoomView::Register(registry);
    Level::Entity::Toilet::ToiletView::Register(registry);
    Level::Entity::Soda::SodaView::Register(registry);
    Level::Entity::Reception::ReceptionView::Register(registry);
    Level::Entity::Elevator::ElevatorView::Register(registry);
    Level::Entity::Utility::UtilityView::Register(registry);
    Level::Entity::Cleaner::CleanerView::Register(registry);
    Level::Entity::Loader::LoaderView::Register(registry);
    Modules::EntityModule::EntityModuleView::Register(registry);
    Modules::ReceptionModule::ReceptionModuleView::Register(registry);
    Modules::ToiletModule::ToiletModuleView::Register(registry);
    Modules::UtilityModule::UtilityModuleView::Register(registry);
    Level::Inventory::InventoryView::Register(registry);
    // The unit views run the same way: UnitView, then UnitStaffView, then the cleaner's and the
    // loader's units. Moving the last two up beside CleanerView and LoaderView would place them
    // ahead of the general unit views.
    Level::Units::UnitView::Register(registry);
    Level::Units::UnitStaffView::Register(registry);
    Level::Entity::Cleaner::CleanerUnitView::Register(registry);
    Level::Entity::Loader::LoaderUnitView::Register(registry);
}

// The screen views and the modules' widgets of the screen canvas.
void RegisterScreens(Engine::Scene::ComponentRegistry& registry) {
    // These calls come last of all, so the engine's widgets and the other game types are already
    // in the registry when the screens are added.
    UI::Hud::GamePlayHudView::Register(registry);
    UI::Hud::LevelUpHudView::Register(registry);
    UI::Hud::ShopHud::ShopProductView::Register(registry);
    UI::Hud::ShopHud::ShopHudView::Register(registry);
    UI::Hud::HouseAdView::Register(registry);
    UI::Hud::SettingsHudView::Register(registry);
    UI::Hud::DeveloperHudView::Register(registry);
    UI::Hud::HealthBarView::Register(registry);
    // SpriteView and UINotificationView are each registered ahead of the module view they share a
    // namespace with.
    Modules::UISpritesModule::SpriteView::Register(registry);
    Modules::UISpritesModule::UISpritesModuleView::Register(registry);
    Modules::UINotificationModule::UINotificationView::Register(registry);
    Modules::UINotificationModule::UINotificationModuleView::Register(registry);
    Modules::GuideModule::GuideModuleView::Register(registry);
}

}  // namespace

// A scene can only be built from types found in the registry, so this has to run before the first
// scene that names them is loaded. To add a component, include its header and add one Register
// call, here or in the helper that holds its relatives, below its base if it has one.
void RegisterComponentTypes(Engine::Scene::ComponentRegistry& registry) {
    // Unlike the calls below, this is a free function that adds the engine's UI widgets as a
    // group, so they have no lines of their own here.
    Engine::UI::RegisterWidgets(registry);
    Engine::Render::MeshShape::Register(registry);
    Engine::Navigation::NavAgent::Register(registry);
    Engine::Animation::Animator::Register(registry);
    Engine::Render::Camera::Register(registry);
    Engine::Render::Light::Register(registry);
    Engine::Render::Figure::Register(registry);
    Engine::Render::WorldSign::Register(registry);
    Engine::Render::WorldFillBar::Register(registry);
    Engine::Render::FloorMark::Register(registry);
    Engine::Render::Bills::Register(registry);
    Engine::Render::GuideArrow::Register(registry);
    Engine::Render::Pop::Register(registry);
    // From here on the types belong to the game; the engine's own are all registered by now.
    Core::ComponentPoolFactory::Register(registry);
    GameStartBehaviour::Register(registry);
    Pelk_SDK::Script::Pelk_FirebaseManager::Register(registry);
    Pelk_SDK::Script::Pelk_AdmobManager::Register(registry);
    Pelk_SDK::Script::AdminMenuControl::Register(registry);
    UI::GameView::Register(registry);
    UI::ButtonAnimation::Register(registry);
    UI::FillBarView::Register(registry);
    UI::ScrollView::Register(registry);
    UI::PelkScaleAnim::Register(registry);
    // Views from UI::Hud are split between this function and RegisterScreens. Check both before
    // adding one, so that a type is not registered twice.
    UI::Hud::RoomSlotView::Register(registry);
    UI::Hud::PlayersHud::AttributeSlotView::Register(registry);
    UI::Hud::PlayersHud::PlayerSlotView::Register(registry);
    UI::Hud::PlayersHud::PlayersHudView::Register(registry);
    UI::Hud::PlayersHud::RawCameraView::Register(registry);
    UI::Hud::RoomUpgradeHudView::Register(registry);
    UI::Hud::HotelSlotView::Register(registry);
    UI::Hud::HotelsHudView::Register(registry);
    UI::Hud::SplashScreenHudView::Register(registry);
    // LevelView is the one Level::Core view registered here directly; the others are in
    // RegisterLevelViews.
    Level::Core::LevelView::Register(registry);
    // A typical entry: its Register binds the scene-file name "CameraController" to the class,
    // maps names such as "_angleY" to member pointers, and marks "_camera" as required. Renaming
    // such a string changes what scene files have to contain, while renaming the C++ member alone
    // does not.
    Camera::CameraController::Register(registry);
    Controls::Joystick::Register(registry);
    Level::Units::UnitLookStart::Register(registry);
    // Runs before PlayerView and the cash views below, so the shared item, entity and unit views
    // are already known when those are added.
    RegisterLevelViews(registry);
    Level::Player::PlayerView::Register(registry);
    Level::Cash::CashView::Register(registry);
    Level::Cash::CashPileView::Register(registry);
    // The cash module's view is registered here, while the other modules' views are in the two
    // helpers.
    Modules::CashModule::CashModuleView::Register(registry);
    RegisterScreens(registry);
}

}  // namespace Game
