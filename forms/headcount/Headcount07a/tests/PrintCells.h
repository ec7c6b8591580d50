#pragma once
// A print as LibreOffice's text export gives it: one line a paragraph and a table cell, so a
// row of boxes reads as one character a line.
#include "framework/storage/LxStr.h"

#include <string>
#include <vector>

struct TPrintCells {
  explicit TPrintCells(std::string Text_) : Text(std::move(Text_)) {
    std::string rest = Text;
    while (!rest.empty()) {
      std::string line;
      StrSplitChar(line, rest, '\n');
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      Lines.push_back(line);
    }
  }
  bool Has(const std::string &Part) const { return Text.find(Part) != std::string::npos; }
  // The N lines after the Nth line that reads Label, joined; "?" when there is no such line.
  std::string After(const std::string &Label, size_t N, int Nth = 1) const {
    for (size_t k = 0; k < Lines.size(); ++k)
      if (Lines[k] == Label && --Nth == 0) {
        std::string joined;
        for (size_t i = k + 1; i <= k + N && i < Lines.size(); ++i)
          joined += Lines[i];
        return joined;
      }
    return "?";
  }
  std::string Text;
  std::vector<std::string> Lines;
};
