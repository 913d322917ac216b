#pragma once

namespace curbside {

class TypeRegistry;

// AudioSource and AudioListener.
void registerAudioTypes(TypeRegistry& types);

}  // namespace curbside
