"""Engines, tyres, horns and crashes. The loops last whole seconds of whole cycles, so they repeat without a seam."""

from toolkit.synth import SAW, after, band, burst, decay, drive, fade, mix, noise, reverb, samples, sound, thump, tone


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


def rotor_beats(start_rate, end_rate, seconds, seed):
    """The blades' beats, each a puff of low air, at a rate that glides from one number a second to another."""
    beats, clock, index = [], 0.0, 0
    while True:
        rate = start_rate + (end_rate - start_rate) * clock / seconds
        length = 1 / rate
        if clock + length > seconds + 1e-9:
            break
        beats.append(after(clock, decay(band(noise(length, seed=seed + index), 50, 700), 0.004, 6)))
        clock, index = clock + length, index + 1
    return mix(*beats)[: samples(seconds)]


@sound
def rotor_loop():
    """The helicopter's rotor in flight: eight beats a second over the whine of its turbine."""
    return mix(rotor_beats(8, 8, 1, seed=20) * 0.8, tone(1200, 1, harmonics=(1, 0.3)) * 0.06)


@sound
def rotor_start():
    """The turbine winding up and the blades gathering speed, up to the loop's beat."""
    return fade(mix(rotor_beats(2, 8, 2, seed=40) * 0.7, tone(300, 2, 1200, harmonics=(1, 0.3)) * 0.08), 0.05, 0.05)


@sound
def rotor_stop():
    """The turbine running down and the blades slowing to a stop."""
    signal = mix(rotor_beats(8, 2, 2, seed=60) * 0.7, tone(1200, 2, 250, harmonics=(1, 0.3)) * 0.08)
    return decay(signal, 0.005, 2.5)


def propeller(frequency, end_frequency, seconds):
    """A light aeroplane's engine: the buzz of a small four-stroke, the propeller's thrum beneath it."""
    buzz = tone(frequency, seconds, end_frequency, harmonics=SAW) * 0.35
    thrum = tone(frequency / 2, seconds, end_frequency / 2) * 0.3
    return drive(mix(buzz, thrum, band(noise(seconds, seed=70), 120, 1500) * 0.15), 1.5)


@sound
def propeller_loop():
    """The aeroplane's engine at its running note; the driving model raises its pitch with power."""
    return propeller(90, 90, 1) * 0.7


@sound
def propeller_start():
    """The starter's whirr, a cough, and the engine catching."""
    crank = burst(0.15, 100, 1200, seed=71) * 0.5
    return fade(mix(crank, after(0.15, propeller(40, 90, 1.2)) * 0.6), 0.01, 0.2)


@sound
def propeller_stop():
    return decay(propeller(90, 30, 1.2) * 0.6, steepness=3)


@sound
def airstream_loop():
    """Air rushing past a fuselage, higher than a falling body's wind; the driving model makes it louder and higher
    with speed."""
    return band(noise(2, seed=72), 200, 2500) * 0.4


@sound
def hoverboard_hum():
    """The hoverboard's pads: a soft electric hum with a breath of air under it."""
    return mix(tone(110, 1, harmonics=(1, 0.4, 0.2)) * 0.35, band(noise(1, seed=61), 200, 1400) * 0.15)
