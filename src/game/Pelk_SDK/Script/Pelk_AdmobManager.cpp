/*
 * Runs the publisher's ads from a queue of delayed actions that Update counts down. Start picks
 * the ad units and queues the network's start; the network's answer leads to OnInitialized, which
 * loads the banner and queues the full-screen loads. Both full-screen kinds share
 * LoadFullScreenAd, which fills the member the ad is held in and then attaches that kind's
 * handlers. When an ad closes or fails to open, its handler queues the next load. Callbacks handed
 * to the network check the shared _alive flag before touching the component.
 */
#include "game/Pelk_SDK/Script/Pelk_AdmobManager.h"

#include <exception>
#include <sstream>

#include "engine/Ads/AdNetwork.h"
#include "engine/Audio/AudioService.h"
#include "engine/Core/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Button.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/CashReason.h"
#include "game/Domain/GameModel.h"
#include "game/Managers/GameManager.h"
#include "game/Pelk_SDK/Script/PublisherSettings.h"
#include "game/Pelk_SDK/Script/RunningGame.h"

namespace Pelk_SDK::Script {

using Engine::Core::Log;

Pelk_AdmobManager::Pelk_AdmobManager() { WantUpdates(kUpdate); }

// Callbacks hold a weak_ptr to this flag. OnDestroy clears it too, before it destroys the ads, so
// an answer arriving between OnDestroy and this destructor is dropped as well.
Pelk_AdmobManager::~Pelk_AdmobManager() { *_alive = false; }

void Pelk_AdmobManager::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<Pelk_AdmobManager>("Pelk_AdmobManager")
        .Field("initDelayTimer", &Pelk_AdmobManager::initDelayTimer)
        .Field("startBannerWhenInitialized", &Pelk_AdmobManager::startBannerWhenInitialized)
        .Field("useAdaptiveBanner", &Pelk_AdmobManager::useAdaptiveBanner)
        .Field("loadInterstitialWhenInitialized", &Pelk_AdmobManager::loadInterstitialWhenInitialized)
        .Field("loadInterstitialDelayWhenInitialized", &Pelk_AdmobManager::loadInterstitialDelayWhenInitialized)
        .Field("loadRewardedWhenInitialized", &Pelk_AdmobManager::loadRewardedWhenInitialized)
        .Field("loadRewardedDelayWhenInitialized", &Pelk_AdmobManager::loadRewardedDelayWhenInitialized)
        .Field("shopButton", &Pelk_AdmobManager::shopButton);
}

Engine::Runtime* Pelk_AdmobManager::GetRuntimeOrNull() const {
    Engine::Scene::World* world = GetWorld();
    return world ? world->GetRuntime() : nullptr;
}

Engine::Ads::AdNetwork* Pelk_AdmobManager::Network() const {
    Engine::Runtime* runtime = GetRuntimeOrNull();
    if (!runtime) return nullptr;
    // A throwing GetAdNetwork becomes a log line and null, so callers need only test the pointer.
    try {
        return &runtime->GetAdNetwork();
    } catch (const std::exception& error) {
        Log::Error(std::string("Pelk_AdmobManager: ") + error.what());
        return nullptr;
    }
}

void Pelk_AdmobManager::Awake() {
    // The first instance stays registered. The duplicate asks for its own object's removal, and
    // the test at the top of Start keeps it from reading settings or queuing anything meanwhile.
    if (instance && instance != this) {
        if (Engine::Scene::World* world = GetWorld()) world->Destroy(Owner());
        return;
    }
    instance = this;
}

void Pelk_AdmobManager::OnDestroy() {
    *_alive = false;
    // A duplicate being destroyed must not unregister the first instance.
    if (instance == this) instance = nullptr;
    if (_bannerView) _bannerView->Destroy();
    if (_interstitialAd) _interstitialAd->Destroy();
    if (_rewardedAd) _rewardedAd->Destroy();
}

