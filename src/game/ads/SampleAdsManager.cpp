/*
 * Lets a tester drive the ad placements by hand. The load, show and hide methods pass straight to
 * AdsManager, while completed rewards come back through listeners on the ad unit manager, which
 * write a message and schedule its removal.
 */
#include "game/ads/SampleAdsManager.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"

namespace Torvane {

void SampleAdsManager::onStart()
{
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance) {
        // Both kinds of reward end in the same handler, so the message does not tell them apart.
        ads->OnRewardedInterstitialCompleted.addListener(this, [this] { OnRewardedVideoCompleted(); });
        ads->OnRewardedVideoCompleted.addListener(this, [this] { OnRewardedVideoCompleted(); });
    }
    callAfter(2, "TestCustomEvent");
}

void SampleAdsManager::LoadBanner()
{
    // This method and the ones like it below use the instance directly, so an AdsManager must have
    // been created before they are called.
    AdsManager::Instance->LoadBannerAll();
}
void SampleAdsManager::ShowBanner()
{
    AdsManager::Instance->ShowBannerAll();
}
void SampleAdsManager::HideBanner()
{
    AdsManager::Instance->HideBannerAll();
}
void SampleAdsManager::LoadBigBanner()
{
    AdsManager::Instance->LoadBigBannerAll();
}
void SampleAdsManager::ShowBigBanner()
{
    AdsManager::Instance->ShowBigBannnerAll();
}
void SampleAdsManager::HideBigBanner()
{
    AdsManager::Instance->HideBigBannnerAll();
}
void SampleAdsManager::LoadInterstitial()
{
    AdsManager::Instance->LoadAdmobInterstial();
}
void SampleAdsManager::ShowInterstitial()
{
    // Goes to the Admob method directly, so the AdmobFirst switch has no say here.
    AdsManager::Instance->ShowAdmobInterstitial();
}
void SampleAdsManager::LoadRewardedVideo()
{
    AdsManager::Instance->LoadRewardeVideo();
}
void SampleAdsManager::ShowRewardedVideo()
{
    AdsManager::Instance->ShowAdmobRewardedVideo();
}
void SampleAdsManager::LoadRewardedInterstitial()
{
    AdsManager::Instance->LoadRewardeInterstitial();
}
void SampleAdsManager::ShowRewardedinterstitial()
{
    AdsManager::Instance->ShowAdmobRewardedInterstitial();
}

void SampleAdsManager::OnRewardedVideoCompleted()
{
    rewardtext->setText("Reward Given");
    // The call is made by name, so renaming ClearText means changing this string too.
    callAfter(2, "ClearText");
}

void SampleAdsManager::ClearText()
{
    rewardtext->setText("");
}

}
