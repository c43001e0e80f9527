#pragma once
#include "platform/services/AdService.h"
#include "platform/services/local/ServiceDesk.h"

namespace Torvane {

class SceneObject;

/// Ads load at once, and full-screen ones open and close again unseen, giving their reward.
class LocalAds : public AdService {
public:
    bool showPlaceholders = false;  ///< Draws a labelled panel for each ad; a full-screen one stays for a moment.
    List<std::string> failingUnitIds;  ///< These never load.
    bool failToShow = false;

    explicit LocalAds(ServiceDesk& desk) : desk_(desk) {}

    void initialize(Ref<Object> owner, std::function<void()> onReady) override;
    void load(Shared<Ad> ad, const AdRequest& request) override;
    void show(Shared<Ad> ad) override;
    void hide(Shared<Ad> banner) override;
    void move(Shared<Ad> banner, AdPosition position) override;
    void destroy(Shared<Ad> banner) override;

private:
    struct Placeholder {
        Shared<Ad> ad;
        Ref<SceneObject> panel;
    };

    void record(std::string_view action, const Ad& ad, std::string_view details = {});
    void finishLoading(Shared<Ad> ad);
    void open(Shared<Ad> ad);
    void close(Shared<Ad> ad);
    void setShown(Shared<Ad> ad, bool shown);

    ServiceDesk& desk_;
    List<Placeholder> placeholders_;
};

}
