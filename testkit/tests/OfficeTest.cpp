// The reading of a converted document's styles: a run takes the styles of its paragraph and of
// the spans that hold it, never those of a span closed before it.
#include "testkit/Office.h"

#include <gtest/gtest.h>

namespace {

const char *const Flat =
    "<office:automatic-styles>"
    "<style:style style:name=\"P1\" style:family=\"paragraph\"><style:text-properties/>"
    "</style:style>"
    "<style:style style:name=\"P2\" style:family=\"paragraph\">"
    "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
    "<style:style style:name=\"T1\" style:family=\"text\">"
    "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
    "<style:style style:name=\"T2\" style:family=\"text\"><style:text-properties/>"
    "</style:style>"
    "</office:automatic-styles>"
    "<text:p text:style-name=\"P1\"><text:span text:style-name=\"T1\">Value</text:span>"
    "<text:span text:style-name=\"T2\">Label</text:span>"
    "<text:span text:style-name=\"T1\">Outer <text:span text:style-name=\"T2\">Inner</text:span>"
    "</text:span><text:span>Bare</text:span> tail<text:s/>Tail</text:p>"
    "<text:p text:style-name=\"P2\"><text:span text:style-name=\"T2\">Heading</text:span></text:p>";

TEST(OfficeTest, ARunTakesOnlyTheStylesThatHoldIt) {
  const struct {
    const char *Text;
    bool Bold;
  } cases[] = {
      {"Value", true},    // its own span
      {"Label", false},   // after a bold span that closed before it
      {"Inner", true},    // inside a bold span still open
      {"Bare", false},    // a span without a style, after the bold ones closed
      {"Tail", false},    // the paragraph's own text
      {"Heading", true},  // a bold paragraph's plain span
      {"Missing", false}, // no run holds it
  };
  for (const auto &c : cases)
    EXPECT_EQ(OfficeRunBold(Flat, c.Text), c.Bold) << c.Text;
}

} // namespace
