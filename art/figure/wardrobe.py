"""Hair, hats and gear for an outfit's `wears`. Each is a function that yields skins for an outfit."""

from toolkit.mesh import join
from toolkit.palette import BLACK, STEEL, shade
from toolkit.skinning import blended, rigid

from .body import both_sides, head, on_arm, on_leg, on_torso, torso
from .loft import loft, marking, oblong, oval

_HAIRLINE = (1.748, 1.75, 1.735, 1.675, 1.7, 1.64, 1.62, 1.615)


def _pad(bottom, top, half_width, front, back, color):
    """A soft-cornered block."""
    inset = min(0.012, half_width / 3, (front - back) / 4)
    end = (half_width - inset, front - inset, back + inset)
    middle = (half_width, front, back)
    return loft([(bottom, *end, color), (bottom + inset, *middle), (top - inset, *middle), (top, *end)], sides=4)


def _dome(brow, nape, slack, color, rim=None):
    """A covering for the skull, down to the given heights at the front and the back."""
    return loft([
        ((brow, nape), 0.084 + slack, 0.106 + slack, -0.103 - slack, rim or color),
        ((brow + 0.025, nape + 0.03), 0.085 + slack, 0.105 + slack, -0.106 - slack, color),
        (1.78 + slack, 0.07 + slack, 0.092 + slack, -0.095 - slack),
        (1.805 + slack, 0.036, 0.044, -0.056),
    ], sides=12, boxiness=0.12)


def short_hair(outfit):
    yield rigid(loft([
        (_HAIRLINE, 0.081, 0.098, -0.078, shade(outfit.hair, 0.85)),
        ((1.768, 1.745, 1.72, 1.68), 0.088, 0.11, -0.107, outfit.hair),
        ((1.795, 1.785, 1.755), 0.076, 0.092, -0.106),
        ((1.808, 1.8), 0.036, 0.045, -0.06),
    ], sides=12, boxiness=0.15), "Head")


def tousled_hair(outfit):
    yield from short_hair(outfit)
    tuft = loft([(0, 0.028, 0.024, -0.024, shade(outfit.hair, 1.12)), (0.06, 0.004, 0.003, -0.003)], 4, caps=False)
    roots = [(-0.04, 1.772, 0.066, 58, -25), (0.0, 1.78, 0.07, 52, 8), (0.04, 1.772, 0.064, 58, 35),
             (0.02, 1.785, 0.01, 48, 20), (-0.025, 1.785, 0.0, 50, -20), (0.0, 1.775, -0.055, -65, 10)]
    yield rigid(join(tuft.turned(x=tilt, y=turn).at(x, y, z) for x, y, z, tilt, turn in roots), "Head")


def ponytail(outfit):
    yield from short_hair(outfit)
    tail = loft([(1.52, 0.005, -0.135, -0.145, outfit.hair), (1.6, 0.026, -0.122, -0.17), (1.69, 0.032, -0.12, -0.18),
                 (1.745, 0.02, -0.095, -0.155), (1.76, 0.012, -0.09, -0.12)], sides=6)
    yield rigid(tail, "Head")


def bobbed_hair(outfit):
    yield from short_hair(outfit)
    around_face = lambda angle: outfit.hair if angle > 45 else None
    curtain = loft([(1.63, 0.06, 0.07, -0.06, around_face), (1.6, 0.094, 0.1, -0.105), (1.68, 0.096, 0.112, -0.116),
                    (1.77, 0.082, 0.1, -0.105)], sides=12, caps=False)
    yield rigid(curtain, "Head")


def mohawk(outfit):
    yield rigid(loft([((1.75, 1.66), 0.02, 0.098, -0.1, outfit.hair), ((1.81, 1.8, 1.72), 0.018, 0.11, -0.135),
                      ((1.84, 1.85, 1.8), 0.005, 0.07, -0.095)], boxiness=0.4), "Head")


def beard(outfit):
    jaw = lambda angle: outfit.hair if angle < 100 else None
    yield rigid(loft([(1.553, 0.01, 0.07, 0.05, jaw), ((1.556, 1.57, 1.59), 0.04, 0.102, 0.0),
                      ((1.588, 1.6, 1.61), 0.067, 0.107, -0.045),
                      ((1.61, 1.625, 1.67, 1.66, 1.66), 0.08, 0.104, -0.08)],
                     sides=12, boxiness=0.15, caps=False), "Head")


def cap(color):
    def wear(outfit):
        peak = loft([(1.728, 0.07, 0.185, 0.04, shade(color, 0.75)), (1.74, 0.066, 0.175, 0.04)])
        yield rigid(_dome(1.73, 1.7, 0.013, color) + peak, "Head")

    return wear


def helmet(color, rim):
    def wear(outfit):
        yield rigid(_dome(1.722, 1.645, 0.016, color, rim), "Head")

    return wear


def dark_glasses(outfit):
    lenses = lambda angle: BLACK if angle < 100 else None
    band = [((1.672, 1.676, 1.694, 1.694, 1.694), 0.083, 0.11, -0.095, lenses), (1.706, 0.084, 0.11, -0.098)]
    yield rigid(loft(band, sides=12, boxiness=0.15, caps=False), "Head")


