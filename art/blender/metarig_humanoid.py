"""A humanoid made as an artist would make one in Blender, to show that any such model plays as a character.

Run by Blender itself, never by art/build.py: `blender -b -P art/blender/metarig_humanoid.py`. It writes, with
Blender's own glTF exporter, assets/models/characters/metarig_humanoid.glb (one skinned mesh, "Mannequin Body") and
metarig_player.glb (the same body in the parts that the player's wardrobe shows and hides, under "Body"). The bones
carry the names of Blender's human meta-rig and lie along the limbs, each with a roll of its own; the body stands in
an A, arms 45 degrees down, palms in. docs/humanoids.md walks through bringing it into the game.
"""

import math
from pathlib import Path

import bpy
from mathutils import Vector

FOLDER = Path(__file__).resolve().parents[2] / "assets/models/characters"

# Blender's axes: z up, the figure facing -y, its left side towards +x.
# name: (head, tail, parent, roll in degrees)
SPINE = {
    "spine": ((0, 0.0, 0.98), (0, 0.0, 1.08), None, 0),
    "spine.001": ((0, 0.0, 1.08), (0, 0.01, 1.17), "spine", 0),
    "spine.002": ((0, 0.01, 1.17), (0, 0.01, 1.25), "spine.001", 0),
    "spine.003": ((0, 0.01, 1.25), (0, 0.01, 1.50), "spine.002", 0),
    "spine.004": ((0, 0.01, 1.50), (0, 0.0, 1.56), "spine.003", 0),
    "spine.005": ((0, 0.0, 1.56), (0, 0.0, 1.60), "spine.004", 0),
    "spine.006": ((0, 0.0, 1.60), (0, 0.0, 1.82), "spine.005", 0),
}


def side(x_sign, suffix):
    """The bones of one side; x_sign is +1 for the left."""

    def at(x, y, z):
        return (x_sign * x, y, z)

    shoulder = (0.17, 0.01, 1.43)
    down = math.radians(45)
    elbow = (shoulder[0] + 0.285 * math.sin(down), 0.02, shoulder[2] - 0.285 * math.cos(down))
    wrist = (elbow[0] + 0.26 * math.sin(down + 0.05), 0.0, elbow[2] - 0.26 * math.cos(down + 0.05))
    knuckles = (wrist[0] + 0.1 * math.sin(down), 0.0, wrist[2] - 0.1 * math.cos(down))
    return {
        f"shoulder{suffix}": (at(0.03, -0.01, 1.45), at(*shoulder), "spine.003", x_sign * -20),
        f"upper_arm{suffix}": (at(*shoulder), at(*elbow), f"shoulder{suffix}", x_sign * 30),
        f"forearm{suffix}": (at(*elbow), at(*wrist), f"upper_arm{suffix}", x_sign * 75),
        f"hand{suffix}": (at(*wrist), at(*knuckles), f"forearm{suffix}", x_sign * 70),
        f"thigh{suffix}": (at(0.095, 0.0, 0.93), at(0.095, -0.015, 0.51), "spine", x_sign * 5),
        f"shin{suffix}": (at(0.095, -0.015, 0.51), at(0.095, 0.0, 0.09), f"thigh{suffix}", x_sign * -5),
        f"foot{suffix}": (at(0.095, 0.0, 0.09), at(0.095, -0.13, 0.03), f"shin{suffix}", 0),
        f"toe{suffix}": (at(0.095, -0.13, 0.03), at(0.095, -0.2, 0.03), f"foot{suffix}", 0),
        # Not one of the humanoid's bones: it stays as it is, as the map leaves it out.
        f"heel.02{suffix}": (at(0.07, 0.04, 0.02), at(0.12, 0.04, 0.02), f"foot{suffix}", 0),
    }


BONES = {**SPINE, **side(1, ".L"), **side(-1, ".R")}

SKIN = (0.80, 0.62, 0.48, 1)
SHIRT = (0.16, 0.42, 0.30, 1)
TROUSERS = (0.20, 0.22, 0.30, 1)
SHOES = (0.35, 0.18, 0.08, 1)

