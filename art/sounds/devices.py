"""Doors and switches."""

from toolkit.synth import burst, chime, decay, mix, noise, reverb, sound, thump


@sound
def door_open():
    return reverb(mix(burst(0.35, 150, 900), thump(70, 0.2) * 0.5), 0.3, 0.2)


@sound
def door_close():
    return reverb(mix(thump(60, 0.25), burst(0.08, 300, 2400)), 0.4, 0.25)


@sound
def door_slide():
    return decay(noise(0.6, 300, 1800), steepness=2) * 0.6


@sound
def switch_click():
    return mix(burst(0.02, 2000, 8000), chime((2400,), 0.03) * 0.3)
