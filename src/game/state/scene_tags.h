#pragma once

// The tags that game code compares, listed once like the preferences keys. Scene data spells them; these names
// say what each one means in play.
namespace curbside::game::tags {

inline constexpr const char* kPlayer = "Player";  // the player's vehicle and its colliders
// What an object carries when it was never tagged, and what a player collider wears while it is out of play
// (during a rewind, or an obstacle that has already cost its heart).
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kTraffic = "Enemy";       // traffic vehicles and their stop sensors
inline constexpr const char* kObstacle = "obstacle";   // an obstacle that still costs a heart on contact
inline constexpr const char* kMenuMusic = "Music";     // the menu music object that survives scene loads
inline constexpr const char* kRaiseBarrier = "pole";   // a barrier trigger that raises the barrier
inline constexpr const char* kLowerBarrier = "pole2";  // a barrier trigger that lowers it again

// Kinds of zone of a DestinationPoint.
inline constexpr const char* kFinalBay = "End";
inline constexpr const char* kHandOverBay = "checkPoint";
inline constexpr const char* kStopPoint = "Hazard";
inline constexpr const char* kLeftTurn = "Left";
inline constexpr const char* kRightTurn = "Right";
inline constexpr const char* kSignalZone = "Signal";

// The stop by a trash can where the garbage truck parks for its pick-up (a ParkedActions trigger).
inline constexpr const char* kPickUpStop = "PickUp";

}  // namespace curbside::game::tags
