#pragma once
// A Form-4 print read back: the document that Write writes into Folder's FSS4.RTF, as
// LibreOffice's text without carriage returns; Flat gets its flat XML.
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

} // namespace fss
