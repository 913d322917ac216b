#pragma once

namespace curbside {
class Button;
class Engine;
class SceneObject;
}  // namespace curbside

namespace curbside::game {

// Sets the volume of the menu music, the audio source of the first active object tagged "Music". Without such an
// object nothing changes: a scene started on its own (a test, a tool) has no music.
void setMusicVolume(Engine& engine, float volume);

// The button on `object`. The scene data promises one: an object without it throws std::logic_error naming it.
Button& buttonOn(SceneObject& object);

}  // namespace curbside::game
