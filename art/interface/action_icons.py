"""Icons for what a character can do: touch buttons and prompts."""

from toolkit.drawing import icon, polar, star_points


@icon
def walk(c):
    c.person((53, 14), (51, 32, 49, 52), (51, 30, 37, 40, 33, 53), (52, 31, 61, 44, 72, 49))
    c.line(50, 55, 61, 70, 64, 89, width=10).line(48, 55, 43, 72, 31, 88, width=10)


@icon
def sprint(c):
    c.person((70, 16), (61, 33, 51, 53), (60, 29, 44, 27, 34, 38), (62, 33, 73, 46, 87, 39))
    c.line(52, 55, 68, 66, 62, 87, width=10).line(49, 56, 40, 72, 20, 76, width=10)
    c.line(8, 32, 22, 32, width=4).line(6, 47, 26, 47, width=4).line(12, 60, 30, 60, width=4)


@icon
def jump(c):
    c.person((55, 15), (52, 33, 48, 50), (51, 31, 35, 31, 25, 19), (54, 32, 70, 30, 79, 16))
    c.line(49, 52, 67, 55, 63, 73, width=10).line(46, 53, 40, 68, 25, 73, width=10)
    c.line(26, 91, 74, 91, width=5)


@icon
def crouch(c):
    c.person((58, 28), (48, 44, 36, 63), (50, 44, 61, 55, 76, 50), (36, 66, 58, 68, 48, 86, 59, 86))
    c.line(35, 66, 33, 85, 17, 85, width=9)


@icon
def roll(c):
    c.arc(50, 52, 36, 130, 400, 7).arrowhead(*polar(40, 36, 50, 52), 135, 14)
    c.disc(62, 56, 8).arc(48, 54, 15, 230, 380, 12).line(37, 64, 52, 70, width=8)


@icon
def climb(c):
    c.person((42, 22), (45, 39, 43, 58), (47, 37, 62, 28, 70, 12), (47, 41, 60, 48, 71, 41))
    c.line(44, 60, 62, 62, 70, 76, width=9).line(42, 61, 48, 78, 66, 91, width=9).line(81, 7, 81, 93, width=6)


@icon
def swim(c):
    c.disc(73, 43, 9).line(16, 58, 54, 50, width=13).line(54, 48, 43, 28, 64, 20)
    for x in (22, 50, 78):
        c.arc(x, 62, 17, 125, 235, 6)


@icon
def kick(c):
    c.person((24, 20), (32, 37, 43, 54), (31, 36, 17, 46, 14, 58), (34, 35, 48, 32, 52, 21))
    c.line(45, 54, 66, 44, 88, 31, width=11).line(43, 56, 42, 73, 38, 90, width=11)


@icon
def punch(c):
    for index in range(4):
        c.box(20 + 16 * index, 18 + 2 * abs(index - 1), 34 + 16 * index, 50, 6)
    c.polygon(22, 55, 80, 55, 78, 68, 67, 78, 67, 88, 35, 88, 35, 78, 22, 66)
    c.cut.line(20, 52, 52, 52, width=19)
    c.line(20, 52, 52, 52, width=13).line(20, 52, 28, 68, width=13)


@icon
def block(c):
    c.person((30, 20), (33, 38, 33, 56), (35, 38, 48, 46, 56, 33), (34, 58, 49, 71, 49, 90), (31, 58, 24, 74, 14, 89))
    c.arc(28, 44, 46, 50, 130, 9)
    c.line(85, 44, 94, 44, width=4).line(82, 27, 90, 22, width=4).line(82, 61, 90, 66, width=4)


@icon
def use(c):
    # A finger pressing a button, which gives off its click.
    c.line(50, 8, 50, 44, width=13).box(34, 36, 70, 64, 12).line(36, 46, 28, 58, width=10)
    c.box(22, 74, 78, 88, 5).line(10, 62, 18, 70, width=5).line(90, 62, 82, 70, width=5)


@icon
def grab(c):
    # An open hand that reaches to take hold.
    for x, top in ((35, 20), (48, 13), (61, 17), (74, 29)):
        c.line(x, top, x, 58, width=10)
    c.box(30, 48, 79, 90, 17).line(15, 53, 38, 80, width=11)


@icon
def throw(c):
    c.arc(68, 84, 54, 272, 345, 7).disc(77, 29, 13)


@icon
def drop(c):
    c.line(50, 12, 50, 46, width=12).arrowhead(50, 44, 180, 24).line(16, 68, 16, 86, 84, 86, 84, 68)


@icon
def rotate(c):
    # A box with a turning arrow round it.
    c.box(36, 36, 64, 64).arc(50, 50, 34, 200, 480, 7).arrowhead(*polar(120, 34, 50, 50), 210, 14)


@icon
def aim(c):
    c.ring(50, 50, 30, 7).spokes(4, 20, 43, 7).disc(50, 50, 5)


