// The text stream: width for one item, precision that stays, DOS line ends,
// and a sink that fails.
#include "files/text_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace houses {
namespace {

// Writes mixed items through a TextStream into a sink in memory and compares the whole output. The
// stream buffers, so the text is compared only after a flush. The last test uses a sink that
// starts to refuse bytes, to see that the failure sticks.
TEST(TextStream, WidthAppliesToTheNextItemOnly) {
  StringSink sink;
  TextStream out(sink);
  // -20 and 123 are wider than the widths set for them and come out whole, not cut.
  out << setw(3) << 7 << 7 << "|" << setw(4) << "ab"
      << "|" << setw(2) << -20 << setw(1) << 123 << "|" << setw(6) << 12.5 << setw(0) << 1;
  out.flush();
  EXPECT_EQ(sink.text, "  77|  ab|-20123|  12.51");
}

TEST(TextStream, IntegersOfEveryMagnitude) {
  StringSink sink;
  TextStream out(sink);
  out << 0 << " " << -32768 << " " << 32767 << " " << -2147483647 - 1;
  out.flush();
  EXPECT_EQ(sink.text, "0 -32768 32767 -2147483648");
}

TEST(TextStream, PrecisionStaysSetAndStartsAtSix) {
  StringSink sink;
  TextStream out(sink);
  // Precision counts digits after the point, and trailing zeros are dropped: at 4, 12.34567f gives
  // 12.3457 and 30.5 stays as it is. At 5, 0.015625 is an exact tie and goes up to 0.01563.
  out << 1.0 / 3 << " " << setprecision(4) << 30.5 << " " << 12.34567f << " " << setprecision(5)
      << 0.015625;
  out.flush();
  EXPECT_EQ(sink.text, "0.333333 30.5 12.3457 0.01563");
}

TEST(TextStream, EveryLineBreakBecomesCrLf) {
  StringSink sink;
  TextStream out(sink);
  // The width counts the break as one character: two spaces of padding, then CR LF.
  out << "\na\n\nb" << setw(3) << "\n";
  out.flush();
  EXPECT_EQ(sink.text, "\r\na\r\n\r\nb  \r\n");
}

TEST(TextStream, LongTextCrossesTheBufferWhole) {
  StringSink sink;
  TextStream out(sink);
  std::string line(999, 'x');
  line += '\n';
  for (int i = 0; i < 300; ++i) out << line;
  out << std::string(200000, 'y');
  out.flush();
  ASSERT_EQ(sink.text.size(), 300u * 1001 + 200000);
  EXPECT_EQ(sink.text.substr(999, 3), "\r\nx");
  EXPECT_EQ(sink.text.substr(300u * 1001 - 2, 3), "\r\ny");
}

class FailingSink final : public ByteSink {
 public:
  bool write(std::string_view bytes) override {
    ++calls;
    received += bytes.size();
    return received <= 100000;
  }
  int calls = 0;
  std::size_t received = 0;
};

TEST(TextStream, AFailedWriteFailsTheStreamForGood) {
  FailingSink sink;
  TextStream out(sink);
  // Offers up to 1,000,000 bytes, ten times what the sink takes, so buffering cannot hide the
  // failure.
  for (int i = 0; i < 100000 && !out.failed(); ++i) out << "0123456789";
  EXPECT_TRUE(out.failed());
  const int calls = sink.calls;
  out << "more";
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(sink.calls, calls) << "nothing reaches the sink after the failure";
}

}  // namespace
}  // namespace houses