# bone: (material, radius at the head, radius at the tail)
PARTS = {
    "spine": (TROUSERS, 0.15, 0.14),
    "spine.001": (SHIRT, 0.14, 0.135),
    "spine.002": (SHIRT, 0.135, 0.15),
    "spine.003": (SHIRT, 0.16, 0.12),
    "spine.004": (SKIN, 0.05, 0.045),
    "spine.006": (SKIN, 0.09, 0.08),
}
for suffix in (".L", ".R"):
    PARTS.update(
        {
            f"shoulder{suffix}": (SHIRT, 0.06, 0.055),
            f"upper_arm{suffix}": (SHIRT, 0.055, 0.045),
            f"forearm{suffix}": (SKIN, 0.042, 0.035),
            f"hand{suffix}": (SKIN, 0.04, 0.03),
            f"thigh{suffix}": (TROUSERS, 0.08, 0.06),
            f"shin{suffix}": (TROUSERS, 0.058, 0.045),
            f"foot{suffix}": (SHOES, 0.045, 0.04),
            f"toe{suffix}": (SHOES, 0.04, 0.035),
        }
    )


def clear_scene():
    bpy.ops.object.select_all(action="SELECT")
    bpy.ops.object.delete()
    for block in (bpy.data.meshes, bpy.data.armatures, bpy.data.materials):
        for item in list(block):
            block.remove(item)


