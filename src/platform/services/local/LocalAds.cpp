/*
 * Plays an ad network by noting each call in the desk's journal and queuing the outcome as an
 * answer for a later frame. A full-screen ad goes from load to finishLoading, then from show to
 * open and close, each step queued by the one before. Banners change inside the call itself and
 * report nothing back once loaded. Both kinds pass through setShown, which keeps isShown and the
 * placeholder panels in step.
 */
#include "platform/services/local/LocalAds.h"

#include "platform/scene/lifetime.h"
#include "platform/services/local/adPlaceholder.h"

namespace Torvane {

namespace {

constexpr float placeholderSeconds = 1.5f;

bool givesReward(AdFormat format)
{
    return format == AdFormat::rewardedVideo || format == AdFormat::rewardedInterstitial;
}

}

void LocalAds::initialize(Ref<Object> owner, std::function<void()> onReady)
{
    desk_.record("ads.initialize");
    desk_.answerLater([owner, onReady = std::move(onReady)] {
        // Tested on delivery, so an owner that is gone by then gets no call.
        if (owner) onReady();
    });
}

void LocalAds::load(Shared<Ad> ad, const AdRequest& request)
{
    std::string extras;
    // Each extra brings its own leading space, since record adds none: floor=2 ends the line as
    // "ads.load interstitial high floor=2".
    for (const auto& [name, value] : request.extras) extras += fmt::format(" {}={}", name, value);
    record("load", *ad, extras);
    desk_.answerLater([this, ad] { finishLoading(ad); });
}

void LocalAds::show(Shared<Ad> ad)
{
    record("show", *ad);
    if (ad->format == AdFormat::banner) {
        setShown(ad, ad->isLoaded && !failToShow);
        return;
    }

    // One show uses up a full-screen ad, even when failToShow makes it fail, so the next show
    // needs a new load. The old value is kept to choose the message.
    const bool wasLoaded = std::exchange(ad->isLoaded, false);
    if (wasLoaded && !failToShow) {
        desk_.answerLater([this, ad] { open(ad); });
    } else {
        desk_.answerLater(
            [ad, wasLoaded] { ad->onFailedToShow(wasLoaded ? "The ad cannot be shown." : "The ad is not loaded."); });
    }
}

void LocalAds::hide(Shared<Ad> banner)
{
    record("hide", *banner);
    setShown(banner, false);
}

void LocalAds::move(Shared<Ad> banner, AdPosition position)
{
    record("move", *banner, fmt::format(" {}", enumName(position)));
    banner->position = position;
    // Passing the present state redraws a visible banner at its new position and leaves a hidden
    // one hidden.
    setShown(banner, banner->isShown);
}

void LocalAds::destroy(Shared<Ad> banner)
{
    record("destroy", *banner);
    banner->isLoaded = false;
    setShown(banner, false);
}

void LocalAds::record(std::string_view action, const Ad& ad, std::string_view details)
{
    desk_.record(fmt::format("ads.{} {} {}{}", action, enumName(ad.format), ad.unitId, details));
}

void LocalAds::finishLoading(Shared<Ad> ad)
{
    // The list is read on delivery, so a change made after load still counts.
    ad->isLoaded = !failingUnitIds.contains(ad->unitId);
    if (ad->isLoaded)
        ad->onLoaded();
    else
        ad->onFailedToLoad("No ad to show.");
}

void LocalAds::open(Shared<Ad> ad)
{
    setShown(ad, true);
    // Queued before the callbacks, so the ad still closes if one of them throws. With
    // placeholders, an ad opened at 10.0 seconds closes in the first frame from 11.5 on.
    desk_.answerLater([this, ad] { close(ad); }, showPlaceholders ? placeholderSeconds : 0);
    ad->onOpened();
    ad->onImpression();
    ad->onPaid({.currency = "USD", .value = 0});
}

void LocalAds::close(Shared<Ad> ad)
{
    setShown(ad, false);
    // The reward comes before onClosed, so a listener already knows of it when the ad closes.
    if (givesReward(ad->format)) ad->onRewardEarned({.type = "Reward", .amount = 1});
    ad->onClosed();
}

void LocalAds::setShown(Shared<Ad> ad, bool shown)
{
    ad->isShown = shown;

    // Any old panel goes first, even when the ad stays shown, so an ad has at most one and a new
    // one reflects its current position.
    const int index = placeholders_.findIndex([&](const Placeholder& placeholder) { return placeholder.ad == ad; });
    if (index >= 0) {
        Torvane::destroy(placeholders_[index].panel);
        placeholders_.removeAt(index);
    }
    if (shown && showPlaceholders) placeholders_.add({ad, createAdPlaceholder(*ad)});
}

}
