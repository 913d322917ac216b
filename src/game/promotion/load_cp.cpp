/*
 * Runs one promotion tile, from hidden to shown, and opens its link. onStart hides the tile, shows
 * an image the record already holds or starts a fetch for it, and fetches a missing link
 * separately. fetch stores its result through storePart in the record shared with cpManager, and
 * calls show for an image only.
 */
#include "game/promotion/load_cp.h"

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/net/http_request.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/promotion/cp_manager.h"
#include "game/promotion/links.h"

namespace curbside::game {

namespace {

// A link file written by hand or served with a line end carries blanks around the address; they are no part of it.
std::string_view withoutSurroundingBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text made of blanks only has to leave here, because substr throws when its start is npos.
  if (first == std::string_view::npos) return {};
  // For " abc\n" the first non-blank is at 1 and the last at 3, which gives a length of 3.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void LoadCp::onStart() {
  // Hiding comes first so that the tile is already out of sight on the early return below and
  // while a download runs.
  setShown(false);
  const Links* found = record();
  if (!found) {
    engine().log().warning("Promotion tile " + object().path() + " stays hidden: no promotion record at CpID " +
                           std::to_string(CpID));
    return;
  }
  if (found->CpTexture != 0)
    show(*found);
  else if (!partFailed(*found, RecordPart::Image))
    startRoutine(fetch(RecordPart::Image));
  if (found->Link.empty() && !partFailed(*found, RecordPart::Link)) startRoutine(fetch(RecordPart::Link));
}

void LoadCp::OpenLink() {
  const Links* found = record();
  if (!found) return;
  engine().log().info("link is " + found->Link);
  // Only the opened address is trimmed; the log line and the record keep the link as it was
  // downloaded.
  engine().app().openAddress(withoutSurroundingBlanks(found->Link));
}

Links* LoadCp::record() const {
  cpManager* manager = cpManager::instance();
  return manager ? manager->record(CpID) : nullptr;
}

Routine LoadCp::fetch(RecordPart part) {
  // The record is dereferenced untested, which relies on onStart having found it before starting
  // this routine.
  auto request = requestPart(engine(), *record(), part);
  co_await download(request);
  // The record is looked up again: the manager may have gone while the request ran.
  Links* found = record();
  // A failed image ends here with the tile still hidden, since storePart has marked the part and
  // returned false.
  if (!found || !storePart(engine(), *found, part, *request)) co_return;
  if (part == RecordPart::Image) show(*found);
}

void LoadCp::show(const Links& shown) {
  if (YourRawImage) YourRawImage->runtimeTexture = shown.CpTexture;
  setShown(true);
}

void LoadCp::setShown(bool shown) {
  // The button and the child are reached through the image's object, so without an image there is
  // nothing to switch. Both are optional.
  if (!YourRawImage) return;
  YourRawImage->setEnabled(shown);
  SceneObject& view = YourRawImage->object();
  if (auto* button = view.getComponent<Button>()) button->interactable = shown;
  if (!view.children().empty()) view.children().front()->setActive(shown);
}

void LoadCp::registerType(TypeRegistry& types) {
  types.add<LoadCp>("LoadCp")
      .field("CpID", &LoadCp::CpID)
      .field("YourRawImage", &LoadCp::YourRawImage)
      .operation("OpenLink", &LoadCp::OpenLink);
}

}  // namespace curbside::game
