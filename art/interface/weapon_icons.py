"""Side views of the guns, pointing right, for the weapon HUD, the wheel and the inventory."""

from toolkit.drawing import icon


def grip(c, x, y):
    """A pistol grip hanging back from (x, y), with its trigger guard."""
    return c.polygon(x, y, x + 12, y, x + 6, y + 26, x - 6, y + 26).ring(x + 15, y + 5, 6, 3)


@icon
def gun_pistol(c):
    c.box(18, 30, 84, 44, 3).box(80, 34, 88, 40, 1)
    grip(c, 24, 42)
    c.cut.line(30, 37, 60, 37, width=2)


@icon
def gun_rifle(c):
    c.polygon(4, 40, 18, 38, 18, 52, 6, 60).box(18, 38, 66, 50, 2).box(66, 41, 96, 46, 1)
    c.box(30, 32, 58, 38, 1).polygon(46, 50, 56, 50, 60, 70, 50, 70)
    grip(c, 28, 48)


@icon
def gun_shotgun(c):
    c.polygon(4, 42, 20, 38, 20, 52, 6, 62).box(20, 38, 46, 50, 2).box(46, 39, 96, 45, 1)
    c.box(50, 46, 80, 52, 2)
    grip(c, 28, 48)


@icon
def gun_sniper(c):
    c.polygon(2, 42, 18, 38, 18, 52, 4, 62).box(18, 40, 60, 50, 2).box(60, 43, 98, 47, 1)
    c.box(24, 26, 56, 34, 3).box(20, 24, 28, 36, 2).box(52, 24, 60, 36, 2).line(36, 34, 36, 40, width=3)
    grip(c, 26, 48)


@icon
def gun_grenade_launcher(c):
    c.polygon(2, 40, 16, 38, 16, 54, 4, 62).box(16, 38, 34, 52, 2).box(34, 30, 60, 60, 5).box(60, 34, 96, 50, 4)
    c.box(66, 50, 74, 62, 1)
    c.cut.disc(42, 38, 3).disc(52, 38, 3).disc(42, 52, 3).disc(52, 52, 3).disc(90, 42, 4)
    grip(c, 20, 50)


@icon
def gun_homing_launcher(c):
    c.box(8, 34, 92, 50, 6).box(36, 24, 56, 32, 2)
    grip(c, 44, 48)
    c.cut.ring(80, 42, 5, 2)


@icon
def gun_laser(c):
    c.polygon(4, 42, 18, 38, 18, 52, 6, 60).box(18, 36, 62, 52, 6).box(62, 41, 82, 47, 1)
    c.line(84, 44, 98, 44, width=3)
    grip(c, 28, 50)
    c.cut.line(30, 44, 54, 44, width=3)


def arrow(c, head):
    """An arrow pointing right, its vanes at the left and its head drawn by `head`."""
    c.line(14, 50, 84, 50, width=3)
    c.polygon(6, 42, 22, 42, 26, 50, 22, 58, 6, 58, 10, 50)
    head(c)


@icon
def arrow_regular(c):
    arrow(c, lambda c: c.polygon(82, 43, 98, 50, 82, 57))


@icon
def arrow_heavy(c):
    arrow(c, lambda c: c.polygon(76, 36, 98, 50, 76, 64, 80, 50))


@icon
def arrow_fire(c):
    arrow(c, lambda c: c.polygon(84, 45, 98, 50, 84, 55).disc(76, 50, 9).cut.disc(76, 50, 4))


@icon
def gun_gravity(c):
    c.polygon(4, 42, 18, 38, 18, 52, 6, 60).box(18, 36, 64, 52, 6)
    c.line(64, 38, 90, 30, width=4).line(64, 50, 90, 58, width=4).line(64, 44, 84, 44, width=3)
    grip(c, 28, 50)
    c.cut.disc(44, 44, 4)


@icon
def gun_attract(c):
    c.polygon(4, 42, 18, 38, 18, 52, 6, 60).box(18, 36, 62, 52, 6).box(62, 41, 74, 47, 1)
    c.polygon(74, 24, 82, 24, 82, 64, 74, 64)
    grip(c, 28, 50)
    c.ring(92, 44, 6, 2)


@icon
def gun_flamethrower(c):
    c.polygon(4, 42, 18, 38, 18, 52, 6, 60).box(18, 36, 58, 48, 4).box(58, 40, 90, 45, 1)
    c.box(24, 50, 52, 62, 5)
    grip(c, 28, 48)
    c.polygon(90, 36, 100, 42, 92, 44, 100, 48, 90, 52)


@icon
def gun_flashlight(c):
    c.box(14, 38, 60, 50, 4).polygon(60, 36, 76, 28, 76, 60, 60, 52)
    grip(c, 26, 48)
    c.line(80, 34, 96, 26, width=2).line(80, 44, 98, 44, width=2).line(80, 54, 96, 62, width=2)


@icon
def gun_healer(c):
    c.polygon(4, 42, 18, 38, 18, 52, 6, 60).box(18, 34, 66, 52, 6).box(66, 40, 84, 46, 1)
    grip(c, 28, 50)
    c.cut.box(38, 38, 44, 50, 0).box(35, 41, 47, 47, 0)
    c.ring(90, 43, 5, 2)


@icon
def gun_plasma_cutter(c):
    c.polygon(4, 42, 18, 38, 18, 52, 6, 60).box(18, 36, 64, 52, 6).box(64, 34, 72, 54, 2)
    c.line(76, 30, 76, 58, width=3)
    grip(c, 28, 50)


@icon
def gun_smartphone(c):
    c.box(34, 14, 66, 74, 6)
    c.cut.box(38, 20, 62, 64, 2)
    c.ring(50, 69, 2, 1)
