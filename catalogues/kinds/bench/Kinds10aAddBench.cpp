// The automatic add of the built Kinds10a module ("AddCard", as the imports call it)
// into card files of 2,000 and 20,000 cards, each kind added without a code so that the store
// hands out a free one: each add's time beside one read of the file's bytes, and the add at
// 20,000 beside the add at 2,000, which stays level when an add costs the same in any file.
#include "catalogues/common/bench/AddBenchKit.h"
#include "framework/modules/DllKinds10a.h"

namespace {

using TAddCard = TLxBool (*)(int32_t, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, char *,
                             int32_t *);

} // namespace

int main(int argc, char **argv) {
  std::unique_ptr<TDllKinds10a> kinds;
  TAddCard add = nullptr;
  catalogbench::TAddModule module{
      .Load =
          [&](const std::string &File) {
            kinds = std::make_unique<TDllKinds10a>();
            kinds->Candidates = {TreeFolder() + "Tolm/Dll/Kinds10a.dll"};
            if (!kinds->LoadQuiet())
              return false;
            kinds->FileMainLxBSet(File);
            if (kinds->Alarm() != 1)
              return false;
            add = kinds->Entry<TAddCard>("AddCard");
            return add != nullptr;
          },
      .Add =
          [&](int N) {
            // The name, then the folder-name pattern; the other fourteen values empty.
            const std::string name = "Вид " + StrOfInt(N);
            TLxBuf buf("", 1024);
            return add(kinds->Clone(), "", "", name.c_str(), "", "", "", "", "", "", "VID\\VID", "",
                       "", "", "", "", "", "", "", buf.Data(), buf.Len()) != 0;
          },
      .Unload =
          [&] {
            kinds->Retreat();
            kinds.reset();
          }};
  return catalogbench::Main(argc, argv, "Kinds10a", module);
}
