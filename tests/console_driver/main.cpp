// A small dialog through the console, for the console's end-to-end tests.
//
// Each argument is one step, run in order:
//   clear      clears the screen
//   int        reads an integer entry             -> "[int N]"
//   float      reads a real entry                 -> "[float X]"
//   key        reads a key and echoes it          -> "[key <hex bytes>]"
//   discard    drops the keys waiting             -> "[discard]"
//   quiet      keeps keys quiet                   -> "[quiet]"
//   loud       stops keeping keys quiet           -> "[loud]"
//   typed:N    waits until N bytes are waiting on standard input -> "[typed]"
//   exit       ends the program through exit()
// At the end of input a read shows "[koniec]" and the program returns 1;
// after the last step it shows "[gotowe]" and returns 0.
#include <sys/ioctl.h>
#include <time.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "text/text.h"

namespace {

std::string hex_bytes(const std::string& bytes) {
  std::string hex;
  for (const char byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(byte));
    if (!hex.empty()) hex += ' ';
    hex += digits;
  }
  return hex;
}

std::string shortest(float value) {
  char text[32];
  const auto result = houses::text::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Waits (at most a minute) until `count` bytes have been typed and not read.
bool wait_until_typed(int count) {
  for (int round = 0; round < 60000; ++round) {
    int waiting = 0;
    if (ioctl(0, FIONREAD, &waiting) == 0 && waiting >= count) return true;
    const timespec pause{0, 1000000};
    nanosleep(&pause, nullptr);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  houses::Console console;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view step = argv[i];
    if (step == "clear") {
      console.clear_screen();
    } else if (step == "int") {
      const auto value = console.read_int("Podaj liczbę: ");
      if (!value) break;
      console.show("[int " + std::to_string(*value) + "]\n");
    } else if (step == "float") {
      const auto value = console.read_float("Podaj ułamek: ");
      if (!value) break;
      console.show("[float " + shortest(*value) + "]\n");
    } else if (step == "key") {
      console.show("Naciśnij klawisz: ");
      const auto key = console.read_key();
      if (!key) break;
      console.echo_key(*key);
      console.show("\n[key " + hex_bytes(*key) + "]\n");
    } else if (step == "discard") {
      console.discard_waiting_keys();
      console.show("[discard]\n");
    } else if (step == "quiet") {
      console.keep_keys_quiet(true);
      console.show("[quiet]\n");
    } else if (step == "loud") {
      console.keep_keys_quiet(false);
      console.show("[loud]\n");
    } else if (step.substr(0, 6) == "typed:") {
      const bool typed = wait_until_typed(std::atoi(argv[i] + 6));
      console.show(typed ? "[typed]\n" : "[typed: timeout]\n");
    } else if (step == "exit") {
      std::exit(0);
    } else {
      console.show("[unknown step " + std::string(step) + "]\n");
      return 2;
    }
  }
  if (i < argc) {
    console.show("[koniec]\n");
    return 1;
  }
  console.show("[gotowe]\n");
  return 0;
}
