/*
 * Plays an ad network inside the process: loads, events and banner refreshes are posted with a due
 * time and run from Update, which then counts down the ad on screen. Callers own the ads and
 * banners; the network keeps plain pointers, entered by their constructors and removed by Destroy.
 * Posted work finds its ad or banner by id when it runs, so one destroyed in between is skipped.
 * showing_ holds the ad on screen until its close is delivered or it is destroyed, and no other ad
 * can show meanwhile.
 */
#include "engine/Ads/LocalAdNetwork.h"

#include <algorithm>
#include <utility>

namespace Engine::Ads {

// network_ doubles as the sign of life: it is null after Destroy or Detach, and Show and Destroy
// then do nothing.
class LocalAdNetwork::LocalFullScreenAd final : public FullScreenAd {
public:
    enum class Stage { Loaded, Shown, Closed, Destroyed };

    LocalFullScreenAd(LocalAdNetwork& network, std::uint64_t id, AdFormat format, std::string unitId, HouseAd ad)
        : network_(&network), id_(id), format_(format), unitId_(std::move(unitId)), ad_(std::move(ad)) {
        network_->ads_.push_back(this);
    }
    ~LocalFullScreenAd() override { Destroy(); }

    AdFormat Format() const override { return format_; }
    const std::string& UnitId() const override { return unitId_; }
    // showing_ stays set while a close is still to be delivered, so the next ad has to wait for
    // that too.
    bool CanShow() const override { return network_ && stage_ == Stage::Loaded && !network_->showing_; }

    void Show(RewardCallback onReward) override {
        if (!network_) return;
        if (!CanShow()) {
            const std::string error = stage_ != Stage::Loaded ? "The ad was already shown." : "Another ad is on the screen.";
            // The error is posted so that it arrives from Update and not inside Show. The id is
            // captured instead of this, since the ad may be gone by then.
            network_->Post(0.0, [network = network_, id = id_, error] {
                if (auto* ad = network->FindAd(id)) ad->ON_FAILED_TO_OPEN.Invoke(error);
            });
            return;
        }
        stage_ = Stage::Shown;
        const float seconds = format_ == AdFormat::Rewarded ? network_->settings_.RewardedSeconds
                                                             : network_->settings_.InterstitialSeconds;
        // The two times are the full length and the countdown, equal at the start.
        network_->showing_ = Showing{id_, ShownAd{format_, unitId_, ad_, seconds, seconds}, std::move(onReward)};
        network_->Post(0.0, [network = network_, id = id_] {
            // Any handler may destroy the ad, so it is looked up again before each event.
            auto* ad = network->FindAd(id);
            if (ad) ad->ON_OPENED.Invoke();
            if ((ad = network->FindAd(id))) ad->ON_IMPRESSION.Invoke();
            if ((ad = network->FindAd(id))) ad->ON_PAID.Invoke(network->settings_.PaidMicros, network->settings_.Currency);
        });
    }

    // Also run by the destructor, where a second call ends at the null check. Clearing showing_
    // drops the reward callback with it, so an ad destroyed before its time is up pays nothing.
    void Destroy() override {
        if (!network_) return;
        if (network_->showing_ && network_->showing_->adId == id_) network_->showing_.reset();
        std::erase(network_->ads_, this);
        network_ = nullptr;
        stage_ = Stage::Destroyed;
    }

    std::string ResponseInfo() const override {
        return "{ network: local, unit: " + unitId_ + ", format: " + std::string(ToString(format_)) + ", ad: \"" +
               ad_.Title + "\" }";
    }

    void MarkClosed() { stage_ = Stage::Closed; }
    // For the network's destructor, which is walking ads_ at that moment: unlike Destroy, this
    // must leave the list alone.
    void Detach() {
        network_ = nullptr;
        stage_ = Stage::Destroyed;
    }
    std::uint64_t Id() const { return id_; }

private:
    LocalAdNetwork* network_;
    std::uint64_t id_;
    AdFormat format_;
    std::string unitId_;
    HouseAd ad_;
    Stage stage_ = Stage::Loaded;
};

// visible_ is what the owner asked for and ad_ is what has loaded; the banner is on screen only
// with both, so Show and Load may come in either order.
class LocalAdNetwork::LocalBanner final : public BannerView {
public:
    LocalBanner(LocalAdNetwork& network, std::uint64_t id, std::string unitId)
        : network_(&network), id_(id), unitId_(std::move(unitId)) {
        network_->banners_.push_back(this);
    }
    ~LocalBanner() override { Destroy(); }

