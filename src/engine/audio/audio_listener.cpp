/*
 * Registers the listener under its type name, without fields or operations.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/type_builder.h"

namespace curbside {

void AudioListener::registerType(TypeRegistry& types) { types.add<AudioListener>("AudioListener"); }

}  // namespace curbside
