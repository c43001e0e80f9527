"""The hack panel's direction arrows, in the order the panel reads them: left, right, up, down."""

from toolkit.drawing import icon


def arrow(c, bearing):
    points = {
        "left": (84, 42, 46, 42, 46, 24, 14, 50, 46, 76, 46, 58, 84, 58),
        "right": (16, 42, 54, 42, 54, 24, 86, 50, 54, 76, 54, 58, 16, 58),
        "up": (42, 86, 42, 48, 24, 48, 50, 14, 76, 48, 58, 48, 58, 86),
        "down": (42, 14, 42, 52, 24, 52, 50, 86, 76, 52, 58, 52, 58, 14),
    }[bearing]
    c.polygon(*points)


@icon
def hack_left(c):
    arrow(c, "left")


@icon
def hack_right(c):
    arrow(c, "right")


@icon
def hack_up(c):
    arrow(c, "up")


@icon
def hack_down(c):
    arrow(c, "down")


@icon
def hologram_ring(c):
    c.ring(50, 50, 40, 6).ring(50, 50, 26, 3).cut.box(46, 4, 54, 96, 1).box(4, 46, 96, 54, 1)