def face_mask(color):
    def wear(outfit):
        cloth = loft([((1.5, 1.53, 1.54), 0.062, 0.085, -0.072, color), (1.59, 0.072, 0.112, -0.07),
                      ((1.668, 1.655, 1.63), 0.082, 0.126, -0.084)], sides=12, caps=False)
        yield blended(cloth, "y", [(1.48, "Chest"), (1.59, "Head")])

    return wear


def collar(color):
    def wear(outfit):
        open_throat = lambda angle: color if angle > 10 else None
        yield on_torso(loft([((1.455, 1.505, 1.5), 0.098, 0.097, -0.1, open_throat),
                             ((1.515, 1.565, 1.578), 0.079, 0.07, -0.09),
                             ((1.49, 1.52, 1.53), 0.055, 0.05, -0.062)], sides=12, caps=False))

    return wear


def chevrons(color):
    """Two bold stripes on the back, for a figure that is mostly seen from behind."""

    def wear(outfit):
        back = torso(outfit)
        stripes = [[(0, y), (0.105, y + 0.055), (0.105, y + 0.09), (0, y + 0.035)] for y in (1.215, 1.28)]
        yield on_torso(join(marking(back, stripe, color, True, 0.009) for stripe in stripes).both_sides())

    return wear


def necktie(color):
    def wear(outfit):
        lengths = ([(-0.012, 1.47), (0.012, 1.47), (0.015, 1.4), (-0.015, 1.4)],
                   [(-0.015, 1.4), (0.015, 1.4), (0.019, 1.33), (-0.019, 1.33)],
                   [(-0.019, 1.33), (0.019, 1.33), (0.022, 1.2), (0, 1.17), (-0.022, 1.2)])
        yield on_torso(join(marking(torso(outfit), outline, color, raised=0.005) for outline in lengths))

    return wear


def targets(color, ring):
    """Bull's-eyes on the chest and the back, and a band for eyes."""

    def wear(outfit):
        discs = ((0.1, color, 0.008), (0.068, ring, 0.011), (0.036, color, 0.014))
        yield on_torso(join(marking(torso(outfit), oval(0, 1.3, radius, corners=12), paint, behind, raised)
                            for radius, paint, raised in discs for behind in (False, True)))
        yield rigid(marking(head(outfit), oval(0.034, 1.69, 0.014), BLACK).both_sides(), "Head")

    return wear


def vest(color, pouches=None):
    def wear(outfit):
        straps = lambda angle: None if 70 < angle < 110 else color
        yield on_torso(loft([(1.09, 0.165, 0.128, -0.116, color), (1.24, 0.178, 0.144, -0.126),
                             (1.33, 0.19, 0.153, -0.14, straps), (1.41, 0.165, 0.139, -0.139),
                             (1.485, 0.15, 0.092, -0.113, color), ((1.5, 1.53, 1.53), 0.085, 0.06, -0.085)],
                            sides=12, boxiness=0.3, caps=False))
        if pouches:
            yield on_torso(_pad(1.12, 1.23, 0.032, 0.168, 0.12, pouches).row(3, x=0.075))

    return wear


def backpack(color):
    def wear(outfit):
        bag = loft([(1.1, 0.1, -0.09, -0.19, color), (1.14, 0.125, -0.09, -0.225), (1.36, 0.12, -0.1, -0.225),
                    (1.44, 0.08, -0.1, -0.17)], boxiness=0.5)
        straps = [marking(torso(outfit), oblong(0.085, 0.12, low, high), shade(color, 0.7), raised=0.006)
                  for low, high in ((1.24, 1.33), (1.33, 1.4), (1.4, 1.47))]
        yield on_torso(join(bag, _pad(1.15, 1.27, 0.075, -0.21, -0.25, shade(color, 0.8)), join(straps).both_sides()))

    return wear


def belt_pouch(color):
    def wear(outfit):
        pouch = _pad(0.93, 1.025, 0.045, -0.1, -0.15, color)
        clasp = marking(pouch, oblong(-0.008, 0.008, 0.97, 0.995), STEEL, behind=True)
        yield rigid((pouch + clasp).turned(y=-38).at(x=0.03), "Hips")

    return wear


def thigh_pockets(outfit):
    yield both_sides(on_leg(_pad(0.63, 0.76, 0.016, 0.05, -0.045, shade(outfit.trousers, 0.82)).at(x=0.074)))


def knee_pads(color):
    def wear(outfit):
        yield both_sides(on_leg(_pad(0.455, 0.565, 0.044, 0.088, 0.04, color)))

    return wear


def arm_bands(color, at=0.32, radius=0.061):
    def wear(outfit):
        yield both_sides(on_arm(loft([(at, radius, radius * 1.05, -radius * 1.05, color),
                                      (at + 0.06, radius * 0.92, radius * 0.97, -radius * 0.97)])))

    return wear
