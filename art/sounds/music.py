"""Loops of eight bars for menus, exploring, fights and the city's jobs, and the short jingles that end a job."""

from toolkit.synth import MELLOW, SAW, SQUARE, Loop, after, burst, decay, drive, fade, jingle, mix, reverb, sound, thump, tone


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


@sound
def music_city():
    """The campaign's own track: a steady groove in A minor under a call-and-answer hook."""
    roots = ("A", "A", "F", "G", "A", "A", "F", "E")
    chords = "A3+C4+E4 - F3+A3+C4 G3+B3+D4 | A3+C4+E4 - F3+A3+C4 E3+G#3+B3"
    melody = """E5 - A4 C5 - - E5 - | D5 - C5 B4 - - . . | C5 - A4 F4 - - A4 C5 | D5 - B4 G4 - - . .
                E5 - A5 G5 - - E5 - | D5 - C5 D5 - - E5 . | F5 - E5 C5 - - A4 C5 | B4 - G#4 E4 - - . ."""

    loop = Loop(tempo=112, bars=8)
    loop.play(pad, chords, 1 / 4, 0.05)
    loop.play(pluck, " ".join(f"{root}3 . {root}4 . " * 4 for root in roots), 4, 0.07)
    loop.play(keys, melody, 2, 0.24)
    loop.add_reverb(1.2, 0.4)
    loop.play(round_bass, " ".join(f"{root}2 - . {root}2 " * 4 for root in roots), 4, 0.3)
    add_drums(loop, "x.....x.x.......", "....x.......x...", "x.xxx.x.x.xxx.x.", 0.45)
    return loop.signal


@sound
def jingle_level_won():
    """A rising fanfare over a held major chord."""
    fanfare = jingle("C5 E5 G5 C6 G5 C6 E6", 0.11, 0.5)
    chord = fade(mix(*(tone(frequency, 1.6, harmonics=MELLOW) for frequency in (261.6, 329.6, 392.0))), 0.05, 0.9)
    return reverb(mix(fanfare, after(0.77, chord) * 0.35, after(0.77, jingle("C4 G4 C5", 0.02, 1.4) * 0.5)), 1.2, 0.35)


@sound
def jingle_level_lost():
    """A falling line that settles on a low minor chord."""
    line = jingle("E5 D5 C5 B4 A4", 0.16, 0.55)
    chord = fade(mix(*(tone(frequency, 1.8, harmonics=MELLOW) for frequency in (110.0, 130.8, 164.8))), 0.04, 1.2)
    return reverb(mix(line, after(0.8, chord) * 0.4), 1.3, 0.4)


@sound
def jingle_checkpoint():
    """Two quick bright notes: a gate passed."""
    return reverb(jingle("A5 E6", 0.07, 0.3), 0.5, 0.25)