void Pelk_AdmobManager::Start() {
    if (instance != this) return;
    Engine::Runtime* runtime = GetRuntimeOrNull();
    if (!runtime) return;
    const PublisherSettings settings = PublisherSettings::Load(runtime->GetResources());
    _fixedBannerID = settings.FixedBanner;
    _adaptiveBannerID = settings.AdaptiveBanner;
    _interstitialID = settings.Interstitial;
    _rewardedID = settings.Rewarded;
    _fixedBannerIDTest = settings.FixedBannerTest;
    _adaptiveBannerIDTest = settings.AdaptiveBannerTest;
    _interstitialIDTest = settings.InterstitialTest;
    _rewardedIDTest = settings.RewardedTest;
    // The test units replace the live ones here, once. A change of the stored flag therefore takes
    // effect at the next Start, not at the next load.
    if (runtime->GetStore().GetInt(kPelkModeKey, 0) == 1) {
        _fixedBannerID = _fixedBannerIDTest;
        _adaptiveBannerID = _adaptiveBannerIDTest;
        _interstitialID = _interstitialIDTest;
        _rewardedID = _rewardedIDTest;
    }
    SetShopButtonVisible(false);
    if (shopButton)
        if (auto* button = shopButton->GetComponent<Engine::UI::Button>())
            button->onClick.Add({this, &Pelk_AdmobManager::ShowRewardedAd});

    // The queue is a member and goes with the component, so its actions may capture plain this.
    // The network may keep its callback longer, hence the weak_ptr inside.
    After(initDelayTimer, [this] {
        Engine::Ads::AdNetwork* network = Network();
        if (!network) return;
        network->Initialize([this, alive = std::weak_ptr<bool>(_alive)] {
            if (auto live = alive.lock(); live && *live) OnInitialized();
        });
    });
    ForceJoystickVisible();
}

void Pelk_AdmobManager::ForceJoystickVisible() {
    // The joystick's graphics are switched on at every launch.
    Engine::Runtime* runtime = GetRuntimeOrNull();
    // Loads the record from the store, changes one flag and saves it back. An exception from any
    // of these steps ends in a log line, so a record that cannot be read does not stop the launch.
    try {
        const Game::Config::GameConfig config = Game::Config::GameConfig::Load(runtime->GetResources());
        Game::Domain::GameModel model = Game::Domain::GameModel::Load(config, runtime->GetStore());
        model.JoystickVisibility = true;
        model.Save();
    } catch (const std::exception& error) {
        Log::Error(std::string("Pelk_AdmobManager: the saved game cannot be read: ") + error.what());
    }
}

void Pelk_AdmobManager::OnInitialized() {
    _initialized = true;
    if (startBannerWhenInitialized) LoadBannerAd();
    // Even a delay of 0 goes through the queue, so the load starts from Update and not inside the
    // network's callback.
    if (loadInterstitialWhenInitialized) After(loadInterstitialDelayWhenInitialized, [this] { LoadInterstitialAd(); });
    if (loadRewardedWhenInitialized) After(loadRewardedDelayWhenInitialized, [this] { LoadRewardedAd(); });
}

void Pelk_AdmobManager::After(float seconds, std::function<void()> action) {
    _delayed.push_back({seconds, std::move(action)});
}

