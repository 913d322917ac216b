/*
 * Checks that key names and keys map one to one, by feeding each name in the printed list back
 * through the lookup, and that a lookup needs the exact spelling.
 */
#include "app/scenario/key_names.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace curbside::app {
namespace {

TEST(KeyNames, EveryKeyHasExactlyOneName) {
  std::vector<int> namesPerKey(static_cast<std::size_t>(Key::Count), 0);
  std::string list = keyNameList();
  for (std::size_t start = 0; start < list.size();) {
    // The last name has no separator after it, so find gives npos and min cuts it to the list's
    // end.
    const std::size_t end = std::min(list.find(", ", start), list.size());
    const auto key = keyNamed(list.substr(start, end - start));
    ASSERT_TRUE(key) << list.substr(start, end - start);
    ++namesPerKey[static_cast<std::size_t>(*key)];
    start = end + 2;
  }
  // A 0 is a key without a name, a 2 a key with two.
  EXPECT_THAT(namesPerKey, ::testing::Each(1));
}

TEST(KeyNames, UsesTheKeyNamesExactly) {
  EXPECT_EQ(keyNamed("W"), Key::W);
  EXPECT_EQ(keyNamed("Space"), Key::Space);
  EXPECT_EQ(keyNamed("Escape"), Key::Escape);
  EXPECT_EQ(keyNamed("Left"), Key::Left);
  EXPECT_EQ(keyNamed("Digit3"), Key::Digit3);
  EXPECT_EQ(keyNamed("F12"), Key::F12);
  EXPECT_FALSE(keyNamed("w"));
  EXPECT_FALSE(keyNamed("Enter"));
  EXPECT_FALSE(keyNamed(""));
}

}  // namespace
}  // namespace curbside::app
