"""Countdowns: the beep of a grenade's fuse and of a vehicle about to blow."""

from toolkit.synth import chime, sound


@sound
def bip():
    return chime((1760, 3520), 0.07)
