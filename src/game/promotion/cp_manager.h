#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "game/promotion/links.h"
#include "game/promotion/record_part.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// The holder of the promotion records for the whole run. The first manager loaded becomes the instance and moves
// its scene object (keep it a root object) to the objects that survive scene loads, so the records and what was
// downloaded into them last as long as the engine does. A manager that comes with a later load of its scene is
// deactivated at once, so it never downloads, and destroyed at the end of the frame.
//
// At its first activation the instance walks its records three times side by side, each walk one request at a time
// from index 0 up: the show statuses, the tile images and the links. A request that fails in transport leaves its
// field empty and the walk goes on with the next record; nothing is retried.
//
// The records are `_links` as the scene data sets them, or, when `linksFile` names a file below the assets folder,
// that file's records, read when the manager becomes the instance: {"_links": [RECORD, ...]} (RECORD as in Links).
// A missing or malformed file is one console error and no records: every tile stays hidden and the game runs on.
class cpManager : public Behaviour {
 public:
  std::vector<Links> _links;
  std::string linksFile;  // e.g. "config/promotion.json"; empty to use `_links` from the scene

  // The live manager, or nullptr before the first has loaded and once the engine that held it is gone, so each
  // engine (each test) starts without one.
  static cpManager* instance() { return instance_.get(); }
  // The record at `index` of `_links`, or nullptr outside it.
  Links* record(int index);

  void onLoad() override;
  void onStart() override;

  // Loads the named scene in place of the active one at the end of this frame.
  void loadScene(const std::string& sceneToLoad);

  static void registerType(TypeRegistry& types);

 private:
  void readLinksFile();
  Routine downloadEvery(RecordPart part);

  static inline Ref<cpManager> instance_;
};

}  // namespace curbside::game
