"""Humanoids laid out as other tools write them, for the tests: tests/assets/models/characters/*.glb.

Blender is not needed: this is plain Python (`python3 art/blender/exported_rigs.py`), which writes the files node for
node as Blender's glTF exporter lays them out, so that the game is tried on what artists really bring.

- rooted_rig.glb: an armature made in Blender whose hips hang under a root bone, as game rigs have for root motion.
  The root lies along the ground, so the exporter writes it turned -90 degrees about x (a bone's own y runs along
  it), and the hips stand 0.95 m above the ground under it. The bones carry the meta-rig's names. Its clip "stride"
  moves the root bone alone, a metre forward while it turns a quarter to the left, in one second.
- converted_rig.glb: a character that went through FBX on its way, as those of Mixamo and many stores do: the
  armature node is turned 90 degrees about x and scaled 0.01, its bones are in centimetres, and every name has the
  tool's prefix ("mixamorig:Hips").

Each has one skinned mesh, a child of the armature's node, as Blender writes it. The bones point along the limbs,
each rolled its own way, so that nothing of the humanoid's axes is given away. Written in glTF's own axes: y up, the
figure facing +z with its left towards +x (Blender's -y and +x).
"""

import json
import math
import struct
from pathlib import Path

import numpy as np

FOLDER = Path(__file__).resolve().parents[2] / "tests/assets/models/characters"

# Blender's axes, z up, the figure facing -y, its left side towards +x. name: (head, tail, parent, roll in degrees)
ROOTED_CENTRE = {
    "root": ((0, 0, 0), (0, 0.4, 0), None, 0),
    "spine": ((0, 0.0, 0.95), (0, 0.0, 1.05), "root", 0),
    "spine.001": ((0, 0.0, 1.05), (0, 0.01, 1.14), "spine", 0),
    "spine.002": ((0, 0.01, 1.14), (0, 0.01, 1.22), "spine.001", 0),
    "spine.003": ((0, 0.01, 1.22), (0, 0.01, 1.46), "spine.002", 0),
    "spine.004": ((0, 0.01, 1.46), (0, 0.0, 1.52), "spine.003", 0),
    "spine.006": ((0, 0.0, 1.52), (0, 0.0, 1.74), "spine.004", 0),
}


def rooted_side(x_sign, suffix):
    """One side of the rooted rig, its arms 40 degrees down in an A; x_sign is +1 for the left."""

    def at(x, y, z):
        return (x_sign * x, y, z)

    down = math.radians(50)
    shoulder = (0.16, 0.01, 1.39)
    elbow = (shoulder[0] + 0.28 * math.sin(down), 0.02, shoulder[2] - 0.28 * math.cos(down))
    wrist = (elbow[0] + 0.25 * math.sin(down), 0.0, elbow[2] - 0.25 * math.cos(down))
    knuckles = (wrist[0] + 0.1 * math.sin(down), 0.0, wrist[2] - 0.1 * math.cos(down))
    return {
        f"shoulder{suffix}": (at(0.03, -0.01, 1.41), at(*shoulder), "spine.003", x_sign * -15),
        f"upper_arm{suffix}": (at(*shoulder), at(*elbow), f"shoulder{suffix}", x_sign * 40),
        f"forearm{suffix}": (at(*elbow), at(*wrist), f"upper_arm{suffix}", x_sign * 80),
        f"hand{suffix}": (at(*wrist), at(*knuckles), f"forearm{suffix}", x_sign * 60),
        f"thigh{suffix}": (at(0.09, 0.0, 0.9), at(0.09, -0.015, 0.49), "spine", x_sign * 8),
        f"shin{suffix}": (at(0.09, -0.015, 0.49), at(0.09, 0.0, 0.09), f"thigh{suffix}", x_sign * -6),
        f"foot{suffix}": (at(0.09, 0.0, 0.09), at(0.09, -0.13, 0.03), f"shin{suffix}", 0),
        f"toe{suffix}": (at(0.09, -0.13, 0.03), at(0.09, -0.2, 0.03), f"foot{suffix}", 0),
    }


# A converted character stands in a T, 1.8 m tall; its names are written without the prefix here.
CONVERTED_CENTRE = {
    "Hips": ((0, 0, 1.0), (0, 0, 1.1), None, 0),
    "Spine": ((0, 0, 1.1), (0, 0.005, 1.2), "Hips", 0),
    "Spine1": ((0, 0.005, 1.2), (0, 0.01, 1.31), "Spine", 0),
    "Spine2": ((0, 0.01, 1.31), (0, 0.01, 1.5), "Spine1", 0),
    "Neck": ((0, 0.01, 1.5), (0, 0, 1.6), "Spine2", 0),
    "Head": ((0, 0, 1.6), (0, 0, 1.8), "Neck", 0),
}


