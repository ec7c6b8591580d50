// The pack window's person lists: the text file for the monthly report (its proposed name,
// TABs, CR LF, code page 1251, byte for byte) and the persons of the corrective packs that the
// pack lacks.
#include "forms/pfr/common/section6/PersonLists.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxDir.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QFileDialog>
#include <QPlainTextEdit>

namespace pfrcalc15a::test {

using namespace pfr;
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::User;

// Writes packs and their card files to disk, opens one pack's window from the initial register and
// triggers its two person list actions, checking the text file saved or the names shown. Packs
// must be registered before Open is called, because Open reloads the three registers from their
// files. Each window, dialog or box is modal, so its handler is queued before the call that shows
// it, and handlers for inner dialogs are queued from within the pack window's own handler.
class PersonListsTest : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  // Edition is built over Base and the forms below over Edition, so the order of these
  // declarations matters.
  TSection6_15a Edition{Base};
  std::unique_ptr<pfrlegacy::TFormKard> Kard = std::make_unique<pfrlegacy::TFormKard>(Edition);
  std::unique_ptr<pfr::TFormIhod> Ihod = std::make_unique<pfr::TFormIhod>(Edition);
  std::unique_ptr<pfr::TFormKrkt> Krkt = std::make_unique<pfr::TFormKrkt>(Edition);

  PersonListsTest() {
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    Kard->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
    // Plain pointers: the fixture keeps ownership of both forms.
    Ihod->KardForm = Kard.get();
    Ihod->KrktForm = Krkt.get();
  }
  // The pack of Code opened from the initial register; Inside runs in the shown window.
  void Open(const std::string &Code, const std::function<void(TFormCrim &)> &Inside) {
    ASSERT_TRUE(Kard->ListReload());
    ASSERT_TRUE(Krkt->ListReload());
    ASSERT_TRUE(Ihod->ListReload());
    // PackOpen does not return while the window is shown, so this handler runs Inside and then
    // presses Cancel to close it.
    User().In("FormCrim").Then([Inside](QDialog *d) {
      Inside(*static_cast<TFormCrim *>(d));
      ClickButton(d, "BitBtnCancel");
    });
    // Code is the value RegisterPackAdd returned, not the pack's number.
    Ihod->PackOpen(Ihod->View->ItemCode.EntryFind(0, Code), false);
  }
  static pfrlegacy::test::TCardItems Person(const char *Fam, const char *Im, const char *Ot,
                                            const char *Snils) {
    return {{"ФАМ", Fam}, {"ИМЯ", Im}, {"ОТЧ", Ot}, {"СНИЛС", Snils}};
  }
};

TEST_F(PersonListsTest, TheTextFileOfThePacksPersons) {
  const std::string code = pfr::test::RegisterPackAdd(*Ihod->View->Use, "00017", 0, "2015", "06");
  // The register holds the number as 00017, while the card file is asked for as 17, without the
  // leading zeros.
  pfr::test::CardsWrite(Edition.PackFile("17"),
                        // An empty patronymic is stored, and written, as one blank.
                        {Person("АБРАМОВ", "Иван", "Иванович", "112-233-445 95"),
                         Person("БОРИСОВА", "Анна", "", "123-456-789 64")});
  // Starts as the log folder and is resolved to the Temp folder beside it, where the dialog is
  // expected to propose the file.
  std::string folder = Edition.PathLog(), proposed, written;
  ASSERT_TRUE(FolderResolve(folder, "../Temp", true, true));
  Open(code, [&](TFormCrim &f) {
    User().In("SaveDialog1").Then([&](QDialog *d) {
      auto *dialog = qobject_cast<QFileDialog *>(d);
      // Read before accept, so this is the name the program proposed; accepting it unchanged makes
      // it the file written.
      proposed = QtToCp(dialog->selectedFiles().value(0));
      written = proposed;
      d->accept();
    });
    f.MenuServSave->trigger();
  });
  EXPECT_EQ(proposed, folder + "00017_R6.txt");
  EXPECT_EQ(FileBytes(written),
            FileBytes(SourceFolder() + "/forms/pfr/PfrCalc15a/tests/data/00017_R6.txt"));
}

TEST_F(PersonListsTest, ThePersonsOfTheCorrectivePacksThisPackLacks) {
  const std::string code = pfr::test::RegisterPackAdd(*Ihod->View->Use, "00001", 0, "2015", "06");
  // Persons are matched by number. This pack has 111-111-111 11 and one person with no number; the
  // corrective packs add 222-222-222 22 twice, 333-333-333 33 once and another person with no
  // number. Only ПЕТРОВ and СИДОРОВ are left to list.
  pfr::test::CardsWrite(Edition.PackFile("1"), {Person("ИВАНОВ", "И", "И", "111-111-111 11"),
                                                Person("БЕЗНОМЕРА", "Б", "Б", "")});
  pfr::test::RegisterPackAdd(*Krkt->View->Use, "00002", 1, "2014", "12");
  pfr::test::RegisterPackAdd(*Krkt->View->Use, "00003", 2, "2014", "09");
  // A registered pack without cards must not stop the search through the others.
  pfr::test::RegisterPackAdd(*Krkt->View->Use, "00004", 1, "2014", "06"); // no card file
  pfr::test::CardsWrite(Edition.PackFile("2"), {Person("ИВАНОВ", "И", "И", "111-111-111 11"),
                                                Person("ПЕТРОВ", "П", "П", "222-222-222 22"),
                                                Person("ПУСТОЙ", "Н", "Н", "")});
  pfr::test::CardsWrite(Edition.PackFile("3"), {Person("ПЕТРОВ", "П", "П", "222-222-222 22"),
                                                Person("СИДОРОВ", "С", "С", "333-333-333 33")});
  std::string shown;
  Open(code, [&](TFormCrim &f) {
    User().In("FormLxInfo").Then([&](QDialog *d) {
      shown = QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
      d->done(mrOK);
    });
    f.MenuServFindFIOKrkt->trigger();
  });
  EXPECT_NE(shown.find("(222-222-222 22) \"ПЕТРОВ П П\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("(333-333-333 33) \"СИДОРОВ С С\""), std::string::npos) << shown;
  // The first and last places found coincide only if the name occurs once, though two corrective
  // packs hold it.
  EXPECT_EQ(shown.find("ПЕТРОВ"), shown.rfind("ПЕТРОВ")) << "listed once";
  EXPECT_EQ(shown.find("ИВАНОВ"), std::string::npos) << shown;
  // An empty number counts as a match for the empty number of БЕЗНОМЕРА in this pack.
  EXPECT_EQ(shown.find("ПУСТОЙ"), std::string::npos) << "no number is here too";

  // Every person here: the message says so.
  EXPECT_EQ(MissingNamesOf({"\r\t111-111-111 11\tИВАНОВ\tИ\tИ\t"}, {"111-111-111 11"}), "");
  // No packs at all.
  ASSERT_TRUE(OsFileDelete(Edition.FileKrkt()));
  std::string box;
  // The reload inside Open has to succeed with the corrective register's file deleted; the action
  // then answers with a message box in place of the list.
  Open(code, [&](TFormCrim &f) {
    User().In("Внимание").Then([&](QDialog *b) {
      box = BoxText(b);
      b->done(mrCancel);
    });
    f.MenuServFindFIOKrkt->trigger();
  });
  // The carriage returns around the text are part of the message and are compared too.
  EXPECT_EQ(box, "\rНет корректирующих/отменяющих пачек!\r");
}

} // namespace
} // namespace pfrcalc15a::test
