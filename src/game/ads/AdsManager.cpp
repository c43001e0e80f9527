/*
 * Passes the screens' advertising requests on to the ad unit manager, which is looked up afresh at
 * each call, so a request made while there is none does nothing. Banner requests walk one of that
 * manager's two slot lists, while full-screen ones go to the manager itself. Loading and showing
 * are separate calls, and loading starts with the high request of the slot or manager.
 */
#include "game/ads/AdsManager.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobBanner.h"

namespace Torvane {

namespace {

template <class Visit> void eachSlot(const List<Shared<AdmobAdsManager::MyBanner>>& slots, Visit visit)
{
    // Empty entries and slots without a banner are passed over, so the visitor can take a plain
    // reference and needs no check of its own.
    for (const Shared<AdmobAdsManager::MyBanner>& slot : slots)
        if (slot && slot->Banner) visit(*slot->Banner);
}

}

void AdsManager::onCreate()
{
    // The component created last takes over the shared reference.
    Instance = this;
}

void AdsManager::LoadBannerAll()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance)
        eachSlot(ads->Banners, [](AdmobBanner& slot) { slot.RequestHighBanner(); });
}

void AdsManager::LoadBigBannerAll()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance)
        eachSlot(ads->BigBanners, [](AdmobBanner& slot) { slot.RequestHighBanner(); });
}

void AdsManager::ShowBannerAll()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance)
        eachSlot(ads->Banners, [](AdmobBanner& slot) { slot.ShowBanner(); });
}

void AdsManager::ShowBannerAll(AdPosition position)
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance)
        eachSlot(ads->Banners, [position](AdmobBanner& slot) { slot.ShowBanner(position); });
}

void AdsManager::HideBannerAll()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance)
        eachSlot(ads->Banners, [](AdmobBanner& slot) { slot.HideBanner(); });
}

void AdsManager::ShowBigBannnerAll()
{
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    // The flag governs showing and hiding only; LoadBigBannerAll requests these banners even when
    // it is off.
    if (ads && ads->UseBigBanner) eachSlot(ads->BigBanners, [](AdmobBanner& slot) { slot.ShowBanner(); });
}

void AdsManager::HideBigBannnerAll()
{
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    if (ads && ads->UseBigBanner) eachSlot(ads->BigBanners, [](AdmobBanner& slot) { slot.HideBanner(); });
}

void AdsManager::ShowBannerTop()
{
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    if (!ads) return;
    for (const Shared<AdmobAdsManager::MyBanner>& slot : ads->Banners) {
        if (slot->BannerPosition != AdmobAdsManager::BannerPos::Top) continue;
        if (slot->Banner) slot->Banner->ShowBanner();
        // The search ends at the first top slot, even when that slot holds no banner. With slots
        // placed bottom, top, top, only the middle one is shown.
        return;
    }
}

void AdsManager::HideBannerTop()
{
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    if (!ads) return;
    for (const Shared<AdmobAdsManager::MyBanner>& slot : ads->Banners) {
        if (slot->BannerPosition != AdmobAdsManager::BannerPos::Top) continue;
        if (slot->Banner) slot->Banner->HideBanner();
        // Stops at the same first top slot as ShowBannerTop, so the two act on one banner as long
        // as the list keeps its order.
        return;
    }
}

void AdsManager::LoadAdmobInterstial()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance) ads->RequestInterstitialHigh();
}

void AdsManager::ShowAdmobInterstitial()
{
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    // An interstitial that is not available yet is skipped, not requested: LoadAdmobInterstial has
    // to be called beforehand.
    if (ads && ads->HasInterstitialAvailable()) ads->ShowInterstitial();
}

void AdsManager::ShowInterstitial()
{
    // With the flag at its default of false this call does nothing, whereas ShowAdmobInterstitial
    // ignores the flag.
    if (AdmobFirst) ShowAdmobInterstitial();
}

void AdsManager::LoadRewardeVideo()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance) ads->RequestRewardedVideoHigh();
}

void AdsManager::ShowAdmobRewardedVideo()
{
    const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance;
    // As with the interstitial, a video that is not ready is neither shown nor remembered for
    // later.
    if (ads && ads->IsRewardedVideoAvaialable()) ads->ShowRewardedVideo();
}

void AdsManager::LoadRewardeInterstitial()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance) ads->RequestRewardedInterstitialHigh();
}

void AdsManager::ShowAdmobRewardedInterstitial()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance) ads->ShowRewardedVideo();
}

}
