/*
 * Runs a two-state loop in which each state shows its colour and then schedules the other by name.
 * With the default times one full cycle takes 8 + 8 = 16 s.
 */
#include "game/world/traffic/signal_timer.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/world/traffic/signal_light.h"

namespace curbside::game {

void SignalTimer::onStart() { startGreen ? turnGreen() : turnRed(); }

void SignalTimer::turnGreen() {
  show(true);
  // The name is one of the operations listed in registerType.
  callLater("turnRed", greenSeconds);
}

void SignalTimer::turnRed() {
  show(false);
  callLater("turnGreen", redSeconds);
}

void SignalTimer::show(bool green) {
  green ? signal->greenSignOn() : signal->redSignOn();
  // Either lamp may be left unset; the signal is told all the same.
  if (greenLamp) greenLamp->setActive(green);
  if (redLamp) redLamp->setActive(!green);
}

void SignalTimer::registerType(TypeRegistry& types) {
  types.add<SignalTimer>("SignalTimer")
      .field("signal", &SignalTimer::signal)
      .field("redLamp", &SignalTimer::redLamp)
      .field("greenLamp", &SignalTimer::greenLamp)
      .field("redSeconds", &SignalTimer::redSeconds)
      .field("greenSeconds", &SignalTimer::greenSeconds)
      .field("startGreen", &SignalTimer::startGreen)
      .operation("turnGreen", &SignalTimer::turnGreen)
      .operation("turnRed", &SignalTimer::turnRed);
}

}  // namespace curbside::game
