/*
 * Registers a component with one field, gpm, and no behaviour of its own.
 */
#include "game/world/props/look_at_me.h"

#include "engine/core/type_builder.h"
#include "game/gameplay/game_play_manager.h"

namespace curbside::game {

void LookAtMe::registerType(TypeRegistry& types) { types.add<LookAtMe>("LookAtMe").field("gpm", &LookAtMe::gpm); }

}  // namespace curbside::game
