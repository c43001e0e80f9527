#pragma once
#include "game/ads/AdmobBase.h"

namespace Torvane {

/// The size that a banner slot asks for.
enum class BannerType { AdaptiveBanner, NormalBanner, SmartBanner, MediumRectangle };

/// One banner placement: a size, a position and up to three unit ids tried in turn.
class AdmobBanner : public AdmobBase {
public:
    bool ShowBannerOnLoad = false;
    bool Use3Ids = true;
    AdPosition BannerPosition = AdPosition::Top;
    Torvane::BannerType BannerType = Torvane::BannerType::AdaptiveBanner;
    std::string BannerIdHigh;
    Shared<Ad> bannerViewHigh;
    std::string BannerIdMedium;
    Shared<Ad> bannerViewMedium;
    std::string BannerId;
    Shared<Ad> bannerView;
    bool HighBannerLoaded = false;
    bool MediumBannerLoaded = false;
    bool LowBannerLoaded = false;

    void RequestHighBanner();
    void RequestBannerMedium();
    void RequestLowBanner();
    void ShowBanner();
    void ShowBanner(AdPosition position);
    void HideBanner();
    void DestoryBanner();

private:
    enum class Level { High, Medium, Low };

    void request(Level level);
    void handleLoaded(Level level);
    void handleFailed(Level level, const std::string& message);
    Shared<Ad> bestLoadedView() const;
    bool raisesEvents() const { return BannerType != Torvane::BannerType::MediumRectangle; }
};

}
