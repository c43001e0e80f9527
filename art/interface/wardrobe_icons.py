"""Icons for the pieces of armour and the clothes that the player wears, and for the wardrobe."""

from toolkit.drawing import icon


@icon
def helmet(c):
    c.disc(50, 60, 34).cut.box(0, 60, 100, 100, radius=0).box(44, 36, 56, 60, radius=2)
    c.box(12, 58, 88, 70, radius=4).box(44, 60, 56, 84, radius=3)


@icon
def chestplate(c):
    c.polygon(22, 20, 40, 16, 50, 26, 60, 16, 78, 20, 84, 42, 74, 48, 72, 86, 28, 86, 26, 48, 16, 42)
    c.cut.line(50, 34, 50, 78, width=5).line(34, 56, 66, 56, width=5)


@icon
def greaves(c):
    c.box(24, 14, 44, 82, radius=8).box(56, 14, 76, 82, radius=8).box(18, 78, 46, 90).box(54, 78, 82, 90)
    c.cut.disc(34, 36, 5).disc(66, 36, 5)


@icon
def gauntlet(c):
    c.box(30, 50, 70, 90, radius=6).box(28, 24, 38, 56, radius=4).box(40, 14, 50, 54, radius=4)
    c.box(52, 16, 62, 54, radius=4).box(64, 24, 74, 56, radius=4)


@icon
def boots(c):
    c.polygon(22, 14, 44, 14, 44, 70, 60, 72, 62, 88, 16, 88, 18, 60)
    c.polygon(58, 14, 80, 14, 82, 60, 86, 88, 66, 88, 64, 70, 60, 64)


@icon
def coat(c):
    c.polygon(34, 12, 50, 24, 66, 12, 86, 22, 92, 70, 78, 72, 76, 46, 74, 90, 26, 90, 24, 46, 22, 72, 8, 70, 14, 22)
    c.cut.line(50, 26, 50, 88, width=4)


@icon
def trousers(c):
    c.polygon(26, 12, 74, 12, 82, 90, 58, 90, 50, 36, 42, 90, 18, 90)


@icon
def cap(c):
    c.disc(50, 62, 32).cut.box(0, 62, 100, 100, radius=0)
    c.box(18, 58, 92, 72, radius=6).disc(50, 28, 7)


@icon
def wardrobe(c):
    c.frame(20, 8, 80, 92, radius=4, width=7).line(50, 10, 50, 90, width=5).disc(42, 52, 4).disc(58, 52, 4)
