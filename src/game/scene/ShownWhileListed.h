#pragma once
#include "game/scene/ShownWhile.h"

namespace Torvane {

/// Shows what acts on a list while it lists something, and what stands in for it while it lists nothing: a menu's
/// orders to all its friends, say, and a line that says no one follows. An item of the list is an active child of
/// `list`, so that a hidden template among them counts for nothing. It sits on the menu's panel, and looks again each
/// frame while the panel is open.
class ShownWhileListed : public ShownWhile {
public:
    Ref<Transform> list;  ///< Whose active children are the items.
    List<Ref<SceneObject>> whileListed;  ///< Shown with `button` while there is an item at least.
    List<Ref<SceneObject>> whileEmpty;  ///< Shown while there is none.

    bool listsSomething() const;

protected:
    bool shownNow() override { return listsSomething(); }
    void showAs(bool listed) override;
};

}