def make_armature():
    data = bpy.data.armatures.new("metarig")
    rig = bpy.data.objects.new("metarig", data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (head, tail, parent, roll) in BONES.items():
        bone = data.edit_bones.new(name)
        bone.head, bone.tail = Vector(head), Vector(tail)
        bone.roll = math.radians(roll)
        if parent:
            bone.parent = data.edit_bones[parent]
            bone.use_connect = Vector(head) == Vector(BONES[parent][1])
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def material(colour):
    name = "Metarig {:.2f} {:.2f} {:.2f}".format(*colour[:3])
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    shader = made.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = colour
    shader.inputs["Roughness"].default_value = 0.8
    return made


def add_part(mesh_parts, bone, colour, r0, r1, sides=10, rings=4):
    """A tapered tube round the bone, closed at both ends, bent by that bone alone."""
    head, tail = Vector(BONES[bone][0]), Vector(BONES[bone][1])
    axis = (tail - head).normalized()
    across = axis.orthogonal().normalized()
    other = axis.cross(across)
    start = len(mesh_parts["verts"])
    verts, faces = mesh_parts["verts"], mesh_parts["faces"]
    length = (tail - head).length
    # The ends round off beyond the joints, so that the tubes overlap where they meet.
    spots = [(-0.6 * r0, 0.35), *((length * i / rings, 1.0) for i in range(rings + 1)), (length + 0.6 * r1, 0.35)]
    for along, shrink in spots:
        t = min(max(along / length, 0), 1)
        radius = (r0 + (r1 - r0) * t) * shrink
        for k in range(sides):
            angle = 2 * math.pi * k / sides
            verts.append(head + axis * along + (across * math.cos(angle) + other * math.sin(angle)) * radius)
    for ring in range(len(spots) - 1):
        for k in range(sides):
            a, b = start + ring * sides + k, start + ring * sides + (k + 1) % sides
            faces.append((a, b, b + sides, a + sides))
    faces.append(tuple(start + k for k in reversed(range(sides))))
    last = start + (len(spots) - 1) * sides
    faces.append(tuple(last + k for k in range(sides)))
    mesh_parts["groups"].append((bone, range(start, len(verts))))
    mesh_parts["materials"].append((colour, range(len(mesh_parts["face_materials"]), len(faces))))
    mesh_parts["face_materials"].extend([colour] * (len(faces) - len(mesh_parts["face_materials"])))


METAL = (0.55, 0.57, 0.60, 1)
LEATHER = (0.40, 0.24, 0.12, 1)
WOOL = (0.70, 0.15, 0.15, 1)
HAIR = (0.18, 0.12, 0.08, 1)
GLASS = (0.05, 0.05, 0.06, 1)
CANVAS = (0.55, 0.50, 0.30, 1)


def bones_of(*names):
    return [f"{name}{suffix}" for name in names for suffix in (".L", ".R")]


# The player's parts, as his wardrobe names them: each is the tubes round its bones, made wider by `grow`.
# part: (bones, colour or None for each tube's own, grow)
PLAYER_PARTS = {
    "Base Head": (["spine.004", "spine.006"], None, 1.0),
    "Base Torso": (["spine", "spine.001", "spine.002", "spine.003", *bones_of("shoulder", "upper_arm")], None, 1.0),
    "Base Hands": (bones_of("forearm", "hand"), None, 1.0),
    "Base Legs": (bones_of("thigh", "shin"), None, 1.0),
    "Base Feet": (bones_of("foot", "toe"), None, 1.0),
    "Iron Helmet": (["spine.006"], METAL, 1.25),
    "Wool Cap": (["spine.006"], WOOL, 1.15),
    "Iron Chestplate": (["spine.002", "spine.003"], METAL, 1.2),
    "Leather Coat": (["spine", "spine.001", "spine.002", "spine.003", *bones_of("upper_arm")], LEATHER, 1.12),
    "Iron Gauntlets": (bones_of("forearm", "hand"), METAL, 1.3),
    "Iron Greaves": (bones_of("shin"), METAL, 1.25),
    "Work Trousers": (bones_of("thigh", "shin"), CANVAS, 1.1),
    "Iron Boots": (bones_of("foot", "toe"), METAL, 1.3),
    "Short Hair": (["spine.006"], HAIR, 1.08),
    "Tousled Hair": (["spine.006"], HAIR, 1.1),
    "Ponytail": (["spine.006"], HAIR, 1.12),
    "Beard": (["spine.006"], HAIR, 1.05),
    "Dark Glasses": (["spine.006"], GLASS, 1.04),
    "Scarf": (["spine.004"], WOOL, 1.6),
    "Backpack": (["spine.003"], CANVAS, 1.35),
}


def make_mesh(name, rig, tubes, parent):
    """One skinned mesh of tubes, (bone, colour, grow) each, under `parent`, bent by `rig`."""
    parts = {"verts": [], "faces": [], "groups": [], "materials": [], "face_materials": []}
    for bone, colour, grow in tubes:
        own_colour, r0, r1 = PARTS[bone]
        add_part(parts, bone, colour or own_colour, r0 * grow, r1 * grow)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([tuple(v) for v in parts["verts"]], [], parts["faces"])
    colours = list(dict.fromkeys(parts["face_materials"]))
    for colour in colours:
        mesh.materials.append(material(colour))
    for polygon, colour in zip(mesh.polygons, parts["face_materials"]):
        polygon.material_index = colours.index(colour)
        polygon.use_smooth = True
    mesh.update()

    body = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(body)
    for bone, indices in parts["groups"]:
        group = body.vertex_groups.get(bone) or body.vertex_groups.new(name=bone)
        group.add(list(indices), 1.0, "REPLACE")
    body.parent = parent
    body.modifiers.new("Armature", "ARMATURE").object = rig
    return body


def export(file_name):
    bpy.ops.export_scene.gltf(
        filepath=str(FOLDER / file_name),
        export_format="GLB",
        export_yup=True,
        export_apply=False,
        export_skins=True,
        export_animations=False,
        export_materials="EXPORT",
    )


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)

    # One mesh, a child of its armature, as an artist's model usually is.
    clear_scene()
    rig = make_armature()
    make_mesh("Mannequin Body", rig, [(bone, None, 1.0) for bone in PARTS], rig)
    export("metarig_humanoid.glb")

    # The player's parts, in a group of their own beside the armature.
    clear_scene()
    rig = make_armature()
    group = bpy.data.objects.new("Body", None)
    bpy.context.scene.collection.objects.link(group)
    for name, (bones, colour, grow) in PLAYER_PARTS.items():
        make_mesh(name, rig, [(bone, colour, grow) for bone in bones], group)
    export("metarig_player.glb")


main()
