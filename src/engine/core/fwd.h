#pragma once

// The engine core's names, declared for headers that only point at them. Including this instead of the full headers
// keeps the JSON library and the registry's templates out of the many files that only pass these types around.
namespace curbside {

class Behaviour;
class Component;
class Engine;
class IdScope;
class LoadContext;
class Log;
class Scene;
class SceneLoader;
class SceneManager;
class SceneObject;
class Transform;
class TypeRegistry;
struct FieldInfo;
struct OperationInfo;
struct TypeInfo;

template <class T>
class Ref;
template <class T>
class TypeBuilder;
template <class... Parts>
struct Needs;

// How one kind of field value is read from scene data and written back; specialised in field_codec.h,
// record_codec.h and next to the value types of their own.
template <class V, class Enable = void>
struct FieldCodec;

}  // namespace curbside
