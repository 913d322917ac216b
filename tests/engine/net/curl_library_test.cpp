#include "engine/net/curl_library.h"

#include <gmock/gmock.h>

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

struct UnusableLibrary {
  const char* name;
  const char* file;
  const char* reason;  // a part of the error
};

// A library that is not there, and one that is there but is not libcurl.
constexpr UnusableLibrary kUnusable[] = {
    {"Missing", "libcurbside-no-such-library.so.9", "libcurbside-no-such-library.so.9"},
    {"NotCurl", "libm.so.6", "libm.so.6 has no curl_global_init"},
};

class UnusableCurlLibrary : public ::testing::TestWithParam<UnusableLibrary> {};

TEST_P(UnusableCurlLibrary, IsRefusedWithItsReason) {
  std::string error;
  EXPECT_EQ(loadCurlLibrary(GetParam().file, error), nullptr);
  EXPECT_THAT(error, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Table, UnusableCurlLibrary, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurlLibraryTest, TheSystemsLibraryIsLoadedOnceAndWorks) {
  std::string error;
  const CurlLibrary* curl = curlLibrary(error);
  ASSERT_NE(curl, nullptr) << error;
  EXPECT_EQ(curlLibrary(error), curl);
  // A call through the looked-up functions reaches libcurl itself.
  EXPECT_STREQ(curl->easyStrerror(CURLE_OK), "No error");
  CURLU* url = curl->url();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(curl->urlSet(url, CURLUPART_URL, "https://example.com/a", 0), CURLUE_OK);
  char* host = nullptr;
  ASSERT_EQ(curl->urlGet(url, CURLUPART_HOST, &host, 0), CURLUE_OK);
  EXPECT_STREQ(host, "example.com");
  curl->free(host);
  curl->urlCleanup(url);
}

}  // namespace
}  // namespace curbside::test
