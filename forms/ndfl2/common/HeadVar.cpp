/*
 * Supplies the plug-ins' globals with their product folder names and the certificate file's path.
 */
#include "forms/ndfl2/common/HeadVar.h"

namespace ndfl2 {

const std::vector<std::string> ProductFolderNames = {
    "Main", "People", "TaxCard", "Mirv", "Ordel", "Ordel/Data", "Mirvan", "Mirvan/Data"};

THeadVarNdfl2::THeadVarNdfl2() : THeadVar("NDFL2.rtf", "Orgs08a.dll") {}

std::string THeadVarNdfl2::FilePeople() const {
  return PathJob.empty() ? std::string() : PathJob + "People.LXB";
}

// The names are copied out first, so the lookup gets a list independent of ProductFolders.
bool THeadVarNdfl2::ProductFoldersAgain() {
  std::vector<std::string> names;
  for (const auto &[name, folder] : ProductFolders)
    names.push_back(name);
  return ProductFoldersSet(names);
}

} // namespace ndfl2
