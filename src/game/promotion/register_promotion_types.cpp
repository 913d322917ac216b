/*
 * Registers the promotion record holder and the tile by calling each one's own registerType.
 */
#include "game/promotion/register_promotion_types.h"

#include "game/promotion/cp_manager.h"
#include "game/promotion/load_cp.h"

namespace curbside::game {

void registerPromotionTypes(TypeRegistry& types) {
  cpManager::registerType(types);
  LoadCp::registerType(types);
}

}  // namespace curbside::game
