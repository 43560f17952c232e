/*
 * Turns CSV births into chart records. read_header must succeed before convert runs: it maps each
 * field to its column, settles whether decimal commas are read, and makes sure the atlas can be
 * read if places are used. convert then lays each row's cells over the defaults, fills gaps from
 * the place, and has the result checked as a birth record. The records gather in one text buffer
 * that is handed to the sink in pieces. With time windows, births first wait in a group and are
 * computed together, still in input order.
 */
#include "cuspreport/batch_rows.h"

#include <algorithm>
#include <optional>

#include "chart/chart.h"
#include "cuspreport/place_lookup.h"
#include "cuspreport/polish_count.h"
#include "cuspreport/window_charts.h"
#include "streams/diagnostics.h"

namespace houses::cuspreport {
namespace {

// Output is handed on in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 16;
// Births whose windows are computed together, by every processor: enough to
// keep them all busy, few enough to keep memory small.
constexpr std::size_t kWindowBirths = 1024;

// The values written with a decimal point, which a semicolon file writes
// with a comma.
bool takes_decimal_comma(Field field) {
  // The other fields keep their commas, since in a name or a place a comma is part of the text.
  return field == Field::kLon || field == Field::kLat || field == Field::kZone ||
         field == Field::kTime;
}

std::string allowed_columns() {
  std::string names;
  for (std::string_view name : kFieldNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

}  // namespace

// `where` goes through echoed() once here, so the messages use where_ as it stands. `defaults`
// holds views, so the text behind them must outlive this object.
BatchRows::BatchRows(ByteSource& input, std::string where, Format format, bool with_dwady,
                     BirthFields defaults, bool with_planets, aspects::Orbs orbs)
    : reader_(input),
      where_(echoed(where)),
      format_(format),
      with_dwady_(with_dwady),
      with_planets_(with_planets),
      orbs_(orbs),
      defaults_(defaults) {
  // Zero is a real column index, so the zeroed array would map every field to the first column.
  columns_.fill(-1);
  // A header of more columns than there are names has one that is unknown
  // or repeated among the first of them.
  reader_.keep_fields(kFieldCount + 1);
}

// Fields count from 1. With the header "date,time", field 2 gives "time", while field 3 is past
// the header and gives "3".
std::string BatchRows::column_name(int field) const {
  if (field >= 1 && static_cast<std::size_t>(field) <= header_.size()) return header_[field - 1];
  return std::to_string(field);
}

std::string BatchRows::row_message(long line, std::string_view column,
                                   std::string_view problem) const {
  std::string text = where_ + ", wiersz " + std::to_string(line);
  if (!column.empty()) {
    text += ", kolumna ";
    text += column;
  }
  text += ": ";
  text += problem;
  return text;
}

// Call it before convert, which fixes the contents of the records at its start. It turns the
// planets on even if the constructor was told to leave them out.
void BatchRows::add_time_windows(std::optional<double> uncertainty_minutes) {
  with_windows_ = true;
  with_planets_ = true;
  uncertainty_minutes_ = uncertainty_minutes;
}

BatchRows::Status BatchRows::read_header() {
  // Spreadsheets in Polish separate by semicolons and write decimal commas.
  decimal_commas_ = reader_.detect_separator() == ';';
  CsvRecord record;
  switch (reader_.next(record)) {
    case CsvReader::Status::kReadError:
      return Status::kReadError;
    case CsvReader::Status::kEnd:
      message_ = where_ + ": brak wiersza nagłówka z nazwami kolumn (" + allowed_columns() + ")";
      return Status::kUsageError;
    case CsvReader::Status::kBadRecord:
      // header_ is still empty here, so the field can only be named by its number.
      message_ = row_message(record.line, std::to_string(record.bad_field), record.problem);
      return Status::kUsageError;
    case CsvReader::Status::kRecord:
      break;
  }
  header_ = record.fields;
  // A row is split no further than a field past the header's count.
  reader_.keep_fields(header_.size() + 1);
  for (std::size_t i = 0; i < header_.size(); ++i) {
    const std::optional<Field> field = field_named(header_[i]);
    if (!field) {
      message_ = row_message(
          record.line, "",
          "nieznana kolumna \"" + echoed(header_[i]) + "\"; dozwolone: " + allowed_columns());
      return Status::kUsageError;
    }
    // A reference into columns_, so the test sees what an earlier header cell stored. In
    // "date,time,date" the third cell finds 0 already there and is refused as repeated.
    int& column = columns_[static_cast<int>(*field)];
    if (column >= 0) {
      message_ = row_message(record.line, "", "kolumna \"" + echoed(header_[i]) + "\" powtórzona");
      return Status::kUsageError;
    }
    column = static_cast<int>(i);
  }
  // A place can supply zone, lon and lat, so the header may then lack them. A row whose place is
  // empty is still checked by itself in birth_record_from.
  const bool places = columns_[static_cast<int>(Field::kPlace)] >= 0 || defaults_[Field::kPlace];
  for (Field required : {Field::kDate, Field::kTime, Field::kZone, Field::kLon, Field::kLat}) {
    if (places && required != Field::kDate && required != Field::kTime) continue;
    if (columns_[static_cast<int>(required)] < 0 && !defaults_[required]) {
      message_ = where_ + ": brak kolumny " + std::string(kFieldNames[static_cast<int>(required)]) +
                 " i opcji " + option_name(required) +
                 (required == Field::kDate || required == Field::kTime
                      ? std::string()
                      : " (albo kolumny place lub opcji --place)");
      return Status::kUsageError;
    }
  }
  // convert dereferences run_atlas() with no test of its own and relies on this one.
  if (places && run_atlas() == nullptr) return Status::kAtlasError;
  return Status::kDone;
}

BatchRows::Status BatchRows::convert(ByteSink& out,
                                     const std::function<void(const std::string&)>& report) {
  std::string text;
  // The buffer is below kFlushSize before each record is added, so any record shorter than
  // kFlushSize fits without a reallocation.
  text.reserve(2 * kFlushSize);
  const ChartContents contents{with_dwady_, with_planets_, with_windows_,
                               uncertainty_minutes_.has_value()};
  append_records_header(text, format_, contents);
  // With the windows, births wait here to be computed together.
  std::vector<BirthRecord> waiting;
  // Charts pair with births by index, so `waiting` must not change between the computing and the
  // writing. What is left in `text` below kFlushSize stays for the next group or the final write.
  // False means the sink failed.
  auto write_waiting = [&] {
    const std::vector<Chart> charts = window_charts(waiting, uncertainty_minutes_, orbs_);
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      append_record(text, format_, waiting[i], charts[i], contents);
      ++written_;
      if (text.size() >= kFlushSize) {
        if (!out.write(text)) return false;
        text.clear();
      }
    }
    waiting.clear();
    return true;
  };

  CsvRecord record;
  for (;;) {
    const CsvReader::Status status = reader_.next(record);
    if (status == CsvReader::Status::kEnd) break;
    // `text` and `waiting` are dropped here, though earlier pieces may already be in the sink; the
    // caller must not commit them.
    if (status == CsvReader::Status::kReadError) return Status::kReadError;
    if (status == CsvReader::Status::kBadRecord) {
      report(row_message(record.line, column_name(record.bad_field), record.problem) +
             "; wiersz pominięty");
      ++skipped_;
      continue;
    }
    // Equal counts also keep record.fields[column] in range below, as every mapped column is less
    // than header_.size().
    if (record.field_count != header_.size()) {
      report(row_message(record.line, "",
                         count_text(static_cast<long>(record.field_count), "pole", "pola", "pól") +
                             ", a nagłówek ma " + std::to_string(header_.size()) +
                             "; wiersz pominięty"));
      ++skipped_;
      continue;
    }

    // An empty cell counts as not given: the option's value, or the default.
    BirthFields fields = defaults_;
    // `fields` only views the cells of `record`, so it is good until the next reader_.next. The
    // comma is replaced in the cell itself before the view is taken; values from options are not
    // altered.
    for (int i = 0; i < kFieldCount; ++i) {
      const int column = columns_[i];
      if (column < 0 || record.fields[column].empty()) continue;
      std::string& value = record.fields[column];
      if (decimal_commas_ && takes_decimal_comma(static_cast<Field>(i))) {
        std::replace(value.begin(), value.end(), ',', '.');
      }
      fields.values[i] = value;
    }
    // A place gives what neither a cell nor an option does: the longitude,
    // the latitude and the clock.
    std::optional<PlaceFields> place;
    if (fields[Field::kPlace]) {
      auto found = look_up_place(*run_atlas(), *fields[Field::kPlace]);
      if (const PlaceRefusal* refusal = std::get_if<PlaceRefusal>(&found)) {
        report(row_message(record.line, "place", refusal->reason + "; wiersz pominięty"));
        ++skipped_;
        continue;
      }
      // `place` is declared outside this block because `fields` points into it and
      // birth_record_from reads it later. The move has to come before those pointers are taken.
      place = std::move(std::get<PlaceFields>(found));
      if (!fields[Field::kLon]) fields[Field::kLon] = place->lon;
      if (!fields[Field::kLat]) fields[Field::kLat] = place->lat;
      fields.place = &place->on_map;
    }
    auto birth = birth_record_from(fields);
    if (const FieldError* error = std::get_if<FieldError>(&birth)) {
      // An error without a given text means a missing value. Summer gets a longer message because
      // it is needed only with a zone given as a number.
      report(row_message(
          record.line, kFieldNames[static_cast<int>(error->field)],
          (error->given ? wrong_value_text(*error->given, error->what)
           : error->field == Field::kSummer
               ? "brak wartości; " + error->what + " (kolumna summer lub opcja --summer)"
               : std::string("brak wartości")) +
              "; wiersz pominięty"));
      ++skipped_;
      continue;
    }
    if (place) {
      std::vector<std::string>& notes = std::get<BirthRecord>(birth).notes;
      // The place's notes go ahead of those birth_record_from made.
      notes.insert(notes.begin(), place->notes.begin(), place->notes.end());
      std::get<BirthRecord>(birth).place = place->place;
    }
    const BirthRecord& chart_birth = std::get<BirthRecord>(birth);
    if (with_windows_) {
      // Copied, because `birth` ends with this pass of the loop.
      waiting.push_back(chart_birth);
      // Skipped rows do not count towards a group: 2500 good births are computed as 1024, 1024
      // and, after the loop, 452.
      if (waiting.size() >= kWindowBirths && !write_waiting()) return Status::kWriteError;
      continue;
    }
    // A CSV row without dwady or planets shows only the cusps of the division.
    const bool cusps_alone = format_ == Format::kCsv && !with_dwady_ && !with_planets_;
    // add_planets always gets a chart from compute_chart, since with_planets_ rules out
    // cusps_alone.
    Chart chart = cusps_alone ? compute_cusps(chart_birth) : compute_chart(chart_birth);
    if (with_planets_) add_planets(chart, orbs_);
    append_record(text, format_, chart_birth, chart, contents);
    ++written_;
    if (text.size() >= kFlushSize) {
      if (!out.write(text)) return Status::kWriteError;
      text.clear();
    }
  }
  // The last group must be added to `text` before the final write, which also sends the header
  // when there were no rows.
  if (!waiting.empty() && !write_waiting()) return Status::kWriteError;
  if (!out.write(text)) return Status::kWriteError;
  return Status::kDone;
}

}  // namespace houses::cuspreport
