// A reader of CSV files as RFC 4180 describes them: fields separated by
// commas (or semicolons, as spreadsheets in Polish write them: see
// detect_separator()), records by line breaks (CR LF or LF), a field in double quotes may
// hold commas, line breaks and doubled quotes. The text must be UTF-8 (a
// byte-order mark at the start is skipped). Records are read one at a time
// from a stream of bytes, so that a file of any length needs the memory of
// one record only; a record is at most kLongestRecord bytes, and only so many
// of its fields are kept as the caller wants (keep_fields()), so that this
// memory is bounded whatever the input.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace houses {

// Where the reader's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`: the count, 0 at the end, -1 on an error
  // (the source keeps the reason).
  virtual long read(char* buffer, std::size_t size) = 0;
};

// A file descriptor as a source; errno of a failed read in error().
class DescriptorSource final : public ByteSource {
 public:
  explicit DescriptorSource(int fd) : fd_(fd) {}
  long read(char* buffer, std::size_t size) override;
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

// Bytes in memory as a source.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  long read(char* buffer, std::size_t size) override;

 private:
  std::string_view bytes_;
};

// The longest record read, in bytes from its first to its line break: a
// longer one is a bad record (the rest of its line is skipped).
inline constexpr std::size_t kLongestRecord = 1 << 20;

struct CsvRecord {
  std::vector<std::string> fields;  // unquoted, as the text holds them
  std::size_t field_count = 0;      // the record's fields, kept or not
  long line = 0;                    // line on which the record begins, from 1
  // For a record that breaks the syntax: the field (from 1) where it broke
  // and a Polish phrase saying how.
  int bad_field = 0;
  std::string problem;
};

class CsvReader {
 public:
  explicit CsvReader(ByteSource& source) : source_(source) {}

  enum class Status {
    kRecord,     // `record` holds the next record
    kBadRecord,  // the next record breaks the syntax; it is skipped up to the
                 // end of its line, `record.line`, `bad_field` and `problem` say where
    kEnd,        // no more records
    kReadError,  // the source failed
  };
  // The next record. Lines that hold nothing at all are skipped.
  Status next(CsvRecord& record);

  // Before the first record: ';' when the first line (as far as the first
  // read holds it) has semicolons and no comma, and from then on fields are
  // separated by semicolons; ',' otherwise.
  char detect_separator();

  // From now on at most `most` fields of a record are kept (the others are
  // read and counted in field_count only).
  void keep_fields(std::size_t most) { most_fields_ = most; }

 private:
  // The next byte, or -1 at the end (-2 after a read error).
  int peek();
  void advance() {
    ++position_;
    ++record_bytes_;
  }
  bool fill();
  // Reads until `count` bytes are in the buffer from position_ on, or the
  // source ends. False if they are not.
  bool have(std::size_t count);
  Status fail(CsvRecord& record, int field, const char* problem);

  ByteSource& source_;
  char buffer_[1 << 16];
  std::size_t position_ = 0, length_ = 0;
  bool at_end_ = false, read_failed_ = false, started_ = false;
  long line_ = 1;
  char separator_ = ',';
  bool skip_line_ = false;  // the rest of a bad record's line is still to skip
  std::size_t most_fields_ = static_cast<std::size_t>(-1);
  std::size_t record_bytes_ = 0;  // of the record being read
};

}  // namespace houses
