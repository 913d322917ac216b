#include "engine/render/draw_batches.h"

#include <gtest/gtest.h>

#include <tuple>

namespace curbside {
namespace {

// An item whose instance carries its `tag` in the model's translation, to follow it through the plan.
BatchItem item(std::uint32_t mesh, unsigned texture, float distance, float tag, bool flat = false) {
  BatchItem item;
  item.mesh = mesh;
  item.texture = texture;
  item.distance = distance;
  item.flat = flat;
  item.instance.model[3].x = tag;
  return item;
}

std::vector<float> tags(const BatchPlan& plan) {
  std::vector<float> order;
  for (const InstanceData& instance : plan.instances) order.push_back(instance.model[3].x);
  return order;
}

using Shape = std::tuple<std::uint32_t, unsigned, std::uint32_t, std::uint32_t>;  // mesh, texture, first, count

std::vector<Shape> shapes(const BatchPlan& plan) {
  std::vector<Shape> out;
  for (const DrawBatch& b : plan.batches) out.emplace_back(b.mesh, b.texture, b.firstInstance, b.instanceCount);
  return out;
}

TEST(DrawBatchesTest, OpaqueCopiesOfOnePartAndTextureShareOneDrawNearestFirst) {
  // Eighty cones and three cars in a busy lot come down to one draw each, whatever their order in the scene.
  std::vector<BatchItem> items{item(3, 7, 30.f, 1), item(5, 9, 12.f, 2), item(3, 7, 8.f, 3),
                               item(5, 9, 40.f, 4), item(3, 7, 20.f, 5), item(5, 9, 25.f, 6)};
  const BatchPlan plan = planOpaque(items);
  EXPECT_EQ(shapes(plan), (std::vector<Shape>{{3, 7, 0, 3}, {5, 9, 3, 3}}));  // the cones hold the nearest copy
  EXPECT_EQ(tags(plan), (std::vector<float>{3, 5, 1, 2, 6, 4}));
}

TEST(DrawBatchesTest, TheSameMeshWithAnotherTextureOrPartIsAnotherDraw) {
  BatchItem glass = item(5, 9, 2.f, 3);
  glass.part = 1;
  const BatchPlan plan = planOpaque({item(0, 7, 1.f, 1), item(0, 8, 3.f, 2), glass, item(0, 7, 4.f, 4)});
  ASSERT_EQ(plan.batches.size(), 3u);
  EXPECT_EQ(tags(plan), (std::vector<float>{1, 4, 3, 2}));
  EXPECT_EQ(plan.batches[1].part, 1u);
}

TEST(DrawBatchesTest, CopiesThatNeedAnotherShaderOrOtherFacesAreAnotherDraw) {
  // A glossy copy takes another program, a mirrored copy the other winding: one draw cannot serve them with the rest.
  BatchItem glossy = item(0, 7, 2.f, 2), mirrored = item(0, 7, 3.f, 3), plain = item(0, 7, 4.f, 4);
  glossy.features = 2;
  mirrored.faces = Faces::FrontMirrored;
  for (BatchItem* closed : {&glossy, &plain}) closed->faces = Faces::Front;
  BatchItem twin = item(0, 7, 1.f, 1);
  twin.faces = Faces::Front;
  const BatchPlan plan = planOpaque({plain, mirrored, glossy, twin});
  ASSERT_EQ(plan.batches.size(), 3u);
  EXPECT_EQ(tags(plan), (std::vector<float>{1, 4, 2, 3}));
  EXPECT_EQ(plan.batches[0].faces, Faces::Front);
  EXPECT_EQ(plan.batches[1].features, 2u);
  EXPECT_EQ(plan.batches[2].faces, Faces::FrontMirrored);
  EXPECT_EQ(planInOrder({twin, glossy, plain}).batches.size(), 3u);
}

TEST(DrawBatchesTest, FlatSurfacesComeAfterEverythingStandingOnThemInTheirGivenOrder) {
  // The ground is nearest the eye (it lies under it) yet hidden wherever something stands, so it goes last; the
  // road on it keeps its place after the ground although it is farther.
  const BatchPlan plan =
      planOpaque({item(1, 7, 0.5f, 1, true), item(1, 8, 9.f, 2, true), item(0, 7, 15.f, 3), item(1, 7, 0.2f, 4, true)});
  EXPECT_EQ(tags(plan), (std::vector<float>{3, 1, 4, 2}));
  EXPECT_EQ(shapes(plan), (std::vector<Shape>{{0, 7, 0, 1}, {1, 7, 1, 2}, {1, 8, 3, 1}}));
}

TEST(DrawBatchesTest, BlendedSurfacesKeepTheirOrderAndMergeOnlyNeighbours) {
  const BatchPlan plan = planInOrder({item(1, 7, 9.f, 1), item(1, 7, 8.f, 2), item(1, 8, 7.f, 3), item(1, 7, 6.f, 4)});
  EXPECT_EQ(tags(plan), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(shapes(plan), (std::vector<Shape>{{1, 7, 0, 2}, {1, 8, 2, 1}, {1, 7, 3, 1}}));
}

TEST(DrawBatchesTest, NothingToDrawIsAnEmptyPlan) {
  EXPECT_TRUE(planOpaque({}).batches.empty());
  EXPECT_TRUE(planInOrder({}).instances.empty());
}

}  // namespace
}  // namespace curbside
