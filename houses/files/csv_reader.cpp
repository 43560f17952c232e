#include "files/csv_reader.h"

#include <errno.h>

#include <cstring>

#include "files/input_file.h"
#include "text/text.h"

namespace houses {

long DescriptorSource::read(char* buffer, std::size_t size) {
  const long n = read_input(fd_, buffer, size);
  if (n < 0) error_ = errno;
  return n;
}

long MemorySource::read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, bytes_.size());
  std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return static_cast<long>(n);
}

bool CsvReader::fill() {
  if (at_end_) return false;
  const long n = source_.read(buffer_, sizeof buffer_);
  if (n <= 0) {
    at_end_ = true;
    read_failed_ = n < 0;
    return false;
  }
  position_ = 0;
  length_ = static_cast<std::size_t>(n);
  return true;
}

bool CsvReader::have(std::size_t count) {
  while (length_ - position_ < count) {
    if (at_end_) return false;
    const std::size_t kept = length_ - position_;
    std::memmove(buffer_, buffer_ + position_, kept);
    position_ = 0;
    length_ = kept;
    const long n = source_.read(buffer_ + kept, sizeof buffer_ - kept);
    if (n <= 0) {
      at_end_ = true;
      read_failed_ = n < 0;
      return false;
    }
    length_ += static_cast<std::size_t>(n);
  }
  return true;
}

int CsvReader::peek() {
  if (position_ == length_ && !fill()) return read_failed_ ? -2 : -1;
  return static_cast<unsigned char>(buffer_[position_]);
}

CsvReader::Status CsvReader::fail(CsvRecord& record, int field, const char* problem) {
  record.bad_field = field;
  record.problem = problem;
  // The next record starts on a line of its own: the rest of this one is
  // skipped when it is asked for, so that a header that is bad is known at
  // once, however long its line.
  skip_line_ = true;
  return Status::kBadRecord;
}

char CsvReader::detect_separator() {
  if (started_) return separator_;
  // The whole first line, as far as the buffer holds it: a pipe may give it
  // in pieces.
  while (std::memchr(buffer_ + position_, '\n', length_ - position_) == nullptr &&
         length_ - position_ < sizeof buffer_ && have(length_ - position_ + 1)) {
  }
  if (peek() >= 0) {
    const std::string_view start(buffer_ + position_, length_ - position_);
    const std::string_view first_line = start.substr(0, start.find('\n'));
    if (first_line.find(';') != std::string_view::npos &&
        first_line.find(',') == std::string_view::npos) {
      separator_ = ';';
    }
  }
  return separator_;
}

CsvReader::Status CsvReader::next(CsvRecord& record) {
  record.fields.clear();
  record.field_count = 0;
  record.bad_field = 0;
  record.problem.clear();

  while (skip_line_) {
    const int c = peek();
    if (c == -2) return Status::kReadError;
    if (c == -1) break;
    advance();
    if (c == '\n') {
      ++line_;
      skip_line_ = false;
    }
  }
  skip_line_ = false;

  if (!started_) {
    started_ = true;
    // A byte-order mark, which some editors put at the start of UTF-8; its
    // bytes may come in more than one read (a pipe).
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    if (peek() == 0xEF && have(3) && std::memcmp(buffer_ + position_, kMark, 3) == 0) {
      position_ += 3;
    }
  }
  // Lines with nothing on them.
  for (;;) {
    int c = peek();
    if (c == '\r') {
      advance();
      c = peek();
      if (c != '\n') {
        record.line = line_;
        return fail(record, 1, "znak CR bez LF poza cudzysłowem");
      }
    }
    if (c != '\n') break;
    advance();
    ++line_;
  }
  record.line = line_;
  const int first = peek();
  if (first == -2) return Status::kReadError;
  if (first == -1) return Status::kEnd;

  static constexpr const char* kTooLong = "wiersz dłuższy niż 1 MiB (1048576 bajtów)";
  record_bytes_ = 0;
  std::string ignored;  // a field beyond those kept
  for (;;) {
    ++record.field_count;
    if (record.fields.size() < most_fields_) record.fields.emplace_back();
    const bool kept = record.fields.size() == record.field_count;
    std::string& field = kept ? record.fields.back() : ignored;
    field.clear();
    const int field_number = static_cast<int>(record.field_count);
    int c = peek();
    if (c == '"') {
      // A quoted field: up to the quote that is not doubled.
      advance();
      for (;;) {
        c = peek();
        if (c == -2) return Status::kReadError;
        if (c == -1) {
          return fail(record, field_number, "cudzysłów otwarty, a niezamknięty do końca pliku");
        }
        advance();
        if (c == '"') {
          if (peek() != '"') break;
          advance();
        } else if (c == '\n') {
          ++line_;
        }
        if (record_bytes_ > kLongestRecord) return fail(record, field_number, kTooLong);
        field += static_cast<char>(c);
      }
      c = peek();
      if (c != separator_ && c != '\n' && c != '\r' && c != -1 && c != -2) {
        return fail(record, field_number,
                    separator_ == ';'
                        ? "po zamykającym cudzysłowie może być tylko ; lub koniec wiersza"
                        : "po zamykającym cudzysłowie może być tylko , lub koniec wiersza");
      }
    } else {
      // A plain field: up to a comma or the end of the line.
      for (;;) {
        c = peek();
        if (c == separator_ || c == '\n' || c == '\r' || c < 0) break;
        if (c == '"') return fail(record, field_number, "cudzysłów w polu bez cudzysłowu");
        // Copy the run of ordinary bytes at once.
        std::size_t end = position_;
        while (end < length_ && buffer_[end] != separator_ && buffer_[end] != '\n' &&
               buffer_[end] != '\r' && buffer_[end] != '"') {
          ++end;
        }
        field.append(buffer_ + position_, end - position_);
        record_bytes_ += end - position_;
        position_ = end;
        if (record_bytes_ > kLongestRecord) return fail(record, field_number, kTooLong);
      }
    }
    if (record_bytes_ > kLongestRecord) return fail(record, field_number, kTooLong);
    if (!text::is_valid_utf8(field)) return fail(record, field_number, "tekst nie jest w UTF-8");
    if (c == -2) return Status::kReadError;
    if (c == separator_) {
      advance();
      if (record_bytes_ > kLongestRecord) return fail(record, field_number, kTooLong);
      continue;
    }
    if (c == '\r') {
      advance();
      if (peek() != '\n') return fail(record, field_number, "znak CR bez LF poza cudzysłowem");
    }
    if (peek() == '\n') {
      advance();
      ++line_;
    }
    return Status::kRecord;
  }
}

}  // namespace houses
