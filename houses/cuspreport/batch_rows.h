// The rows of a batch turned into charts: the header read and checked, then
// every row read, checked, computed and written as one JSON line or one CSV
// row, in input order. A wrong row is reported and skipped. Nothing is held
// beyond one row and a piece of output, whatever the number of rows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "cuspreport/birth_fields.h"
#include "cuspreport/options.h"
#include "files/csv_reader.h"
#include "files/text_stream.h"

namespace houses::cuspreport {

class BatchRows {
 public:
  //  input       the CSV text
  //  where       how the input is named in messages ("births.csv")
  //  format      json or csv
  //  defaults    values for the columns the file does not have
  //  with_planets  the bodies with their houses and dwady in every record,
  //                and their aspects within orbs
  BatchRows(ByteSource& input, std::string where, Format format, bool with_dwady,
            BirthFields defaults, bool with_planets = false, aspects::Orbs orbs = {});

  // Every record also with its time windows (and so its planets), the
  // placements marked against `uncertainty_minutes` when given.
  void add_time_windows(std::optional<double> uncertainty_minutes);

  enum class Status { kDone, kUsageError, kReadError, kWriteError, kAtlasError };

  // Reads the header, its separator (',' or ';') found from it. kUsageError
  // (with message()) for an empty input, an unknown or repeated column, or a
  // required value that neither a column nor an option gives; kAtlasError
  // (after its message) when places are to be looked up and the atlas
  // cannot be read.
  Status read_header();

  // Converts every row into `out` (the CSV header first); calls `report`
  // with the message of each row that is wrong.
  Status convert(ByteSink& out, const std::function<void(const std::string&)>& report);

  const std::string& message() const { return message_; }
  long written() const { return written_; }
  long skipped() const { return skipped_; }

 private:
  // The message of a wrong row, from its line on.
  std::string row_message(long line, std::string_view column, std::string_view problem) const;
  std::string column_name(int field) const;

  CsvReader reader_;
  std::string where_;
  Format format_;
  bool with_dwady_;
  bool with_planets_;
  aspects::Orbs orbs_;
  bool with_windows_ = false;
  std::optional<double> uncertainty_minutes_;
  BirthFields defaults_;
  std::vector<std::string> header_;
  std::array<int, kFieldCount> columns_{};  // the column of each field, -1 for none
  bool decimal_commas_ = false;             // a semicolon file: 21,5 is 21.5
  std::string message_;
  long written_ = 0, skipped_ = 0;
};

}  // namespace houses::cuspreport
