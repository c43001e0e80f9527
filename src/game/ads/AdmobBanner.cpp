/*
 * Loads one banner placement through up to three tiers and shows the best one that has loaded. A
 * failed request moves on to the next tier down; a successful one sets its tier's flag, hides the
 * views and may then show the new one. Views are made on first request and reused until
 * DestoryBanner drops them. When raisesEvents allows and a manager exists, shows and hides are
 * reported through the manager's events.
 */
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobAdsManager.h"

namespace Torvane {

namespace {

// Callers pass a Level cast to int, so the order of the names has to match that enum, and the
// index must lie between 0 and 2.
const char* levelName(int level)
{
    static const char* names[] = {"High", "Medium", "Low"};
    return names[level];
}

bool inReview()
{
    return AdmobAdsManager::Reviewbool;
}

using SizeType = Torvane::BannerType;

BannerSize sizeOf(SizeType type)
{
    switch (type) {
    case SizeType::AdaptiveBanner: return BannerSize::adaptive;
    case SizeType::NormalBanner: return BannerSize::standard;
    case SizeType::SmartBanner: return BannerSize::smart;
    case SizeType::MediumRectangle: return BannerSize::mediumRectangle;
    }
    return BannerSize::standard;
}

AdRequest bannerRequest()
{
    AdRequest request;
    // A banner can be requested with no manager present; the request then goes out without the
    // extra.
    if (AdmobAdsManager::Instance && AdmobAdsManager::Instance->FamilyGame) request.extras["npa"] = "1";
    return request;
}

}

void AdmobBanner::RequestHighBanner()
{
    if (!Use3Ids) {
        RequestLowBanner();
        return;
    }
    request(Level::High);
}

void AdmobBanner::RequestBannerMedium()
{
    request(Level::Medium);
}

void AdmobBanner::RequestLowBanner()
{
    request(Level::Low);
}

void AdmobBanner::request(Level level)
{
    if (inReview() || !IsValidSDK()) return;
    Shared<Ad>& view = level == Level::High ? bannerViewHigh : level == Level::Medium ? bannerViewMedium : bannerView;
    // The listeners are attached only when the view is made, so repeated requests do not stack
    // them. Size, position and id are also read just once, at this point.
    if (!view) {
        view = makeShared<Ad>();
        view->format = AdFormat::banner;
        view->unitId = level == Level::High ? BannerIdHigh : level == Level::Medium ? BannerIdMedium : BannerId;
        view->size = sizeOf(this->BannerType);
        view->position = BannerPosition;
        view->onLoaded.addListener(this, [this, level] { handleLoaded(level); });
        view->onFailedToLoad.addListener(this,
                                         [this, level](const std::string& message) { handleFailed(level, message); });
        view->onOpened.addListener(this, [] { Log::info("HandleAdOpened event received"); });
        view->onClosed.addListener(this, [] { Log::info("HandleAdClosed event received"); });
    }
    Services::ads().load(view, bannerRequest());
}

void AdmobBanner::handleLoaded(Level level)
{
    if (level == Level::High) Log::info("HandleAdLoaded event received");
    Log::info("Banner {} loaded", levelName(static_cast<int>(level)));
    bool& loaded = level == Level::High     ? HighBannerLoaded
                   : level == Level::Medium ? MediumBannerLoaded
                                            : LowBannerLoaded;
    loaded = true;
    // Hides all the views, the new one included, so that two tiers are not on screen together.
    // Where events are raised, OnBannerHide therefore comes before OnBannerLoaded.
    HideBanner();
    // A banner stopped here stays loaded but hidden until ShowBanner is called.
    if (!raisesEvents() || inReview() || !ShowBannerOnLoad) return;
    Shared<Ad> view = level == Level::High ? bannerViewHigh : level == Level::Medium ? bannerViewMedium : bannerView;
    Services::ads().show(view);
    if (AdmobAdsManager::Instance) AdmobAdsManager::Instance->OnBannerLoaded(BannerPosition);
}

// Clears the tier's flag and asks for the next tier down: if High and Medium both fail, the Low
// request is the third, and its failure ends the chain.
void AdmobBanner::handleFailed(Level level, const std::string& message)
{
    Log::info("Banner {} failed to load: {}", levelName(static_cast<int>(level)), message);
    switch (level) {
    case Level::High:
        HighBannerLoaded = false;
        RequestBannerMedium();
        break;
    case Level::Medium:
        MediumBannerLoaded = false;
        RequestLowBanner();
        break;
    case Level::Low: LowBannerLoaded = false; break;
    }
}

Shared<Ad> AdmobBanner::bestLoadedView() const
{
    // With a single id only the Low view is considered, even if an upper flag is set.
    if (Use3Ids) {
        if (HighBannerLoaded && bannerViewHigh) return bannerViewHigh;
        if (MediumBannerLoaded && bannerViewMedium) return bannerViewMedium;
    }
    if (LowBannerLoaded && bannerView) return bannerView;
    return {};
}

void AdmobBanner::ShowBanner()
{
    if (!IsValidSDK() || inReview()) return;
    try {
        if (Shared<Ad> view = bestLoadedView()) Services::ads().show(view);
    } catch (const std::exception& error) {
        Log::info(error.what());
    }
}

void AdmobBanner::ShowBanner(AdPosition position)
{
    if (!IsValidSDK() || inReview()) return;
    try {
        if (Shared<Ad> view = bestLoadedView()) {
            Services::ads().move(view, position);
            Services::ads().show(view);
        }
        // Stored even when no view is loaded, so that a view made later starts at this position.
        BannerPosition = position;
        if (raisesEvents() && AdmobAdsManager::Instance) AdmobAdsManager::Instance->OnBannerLoaded(position);
    } catch (const std::exception& error) {
        Log::info(error.what());
    }
}

void AdmobBanner::HideBanner()
{
    if (inReview()) return;
    try {
        for (const Shared<Ad>& view : {bannerViewHigh, bannerViewMedium, bannerView})
            if (view) Services::ads().hide(view);
        if (raisesEvents() && AdmobAdsManager::Instance) AdmobAdsManager::Instance->OnBannerHide();
    } catch (const std::exception& error) {
        Log::info(error.what());
    }
}

void AdmobBanner::DestoryBanner()
{
    try {
        // Pointers to the members, so that emptying a slot reaches the member and the next request
        // makes a new view. The loaded flags are left alone; bestLoadedView tests the view too and
        // so passes over an empty slot.
        for (Shared<Ad>* view : {&bannerViewHigh, &bannerViewMedium, &bannerView}) {
            if (*view) Services::ads().destroy(*view);
            *view = {};
        }
        if (raisesEvents() && AdmobAdsManager::Instance) AdmobAdsManager::Instance->OnBannerHide();
    } catch (const std::exception& error) {
        Log::info(error.what());
    }
}

}
