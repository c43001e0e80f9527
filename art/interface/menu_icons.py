"""Icons for menus, and the plain shapes that touch controls are made of."""

from toolkit.drawing import icon, polar


@icon
def pause(c):
    c.box(24, 18, 43, 82, 5).box(57, 18, 76, 82, 5)


@icon
def play(c):
    c.polygon(30, 20, 80, 50, 30, 80, rounding=5)


@icon
def restart(c):
    c.arc(50, 53, 32, 90, 385, 11).arrowhead(*polar(25, 32, 50, 53), 120, 20)


@icon
def swap(c):
    c.line(16, 32, 68, 32, width=10).arrowhead(68, 32, 90, 19).line(84, 68, 32, 68, width=10).arrowhead(32, 68, 270, 19)


@icon
def menu(c):
    for y in (26, 50, 74):
        c.line(18, y, 82, y, width=11)


@icon
def home(c):
    c.polygon(50, 12, 90, 49, 78, 49, 78, 86, 22, 86, 22, 49, 10, 49).cut.box(41, 60, 59, 94)


@icon
def settings(c):
    c.disc(50, 50, 31).spokes(8, 20, 35, 16).cut.disc(50, 50, 14)


@icon
def inventory(c):
    c.box(22, 20, 78, 90, 16).frame(38, 8, 62, 28, 8, 5).box(9, 54, 19, 82, 4).box(81, 54, 91, 82, 4)
    c.cut.frame(32, 56, 68, 82, 5, 4).line(22, 44, 78, 44, width=4)


@icon
def friends(c):
    c.disc(35, 30, 14).disc(67, 36, 12).box(12, 52, 58, 90, 18).box(50, 56, 88, 90, 16)
    c.cut.line(56, 52, 56, 92, width=4)


@icon
def map_(c):
    c.polygon(10, 25, 36, 15, 64, 25, 90, 15, 90, 75, 64, 85, 36, 75, 10, 85)
    c.cut.line(36, 8, 36, 92, width=4).line(64, 8, 64, 92, width=4)


@icon
def save(c):
    c.polygon(15, 15, 72, 15, 85, 28, 85, 85, 15, 85, rounding=3).cut.box(29, 20, 65, 40, 2).disc(50, 63, 12)


@icon
def lock(c):
    c.frame(29, 10, 71, 70, 20, 9).box(19, 43, 81, 90, 7).cut.disc(50, 62, 7).line(50, 62, 50, 76, width=6)


@icon
def sound(c):
    c.polygon(12, 39, 28, 39, 48, 20, 48, 80, 28, 61, 12, 61).arc(50, 50, 18, 50, 130, 7).arc(50, 50, 36, 45, 135, 7)


@icon
def music(c):
    c.disc(26, 75, 13).disc(70, 67, 13).line(36, 75, 36, 24, width=7).line(80, 67, 80, 16, width=7)
    c.polygon(36, 22, 80, 13, 80, 27, 36, 36)


@icon
def check(c):
    c.line(17, 53, 40, 75, 83, 27, width=14)


@icon
def close(c):
    c.spokes(4, 0, 38, 13, start=45)


@icon
def plus(c):
    c.spokes(4, 0, 32, 14)


@icon
def minus(c):
    c.line(18, 50, 82, 50, width=14)


@icon
def arrow_up(c):
    c.polygon(50, 12, 84, 50, 62, 50, 62, 86, 38, 86, 38, 50, 16, 50)


@icon
def arrow_right(c):
    arrow_up(c)
    c.turn(90)


@icon
def arrow_down(c):
    arrow_up(c)
    c.turn(180)


@icon
def arrow_left(c):
    arrow_up(c)
    c.turn(270)


@icon
def chevron_left(c):
    c.line(63, 18, 31, 50, 63, 82, width=14)


@icon
def chevron_right(c):
    chevron_left(c)
    c.turn(180)


@icon
def disc(c):
    c.disc(50, 50, 49)


@icon
def ring(c):
    c.ring(50, 50, 46.5, 5)


@icon
def gamepad(c):
    c.box(8, 30, 92, 66, 18).disc(25, 63, 17).disc(75, 63, 17)
    c.cut.line(17, 49, 35, 49, width=7).line(26, 40, 26, 58, width=7).disc(68, 43, 5.5).disc(80, 54, 5.5)
    c.cut.disc(44, 56, 3.5).disc(56, 56, 3.5)


@icon
def stick_base(c):
    c.ring(50, 50, 47.5, 3)
    for bearing in range(0, 360, 90):
        c.arrowhead(*polar(bearing, 35), bearing, 4)


@icon
def stick_knob(c):
    c.disc(50, 50, 49).cut.ring(50, 50, 37, 3)


@icon
def panel(c):
    c.box(0, 0, 100, 100, 18)


@icon
def panel_outline(c):
    c.frame(0, 0, 100, 100, 18, 4)
