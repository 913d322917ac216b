#pragma once

namespace curbside {
class Behaviour;
class Engine;
struct TypeInfo;
}  // namespace curbside

namespace curbside::app {

// The first active and enabled behaviour of exactly `type` in the scenes (objects that survive scene loads
// first, then the active scene, each in document order), or nullptr.
Behaviour* firstLiveBehaviour(Engine& engine, const TypeInfo& type);

}  // namespace curbside::app
