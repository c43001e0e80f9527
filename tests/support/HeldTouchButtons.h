#pragma once
#include "input/touch/touchButtonListener.h"
#include "platform/ui/CanvasGroup.h"
#include "support/testing.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Torvane {

/// What a phone shows while something holds the player, and once it lets him go.
namespace heldTouchButtons {

inline bool shown(const std::string& path)
{
    const Ref<SceneObject> found = findObject(path, Inactive::include);
    return found && found->activeInHierarchy();
}

/// Active, and not faded out by its own canvas group or a panel's.
inline bool seen(const Ref<SceneObject>& button)
{
    if (!button->activeInHierarchy()) return false;
    for (Ref<Transform> at = button->transform(); at; at = at->parent())
        if (const Ref<CanvasGroup> group = at->getComponent<CanvasGroup>(); group && group->alpha() == 0) return false;
    return true;
}

/// The touch buttons shown.
inline std::vector<std::string> shownButtons()
{
    std::vector<std::string> buttons;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
        if (seen(button->object())) buttons.push_back(button->object()->name());
    return buttons;
}

/// Only buttons of the given panels, or the given buttons themselves ("On Foot/Jump"), are shown, among them each of
/// `needed`.
inline void expectOnlyButtonsOf(const std::string& where, const std::vector<std::string>& panels,
                                const std::vector<std::string>& needed)
{
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
        if (!seen(button->object())) continue;
        const bool onAPanel = std::ranges::any_of(panels, [&](const std::string& panel) {
            const Ref<Transform> place = findObject("Touch Buttons/" + panel, Inactive::include)->transform();
            return button->transform() == place || button->transform()->isChildOf(place);
        });
        EXPECT_TRUE(onAPanel) << button->object()->path() << " does nothing at " << where;
    }
    const std::vector<std::string> buttons = shownButtons();
    for (const std::string& button : needed)
        EXPECT_TRUE(std::ranges::find(buttons, button) != buttons.end()) << button << " at " << where;
}

/// Only general buttons are shown, among them each of `needed`, and no movement stick.
inline void expectOnlyGeneralButtons(const std::string& where,
                                     const std::vector<std::string>& needed = {"Use", "Pause"})
{
    expectOnlyButtonsOf(where, {"General"}, needed);
    EXPECT_FALSE(shown("Touch Sticks/Movement Stick")) << where;
}

/// Every button of play on foot is back.
inline void expectButtonsOfPlay(const std::string& after)
{
    for (const char* button : {"General/Use", "On Foot/Jump", "Weapons/Draw Weapon", "Close Combat/Punch"})
        EXPECT_TRUE(shown(std::string("Touch Buttons/") + button)) << button << " after " << after;
}

}
}
