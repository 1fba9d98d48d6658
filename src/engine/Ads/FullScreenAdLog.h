#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Engine::Ads {

class FullScreenAd;

// The log lines of a held ad's everyday events (paid, impression, clicked, opened), written alike for
// either kind and by every owner of ads: "<kind> ad paid 1200 USD.", "<kind> ad was clicked." and so on.
// Closing and failing to open mean something to the owner, which listens to those itself.
class FullScreenAdLog {
public:
    // `kind` starts each line: "Interstitial" or "Rewarded".
    explicit FullScreenAdLog(std::string kind) : _kind(std::move(kind)) {}

    // Listens to the four events of `ad`, which must not outlive the log.
    void Attach(FullScreenAd& ad);

    void OnPaid(std::int64_t micros, std::string currency);
    void OnImpression();
    void OnClicked();
    void OnOpened();

private:
    std::string _kind;
};

}  // namespace Engine::Ads
