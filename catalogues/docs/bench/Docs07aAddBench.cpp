// The automatic add of the built Docs07a module ("AddCard", as the imports call it) into
// document registers of 2,000 and 20,000 cards, each card with its folder in the data folder,
// as the register leaves them: each add names its document, takes the next free folder of the
// kind's pattern (from a listing of the data folder), checks both against the register and
// makes the folder. Prints each add's time beside one read of the register file's bytes and one
// listing of the data folder, and the add at 20,000 cards beside the add at 2,000: an add looks
// at every card and folder a few times, so it may cost ten times more in a register ten times
// larger, but no more.
#include "catalogues/common/bench/AddBenchKit.h"
#include "catalogues/docs/tests/DocsFiles.h"
#include "framework/modules/DllCard.h"

#include <filesystem>
#include <memory>

namespace {

class TDocs07a : public TDllCard {
public:
  void Set(const char *Entry, const std::string &S) { ProcStrCall(Entry, S); }
};

using TAddCard = TLxBool (*)(const char *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, char *);

// A card of its own in a card file that the module reads.
void CardWrite(const std::string &File, const TCardItems &Items) {
  TLxBUseIt use;
  use.FileNameSet(File);
  CardAppend(use, Items);
}

// The document's folder of card Code, as the kind's pattern "RSV" names them.
std::string FolderOf(const std::string &Code) {
  return "RSV" + StrPadLeft(StrOfInt(IntOfStr(Code) % 1000000), '0', 5);
}

// The application and data folders beside card file File.
std::string AppOf(const std::string &File) {
  return (std::filesystem::path(File).parent_path() / "App").string() + "/";
}
std::string DataOf(const std::string &File) {
  return (std::filesystem::path(File).parent_path() / "Data").string() + "/";
}

} // namespace

int main(int argc, char **argv) {
  std::unique_ptr<TDocs07a> docs;
  TAddCard add = nullptr;
  catalogbench::TAddModule module{
      .Load =
          [&](const std::string &File) {
            const std::filesystem::path folder = std::filesystem::path(File).parent_path();
            docs = std::make_unique<TDocs07a>();
            docs->Candidates = {TreeFolder() + "Tolm/Dll/Docs07a.so"};
            if (!docs->LoadQuiet())
              return false;
            const std::pair<const char *, std::string> values[] = {
                {"PathApplicationSet", AppOf(File)},
                {"PathDataSet", DataOf(File)},
                {"FileMainLxBSet", File},
                {"FileFirmLxBSet", (folder / "Firm.LXB").string()},
                {"FileVeveLxBSet", (folder / "Veve.LXB").string()},
                {"PathLogSet", (folder / "log").string() + "/"}};
            for (const auto &[entry, value] : values)
              docs->Set(entry, value);
            add = docs->Entry<TAddCard>("AddCard");
            return add != nullptr;
          },
      .Add =
          [&](int N) {
            const std::string name = "Отчет " + StrOfInt(N);
            char buf[1024] = "";
            return add("", name.c_str(), "\\ \\RSV", "\\ \\1", "", "", "", "", "20150101", buf) !=
                   0;
          },
      .Unload = [&] { docs.reset(); },
      // The application folder with the older catalogues the add loads, the data folder, an
      // organisation and a kind whose documents go into folders "RSV" and a number.
      .Prepare =
          [&](const std::string &File) {
            const std::filesystem::path folder = std::filesystem::path(File).parent_path();
            std::filesystem::create_directories(AppOf(File) + "Dll");
            std::filesystem::create_directories(DataOf(File));
            for (const char *m : {"Kinds07a.so", "Orgs07a.so"})
              std::filesystem::create_symlink(TreeFolder() + "Tolm/Dll/" + m,
                                              AppOf(File) + "Dll/" + m);
            CardWrite((folder / "Firm.LXB").string(),
                      {{"К", "1"}, {"Н", "ООО Ромашка"}, {"Тип", "0"}, {"ДН", "5"}, {"П", " "}});
            CardWrite((folder / "Veve.LXB").string(), {{"К", "RSV"},
                                                       {"Н", "РСВ-1"},
                                                       {"ШИП", "RSV"},
                                                       {"ДГ", "2015"},
                                                       {"ДП", "1"},
                                                       {"ДС", "0"},
                                                       {"П", " "}});
            return true;
          },
      // Documents of the kind and the organisation, each in its own folder.
      .Append =
          [&](const std::string &File, int Count) {
            const std::string data = DataOf(File);
            return catalogbench::CardsAppend(File, Count, [&](const std::string &Code) {
              const std::string folder = FolderOf(Code);
              std::filesystem::create_directory(data + folder);
              return catalogbench::TBenchItems{{"К", Code},        {"Н", "Расчет " + Code},
                                               {"КВ", "\\ \\RSV"}, {"КФ", "\\ \\1"},
                                               {"ДГ", "2015"},     {"ДП", "1"},
                                               {"ДС", "0"},        {"ДК", folder},
                                               {"ДД", "20150331"}, {"П", " "},
                                               {"В", "0"}};
            });
          },
      .FileName = "Docs.LXB",
      .Growth = 10,
      // The least an add that looks at every card and every folder once could cost.
      .Base =
          [&](const std::string &File) {
            catalogbench::FileRead(File);
            OsFolderList(DataOf(File), true, false);
          },
      .BaseName = "one read of the file and one listing of the data folder",
      .BaseGoal = 5,
      // An add costs a tenth of a second at 20,000 documents: ten seconds a round.
      .Adds = 100,
      .Rounds = 3};
  return catalogbench::Main(argc, argv, "Docs07a", module);
}
