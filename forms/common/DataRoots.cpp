/*
 * Works out where product data is read from and which paths a product module may be loaded from.
 * The marker file's roots become a choice list, the chosen item becomes a root, and the root
 * becomes the data folders. Module candidates are built separately, from folders the caller passes
 * in, and are appended to those the module already has.
 */
#include "forms/common/DataRoots.h"

#include "framework/modules/LxDll.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

namespace {

const std::string Sep(1, OsPathSep);

} // namespace

std::string ChDirFileOf(const std::string &DataFolder) {
  // The two steps up leave the data folder and the product folder: R/Vesk10/Data leads to
  // R/Tolm/_ChDir_._OK.
  return PathSlashAdd(DataFolder) + ".." + Sep + ".." + Sep + "Tolm" + Sep + "_ChDir_._OK";
}

std::vector<std::string> ChDirRootsRead(const std::string &FileName) {
  std::vector<std::string> roots;
  if (FileName.empty() || !OsFileExists(FileName))
    return roots;
  std::vector<std::string> lines;
  FileLinesRead(FileName, lines);
  // Taken by copy, since the split leaves the part after "=" in rest. The name is compared
  // untrimmed, so a blank before "=" makes the line not count.
  for (std::string rest : lines) {
    std::string name;
    if (StrSplitChar(name, rest, '=') && name == "LxBase")
      roots.push_back(PathSlashAdd(StrTrim(rest)));
  }
  return roots;
}

std::vector<std::string> ChDirChoices(const std::string &FileName) {
  std::vector<std::string> items;
  if (FileName.empty() || !OsFileExists(FileName))
    return items;
  // Added as soon as the file exists, so a file without roots still gives a list of one item.
  items.push_back(ChDirNoChange);
  for (const std::string &root : ChDirRootsRead(FileName))
    items.push_back(root);
  return items;
}

std::string ChDirChosenRoot(const std::vector<std::string> &Items, int Index) {
  // The sign is tested before the cast; an index of -1 would otherwise become a huge size_t.
  if (Index <= 0 || size_t(Index) >= Items.size() || Items[size_t(Index)] == ChDirNoChange)
    return "";
  return Items[size_t(Index)];
}

TProductsData ProductsDataOfRoot(const std::string &Root) {
  const std::string root = PathSlashAdd(Root);
  const std::string data = Sep + "Data" + Sep;
  return {root + "Vesk10" + data, root + "Ordel" + data, root + "Mirvan" + data};
}

void ProductModuleCandidatesAdd(TLxDll &Dll, const std::string &ProductFolder,
                                const std::string &AppFolder, const std::string &Product,
                                const std::string &FileName) {
  // Set before the name is checked, so a name that is refused still has its message, though it
  // adds no candidates.
  Dll.MsgText = LxDllMissingText(FileName);
  if (!LxDllNameBare(FileName))
    return;
  const std::string name = StrBeforeLastChar(FileName, '.');
  const std::string shapes[] = {FileName, "Dll" + Sep + FileName, name + Sep + FileName,
                                "Dll" + Sep + name + Sep + FileName};
  std::vector<std::string> folders;
  if (!ProductFolder.empty())
    folders.push_back(PathSlashAdd(ProductFolder));
  folders.push_back(PathSlashAdd(AppFolder) + ".." + Sep + Product + Sep);
  // All four shapes of one folder come before the next folder, so the product folder ranks ahead
  // of the one beside the application. For Abc.dll the shapes are Abc.dll, Dll/Abc.dll,
  // Abc/Abc.dll and Dll/Abc/Abc.dll.
  for (const std::string &folder : folders)
    for (const std::string &shape : shapes)
      Dll.Candidates.push_back(folder + shape);
}

void ProductModuleCandidatesInFolders(TLxDll &Dll, const std::vector<std::string> &Folders,
                                      const std::string &FileName) {
  Dll.MsgText = LxDllMissingText(FileName);
  if (!LxDllNameBare(FileName))
    return;
  const std::string name = StrBeforeLastChar(FileName, '.');
  // The two middle shapes stand in the opposite order to ProductModuleCandidatesAdd: the module's
  // own subfolder comes before Dll.
  const std::string shapes[] = {FileName, name + Sep + FileName, "Dll" + Sep + FileName,
                                "Dll" + Sep + name + Sep + FileName};
  for (const std::string &folder : Folders)
    if (!folder.empty())
      for (const std::string &shape : shapes)
        Dll.Candidates.push_back(PathSlashAdd(folder) + shape);
}
