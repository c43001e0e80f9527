"""The wardrobe where the player changes clothes and shape: models/devices/dressing_wardrobe.glb."""

from toolkit import palette as P
from toolkit.gltf import Material, Node, model
from toolkit.shapes import block, box, cylinder


@model
def dressing_wardrobe():
    """A tall cabinet, its back on the origin and its doors towards +z, a mirror on the left door."""
    yield block(1.3, 2.1, 0.6, P.DARK_WOOD, bevel=0.02).at(z=0.3)
    yield block(1.36, 0.06, 0.66, P.WOOD, bevel=0.01).at(y=2.1, z=0.3)
    yield block(1.36, 0.08, 0.66, P.WOOD, bevel=0.01).at(z=0.3)
    for side in (-1, 1):
        yield box(0.6, 1.9, 0.03, P.WOOD, bevel=0.01).at(x=0.31 * side, y=1.06, z=0.61)
        yield cylinder(0.018, 0.05, P.STEEL, sides=8).turned(x=90).at(
            x=0.06 * side, y=1.1, z=0.645)
    yield Node("Mirror", box(0.44, 1.5, 0.01, P.GLASS).at(x=-0.31, y=1.1, z=0.63),
               material=Material("Mirror", roughness=0.1, metallic=0.6))
