/*
 * Checks the text that sums up a run's outcome and the hash for comparing runs. The text holds the
 * vehicle's pose, the score and the saved preferences, with positions rounded to whole millimetres
 * so that smaller differences leave the hash alone.
 */
#include "app/driver/run_hash.h"

#include <gmock/gmock.h>

#include "driver_fixture.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

class RunHashTest : public DriverFixture {};

TEST_F(RunHashTest, NamesTheVehiclePoseInWholeUnitsAndTheSavedEntries) {
  loadDrivingScene();
  object("car").transform().setPosition({1.2345f, 0.05f, -3.f});
  engine().preferences().setInt("unlockedLevels", 2);
  engine().preferences().save();
  const std::string text = app::runHashText(engine());
  // 1.2345 m is 1234.5 mm and rounds to 1235; 0.05 m gives 50 and -3 m gives -3000.
  EXPECT_THAT(text, HasSubstr("vehicle car 1235 50 -3000 0 0 0\n"));
  EXPECT_THAT(text, HasSubstr("score none\n")) << "no gameplay manager in this scene";
  EXPECT_THAT(text, HasSubstr(R"(saved {"unlockedLevels":{"int":2}})"));
  EXPECT_EQ(app::runHash(engine()).size(), 16u);
}

TEST_F(RunHashTest, ChangesWithThePoseAndWithTheSavedEntriesAndNothingElse) {
  loadDrivingScene();
  const std::string first = app::runHash(engine());
  EXPECT_EQ(app::runHash(engine()), first);
  engine().preferences().setInt("unlockedLevels", 2);
  EXPECT_EQ(app::runHash(engine()), first) << "only what a save made durable counts";
  engine().preferences().save();
  const std::string saved = app::runHash(engine());
  EXPECT_NE(saved, first);
  // 0.4 mm rounds to 0, the z the car started with, while the 2 mm below changes the text.
  object("car").transform().setPosition({0.f, 0.05f, 0.0004f});
  EXPECT_EQ(app::runHash(engine()), saved) << "below a millimetre";
  object("car").transform().setPosition({0.f, 0.05f, 0.002f});
  EXPECT_NE(app::runHash(engine()), saved);
}

TEST_F(RunHashTest, PrintsAsAValue) {
  loadDrivingScene();
  EXPECT_EQ(runScript("print hash"), 0);
  // Hashing again after the script gives the printed value only because printing alters nothing
  // that is hashed.
  EXPECT_TRUE(logged("test.scn:1: hash = " + app::runHash(engine())));
}

}  // namespace
}  // namespace curbside::test
