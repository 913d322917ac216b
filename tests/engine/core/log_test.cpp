/*
 * Checks that a logged text is stored with its control characters written out as \x and two hex
 * digits, while ordinary text, including UTF-8 beyond ASCII, is kept byte for byte.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace curbside {
namespace {

struct PrintableCase {
  const char* name;
  std::string text;
  std::string shown;
};

class PrintableLineTest : public ::testing::TestWithParam<PrintableCase> {};

// Text from a download or a data file reaches the console: it may neither forge a line nor drive the terminal.
TEST_P(PrintableLineTest, ControlCharactersAreEscapedAndTheRestKept) {
  Log log;
  // With echo off, the check relies on the stored history alone.
  log.setEcho(false);
  log.info(GetParam().text);
  EXPECT_EQ(log.history().back().text, GetParam().shown);
}

// The text with a NUL is given its length of 10, since a C string would end after "route". The C1
// literal is split because "31" would otherwise be read as more hex digits of \x9b; its two bytes
// form one control character, and both are escaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableLineTest,
    ::testing::Values(PrintableCase{"Plain", "link is https://a.example/x?y=1", "link is https://a.example/x?y=1"},
                      PrintableCase{"ForgedLine", "ok\nerror: forged", "ok\\x0Aerror: forged"},
                      PrintableCase{"TitleEscape", "\x1b]0;owned\x07 tile", "\\x1B]0;owned\\x07 tile"},
                      PrintableCase{"CarriageReturnAndDelete", "a\rb\x7f", "a\\x0Db\\x7F"},
                      PrintableCase{"NulInside", std::string("route\0name", 10), "route\\x00name"},
                      PrintableCase{"C1ControlInUtf8",
                                    "x\xc2\x9b"
                                    "31m",
                                    "x\\xC2\\x9B31m"},
                      PrintableCase{"OtherUtf8Kept", "Caf\xc3\xa9 \xe2\x82\xac", "Caf\xc3\xa9 \xe2\x82\xac"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside
