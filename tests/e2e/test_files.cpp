// The file helpers of the end-to-end tests, the same on every system.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_program.h"

namespace houses::testing {

std::vector<std::string> TempDir::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration promises no order, and the tests compare this list with a fixed vector.
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_file(const std::string& path) {
  // Binary mode keeps CR LF as stored. A file that cannot be opened reads as empty text, not as an
  // error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Steps over the CR LF: "a\r\nb" gives "a", start 3, then "b", start 6, which ends the loop. A
    // CR LF at the very end adds no empty line.
    start = end + 2;
  }
  return lines;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // Advancing by one counts overlapping matches too: "aa" stands twice in "aaa".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

}  // namespace houses::testing
