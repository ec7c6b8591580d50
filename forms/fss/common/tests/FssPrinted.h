#pragma once
// A Form-4 print read back: the document that Write writes into Folder's FSS4.RTF, as
// LibreOffice's text without carriage returns; Flat gets its flat XML. And the cells of a row
// as the RTF defines them.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace fss {

inline std::string FssDocumentPrinted(const TTempFolder &Folder,
                                      const std::function<void(TRtfPage &)> &Write,
                                      std::string *Flat = nullptr) {
  const std::string rtf = Folder / "FSS4.RTF";
  EXPECT_TRUE(RtfFileWrite(rtf, Write));
  if (Flat)
    *Flat = TOffice::Flat(rtf);
  std::string text;
  for (char c : TOffice::Text(rtf))
    if (c != '\r')
      text += c;
  return text;
}

// The row definition of the first cell holding Text after the first After: its least height and
// the right edges of all its cells.
inline std::string RowDefOf(const std::string &Rtf, const std::string &After,
                            const std::string &Text) {
  const size_t at = Rtf.find(Text, Rtf.find(After));
  if (at == std::string::npos || Rtf.find(After) == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at);
  const auto number = [&Rtf](size_t From) {
    return Rtf.substr(From, Rtf.find_first_not_of("-0123456789", From) - From);
  };
  std::string r = number(Rtf.find("\\trrh", def) + 5) + ":";
  for (size_t x = Rtf.find("\\cellx", def); x < at && x < Rtf.find("\\cell ", def);
       x = Rtf.find("\\cellx", x + 1))
    r += " " + number(x + 6);
  return r;
}

} // namespace fss
