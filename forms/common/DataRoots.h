#pragma once
// Special databases: the file "_ChDir_._OK" in the program folder lists other products' roots
// to import from, one line "LxBase=<root>" each. A chosen root redirects only where data
// files are read; modules are never loaded from below it, since anyone who can write a data
// file could otherwise name a program to be run.
#include <string>
#include <vector>

class TLxDll;

// The first item of a choice list: keep the folders as installed.
inline constexpr char ChDirNoChange[] = "---=== НЕ ИЗМЕНЯТЬ ===---";

// The marker file beside a product's data folder: DataFolder + "../../Tolm/_ChDir_._OK".
std::string ChDirFileOf(const std::string &DataFolder);
// The roots the file lists, each trimmed and ended with a separator, in file order. Only
// lines whose name before the first "=" is exactly "LxBase" count. None when the file is
// missing.
std::vector<std::string> ChDirRootsRead(const std::string &FileName);
// The items of a choice list: ChDirNoChange, then the roots; empty when the file is missing
// (the choice is not offered).
std::vector<std::string> ChDirChoices(const std::string &FileName);
// The root chosen at Index of the choice items; empty for the first item, for ChDirNoChange
// and for an index outside the list.
std::string ChDirChosenRoot(const std::vector<std::string> &Items, int Index);

// The data folders of the three products under a root (each ending with a separator).
struct TProductsData {
  std::string Vesk10Data, OrdelData, MirvanData;
};
TProductsData ProductsDataOfRoot(const std::string &Root);

// Module candidates of a product's own module: ProductFolder + FileName, + "Dll/" + FileName,
// + name + "/" + FileName, + "Dll/" + name + "/" + FileName, then the same below
// AppFolder + "../" + Product + "/". A chosen special root is deliberately not among them.
void ProductModuleCandidatesAdd(TLxDll &Dll, const std::string &ProductFolder,
                                const std::string &AppFolder, const std::string &Product,
                                const std::string &FileName);
// Module candidates of a product's own module in each of Folders in turn (an empty one passed
// over): + FileName, + name + "/" + FileName, + "Dll/" + FileName, + "Dll/" + name + "/" +
// FileName; the missing-module text as above.
void ProductModuleCandidatesInFolders(TLxDll &Dll, const std::vector<std::string> &Folders,
                                      const std::string &FileName);
