// From a chart's format to its writer: the one place that knows which
// writer makes which form.
#include <optional>
#include <string>

#include "chart/chart.h"
#include "chart/detail/chart_csv.h"
#include "chart/detail/chart_json.h"
#include "chart/detail/chart_svg.h"
#include "chart/detail/report_text.h"

namespace houses {

// Sends a chart to the code that makes its format, by one of two routes. write_chart puts text,
// JSON, CSV and SVG into a sink, while render_chart hands back PNG and PDF as a rendering. Only
// CSV gets a header, kept apart from the record so that many rows can share one.
void append_records_header(std::string& text, ChartFormat format, const ChartContents& contents) {
  if (format == ChartFormat::kCsv) {
    append_csv_header(text, contents.dwady, contents.planets, contents.windows,
                      contents.uncertainty);
  }
}

void append_record(std::string& text, ChartFormat format, const BirthRecord& birth,
                   const Chart& chart, const ChartContents& contents) {
  if (format == ChartFormat::kJson) {
    append_chart_json(text, birth, chart);
    // append_chart_json adds no line break, so this one keeps each record on its own line.
    text += '\n';
  } else if (format == ChartFormat::kCsv) {
    // The row takes its planet columns from the chart but the header from contents.planets; unless
    // they agree, values shift under wrong names.
    append_chart_csv(text, birth, chart, contents.dwady);
  }
}

bool write_chart(ByteSink& sink, ChartFormat format, const BirthRecord& birth, const Chart& chart,
                 const ChartContents& contents) {
  switch (format) {
    case ChartFormat::kText: {
      TextStream domy_plik(sink);
      write_report(domy_plik, birth, chart);
      return domy_plik.flush();
    }
    case ChartFormat::kJson:
    case ChartFormat::kCsv: {
      std::string text;
      append_records_header(text, format, contents);
      append_record(text, format, birth, chart, contents);
      return sink.write(text);
    }
    case ChartFormat::kSvg:
      return write_chart_svg(sink, birth, chart, contents.mono);
    case ChartFormat::kPng:
    case ChartFormat::kPdf:
      break;  // rendered whole before anything is written
  }
  // For PNG and PDF, false comes back with the sink untouched.
  return false;
}

std::optional<drawing::Rendering> render_chart(ChartFormat format, const BirthRecord& birth,
                                               const Chart& chart, bool mono) {
  if (format == ChartFormat::kPng) return chart_png(birth, chart, mono);
  if (format == ChartFormat::kPdf) return chart_pdf(birth, chart, mono);
  // Empty means the format belongs to write_chart, not that drawing failed.
  return std::nullopt;
}

}  // namespace houses
