// The temporary name beside a file that is replaced, for names of every
// length.
#include "files/posix/replacement_path.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <set>
#include <string>

#include "text/text.h"

namespace houses {
namespace {

// Checks temporary_name on short targets and on targets whose file name is close to NAME_MAX. Each
// case asks for the names of four attempts, takes off the expected suffix of process id and
// attempt number, and compares the stem that remains with the target. The length rules apply to
// the last path component, which base_name cuts out; a path without a slash is taken whole.
std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// False if the text ends inside a character or a continuation byte is missing.
bool is_whole_utf8(const std::string& text) {
  for (std::size_t k = 0; k < text.size();) {
    const int length = text::utf8_length(static_cast<unsigned char>(text[k]));
    for (int j = 1; j < length; ++j) {
      if (k + j >= text.size() ||
          !text::is_utf8_continuation(static_cast<unsigned char>(text[k + j]))) {
        return false;
      }
    }
    k += static_cast<std::size_t>(length);
  }
  return true;
}

TEST(TemporaryName, StaysWithinTheLongestFileNameAndUnique) {
  const std::string pid = std::to_string(getpid());
  std::string polish;
  // With a four-digit pid the suffix takes 8 bytes and leaves 247 of 255. That is odd, so a cut by
  // bytes alone would split a letter; 246 is the longest whole stem.
  for (int k = 0; k < 127; ++k) polish += "ą";  // 254 bytes
  const struct {
    const char* name;
    std::string target;
    std::string expected_first;  // for attempt 0; empty: only the rules below
  } cases[] = {
      {"short", "domy_60.txt", "domy_60.txt.tmp" + pid},
      {"in a directory", "/tmp/x/dwady.txt", "/tmp/x/dwady.txt.tmp" + pid},
      {"250 bytes", "d/" + std::string(250, 'a'), ""},
      {"255 bytes", std::string(255, 'b'), ""},
      {"254 bytes of two-byte letters", polish, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> names;
    for (int attempt : {0, 1, 2, 99}) {
      const std::string name = temporary_name(c.target, attempt);
      names.insert(name);
      EXPECT_LE(base_name(name).size(), static_cast<std::size_t>(NAME_MAX)) << name;
      EXPECT_TRUE(is_whole_utf8(base_name(name))) << name;
      std::string suffix = ".tmp" + pid;
      if (attempt > 0) suffix += '-' + std::to_string(attempt);
      EXPECT_TRUE(name.ends_with(suffix)) << name;
      const std::string stem = name.substr(0, name.size() - suffix.size());
      EXPECT_TRUE(c.target.starts_with(stem)) << "the stem is the start of the target's name";
      // The comparison yields 1 or 0: long targets must keep more than 200 bytes, short ones only
      // a stem that is not empty.
      EXPECT_GT(base_name(stem).size(), 200u * (c.target.size() > 200))
          << "shortened no more than needed";
    }
    EXPECT_EQ(names.size(), 4u) << "each attempt has a name of its own";
    if (!c.expected_first.empty()) {
      EXPECT_EQ(temporary_name(c.target, 0), c.expected_first);
    }
  }
}

}  // namespace
}  // namespace houses
