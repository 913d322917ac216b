/*
 * Checks that an engine's texture store keeps images under distinct, nonzero ids and that a
 * removed id finds nothing, even after another image is added.
 */
#include "engine/net/texture_store.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

class TextureStoreTest : public EngineFixture {};

// The red byte comes first, so pixels[0] tells which image a lookup returned.
DecodedImage onePixel(std::uint8_t red) { return {1, 1, {red, 0, 0, 255}}; }

TEST_F(TextureStoreTest, EachEngineHasOneStore) { EXPECT_EQ(&TextureStore::of(engine()), &TextureStore::of(engine())); }

TEST_F(TextureStoreTest, ImagesAreFoundByTheirIdUntilRemoved) {
  TextureStore& store = TextureStore::of(engine());
  const int first = store.add(onePixel(1));
  const int second = store.add(onePixel(2));
  EXPECT_NE(first, 0);
  EXPECT_NE(first, second);
  ASSERT_NE(store.find(second), nullptr);
  EXPECT_EQ(store.find(second)->pixels[0], 2);

  store.remove(first);
  EXPECT_EQ(store.find(first), nullptr);
  EXPECT_EQ(store.find(second)->pixels[0], 2);
  EXPECT_EQ(store.find(0), nullptr);
}

TEST_F(TextureStoreTest, RemovedIdsAreNotReused) {
  TextureStore& store = TextureStore::of(engine());
  const int removed = store.add(onePixel(1));
  store.remove(removed);
  // If the freed id came back, a holder of the old id would find the new image instead of null.
  EXPECT_NE(store.add(onePixel(2)), removed);
  EXPECT_EQ(store.find(removed), nullptr);
}

}  // namespace
}  // namespace curbside::test
