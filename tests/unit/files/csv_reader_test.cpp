// The CSV reader: quoting, line ends, empty lines, a byte-order mark, the
// line numbers of records, the records that break the syntax, UTF-8, and
// records that straddle the reader's buffer.
#include "files/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/text.h"

namespace houses {
namespace {

// Each record as its fields joined by "|", with its line: "3:a|b"; a bad
// record as "3!2 <problem>" (line, field).
std::vector<std::string> read_all(const std::string& text, bool detect = false) {
  MemorySource source(text);
  CsvReader reader(source);
  // The separator has to be settled before the first next(), since it decides how that record is
  // split. The line looked at is still returned afterwards as record 1.
  if (detect) reader.detect_separator();
  CsvRecord record;
  std::vector<std::string> out;
  for (;;) {
    const CsvReader::Status status = reader.next(record);
    if (status == CsvReader::Status::kEnd) break;
    // A read error ends the loop, while a bad record does not: after kBadRecord the next call goes
    // on with the following line, so one text can give both "1!2 ..." and "2:d".
    if (status == CsvReader::Status::kReadError) {
      out.push_back("read error");
      break;
    }
    std::string line = std::to_string(record.line);
    if (status == CsvReader::Status::kBadRecord) {
      out.push_back(line + "!" + std::to_string(record.bad_field) + " " + record.problem);
      continue;
    }
    line += ":";
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      // A record of one empty field comes out as just "1:", which is what a line holding only ""
      // gives.
      line += (i ? "|" : "") + record.fields[i];
    }
    out.push_back(line);
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(CsvReader, RecordsAndFields) {
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"", {}},
      {"a,b\n", {"1:a|b"}},
      {"a,b", {"1:a|b"}},
      {"a,b\r\nc,d\r\n", {"1:a|b", "2:c|d"}},
      {"a,,b\n,\n", {"1:a||b", "2:|"}},
      {"\"a,b\",\"c\"\"d\"\n", {"1:a,b|c\"d"}},
      {"\"two\nlines\",x\ny,z\n", {"1:two\nlines|x", "3:y|z"}},
      {"\"\"\n", {"1:"}},
      {"a\n\n\r\nb\n", {"1:a", "4:b"}},
      {"\xEF\xBB\xBFname,date\n", {"1:name|date"}},
      {"Kraków,Łódź\n", {"1:Kraków|Łódź"}},
      {" a , b \n", {"1: a | b "}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_all(text), expected) << text;
}

// A first line with semicolons and no comma makes a semicolon file, as
// spreadsheets in Polish save them; anything else stays comma-separated.
TEST(CsvReader, SemicolonsFoundFromTheFirstLine) {
  // With semicolons chosen, a comma is plain data, so "1,5" stays one field, and the syntax
  // message names ; in place of the comma. The literal with the mark is split before "date"
  // because d and a are hex digits and would be taken into the \xBF escape.
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"a;b\n1,5;\"x;y\"\n", {"1:a|b", "2:1,5|x;y"}},
      {"\xEF\xBB\xBF"
       "date;lat\r\n2000-01-01;52,25\r\n",
       {"1:date|lat", "2:2000-01-01|52,25"}},
      {"a,b;c\n1;2,3\n", {"1:a|b;c", "2:1;2|3"}},  // a comma in the header: commas
      {"a,b\n1;2\n", {"1:a|b", "2:1;2"}},
      {"ab\nc;d\n", {"1:ab", "2:c;d"}},  // the first line decides
      {"a;b\n\"x\"y\n",
       {"1:a|b",
        "2!1 po zamykającym cudzysłowie może być tylko ; lub koniec "
        "wiersza"}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_all(text, true), expected) << text;
  EXPECT_EQ(read_all("a;b\n"), Lines{"1:a;b"}) << "commas unless asked to look";

  // A pipe that gives the header a byte at a time: the same separator.
  class ByteAtATime final : public ByteSource {
   public:
    // Only a view is kept, so the bytes must outlive the source; here they are string literals.
    explicit ByteAtATime(std::string_view bytes) : bytes_(bytes) {}
    long read(char* buffer, std::size_t size) override {
      // Returning 0 means the end of the input. The check comes first because front() on an empty
      // view is undefined.
      if (bytes_.empty() || size == 0) return 0;
      *buffer = bytes_.front();
      bytes_.remove_prefix(1);
      return 1;
    }

