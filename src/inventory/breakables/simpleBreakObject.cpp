#include "inventory/breakables/simpleBreakObject.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/breakables/brokenPieces.h"

namespace Torvane {

void simpleBreakObject::onStart()
{
    explosionAudioElement.adopt(explosionSound, mainAudioSource);
}

void simpleBreakObject::onCollisionEnter(const Collision& collision)
{
    if (!canBreakWithCollisionsEnabled || !mainRigidbody) return;
    if (mainRigidbody->velocity().length() > minVelocityToBreak && !canBreakStatePaused && !broken)
        activateBreakObject();
}

void simpleBreakObject::waitToBreak()
{
    if (explosionDelay > 0)
        startRoutine(breakAfterDelay());
    else
        activateBreakObject();
}

Routine simpleBreakObject::breakAfterDelay()
{
    co_await Wait::seconds(explosionDelay);
    activateBreakObject();
}

void simpleBreakObject::activateBreakObject()
{
    // Set first: the explosion and the death events may reach this object again.
    if (!breakObjectEnabled || std::exchange(broken, true)) return;
    if (!objectOwner) objectOwner = object();

    if (disableMainObject) {
        if (disableMainObjectMesh) {
            brokenPieces::hideIntactBody(object());
        } else if (mainObjectToDisable) {
            mainObjectToDisable->setActive(false);
        }
    }
    if (!objectIsKinematic && mainRigidbody) mainRigidbody->setKinematic(true);

    const bool fading = fadePiecesEnabled;
    if (fading && !transparentShader) transparentShader = Shader::find(defaultShaderName);

    if (useExplosionAroundEnabled) explodeAround();

    if (explosionParticles)
        instantiate(explosionParticles, transform()->position(), transform()->rotation(), transform());
    AudioPlayer::PlayOneShot(explosionAudioElement, object());

    piecesLit.clear();
    if (breakInPieces) throwPieces(fading);

    brokenPieces::killOwnHealth(object());
    if (useEventOnObjectBroken) eventOnObjectBroken();

    fadeInProcess = true;
    currentTimeToRemovePieces = timeToRemovePieces;
    if (fadePiecesEnabled || destroyObjectAfterFade) restart(updateCoroutine, removePiecesCoroutine());

    TVN_Utils::checkDropObject(object());
}

void simpleBreakObject::throwPieces(bool fading)
{
    Ref<SceneObject> pieces = brokenObjectPiecesParent;
    if (!pieces) return;

    if (spawnBrokenObjectPiecesEnabled) pieces = instantiate(pieces, transform()->position(), transform()->rotation());
    pieces->setActive(true);
    pieces->transform()->setParent(removePiecesParent ? nullptr : transform());

    const auto bodies = brokenPieces::loosenPieces(
        pieces,
        {.addOnlyMissingParts = true, .activeMeshesOnly = true, .fade = fading, .fadeShader = transparentShader},
        rendererParts, &piecesLit);
    for (const auto body : bodies)
        body->addExplosionForce(explosionForceToPieces, body->transform()->position(), explosionRadiusToPieces, 1,
                                forceModeToPieces);
}

void simpleBreakObject::explodeAround()
{
    applyDamage::setExplosion(brokenPieces::explosionOf(*this, objectOwner, canDamageToObjectOwner));
}

Routine simpleBreakObject::removePiecesCoroutine()
{
    while (fadeInProcess) {
        co_await Wait::physicsStep();
        const float step = Time::physicsStep();
        if (currentTimeToRemovePieces > 0) {
            currentTimeToRemovePieces -= step;
            continue;
        }

        if (fadePiecesEnabled) {
            // A speed of 0 fades at once rather than never.
            const float fadeStep = fadePiecesSpeed > 0 ? step / fadePiecesSpeed : 1;
            if (!brokenPieces::fadeMaterials(rendererParts, fadeStep)) continue;
            finishRemoval();
            if (!destroyObjectAfterFade) fadeInProcess = false;
            co_return;
        }
        if (destroyObjectAfterFade) {
            finishRemoval();
            co_return;
        }
    }
}

void simpleBreakObject::finishRemoval()
{
    if (destroyFadedPieces)
        for (const auto piece : piecesLit)
            if (piece) destroy(piece);
    if (destroyObjectAfterFade) destroy(object());
}

void simpleBreakObject::fixBrokenObject()
{
    if (disableMainObjectMesh) {
        if (const auto collider = getComponent<Collider>()) collider->setEnabled(true);
        for (const auto mesh : getComponentsInChildren<MeshRenderer>(Inactive::include))
            if (!piecesLit.contains(mesh->object())) mesh->setEnabled(true);
    } else if (mainObjectToDisable) {
        mainObjectToDisable->setActive(true);
    }
    if (mainRigidbody) mainRigidbody->setKinematic(objectIsKinematic);
    broken = false;
}

void simpleBreakObject::setExplosionValues(float newExplosionForce, float newExplosionRadius)
{
    explosionForce = newExplosionForce;
    damageRadius = newExplosionRadius;
}

void simpleBreakObject::stopUpdateCoroutine()
{
    stopRoutine(updateCoroutine);
    fadeInProcess = false;
}

}
