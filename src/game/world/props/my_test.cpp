/*
 * Logs one line when the component is enabled and one when it is disabled, and registers without
 * fields.
 */
#include "game/world/props/my_test.h"

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void MyTest::onEnable() { engine().log().info("Screen Enabled"); }

void MyTest::onDisable() { engine().log().info("Screen Disabled"); }

void MyTest::registerType(TypeRegistry& types) { types.add<MyTest>("MyTest"); }

}  // namespace curbside::game
