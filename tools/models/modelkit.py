"""Shared building blocks of the model scripts: game-space geometry, materials, modifiers and the export.

Models are written in the game's axes (x right, y up, z forward, metres) and turned into Blender's (z up) here, so
that every script reads like the scene data. The export writes glTF 2.0 binary, which the game loads; every model
is normalised into the unit box around its origin when asked, so that a scene object's scale gives its size.
"""
import sys

import bpy
import bmesh
from mathutils import Matrix, Vector  # noqa: F401 (Matrix is used by the scripts)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def to_blender(x, y, z):
    # glTF is right-handed with +x on the model's left: the game's x becomes Blender's -x, its z Blender's -y.
    return Vector((-x, -z, y))


_materials = {}


def material(name, colour, metallic=0.0, roughness=0.5, emissive=None):
    """A glTF metallic-roughness material; created once per name, in the order first asked for."""
    if name in _materials:
        return _materials[name]
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    shader = mat.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = (*colour, 1.0)
    shader.inputs["Metallic"].default_value = metallic
    shader.inputs["Roughness"].default_value = roughness
    if emissive:
        shader.inputs["Emission"].default_value = (*emissive, 1.0)
        shader.inputs["Emission Strength"].default_value = 1.0
    _materials[name] = mat
    return mat


def _object(name, mesh, mat):
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.data.materials.append(mat)
    return obj


def _bevelled(obj, bevel, segments):
    """Rounds the object's edges by a bevel modifier of the given width (none at width 0)."""
    if bevel > 0.0:
        mod = obj.modifiers.new("Bevel", "BEVEL")
        mod.width = bevel
        mod.segments = segments
        mod.limit_method = "ANGLE"
    return obj


def box(name, mat, lo, hi, bevel=0.0, segments=2):
    """An axis-aligned box between two game-space corners, its edges rounded by a bevel modifier."""
    mesh = bpy.data.meshes.new(name)
    b = bmesh.new()
    corners = [to_blender(x, y, z) for z in (lo[2], hi[2]) for y in (lo[1], hi[1]) for x in (lo[0], hi[0])]
    verts = [b.verts.new(c) for c in corners]
    for face in ((0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)):
        b.faces.new([verts[i] for i in face])
    bmesh.ops.recalc_face_normals(b, faces=b.faces)
    b.to_mesh(mesh)
    b.free()
    obj = _object(name, mesh, mat)
    return _bevelled(obj, bevel, segments)


def prism(name, mat, profile, x0, x1, bevel=0.0, segments=2):
    """A side profile (a convex-or-not polygon of (z, y) points, counter-clockwise seen from +x) extruded across
    x0..x1: car bodies, cabins and ramps."""
    left = [to_blender(x0, y, z) for z, y in profile]
    right = [to_blender(x1, y, z) for z, y in profile]
    return _swept(name, mat, left, right, bevel, segments)


def extrusion(name, mat, profile, z0, z1, bevel=0.0, segments=2):
    """A cross-section (a polygon of (x, y) points, counter-clockwise seen from +z) run along z0..z1: walls and
    kerbs, whose levels stretch them to any length along z, so nothing but the section may carry detail."""
    back = [to_blender(x, y, z0) for x, y in profile]
    front = [to_blender(x, y, z1) for x, y in profile]
    return _swept(name, mat, back, front, bevel, segments)


def _swept(name, mat, start, end, bevel, segments):
    """A solid between two copies of one polygon (corresponding points in Blender space), capped at both ends."""
    mesh = bpy.data.meshes.new(name)
    b = bmesh.new()
    near = [b.verts.new(point) for point in start]
    far = [b.verts.new(point) for point in end]
    b.faces.new(near)
    b.faces.new(list(reversed(far)))
    n = len(near)
    for i in range(n):
        j = (i + 1) % n
        b.faces.new([near[i], near[j], far[j], far[i]])
    bmesh.ops.recalc_face_normals(b, faces=b.faces)
    b.to_mesh(mesh)
    b.free()
    obj = _object(name, mesh, mat)
    return _bevelled(obj, bevel, segments)


def quad(name, mat, corners, facing):
    """One flat face through four game-space corners, turned to face the game-space direction `facing`: detail
    that is only ever seen from one side (window panes on a facade) at a sixth of a box's triangles."""
    mesh = bpy.data.meshes.new(name)
    b = bmesh.new()
    face = b.faces.new([b.verts.new(to_blender(*c)) for c in corners])
    face.normal_update()
    if face.normal.dot(to_blender(*facing)) < 0.0:
        face.normal_flip()
    b.to_mesh(mesh)
    b.free()
    return _object(name, mesh, mat)


def frustum(name, mat, bottom, top):
    """A solid between two rings of four game-space points (front left, front right, back right, back left): a
    car's glass house, narrower at the roof."""
    mesh = bpy.data.meshes.new(name)
    b = bmesh.new()
    lo = [b.verts.new(to_blender(*p)) for p in bottom]
    hi = [b.verts.new(to_blender(*p)) for p in top]
    b.faces.new(lo)
    b.faces.new(list(reversed(hi)))
    for i in range(4):
        j = (i + 1) % 4
        b.faces.new([lo[i], lo[j], hi[j], hi[i]])
    bmesh.ops.recalc_face_normals(b, faces=b.faces)
    b.to_mesh(mesh)
    b.free()
    return _object(name, mesh, mat)


