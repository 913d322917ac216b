/*
 * Registers the driving layer's commands and value sources by handing the one language object to
 * each add function in turn; showPlan goes to the drive command alone, as nothing else here draws
 * plans.
 */
#include "app/driver/driver_commands.h"

#include "app/driver/drive_command.h"
#include "app/driver/event_values.h"
#include "app/driver/frames_command.h"
#include "app/driver/hold_command.h"
#include "app/driver/run_hash.h"
#include "app/driver/set_command.h"
#include "app/driver/state_values.h"
#include "app/driver/vehicle_values.h"

namespace curbside::app {

void registerDriverCommands(ScenarioLanguage& language, bool showPlan) {
  addDriveCommand(language, showPlan);
  addHoldCommand(language);
  addFramesCommand(language);
  addSetCommand(language);
  addStateValues(language);
  addVehicleValues(language);
  addEventValues(language);
  addHashValue(language);
}

}  // namespace curbside::app
