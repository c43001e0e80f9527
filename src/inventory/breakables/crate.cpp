/*
 * Breaks a crate when it collides at sufficient speed, or when breakCrate is called directly,
 * which checks neither the speed nor canBeBroken. The break hides the intact body, scatters a
 * broken copy if there is one, kills the crate's own health, and then starts the removal and asks
 * for the item drop. The broken flag lets this happen only once.
 */
#include "inventory/breakables/crate.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/breakables/brokenPieces.h"

namespace Torvane {

void crate::onStart()
{
    brokenAudioElement.adopt(brokenSound, nullptr);
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
}

void crate::onCollisionEnter(const Collision& collision)
{
    if (!mainRigidbody) return;
    if (mainRigidbody->velocity().length() > minVelocityToBreak && canBeBroken && !broken) breakCrate();
}

void crate::breakCrate()
{
    // Set first: killing its health runs death events that may ask for the break again.
    if (std::exchange(broken, true)) return;

    // Read before the body turns kinematic below, since the pieces need the motion from before the
    // break.
    const Vec3 velocity = mainRigidbody ? mainRigidbody->velocity() : Vec3::zero;
    brokenPieces::hideIntactBody(object());
    if (mainRigidbody) mainRigidbody->setKinematic(true);

    if (brokenCrate) {
        const auto pieces = instantiate(brokenCrate, transform()->position(), transform()->rotation(), transform());
        pieces->transform()->setLocalScale(transform()->localScale());
        AudioPlayer::PlayOneShot(brokenAudioElement, pieces);

        if (fadeBrokenPieces)
            transparentShader =
                brokenPieces::chooseFadeShader(useCustomShader, customShader, transparentShader, defaultShaderName);
        const auto bodies = brokenPieces::loosenPieces(
            pieces, {.convexMeshCollider = true, .fade = fadeBrokenPieces, .fadeShader = transparentShader},
            rendererParts);

        // A fast crate passes its own motion on; a slow one bursts outwards from its centre.
        const bool fast = velocity.length() > minVelocityToBreak;
        // With breakForce 10, a piece of a slow crate half a unit above the centre gets a push of
        // 5 upwards, and one exactly at the centre gets none. A fast crate's velocity is used as
        // it is, without breakForce.
        for (const auto body : bodies) {
            const Vec3 push = fast ? velocity : (body->transform()->position() - transform()->position()) * breakForce;
            body->addForce(push, forceMode);
        }
    }

    brokenPieces::killOwnHealth(object());
    // Started even without a brokenCrate, so that the hidden crate itself is still cleared away
    // when fading or removal is on.
    restart(removeRoutine, removeCrateCoroutine());
    TVN_Utils::checkDropObject(object());
}

Routine crate::removeCrateCoroutine()
{
    return brokenPieces::removeAfterCountdown({.owner = object(),
                                               .timeToRemove = timeToRemove,
                                               .fade = fadeBrokenPieces,
                                               .removeWithoutFading = removeBrokenPiecesEnabled,
                                               .materials = rendererParts});
}

}
