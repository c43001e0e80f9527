"""Footsteps and the other sounds of getting about."""

from toolkit.synth import after, burst, chime, decay, grains, mix, noise, sound, swell, thump, tone, variations


def heel_and_toe(strike):
    return mix(strike, after(0.055, strike * 0.4))


@variations(4)
def step_concrete(seed):
    return heel_and_toe(mix(burst(0.07, 500, 2600 + 300 * seed, seed), thump(125 + 8 * seed, 0.08) * 0.7))


@variations(4)
def step_grass(seed):
    rustle = burst(0.22, 1500, 6000, seed, attack=0.03)
    return mix(rustle, grains(8, 0.14, 2500, 8000, seed * 20) * 0.25, thump(90, 0.09) * 0.45)


@variations(4)
def step_gravel(seed):
    return mix(grains(26, 0.2, 900, 5500, seed * 40), thump(100, 0.08) * 0.8)


@variations(4)
def step_earth(seed):
    """Packed soil: a dull, soft thud with a few crumbs."""
    crumbs = grains(6, 0.12, 400, 2600, seed * 30) * 0.3
    return heel_and_toe(mix(thump(80 + 6 * seed, 0.12), burst(0.1, 150, 1200, seed, attack=0.01) * 0.6, crumbs))


@variations(4)
def step_wood(seed):
    pitch = 165 + 12 * seed
    return heel_and_toe(mix(chime((pitch, pitch * 2.3, pitch * 3.9), 0.14), burst(0.04, 400, 2200, seed) * 0.6))


@variations(4)
def step_metal(seed):
    pitch = 290 + 21 * seed
    plate = chime((pitch, pitch * 2.76, pitch * 5.4, pitch * 8.9), 0.3)
    return heel_and_toe(mix(plate * 0.6, burst(0.04, 800, 6000, seed)))


@variations(4)
def step_water(seed):
    bubble = decay(tone(380 + 60 * seed, 0.08, 1100))
    return mix(burst(0.3, 600, 4500, seed, attack=0.025), after(0.07, bubble * 0.3))


@sound
def jump():
    return mix(burst(0.07, 400, 2500), swell(noise(0.26, 400, 1600)) * 0.55, thump(140, 0.07) * 0.5)


@sound
def land():
    return mix(thump(110, 0.2), burst(0.13, 200, 2200) * 0.8, after(0.04, burst(0.18, 900, 4000, 1) * 0.2))


@sound
def roll():
    return mix(swell(noise(0.5, 200, 1500)), after(0.14, thump(95, 0.16) * 0.8), after(0.34, thump(120, 0.1) * 0.5))


@sound
def splash():
    droplets = after(0.2, grains(16, 0.6, 1500, 5000))
    return mix(burst(0.9, 400, 5000, attack=0.03), thump(130, 0.25) * 0.6, droplets * 0.2)


@sound
def wind_loop():
    gusts = 1 + 0.6 * noise(4, 0.2, 0.7, seed=1)
    return noise(4, 120, 600) * gusts
