"""Icons of the abilities on the wheel and the d-pad."""

from toolkit.drawing import icon


@icon
def teleport(c):
    # A figure stepping out of a ring, with the ring it left behind.
    c.ring(30, 62, 18, 6).disc(68, 24, 9).polygon(62, 36, 76, 36, 80, 62, 72, 90, 64, 90, 66, 64, 58, 52)
    c.line(40, 30, 52, 40, width=5).line(34, 42, 48, 48, width=5)


@icon
def laser(c):
    # An emitter on the left, its beam to a burst on the right.
    c.box(8, 40, 32, 60, radius=5).line(32, 50, 78, 50, width=7)
    c.polygon(84, 34, 88, 46, 98, 50, 88, 54, 84, 66, 80, 54, 70, 50, 80, 46)


@icon
def mine(c):
    # A flat disc on the ground with its lamp, and rays that say it will go off.
    c.box(16, 60, 84, 76, radius=8).box(38, 50, 62, 62, radius=4).disc(50, 42, 6)
    c.line(50, 12, 50, 26, width=5).line(24, 22, 32, 32, width=5).line(76, 22, 68, 32, width=5)


@icon
def hook_target(c):
    # A hook's three prongs inside a ring of aim: the point the hook will fly to.
    c.ring(50, 50, 40, 6).line(50, 30, 50, 70, width=6)
    c.line(50, 70, 34, 58, width=5).line(50, 70, 66, 58, width=5).disc(50, 26, 6)


@icon
def stealth(c):
    # A figure whose far half fades into strokes: there, but not to be seen.
    c.disc(40, 22, 10).polygon(28, 38, 52, 38, 56, 66, 48, 92, 36, 92, 30, 66)
    for y in (30, 46, 62, 78):
        c.line(62, y, 86, y, width=5)


@icon
def whistle(c):
    # A whistle on its side, and the call going out of it.
    c.box(10, 50, 58, 74, radius=10).disc(26, 62, 16).box(54, 50, 70, 58, radius=2)
    c.arc(66, 40, 14, -60, 20, width=5).arc(66, 40, 26, -60, 20, width=5)
