#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/load_context.h"

namespace curbside {

// What a load leaves for later: the id scopes of its files, which the parts built later read and add to, and the
// references that name ids of those parts.
struct LoadRemainder {
  std::deque<IdScope> scopes;  // a deque: scopes refer to each other and must not move
  WaitingReferences waiting;
  int unbuilt = 0;  // includes still to be built
};

// An include below an object that was inactive when the scene was built: the level layouts of the gameplay scene, of
// which a run plays one. Its file is read, and its objects are built, when the object is first activated or a path
// below it is looked up; until then nothing of it exists.
struct DeferredInclude {
  std::string file;      // below the assets folder
  std::string fromFile;  // the including file and the JSON path of the include, for messages
  std::string fromPath;
  std::size_t position = 0;  // where its objects go among the object's children
  IdScope* scope = nullptr;  // the ids its objects see and join
  int depth = 0;             // of includes and templates around it
  std::shared_ptr<LoadRemainder> remainder;
};

struct DeferredContent {
  std::vector<DeferredInclude> includes;
};

}  // namespace curbside