void Pelk_AdmobManager::Update() {
    if (_delayed.empty()) return;
    Engine::Runtime* runtime = GetRuntimeOrNull();
    const float dt = runtime ? runtime->FrameDeltaSeconds() : 0.0f;
    // What an action schedules waits for a later frame.
    std::vector<Delayed> due;
    // Due entries are moved out before any of them runs: an action may call After, and a push_back
    // could reallocate _delayed under the iterator. Entries due in the same frame run in the order
    // they were queued, whatever their remaining times.
    for (auto it = _delayed.begin(); it != _delayed.end();) {
        it->remaining -= dt;
        // An entry queued with 0 seconds is due even when dt is 0, while a longer one stands
        // still. With a dt of 0.5, a wait of 3.5 ends on the seventh pass.
        if (it->remaining <= 0.0f) {
            due.push_back(std::move(*it));
            it = _delayed.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& delayed : due) delayed.action();
}

// Banner.

void Pelk_AdmobManager::CreateBannerView() {
    Log::Info("Creating banner view");
    // The old banner goes first, so a missing network or an empty unit leaves no banner at all.
    // The unit is chosen at creation; a later change of useAdaptiveBanner needs a new view.
    DestroyBannerAd();
    Engine::Ads::AdNetwork* network = Network();
    const std::string& unit = useAdaptiveBanner ? _adaptiveBannerID : _fixedBannerID;
    if (!network || unit.empty()) return;
    // The local network has one banner size; the adaptive one differs by its unit only.
    _bannerView = network->CreateBanner(unit);
}

void Pelk_AdmobManager::LoadBannerAd() {
    // An existing view is kept and loaded again. It can still be null after CreateBannerView,
    // which the next test catches.
    if (!_bannerView) CreateBannerView();
    if (!_bannerView) return;
    Log::Info("Loading banner ad.");
    _bannerView->Load();
    // A phone network's banner shows itself once loaded.
    _bannerView->Show();
}

void Pelk_AdmobManager::ShowBannerAd() {
    // Loads a banner on demand, so one can appear here even when startBannerWhenInitialized is
    // false.
    if (_bannerView)
        _bannerView->Show();
    else
        LoadBannerAd();
}

void Pelk_AdmobManager::HideBannerAd() {
    // Hiding keeps the view, so ShowBannerAd can bring it back without a new load.
    if (_bannerView) _bannerView->Hide();
}

void Pelk_AdmobManager::DestroyBannerAd() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
}

// Interstitial and rewarded ads load alike.

void Pelk_AdmobManager::LoadFullScreenAd(Engine::Ads::AdFormat format, const std::string& unit,
                                         std::unique_ptr<Engine::Ads::FullScreenAd>& held, const LoadLines& lines,
                                         std::function<void()> onLoaded) {
    // The old ad is dropped before the request, so the member is empty while a load is under way
    // and stays empty if it fails. The show methods test for that.
    if (held) {
        held->Destroy();
        held.reset();
    }
    Engine::Ads::AdNetwork* network = Network();
    // An empty unit switches the ad off.
    if (!network || unit.empty()) return;
    Log::Info(lines.loading);
    // The reference `held` must name a member of this component, since the callback writes to it
    // later; the _alive check covers both. `lines` is copied because callers pass a temporary that
    // ends with the call.
    network->Load(format, unit,
                  [this, alive = std::weak_ptr<bool>(_alive), &held, lines, onLoaded = std::move(onLoaded)](
                      std::unique_ptr<Engine::Ads::FullScreenAd> ad, const std::string& error) {
                      if (auto live = alive.lock(); !live || !*live) return;
                      if (!ad) {
                          // No fill is an everyday answer of a network: a warning, as for the game's ads.
                          Log::Warning(lines.failed + error);
                          return;
                      }
                      Log::Info(lines.loaded + ad->ResponseInfo());
                      // The member must be filled before onLoaded runs, because the callers'
                      // handlers dereference it.
                      held = std::move(ad);
                      onLoaded();
                  });
}

// Interstitial.

void Pelk_AdmobManager::LoadInterstitialAd() {
    LoadFullScreenAd(Engine::Ads::AdFormat::Interstitial, _interstitialID, _interstitialAd,
                     {"Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
                      "Interstitial ad loaded with response : "},
                     [this] {
                         // Handlers belong to one ad object, so they are attached anew after every
                         // load.
                         _interstitialLog.Attach(*_interstitialAd);
                         _interstitialAd->ON_CLOSED.Add({this, &Pelk_AdmobManager::OnInterstitialClosed});
                         _interstitialAd->ON_FAILED_TO_OPEN.Add({this, &Pelk_AdmobManager::OnInterstitialFailedToOpen});
                     });
}