@icon
def shoot(c):
    c.ellipse(50, 34, 12, 28).box(38, 36, 62, 84, 1).box(35, 86, 65, 94, 2).cut.line(30, 38, 70, 38, width=3)
    c.turn(45)


@icon
def reload(c):
    c.arc(50, 52, 35, 95, 395).arrowhead(*polar(35, 35, 50, 52), 130, 16)
    c.ellipse(50, 45, 7, 13).box(43, 47, 57, 69, 1)


@icon
def weapon(c):
    c.box(10, 26, 90, 44).box(14, 21, 20, 28, 1).box(81, 21, 86, 28, 1).polygon(21, 44, 42, 44, 34, 79, 13, 79)
    c.line(38, 58, 53, 58, 58, 45, width=4)


@icon
def sword(c):
    c.polygon(50, 0, 57, 12, 57, 66, 43, 66, 43, 12, rounding=0).line(34, 70, 66, 70).line(50, 70, 50, 92)
    c.disc(50, 93, 6).turn(45)


@icon
def slice(c):
    c.polygon(50, 0, 57, 12, 57, 66, 43, 66, 43, 12, rounding=0).line(34, 70, 66, 70).line(50, 70, 50, 92)
    c.disc(50, 93, 6).turn(45).line(8, 40, 92, 60, width=5)


@icon
def bow(c):
    c.arc(50, 74, 48, 292, 428, 7).line(7, 58, 93, 58, width=3).line(50, 16, 50, 88, width=5).arrowhead(50, 16, 0, 11)
    c.turn(45)


@icon
def grenade(c):
    c.ellipse(46, 61, 26, 30).box(37, 14, 55, 32).line(52, 17, 70, 25, 82, 58, width=6).ring(26, 20, 8, 4)
    c.cut.line(18, 52, 72, 52, width=3).line(18, 70, 72, 70, width=3).line(46, 36, 46, 92, width=3)


@icon
def power(c):
    c.polygon(*star_points(8, 43, 22)).cut.disc(50, 50, 11)


@icon
def camera(c):
    c.box(8, 28, 92, 82, 9).polygon(30, 30, 37, 18, 63, 18, 70, 30).cut.ring(50, 54, 17, 7).disc(79, 40, 4)


@icon
def look(c):
    c.arc(50, 78, 50, 304, 416, 7).arc(50, 22, 50, 124, 236, 7).disc(50, 50, 14)


@icon
def zoom(c):
    c.ring(42, 42, 27).line(63, 63, 86, 86, width=12).line(31, 42, 53, 42, width=6).line(42, 31, 42, 53, width=6)


@icon
def drive(c):
    c.ring(50, 50, 37, 10).disc(50, 52, 12).line(15, 47, 85, 47, width=9).line(50, 50, 50, 86, width=9)


@icon
def talk(c):
    c.box(10, 16, 90, 70, 14).polygon(28, 66, 50, 66, 26, 88).cut.disc(31, 43, 6).disc(50, 43, 6).disc(69, 43, 6)


@icon
def dive(c):
    # Flat in the air with the arms ahead, over the line of the ground.
    c.disc(78, 34, 9).line(70, 40, 44, 52, 22, 62, width=10)
    c.line(72, 42, 88, 52, width=7).line(68, 44, 82, 60, width=7)
    c.line(22, 62, 8, 58, width=8).line(24, 64, 14, 74, width=8)
    c.line(10, 90, 90, 90, width=5)


@icon
def hook(c):
    # A hook flying up and away on its rope: pulled to where it bites.
    c.line(18, 86, 62, 38, width=5).line(62, 38, 62, 16, width=6)
    c.line(62, 16, 48, 30, width=5).line(62, 16, 76, 30, width=5).line(76, 70, 86, 80, width=5)


@icon
def swing(c):
    # A figure hanging from a rope that swings in an arc below its point.
    c.disc(50, 12, 6).line(50, 12, 72, 58, width=4).disc(74, 64, 8)
    c.ring(50, 12, 56, 4)


@icon
def leave_remote(c):
    # A screen, and an arrow going back out of it.
    c.box(44, 20, 90, 62, 6).cut.box(52, 28, 82, 54, 2)
    c.line(66, 78, 32, 78, width=10).arrowhead(32, 78, 270, 22)


@icon
def paw(c):
    c.ellipse(50, 66, 20, 17).ellipse(24, 44, 8, 10).ellipse(41, 30, 8, 11).ellipse(59, 30, 8, 11).ellipse(76, 44, 8, 10)


@icon
def sphere(c):
    # A figure curled up inside a ball, and the ball's roll beneath it.
    c.ring(50, 48, 36, 6)
    c.person((50, 30), (50, 44, 49, 58), (50, 44, 38, 52, 36, 62), (50, 44, 62, 52, 64, 62))
    c.line(24, 92, 76, 92, width=5).arrowhead(76, 92, 90, 14)
