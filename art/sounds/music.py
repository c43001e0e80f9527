"""Two loops of eight bars: one for menus and exploring, one for fights."""

from toolkit.synth import MELLOW, SAW, SQUARE, Loop, burst, decay, drive, fade, mix, sound, thump, tone


def pad(frequency, seconds):
    voices = (tone(frequency * detune, seconds + 0.4, harmonics=MELLOW) for detune in (0.997, 1.003))
    return fade(mix(*voices), 0.35, 0.6)


def keys(frequency, seconds):
    return mix(decay(tone(frequency, seconds + 0.6), 0.004, 4), decay(tone(frequency * 4, 0.15)) * 0.2)


def pluck(frequency, seconds):
    return decay(tone(frequency, seconds + 0.12, harmonics=SQUARE), 0.003)


def lead(frequency, seconds):
    voices = (tone(frequency * detune, seconds, harmonics=SAW[:7]) for detune in (0.996, 1.004))
    return fade(decay(mix(*voices), 0.012, 0.8), 0.01, 0.05)


def round_bass(frequency, seconds):
    return fade(decay(tone(frequency, seconds, harmonics=MELLOW), 0.008, 1.5), 0.005, 0.04)


def driven_bass(frequency, seconds):
    return decay(drive(tone(frequency, seconds, harmonics=SAW), 1.6), 0.004, 2.2)


def add_drums(loop, kicks, snares, hats, volume):
    loop.drum(thump(120, 0.2), kicks, volume)
    loop.drum(mix(burst(0.17, 1000, 7000), thump(240, 0.08) * 0.5), snares, volume * 0.55)
    loop.drum(burst(0.05, 7000, 14000), hats, volume * 0.2)


@sound
def music_calm():
    chords = """F3+A3+C4+E4 E3+G3+B3+D4 D3+F3+A3+C4 E3+G3+B3+C4
                F3+A3+C4+E4 E3+G3+A3+C4 D3+F3+A3+C4 D3+G3+B3+E4"""
    melody = """A4 - C5 E5 - - D5 C5 | B4 - - G4 - - .  .  | F4 - A4 C5 - - D5 E5 | G5 - - E5 - - . .
                A5 - G5 E5 - - C5 D5 | E5 - - C5 - - A4 .  | F5 - E5 D5 - - A4 C5 | D5 - - B4 - - G4 ."""
    bass = """F2 - - F2 . . C3 . | E2 - - E2 . . B2 . | D2 - - D2 . . A2 . | C2 - - C2 . . G2 .
              F2 - - F2 . . C3 . | A2 - - A2 . . E2 . | D2 - - D2 . . A2 . | G2 - - G2 . . E2 ."""

    loop = Loop(tempo=96, bars=8)
    loop.play(pad, chords, 1 / 4, 0.05)
    loop.play(keys, melody, 2, 0.3)
    loop.add_reverb(1.6, 0.45)
    loop.play(round_bass, bass, 2, 0.3)
    add_drums(loop, "x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.xx", 0.32)
    return loop.signal


@sound
def music_action():
    roots = ("D", "D", "Bb", "C", "D", "D", "G", "A")
    chords = "D3+F3+A3 - D3+F3+Bb3 E3+G3+C4 | D3+F3+A3 - D3+G3+Bb3 C#3+E3+A3"
    melody = """D5 - - A4 - - D5 E5 | F5 - - E5 - - D5 -  | F5 - - D5 - - Bb4 - | C5 - - E5 - - G5 -
                A5 - - F5 - - D5 E5 | F5 - - G5 - - A5 -  | Bb5 - - G5 - - D5 - | E5 - - C#5 - - A4 -"""

    loop = Loop(tempo=136, bars=8)
    loop.play(pad, chords, 1 / 4, 0.055)
    loop.play(pluck, " ".join(f"{root}4 {root}3 . {root}4 " * 4 for root in roots), 4, 0.09)
    loop.play(lead, melody, 2, 0.1)
    loop.add_reverb(0.9, 0.35)
    loop.play(driven_bass, " ".join(f"{root}2 - {root}2 {root}2 " * 4 for root in roots), 4, 0.26)
    add_drums(loop, "x...x...x...x..x", "....x.......x...", "..x...x...x.x.xx", 0.62)
    return drive(loop.signal, 1.1)
