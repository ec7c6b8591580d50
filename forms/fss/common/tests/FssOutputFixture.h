#pragma once
// An edition's window whose values a test sets by key, ticks by name and writes as its F4REPORT
// file: the file's lines, or the line of one element.
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/tests/FssWindowFixture.h"

#include <QCheckBox>

#include <string>
#include <utility>
#include <vector>

namespace fss {

class TFssOutputFixture : public TFssWindowFixture {
protected:
  using TPairs = std::vector<std::pair<const char *, const char *>>;
  TFssOutputFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues,
                    const TF4Edition &F4)
      : TFssWindowFixture(Host, Edition, std::move(DocValues)), F4(F4) {}
  void Tick(const char *Name) { static_cast<QCheckBox *>(Form->Control(Name))->setChecked(true); }
  void Titles(const TPairs &Pairs) {
    for (const auto &[key, value] : Pairs)
      Form->TitleSet(key, value);
  }
  void Cells(const TPairs &Pairs) {
    for (const auto &[key, value] : Pairs)
      Form->CellPut(key, value);
  }
  std::vector<std::string> Built(const TF4Edition *E = nullptr) {
    TSpisXml file(nullptr, E ? *E : F4, FssXmlDataOf(*Form), "f.xml", Job);
    file.FileBuild();
    std::vector<std::string> lines;
    file.LinesGet(lines);
    return lines;
  }
  // The start line of the first Tag element; empty when there is none.
  std::string LineOf(const std::string &Tag) {
    for (const std::string &line : Built())
      if (line.find("<" + Tag + " ") != std::string::npos ||
          line.find("<" + Tag + "/") != std::string::npos ||
          line.find("<" + Tag + ">") != std::string::npos)
        return line;
    return {};
  }
  const TF4Edition &F4;
};

} // namespace fss