def converted_side(x_sign, side):
    def at(x, y, z):
        return (x_sign * x, y, z)

    return {
        f"{side}Shoulder": (at(0.04, 0.0, 1.46), at(0.17, 0.0, 1.47), "Spine2", x_sign * 10),
        f"{side}Arm": (at(0.17, 0.0, 1.47), at(0.45, 0.01, 1.47), f"{side}Shoulder", x_sign * -25),
        f"{side}ForeArm": (at(0.45, 0.01, 1.47), at(0.71, 0.0, 1.47), f"{side}Arm", x_sign * 35),
        f"{side}Hand": (at(0.71, 0.0, 1.47), at(0.8, 0.0, 1.47), f"{side}ForeArm", x_sign * 20),
        f"{side}UpLeg": (at(0.1, 0.0, 0.95), at(0.1, -0.01, 0.52), "Hips", x_sign * 175),
        f"{side}Leg": (at(0.1, -0.01, 0.52), at(0.1, 0.01, 0.09), f"{side}UpLeg", x_sign * 170),
        f"{side}Foot": (at(0.1, 0.01, 0.09), at(0.1, -0.12, 0.02), f"{side}Leg", 180),
        f"{side}ToeBase": (at(0.1, -0.12, 0.02), at(0.1, -0.19, 0.02), f"{side}Foot", 180),
    }


SKIN = (0.80, 0.62, 0.48, 1)
SHIRT = (0.55, 0.25, 0.20, 1)
TROUSERS = (0.22, 0.24, 0.32, 1)
SHOES = (0.30, 0.18, 0.10, 1)


def colour_of(name):
    lower = name.lower()
    if any(word in lower for word in ("foot", "toe")):
        return SHOES
    if any(word in lower for word in ("thigh", "shin", "upleg", "leg")) or lower in ("spine", "hips"):
        return TROUSERS
    if any(word in lower for word in ("hand", "forearm", "neck", "head", "spine.004", "spine.006")):
        return SKIN
    return SHIRT


# Blender to glTF: x stays, Blender's z is up (y), Blender's -y is forward (z).
TO_GLTF = np.array([[1, 0, 0], [0, 0, 1], [0, -1, 0]], float)


def axis_angle(axis, degrees):
    axis = np.asarray(axis, float) / np.linalg.norm(axis)
    x, y, z = axis
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array(
        [
            [c + x * x * (1 - c), x * y * (1 - c) - z * s, x * z * (1 - c) + y * s],
            [y * x * (1 - c) + z * s, c + y * y * (1 - c), y * z * (1 - c) - x * s],
            [z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, c + z * z * (1 - c)],
        ]
    )


def bone_matrix(head, tail, roll):
    """A bone's axes as Blender makes them: y from the head to the tail by the shortest turn, then rolled about it."""
    along = np.subtract(tail, head) / np.linalg.norm(np.subtract(tail, head))
    y = np.array([0, 1, 0.0])
    cross = np.cross(y, along)
    if np.linalg.norm(cross) < 1e-9:
        swing = np.eye(3) if along[1] > 0 else axis_angle((0, 0, 1), 180)
    else:
        swing = axis_angle(cross, math.degrees(math.atan2(np.linalg.norm(cross), np.dot(y, along))))
    return axis_angle(along, roll) @ swing


def quaternion(m):
    """The (x, y, z, w) of a rotation matrix."""
    w = math.sqrt(max(0.0, 1 + m[0, 0] + m[1, 1] + m[2, 2])) / 2
    x = math.copysign(math.sqrt(max(0.0, 1 + m[0, 0] - m[1, 1] - m[2, 2])) / 2, m[2, 1] - m[1, 2])
    y = math.copysign(math.sqrt(max(0.0, 1 - m[0, 0] + m[1, 1] - m[2, 2])) / 2, m[0, 2] - m[2, 0])
    z = math.copysign(math.sqrt(max(0.0, 1 - m[0, 0] - m[1, 1] + m[2, 2])) / 2, m[1, 0] - m[0, 1])
    return [x, y, z, w]


def affine(rotation=np.eye(3), position=(0, 0, 0), scale=1.0):
    matrix = np.eye(4)
    matrix[:3, :3] = rotation * scale
    matrix[:3, 3] = position
    return matrix


