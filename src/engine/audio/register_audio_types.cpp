/*
 * Registers the audio component types by passing the same registry to each in turn.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace curbside {

void registerAudioTypes(TypeRegistry& types) {
  AudioSource::registerType(types);
  AudioListener::registerType(types);
}

}  // namespace curbside
