#include "inventory/breakables/explosiveBarrel.h"

#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/breakables/brokenPieces.h"

namespace Torvane {

void explosiveBarrel::onStart()
{
    explosionAudioElement.adopt(explosionSound, nullptr);
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
}

void explosiveBarrel::onCollisionEnter(const Collision& collision)
{
    if (!canExplode || exploded) return;

    const float relativeSpeed = collision.relativeVelocity.length();
    if (showDebugPrint) Log::info("Barrel hit at a relative speed of {}", relativeSpeed);
    if (relativeSpeed > minVelocityToExplode ||
        (mainRigidbody && mainRigidbody->velocity().length() > minVelocityToExplode))
        explodeBarrel();
}

void explosiveBarrel::waitToExplode()
{
    if (explosionDelay > 0)
        startRoutine(explodeAfterDelay());
    else
        explodeBarrel();
}

Routine explosiveBarrel::explodeAfterDelay()
{
    co_await Wait::seconds(explosionDelay);
    explodeBarrel();
}

void explosiveBarrel::explodeBarrel()
{
    // Set first: the explosion reaches this barrel's own health, whose death events may ask to explode again.
    if (std::exchange(exploded, true)) return;

    if (!barrelOwner) barrelOwner = object();
    brokenPieces::hideIntactBody(object());
    if (mainRigidbody) mainRigidbody->setKinematic(true);
    if (fadeBrokenPieces)
        transparentShader =
            brokenPieces::chooseFadeShader(useCustomShader, customShader, transparentShader, defaultShaderName);

    explode();

    if (explosionParticles)
        instantiate(explosionParticles, transform()->position(), transform()->rotation(), transform());

    if (breakInPieces && brokenBarrel) {
        const auto pieces = instantiate(brokenBarrel, transform()->position(), transform()->rotation(), transform());
        pieces->transform()->setLocalScale(transform()->localScale());
        AudioPlayer::PlayOneShot(explosionAudioElement, pieces);

        const auto bodies = brokenPieces::loosenPieces(
            pieces, {.fade = fadeBrokenPieces, .fadeShader = transparentShader}, rendererParts);
        for (const auto body : bodies)
            body->addExplosionForce(explosionForceToBarrelPieces, body->transform()->position(),
                                    explosionRadiusToBarrelPieces, 1, forceModeToBarrelPieces);
    }

    brokenPieces::killOwnHealth(object());
    restart(removeRoutine, removeBarrelCoroutine());
    TVN_Utils::checkDropObject(object());
}

void explosiveBarrel::explode()
{
    applyDamage::setExplosion(brokenPieces::explosionOf(*this, barrelOwner, canDamageToExplosiveBarrelOwner));
}

Routine explosiveBarrel::removeBarrelCoroutine()
{
    return brokenPieces::removeAfterCountdown({.owner = object(),
                                               .timeToRemove = timeToRemove,
                                               .fade = fadeBrokenPieces,
                                               .removeWithoutFading = removeBrokenPiecesEnabled,
                                               .materials = rendererParts});
}

void explosiveBarrel::setExplosionValues(float newExplosionForce, float newExplosionRadius)
{
    explosionForce = newExplosionForce;
    damageRadius = newExplosionRadius;
}

}
