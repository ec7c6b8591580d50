// The automatic add of the built Orgs07a module ("AddCard", as the older plug-ins call it)
// into card files of 2,000 and 20,000 cards: each add's time beside one read of the file's
// bytes, and the add at 20,000 beside the add at 2,000, which stays level when an add costs the
// same in any file.
#include "catalogues/common/bench/AddBenchKit.h"
#include "framework/modules/DllOrgs07a.h"

namespace {

using TAddCard = TLxBool (*)(const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, const char *,
                             char *);

} // namespace

int main(int argc, char **argv) {
  std::unique_ptr<TDllOrgs07a> orgs;
  TAddCard add = nullptr;
  catalogbench::TAddModule module{
      .Load =
          [&](const std::string &File) {
            orgs = std::make_unique<TDllOrgs07a>();
            orgs->Candidates = {TreeFolder() + "Tolm/Dll/Orgs07a.dll"};
            if (!orgs->LoadQuiet())
              return false;
            orgs->FileMainLxBSet(File);
            add = orgs->Entry<TAddCard>("AddCard");
            return add != nullptr;
          },
      .Add =
          [&](int N) {
            const std::string name = "ООО Новая " + StrOfInt(N);
            TLxBuf buf("", 1024);
            return add("", "0", name.c_str(), "", "", "", "7701234567", "770101001",
                       "1027700000001", buf.Data()) != 0;
          },
      .Unload = [&] { orgs.reset(); }};
  return catalogbench::Main(argc, argv, "Orgs07a", module);
}
