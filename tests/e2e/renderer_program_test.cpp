// cuspreport --format png and pdf through the renderer program installed
// beside it: found by its fixed place relative to cuspreport's own
// executable (not through the PATH), given the SVG on its standard input,
// its file read back whole. Each way the renderer can fail is a Polish
// message and status 1, with the old file left as it was and nothing else
// written. cuspreport is copied into a tree of its own with a stand-in
// renderer (a shell script) at that place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kCuspreport = CUSPREPORT_PATH;
const fs::path kRenderer = RENDERER_PATH;

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A copy of cuspreport in bin/ of a tree of its own, and where it looks for
// its renderer there.
struct Installed {
  TempDir root;
  fs::path program, renderer, work;
  Installed() {
    program = fs::path(root.path()) / "bin" / "cuspreport";
    fs::create_directories(program.parent_path());
    fs::copy_file(kCuspreport, program);
    const fs::path from_program = fs::relative(kRenderer.parent_path(), kCuspreport.parent_path());
    renderer = (program.parent_path() / from_program / "cuspreport-render").lexically_normal();
    fs::create_directories(renderer.parent_path());
    work = fs::path(root.path()) / "work";
    fs::create_directories(work);
  }
  void renderer_script(const std::string& body, fs::perms mode = fs::perms::owner_all) const {
    write_file(renderer.string(), "#!/bin/sh\n" + body + "\n");
    fs::permissions(renderer, mode);
  }
  RunResult chart(const std::string& format, const std::string& file) const {
    return run_program(program.string(), with(kWarsaw, {"--format", format, "-o", file, "-q"}),
                       in_dir(work.string()));
  }
};

TEST(RendererProgram, EachFailureIsAMessageAndLeavesTheFileAsItWas) {
  const struct {
    const char* name;
    const char* script;   // nullptr: no renderer at all
    const char* message;  // after "cuspreport: "; {R} is the renderer's path
  } cases[] = {
      {"missing", nullptr,
       "brak programu \"{R}\", który tworzy pliki PNG i PDF (instaluje się go razem z cuspreport)"},
      {"not executable", "exit 0",
       "nie można uruchomić programu \"{R}\", który tworzy pliki PNG i PDF: Permission denied"},
      {"its own message",
       "cat >/dev/null; echo 'cuspreport-render: nie można wczytać bibliotek librsvg-2.so.2' >&2; "
       "exit 1",
       "nie można wczytać bibliotek librsvg-2.so.2"},
      {"another status", "echo 'Segmentation fault' >&2; exit 3",
       "program \"{R}\" nie utworzył pliku PNG (kod wyjścia 3): Segmentation fault"},
      {"a message not its own", "echo >&2; echo 'sh: 1: rsvg: not found' >&2; exit 1",
       "program \"{R}\" nie utworzył pliku PNG (kod wyjścia 1): sh: 1: rsvg: not found"},
      {"another status, silent", "exit 1",
       "program \"{R}\" nie utworzył pliku PNG (kod wyjścia 1)"},
      {"killed", "kill -KILL $$", "program \"{R}\" nie utworzył pliku PNG: przerwał go sygnał 9"},
      {"short output", "cat >/dev/null; printf '\\211PNG\\r\\n\\032\\n\\0\\0\\0\\rIHDR'",
       "program \"{R}\" oddał niepełny plik PNG"},
      {"nothing written", "cat >/dev/null", "program \"{R}\" oddał niepełny plik PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Installed tree;
    if (c.script != nullptr) {
      tree.renderer_script(c.script, std::string_view(c.name) == "not executable"
                                         ? fs::perms::owner_read | fs::perms::owner_write
                                         : fs::perms::owner_all);
    }
    write_file((tree.work / "chart.png").string(), "old picture");
    const RunResult run = tree.chart("png", "chart.png");
    EXPECT_TRUE(run.exited(1)) << run.status << "\n" << run.err;
    std::string message = c.message;
    if (const std::size_t at = message.find("{R}"); at != std::string::npos) {
      message.replace(at, 3, tree.renderer.string());
    }
    EXPECT_EQ(run.err, "cuspreport: " + message + "\n");
    EXPECT_EQ(read_file((tree.work / "chart.png").string()), "old picture");
    EXPECT_EQ(names_in(tree.work), std::vector<std::string>{"chart.png"});
  }
}

// The renderer itself where librsvg and cairo cannot be opened: its own
// message, which names the packages to install.
TEST(RendererProgram, WithoutItsLibraries) {
#ifdef HOUSES_SANITIZE
  GTEST_SKIP() << "the sanitizers' runtime must be the first library a program loads";
#endif
  TempDir dir;
  write_file(dir.file("chart.pdf"), "old page");
  const RunResult run =
      run_program(kCuspreport.string(), with(kWarsaw, {"--format", "pdf", "-o", "chart.pdf"}),
                  in_dir(dir.path()).with_env(std::string("LD_PRELOAD=") + HIDDEN_LIBRARIES_PATH));
  EXPECT_TRUE(run.exited(1)) << run.status << "\n" << run.err;
  EXPECT_EQ(
      run.err,
      "cuspreport: nie można wczytać bibliotek librsvg-2.so.2 i libcairo.so.2, potrzebnych "
      "dla --format png i pdf (pakiety librsvg2-2 i libcairo2): biblioteki ukryte na próbę\n");
  EXPECT_EQ(read_file(dir.file("chart.pdf")), "old page");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"chart.pdf"});
}

