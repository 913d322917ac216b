#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/comparison.h"
#include "app/scenario/scenario_words.h"
#include "engine/core/argument.h"

namespace curbside {
class Engine;
struct TypeInfo;
}  // namespace curbside

namespace curbside::app {

class ScenarioLanguage;

// A registered type and a member name, as in `GamePlayManager.nextLevel`.
struct TypeMember {
  const TypeInfo* type = nullptr;
  std::string member;
};

// The words after a command's keyword, read left to right by the command's parser. Every reader takes words and
// throws ScenarioError, naming what it wanted and what it found, when they do not fit.
class ScenarioArguments {
 public:
  ScenarioArguments(const ScenarioLanguage& language, std::vector<Word> words);

  const ScenarioLanguage& language() const { return language_; }
  Engine& engine() const;

  bool empty() const { return at_ == words_.size(); }
  // `what` names the wanted word in the error: "an object path".
  const Word& next(std::string_view what);
  std::string word(std::string_view what) { return next(what).text; }
  double number(std::string_view what);
  // A number of seconds, 0 or more.
  double seconds();
  // The bare word `keyword`, as in `for` or `within`.
  void expect(std::string_view keyword);
  // An operation's argument: true or false, a whole number, a number with a dot, or "quoted text".
  Argument argument();
  // `Type.member` with Type registered; whether the member exists is for the caller to say.
  TypeMember typeMember(std::string_view what);
  // KEYWORD and its words, through the language's value parsers.
  ValueQuery value();
  // VALUE OP LITERAL; a literal is a number when it reads as one, else text ("quoted" text is always text). The
  // ordering operators need a number literal.
  Comparison comparison();
  // Throws on any word left over.
  void finish() const;

 private:
  // The words read since `from`, as written.
  std::string writtenSince(std::size_t from) const;

  const ScenarioLanguage& language_;
  std::vector<Word> words_;
  std::size_t at_ = 0;
};

}  // namespace curbside::app
