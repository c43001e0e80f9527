"""The abilities: a mine set and armed, a teleport's rush, breathing where there is no air, and the grappling hook's
throw and its bite."""

from toolkit.synth import after, burst, chime, fade, mix, noise, reverb, sound, swell, thump, tone


@sound
def mine_arm():
    """A click as the mine touches down, then two rising beeps: it is armed."""
    return mix(thump(120, 0.08), burst(0.02, 1500, 6000) * 0.6,
               after(0.15, chime((1400,), 0.08)) * 0.5, after(0.3, chime((1900,), 0.1)) * 0.5)


@sound
def teleport_rush():
    """A swelling whoosh that snaps off at the arrival."""
    return reverb(mix(swell(noise(0.45, 400, 5000)) * 0.8, tone(220, 0.45, end=880) * 0.2), 0.2, 0.2)


@sound
def breath():
    """One breath through a mask: a hiss drawn in and let out."""
    return mix(fade(noise(0.6, 300, 2200), 0.25, 0.3) * 0.5, after(0.75, fade(noise(0.7, 200, 1500), 0.1, 0.5)) * 0.4)



@sound
def hook_throw():
    """The rope paying out behind the hook: a falling whirr."""
    return fade(mix(noise(0.35, 900, 4000) * 0.6, tone(700, 0.35, end=300) * 0.2), 0.02, 0.2)


@sound
def hook_bite():
    """The prongs striking home: a metal clink over a knock."""
    return mix(thump(160, 0.06), chime((2300, 3100), 0.12) * 0.5, burst(0.015, 2000, 7000) * 0.5)


@sound
def whistle():
    # Two notes, the second higher: a call to whoever is near.
    return reverb(mix(tone(1800, 0.25), after(0.28, tone(2400, 0.35, end=2300))) * 0.6, 0.3, 0.2)
