/*
 * Shared steps for breaking an object: hide the intact body, turn the meshes of its broken copy
 * into loose bodies, then count down and clear the remains. loosenPieces gathers the materials
 * that removeAfterCountdown later fades, so it has to fill that list before the countdown ends.
 */
#include "inventory/breakables/brokenPieces.h"

namespace Torvane::brokenPieces {

List<Ref<Rigidbody>> loosenPieces(Ref<SceneObject> pieces, const pieceSettings& settings, List<Ref<Material>>& faded,
                                  List<Ref<SceneObject>>* pieceObjects)
{
    List<Ref<Rigidbody>> bodies;
    if (!pieces) return bodies;

    for (const auto mesh : pieces->getComponentsInChildren<MeshRenderer>()) {
        if (settings.activeMeshesOnly && !(mesh->enabled() && mesh->object()->activeInHierarchy())) continue;

        SceneObject& holder = *mesh->object();
        Ref<Rigidbody> body =
            settings.addOnlyMissingParts ? holder.getOrAddComponent<Rigidbody>() : holder.addComponent<Rigidbody>();
        // A body that the piece already had may be kinematic, and would then not react to forces.
        body->setKinematic(false);
        if (!settings.addOnlyMissingParts || !holder.getComponent<Collider>()) {
            if (settings.convexMeshCollider)
                holder.addComponent<MeshCollider>()->setConvex(true);
            else
                holder.addComponent<BoxCollider>();
        }
        if (settings.fade) {
            // Without the shader the pieces still wait out their fade before they go.
            if (settings.fadeShader)
                for (const auto material : mesh->materials()) material->setShader(settings.fadeShader);
            faded.addAll(mesh->materials());
        }
        if (pieceObjects) pieceObjects->add(mesh->object());
        bodies.add(body);
    }
    return bodies;
}

bool fadeMaterials(const List<Ref<Material>>& materials, float step)
{
    // Every material is lowered before the answer is given; null ones are skipped, so they can't
    // hold up the removal.
    bool gone = true;
    for (const auto material : materials) {
        if (!material) continue;
        const Color color = material->color();
        material->setColor(color.withAlpha(color.a - step));
        gone = gone && material->color().a <= 0;
    }
    return gone;
}

Ref<Shader> chooseFadeShader(bool useCustomShader, Ref<Shader> customShader, Ref<Shader> found,
                             const std::string& shaderName)
{
    // A custom shader that is asked for but not set falls through, and the search by name runs
    // only when none was found before.
    if (useCustomShader && customShader) return customShader;
    return found ? found : Shader::find(shaderName);
}

Routine removeAfterCountdown(removal settings)
{
    constexpr float fadeSeconds = 5;

    while (true) {
        co_await Wait::physicsStep();
        const float step = Time::physicsStep();
        if (settings.timeToRemove > 0) {
            settings.timeToRemove -= step;
            continue;
        }

        // With neither a fade nor a plain removal, the routine just ends and the pieces stay.
        if (!settings.fade) {
            if (settings.removeWithoutFading) destroy(settings.owner);
            co_return;
        }
        // With a physics step of 0.02 s each pass takes 0.004 off the alpha, so an opaque piece is
        // gone after about 250 passes. With an empty list the owner is destroyed on the first one.
        if (fadeMaterials(settings.materials, step / fadeSeconds)) {
            destroy(settings.owner);
            co_return;
        }
    }
}

void hideIntactBody(Ref<SceneObject> owner)
{
    if (const auto collider = owner->getComponent<Collider>()) collider->setEnabled(false);
    // This reaches child meshes, so it has to run before broken pieces are placed under the owner,
    // or they would be hidden too.
    for (const auto mesh : owner->getComponentsInChildren<MeshRenderer>()) mesh->setEnabled(false);
}

void killOwnHealth(Ref<SceneObject> owner)
{
    const auto life = owner->getComponent<healthManagement>();
    if (life && !life->checkIfDeadWithHealthManagement()) life->killCharacterWithHealthManagement();
}

}