   private:
    std::string_view bytes_;
  };
  // The last text has no line end, so the search for the separator must also stop at the end of
  // the input.
  for (const char* text : {"date;time;lat\n1;2;3\n", "date,time;x\n", "date;time"}) {
    ByteAtATime source(text);
    CsvReader reader(source);
    MemorySource whole(text);
    CsvReader at_once(whole);
    EXPECT_EQ(reader.detect_separator(), at_once.detect_separator()) << text;
    CsvRecord a, b;
    // Having looked ahead, both readers must still return the header whole, split in the same way.
    EXPECT_EQ(reader.next(a), at_once.next(b)) << text;
    EXPECT_EQ(a.fields, b.fields) << text;
  }
}

TEST(CsvReader, BrokenRecordsAreSkippedToTheirLineEnd) {
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"a,b\"c\nd\n", {"1!2 cudzysłów w polu bez cudzysłowu", "2:d"}},
      {"\"a\"b,c\nd\n",
       {"1!1 po zamykającym cudzysłowie może być tylko , lub koniec wiersza", "2:d"}},
      {"x\n\"open,\nno end", {"1:x", "2!1 cudzysłów otwarty, a niezamknięty do końca pliku"}},
      {"a\rb\nc\n", {"1!1 znak CR bez LF poza cudzysłowem", "2:c"}},
      {"ok,\xC3\n", {"1!2 tekst nie jest w UTF-8"}},
      {"\xC0\xAF\nz\n", {"1!1 tekst nie jest w UTF-8", "2:z"}},
      {"\"\xED\xA0\x80\"\n", {"1!1 tekst nie jest w UTF-8"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_all(text), expected) << text;
}

// Records across the 64 KiB boundaries of the reader's buffer.
TEST(CsvReader, RecordsAcrossTheBuffer) {
  std::string text;
  Lines expected;
  for (int i = 0; i < 20000; ++i) {
    // For i = 8 the text holds "n,8""" and the field read back is n,8" with its comma and one
    // quote. The last field is 8 % 7 = 1 letter long; its changing length shifts where the
    // buffer's boundaries fall within a record.
    const std::string name = "\"n," + std::to_string(i) + "\"\"\"";
    text += name + ",1990-05-15," + std::string(i % 7, 'x') + "\r\n";
    expected.push_back(std::to_string(i + 1) + ":n," + std::to_string(i) + "\"|1990-05-15|" +
                       std::string(i % 7, 'x'));
  }
  // 4 << 16 is 262144 bytes, four buffers' worth. Should the text ever shrink below that, the test
  // stops here rather than pass without crossing enough boundaries.
  ASSERT_GT(text.size(), 4u << 16);
  EXPECT_EQ(read_all(text), expected);
}

// A record may be kLongestRecord bytes long, not one more: a longer one is
// a bad record, and the next line is read as ever.
TEST(CsvReader, RecordsAreAtMostOneMebibyte) {
  const std::string kTooLong = "!1 wiersz dłuższy niż 1 MiB (1048576 bajtów)";
  const std::size_t longest = kLongestRecord;
  // The expected messages spell out 1048576, so the constant is pinned to that number first.
  ASSERT_EQ(longest, 1u << 20);
  const std::string at_most(longest, 'x');
  // The line end does not count towards the limit: 1048576 letters and a newline still make a good
  // record.
  const std::string plain = at_most + "\nz\n";
  const Lines read = read_all(plain);
  // Must stop the test on failure, as read[0] and read[1] are used below.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].substr(0, 4), "1:xx");
  // The 2 is for the "1:" in front. Comparing sizes keeps a failure from printing a mebibyte.
  EXPECT_EQ(read[0].size(), 2 + longest);
  EXPECT_EQ(read[1], "2:z");
  struct Case {
    const char* label;
    std::string text;
    Lines expected;
  };
  // One byte too many, and that byte is itself a comma: 1048576 separators precede it, so the
  // fault lies in field 1048577.
  const std::string commas(longest + 1, ',');
  // The quotes count towards the length: one opening, 1048575 letters and one closing make 1048577
  // bytes. In "later field" the limit is passed inside the third field, hence 1!3.
  const Case cases[] = {
      {"plain", "y" + at_most + "\nz\n", {"1" + kTooLong, "2:z"}},
      {"quoted",
       std::string(1, '"').append(longest - 1, 'q').append("\"\nz\n"),
       {"1" + kTooLong, "2:z"}},
      {"later field",
       "a,b," + std::string(longest, 'x') + "\nz\n",
       {"1!3 wiersz dłuższy niż 1 MiB (1048576 bajtów)", "2:z"}},
      {"only commas",
       commas + "\nz\n",
       {"1!" + std::to_string(longest + 1) + " wiersz dłuższy niż 1 MiB (1048576 bajtów)", "2:z"}},
      {"ten of them",
       [&] {
         std::string text;
         for (int i = 0; i < 10; ++i) text += "y" + at_most + "\n";
         return text + "z\n";
       }(),
       [&] {
         Lines lines;
         for (int i = 1; i <= 10; ++i) lines.push_back(std::to_string(i) + kTooLong);
         lines.push_back("11:z");
         return lines;
       }()},
  };
  for (const Case& c : cases) {
    Lines read = read_all(c.text);
    // The longest expected line is 55 bytes, so the cut at 80 cannot hide a difference from it.
    for (std::string& line : read) line = line.substr(0, 80);  // a failure shows them short
    EXPECT_EQ(read, c.expected) << c.label;
  }
}

// Past the fields the caller keeps, a record's fields are counted only.
TEST(CsvReader, FieldsPastThoseKeptAreCountedOnly) {
  MemorySource source("a,b\n1,2,3,\"4,5\",6\nx\n,,,,,,,,,,\n");
  CsvReader reader(source);
  CsvRecord record;
  ASSERT_EQ(reader.next(record), CsvReader::Status::kRecord);
  EXPECT_EQ(record.field_count, 2u);
  // Takes effect from the next record on; the header before it was read with all its fields.
  reader.keep_fields(3);
  // The comma in "4,5" is quoted, so the first line counts 5 fields, not 6. The same record object
  // is reused, and {"x"} shows that nothing of the three fields before it is left.
  const std::vector<std::pair<std::vector<std::string>, std::size_t>> expected = {
      {{"1", "2", "3"}, 5}, {{"x"}, 1}, {{"", "", ""}, 11}};
  for (const auto& [fields, count] : expected) {
    ASSERT_EQ(reader.next(record), CsvReader::Status::kRecord);
    EXPECT_EQ(record.fields, fields);
    EXPECT_EQ(record.field_count, count);
  }
  EXPECT_EQ(reader.next(record), CsvReader::Status::kEnd);
}

// A source that gives its bytes a few at a time, as a pipe may.
class TricklingSource final : public ByteSource {
 public:
  TricklingSource(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
  long read(char* buffer, std::size_t size) override {
    // at_ never passes the size, so the subtraction cannot wrap. At the end n is 0, which tells
    // the reader that the input is over.
    const std::size_t n = std::min({size, step_, bytes_.size() - at_});
    bytes_.copy(buffer, n, at_);
    at_ += n;
    return static_cast<long>(n);
  }

 private:
  std::string bytes_;
  std::size_t step_, at_ = 0;
};

TEST(CsvReader, ByteOrderMarkAcrossReads) {
  // Steps of 1 and 2 split the three-byte mark between reads, 3 ends a read right after it, and 4
  // brings the first letter of the name along.
  for (const std::size_t step : {1, 2, 3, 4}) {
    for (const std::string& text : {std::string("\xEF\xBB\xBFname,date\nx,y\n"),
                                    std::string("\xEF\xBB"), std::string("\xEF")}) {
      SCOPED_TRACE(std::to_string(step) + " byte(s) a read, " + std::to_string(text.size()));
      TricklingSource source(text, step);
      CsvReader reader(source);
      CsvRecord record;
      const CsvReader::Status status = reader.next(record);
      if (text.size() < 3) {
        // Not a mark: bytes that are not UTF-8.
        EXPECT_EQ(status, CsvReader::Status::kBadRecord);
        continue;
      }
      ASSERT_EQ(status, CsvReader::Status::kRecord);
      EXPECT_EQ(record.fields, (std::vector<std::string>{"name", "date"}));
      ASSERT_EQ(reader.next(record), CsvReader::Status::kRecord);
      EXPECT_EQ(record.fields, (std::vector<std::string>{"x", "y"}));
    }
  }
}

// Gives one good byte, then fails on every later call, so the error strikes in the middle of a
// record.
class FailingSource final : public ByteSource {
 public:
  long read(char* buffer, std::size_t) override {
    if (calls_++ == 0) {
      buffer[0] = 'a';
      return 1;
    }
    return -1;
  }

 private:
  int calls_ = 0;
};

TEST(CsvReader, ReadErrorIsReported) {
  FailingSource source;
  CsvReader reader(source);
  CsvRecord record;
  // The "a" already read must not be passed off as a last record without a line end: an error is
  // not the end of the input.
  EXPECT_EQ(reader.next(record), CsvReader::Status::kReadError);
}

TEST(CsvReader, Utf8Validity) {
  for (const char* good : {"", "abc", "zażółć", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}) {
    EXPECT_TRUE(text::is_valid_utf8(good)) << good;
  }
  // In order: a lone continuation byte, a sequence cut off, overlong forms of two and three bytes,
  // a surrogate, a code point above U+10FFFF, a five-byte form, and a byte that UTF-8 never uses
  // after a good letter.
  for (const char* bad : {"\x80", "\xC3", "\xC0\x80", "\xE0\x80\x80", "\xED\xB0\x80",
                          "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "a\xFF"}) {
    EXPECT_FALSE(text::is_valid_utf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace houses
