"""Engines, tyres, horns and crashes. The loops last whole seconds of whole cycles, so they repeat without a seam."""

from toolkit.synth import SAW, after, band, burst, decay, drive, fade, mix, noise, reverb, sound, thump, tone


def rumble(frequency, seconds=1):
    return drive(mix(tone(frequency, seconds, harmonics=SAW) * 0.6, band(noise(seconds, seed=3), 60, 600) * 0.3), 1.8)


@sound
def engine_loop():
    return rumble(55) * 0.7


@sound
def engine_start():
    crank = mix(*(burst(0.12, 80, 900, seed=index) * 0.5 for index in range(1)), tone(30, 0.5, 55, SAW) * 0.5)
    return fade(mix(crank, rumble(55, 0.7)[: len(crank)] * 0.4), 0.01, 0.15)


@sound
def engine_stop():
    return decay(tone(55, 0.6, 25, SAW) * 0.6, steepness=4)


@sound
def tyre_skid():
    return band(noise(1, seed=5), 900, 4200) * 0.5


@sound
def car_horn():
    return fade(mix(tone(392, 0.45, harmonics=SAW), tone(494, 0.45, harmonics=SAW)) * 0.3, 0.01, 0.05)


@sound
def car_crash():
    return reverb(mix(thump(70, 0.4), burst(0.5, 200, 6000, seed=8) * 0.7), 0.4, 0.3)


@sound
def gear_shift():
    return mix(burst(0.05, 800, 5000, seed=2) * 0.5, thump(120, 0.08) * 0.4)


@sound
def diesel_loop():
    """The off-roader's engine: lower than the saloon's, with the knock of a big diesel."""
    engine = rumble(40) * 0.6
    knock = mix(*(after(index / 10, burst(0.03, 60, 400, seed=index)) * 0.25 for index in range(10)))
    return drive(mix(engine, knock)[: len(engine)], 1.4)
