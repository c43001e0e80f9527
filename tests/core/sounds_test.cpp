/*
 * Checks which audio source, if any, a sound request ends up on, from a bare AudioElement passed
 * to AudioPlayer up to components that react to landings, triggers, categories and lamps. Many
 * checks count the voices in the current audio system, so a request that must stay silent shows as
 * a count that does not change. An element remembers the source it found, which makes the order of
 * calls on one element significant.
 */
#include "core/audio/AudioElementHolder.h"
#include "core/audio/AudioElementHolderPlayer.h"
#include "core/audio/AudioManager.h"
#include "core/audio/playSoundOnTriggerEnter.h"
#include "core/audio/simpleSoundSystem.h"
#include "core/looks/simpleLamp.h"
#include "platform/audio/internal/AudioSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// Stands in for an outside audio engine. Only Play leaves a trace, so a request that arrives
// through any other method leaves played empty.
class RecordingPlayer : public Component, public IExternalAudioPlayer {
public:
    void Play(AudioElement& element, Ref<SceneObject>) override { played = element.audioEventName; }
    void PlayOneShot(AudioElement&, Ref<SceneObject>, float) override {}
    void Stop(AudioElement&, Ref<SceneObject>) override {}
    void Pause(AudioElement&, Ref<SceneObject>) override {}
    void UnPause(AudioElement&, Ref<SceneObject>) override {}

    std::string played;
};

class Sounds : public testing::Test {
protected:
    // Counts voices whichever source started them, so a test that has already played something
    // compares with an earlier count and not with zero.
    static size_t voices() { return AudioSystem::current().voices.size(); }

    TestWorld world;
    Ref<AudioClip> click = Assets::load<AudioClip>("sounds/ui_click.wav");
};

