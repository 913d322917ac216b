/*
 * Reads a command's words through one cursor, at_, which next() alone advances. The other readers
 * draw from next(), so running out of words is reported in one place, and they check a word's form
 * before using it. value() passes this same object on to a value parser, which takes its own words
 * and leaves the cursor where comparison() expects the operator. finish() comes last and refuses
 * what nobody read.
 */
#include "app/scenario/scenario_arguments.h"

#include <charconv>
#include <cmath>

#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/type_registry.h"

namespace curbside::app {

namespace {

// from_chars stops at the first character that does not fit, so the end pointer must be compared
// too: "12" reads as an int, "12x" and "1.5" do not. A number out of range fails through the error
// code.
template <class T>
bool readWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  return !text.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

// Returns the error instead of throwing it, so that call sites say `throw` and visibly end there.
ScenarioError unexpected(std::string_view what, const Word& word) {
  return ScenarioError("expected " + std::string(what) + ", got '" + word.written() + "'");
}

}  // namespace

ScenarioArguments::ScenarioArguments(const ScenarioLanguage& language, std::vector<Word> words)
    : language_(language), words_(std::move(words)) {}

Engine& ScenarioArguments::engine() const { return language_.engine(); }

// The reference points into words_, which does not change after construction, so a caller may keep
// it while reading further words.
const Word& ScenarioArguments::next(std::string_view what) {
  if (empty()) throw ScenarioError("expected " + std::string(what) + " at the end of the line");
  return words_[at_++];
}

double ScenarioArguments::number(std::string_view what) {
  const Word& word = next(what);
  const ScenarioValue value = ScenarioValue::fromWord(word.text);
  if (word.quoted || !value.isNumber()) throw unexpected(what, word);
  return value.asNumber();
}

double ScenarioArguments::seconds() {
  const Word& word = next("seconds");
  const ScenarioValue value = ScenarioValue::fromWord(word.text);
  if (word.quoted || !value.isNumber() || value.asNumber() < 0.0) throw unexpected("seconds (0 or more)", word);
  return value.asNumber();
}

void ScenarioArguments::expect(std::string_view keyword) {
  const Word& word = next("'" + std::string(keyword) + "'");
  if (word.quoted || word.text != keyword) throw unexpected("'" + std::string(keyword) + "'", word);
}

// The order of the tests decides the kind: quoted "true" is text, bare true is a bool, 3 is an int
// because int is tried first, and 3.5 falls through to float.
Argument ScenarioArguments::argument() {
  const Word& word = next("an argument");
  if (word.quoted) return word.text;
  if (word.text == "true" || word.text == "false") return word.text == "true";
  int whole = 0;
  if (readWhole(word.text, whole)) return whole;
  float real = 0.f;
  // Requiring a dot keeps 3000000000, too big for an int, from quietly becoming a float, and
  // refuses 1e5 and inf as well.
  if (word.text.find('.') != std::string::npos && readWhole(word.text, real) && std::isfinite(real)) return real;
  throw unexpected("an argument (true, false, a whole number, a number with a dot or \"quoted text\")", word);
}

TypeMember ScenarioArguments::typeMember(std::string_view what) {
  const Word& word = next(what);
  const std::size_t dot = word.text.find('.');
  // Both sides of the first dot must be non-empty: ".x" and "X." are refused, and "A.b.c" gives
  // type "A" with member "b.c".
  if (word.quoted || dot == std::string::npos || dot == 0 || dot + 1 == word.text.size()) throw unexpected(what, word);
  const std::string typeName = word.text.substr(0, dot);
  const TypeInfo* type = engine().types().find(typeName);
  if (!type) throw ScenarioError("unknown type '" + typeName + "'");
  return TypeMember{type, word.text.substr(dot + 1)};
}

ValueQuery ScenarioArguments::value() {
  // Remembered before the keyword is read, so that the description covers the keyword and however
  // many words its parser goes on to take.
  const std::size_t from = at_;
  const Word& keyword = next("a value");
  if (keyword.quoted) throw unexpected("a value", keyword);
  ValueReader read = language_.valueSource(keyword.text)(*this);
  return ValueQuery{writtenSince(from), std::move(read)};
}

Comparison ScenarioArguments::comparison() {
  Comparison comparison;
  comparison.value = value();
  const Word& op = next("a comparison (== != < <= > >=)");
  const auto parsedOp = compareOpNamed(op.quoted ? "" : op.text);
  if (!parsedOp) throw unexpected("a comparison (== != < <= > >=)", op);
  comparison.op = *parsedOp;
  const Word& literal = next("a value to compare with");
  comparison.expected = literal.quoted ? ScenarioValue::text(literal.text) : ScenarioValue::fromWord(literal.text);
  // Checked here so that a line such as `pref currency < abc` is refused with the script's other
  // bad lines, before anything runs.
  if (ordersNumbers(comparison.op) && !comparison.expected.isNumber()) {
    throw ScenarioError(std::string(nameOf(comparison.op)) + " compares numbers; '" + literal.written() +
                        "' is not a number");
  }
  comparison.expectedWritten = literal.written();
  return comparison;
}

void ScenarioArguments::finish() const {
  if (!empty()) throw ScenarioError("unexpected '" + words_[at_].written() + "'");
}

// Covers the words from `from` up to but not including at_: with from 0 and at_ 2, words 0 and 1
// are joined by a single space, whatever spacing the line had.
std::string ScenarioArguments::writtenSince(std::size_t from) const {
  std::string written;
  for (std::size_t i = from; i < at_; ++i) written += (i == from ? "" : " ") + words_[i].written();
  return written;
}

}  // namespace curbside::app
