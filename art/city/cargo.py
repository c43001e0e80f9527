from toolkit.gltf import model
from toolkit.palette import WOOD
from toolkit.shapes import box


@model
def crate():
    return box(1, 1, 1, WOOD, 0.03)