class Writer:
    """A glTF document and its binary buffer."""

    def __init__(self):
        self.json = {
            "asset": {"version": "2.0", "generator": "Khronos glTF Blender I/O v3.4.50"},
            "scene": 0,
            "scenes": [{"name": "Scene", "nodes": []}],
            "nodes": [],
            "meshes": [],
            "materials": [],
            "skins": [],
            "accessors": [],
            "bufferViews": [],
        }
        self.binary = bytearray()

    def accessor(self, values, kind, element, target=None, bounds=False):
        values = np.ascontiguousarray(values)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self.binary += values.tobytes()
        self.binary += b"\0" * (-len(self.binary) % 4)
        self.json["bufferViews"].append(view)
        component = {"float32": 5126, "uint16": 5123, "uint8": 5121}[values.dtype.name]
        entry = {"bufferView": len(self.json["bufferViews"]) - 1, "componentType": component,
                 "count": len(values), "type": kind}
        if bounds:
            entry["min"] = np.atleast_1d(values.min(axis=0)).tolist()
            entry["max"] = np.atleast_1d(values.max(axis=0)).tolist()
        self.json["accessors"].append(entry)
        return len(self.json["accessors"]) - 1

    def node(self, entry, parent=None):
        self.json["nodes"].append(entry)
        index = len(self.json["nodes"]) - 1
        if parent is None:
            self.json["scenes"][0]["nodes"].append(index)
        else:
            self.json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def to_bytes(self):
        self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, indent=None, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + bytes(self.binary)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def tube(head, tail, radius, sides=10):
    """A closed tube round a bone, its ends rounded off past the joints, in the given space."""
    head, tail = np.asarray(head, float), np.asarray(tail, float)
    axis = (tail - head) / np.linalg.norm(tail - head)
    across = np.cross(axis, (0, 0, 1) if abs(axis[2]) < 0.9 else (1, 0, 0))
    across /= np.linalg.norm(across)
    other = np.cross(axis, across)
    length = np.linalg.norm(tail - head)
    spots = [(-0.6 * radius, 0.35), (0, 1), (length, 1), (length + 0.6 * radius, 0.35)]
    rings = [[head + axis * along + (across * math.cos(a) + other * math.sin(a)) * radius * shrink
              for a in np.linspace(0, 2 * math.pi, sides, endpoint=False)] for along, shrink in spots]
    positions = [p for ring in rings for p in ring]
    triangles = []
    for ring in range(len(spots) - 1):
        for k in range(sides):
            a, b = ring * sides + k, ring * sides + (k + 1) % sides
            triangles += [(a, b, a + sides), (b, b + sides, a + sides)]
    last = (len(spots) - 1) * sides
    for k in range(1, sides - 1):
        triangles += [(0, k + 1, k), (last, last + k, last + k + 1)]
    return np.array(positions), triangles


def radius_of(name):
    lower = name.lower()
    for words, radius in ((("head", "spine.006"), 0.1), (("neck", "spine.004"), 0.05), (("hand",), 0.04),
                          (("forearm",), 0.042), (("shoulder",), 0.055), (("arm",), 0.05), (("toe",), 0.037),
                          (("foot",), 0.043), (("shin", "leg"), 0.055), (("thigh", "upleg"), 0.075)):
        if any(word in lower for word in words):
            return radius
    return 0.14


