"""Skinned meshes, blend shapes and skeletal clips, and their glTF files. Works for any skeleton."""

from dataclasses import dataclass

import numpy as np

from toolkit.gltf import MIRROR_QUATERNION, MIRROR_VECTOR, Document, Node
from toolkit.mesh import Mesh, join

BONES_PER_VERTEX = 4


@dataclass
class Skeleton:
    """Two maps by bone name, parents first. At rest no bone is rotated."""

    parents: dict
    rest_positions: dict


@dataclass
class Skin:
    """A mesh and, for each bone that moves it, an array of weights with one entry per vertex."""

    mesh: Mesh
    weights: dict

    def weight(self, *bones):
        """How much these bones together move each vertex."""
        return sum((self.weights.get(bone, 0) for bone in bones), np.zeros(len(self.mesh.positions)))

    def displaced(self, offsets):
        return Skin(Mesh(self.mesh.positions + offsets, self.mesh.normals, self.mesh.colors), self.weights)


def rigid(mesh, bone):
    """The mesh fixed to one bone."""
    return Skin(mesh, {bone: np.ones(len(mesh.positions))})


def blended(mesh, axis, stops):
    """The mesh handed from bone to bone along an axis ("x", "y" or "z").

    `stops` lists, in rising order, the (coordinate, bone) at which a bone has full hold.
    """
    along = mesh.positions[:, "xyz".index(axis)]
    places, bones = zip(*stops)
    holds = {bone: [bone == other for other in bones] for bone in bones}
    return Skin(mesh, {bone: np.interp(along, places, hold) for bone, hold in holds.items()})


def join_skins(skins):
    skins = list(skins)
    bones = dict.fromkeys(bone for skin in skins for bone in skin.weights)
    weights = {bone: np.concatenate([skin.weight(bone) for skin in skins]) for bone in bones}
    return Skin(join(skin.mesh for skin in skins), weights)


def encode_model(skeleton, skins, blend_shapes=None, group=None):
    """The file for named skins on one skeleton.

    `blend_shapes` maps names to functions that give an offset for each vertex of a skin. With a `group`, the game
    puts the skins under a node of that name, which shows or hides them together. The format ignores the transforms
    above a skinned mesh, and asks for it at the top of the file: each skin is a top node, its group in its extras.
    """
    document = Document()
    joints = _add_bones(document, skeleton)
    inverse_binds = np.tile(np.eye(4), (len(joints), 1, 1))
    inverse_binds[:, 3, :3] = [-MIRROR_VECTOR * skeleton.rest_positions[bone] for bone in joints]
    binding = {"joints": list(joints.values()), "inverseBindMatrices": document.accessor(inverse_binds)}
    binding_index = document.add("skins", binding)

    for name, skin in skins.items():
        mesh = document.add("meshes", {"name": name, **_skinned_mesh(document, skin, joints, blend_shapes or {})})
        node = document.json["nodes"][document.node(Node(name))]
        node.update(mesh=mesh, skin=binding_index)
        if group:
            node["extras"] = {"group": group}
    return document.to_bytes()


def encode_clips(skeleton, animations):
    """The file for (name, times, rotations, positions, extras) tuples.

    Rotations (quaternions) and positions map bone names to arrays with a row for each time.
    """
    document = Document()
    joints = _add_bones(document, skeleton)
    for name, times, rotations, positions, extras in animations:
        channels = [(bone, "rotation", track * MIRROR_QUATERNION) for bone, track in rotations.items()]
        channels += [(bone, "translation", track * MIRROR_VECTOR) for bone, track in positions.items()]
        targets = [{"node": joints[bone], "path": path} for bone, path, _ in channels]
        document.add("animations", {
            "name": name,
            "samplers": _samplers(document, times, [track for _, _, track in channels]),
            "channels": [{"sampler": index, "target": target} for index, target in enumerate(targets)],
            "extras": extras,
        })
    return document.to_bytes()


def _add_bones(document, skeleton):
    joints = {}
    for bone, parent in skeleton.parents.items():
        offset = np.subtract(skeleton.rest_positions[bone], skeleton.rest_positions.get(parent, 0))
        joints[bone] = document.node(Node(bone, at=tuple(offset)), joints.get(parent))
    return joints


def _skinned_mesh(document, skin, joints, blend_shapes):
    weights = np.column_stack([skin.weight(bone) for bone in joints])
    strongest = np.argsort(-weights, axis=1, kind="stable")[:, :BONES_PER_VERTEX]
    kept = np.take_along_axis(weights, strongest, axis=1)
    attributes = {
        "JOINTS_0": np.where(kept > 0, strongest, 0).astype("uint8"),
        "WEIGHTS_0": (kept / kept.sum(axis=1, keepdims=True)).astype("float32"),
    }
    offsets = {name: (shape(skin) * MIRROR_VECTOR).astype("float32") for name, shape in blend_shapes.items()}

    # The offsets pass through as attributes, so that they are merged along with their vertices.
    primitive = document.primitive(skin.mesh, extra=attributes | offsets, bounded=("POSITION", *offsets))
    if not offsets:
        return {"primitives": [primitive]}
    primitive["targets"] = [{"POSITION": primitive["attributes"].pop(name)} for name in offsets]
    return {"primitives": [primitive], "weights": [0] * len(offsets), "extras": {"targetNames": list(offsets)}}


def _samplers(document, times, tracks):
    """A sampler for each track. One that never changes keeps only its ends."""
    every_frame = document.accessor(times, bounds=True)
    ends = document.accessor(times[[0, -1]], bounds=True)
    return [
        {"input": ends, "output": document.accessor(track[[0, -1]])}
        if np.ptp(track, axis=0).max() < 1e-6
        else {"input": every_frame, "output": document.accessor(track)}
        for track in tracks
    ]