TEST_F(Sounds, AnElementKeepsTheFirstSourceThatItFinds)
{
    AudioElement element{.clip = click};
    // An object without a source plays nothing and also leaves the element unassigned, so the
    // element is still free to take first below.
    AudioPlayer::Play(element, createObject("Silent"));
    EXPECT_EQ(voices(), 0u);

    const auto first = world.add<AudioSource>();
    const auto second = world.add<AudioSource>();
    AudioPlayer::Play(element, first->object());
    // The element already holds first, so the object passed here no longer decides where the sound
    // plays.
    AudioPlayer::PlayOneShot(element, second->object());
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(Sounds, AnElementWithoutAClipReplaysTheSourceAndADisabledSourceStillStops)
{
    const auto source = world.add<AudioSource>();
    source->setClip(click);
    AudioElement bare;
    AudioPlayer::Play(bare, source->object());
    EXPECT_TRUE(source->isPlaying()) << "the source's own clip, from the start";
    EXPECT_EQ(source->clip(), click);

    // Disabled only while it is playing: Stop has to reach a disabled source, although Play and
    // PlayOneShot must not start one.
    source->setEnabled(false);
    AudioPlayer::Stop(bare, source->object());
    EXPECT_FALSE(source->isPlaying());
    world.step();
    // Taken after a frame as the baseline for the silent requests below.
    const size_t stopped = voices();

    AudioElement once{.clip = click};
    AudioPlayer::PlayOneShot(once, source->object());
    AudioPlayer::Play(once, source->object());
    EXPECT_EQ(voices(), stopped) << "a disabled source plays nothing";
    EXPECT_FALSE(source->isPlaying());

    const auto other = world.add<AudioSource>();
    AudioElement silent{.audioPlayMethod = AudioPlayMethod::None, .clip = click};
    AudioPlayer::Play(silent, other->object());
    AudioPlayer::PlayOneShot(silent, other->object());
    EXPECT_FALSE(silent.audioSourceAssigned) << "a sound that plays by no method looks for no source";
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(voices(), stopped);
}

TEST_F(Sounds, AnExternalElementGoesOnlyToTheFirstManagersPlayer)
{
    const auto remote = world.build<AudioElementHolderPlayer>(R"(
        components:
          AudioSource: {}
          AudioElementHolder: {audioElement: {audioPlayMethod: External, audioEventName: Boom}}
          AudioElementHolderPlayer: {audioElementHolder: auto}
    )");
    // No manager exists yet, so the request goes nowhere. It must not fall back to the AudioSource
    // on the same object either, which the voice count at the end confirms.
    remote->Play();

    // The player is put on the first manager's own object before any frame runs. The second
    // manager is added later and is gone after the step, so its reference tests false.
    const auto player = world.build("components: {AudioManager: {}}")->addComponent<RecordingPlayer>();
    const auto secondManager = world.add<AudioManager>();
    world.step();
    remote->Play();
    EXPECT_EQ(player->played, "Boom");
    EXPECT_FALSE(secondManager);
    EXPECT_EQ(voices(), 0u);
}

// Under a gravity of 9.81, a landing speed of 3 takes a fall of about 3 * 3 / 19.62 = 0.46, so the
// crate started at 0.1 stays silent and the one started at 2 sounds.
TEST_F(Sounds, OnlyAHardEnoughLandingSounds)
{
    world.build("{position: [0, -1, 0], components: {BoxCollider: {size: [20, 1, 20]}}}");
    for (float height : {0.1f, 2.0f}) {
        const auto source = world.build<AudioSource>(R"(
            extends: city/crate
            components:
              AudioSource: {}
              AudioElementHolder: {audioElement: {clip: sounds/ui_click.wav}}
              playSoundOnCollision: {useMinSpeedForSound: true, minSpeedForSound: 3}
        )");
        // The height also spreads the crates along x, to 0.2 and 4, so that the second does not
        // land on the first.
        source->transform()->setPosition({height * 2, height, 0});
        // For the low crate the wait runs out after 1 s and returns false, which is the expected
        // value there.
        EXPECT_EQ(world.runUntil([&] { return source->isPlaying(); }, 1s), height > 1);
    }
}

TEST_F(Sounds, ATriggerSoundDoesNotOverlapItself)
{
    const auto trigger = world.build<playSoundOnTriggerEnter>(R"(
        components:
          BoxCollider: {size: 9, isTrigger: true}
          AudioSource: {}
          playSoundOnTriggerEnter: {soundToPlay: sounds/ui_click.wav, mainAudioSource: auto, tagListToCheck: [box]}
    )");
    // The trigger reaches 4.5 to each side, so both crates start inside it. They are tagged before
    // any frame runs, so the tag is there when the trigger checks it.
    for (float x : {-2.0f, 2.0f}) world.spawn("city/crate", {x, 0, 0})->setTag("box");

    ASSERT_TRUE(world.runUntil([&] { return trigger->playingSound; }));
    // Both crates enter, but playingSound is set by the first entry and holds the second one back
    // until the clip is over.
    EXPECT_EQ(voices(), 1u);
    EXPECT_TRUE(world.runUntil([&] { return !trigger->playingSound; }));
}

TEST_F(Sounds, ACategoryPlaysByNameEvenWithRandomSoundsOff)
{
    const auto sounds = world.build<simpleSoundSystem>(R"(
        components:
          AudioSource: {}
          simpleSoundSystem:
            soundsEnabled: false
            soundCategoryInfoList: [[Empty], [Clicks, [[Click, sounds/ui_click.wav]]]]
    )");
    world.step();

    sounds->playRandomSound();
    // A category without sounds and a name that matches no category must both pass without
    // playing, so just Clicks adds a voice. The disabled flag stops playRandomSound but not a
    // request by name.
    for (const char* category : {"Empty", "Unknown", "Clicks"}) sounds->playRandomSoundFromCategoryByName(category);
    EXPECT_EQ(voices(), 1u);
}

TEST_F(Sounds, ALampClicksAndSwitchesOnceItIsPlaced)
{
    const auto lamp = world.build<simpleLamp>(R"(
        components:
          AudioSource: {clip: sounds/ui_click.wav, playOnEnable: false}
          simpleAudioPlay: {mainAudioSource: auto}
          simpleLamp: {lampLight: Bulb, switchSound: sounds/ui_click.wav}
        children: {Bulb: {}}
    )");
    world.step();
    EXPECT_EQ(lamp->audioSource, lamp->getComponent<AudioSource>());
    // The lamp finds its source in the first frame and hands it to its switch element, so the
    // element need not search for one.
    EXPECT_EQ(lamp->switchAudioElement.audioSource, lamp->audioSource);
    lamp->activateDevice();
    EXPECT_EQ(voices(), 1u);

    // The light is checked for an activation that comes after this call. No frame passes between
    // the two activations, so the first voice still counts and the second brings the total to 2.
    lamp->lampPlaced();
    lamp->activateDevice();
    EXPECT_EQ(voices(), 2u);
    EXPECT_FALSE(lamp->lampLight->activeSelf());
}

}
}
