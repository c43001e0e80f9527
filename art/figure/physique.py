"""Changes of build and expression. Each gives an offset for every vertex of a skin.

Outfits bake them in; a model with `blend_shapes` also carries them, in this order, as blend shapes.
"""

import numpy as np

from .skeleton import REST, SIDES


def _both(*names):
    return [side + name for side in SIDES for name in names]


def _thickened(skin, widths, depths, arms, legs):
    """Scales the trunk by amounts at the hips, waist, chest and shoulders, and the limbs about their bones."""
    x, y, z = skin.mesh.positions.T
    heights = (0.93, 1.12, 1.34, 1.47, 1.6)
    zero = np.zeros_like(x)
    trunk = np.column_stack([x * np.interp(y, heights, (*widths, 0)), zero, z * np.interp(y, heights, (*depths, 0))])
    arm = np.column_stack([zero, y - REST["RightUpperArm"][1], z]) * np.interp(abs(x), (0.4, 0.75), (arms, 0))[:, None]
    leg = np.column_stack([x - np.sign(x) * REST["RightUpperLeg"][0], zero, z])
    leg *= np.interp(y, (0.1, 0.8), (0, legs))[:, None]
    return (trunk * skin.weight("Hips", "Spine", "Chest", "Neck")[:, None]
            + arm * skin.weight(*_both("Shoulder", "UpperArm", "LowerArm"))[:, None]
            + leg * skin.weight(*_both("UpperLeg", "LowerLeg"))[:, None])


def _around_mouth(skin):
    distance = np.linalg.norm((skin.mesh.positions - (0, 1.622, 0.1)) * (1, 2.5, 1), axis=1)
    return (distance < 0.027) * skin.weight("Head")


def heavy(skin):
    return _thickened(skin, (0.16, 0.32, 0.08, 0.02), (0.22, 0.55, 0.18, 0.08), arms=0.18, legs=0.16)


def muscular(skin):
    return _thickened(skin, (0.03, 0.08, 0.17, 0.12), (0.04, 0.12, 0.24, 0.25), arms=0.42, legs=0.14)


def slim(skin):
    return _thickened(skin, (-0.07, -0.12, -0.1, -0.04), (-0.1, -0.14, -0.14, -0.08), arms=-0.16, legs=-0.12)


def feminine(skin):
    offsets = _thickened(skin, (0.02, -0.2, -0.17, -0.1), (0, -0.18, -0.1, -0.14), arms=-0.22, legs=-0.03)
    x, y, z = skin.mesh.positions.T
    offsets[:, 2] += np.interp(y, (1.24, 1.33, 1.44), (0, 0.035, 0)) * (z > 0.08) * skin.weight("Chest")
    offsets[:, 0] -= x * np.interp(y, (1.57, 1.68), (0.2, 0)) * skin.weight("Head", "Neck")
    return offsets


def smile(skin):
    x = skin.mesh.positions[:, 0]
    return np.column_stack([0.15 * x, 14 * x * x, 0 * x]) * _around_mouth(skin)[:, None]


def talk(skin):
    lower_lip = skin.mesh.positions[:, 1] < 1.62
    return np.outer(_around_mouth(skin) * lower_lip, (0, -0.012, 0))


SHAPES = {"Heavy": heavy, "Muscular": muscular, "Slim": slim, "Feminine": feminine, "Smile": smile, "Talk": talk}
