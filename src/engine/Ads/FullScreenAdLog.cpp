/*
 * Subscribes one log to four signals of an ad and writes an Info line, led by the stored kind, for
 * each one raised.
 */
#include "engine/Ads/FullScreenAdLog.h"

#include "engine/Ads/FullScreenAd.h"
#include "engine/Core/Log.h"

namespace Engine::Ads {

void FullScreenAdLog::Attach(FullScreenAd& ad) {
    ad.ON_PAID.Add({this, &FullScreenAdLog::OnPaid});
    ad.ON_IMPRESSION.Add({this, &FullScreenAdLog::OnImpression});
    ad.ON_CLICKED.Add({this, &FullScreenAdLog::OnClicked});
    ad.ON_OPENED.Add({this, &FullScreenAdLog::OnOpened});
}

// The amount stays in micro-units: 1200 is printed for 0.0012 of the currency.
void FullScreenAdLog::OnPaid(std::int64_t micros, std::string currency) {
    Core::Log::Info(_kind + " ad paid " + std::to_string(micros) + " " + currency + ".");
}
void FullScreenAdLog::OnImpression() { Core::Log::Info(_kind + " ad recorded an impression."); }
void FullScreenAdLog::OnClicked() { Core::Log::Info(_kind + " ad was clicked."); }
void FullScreenAdLog::OnOpened() { Core::Log::Info(_kind + " ad full screen content opened."); }

}  // namespace Engine::Ads
