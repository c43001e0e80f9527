"""Icons for status bars, pickups, markers and reticles."""

from toolkit.drawing import icon, polar, star_points


@icon
def heart(c):
    c.disc(31, 36, 22).disc(69, 36, 22).polygon(16, 50, 50, 34, 84, 50, 50, 86)


@icon
def shield(c):
    c.polygon(50, 9, 67, 17, 84, 20, 83, 50, 77, 66, 65, 81, 50, 91, 35, 81, 23, 66, 17, 50, 16, 20, 33, 17)


@icon
def energy(c):
    c.polygon(60, 8, 22, 56, 46, 56, 39, 92, 78, 41, 53, 41)


@icon
def oxygen(c):
    c.ring(38, 62, 24, 7).ring(73, 30, 13, 6).disc(38, 17, 7).arc(38, 62, 12, 270, 350, 4)


@icon
def fuel(c):
    c.disc(50, 63, 28).polygon(50, 9, 72, 49, 28, 49).cut.arc(50, 63, 17, 190, 265, 5)


@icon
def medkit(c):
    c.box(10, 28, 90, 86, 9).frame(33, 13, 67, 36, 6, 6).cut.box(44, 40, 56, 74, 2).box(33, 51, 67, 63, 2)


@icon
def ammo(c):
    for x in (24, 50, 76):
        c.ellipse(x, 36, 9, 24).box(x - 9, 38, x + 9, 88, 1)
    c.cut.line(8, 40, 92, 40, width=3).line(8, 79, 92, 79, width=3)


@icon
def coin(c):
    c.disc(50, 50, 41).cut.ring(50, 50, 31, 4).polygon(50, 32, 62, 50, 50, 68, 38, 50)


@icon
def key(c):
    c.ring(50, 23, 16, 10).line(50, 40, 50, 92, width=10).line(50, 90, 66, 90).line(50, 74, 63, 74).turn(-45)


@icon
def star(c):
    c.polygon(*star_points(5, 43, 20, 50, 54))


@icon
def skull(c):
    c.ellipse(50, 43, 36, 33).box(30, 60, 70, 90, 6)
    c.cut.disc(35, 48, 10).disc(65, 48, 10).arrowhead(50, 67, 0, 5)
    c.cut.line(43, 80, 43, 92, width=4).line(57, 80, 57, 92, width=4)


@icon
def clock(c):
    c.ring(50, 50, 37).line(50, 28, 50, 52, 66, 61)


@icon
def warning(c):
    c.polygon(50, 15, 88, 82, 12, 82, rounding=5).cut.line(50, 38, 50, 59).disc(50, 73, 5)


@icon
def question(c):
    c.arc(50, 33, 19, 275, 510, 13).line(59, 50, 50, 57, 50, 63, width=13).disc(50, 84, 8)


@icon
def marker(c):
    c.disc(50, 38, 30).polygon(27, 55, 73, 55, 50, 91).cut.disc(50, 38, 12)


@icon
def objective(c):
    c.line(50, 9, 91, 50, 50, 91, 9, 50, 50, 9, width=7).polygon(50, 31, 69, 50, 50, 69, 31, 50)


@icon
def flag(c):
    c.line(22, 10, 22, 90, width=7).polygon(24, 15, 84, 15, 70, 35, 84, 55, 24, 55)


@icon
def heading(c):
    c.polygon(50, 10, 82, 87, 50, 68, 18, 87)


@icon
def damage_direction(c):
    c.arc(50, 92, 58, 315, 405, 9).arrowhead(50, 31, 0, 14)


@icon
def reticle_dot(c):
    c.disc(50, 50, 7)


@icon
def reticle_cross(c):
    c.spokes(4, 17, 42, 5).disc(50, 50, 3.5)


@icon
def reticle_circle(c):
    for bearing in range(0, 360, 90):
        c.arc(50, 50, 40, bearing + 14, bearing + 76, 4)
    c.disc(50, 50, 3.5)


@icon
def reticle_hit(c):
    c.spokes(4, 20, 44, 6, start=45)


@icon
def reticle_lock(c):
    for bearing in range(45, 360, 90):
        corner = polar(bearing, 54)
        c.line(*polar(bearing + 135, 20, *corner), *corner, *polar(bearing - 135, 20, *corner), width=6)
