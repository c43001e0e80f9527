"""The powers: each its own sound, so that the ear tells them apart as the eye does."""

from toolkit.synth import after, burst, chime, fade, mix, noise, reverb, sound, swell, thump, tone


@sound
def power_spark():
    """A dry electric crack with a buzz under it."""
    return mix(burst(0.03, 2000, 12000) * 0.9, fade(tone(140, 0.18, harmonics=(1, 3, 5, 7)), 0.002, 0.15) * 0.4)


@sound
def power_lob():
    """A soft pop and a rising whistle as the charge leaves the hand."""
    return mix(thump(180, 0.08), after(0.03, fade(tone(500, 0.35, end=1100), 0.02, 0.2)) * 0.4)


@sound
def power_blast():
    """A deep whoosh that swells and roars away."""
    return reverb(mix(swell(noise(0.5, 80, 1800)) * 0.9, thump(60, 0.25) * 0.6), 0.25, 0.25)


@sound
def power_blade():
    """A thin metallic ring and a hiss as the blade cuts the air."""
    return mix(chime((2600, 3900), 0.35) * 0.5, fade(noise(0.2, 4000, 11000), 0.005, 0.18) * 0.5)


@sound
def power_convert():
    """A wavering chord that falls, like a mind changing."""
    return reverb(mix(tone(440, 0.6, end=330) * 0.4, tone(554, 0.6, end=415) * 0.3, tone(660, 0.6, end=494) * 0.3),
                  0.3, 0.3)


@sound
def power_weightless():
    """A hollow hum that rises and floats away."""
    return reverb(fade(tone(110, 0.8, end=330, harmonics=(1, 2)), 0.1, 0.5), 0.4, 0.35)


@sound
def power_gravity():
    """A low groan, the world tilting."""
    return mix(fade(tone(70, 0.7, end=45, harmonics=(1, 2, 3)), 0.05, 0.4), swell(noise(0.7, 40, 400)) * 0.4)


@sound
def power_swap():
    """Two quick swishes in opposite pitches, a blink between them."""
    return mix(fade(tone(900, 0.12, end=300), 0.005, 0.08) * 0.5, after(0.12, fade(tone(300, 0.12, end=900), 0.005, 0.08)) * 0.5,
               after(0.1, burst(0.02, 3000, 9000)) * 0.4)


@sound
def power_join():
    """A taut twang, like a cord pulled tight."""
    return mix(fade(tone(220, 0.4, end=260, harmonics=(1, 2, 3, 4)), 0.002, 0.35) * 0.6, burst(0.015, 1000, 5000) * 0.5)


@sound
def power_push():
    """A heavy thud and a rush of air outwards."""
    return mix(thump(90, 0.2), fade(noise(0.35, 200, 3000), 0.005, 0.3) * 0.7)


@sound
def power_reach():
    """A clean blip and its echo from afar."""
    return mix(chime((1320,), 0.1) * 0.6, after(0.18, chime((1320,), 0.1)) * 0.25)


@sound
def power_black_hole():
    """A deep rumbling suck of air that falls away into a hush."""
    return reverb(mix(swell(noise(0.8, 40, 600)) * 0.8, fade(tone(70, 0.8, end=35), 0.05, 0.5) * 0.6), 0.3, 0.3)


@sound
def power_slow():
    """A descending, stretched chime, like time winding down."""
    return reverb(fade(tone(900, 0.6, end=300, harmonics=(1, 2)), 0.01, 0.4) * 0.6, 0.2, 0.3)


@sound
def spell_cast():
    """A bright shimmer and a soft whoosh as a spell leaves the hand."""
    return mix(chime((1800, 2700), 0.3) * 0.4, fade(noise(0.25, 600, 5000), 0.02, 0.2) * 0.5)
