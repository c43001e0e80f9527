// The gun that the weapon builder made from the pistol, read back from the template that it wrote, looked at beside
// the pistol on the shooting range: the long magazine hangs where the pistol's own short one was.
#include "platform/assets/TemplateFile.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class PlayWeaponBuilder : public testing::Test, public PlaySession {
protected:
    PlayWeaponBuilder() { goTo(rangeLot, {-5, 0, -8}); }

    /// A copy of the gun's meshes alone, a little way before the view.
    Ref<SceneObject> showMeshes(std::string_view gunTemplate, float sideways)
    {
        const Ref<Transform> mesh = Assets::loadTemplate(gunTemplate)->transform()->find("Firing/Mesh");
        const Ref<Transform> camera = player->getComponent<playerWeaponsManager>()->getMainCameraTransform();
        const Vec3 place = camera->position() + camera->forward() * 1.1f + camera->right() * sideways;
        // Side on, muzzle to the right.
        return instantiate(mesh->object(), place, camera->rotation() * Quat::euler(0, 90, 0));
    }

    static float lengthOf(const Transform& part)
    {
        float length = 0;
        part.forEachComponentInChildren<MeshRenderer>(
            [&](MeshRenderer& renderer) { length = std::max(length, renderer.bounds().size().y); });
        return length;
    }
};

TEST_F(PlayWeaponBuilder, TheBuiltGunShowsTheLongMagazineWhereThePistolHadItsOwn)
{
    // Loading the build writes the template, as --check-assets does.
    const Ref<SceneObject> build = Assets::loadTemplate("weapons/firearms/builds/extended_pistol");
    ASSERT_TRUE(build);
    const std::string made = "weapons/usable/extended_pistol";
    ASSERT_TRUE(Assets::loadTemplate(made));

    // The player looks down a little at the bench, by the mouse.
    user.moveMouseBy({0, 60});
    world.run(0.5s);
    const Ref<SceneObject> pistol = showMeshes("weapons/firearms/pistol", -0.3f);
    const Ref<SceneObject> extended = showMeshes(made, 0.3f);
    world.run(0.2s);
    TestUser::screenshot("weapon_builder_extended_pistol.png");

    const Ref<Transform> shortMagazine = pistol->transform()->find("Magazine");
    const Ref<Transform> longMagazine = extended->transform()->find("Magazine");
    ASSERT_TRUE(shortMagazine && longMagazine);
    EXPECT_GT(lengthOf(*longMagazine), lengthOf(*shortMagazine) * 1.3f);
    EXPECT_LT(Vec3::distance(longMagazine->localPosition(), shortMagazine->localPosition()), 0.01f);
}

}

}
