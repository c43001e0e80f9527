"""Menus, pickups and announcements."""

from toolkit.synth import MELLOW, SQUARE, after, burst, chime, decay, fade, jingle, mix, reverb, sound, tone


@sound
def ui_click():
    return mix(decay(tone(1100, 0.05, 800)), burst(0.012, 2000, 7000) * 0.3)


@sound
def ui_hover():
    return decay(tone(1500, 0.035), 0.004)


@sound
def ui_confirm():
    return jingle("E5 B5", 0.07, 0.22)


@sound
def ui_back():
    return jingle("B4 E4", 0.07, 0.2)


@sound
def ui_error():
    buzz = fade(tone(165, 0.1, harmonics=SQUARE), 0.004, 0.02)
    return mix(buzz, after(0.14, buzz))


@sound
def ui_open():
    return decay(tone(420, 0.16, 980, MELLOW), 0.02, 3)


@sound
def ui_close():
    return decay(tone(900, 0.16, 380, MELLOW), 0.01, 3)


@sound
def beep():
    return fade(tone(1320, 0.1), 0.004, 0.02)


@sound
def notify():
    return reverb(jingle("G5 D6", 0.11, 0.5), 0.5)


@sound
def pickup():
    return jingle("C5 G5 C6", 0.045, 0.22)


@sound
def coin():
    return mix(chime((1976, 3951), 0.1), after(0.07, chime((2637, 5274), 0.45)))


@sound
def heal():
    return reverb(jingle("F4 A4 C5 F5 A5", 0.06, 0.4), 0.7, 0.4)


@sound
def camera_shutter():
    return mix(burst(0.03, 1500, 8000), after(0.08, burst(0.05, 800, 5000, seed=1)))


@sound
def victory():
    return reverb(mix(jingle("G4 C5 E5 G5 E5", 0.12), after(0.62, jingle("C4 G4 E5 C6", 0.015, 1.5) * 0.6)), 1.0)


@sound
def defeat():
    return reverb(mix(jingle("G4 F4 Eb4", 0.26, 0.6), after(0.8, jingle("C3 G3 C4", 0.02, 1.6) * 0.6)), 1.0)
