#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "sdk/dailyrewards/claim_event.h"
#include "sdk/dailyrewards/daily_reward.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::sdk {

class RewardClock;

// The daily prize: a calendar of rewards, the rule of which day is due, and the claim event that pays it.
//
// Days of the calendar are numbered from 1 (`rewards` entry 0 is day 1). One claim is possible per local calendar
// date of RewardClock. The first claim ever pays day 1; a claim on the date right after the previous claim pays
// the following day, and after the last day the calendar starts again at day 1. When a whole date has passed
// without a claim (a missed day) the calendar also starts again at day 1. With the clock set back to before the
// last claim's date, nothing is due until the date after that claim.
//
// A claim is only made while the claim event has a handler: with nobody to pay it, the day stays due rather than
// being used up for nothing.
//
// Saved entries, in the engine's preferences store (saved at each claim):
//   "dailyRewards.lastClaimDate"  int, RewardClock::today() of the last claim; missing: never claimed
//   "dailyRewards.lastClaimedDay" int, the day of the calendar that claim paid
//
// The first component loaded while none is live becomes `instance` until it is destroyed; a second copy loaded
// meanwhile is not reachable through it.
class DailyRewards : public Behaviour {
 public:
  static constexpr std::string_view kLastClaimDateKey = "dailyRewards.lastClaimDate";
  static constexpr std::string_view kLastClaimedDayKey = "dailyRewards.lastClaimedDay";

  static inline Ref<DailyRewards> instance;

  std::vector<DailyReward> rewards;

  ClaimEvent& claimEvent() { return claimEvent_; }
  const ClaimEvent& claimEvent() const { return claimEvent_; }

  // The reward of a day from 1; a day outside the calendar throws std::out_of_range.
  const DailyReward& rewardOf(int day) const;
  // The day a claim now would pay, or 0 when nothing is due (or the calendar is empty).
  int dueDay() const;
  // Days of the current run already claimed: those before the due day, or up to the last claim while none is due.
  int daysClaimedInRun() const;
  // Until the next date that makes a reward due; 0 while one is due or the calendar is empty.
  std::int64_t secondsUntilNextReward() const;

  // Records the claim of the due day, raises the claim event with it and saves the preferences store. False, and
  // nothing changes, when nothing is due or nobody handles the event.
  bool claim();

  void onLoad() override;
  void onDestroy() override;

  static void registerType(TypeRegistry& types);

 private:
  struct LastClaim {
    std::int64_t date;
    int day;
  };

  std::optional<LastClaim> lastClaim() const;
  RewardClock& clock() const;

  ClaimEvent claimEvent_;
};

}  // namespace curbside::sdk
