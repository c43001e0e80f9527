"""Icons of the powers on the power wheel, its slot editor and the HUD's power panel."""

from toolkit.drawing import icon, polar, star_points


@icon
def power_spark(c):
    # A jagged bolt from an open hand's glow.
    c.polygon(58, 6, 30, 52, 48, 52, 38, 94, 72, 40, 54, 40, 66, 6)


@icon
def power_lob(c):
    # A charge thrown up and over in an arc, landing on a burst.
    c.arc(50, 84, 36, 290, 70, width=5).disc(16, 72, 9)
    c.polygon(*star_points(8, 16, 7, 84, 76))


@icon
def power_blast(c):
    # Three rockets' trails that bend towards one target.
    c.ring(76, 28, 14, 5).disc(76, 28, 5)
    c.line(12, 88, 34, 58, 62, 38, width=5).line(10, 60, 40, 44, 60, 32, width=5).line(40, 92, 54, 62, 68, 40, width=5)


@icon
def power_blade(c):
    # A thin blade in flight, point first, with its speed lines behind.
    c.polygon(88, 14, 40, 62, 30, 58, 34, 68, 28, 78, 38, 72, 42, 82, 46, 72, 94, 8)
    c.line(6, 66, 22, 66, width=4).line(12, 80, 26, 80, width=4).line(20, 92, 32, 92, width=4)


@icon
def power_convert(c):
    # Two heads facing each other, a loop of arrows from one into the other.
    c.disc(24, 62, 13).disc(76, 62, 13).box(10, 76, 38, 96, radius=6).box(62, 76, 90, 96, radius=6)
    c.arc(50, 44, 26, 295, 60, width=5).arrowhead(72, 57, 150, size=14)


@icon
def power_weightless(c):
    # A figure floating off the ground, rings rising under it.
    c.person((50, 14), (50, 32, 50, 50), (50, 32, 32, 22), (50, 32, 68, 22))
    c.line(50, 50, 38, 64, width=9).line(50, 50, 62, 64, width=9)
    c.ellipse(50, 80, 30, 6).cut.ellipse(50, 80, 24, 3)
    c.ellipse(50, 92, 38, 5).cut.ellipse(50, 92, 32, 2)


@icon
def power_gravity(c):
    # A floor turned into a wall: the block rests against it, the arrow says which way is down now.
    c.box(78, 8, 92, 92, radius=2).box(50, 36, 76, 62, radius=3)
    c.line(10, 49, 40, 49, width=6).arrowhead(44, 49, 90, size=18)


@icon
def power_swap(c):
    # Two places, two arrows crossing between them.
    c.disc(18, 50, 11).ring(82, 50, 11, 5)
    c.arc(50, 62, 32, 300, 55, width=5).arrowhead(78, 46, 150, size=14)
    c.arc(50, 38, 32, 120, 235, width=5).arrowhead(22, 54, 330, size=14)


@icon
def power_join(c):
    # Two blocks drawn together by a cord, arrows pointing inwards.
    c.box(6, 36, 30, 64, radius=3).box(70, 36, 94, 64, radius=3).line(30, 50, 70, 50, width=3)
    c.arrowhead(44, 30, 90, size=12).arrowhead(56, 30, 270, size=12)
    c.arrowhead(44, 70, 90, size=12).arrowhead(56, 70, 270, size=12)


@icon
def power_push(c):
    # A shock ring bursting outwards from a palm.
    c.box(10, 36, 28, 66, radius=6)
    c.arc(28, 51, 22, 40, 140, width=6).arc(28, 51, 40, 45, 135, width=6).arc(28, 51, 58, 50, 130, width=6)


@icon
def power_reach(c):
    # A finger's ray to a switch far away, which lights.
    c.box(8, 58, 30, 72, radius=5).line(30, 65, 70, 35, width=4)
    c.box(70, 18, 94, 52, radius=4).cut.disc(82, 35, 6)


@icon
def power_reticle_arc(c):
    # Where a lobbed charge comes down: a dotted arc over a ring on the ground.
    c.ring(50, 70, 12, 5).disc(20, 62, 4).disc(28, 44, 4).disc(42, 32, 4).disc(58, 32, 4).disc(72, 44, 4)


@icon
def power_reticle_slit(c):
    # A blade's aim: a narrow upright slit between two ticks.
    c.box(47, 26, 53, 74, radius=3).line(22, 50, 36, 50, width=5).line(64, 50, 78, 50, width=5)


@icon
def power_reticle_diamond(c):
    # A diamond with a dot: the surface that becomes the ground.
    c.polygon(50, 18, 82, 50, 50, 82, 18, 50).cut.polygon(50, 28, 72, 50, 50, 72, 28, 50)
    c.disc(50, 50, 5)


@icon
def power_black_hole(c):
    # A dark core with the arms of a whirl drawn into it.
    c.disc(50, 50, 14)
    c.arc(50, 50, 26, 20, 160, width=5).arc(50, 50, 26, 200, 340, width=5)
    c.arc(50, 50, 40, 60, 200, width=4).arc(50, 50, 40, 240, 20, width=4)


@icon
def power_slow(c):
    # An hourglass whose sand barely falls, beside a snail's coil.
    c.polygon(14, 10, 54, 10, 38, 50, 54, 90, 14, 90, 30, 50).cut.polygon(22, 16, 46, 16, 34, 44)
    c.ring(76, 66, 14, 5).disc(76, 66, 4)


@icon
def spell_stone(c):
    # A stone thrown up and over, landing on a crack.
    c.arc(48, 86, 36, 290, 70, width=4).disc(18, 70, 11)
    c.line(72, 90, 80, 80, 88, 90, width=4)


@icon
def spell_spray(c):
    # A fan of drops from an open hand.
    c.box(8, 40, 30, 60, radius=6)
    c.disc(52, 30, 5).disc(62, 44, 5).disc(70, 58, 5).disc(56, 62, 5).disc(78, 34, 5).disc(86, 52, 5).disc(66, 74, 5)


@icon
def spell_snatch(c):
    # A hand that closes on a pistol's grip and pulls it away.
    c.box(48, 30, 90, 44, radius=3).box(70, 44, 82, 66, radius=3)
    c.line(8, 60, 34, 46, width=8).arrowhead(10, 60, 250, size=16)


@icon
def spell_stillness(c):
    # A figure held inside a ring of ice.
    c.person((50, 24), (50, 40, 50, 62), (50, 44, 34, 56), (50, 44, 66, 56))
    c.ring(50, 50, 40, 6)


@icon
def spell_laser_eyes(c):
    # An eye with two beams from it.
    c.ellipse(30, 50, 22, 12).cut.disc(30, 50, 6)
    c.line(52, 46, 94, 30, width=4).line(52, 54, 94, 70, width=4)
