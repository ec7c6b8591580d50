// "Тарифы...": the year's cards of the funds product translated by the tariff book, over a
// window that is not shown.
#include "forms/pfr/PfrCalc15a/Tariffs.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

namespace pfrcalc15a {
namespace {

// Runs the tariffs command against a card file and a tariff book written to temporary folders, and
// compares the text of the message box it ends with. The fixture writes the book and fixes the
// card path, each test fills or spoils the card file, and Shown runs the command and returns the
// box text. One host serves all tests, so the fixture sets its globals again for each of them.
kit::THost &TariffsHost() {
  // The function is handed to Edition while its own static is still being initialised, so calling
  // it during that initialisation would be undefined behaviour.
  static kit::THost host(Edition(TariffsHost));
  return host;
}

class TariffsTest : public TKitFixture {
protected:
  TariffsTest() {
    LxMsgInstall();
    THeadVar &g = TariffsHost().GlobalsAs<THeadVar>();
    HostGlobalsSet(g, Job);
    g.PathVesk10Data = Tmp / "Vesk10/Data/";
    // Parents come before the folders inside them.
    for (const std::string &f : {Tmp / "Vesk10/", g.PathVesk10Data, g.PathVesk10Data + "2016/"})
      OsFolderCreate(f);
    RecordsAppend(System + "Ktrf.LXB",
                  {{{"КОД", "К"}},
                   {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "01"}, {"РСВ", "01"}},
                   {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "05"}, {"РСВ", "07"}},
                   {{"СТР", "2017"}, {"КОН", "2017"}, {"КОД", "06"}, {"РСВ", "08"}}});
    Cards = TariffsHost().GlobalsAs<THeadVar>().PathVesk10Data + "2016/DedUzav.LXB";
  }
  // The box the command ends with.
  std::string Shown(const std::string &Year, const char *Caption) {
    TLxIni ini;
    TDocValues values = {"РСВ-1", "", Year, "12", "0", "20160415", "1"};
    TFormMain f(TariffsHost(), ini, values);
    TextSet(f.EditYear, Year);
    std::string text;
    // The answer is queued before the command runs, because the box opens inside that call; text
    // stays empty if the step never runs.
    User().In(Caption).Then([&text](QDialog *d) {
      text = BoxText(d);
      d->done(mrOK);
    });
    Razdel2TariffsShow(f);
    return text;
  }
  std::string Cards;
};

TEST_F(TariffsTest, DistinctCodesInTheOrderMet) {
  std::vector<TFundsPerson> persons(5);
  persons[0].Tariff = "01";
  persons[1].Tariff = "05";
  // Blanks are ignored, so this repeats the first card and adds no second "01"; code 05 comes out
  // as "07" through the book's 2016 row.
  persons[2].Tariff = " 01 ";
  persons[3].Tariff = "06"; // known only in 2017
  // persons[4] has no code and counts as 01.
  ASSERT_TRUE(DedUzavMake(Cards, persons));
  EXPECT_EQ(Shown("2016", "Сообщение"), "\rВ программе \"Страхвес\"\rимеются сведения для "
                                        "Разделов 2.1\rс кодами тарифов: \"01\", \"07\".\r");
}

TEST_F(TariffsTest, NoCardsNoFileAndAnUnreadableFile) {
  ASSERT_TRUE(DedUzavMake(Cards, {}));
  EXPECT_EQ(Shown("2016", "Сообщение"), "\rВ программе \"Страхвес\"\rимеются сведения для "
                                        "Разделов 2.1\rс кодами тарифов: .\r");
  // A year typed with blanks names a folder that does not exist.
  EXPECT_EQ(Shown(" 2016", "Внимание!"), "\rНет Базы Данных программы \"Страхвес\"!\r");
  // Replaces the valid empty card file at the same path.
  FileBytesWrite(Cards, std::string(300, '\xFF'));
  // The storage message comes before the command's own box, so its answer is queued ahead of the
  // one Shown adds.
  User().In("LxBase - Сообщение").Answer(mrCancel);
  EXPECT_NE(Shown("2016", "Внимание!").find("Не удалось открыть файл:"), std::string::npos);
}

} // namespace
} // namespace pfrcalc15a
