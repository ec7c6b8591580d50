#pragma once
// What the farm editions' tests check of a calculation file: the file as "Ф&айл" builds it from
// the window, past the check, its prescribed name and whether it holds a line.
#include "forms/pfr/common/farm/FarmXml.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pfrfarm {

struct TFarmXmlBuilt {
  std::string FileName;
  std::vector<std::string> Lines;
  bool Holds(const std::string &Line) const {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
};

inline TFarmXmlBuilt FarmXmlBuilt(TFarmMain &F, const TFarmXmlTable &Table,
                                  const pfr::TPfrEnvelope *Envelope = nullptr) {
  TSpisXml xml(F, Table, Envelope);
  xml.FileBuild();
  return {xml.FileName, xml.Lines};
}

} // namespace pfrfarm