def write(file_name, bones, prefix="", armature_name="Armature", turned=0, scale=1.0, clips=()):
    """A rig of `bones` (Blender's head, tail, parent and roll, in metres) under an armature node turned about x and
    scaled, in glTF's axes, with one skinned mesh beside the bones."""
    writer = Writer()
    armature = affine(axis_angle((1, 0, 0), turned), scale=scale)
    armature_entry = {"name": armature_name}
    if turned:
        armature_entry["rotation"] = quaternion(armature[:3, :3] / scale)
    if scale != 1:
        armature_entry["scale"] = [scale] * 3
    armature_node = writer.node(armature_entry)

    # Each bone's place in the world, scaled as the armature is, then relative to its parent.
    world = {}
    for name, (head, tail, parent, roll) in bones.items():
        world[name] = affine(TO_GLTF @ bone_matrix(head, tail, roll), TO_GLTF @ np.asarray(head, float), scale)
    joints = {}
    for name, (head, tail, parent, roll) in bones.items():
        above = world[parent] if parent else armature
        local = np.linalg.inv(above) @ world[name]
        entry = {"name": prefix + name, "translation": local[:3, 3].tolist(), "rotation": quaternion(local[:3, :3])}
        joints[name] = writer.node(entry, joints[parent] if parent else armature_node)

    # The mesh, in the armature's space as Blender writes a child of it: in centimetres for a converted one.
    positions, indices, weights, groups = [], [], [], []
    colours = {}
    for index, (name, (head, tail, parent, roll)) in enumerate(bones.items()):
        if parent is None and name == "root":
            continue
        part, triangles = tube(TO_GLTF @ np.asarray(head, float), TO_GLTF @ np.asarray(tail, float), radius_of(name))
        start = len(positions)
        positions += list(part)
        colours.setdefault(colour_of(name), []).extend([(a + start, b + start, c + start) for a, b, c in triangles])
        groups += [index] * len(part)
    in_armature = (np.linalg.inv(armature) @ np.column_stack([positions, np.ones(len(positions))]).T).T[:, :3]
    normals = np.zeros_like(in_armature)
    for triangles in colours.values():
        for a, b, c in triangles:
            normal = np.cross(in_armature[b] - in_armature[a], in_armature[c] - in_armature[a])
            normals[[a, b, c]] += normal
    normals /= np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-9)

    attributes = {
        "POSITION": writer.accessor(in_armature.astype("float32"), "VEC3", None, 34962, bounds=True),
        "NORMAL": writer.accessor(normals.astype("float32"), "VEC3", None, 34962),
        "JOINTS_0": writer.accessor(np.array([[g, 0, 0, 0] for g in groups], "uint8"), "VEC4", None, 34962),
        "WEIGHTS_0": writer.accessor(np.array([[1, 0, 0, 0]] * len(groups), "float32"), "VEC4", None, 34962),
    }
    primitives = []
    for colour, triangles in colours.items():
        writer.json["materials"].append({
            "name": "Material {:.2f} {:.2f} {:.2f}".format(*colour[:3]),
            "pbrMetallicRoughness": {"baseColorFactor": list(colour), "metallicFactor": 0, "roughnessFactor": 0.8},
        })
        primitives.append({
            "attributes": attributes,
            "indices": writer.accessor(np.array(triangles, "uint16").ravel(), "SCALAR", None, 34963),
            "material": len(writer.json["materials"]) - 1,
        })
    writer.json["meshes"].append({"name": "Body", "primitives": primitives})

    # The bind poses take the mesh's space, the armature's, to each bone's.
    order = list(bones)
    binds = np.array([(np.linalg.inv(world[name]) @ armature).T for name in order], "float32")
    writer.json["skins"].append({
        "name": armature_name,
        "joints": [joints[name] for name in order],
        "skeleton": joints[order[0]],
        "inverseBindMatrices": writer.accessor(binds.reshape(-1, 16), "MAT4", None),
    })
    writer.node({"name": "Body", "mesh": 0, "skin": 0}, armature_node)

    # Each clip keys bones in their parents' axes, as the exporter samples them: (name, bone, times, a function
    # from a time to the bone's place in the world).
    for clip_name, bone, times, placed in clips:
        above = world[bones[bone][2]] if bones[bone][2] else armature
        locals_ = [np.linalg.inv(above) @ placed(time) for time in times]
        outputs = [
            ("translation", np.array([m[:3, 3] for m in locals_], "float32"), "VEC3"),
            ("rotation", np.array([quaternion(m[:3, :3] / np.linalg.norm(m[:3, 0])) for m in locals_], "float32"),
             "VEC4"),
        ]
        time_accessor = writer.accessor(np.array(times, "float32"), "SCALAR", None, bounds=True)
        samplers = [{"input": time_accessor, "output": writer.accessor(values, kind, None), "interpolation": "LINEAR"}
                    for _, values, kind in outputs]
        channels = [{"sampler": index, "target": {"node": joints[bone], "path": path}}
                    for index, (path, _, _) in enumerate(outputs)]
        writer.json.setdefault("animations", []).append({"name": clip_name, "samplers": samplers, "channels": channels})
    FOLDER.mkdir(parents=True, exist_ok=True)
    (FOLDER / file_name).write_bytes(writer.to_bytes())


def main():
    rooted = {**ROOTED_CENTRE, **rooted_side(1, ".L"), **rooted_side(-1, ".R")}
    root_axes = TO_GLTF @ bone_matrix(*rooted["root"][:2], 0)

    def striding(time):
        """A metre forward, along glTF's +z, while turning a quarter to the left, about +y."""
        return affine(axis_angle((0, 1, 0), 90 * time) @ root_axes, (0, 0, time))

    write("rooted_rig.glb", rooted, clips=[("stride", "root", np.linspace(0, 1, 25), striding)])

    converted = {**CONVERTED_CENTRE, **converted_side(1, "Left"), **converted_side(-1, "Right")}
    write("converted_rig.glb", converted, prefix="mixamorig:", turned=90, scale=0.01)


main()