// The stand-in writes its arguments beside itself and gives back the SVG it
// was given between the format's first and last bytes: the file cuspreport
// writes is that, the SVG the same as --format svg writes, the sizes those
// of the picture (its viewBox, 1040.00 x 1137.50) and of an A4 page.
TEST(RendererProgram, GetsTheSvgAndTheSizesAndItsFileIsWritten) {
  const Installed tree;
  tree.renderer_script(
      "printf '%s\\n' \"$@\" >\"$0.args\"\n"
      "if [ \"$1\" = png ]; then printf '\\211PNG\\r\\n\\032\\n'; else printf '%%PDF-'; fi\n"
      "cat\n"
      "if [ \"$1\" = png ]; then printf '\\0\\0\\0\\0IEND\\256B`\\202'; else printf '%%%%EOF\\n'; "
      "fi");
  const RunResult svg = run_program(kCuspreport.string(), with(kWarsaw, {"--format", "svg"}), {});
  ASSERT_TRUE(svg.exited(0)) << svg.err;
  const struct {
    const char *format, *file, *args, *starts, *ends;
  } cases[] = {
      {"png", "wheel.png", "png\n1040\n1137.5\n2\n", "\x89PNG\r\n\x1a\n",
       "\0\0\0\0IEND\xae\x42\x60\x82"},
      {"pdf", "chart.pdf", "pdf\n595.28\n841.89\n", "%PDF-", "%%EOF\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const RunResult run = tree.chart(c.format, c.file);
    ASSERT_TRUE(run.exited(0)) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(read_file(tree.renderer.string() + ".args"), c.args);
    const std::string file = read_file((tree.work / c.file).string());
    const std::string starts = c.starts;
    const std::string ends = std::string_view(c.format) == "png" ? std::string(c.ends, 12) : c.ends;
    ASSERT_TRUE(file.starts_with(starts) && file.ends_with(ends)) << file.substr(0, 40);
    const std::string drawn = file.substr(starts.size(), file.size() - starts.size() - ends.size());
    if (std::string_view(c.format) == "png") {
      EXPECT_TRUE(drawn == svg.out) << "not the chart's SVG";
    } else {
      EXPECT_TRUE(drawn.starts_with("<?xml") && drawn.find("</svg>") != std::string::npos);
    }
  }
}

}  // namespace
}  // namespace houses::testing
