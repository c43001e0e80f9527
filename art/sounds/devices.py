"""Doors and switches."""

from toolkit.synth import burst, chime, decay, fade, grains, mix, noise, reverb, sound, thump, tone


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


@sound
def elevator_chime():
    return reverb(chime((880, 1320), 0.9), 0.5, 0.3)


@sound
def elevator_hum():
    return fade(mix(tone(55, 2, harmonics=(1, 2, 3)) * 0.6, noise(2, 80, 400) * 0.3), 0.2, 0.4)


@sound
def teleport():
    return reverb(mix(tone(300, 0.6, end=1400, harmonics=(1, 2)) * 0.5, burst(0.5, 1500, 6000) * 0.3), 0.4, 0.3)


@sound
def jump_pad():
    return mix(thump(90, 0.25), tone(220, 0.35, end=660) * 0.4)


@sound
def plate_click():
    return mix(thump(120, 0.12), burst(0.03, 800, 3000) * 0.5)


@sound
def platform_crack():
    return reverb(mix(burst(0.25, 200, 3000), grains(12, 0.4, 400, 2500) * 0.6), 0.3, 0.2)


@sound
def recharger_hum():
    # Loops while the booth refills, so it starts and ends on the same quiet level.
    return mix(tone(110, 2, harmonics=(1, 2, 4)) * 0.5, tone(440, 2, end=452) * 0.15, noise(2, 200, 900) * 0.1)
