/*
 * Turns a list of mesh parts into instanced draw calls plus one array of instance data that the
 * calls index by range. Both planners feed items to append, which extends the last batch while the
 * key stays the same; they differ only in the order they feed them. planOpaque may reorder freely
 * and groups first, while planInOrder must not.
 */
#include "engine/render/draw_batches.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace curbside {

namespace {

using BatchKey = std::tuple<std::uint32_t, std::uint32_t, unsigned, unsigned, Faces>;

template <typename Drawn>
BatchKey keyOf(const Drawn& drawn) {
  return {drawn.mesh, drawn.part, drawn.texture, drawn.features, drawn.faces};
}

void append(BatchPlan& plan, const BatchItem& item) {
  // Only the last batch is compared, so keys A, A, B, A give three batches. Its instances
  // therefore always form one unbroken range from firstInstance.
  if (plan.batches.empty() || keyOf(item) != keyOf(plan.batches.back())) {
    plan.batches.push_back({item.mesh, item.part, item.texture, item.features, item.faces,
                            static_cast<std::uint32_t>(plan.instances.size()), 0});
  }
  plan.instances.push_back(item.instance);
  ++plan.batches.back().instanceCount;
}

// Items of one key, and where the group sorts: flat groups by first appearance, the others by their nearest item.
struct Group {
  bool flat = false;
  float order = 0.f;
  std::vector<const BatchItem*> items;
};

}  // namespace

BatchPlan planOpaque(const std::vector<BatchItem>& items) {
  std::map<std::pair<bool, BatchKey>, Group> groups;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const BatchItem& item = items[index];
    Group& group = groups[{item.flat, keyOf(item)}];
    if (group.items.empty()) {
      group.flat = item.flat;
      // A flat group keeps the index of its first item; the others start at the maximum so that
      // the first distance replaces it.
      group.order = item.flat ? static_cast<float>(index) : std::numeric_limits<float>::max();
    }
    if (!item.flat) group.order = std::min(group.order, item.distance);
    group.items.push_back(&item);
  }
  std::vector<Group*> order;
  for (auto& [key, group] : groups) {
    if (!group.flat) {
      std::stable_sort(group.items.begin(), group.items.end(),
                       [](const BatchItem* a, const BatchItem* b) { return a->distance < b->distance; });
    }
    order.push_back(&group);
  }
  std::stable_sort(order.begin(), order.end(), [](const Group* a, const Group* b) {
    // False sorts before true, which puts flat groups last. With A at 9 m, B at 5 m and A at 3 m,
    // group A has order 3 and goes first: A3, A9, B5.
    return std::tie(a->flat, a->order) < std::tie(b->flat, b->order);
  });
  BatchPlan plan;
  plan.instances.reserve(items.size());
  for (const Group* group : order) {
    for (const BatchItem* item : group->items) append(plan, *item);
  }
  return plan;
}

BatchPlan planInOrder(const std::vector<BatchItem>& items) {
  BatchPlan plan;
  plan.instances.reserve(items.size());
  for (const BatchItem& item : items) append(plan, item);
  return plan;
}

}  // namespace curbside
