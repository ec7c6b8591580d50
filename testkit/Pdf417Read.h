#pragma once
// Reading back what the barcode print stand-in printed: every page of a PDF rendered and its
// PDF417 symbols decoded, in page order and top to bottom.
#include "testkit/TestKit.h"

#include <string>
#include <vector>

struct TPdf417Symbol {
  std::string Bytes;
  int SequenceIndex = -1; // place in a Macro PDF417 sequence, -1 for a single symbol
  int SequenceSize = 0;
};

struct TPdf417Read {
  int Pages = 0;
  std::vector<TPdf417Symbol> Symbols;
  std::string Text; // the pages' text as UTF-8
  // The symbols' bytes joined in order: the printed file.
  std::string Joined() const;
};

// Renders the PDF's pages into Work (files "page-N.png" and "text.txt").
TPdf417Read Pdf417Read(const TTempFolder &Work, const std::string &Pdf);
