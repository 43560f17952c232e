// Running a built program for the end-to-end tests on Windows: CreateProcessW
// with standard input, output and error on pipes, in a chosen directory. The
// status is the process's exit code. Hooks before exec, closed standard
// output and the ChildProcess of the POSIX harness have no counterpart here.
#include "run_program.h"

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

namespace houses::testing {
namespace {

std::wstring wide(const std::string& text) { return std::filesystem::path(text).wstring(); }

// A command-line argument quoted as the C runtime splits them.
std::wstring quoted(const std::wstring& argument) {
  // Backslashes are held back and counted until the next other character shows whether they stand
  // before a quote, because only there do they need doubling.
  std::wstring text = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Before a quote the run is doubled and one more backslash escapes the quote, so a\"b becomes
    // "a\\\"b"; before any other character the run is copied as it was, so C:\x keeps its single
    // backslash.
    text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, L'\\');
  return text + L"\"";
}

// Both ends start out inheritable. There is no destructor, so whoever creates a pipe closes its
// ends.
struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  Pipe() {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&read, &write, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  }
};

// Clears the caller's handle, so closing it a second time does nothing.
void close(HANDLE& handle) {
  if (handle != nullptr) CloseHandle(handle);
  handle = nullptr;
}

// Reads until ReadFile fails, which for a pipe happens once every write handle is closed, the
// parent's copy included.
std::string read_all(HANDLE handle) {
  std::string text;
  char chunk[4096];
  DWORD count = 0;
  while (ReadFile(handle, chunk, sizeof chunk, &count, nullptr) && count > 0) {
    text.append(chunk, count);
  }
  return text;
}

}  // namespace

bool RunResult::exited(int code) const { return status == code; }
// Windows processes do not end by a signal, so the answer is the same for any number.
bool RunResult::killed_by(int) const { return false; }

RunResult run_program(const std::string& path, const std::vector<std::string>& args,
                      const RunOptions& options) {
  Pipe in, out, err;
  // The test's own ends are not inherited.
  SetHandleInformation(in.write, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(out.read, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(err.read, HANDLE_FLAG_INHERIT, 0);

  std::wstring command = quoted(wide(path));
  for (const std::string& arg : args) command += L" " + quoted(wide(arg));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  const std::wstring cwd = wide(options.cwd);
  // CreateProcessW may write into the command line, hence the mutable buffer. An empty cwd passes
  // null, and the child starts in the test's own directory.
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      cwd.empty() ? nullptr : cwd.c_str(), &startup, &process)) {
    throw std::runtime_error("CreateProcessW failed for " + path);
  }
  // The child has its own copies now. If the parent kept the write ends open, read_all would never
  // reach the end of the output.
  close(in.read);
  close(out.write);
  close(err.write);

  RunResult result;
  // Input and both outputs are served at once, since a child blocked on one full pipe would stop
  // serving the others.
  std::thread feeder([&] {
    std::string_view input = options.input;
    DWORD written = 0;
    while (!input.empty() &&
           WriteFile(in.write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr)) {
      input.remove_prefix(written);
    }
    // Closing the write end is what gives the child end of file.
    close(in.write);
  });
  std::thread error_reader([&] { result.err = read_all(err.read); });
  result.out = read_all(out.read);
  error_reader.join();
  feeder.join();

  const DWORD waited =
      WaitForSingleObject(process.hProcess, static_cast<DWORD>(options.timeout_seconds) * 1000);
  if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 255);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  result.status = static_cast<int>(code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  close(out.read);
  close(err.read);
  return result;
}

TempDir::TempDir() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (unsigned attempt = 0;; ++attempt) {
    std::filesystem::path candidate =
        base / ("houses-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount()) + "-" + std::to_string(attempt));
    if (CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = candidate.string();
      return;
    }
    // Only a name already taken is worth another attempt.
    if (GetLastError() != ERROR_ALREADY_EXISTS || attempt > 1000) {
      throw std::runtime_error("CreateDirectoryW failed");
    }
  }
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace houses::testing
