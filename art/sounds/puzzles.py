"""The piano's notes, and the radio's two songs, each a few bars long."""

from toolkit.synth import MELLOW, Loop, decay, encode, hertz, mix, reverb, sound, thump, tone

PIANO_NOTES = ("C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5")


def piano_note(note):
    frequency = hertz(note)
    body = decay(tone(frequency, 1.4, harmonics=(1, 0.5, 0.25, 0.12)), 0.003, 3.5)
    return reverb(mix(body, decay(tone(frequency * 2, 0.2), 0.002, 8) * 0.15), 0.4, 0.15)


def build(output):
    """sounds/piano_c4.wav to sounds/piano_c5.wav, the white keys of one octave."""
    for note in PIANO_NOTES:
        output.write(f"sounds/piano_{note.lower()}.wav", encode(piano_note(note)))


def keys(frequency, seconds):
    return mix(decay(tone(frequency, seconds + 0.5), 0.004, 4), decay(tone(frequency * 3, 0.12)) * 0.15)


def bass(frequency, seconds):
    return decay(tone(frequency, seconds, harmonics=MELLOW), 0.006, 2)


@sound
def radio_song_morning():
    loop = Loop(tempo=120, bars=4)
    loop.play(keys, "C5 E5 G5 E5 | D5 F5 A5 F5 | E5 G5 C6 G5 | D5 B4 G4 .", 1, 0.35)
    loop.play(bass, "C3 - G2 - | D3 - A2 - | C3 - E3 - | G2 - - .", 1, 0.3)
    loop.drum(thump(110, 0.15), "x...x...x...x...", 0.25)
    loop.add_reverb(1.0, 0.3)
    return loop.signal


@sound
def radio_song_evening():
    loop = Loop(tempo=84, bars=3)
    loop.play(keys, "A4 - C5 E5 | D5 - C5 A4 | G4 - E4 -", 1, 0.35)
    loop.play(bass, "A2 - - - | F2 - - - | E2 - - -", 1, 0.3)
    loop.add_reverb(1.4, 0.4)
    return loop.signal
