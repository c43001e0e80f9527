#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A test panel whose buttons load, show and hide every kind of advertisement.
class SampleAdsManager : public Component {
public:
    Ref<Text> rewardtext;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void LoadBigBanner();
    void ShowBigBanner();
    void HideBigBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    void LoadRewardedInterstitial();
    void ShowRewardedinterstitial();
    void OnRewardedVideoCompleted();
    void ClearText();
    void TestCustomEvent() {}

protected:
    void onStart() override;
};

}
