#pragma once

#include <vector>

namespace curbside {

class ContactTracker;
struct JointBreak;

// Sends the step's reports to behaviours, in this order: trigger exits, trigger enters, trigger stays, contact
// begins, joint breaks. Before every single call it checks that the pair is still alive, so a callback may
// deactivate or destroy anything.
void dispatchReports(ContactTracker& tracker, const std::vector<JointBreak>& breaks);

}  // namespace curbside
