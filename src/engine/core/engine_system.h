#pragma once

namespace curbside {

// A part of the engine that takes part in the frame beside the behaviours: physics, audio, the
// outside services. The engine calls the systems in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Step 1 of the frame, with the frame's real length: deliver what arrived since the last frame.
  virtual void beginFrame(double /*realSeconds*/) {}
  // Inside each fixed step, after every onPhysicsStep: advance the simulation and report events.
  virtual void physicsStep(double /*seconds*/) {}
  // After the frame's deferred destruction and scene changes.
  virtual void endFrame() {}
};

}  // namespace curbside
