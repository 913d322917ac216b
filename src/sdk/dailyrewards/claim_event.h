#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace curbside::sdk {

// The daily rewards' claim event: its handlers receive the claimed day of the calendar (from 1), in the order
// they subscribed.
class ClaimEvent {
 public:
  using Handler = std::function<void(int day)>;
  using Subscription = std::uint64_t;

  Subscription subscribe(Handler handler);
  // An id that is not subscribed (any more) is ignored.
  void unsubscribe(Subscription subscription);
  std::size_t handlerCount() const { return handlers_.size(); }

  // Calls the handlers subscribed when the event is raised; one may subscribe or unsubscribe while it runs.
  void raise(int day) const;

 private:
  std::vector<std::pair<Subscription, Handler>> handlers_;
  Subscription next_ = 1;
};

}  // namespace curbside::sdk
