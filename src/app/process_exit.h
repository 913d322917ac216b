#pragma once

namespace curbside::app {

// Ends the process with `code` once an orderly quit has saved everything, without freeing the scenes object by
// object: the system takes the memory back at once, where the teardown of a level (its objects and the loader's
// parsed scene files) costs a quarter of a headless level's run and most of the time after its last frame. Nothing
// is lost: saved data is written and closed by the quit, and the console is flushed here. A sanitizer build returns
// instead and tears everything down as usual, so that its checkers see the whole teardown.
void endProcessAfterQuit(int code);

}  // namespace curbside::app
