#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"
#include "game/promotion/record_part.h"

namespace curbside {
class Image;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

struct Links;

// One promotion tile of a menu: it shows the image of record `CpID` of the promotion manager in `YourRawImage`
// and opens the record's link when its button asks. The tile is hidden until the image is there: the image
// disabled, the button on the image's object not interactable, the object's first child inactive. Showing sets the
// image and turns all three on.
//
// At first activation the tile hides itself. A record that already holds its image (a later visit to the menu)
// shows at once; otherwise the tile downloads the image itself, and it downloads the link when the record has none
// yet: one request each, never retried, even while the manager is fetching the same resources. A part whose download
// failed earlier in the run (the tile's own or the manager's) is not requested again. The tile never
// watches the record, so an image the manager stores later shows from the next visit on. Without a manager, or
// with a `CpID` outside its records, the tile stays hidden and says so on the console.
class LoadCp : public Behaviour {
 public:
  int CpID = 0;             // index of this tile's record in the manager's `_links`
  Ref<Image> YourRawImage;  // carries the tile's button, and a first child shown with the image

  void onStart() override;

  // Logs "link is " followed by the record's link, then hands the link to the application's address opener, which
  // opens only web and store addresses: a link that has not arrived yet (empty) is refused there.
  void OpenLink();

  static void registerType(TypeRegistry& types);

 private:
  Links* record() const;
  Routine fetch(RecordPart part);
  void show(const Links& record);
  void setShown(bool shown);
};

}  // namespace curbside::game