void Pelk_AdmobManager::ShowInterstitialAd() {
    // Null means nothing has loaded yet or a reload is still under way; an ad that is held may
    // also refuse to be shown.
    if (!_interstitialAd || !_interstitialAd->CanShow()) {
        Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Log::Info("Showing interstitial ad.");
    _interstitialAd->Show(nullptr);
}

void Pelk_AdmobManager::OnInterstitialClosed() {
    Log::Info("Interstitial ad full screen content closed.");
    Log::Info("Interstitial Ad full screen content closed.");
    // The ad raising this goes with the reload, so the reload waits for the next frame.
    After(0.0f, [this] { LoadInterstitialAd(); });
}

void Pelk_AdmobManager::OnInterstitialFailedToOpen(std::string error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error);
    Log::Error("Interstitial ad failed to open full screen content with error : " + error);
    // Queued for the same reason as after closing: LoadInterstitialAd destroys the ad that is
    // raising this event.
    After(0.0f, [this] { LoadInterstitialAd(); });
}

// Rewarded.

void Pelk_AdmobManager::LoadRewardedAd() {
    LoadFullScreenAd(Engine::Ads::AdFormat::Rewarded, _rewardedID, _rewardedAd,
                     {"Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
                      "Rewarded ad loaded with response : "},
                     [this] {
                         // The button appears only once an ad is held; both ending handlers hide
                         // it again until the next load succeeds.
                         SetShopButtonVisible(true);
                         _rewardedLog.Attach(*_rewardedAd);
                         _rewardedAd->ON_CLOSED.Add({this, &Pelk_AdmobManager::OnRewardedClosed});
                         _rewardedAd->ON_FAILED_TO_OPEN.Add({this, &Pelk_AdmobManager::OnRewardedFailedToOpen});
                     });
}

void Pelk_AdmobManager::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->CanShow()) return;
    HideBannerAd();
    // The game is muted before the ad starts; OnRewardedClosed and OnRewardedFailedToOpen set the
    // volume back to 1.
    SetVolume(0.0f);
    _rewardedAd->Show([this, alive = std::weak_ptr<bool>(_alive)](double amount, const std::string& type) {
        if (auto live = alive.lock(); live && *live) OnRewarded(amount, type);
    });
}

// The network's amount and type are only logged. The payment is the fixed kRewardCash, so a
// reported amount of 10 still pays 1500.
void Pelk_AdmobManager::OnRewarded(double amount, const std::string& type) {
    Engine::Scene::World* world = GetWorld();
    if (Game::Managers::GameManager* manager = world ? RunningGame::Manager(*world) : nullptr) {
        // The wallet saves the record and tells the gameplay screen.
        manager->Wallet.Add(kRewardCash, Game::Domain::CashReason::PublisherReward);
    } else {
        Log::Warning("Pelk_AdmobManager: no hotel is being played; the reward is not paid");
    }
    // The wait is counted from the reward, not from the closing of the ad, and runs whether or not
    // a wallet was found.
    After(kBannerBackSeconds, [this] { ShowBannerAd(); });
    std::ostringstream amountText;
    // The stream prints a double in short form: 10.0 becomes "10", where std::to_string would give
    // "10.000000".
    amountText << amount;
    Log::Info("Rewarded ad rewarded the user. Type: " + type + ", amount: " + amountText.str() + ".");
}

void Pelk_AdmobManager::OnRewardedClosed() {
    Log::Info("Rewarded ad full screen content closed.");
    Log::Info("Rewarded Ad full screen content closed.");
    SetShopButtonVisible(false);
    // The reload runs from a later Update, after this handler has returned, because it destroys
    // the ad that raised the event.
    After(0.0f, [this] { LoadRewardedAd(); });
    SetVolume(1.0f);
}

void Pelk_AdmobManager::OnRewardedFailedToOpen(std::string error) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + error);
    Log::Error("Rewarded ad failed to open full screen content with error : " + error);
    SetShopButtonVisible(false);
    After(0.0f, [this] { LoadRewardedAd(); });
    // The mute came before Show, so an ad that never opened has to undo it as well.
    SetVolume(1.0f);
}

void Pelk_AdmobManager::SetVolume(float volume) {
    if (Engine::Runtime* runtime = GetRuntimeOrNull()) runtime->GetAudio().SetVolume(volume);
}

void Pelk_AdmobManager::SetShopButtonVisible(bool visible) {
    if (shopButton) shopButton->SetActive(visible);
}

}  // namespace Pelk_SDK::Script
