"""Flat models painted on the ground, written as glTF 2.0 binary without Blender: road and car-park markings (one
model per level, one part per paint colour) and tiled ground planes.

Geometry comes in the game's axes (x right, y up, z forward, metres) as flat quads at y = 0. `write` fits the quads
into the unit box the game loads models in and returns where the placing object stands and how it is scaled, so the
scene data puts the paint back where it was drawn. The bytes depend only on the input: the level scripts compare
them with the committed files (--check).
"""
import json
import math
import struct


class Paint:
    """Quads of one colour: the model's part with the material `name`."""

    def __init__(self, name, colour):
        self.name, self.colour = name, colour
        self.quads = []  # four (x, z) corners each, counter-clockwise seen from above, and their (u, v)

    def quad(self, corners, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        self.quads.append((corners, uvs))

    def strip(self, a, b, width):
        """A line `width` metres wide from point a to point b."""
        (ax, az), (bx, bz) = a, b
        length = math.hypot(bx - ax, bz - az)
        if length == 0:
            return
        nx, nz = (bz - az) / length * width / 2, -(bx - ax) / length * width / 2  # to the right of a -> b
        self.quad([(ax - nx, az - nz), (ax + nx, az + nz), (bx + nx, bz + nz), (bx - nx, bz - nz)])

    def dashes(self, a, b, width, dash, gap):
        """A dashed line from a to b: dashes of `dash` metres with `gap` metres between, centred on the line."""
        (ax, az), (bx, bz) = a, b
        length = math.hypot(bx - ax, bz - az)
        count = max(1, int((length + gap) // (dash + gap)))
        start = (length - (count * dash + (count - 1) * gap)) / 2
        for index in range(count):
            s0 = (start + index * (dash + gap)) / length
            s1 = (start + index * (dash + gap) + dash) / length
            self.strip((ax + (bx - ax) * s0, az + (bz - az) * s0), (ax + (bx - ax) * s1, az + (bz - az) * s1), width)



def _pad(data, filler):
    return data + filler * (-len(data) % 4)


def write(paints, path=None, min_size=0.01):
    """The glTF binary of `paints` (their quads fitted in the unit box) and the (centre, size) to place it by: the
    object's position is the centre, its scale the size. Returns (bytes, (cx, cz), (sx, sz)); writes the bytes to
    `path` when given."""
    points = [p for paint in paints for corners, _ in paint.quads for p in corners]
    xs, zs = [p[0] for p in points], [p[1] for p in points]
    centre = ((min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2)
    size = (max(max(xs) - min(xs), min_size), max(max(zs) - min(zs), min_size))

    positions, normals, uvs, indices, primitives, materials = bytearray(), bytearray(), bytearray(), [], [], []
    vertex = 0
    for paint in paints:
        if not paint.quads:
            continue
        first = len(indices)
        for corners, corner_uvs in paint.quads:
            for (x, z), (u, v) in zip(corners, corner_uvs):
                # glTF's +x is the model's left: the game mirrors x on loading.
                positions += struct.pack("<3f", -(x - centre[0]) / size[0], 0.0, (z - centre[1]) / size[1])
                normals += struct.pack("<3f", 0.0, 1.0, 0.0)
                uvs += struct.pack("<2f", u, v)
            # Counter-clockwise from above in the game is clockwise once mirrored: flip the winding back.
            indices += [vertex, vertex + 2, vertex + 1, vertex, vertex + 3, vertex + 2]
            vertex += 4
        primitives.append((first, len(indices) - first, len(materials)))
        materials.append({"name": paint.name, "doubleSided": False,
                          "pbrMetallicRoughness": {"baseColorFactor": list(paint.colour), "metallicFactor": 0.0,
                                                   "roughnessFactor": 0.9}})
    index_bytes = struct.pack("<%dI" % len(indices), *indices)
    blob = bytes(positions) + bytes(normals) + bytes(uvs) + index_bytes
    views = [{"buffer": 0, "byteOffset": 0, "byteLength": len(positions), "target": 34962},
             {"buffer": 0, "byteOffset": len(positions), "byteLength": len(normals), "target": 34962},
             {"buffer": 0, "byteOffset": len(positions) + len(normals), "byteLength": len(uvs), "target": 34962},
             {"buffer": 0, "byteOffset": len(positions) + len(normals) + len(uvs), "byteLength": len(index_bytes),
              "target": 34963}]
    accessors = [{"bufferView": 0, "componentType": 5126, "count": vertex, "type": "VEC3",
                  "min": [-0.5, 0.0, -0.5], "max": [0.5, 0.0, 0.5]},
                 {"bufferView": 1, "componentType": 5126, "count": vertex, "type": "VEC3"},
                 {"bufferView": 2, "componentType": 5126, "count": vertex, "type": "VEC2"}]
    mesh_primitives = []
    for first, count, material in primitives:
        accessors.append({"bufferView": 3, "byteOffset": first * 4, "componentType": 5125, "count": count,
                          "type": "SCALAR"})
        mesh_primitives.append({"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2},
                                "indices": len(accessors) - 1, "material": material})
    gltf = {"asset": {"generator": "tools/models/paint.py", "version": "2.0"}, "scene": 0,
            "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0, "name": "Paint"}],
            "meshes": [{"name": "Paint", "primitives": mesh_primitives}], "materials": materials,
            "buffers": [{"byteLength": len(blob)}], "bufferViews": views, "accessors": accessors}
    text = _pad(json.dumps(gltf, separators=(",", ":")).encode(), b" ")
    blob = _pad(blob, b"\0")
    data = b"glTF" + struct.pack("<II", 2, 12 + 8 + len(text) + 8 + len(blob)) + \
        struct.pack("<I", len(text)) + b"JSON" + text + struct.pack("<I", len(blob)) + b"BIN\0" + blob
    if path is not None:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return data, centre, size


def placement(name, model, centre, size, height, materials=None):
    """The scene object that puts a written model back where its paint was drawn, `height` metres above the ground
    (kept above the asphalt so that the paint never flickers through it)."""
    renderer = {"type": "MeshRenderer", "mesh": 1, "model": model}
    if materials:
        renderer["materials"] = materials
    return {"name": name, "position": [round(centre[0], 3) + 0.0, height, round(centre[1], 3) + 0.0],
            "scale": [round(size[0], 3) + 0.0, 1, round(size[1], 3) + 0.0], "components": [renderer]}