def cylinder(name, mat, centre, radius, depth, axis="x", vertices=24, bevel=0.0):
    """A round solid about a game axis through `centre`."""
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth, location=to_blender(*centre))
    obj = bpy.context.active_object
    obj.name = name
    if axis == "x":
        obj.rotation_euler = (0.0, 1.5707963, 0.0)
    elif axis == "z":
        obj.rotation_euler = (1.5707963, 0.0, 0.0)
    obj.data.materials.append(mat)
    return _bevelled(obj, bevel, 2)


def cone(name, mat, centre, radius, height, vertices=20):
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=radius, radius2=radius * 0.12, depth=height,
                                    location=to_blender(*centre))
    obj = bpy.context.active_object
    obj.name = name
    obj.data.materials.append(mat)
    return obj


def frustum_round(name, mat, low, high, bottom_radius, top_radius, vertices=24):
    """A round solid about the game's y axis from height `low` to `high`: cone bands, posts, trunks."""
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=bottom_radius, radius2=top_radius, depth=high - low,
                                    location=to_blender(0.0, (low + high) / 2, 0.0))
    obj = bpy.context.active_object
    obj.name = name
    obj.data.materials.append(mat)
    return obj


def sphere(name, mat, centre, radius, top_only=False):
    """A ball (heads, lamps); `top_only` keeps its upper half a little past the middle (hair)."""
    bpy.ops.mesh.primitive_uv_sphere_add(segments=16, ring_count=10, radius=radius, location=to_blender(*centre))
    obj = bpy.context.active_object
    obj.name = name
    obj.data.materials.append(mat)
    if top_only:
        b = bmesh.new()
        b.from_mesh(obj.data)
        bmesh.ops.delete(b, geom=[v for v in b.verts if v.co.z < -radius * 0.1], context="VERTS")
        b.to_mesh(obj.data)
        b.free()
    return obj


def smooth(obj, angle=0.6):
    """Shades curved faces smoothly and keeps the sharp edges sharp."""
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = angle
    for polygon in obj.data.polygons:
        polygon.use_smooth = True


def cut(obj, cutter):
    """Removes `cutter` from `obj` (wheel arches) and deletes the cutter."""
    mod = obj.modifiers.new("Cut", "BOOLEAN")
    mod.operation = "DIFFERENCE"
    mod.solver = "EXACT"
    mod.object = cutter
    apply_modifiers(obj)
    bpy.data.objects.remove(cutter, do_unlink=True)


def _slot_every_material(obj):
    """Gives `obj` a slot for every material in creation order, so that the joined mesh (and the exported
    model's parts) follow that order whatever order the pieces were made in."""
    used = [slot.material for slot in obj.material_slots]
    order = list(_materials.values())
    faces = [order.index(used[polygon.material_index]) for polygon in obj.data.polygons]
    obj.data.materials.clear()
    for material in order:
        obj.data.materials.append(material)
    for polygon, index in zip(obj.data.polygons, faces):
        polygon.material_index = index


def apply_modifiers(obj):
    bpy.context.view_layer.objects.active = obj
    for m in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=m.name)


def join(name, objects):
    """Applies every modifier and joins the objects into one mesh object (one node of the exported model)."""
    _slot_every_material(objects[0])
    for obj in objects:
        apply_modifiers(obj)
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    joined = bpy.context.active_object
    joined.name = name
    return joined


def normalise(size, centre=(0.0, 0.0, 0.0)):
    """Moves `centre` (game space) to the origin and scales every mesh so that a model of `size` (width, height,
    length in metres) fills the unit box: the scene object's scale then makes it that size again."""
    scale = Matrix.Diagonal((1.0 / size[0], 1.0 / size[2], 1.0 / size[1], 1.0)) @ Matrix.Translation(
        -to_blender(*centre))
    for obj in bpy.context.scene.objects:
        if obj.type == "MESH":
            obj.data.transform(obj.matrix_world)
            obj.matrix_world = Matrix.Identity(4)
            obj.data.transform(scale)


def export():
    out = sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else sys.argv[-1]
    bpy.ops.export_scene.gltf(filepath=out, export_format="GLB", export_apply=True, export_yup=True,
                              export_cameras=False, export_lights=False)


def argument(index, default=None):
    """The index-th argument after Blender's `--`, or `default` when the command line stops before it."""
    position = sys.argv.index("--") + 1 + index
    return sys.argv[position] if position < len(sys.argv) else default


def wheel(name, tyre_mat, rim_mat):
    """A road wheel in the unit box, axle along the game's y: a tyre with rounded shoulders and a five-spoke rim
    on both faces. Returns its parts, not yet joined."""
    import math
    parts = [cylinder(name + "Tyre", tyre_mat, (0.0, 0.0, 0.0), 0.5, 0.92, axis="y", vertices=32, bevel=0.12)]
    for face in (-1, 1):
        parts.append(cylinder(name + "Rim", rim_mat, (0.0, face * 0.46, 0.0), 0.33, 0.04, axis="y", vertices=24))
        parts.append(cylinder(name + "Hub", rim_mat, (0.0, face * 0.49, 0.0), 0.08, 0.04, axis="y", vertices=12))
        for spoke in range(5):
            bar = box(name + "Spoke", rim_mat, (-0.035, face * 0.47 - 0.015, 0.06), (0.035, face * 0.47 + 0.015, 0.31))
            bar.data.transform(Matrix.Rotation(spoke * 2 * math.pi / 5, 4, "Z"))
            parts.append(bar)
    return parts
