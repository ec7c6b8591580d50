// The organisations catalogue of the built module over a card file cut short or overwritten:
// told with the engine's read box naming the file, never shown as an empty or shortened list
// on which "Добавить" then fails.
#include "catalogues/orgs/tests/OrgsWindowFiles.h"
#include "framework/modules/DllOrgs08a.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"

namespace {

class OrgsDamagedTest : public TOrgsWindowTest {};

TEST_F(OrgsDamagedTest, ACutOrOverwrittenCatalogueIsToldNamingTheFileNeverListedShort) {
  std::vector<std::vector<std::pair<std::string, std::string>>> cards;
  for (int i = 1; i <= 40; ++i)
    cards.push_back(
        {{"К", std::to_string(i)}, {"Н", "Организация " + std::to_string(i)}, {"П", " "}});
  Append(cards);
  const std::string whole = FileBytes(Name);
  std::string overwritten = whole;
  overwritten.replace(whole.size() / 2, 100, 100, 'X');
  struct TCase {
    const char *What;
    std::string Bytes;
  };
  for (const TCase &c : {TCase{"cut to half", whole.substr(0, whole.size() / 2)},
                         TCase{"100 bytes overwritten", overwritten}}) {
    SCOPED_TRACE(c.What);
    FileBytesWrite(Name, c.Bytes);
    TDllOrgs08a orgs;
    orgs.Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
    ASSERT_TRUE(orgs.LoadQuiet());
    orgs.FileMainLxBSet(Name);
    std::vector<std::string> shown;
    std::function<void(QDialog *)> note = [&](QDialog *d) {
      TScriptedUser::Get().Then(note);
      shown.push_back(QtToCp(d->windowTitle()) + "|" + BoxText(d));
      d->done(mrCancel);
    };
    TScriptedUser::Get().Then(note);
    const int alarmed = orgs.Alarm();
    if (alarmed == 1) {
      std::string ref = "\\ \\";
      EXPECT_FALSE(orgs.ExecuteCard("", ref));
      orgs.Retreat();
    }
    TScriptedUser::Get().Reset();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string &s) { return s.rfind("Организации|", 0) == 0; }),
              0)
        << "listed";
    EXPECT_NE(shown.front().find(Name), std::string::npos) << Utf8OfCp1251(shown.front());
  }
}

} // namespace
