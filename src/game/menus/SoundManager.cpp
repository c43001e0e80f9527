/*
 * Plays music and jingles for whichever code reaches it through `Instance`. The first component to
 * start claims that reference and is kept across scene loads; a later one destroys its own object.
 * Music, checkpoint and win sounds use sources on child objects, the others the `sound` source.
 */
#include "game/menus/SoundManager.h"

namespace Torvane {

void SoundManager::onStart()
{
    if (Instance && Instance != Ref<SoundManager>(this)) {
        destroy(object());
        return;
    }
    Instance = this;
    Scenes::keepAcrossLoads(object());
}

Ref<AudioSource> SoundManager::sourceOfChild(int index) const
{
    // Children are found by position, so reordering them changes which source plays.
    return transform()->child(index)->getComponent<AudioSource>();
}

void SoundManager::BGMusicPlay()
{
    if (BgMusics.empty()) return;
    const Ref<AudioSource> music = sourceOfChild(1);
    music->setClip(BgMusics[Random::range(0, BgMusics.size())]);
    music->play();
}

void SoundManager::BGMusicPause()
{
    // Mutes the source rather than stopping it.
    sourceOfChild(1)->setMute(true);
}

void SoundManager::BGMusicUnPause()
{
    sourceOfChild(1)->setMute(false);
}

void SoundManager::CheckpointSound()
{
    sourceOfChild(2)->playOneShot(checkpoint);
}

void SoundManager::LevelWinPlay()
{
    sourceOfChild(2)->playOneShot(Win);
}

void SoundManager::ContinuePlay()
{
    sound->playOneShot(Continue);
    Log::info("continuw play");
}

void SoundManager::FailPlay()
{
    sound->playOneShot(Fail);
}

void SoundManager::CashPlay()
{
    sound->playOneShot(Cash);
}

void SoundManager::StarsPlay()
{
    sound->playOneShot(Stars);
}

}
