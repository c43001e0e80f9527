"""Writes binary glTF. Everything is given in engine space and mirrored in x here, as glTF is right-handed."""

import json
import struct
from dataclasses import dataclass, field

import numpy as np

from toolkit import rotation
from toolkit.mesh import Mesh, join
from toolkit.output import product

MIRROR_VECTOR = np.array([-1, 1, 1])
MIRROR_QUATERNION = np.array([1, -1, -1, 1])

VERTEX_BUFFER = 34962
INDEX_BUFFER = 34963
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


@dataclass(frozen=True)
class Material:
    """Multiplies a mesh's vertex colours."""

    name: str = "Painted"
    roughness: float = 0.85
    metallic: float = 0
    emission: tuple = (0, 0, 0)
    opacity: float = 1


@dataclass
class Node:
    """A named part of a model. With no mesh it marks a place, such as a gun's muzzle."""

    name: str
    mesh: Mesh = None
    at: tuple = (0, 0, 0)
    turned: tuple = (0, 0, 0)
    material: Material = Material()
    children: list = field(default_factory=list)


def to_linear(colors):
    colors = np.asarray(colors, dtype=float)
    return np.where(colors <= 0.04045, colors / 12.92, ((colors + 0.055) / 1.055) ** 2.4)


class Document:
    """A glTF file under construction. Skins and animations are added with `add` and `accessor`."""

    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "Torvane"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._binary = bytearray()
        self._materials = {}

    def add(self, kind, entry):
        """Appends to one of the file's top-level lists and returns the entry's index."""
        entries = self.json.setdefault(kind, [])
        entries.append(entry)
        return len(entries) - 1

    def accessor(self, values, dtype="float32", target=None, bounds=False):
        """Stores an array with one row per element, unmirrored, and returns its accessor's index."""
        values = np.ascontiguousarray(values, dtype=dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self._binary += _padded(values.tobytes(), b"\0")
        entry = {
            "bufferView": self.add("bufferViews", view),
            "componentType": COMPONENT_TYPES[dtype],
            "count": len(values),
            "type": ELEMENT_TYPES[values.shape[1]],
        }
        if bounds:
            entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.add("accessors", entry)

    def material(self, material):
        if material not in self._materials:
            surface = {
                "baseColorFactor": [1, 1, 1, material.opacity],
                "metallicFactor": material.metallic,
                "roughnessFactor": material.roughness,
            }
            entry = {
                "name": material.name,
                "pbrMetallicRoughness": surface,
                "emissiveFactor": to_linear(material.emission).tolist(),
                "alphaMode": "BLEND" if material.opacity < 1 else "OPAQUE",
            }
            self._materials[material] = self.add("materials", entry)
        return self._materials[material]

    def primitive(self, mesh, material=Material(), extra=None, bounded=("POSITION",)):
        """Stores a mesh with equal vertices merged and returns its glTF primitive.

        `extra` maps further attributes, such as JOINTS_0, to typed arrays with a row per vertex.
        The attributes named in `bounded` record their least and greatest values.
        """
        attributes = {
            "POSITION": (mesh.positions * MIRROR_VECTOR).astype("float32"),
            "NORMAL": (mesh.normals * MIRROR_VECTOR).astype("float32"),
            "COLOR_0": to_linear(mesh.colors).astype("float32"),
            **(extra or {}),
        }
        kept, indices = _merge_vertices(np.hstack(list(attributes.values())))
        mirrored_indices = indices.reshape(-1, 3)[:, ::-1].ravel()
        return {
            "attributes": {
                name: self.accessor(values[kept], values.dtype.name, VERTEX_BUFFER, bounds=name in bounded)
                for name, values in attributes.items()
            },
            "indices": self.accessor(mirrored_indices, "uint16" if len(kept) < 0xFFFF else "uint32", INDEX_BUFFER),
            "material": self.material(material),
        }

    def node(self, node, parent=None):
        """Adds a node and its children, under the node with index `parent`, and returns its index."""
        entry = {"name": node.name}
        if any(node.at):
            entry["translation"] = (MIRROR_VECTOR * node.at).tolist()
        if any(node.turned):
            entry["rotation"] = (MIRROR_QUATERNION * rotation.euler(*node.turned)).tolist()
        if node.mesh is not None:
            primitive = self.primitive(node.mesh, node.material)
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": [primitive]})

        index = self.add("nodes", entry)
        if parent is None:
            self.json["scenes"][0]["nodes"].append(index)
        else:
            self.json["nodes"][parent].setdefault("children", []).append(index)
        for child in node.children:
            self.node(child, index)
        return index

    def to_bytes(self):
        buffers = {"buffers": [{"byteLength": len(self._binary)}]} if self._binary else {}
        text = _padded(json.dumps(self.json | buffers, separators=(",", ":")).encode(), b" ")
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self._binary:
            chunks += struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def encode(parts):
    """The file for a mesh, or for a list of meshes and nodes. Loose meshes become one node, "Body"."""
    parts = [parts] if isinstance(parts, (Mesh, Node)) else list(parts)
    nodes = [part for part in parts if isinstance(part, Node)]
    loose = [part for part in parts if not isinstance(part, Node)]
    if loose:
        nodes.insert(0, Node("Body", join(loose)))

    document = Document()
    for node in nodes:
        document.node(node)
    return document.to_bytes()


#: Marks a function that returns or yields meshes and nodes. It becomes models/<folder>/<function>.glb.
model = product("models/{group}/{name}.glb", lambda function: encode(function()))


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def _merge_vertices(rows):
    """The indices of the distinct rows, and for each row its place among those."""
    keys = np.ascontiguousarray(np.rint(rows * 1e4).astype("int32"))
    keys = keys.view(f"V{keys.shape[1] * keys.itemsize}").ravel()
    return np.unique(keys, return_index=True, return_inverse=True)[1:]