    void Load() override {
        // One load at a time: further calls are dropped until Loaded clears the flag.
        if (!network_ || loading_) return;
        loading_ = true;
        network_->Post(network_->LoadDelay(), [network = network_, id = id_] {
            if (auto* banner = network->FindBanner(id)) banner->Loaded();
        });
    }
    void Show() override {
        if (!network_) return;
        const bool wasVisible = IsVisible();
        visible_ = true;
        if (!wasVisible && IsVisible()) PostImpression();
    }
    // The loaded ad is kept, so a later Show puts it back at once and posts an impression again.
    void Hide() override { visible_ = false; }
    void Destroy() override {
        if (!network_) return;
        std::erase(network_->banners_, this);
        network_ = nullptr;
        ad_.reset();
        visible_ = false;
    }

    bool IsVisible() const { return network_ && visible_ && ad_.has_value(); }
    const HouseAd* Ad() const { return ad_ ? &*ad_ : nullptr; }
    std::uint64_t Id() const { return id_; }
    void Detach() {
        network_ = nullptr;
        ad_.reset();
    }

private:
    void Loaded() {
        loading_ = false;
        // A banner refreshes itself, and tries again after a failure, like a phone network's.
        if (!refreshing_) {
            // One timer at a time, however often the owner calls Load. It starts before the fill
            // is decided, so a failure is retried too. With a refresh of 30 s and loads of 2 s,
            // results come at 2, 34 and 66 s.
            refreshing_ = true;
            network_->Post(network_->settings_.BannerRefreshSeconds, [network = network_, id = id_] {
                if (auto* banner = network->FindBanner(id)) {
                    // Cleared so that the result of this load can start the next timer.
                    banner->refreshing_ = false;
                    banner->Load();
                }
            });
        }
        // A failed refresh leaves ad_ as it was, so a banner already on screen keeps its earlier
        // ad.
        if (!network_->Fills()) {
            ON_FAILED_TO_LOAD.Invoke("No fill.");
            return;
        }
        const bool wasVisible = IsVisible();
        ad_ = network_->PickHouseAd();
        ON_LOADED.Invoke();
        if (!wasVisible && IsVisible()) PostImpression();
    }
    void PostImpression() {
        network_->Post(0.0, [network = network_, id = id_] {
            if (auto* banner = network->FindBanner(id)) banner->ON_IMPRESSION.Invoke();
            if (auto* banner = network->FindBanner(id))
                banner->ON_PAID.Invoke(network->settings_.PaidMicros, network->settings_.Currency);
        });
    }

