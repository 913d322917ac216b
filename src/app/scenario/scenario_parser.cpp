/*
 * Turns script text into numbered steps without running any of them. The first word of each line
 * picks a command parser, and the remaining words become the ScenarioArguments it reads. Errors
 * are gathered over the whole text and thrown together at the end, so a Scenario that is returned
 * has no refused line in it.
 */
#include "app/scenario/scenario_parser.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"

namespace curbside::app {

namespace {

// `words` must not be empty; parseScenario skips blank lines before calling.
std::unique_ptr<ScenarioStep> parseLine(std::vector<Word> words, const ScenarioLanguage& language) {
  // A copy, because the erase below moves the next word into this place.
  const Word keyword = words.front();
  if (keyword.quoted) throw ScenarioError("a line starts with a command, not '" + keyword.written() + "'");
  const auto& parser = language.command(keyword.text);
  words.erase(words.begin());
  ScenarioArguments arguments(language, std::move(words));
  auto step = parser(arguments);
  // Leftover words can be told only once the parser has taken its own.
  arguments.finish();
  return step;
}

}  // namespace

Scenario parseScenario(std::string_view text, std::string sourceName, const ScenarioLanguage& language) {
  Scenario scenario{std::move(sourceName), {}};
  std::string errors;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines are skipped, so numbers match the file as an editor shows it.
    ++number;
    // getline removes just the "\n", and the file is read in binary mode, so a "\r\n" ending
    // leaves its "\r" here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      std::vector<Word> words = splitWords(line);
      if (!words.empty()) scenario.lines.push_back({number, parseLine(std::move(words), language)});
    } catch (const ScenarioError& error) {
      errors += (errors.empty() ? "" : "\n") + scenario.source + ":" + std::to_string(number) + ": " + error.what();
    }
  }
  if (!errors.empty()) throw ScenarioError(errors);
  return scenario;
}

Scenario readScenarioFile(const std::filesystem::path& file, const ScenarioLanguage& language) {
  // The error_code overload makes a failed lookup return false instead of throwing a
  // filesystem_error, which callers expecting ScenarioError would miss.
  std::error_code ignored;
  std::ifstream in(file, std::ios::binary);
  if (!std::filesystem::is_regular_file(file, ignored) || !in) {
    throw ScenarioError(file.string() + ": cannot read the scenario file");
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw ScenarioError(file.string() + ": cannot read the scenario file");
  return parseScenario(text, file.string(), language);
}

}  // namespace curbside::app
