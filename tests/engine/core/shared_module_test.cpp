/*
 * Checks that a module which cannot be opened gives a null entry and an error that names the file,
 * both when the file is absent and when it exists but holds plain text instead of a shared object.
 */
#include "engine/core/shared_module.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace curbside::test {
namespace {

TEST(SharedModule, AMissingModuleIsNoEntryAndTheReasonNamesIt) {
  std::string error;
  EXPECT_EQ(sharedModuleEntry("curbside-nothing.so", "entry", "", error), nullptr);
  EXPECT_NE(error.find("curbside-nothing.so"), std::string::npos) << error;
}

TEST(SharedModule, AFileThatIsNoModuleIsNoEntryAndTheLoaderSaysWhy) {
  TempFolder folder;
  folder.write("curbside-broken.so", "not a shared object");
  std::string error;
  EXPECT_EQ(sharedModuleEntry("curbside-broken.so", "entry", folder.path().string(), error), nullptr);
  EXPECT_NE(error.find("curbside-broken.so"), std::string::npos) << error;
}

}  // namespace
}  // namespace curbside::test
