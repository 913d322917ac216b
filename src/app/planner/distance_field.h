#pragma once

#include <limits>
#include <vector>

#include "app/planner/obstacle_map.h"

namespace curbside::app {

// How far a point is from the goal over the ground when the vehicle could move sideways as freely as forward:
// the length of the shortest way around obstacles on a grid, never longer than any real path. Together with the
// length of the way that ignores obstacles but respects the turning circle it tells the planner how far a pose
// still is, so that it explores toward the goal around walls instead of into them.
//
// The grid is worked out from the goal outward only as far as it is asked: a search that finds its way early asks
// for the cells near the goal, and the rest of its area is never looked at. Cells are taken in bands of distance a
// little narrower than a cell: a step to a neighbour is never shorter than a cell, so a cell's way is known once
// every nearer band is done, and the cells of one band can be taken in any order. A cell's distance, once known, is
// the one a grid worked out whole would hold: the shortest way to each cell does not depend on the order cells are
// taken in.
class DistanceField {
 public:
  // `clearance` m: cells this close to an obstacle cannot be crossed. `map` must outlive the field.
  DistanceField(const ObstacleMap& map, double goalX, double goalZ, double clearance);

  // m from (x, z) to the goal; negative where the goal cannot be reached from.
  double at(double x, double z) const;

 private:
  enum class Cell : char { Unknown, Open, Closed };
  struct Entry {
    double distance;
    int cell;
  };

  int cellOf(double x, double z) const;
  // Whether the cell can be crossed, looked up on the map the first time it is asked.
  bool open(int cell) const {
    const Cell known = cells_[static_cast<std::size_t>(cell)];
    return known == Cell::Unknown ? lookUp(cell) : known != Cell::Closed;
  }
  bool lookUp(int cell) const;
  long bandOf(double distance) const { return static_cast<long>(distance / band_); }
  // Whether the cell's way is known: it is reached, and every band up to its own is done.
  bool known(std::size_t cell) const { return distances_[cell] < kUnreached && bandOf(distances_[cell]) < done_; }
  // Takes the nearest band that is not done: its cells' ways are known; their neighbours' may shrink.
  void takeNextBand() const;

  static constexpr double kUnreached = std::numeric_limits<double>::infinity();
  // A step reaches at most two bands on (a diagonal is 1.42 cells), so three bands are open at once.
  static constexpr int kOpenBands = 3;

  const ObstacleMap* map_;
  double clearance_;
  double left_ = 0.0;
  double bottom_ = 0.0;
  double cell_ = 0.5;
  int columns_ = 1;
  int rows_ = 1;
  int stride_ = 3;  // cells from one row to the next: the grid has a closed border all round, never crossed
  int goal_ = -1;
  double band_ = 0.5;                          // m of distance per band: a hair less than a cell
  std::vector<ObstacleMap::Span> mapColumns_;  // per column of the grid, the map's cells around it
  std::vector<ObstacleMap::Span> mapRows_;     // per row
  // Worked out as far as asked: at() stays a question, the answers it finds are kept.
  mutable std::vector<Cell> cells_;
  mutable std::vector<double> distances_;         // infinite until reached
  mutable std::vector<Entry> bands_[kOpenBands];  // the cells reached in each open band, by band % kOpenBands
  mutable long done_ = 0;                         // bands done
  mutable std::size_t waiting_ = 0;               // entries in the open bands
};

}  // namespace curbside::app
