#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The placements that the game's screens use, forwarded to the ad unit manager and its banner slots.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    bool AdmobFirst = false;
    int AdsTimer = 30;

    void LoadBannerAll();
    void LoadBigBannerAll();
    void ShowBannerAll();
    void ShowBannerAll(AdPosition position);
    void HideBannerAll();
    void ShowBigBannnerAll();
    void HideBigBannnerAll();
    void ShowBannerTop();
    void HideBannerTop();
    void LoadAdmobInterstial();
    void ShowAdmobInterstitial();
    void ShowInterstitial();
    void LoadRewardeVideo();
    void ShowAdmobRewardedVideo();
    void LoadRewardeInterstitial();
    void ShowAdmobRewardedInterstitial();

protected:
    void onCreate() override;
};

}
