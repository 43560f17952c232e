#include "process/out_of_memory.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "streams/charset.h"
#include "process/cleanup.h"

namespace houses::out_of_memory {
namespace {

constexpr std::string_view kText = ": brak pamięci; praca przerwana.\n";

// The message as it will be written; filled before the handler can run.
char message[512];
std::size_t message_length = 0;

void set_message(std::string_view bytes) {
  message_length = std::min(bytes.size(), sizeof message);
  std::memcpy(message, bytes.data(), message_length);
}

[[noreturn]] void on_no_memory() {
  std::string_view rest(message, message_length);
  while (!rest.empty()) {
    const ssize_t written = write(STDERR_FILENO, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  cleanup::run_all();
  _exit(1);
}

// The message in UTF-8, written without allocating.
void set_utf8_message(std::string_view program) {
  char utf8[sizeof message];
  const std::size_t name_length = std::min(program.size(), sizeof utf8 - kText.size());
  std::memcpy(utf8, program.data(), name_length);
  std::memcpy(utf8 + name_length, kText.data(), kText.size());
  set_message(std::string_view(utf8, name_length + kText.size()));
}

// Some of the program's static objects allocate before main runs (option
// parsers' tables); the handler is there before any of them, with the name
// the program was started under.
struct EarlyHandler {
  EarlyHandler() {
#ifdef __GLIBC__
    set_utf8_message(program_invocation_short_name);
#endif
    std::set_new_handler(on_no_memory);
  }
};
[[gnu::init_priority(101)]] EarlyHandler early_handler;

}  // namespace

void install_handler(std::string_view program) {
  // The UTF-8 text first, without allocating; then, if memory allows, the
  // same text in the console's character set.
  set_utf8_message(program);
  std::set_new_handler(on_no_memory);
  set_message(to_console_charset(std::string_view(message, message_length)));
}

}  // namespace houses::out_of_memory
