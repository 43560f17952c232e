// Fuzz target: arbitrary bytes as a batch file. The CSV reader must end,
// give UTF-8 fields and lines that never go back; the batch must write one
// well-formed JSON line per chart it counts, and report every row it skips.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cuspreport/batch_rows.h"
#include "files/csv_reader.h"
#include "files/text_stream.h"
#include "text/text.h"

namespace {

using namespace houses;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void check_reader(std::string_view text) {
  MemorySource source(text);
  CsvReader reader(source);
  CsvRecord record;
  long previous_line = 0;
  for (std::size_t records = 0;; ++records) {
    if (records > text.size() + 1) fail("more records than bytes");
    const CsvReader::Status status = reader.next(record);
    if (status == CsvReader::Status::kEnd) break;
    if (status == CsvReader::Status::kReadError) fail("read error from memory");
    if (record.line <= previous_line) fail("a record that does not start on a later line");
    previous_line = record.line;
    if (status == CsvReader::Status::kBadRecord) {
      if (record.problem.empty() || record.bad_field < 1) fail("bad record without its place");
      continue;
    }
    for (const std::string& field : record.fields) {
      if (!text::is_valid_utf8(field)) fail("field that is not UTF-8");
    }
  }
}

// The same bytes a few at a time, as a pipe may give them.
class TricklingSource final : public ByteSource {
 public:
  explicit TricklingSource(std::string_view bytes) : bytes_(bytes) {}
  long read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, bytes_.size(), std::size_t{1} + bytes_.size() % 3});
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return static_cast<long>(n);
  }

 private:
  std::string_view bytes_;
};

// Read whole and read a few bytes at a time keeping two fields, the records
// agree: the same lines, statuses and field counts, the kept fields the
// first of them.
void check_reads_agree(std::string_view text) {
  MemorySource whole_source(text);
  TricklingSource trickle_source(text);
  CsvReader whole(whole_source), trickled(trickle_source);
  // The separator found from the first line does not depend on the pieces.
  if (whole.detect_separator() != trickled.detect_separator())
    fail("pieces find another separator");
  trickled.keep_fields(2);
  CsvRecord a, b;
  for (;;) {
    const CsvReader::Status status = whole.next(a);
    if (trickled.next(b) != status) fail("reads in pieces give another status");
    if (status == CsvReader::Status::kEnd) break;
    if (a.line != b.line || a.field_count != b.field_count) fail("reads in pieces disagree");
    if (status != CsvReader::Status::kRecord) continue;
    if (a.field_count != a.fields.size()) fail("a field not kept without a limit");
    if (b.fields.size() != std::min<std::size_t>(2, a.fields.size())) fail("kept too many");
    for (std::size_t i = 0; i < b.fields.size(); ++i) {
      if (a.fields[i] != b.fields[i]) fail("a kept field differs");
    }
  }
}

void check_batch(std::string_view text) {
  MemorySource source(text);
  cuspreport::BatchRows rows(source, "fuzz", cuspreport::Format::kJson, false, {});
  const auto status = rows.read_header();
  if (status == cuspreport::BatchRows::Status::kUsageError) {
    if (rows.message().empty()) fail("usage error without a message");
    return;
  }
  // A place column with no atlas to look it up in (the message is out).
  if (status == cuspreport::BatchRows::Status::kAtlasError) return;
  if (status != cuspreport::BatchRows::Status::kDone) fail("header not read from memory");
  StringSink out;
  long reported = 0;
  if (rows.convert(out, [&](const std::string& message) {
        if (message.empty()) fail("empty row message");
        ++reported;
      }) != cuspreport::BatchRows::Status::kDone) {
    fail("batch not converted from memory");
  }
  if (reported != rows.skipped()) fail("skipped rows not all reported");
  long lines = 0;
  std::size_t start = 0;
  while (start < out.text.size()) {
    const std::size_t end = out.text.find('\n', start);
    if (end == std::string::npos) fail("JSON line without its line break");
    if (nlohmann::json::parse(out.text.substr(start, end - start), nullptr, false).is_discarded()) {
      fail("JSON line that does not parse");
    }
    ++lines;
    start = end + 1;
  }
  if (lines != rows.written()) fail("JSON lines and charts do not match");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_reader(text);
  check_reads_agree(text);
  check_batch(text);
  return 0;
}
