"""Rounded shapes lofted through cross-sections, and flat markings laid onto them."""

import numpy as np

from toolkit.mesh import Mesh, join


def loft(sections, sides=8, boxiness=0.2, caps=True):
    """A smooth tube along y through rising sections (y, half width, front z, back z, colour).

    A colour paints the band up to the next section, and holds until another is given. It may be a
    function of the degrees from the front, 0 to 180, that returns None to leave a gap. A y may be
    a list of heights spread from the front round to the back.
    """
    angles = (np.arange(sides) + 0.5) * 360 / sides
    rings = [_ring(angles, boxiness, *section[:4]) for section in sections]
    faces, ends, paint = [], [], None
    for section, lower, upper in zip(sections, rings, rings[1:]):
        paint = section[4] if len(section) > 4 else paint
        for side in range(sides):
            color = _color_at(paint, side * 360 / sides)
            quad = [lower[side - 1], lower[side], upper[side], upper[side - 1]]
            if color is not None:
                # Split the other way on the left, to keep the shape symmetrical.
                faces.append(Mesh.from_faces([quad if side <= sides / 2 else quad[1:] + quad[:1]], color))
    if caps:
        ends = [Mesh.from_faces([rings[0][::-1]], _color_at(sections[0][4], 90)),
                Mesh.from_faces([rings[-1]], _color_at(paint, 90))]
    return join(join(faces).smoothed(), ends)


def along_x(mesh):
    """A loft laid along x: its width becomes height."""
    return mesh.turned(z=-90)


def along_z(mesh):
    """A loft laid along z: its back becomes its top, so "front" and "back" are minus the heights."""
    return mesh.turned(x=90)


def marking(surface, outline, color, behind=False, raised=0.003):
    """A convex outline of (x, y) points, projected onto the front or the back of a mesh."""
    sign = -1 if behind else 1
    centre = np.mean(outline, axis=0)
    ordered = sorted(outline, key=lambda point: sign * np.arctan2(point[1] - centre[1], point[0] - centre[0]))
    hub, *rim = [(x, y, _depth(surface, x, y, sign) + sign * raised) for x, y in [centre, *ordered]]
    return Mesh.from_triangles([(hub, rim[i - 1], rim[i]) for i in range(len(rim))], color).smoothed()


def oval(x, y, half_width, half_height=None, corners=8):
    angles = np.arange(corners) * 2 * np.pi / corners
    return list(zip(x + half_width * np.cos(angles), y + (half_height or half_width) * np.sin(angles)))


def oblong(left, right, bottom, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def _from_front(angles):
    return 180 - np.abs(180 - angles)


def _color_at(paint, angle):
    return paint(_from_front(angle)) if callable(paint) else paint


def _ring(angles, boxiness, y, half_width, front, back):
    circle = np.array([np.sin(np.radians(angles)), np.cos(np.radians(angles))])
    shape = np.sign(circle) * np.abs(circle) ** (1 - boxiness)
    across, ahead = shape / np.abs(shape).max(axis=1, keepdims=True)
    heights = np.atleast_1d(y)
    heights = np.interp(_from_front(angles), np.linspace(0, 180, len(heights)), heights)
    return np.column_stack([across * half_width, heights, (front + back + ahead * (front - back)) / 2])


def _depth(surface, x, y, sign):
    """The z of the surface's outermost point at (x, y), from the front (1) or the back (-1)."""
    a, b, c = surface.positions.reshape(-1, 3, 3).transpose(1, 0, 2)
    point = np.array([x, y, 0])
    areas = np.column_stack([np.cross(p - point, q - point)[:, 2] for p, q in ((b, c), (c, a), (a, b))]) * sign
    hit = (areas >= -1e-12).all(axis=1) & (areas.sum(axis=1) > 1e-12)
    if not hit.any():
        raise ValueError(f"the marking's point ({x:.3f}, {y:.3f}) is off its surface")
    depths = (areas * np.column_stack([a[:, 2], b[:, 2], c[:, 2]]))[hit].sum(axis=1) / areas[hit].sum(axis=1)
    return sign * (sign * depths).max()
