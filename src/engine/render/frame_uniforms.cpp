/*
 * Allocates one uniform buffer the size of FrameState, attaches it to its binding point once, and
 * overwrites the whole of it on each upload.
 */
#include "engine/render/frame_uniforms.h"

#include "engine/render/gl.h"

namespace curbside {

// upload copies the struct byte for byte, so a new field must change this sum and the shaders'
// block together.
static_assert(sizeof(FrameState) == 2 * 64 + 7 * 16, "FrameState must match the std140 Frame block");

FrameUniforms::FrameUniforms() {
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameState), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, buffer_);
}

FrameUniforms::~FrameUniforms() { glDeleteBuffers(1, &buffer_); }

void FrameUniforms::upload(const FrameState& state) {
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameState), &state);
}

}  // namespace curbside
