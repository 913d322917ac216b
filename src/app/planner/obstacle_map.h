#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/planner/planar_pose.h"
#include "app/planner/vehicle_shape.h"

namespace curbside::app {

// A rectangle on the ground: centre, half extents along its own sideways (x) and forward (z) axes, and its yaw.
struct GroundBox {
  PlanarPose centre;
  double halfX = 0.5;  // m
  double halfZ = 0.5;  // m
};

// The directions of a box's own axes on the ground: worked out once for the many questions asked about the box.
struct GroundAxes {
  double sideX, sideZ;  // its x axis
  double fwdX, fwdZ;    // its z axis

  static GroundAxes of(double yaw) { return {std::cos(yaw), -std::sin(yaw), std::sin(yaw), std::cos(yaw)}; }
};

// The ground area a plan may use and what stands on it. Asks whether a vehicle, with a clearance all round, would
// touch anything or leave the area at a pose. Obstacles are sorted into square cells so that one question looks
// only at the few that stand near the vehicle, and each of those is ruled out by its upright bounds before the exact
// test where it can be.
//
// Lane edges (the lines along rows of cones) are not crossed, but they are not solid either: the vehicle's nose and
// tail may reach over one, as they reach between the cones at the back of a bay; what lies between its axles may not.
class ObstacleMap {
 public:
  // `area` is the ground that may be driven on (axis-aligned: its yaw is ignored). A hostile level must not make the
  // map enormous: boxes with numbers that are not finite are dropped, larger ones cut down to a size that still
  // covers the largest area, and an area that is not finite is no area at all.
  ObstacleMap(std::vector<GroundBox> obstacles, const GroundBox& area, const VehicleShape& shape, double clearance,
              std::vector<GroundBox> laneEdges = {});

  // Whether the vehicle with its rear axle at `pose` overlaps an obstacle, lays its wheelbase over a lane edge or
  // leaves the area.
  bool blocked(const PlanarPose& pose) const;
  // The same with the axes of `pose.yaw` worked out already (GroundAxes::of).
  bool blocked(const PlanarPose& pose, const GroundAxes& axes) const;
  // Whether a point on the ground lies within `distance` of an obstacle (or outside the area).
  bool near(double x, double z, double distance) const;

  // The obstacles round one spot, gathered once for the many questions a search asks about the poses there.
  class Nearby;
  // For poses whose rear axle lies within `reach` m of (x, z).
  Nearby nearby(double x, double z, double reach) const;

  // The cells to look in along one axis. Points on the lines of a grid share them: a caller that asks near() for
  // many such points works them out once per column and once per row of its grid.
  struct Span {
    int first, last;
  };
  Span columnsAround(double x, double radius) const;
  Span rowsAround(double z, double radius) const;
  // near() with the cells to look in worked out already: `columns` around x and `rows` around z, by `distance`.
  bool near(double x, double z, double distance, Span columns, Span rows) const;

  const GroundBox& area() const { return area_; }
  const VehicleShape& shape() const { return shape_; }
  const std::vector<GroundBox>& obstacles() const { return obstacles_; }

 private:
  // A box's own axes, and its half lengths along them as the separating-axis test measures them: worked out once
  // per box for the many tests it takes part in.
  struct BoxAxes {
    GroundAxes axes;
    double sideReach, fwdReach;

    static BoxAxes of(const GroundBox& box);
    static BoxAxes of(const GroundBox& box, const GroundAxes& axes);
  };
  static bool overlap(const GroundBox& a, const BoxAxes& axesA, const GroundBox& b, const BoxAxes& axesB);

  // An upright rectangle on the ground that holds a box or a point's reach, a hair wider all round.
  struct Bounds {
    double left, right, back, front;

    static Bounds around(const GroundBox& box, const GroundAxes& axes);
    bool meets(const Bounds& other) const {
      return !(other.right < left || right < other.left || other.front < back || front < other.back);
    }
  };
  // An obstacle as a cell lists it: its bounds first, for the quick look that rules most of them out.
  struct Listed {
    Bounds bounds;
    int firstColumn, firstRow;  // of the cells it is listed in
    std::uint32_t obstacle;
  };

  // The vehicle at one pose, as the questions about it need it.
  struct Placed {
    GroundBox body, wheelbase;
    const GroundAxes& axes;
    Bounds bodyBounds, wheelbaseBounds;
    // Their reaches along the vehicle's own axes: most questions find nothing near enough to test, so these wait
    // for the first box that comes near.
    mutable std::optional<BoxAxes> bodyAxes, wheelbaseAxes;

    Bounds bounds() const;  // of body and wheelbase together
  };
  Placed placed(const PlanarPose& pose, const GroundAxes& axes) const;
  bool leavesArea(const Placed& vehicle) const;
  // Whether the vehicle touches a listed box: by their bounds first, then by the separating-axis test.
  bool touches(const Placed& vehicle, const Listed& listed) const {
    const Bounds& near = listed.obstacle < solid_ ? vehicle.bodyBounds : vehicle.wheelbaseBounds;
    return near.meets(listed.bounds) && overlaps(vehicle, listed);
  }
  bool overlaps(const Placed& vehicle, const Listed& listed) const;

  // Whether `test(listed)` holds for an obstacle listed in one of the cells. An obstacle listed in several of them
  // is tested once, in the first.
  template <class Test>
  bool anyIn(Span columns, Span rows, Test&& test) const;
  int column(double x) const;
  int row(double z) const;
  std::size_t cellIndex(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }

  std::vector<GroundBox> obstacles_;  // the solid ones first, then the lane edges
  std::vector<BoxAxes> axes_;         // per obstacle
  std::size_t solid_ = 0;             // how many are solid
  GroundBox area_;
  VehicleShape shape_;
  double clearance_;
  double bodyRadius_;    // m from the middle of the body, with its clearance, to its corners
  double vehicleReach_;  // m from the rear axle to the farthest corner of the body or of the wheelbase
  double cellSize_ = 2.0;
  int columns_ = 1;
  int rows_ = 1;
  // The cells' lists one after another: cell i's are listed_[cellStarts_[i]] up to listed_[cellStarts_[i + 1]].
  std::vector<std::uint32_t> cellStarts_;
  std::vector<Listed> listed_;
};

class ObstacleMap::Nearby {
 public:
  // The map's own answer, for a pose whose rear axle lies within the reach the obstacles were gathered for.
  bool blocked(const PlanarPose& pose) const;

 private:
  friend class ObstacleMap;
  Nearby(const ObstacleMap& map, const Bounds& ground) : map_(&map), ground_(ground) {}

  const ObstacleMap* map_;
  Bounds ground_;  // that the vehicle may cover: every obstacle whose bounds meet it
  std::vector<Listed> gathered_;
};

}  // namespace curbside::app
