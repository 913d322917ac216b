#pragma once

#include <optional>
#include <string>
#include <utility>

namespace curbside {

// The text of a pair of numbers shown every frame or step, made again only when one of them changed: a display
// rewritten sixty times a second changes its text far more rarely.
template <class Number>
class NumbersText {
 public:
  using Numbers = std::pair<Number, Number>;

  // The text of `numbers`, from `make(numbers)` when they differ from the last ones asked for.
  template <class Make>
  const std::string& of(const Numbers& numbers, const Make& make) {
    if (numbers != numbers_) {
      numbers_ = numbers;
      text_ = make(numbers);
    }
    return text_;
  }

 private:
  std::optional<Numbers> numbers_;
  std::string text_;
};

}  // namespace curbside
