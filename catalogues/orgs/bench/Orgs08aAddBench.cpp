// The automatic add of the built Orgs08a module ("AddCard", as the imports call it) into card
// files of 2,000 and 20,000 cards: each add's time beside one read of the file's bytes, and the
// add at 20,000 beside the add at 2,000, which stays level when an add costs the same in any
// file.
#include "catalogues/common/bench/AddBenchKit.h"
#include "framework/modules/DllOrgs08a.h"

namespace {

using TAddCard = TLxBool (*)(int32_t, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, const char *,
                             char *, int32_t *);

} // namespace

int main(int argc, char **argv) {
  std::unique_ptr<TDllOrgs08a> orgs;
  TAddCard add = nullptr;
  catalogbench::TAddModule module{
      .Load =
          [&](const std::string &File) {
            orgs = std::make_unique<TDllOrgs08a>();
            orgs->Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
            if (!orgs->LoadQuiet())
              return false;
            orgs->FileMainLxBSet(File);
            if (orgs->Alarm() != 1)
              return false;
            add = orgs->Entry<TAddCard>("AddCard");
            return add != nullptr;
          },
      .Add =
          [&](int N) {
            const std::string name = "ООО Новая " + StrOfInt(N);
            TLxBuf buf("", 1024);
            return add(orgs->Clone(), "", "0", name.c_str(), "", "", "", "7701234567",
                       "770101001", "1027700000001", buf.Data(), buf.Len()) != 0;
          },
      .Unload =
          [&] {
            orgs->Retreat();
            orgs.reset();
          }};
  return catalogbench::Main(argc, argv, "Orgs08a", module);
}
