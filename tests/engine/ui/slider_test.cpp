/*
 * Sets values on a Slider and checks both what it reads back and what it tells its onValueChanged
 * binding. A Volume component on another object receives the notifications and keeps them in
 * order. Limits and rounding apply before the new value is compared with the old one, so a
 * different input does not always mean a notification.
 */
#include "engine/ui/slider.h"

#include <gmock/gmock.h>

#include "engine/audio/register_audio_types.h"
#include "engine/core/type_builder.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Volume : public Behaviour {
 public:
  // A list and not just the last level, so a repeated or unwanted notification shows up too.
  std::vector<float> heard;
  void setLevel(float level) { heard.push_back(level); }
  static void registerType(TypeRegistry& types) {
    types.add<Volume>("Volume").operation("setLevel", &Volume::setLevel);
  }
};

class SliderTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerAudioTypes(types);
    registerUiTypes(types);
    Volume::registerType(types);
  }
  // The scene asks for 25 with a maximum of 10, so the slider starts out reading 10. A test calls
  // this itself because wholeNumbers is written into the scene text before loading.
  void load(bool wholeNumbers) {
    loadScene("Options", R"({"objects": [
      {"id": "music", "name": "Music", "components": [{"type": "Volume"}]},
      {"name": "Slider", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "value": 25,
        "wholeNumbers": )" + std::string(wholeNumbers ? "true" : "false") +
                             R"(, "onValueChanged": [{"target": {"ref": "music"}, "operation": "setLevel"}]}]}
    ]})");
    slider = scene().find("Slider")->getComponent<Slider>();
    volume = scene().find("Music")->getComponent<Volume>();
  }

  Slider* slider = nullptr;
  Volume* volume = nullptr;
};

struct ValueCase {
  const char* label;
  bool wholeNumbers;
  float set;
  float read;
};

class SliderValueTest : public SliderTest, public ::testing::WithParamInterface<ValueCase> {};

// No row ends at the starting value of 10, so each one is a change and must be heard exactly once,
// already limited and rounded.
TEST_P(SliderValueTest, KeepsTheValueWithinItsLimitsAndSteps) {
  const ValueCase& value = GetParam();
  load(value.wholeNumbers);
  slider->setValue(value.set);
  EXPECT_FLOAT_EQ(slider->value(), value.read);
  EXPECT_THAT(volume->heard, ElementsAre(value.read));
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where plain rounding up would
// give 3 and 4.
const ValueCase kValues[] = {
    {"BelowTheMinimum", false, -3.f, 0.f}, {"Fraction", false, 2.25f, 2.25f},
    {"RoundsToWhole", true, 3.4f, 3.f},    {"HalfGoesToEvenDown", true, 2.5f, 2.f},
    {"HalfGoesToEvenUp", true, 3.5f, 4.f}, {"WholeBelowTheMinimum", true, -0.4f, 0.f},
};

INSTANTIATE_TEST_SUITE_P(Sliders, SliderValueTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SliderTest, LoadedValueReadsWithinTheLimitsWithoutNotifying) {
  load(false);
  EXPECT_FLOAT_EQ(slider->value(), 10.f);
  EXPECT_THAT(volume->heard, IsEmpty());
}

// From 10, setting 4 is a change. 4.2 rounds to 4 and is none, 30 is limited to 10 and is a
// change, and the last 10 is none.
TEST_F(SliderTest, NotifiesOnlyWhenTheValueChanges) {
  load(true);
  slider->setValue(4.f);
  slider->setValue(4.2f);
  slider->setValue(30.f);
  slider->setValue(10.f);
  EXPECT_THAT(volume->heard, ElementsAre(4.f, 10.f));
}

}  // namespace
}  // namespace curbside::test