    LocalAdNetwork* network_;
    std::uint64_t id_;
    std::string unitId_;
    std::optional<HouseAd> ad_;
    bool visible_ = false;
    bool loading_ = false;
    bool refreshing_ = false;
};

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {}

// Ads and banners may outlive the network; detaching keeps them from reaching back into it.
LocalAdNetwork::~LocalAdNetwork() {
    for (auto* ad : ads_) ad->Detach();
    for (auto* banner : banners_) banner->Detach();
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    Post(settings_.InitializeSeconds, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) {
    // The delay is drawn now, but the request is checked and the fill decided only when the answer
    // is due.
    Post(LoadDelay(), [this, format, unitId, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        if (unitId.empty()) {
            onLoaded(nullptr, "Invalid request: no ad unit.");
            return;
        }
        if (format == AdFormat::Banner) {
            onLoaded(nullptr, "Invalid request: banners load through their view.");
            return;
        }
        if (!Fills()) {
            onLoaded(nullptr, "No fill.");
            return;
        }
        // The caller takes ownership; the constructor has already entered the ad in ads_, so
        // FindAd knows it from here on.
        onLoaded(std::make_unique<LocalFullScreenAd>(*this, nextId_++, format, unitId, PickHouseAd()), "");
    });
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& unitId) {
    return std::make_unique<LocalBanner>(*this, nextId_++, unitId);
}

void LocalAdNetwork::Update(float deltaSeconds) {
    if (deltaSeconds > 0.0f) now_ += deltaSeconds;
    // What was posted while these run waits for the next frame.
    std::vector<Posted> due;
    // Due work is moved out before any of it runs, because the callbacks may post more.
    for (auto it = posted_.begin(); it != posted_.end();) {
        if (it->due <= now_) {
            due.push_back(std::move(*it));
            it = posted_.erase(it);
        } else {
            ++it;
        }
    }
    // Equal due times keep their posting order: (due 1.0, order 7), (1.0, 4) and (0.5, 9) run as
    // 9, 4, 7. Opened, impression and closed events rely on this.
    std::sort(due.begin(), due.end(),
              [](const Posted& a, const Posted& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& posted : due) posted.run();

    if (!showing_ || showing_->closing) return;
    // This comes after the callbacks, so an ad shown by one of them already loses this frame's
    // time. With 0.02 s left, a frame of 0.05 s gives 0 and not a negative rest.
    showing_->info.Remaining = std::max(0.0f, showing_->info.Remaining - std::max(0.0f, deltaSeconds));
    if (!showing_->info.Closable()) return;
    if (showing_->info.Format == AdFormat::Rewarded && !showing_->rewarded) {
        // Marked before the call, so that a CloseShown from inside the callback does not pay
        // again.
        showing_->rewarded = true;
        if (showing_->onReward) showing_->onReward(settings_.RewardAmount, settings_.RewardType);
    }
    // Tested again because the reward callback may have destroyed the ad, which empties showing_.
    if (showing_ && settings_.CloseByItself) Close();
}

// An ad being closed no longer counts as shown, though showing_ still holds it.
const ShownAd* LocalAdNetwork::Shown() const {
    return showing_ && !showing_->closing ? &showing_->info : nullptr;
}

bool LocalAdNetwork::CloseShown() {
    if (!showing_ || showing_->closing || !showing_->info.Closable()) return false;
    if (showing_->info.Format == AdFormat::Rewarded && !showing_->rewarded) {
        // Closed in the frame its time ran out, before Update paid it: it was watched to the end.
        showing_->rewarded = true;
        if (showing_->onReward) showing_->onReward(settings_.RewardAmount, settings_.RewardType);
    }
    if (showing_) Close();
    return true;
}

void LocalAdNetwork::ClickShown() {
    if (!showing_ || showing_->closing) return;
    Post(0.0, [this, id = showing_->adId] {
        if (auto* ad = FindAd(id)) ad->ON_CLICKED.Invoke();
    });
}

const HouseAd* LocalAdNetwork::VisibleBanner() const {
    // With several banners visible, the one created first wins.
    for (const auto* banner : banners_) {
        if (banner->IsVisible()) return banner->Ad();
    }
    return nullptr;
}

// Needs showing_ to be set. From here the ad is hidden, but its slot is freed only by the posted
// step.
void LocalAdNetwork::Close() {
    const std::uint64_t id = showing_->adId;
    showing_->closing = true;
    if (auto* ad = FindAd(id)) ad->MarkClosed();
    // Off the screen now; the closed event follows from the next Update, as a phone network's would.
    Post(0.0, [this, id] {
        // Freed before the event, so that a handler of ON_CLOSED can show the next ad at once. The
        // id is compared because this ad may have been destroyed and another shown since.
        if (showing_ && showing_->adId == id) showing_.reset();
        if (auto* ad = FindAd(id)) ad->ON_CLOSED.Invoke();
    });
}

// A delay of zero or less is due at once but still waits for Update to run it.
void LocalAdNetwork::Post(double delay, std::function<void()> run) {
    posted_.push_back({now_ + std::max(0.0, delay), nextOrder_++, std::move(run)});
}

bool LocalAdNetwork::Fills() {
    // A rate of 1 or more and of 0 or less are settled without drawing a random number.
    if (settings_.FillRate >= 1.0f) return true;
    if (settings_.FillRate <= 0.0f) return false;
    return random_.Value() < settings_.FillRate;
}

float LocalAdNetwork::LoadDelay() {
    return random_.Range(settings_.MinLoadSeconds, settings_.MaxLoadSeconds);
}

HouseAd LocalAdNetwork::PickHouseAd() {
    // With no ads configured a built-in one is used, so a fill has something to show.
    if (settings_.HouseAds.empty()) return HouseAd{"Bellhop", "Your hotel is waiting.", {0.2f, 0.4f, 0.8f}};
    return settings_.HouseAds[static_cast<std::size_t>(random_.Range(0, static_cast<int>(settings_.HouseAds.size())))];
}

// Null means that the ad was destroyed after the work was posted; callers then skip the event.
LocalAdNetwork::LocalFullScreenAd* LocalAdNetwork::FindAd(std::uint64_t id) const {
    for (auto* ad : ads_) {
        if (ad->Id() == id) return ad;
    }
    return nullptr;
}

LocalAdNetwork::LocalBanner* LocalAdNetwork::FindBanner(std::uint64_t id) const {
    for (auto* banner : banners_) {
        if (banner->Id() == id) return banner;
    }
    return nullptr;
}

}  // namespace Engine::Ads
