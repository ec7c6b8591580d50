// The special databases list "_ChDir_._OK" beside the maker's products, lines "LxBase=<root>" of
// other products' roots that the imports may read from instead: the roots, the choice items and
// the products' data folders below a root chosen. Each root ends with a separator, the choices
// are the no-change item and the roots, a choice gives its own root, and nothing is written.
#include "forms/common/DataRoots.h"
#include "fuzz/FuzzKit.h"
#include "platform/os/OsPath.h"

namespace {

using namespace fuzzkit;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const TInputFile input(Bytes(Data, Size), "_ChDir_", "._OK");
  const std::vector<std::string> roots = ChDirRootsRead(input.Name);
  for (const std::string &root : roots)
    FUZZ_CHECK(!root.empty() && root.back() == OsPathSep, "root " + root + " lacks its separator");
  const std::vector<std::string> items = ChDirChoices(input.Name);
  FUZZ_CHECK(!items.empty() && items.front() == ChDirNoChange,
             "the list does not offer to keep the folders first");
  FUZZ_CHECK(std::vector<std::string>(items.begin() + 1, items.end()) == roots,
             "the choices are not the roots");
  FUZZ_CHECK(ChDirChosenRoot(items, 0).empty() && ChDirChosenRoot(items, int(items.size())).empty(),
             "a root was given for no root's choice");
  for (size_t i = 1; i < items.size() && i < 8; ++i) {
    const std::string root = ChDirChosenRoot(items, int(i));
    FUZZ_CHECK(root == (items[i] == ChDirNoChange ? std::string() : items[i]),
               "choice " + std::to_string(i) + " gave another root");
    if (root.empty())
      continue;
    const TProductsData data = ProductsDataOfRoot(root);
    for (const std::string *folder : {&data.Vesk10Data, &data.OrdelData, &data.MirvanData})
      FUZZ_CHECK(folder->rfind(root, 0) == 0, "a product's data folder lies outside its root");
  }
  Unchanged(input.Name, input.Bytes, "the special databases list's reader");
  return 0;
}
