"""Blows, impacts, shots and explosions."""

from toolkit.synth import SAW, after, burst, chime, decay, drive, grains, mix, noise, reverb, sound, swell, thump, tone
from toolkit.synth import variations


def gunshot(weight, seconds, brightness, echo):
    """`weight` is the pitch of the thump and `brightness` the top of the blast, in hertz."""
    blast = mix(burst(0.03, 1500, 12000), burst(seconds, 120, brightness, seed=1), thump(weight, seconds * 0.8) * 0.8)
    return reverb(drive(blast, 2.6), echo, 0.3)


def latch(pitch):
    return mix(burst(0.03, 1200, 7000), chime((pitch, pitch * 1.7, pitch * 2.9), 0.07) * 0.5)


@variations(3)
def punch(seed):
    return drive(mix(thump(140 + 18 * seed, 0.16), burst(0.08, 300, 2000 + 400 * seed, seed)), 2.2)


@sound
def kick():
    return drive(mix(thump(115, 0.26), burst(0.13, 150, 1700)), 2.8)


@sound
def block():
    return mix(thump(230, 0.09), burst(0.07, 600, 3200))


@variations(3)
def swing(seed):
    return swell(noise(0.2 + 0.04 * seed, 750 - 120 * seed, 2200 - 300 * seed, seed))


@sound
def blade_clash():
    return reverb(mix(chime((1240, 1980, 3110, 4730, 6100), 0.7), burst(0.04, 2000, 10000)), 0.4)


@sound
def impact_concrete():
    return mix(burst(0.09, 500, 5000), thump(170, 0.08) * 0.6, grains(8, 0.22, 1500, 6000) * 0.25)


@sound
def impact_wood():
    return mix(chime((150, 340, 590, 930), 0.2), burst(0.06, 300, 2600) * 0.8)


@sound
def impact_metal():
    return mix(chime((410, 1130, 1790, 2950, 4270), 0.6), burst(0.03, 1200, 8000))


@sound
def impact_body():
    return mix(thump(120, 0.16), burst(0.1, 150, 1100) * 0.9)


@sound
def break_wood():
    return mix(impact_wood(), grains(26, 0.45, 400, 3000) * 0.9, after(0.16, impact_wood() * 0.4))


@sound
def break_glass():
    tinkles = (after(0.045 * i, chime((2500 + i * 1370 % 3100, 7200 - 230 * i), 0.22) / (2 + i / 2)) for i in range(12))
    return mix(burst(0.25, 2000, 11000), *tinkles)


@sound
def ricochet():
    return mix(burst(0.03, 2000, 9000), decay(tone(3400, 0.4, 1100), 0.01) * 0.5)


@sound
def shot_pistol():
    return gunshot(220, 0.16, 3800, 0.45)


@sound
def shot_rifle():
    return gunshot(170, 0.13, 5200, 0.35)


@sound
def shot_shotgun():
    return gunshot(120, 0.36, 2600, 0.7)


@sound
def shot_sniper():
    return gunshot(140, 0.3, 6000, 1.4)


@sound
def shot_silenced():
    return mix(burst(0.09, 700, 3200), thump(260, 0.06) * 0.5, after(0.04, latch(1900) * 0.25))


@sound
def shot_grenade():
    return reverb(mix(thump(260, 0.22), burst(0.09, 150, 1200) * 0.6), 0.4)


@sound
def shot_rocket():
    return mix(gunshot(100, 0.25, 1500, 0.5), burst(1.2, 400, 3200, attack=0.12))


@sound
def shot_energy():
    return reverb(decay(tone(1500, 0.28, 170, SAW)), 0.3)


@sound
def shot_bow():
    return mix(decay(tone(190, 0.22, 150, SAW)), swell(noise(0.2, 1200, 4000)) * 0.5)


@sound
def dry_fire():
    return latch(2100)


@sound
def reload():
    slide = swell(noise(0.16, 1000, 4000)) * 0.25
    seat = mix(latch(800), thump(210, 0.07))
    return mix(latch(1500), after(0.05, slide), after(0.55, seat), after(0.8, slide), after(0.95, latch(1250) * 1.2))


@sound
def weapon_draw():
    return mix(swell(noise(0.22, 700, 3000)) * 0.5, after(0.18, latch(1400)))


@sound
def shell_drop():
    bounce = chime((3900, 5600, 8100), 0.12)
    return mix(bounce, after(0.11, bounce * 0.5), after(0.18, bounce * 0.25))


@sound
def explosion():
    blast = mix(burst(0.25, 200, 5000), burst(1.9, 25, 380, seed=1) * 1.5, thump(80, 0.9))
    return reverb(mix(drive(blast, 2.5), after(0.25, grains(30, 1.3, 500, 3500) * 0.12)), 1.0)


@variations(3)
def blade_swing(seed):
    """A blade cutting the air: higher and keener than a fist's swing."""
    return swell(noise(0.24 + 0.03 * seed, 1400 - 150 * seed, 5200 - 400 * seed, seed + 7))


@sound
def blade_hit():
    return mix(burst(0.06, 900, 7000), thump(150, 0.12) * 0.7, chime((880, 1420), 0.12) * 0.25)


@sound
def shield_block():
    return reverb(mix(thump(190, 0.12), chime((320, 760, 1310), 0.25) * 0.6, burst(0.05, 500, 3500)), 0.3)
