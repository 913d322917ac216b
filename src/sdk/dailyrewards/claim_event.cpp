/*
 * Keeps claim handlers in subscription order under ids that count up from 1, and calls them with
 * the claimed day.
 */
#include "sdk/dailyrewards/claim_event.h"

#include <algorithm>

namespace curbside::sdk {

ClaimEvent::Subscription ClaimEvent::subscribe(Handler handler) {
  const Subscription subscription = next_++;
  handlers_.emplace_back(subscription, std::move(handler));
  return subscription;
}

void ClaimEvent::unsubscribe(Subscription subscription) {
  std::erase_if(handlers_, [subscription](const auto& entry) { return entry.first == subscription; });
}

void ClaimEvent::raise(int day) const {
  // Looping over a copy stays valid when a handler changes the list; a handler unsubscribed during
  // the raise is still called this time.
  const auto handlers = handlers_;
  for (const auto& [subscription, handler] : handlers) handler(day);
}

}  // namespace curbside::sdk
