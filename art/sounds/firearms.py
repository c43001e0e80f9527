"""The handling of guns: magazines, shells, pumps, bolts, holsters and the laser's hum."""

from toolkit.synth import SAW, after, burst, chime, mix, noise, reverb, sound, swell, thump, tone


def click(pitch, weight=1.0):
    return mix(burst(0.025, 1200, 7000), chime((pitch, pitch * 1.7, pitch * 2.9), 0.06) * 0.5) * weight


@sound
def reload_pistol():
    out = mix(click(1300), swell(noise(0.1, 900, 3500)) * 0.3)
    seat = mix(click(900), thump(240, 0.05))
    return mix(out, after(0.35, seat), after(0.6, click(1700, 1.2)))


def shell_in():
    return mix(swell(noise(0.08, 1500, 5000)) * 0.3, after(0.06, mix(click(1100), thump(300, 0.05))))


def pump():
    back = mix(click(700), swell(noise(0.12, 500, 2500)) * 0.4)
    return mix(back, after(0.18, mix(click(950, 1.3), thump(180, 0.06))))


@sound
def pump_shotgun():
    """Racked just after the shot, as the pump clip moves."""
    return after(0.12, pump())


@sound
def reload_shotgun():
    """Three shells pushed in, then the pump racked."""
    return mix(shell_in(), after(0.32, shell_in()), after(0.64, shell_in()), after(1.0, pump()))


@sound
def bolt_sniper():
    return mix(click(1500), after(0.12, click(800)), after(0.3, click(1000)), after(0.42, click(1800, 1.2)))


@sound
def reload_launcher():
    return mix(click(600), after(0.3, mix(thump(150, 0.12), click(700))), after(0.7, click(1200, 1.2)))


@sound
def weapon_holster():
    return mix(swell(noise(0.25, 400, 2200)) * 0.5, after(0.2, thump(200, 0.06) * 0.6))


@sound
def laser_hum():
    return reverb(mix(tone(220, 0.3, 220, SAW) * 0.4, tone(660, 0.3, 700) * 0.3, noise(0.3, 3000, 8000) * 0.08), 0.1)
