"""Keypads, passwords, hacking and locks."""

from toolkit.synth import burst, chime, decay, mix, noise, reverb, sound, thump, tone


@sound
def keypad_beep():
    return decay(tone(1800, 0.08, harmonics=(1, 2)) * 0.5, steepness=3)


@sound
def code_wrong():
    return mix(tone(220, 0.18, harmonics=(1, 3)) * 0.5, tone(180, 0.25, harmonics=(1, 3)) * 0.4)


@sound
def code_right():
    return reverb(chime((880, 1175, 1760), 0.5), 0.3, 0.2)


@sound
def hack_blip():
    return decay(tone(1200, 0.06, end=2400) * 0.4, steepness=4)


@sound
def padlock_click():
    return mix(burst(0.015, 2500, 9000), thump(300, 0.04) * 0.4)


@sound
def hologram_hum():
    return decay(mix(tone(140, 0.6, end=420, harmonics=(1, 2)) * 0.4, noise(0.6, 800, 3000) * 0.1), steepness=2)
