// The register windows under the scripted user: a pack added, edited, renumbered and deleted
// through the pack editor, the editor's checks, the stamp of the initial register, the pack
// counter, and the commands that follow the packs.
#include "forms/pfr/common/section6/CalcRegisters.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>

namespace pfr::test {
namespace {

// Drives the two register windows, the initial one (Ihod) and the corrective one (Krkt), over one
// shared Edition. Tests put packs straight into a register's file or go through the pack editor,
// then compare the stored values, the list, the boxes and the card files with what is expected.
// Answers to dialogs are queued with User().In before the command that opens them, because the
// command returns after the dialog has been dealt with. A pack written straight to the file
// reaches the window's list through ListReload, which Select also calls.
class RegisterWindowTest : public TSection6Test {
protected:
  // Both windows are built after the base constructor has set the report to 2015, period 6, and
  // are destroyed before Edition, which they are constructed over.
  std::unique_ptr<TFormIhod> Ihod = std::make_unique<TFormIhod>(Edition);
  std::unique_ptr<TFormKrkt> Krkt = std::make_unique<TFormKrkt>(Edition);

  TRegisterUse &Use(TFormRegister &W) { return *W.View->Use; }
  // A pack card of the window's register; its code.
  std::string Pack(TFormRegister &W, const std::string &Number, const std::string &Kol = "",
                   int32_t Type = 0, const std::string &Year = "2015",
                   const std::string &Period = "06") {
    // Makes the register's file when it is missing. Type is 0 for an initial pack, 1 for a
    // corrective one and 2 for a cancelling one; the default year and period are the report's own.
    const std::string code = RegisterPackAdd(Use(W), Number, Type, Year, Period);
    // An empty Kol leaves the key as the new card has it. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    if (!Kol.empty()) {
      EXPECT_TRUE(Use(W).CardValueUpdate(0, code, "КОЛ", Kol));
    }
    return code;
  }
  // The cast is unchecked, so this may be called only from a script queued for FormIhodJob or
  // FormKrktJob.
  static TFormRegisterJob &Job(QDialog *d) { return *static_cast<TFormRegisterJob *>(d); }
  // The pack of the code selected in the reloaded list.
  void Select(TFormRegister &W, const std::string &Code) {
    // The pack was written past the window, so its row can be found only after a reload. A failed
    // ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(W.ListReload());
    W.View->RowSelect(W.View->ItemCode.EntryFind(0, Code));
  }
  bool FileThere(const std::string &Number) { return OsFileExists(Edition.PackFile(Number)); }
};

// Both pack windows show each wrapped caption of the sums in all its lines.
TEST_F(RegisterWindowTest, PackWindowsShowTheSumsCaptionsWhole) {
  for (bool corrective : {false, true}) {
    // The starting entry makes the test fail when the dialog does not open; the script clears it
    // once it runs.
    std::vector<std::string> cut = {"not opened"};
    User().In(corrective ? "FormKrktJob" : "FormIhodJob").Then([&cut](QDialog *d) {
      // Lets the layout settle first, since the label widths and heights compared below are final
      // only after the pending events are handled.
      QApplication::processEvents();
      cut.clear();
      for (QLabel *l : d->findChildren<QLabel *>())
        if (l->isVisible() && l->wordWrap() && l->height() < l->heightForWidth(l->width()))
          cut.push_back(QtToCp(l->text()));
      ClickButton(d, "BitBtnCancel");
    });
    (corrective ? static_cast<TFormRegister &>(*Krkt) : *Ihod).View->CardAdd();
    EXPECT_EQ(cut, std::vector<std::string>()) << corrective;
  }
}

// The calculation's print reads a register's totals as its list's bottom header shows them:
// the amounts summed as typed, the persons a whole number; an empty list's footer is empty.
TEST_F(RegisterWindowTest, TheCalculationReadsTheTotalsTheListShows) {
  // Taken once, before any pack exists, and read again after the packs are added, so Totals must
  // follow the window and not a snapshot.
  const TPackRegister ihod = PackRegisterOf("Ihod", *Ihod);
  ASSERT_TRUE(Ihod->ListReload());
  EXPECT_EQ(std::make_tuple(ihod.Totals().Sum, ihod.Totals().Nach, ihod.Totals().Kol),
            std::make_tuple(std::string(), std::string(), std::string()));
  // The expected footer is 1500 + 200.5 = 1700.5, 330 + 44.11 = 374.11 and 1 + 2 = 3.
  for (const auto &[number, sum, nach, kol] : {std::make_tuple("00001", "1500", "330", "1"),
                                               std::make_tuple("00002", "200.5", "44.11", "2")}) {
    const std::string code = Pack(*Ihod, number, kol);
    // Writing the card directly bypasses the editor's two-decimal formatting, so "200.5" stays as
    // typed and the sum must come out as "1700.5", not "1700.50".
    ASSERT_TRUE(Use(*Ihod).CardValueUpdate(0, code, "СУМ", sum));
    ASSERT_TRUE(Use(*Ihod).CardValueUpdate(0, code, "НАЧ", nach));
  }
  ASSERT_TRUE(Ihod->ListReload());
  const TPackLine totals = ihod.Totals();
  EXPECT_EQ(std::make_tuple(totals.Sum, totals.Nach, totals.Kol),
            std::make_tuple(std::string("1700.5"), std::string("374.11"), std::string("3")));
  EXPECT_EQ(totals.Sum, Ihod->View->TotalGet(RegColSum));
}

TEST_F(RegisterWindowTest, ANewPackTakesTheNextFreeNumberAndTheReportsPeriod) {
  // The counter makes 18 the next candidate, but the card file written below occupies that number,
  // so the editor has to go on to 19.
  Edition.Report().PackNumberMax = "17";
  Cards("18", {{{"ФАМ", "Оставленный"}}}); // a card file some earlier pack left behind
  std::string proposed, year, caption;
  bool typeOpen = false;
  User().In("FormIhodJob").Then([&](QDialog *d) {
    TFormRegisterJob &f = Job(d);
    proposed = TextOf(f.EditPach);
    year = TextOf(f.EditYear);
    typeOpen = f.ComboBoxSv->isEnabled();
    caption = QtToCp(f.windowTitle());
    // Saved as "1000.50". The accrued sum is left untouched and is expected in the card as "0.00".
    TextSet(f.EditPachSum, "1000.5");
    TextSet(f.EditKol, "3");
    ClickButton(d, "BitBtnOK");
  });
  Ihod->View->CardAdd();
  EXPECT_EQ(proposed, "00019") << "00018 has a card file already";
  EXPECT_EQ(year, "2015");
  EXPECT_TRUE(typeOpen);
  EXPECT_EQ(caption, "Добавление пачки");
  std::string code;
  // The card holds the number padded to five digits, so the search needs "00019"; the report's
  // counter, checked at the end, holds it unpadded as "19".
  ASSERT_TRUE(Use(*Ihod).CodeOfValueDefFind(0, "ПАЧ", "00019", "", code));
  const std::pair<const char *, const char *> stored[] = {{"СВД", "исходные"}, {"ГОД", "2015"},
                                                          {"ПЕР", "06"},       {"СУМ", "1000.50"},
                                                          {"НАЧ", "0.00"},     {"КОЛ", "3"}};
  for (const auto &[key, value] : stored)
    EXPECT_EQ(Value(Use(*Ihod), code, key), value) << key;
  EXPECT_EQ(Edition.Report().PackNumberMax, "19");
}

TEST_F(RegisterWindowTest, TheInitialRegisterFollowsTheReportTheCorrectiveOneKeepsItsPacks) {
  // Both packs start with a period that is not the report's (2014, 03 against 2015, 06), so a
  // reload that stamps a register shows in the values.
  const std::string initial = Pack(*Ihod, "00001", "", 0, "2014", "03");
  const std::string corrective = Pack(*Krkt, "00002", "", 1, "2014", "03");
  // Spoils the type as well, to show that the reload restores it along with the year and the
  // period.
  ASSERT_TRUE(Use(*Ihod).CardValueUpdate(0, initial, "СВД", "отменяющие"));
  // The packs are numbered 1 and 2, so a base of 25 decides the counter after the reloads.
  Edition.Report().PackNumberBase = "25";
  ASSERT_TRUE(Ihod->ListReload());
  ASSERT_TRUE(Krkt->ListReload());
  EXPECT_EQ(Value(Use(*Ihod), initial, "СВД"), "исходные");
  EXPECT_EQ(Value(Use(*Ihod), initial, "ГОД"), "2015");
  EXPECT_EQ(Value(Use(*Ihod), initial, "ПЕР"), "06");
  EXPECT_EQ(Value(Use(*Krkt), corrective, "ГОД"), "2014");
  EXPECT_EQ(Value(Use(*Krkt), corrective, "ПЕР"), "03");
  EXPECT_EQ(Edition.Report().PackNumberMax, "25") << "the base stands above every pack";
  // Now a pack stands above the base: with 25 as the base and 31 as the highest pack, the counter
  // becomes 31.
  Pack(*Krkt, "00031", "", 2);
  ASSERT_TRUE(Krkt->ListReload());
  EXPECT_EQ(Edition.Report().PackNumberMax, "31");

  // A register that cannot be made says so through the engine's boxes and shows nothing.
  User().In("LxBase - Сообщение").Answer(mrOK);
  User().In("Системная ошибка").Answer(mrOK);
  TFormIhod nowhere(Edition);
  // Nothing here creates the folder "none", so the register's file cannot be made and ListReload
  // has to return false after the two boxes queued above.
  nowhere.View->Use->FileNameSet(Edition.PathJob() + "none/Ihod.LXB");
  EXPECT_FALSE(nowhere.ListReload());
}

// One check of the editor: what the user does, the box and where the focus goes.
struct TCheckCase {
  const char *Name;
  // Chooses the window whose add command is run and, with it, the name of the dialog to wait for.
  bool Corrective;
  // Runs on the newly opened editor, before its OK button is clicked.
  std::function<void(TFormRegisterJob &)> Fill;
  std::string Box, Focus;
};

TEST_F(RegisterWindowTest, TheEditorsChecksStopAtTheFirstFaultWithItsBoxAndFocus) {
  // One number is taken in each register, so uniqueness is tried within a register and across the
  // two in both directions.
  Pack(*Ihod, "00005");
  Pack(*Krkt, "00007", "", 1, "2014", "12");
  // Gives the corrective editor a valid type and a period before the report's; a case then spoils
  // one of the fields, so that the box shown belongs to that field.
  const auto corrective = [](TFormRegisterJob &f) {
    f.ComboBoxSv->setCurrentIndex(1);
    TextSet(f.EditYear, "2014");
    f.ComboBoxPeriod->setCurrentIndex(3);
  };
  const std::string CR = "\r";
  const std::string taken = "уже существует!" + CR + CR + "Номера пачек не должны совпадать!" + CR;
  // Cases whose names begin with the same digit try the same rule. A number without any digits
  // ("абв") counts as not given, just like "0", and "5" is compared as "00005".
  const TCheckCase cases[] = {
      {"1 zero", false, [](TFormRegisterJob &f) { TextSet(f.EditPach, "0"); },
       CR + "Номер пачки должен быть указан обязательно!" + CR, "EditPach"},
      {"1 letters", true,
       [&](TFormRegisterJob &f) {
         corrective(f);
         TextSet(f.EditPach, "абв");
       },
       CR + "Номер пачки должен быть указан обязательно!" + CR, "EditPach"},
      {"2 own register", false, [](TFormRegisterJob &f) { TextSet(f.EditPach, "5"); },
       CR + "Пачка с номером 00005 " + taken, "EditPach"},
      {"2 other register", false, [](TFormRegisterJob &f) { TextSet(f.EditPach, "7"); },
       CR + "Пачка с номером 00007 " + taken, "EditPach"},
      {"2 other register, corrective", true,
       [&](TFormRegisterJob &f) {
         corrective(f);
         TextSet(f.EditPach, "00005");
       },
       CR + "Пачка с номером 00005 " + taken, "EditPach"},
      {"3 no type", true,
       [&](TFormRegisterJob &f) {
         corrective(f);
         f.ComboBoxSv->setCurrentIndex(-1);
       },
       CR + "\"Тип сведений\" не указан!" + CR + CR + "Нужно выбрать \"Тип сведений\" из списка!" +
           CR,
       "ComboBoxSv"},
      {"4 initial in the corrective register", true,
       [](TFormRegisterJob &f) { f.ComboBoxSv->setCurrentIndex(0); },
       CR + "\"Тип сведений\" не может быть \"Исходные\"!" + CR + CR +
           "Только \"Корректирующие\" или \"Отменяющие\"!" + CR,
       "ComboBoxSv"},
      {"5 year", true,
       [&](TFormRegisterJob &f) {
         corrective(f);
         TextSet(f.EditYear, "2013");
       },
       CR + "Год указан неверно: 2013!" + CR + CR + "Год не может быть меньше 2014!" + CR,
       "EditYear"},
      {"6 period", true,
       [&](TFormRegisterJob &f) {
         corrective(f);
         f.ComboBoxPeriod->setCurrentIndex(-1);
       },
       CR + "Период не указан!" + CR, "ComboBoxPeriod"},
      {"7 same period", true,
       [&](TFormRegisterJob &f) {
         // Year 2015 with period index 1 is 06, the report's own period. The year alone is
         // acceptable, so the focus goes to the period; in the next case the year 2016 is itself
         // too late and takes the focus.
         corrective(f);
         TextSet(f.EditYear, "2015");
         f.ComboBoxPeriod->setCurrentIndex(1);
       },
       CR + "Для \"корректирующих\" / \"отменяющих\" сведений" + CR +
           "можно указать только ПРЕДЫДУЩИЕ периоды!" + CR,
       "ComboBoxPeriod"},
      {"7 later year", true,
       [&](TFormRegisterJob &f) {
         corrective(f);
         TextSet(f.EditYear, "2016");
         f.ComboBoxPeriod->setCurrentIndex(0);
       },
       CR + "Для \"корректирующих\" / \"отменяющих\" сведений" + CR +
           "можно указать только ПРЕДЫДУЩИЕ периоды!" + CR,
       "EditYear"},
  };
  for (const TCheckCase &c : cases) {
    std::string box, focus;
    bool open = false;
    User().In(c.Corrective ? "FormKrktJob" : "FormIhodJob").Then([&](QDialog *d) {
      c.Fill(Job(d));
      // The answer to the box is queued inside the editor's script because the click on OK below
      // is what brings the box up.
      User().In("Внимание!").Then([&](QDialog *b) {
        box = BoxText(b);
        b->done(mrOK);
      });
      ClickButton(d, "BitBtnOK");
      // Visibility and focus are read before Cancel: a refused save must leave the editor open
      // with the faulty field focused.
      open = d->isVisible();
      if (QWidget *w = d->focusWidget())
        focus = QtToCp(w->objectName());
      ClickButton(d, "BitBtnCancel");
    });
    (c.Corrective ? static_cast<TFormRegister &>(*Krkt) : *Ihod).View->CardAdd();
    EXPECT_EQ(box, c.Box) << c.Name;
    EXPECT_EQ(focus, c.Focus) << c.Name;
    EXPECT_TRUE(open) << c.Name;
  }
  // Still the single pack put into each register at the start, so no refused save has written a
  // card.
  EXPECT_EQ(Use(*Ihod).ItemCount(0), 1);
  EXPECT_EQ(Use(*Krkt).ItemCount(0), 1);
}

// A refused save has put the base and the accrued sum into their two-decimal form, and left the
// additional sum as typed.
TEST_F(RegisterWindowTest, ARefusedSaveFormatsTheBaseAndAccruedOnly) {
  std::map<std::string, std::string> shown;
  User().In("FormKrktJob").Then([&](QDialog *d) {
    TFormRegisterJob &f = Job(d);
    f.ComboBoxSv->setCurrentIndex(1);
    // Below the smallest accepted year, 2014, so the save is refused after the type has been
    // accepted.
    TextSet(f.EditYear, "2013");
    f.ComboBoxPeriod->setCurrentIndex(3);
    for (QLineEdit *e : {f.EditPachSum, f.EditPachNach, f.EditPachDon})
      TextSet(e, "5");
    User().In("Внимание!").Then([](QDialog *b) { b->done(mrOK); });
    ClickButton(d, "BitBtnOK");
    // Read while the editor is still open, because the formatting shows in its fields and nothing
    // is stored.
    for (QLineEdit *e : {f.EditPachSum, f.EditPachNach, f.EditPachDon})
      shown[QtToCp(e->objectName())] = TextOf(e);
    ClickButton(d, "BitBtnCancel");
  });
  Krkt->View->CardAdd();
  EXPECT_EQ(shown, (std::map<std::string, std::string>{
                       {"EditPachSum", "5.00"}, {"EditPachNach", "5.00"}, {"EditPachDon", "5"}}));
}

TEST_F(RegisterWindowTest, TheCorrectedRegistrationNumberEqualToTheCurrentOneIsAsked) {
  // The first answer returns to the editor, which is then cancelled; the second keeps the number
  // and lets the save go through. That is why one card is expected after two rounds.
  for (const int answer : {mrOK, mrCancel}) { // "Вернуться", then "Оставить так"
    std::string box;
    bool openAfterBack = false;
    User().In("FormKrktJob").Then([&](QDialog *d) {
      TFormRegisterJob &f = Job(d);
      f.ComboBoxSv->setCurrentIndex(2);
      TextSet(f.EditYear, "2014");
      f.ComboBoxPeriod->setCurrentIndex(1);
      // Typed with its dashes, then as twelve bare digits: both are the current number.
      TextSet(f.EditKorrRNR, answer == mrOK ? "087-001-000001" : "087001000001");
      User().In("Внимание!").Then([&](QDialog *b) {
        box = BoxText(b);
        b->done(answer);
      });
      ClickButton(d, "BitBtnOK");
      // When the save went through, the editor is already closed and there is nothing to cancel.
      openAfterBack = d->isVisible();
      if (openAfterBack)
        ClickButton(d, "BitBtnCancel");
    });
    Krkt->View->CardAdd();
    EXPECT_NE(box.find("отличался от текущего \"087-001-000001\"!\r"), std::string::npos) << box;
    EXPECT_NE(box.find("действовавший в период \"06 - 2014\".\r"), std::string::npos) << box;
    EXPECT_EQ(openAfterBack, answer == mrOK);
  }
  ASSERT_EQ(Use(*Krkt).ItemCount(0), 1);
  std::string code;
  // The saved round typed twelve bare digits, yet the card is found under the dashed form, so the
  // number is normalised before it is stored.
  ASSERT_TRUE(Use(*Krkt).CodeOfValueDefFind(0, "кРНР", "087-001-000001", "", code));
  EXPECT_EQ(Value(Use(*Krkt), code, "СВД"), "отменяющие");
  EXPECT_EQ(Value(Use(*Krkt), code, "ПЕР"), "06");
}

TEST_F(RegisterWindowTest, ARenumberMovesTheCardFileButNeverOverAnother) {
  const std::string code = Pack(*Ihod, "00005");
  Cards("5", {{{"ФАМ", "Иванов"}}});
  // Renumbers the pack through the editor. Box is null when no box is expected; otherwise it
  // receives the text of the refusal.
  const auto renumber = [&](const char *Number, std::string *Box) {
    Select(*Ihod, code);
    User().In("FormIhodJob").Then([&, Number, Box](QDialog *d) {
      TextSet(Job(d).EditPach, Number);
      if (Box)
        User().In("Внимание!").Then([Box](QDialog *b) {
          *Box = BoxText(b);
          b->done(mrOK);
        });
      ClickButton(d, "BitBtnOK");
      // An accepted number closes the editor by itself; a refused one leaves it open, and it has
      // to be cancelled for CardEdit to return.
      if (d->isVisible())
        ClickButton(d, "BitBtnCancel");
    });
    Ihod->View->CardEdit();
  };
  // The card file follows the pack's number: "5" disappears and "9" takes its place.
  renumber("9", nullptr);
  EXPECT_EQ(Value(Use(*Ihod), code, "ПАЧ"), "00009");
  EXPECT_TRUE(FileThere("9"));
  EXPECT_FALSE(FileThere("5"));

  // Saving without a new number moves nothing.
  renumber("00009", nullptr);
  EXPECT_TRUE(FileThere("9"));

  // A card file left under the new number is never replaced: the number is refused.
  Cards("11", {{{"ФАМ", "Петров"}}, {{"ФАМ", "Сидоров"}}});
  std::string box;
  renumber("11", &box);
  EXPECT_EQ(box, "\rФайл сведений пачки 00011 уже существует:\r\"00011s.LXB\"\r\rУкажите другой "
                 "номер пачки!\r");
  EXPECT_EQ(Value(Use(*Ihod), code, "ПАЧ"), "00009");
  TCrimUse left;
  left.FileNameSet(Edition.PackFile("11"));
  EXPECT_EQ(left.CardCountGet(), 2);

  // A card file another user holds cannot move: the pack keeps its number and its cards.
  TLxFile held;
  held.FileNameSet(Edition.PackFile("9"));
  // The open handle stands in for the other user and blocks the rename. If the file were not
  // really held, the rename would succeed, hence the assertion that follows.
  held.Open();
  ASSERT_TRUE(held.Opened());
  std::string failed;
  User().In("FormIhodJob").Then([&](QDialog *d) {
    TextSet(Job(d).EditPach, "12");
    ClickButton(d, "BitBtnOK");
  });
  // The failed rename comes in a box captioned without the exclamation mark that the refused
  // number's box carries, so the two captions are not interchangeable.
  User().In("Внимание").Then([&](QDialog *b) {
    failed = BoxText(b);
    b->done(mrOK);
  });
  Select(*Ihod, code);
  Ihod->View->CardEdit();
  held.Close();
  EXPECT_EQ(failed, "\rОшибка переименования файла:\r\"00009s.LXB\" в \"00012s.LXB\"!\r");
  EXPECT_EQ(Value(Use(*Ihod), code, "ПАЧ"), "00009");
  EXPECT_TRUE(FileThere("9"));
  EXPECT_FALSE(FileThere("12"));
}

// Editing a pack logs the register's two lines and nothing of the list's own, at any level.
TEST_F(RegisterWindowTest, EditingAPackLogsOnlyTheRegistersLines) {
  const std::string code = Pack(*Ihod, "00005");
  const std::string folder = Edition.PathJob() + "Log/";
  OsFolderCreate(folder);
  LogFileDefine(folder, "", 0, 20);
  LogFileEnable();
  Select(*Ihod, code);
  // Cancelling is enough: both the opening and the closing line are expected even when nothing is
  // saved.
  User().In("FormIhodJob").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  Ihod->View->CardEdit();
  LogFileDisable();
  std::string log;
  // The log file's name is not fixed here, so the contents of every file in the folder are joined
  // and searched together.
  for (const std::string &name : OsFolderList(folder, false, true))
    log += FileBytes(folder + name);
  const size_t begun = log.find("Исправление пачки..."),
               done = log.find("Исправление пачки завершено");
  ASSERT_NE(begun, std::string::npos) << log;
  ASSERT_NE(done, std::string::npos) << log;
  EXPECT_LT(begun, done);
  EXPECT_EQ(log.find("CardEdit"), std::string::npos) << log;
}

TEST_F(RegisterWindowTest, ADeletedPacksCardFileGoesOnlyWhenTheUserSaysSo) {
  // Each round makes the pack and its card file again, since the pack is deleted whatever the
  // second answer is.
  for (const int answer : {mrCancel, mrOK}) { // "Нет", then "Удалить"
    const std::string code = Pack(*Krkt, "00012", "", 1, "2014", "12");
    Cards("12", {{{"ФАМ", "Иванов"}}});
    Select(*Krkt, code);
    std::string box;
    User().In("Внимание").Answer(mrYes); // delete the pack
    // Both boxes have the same caption, so they are told apart by their order: first the deletion
    // itself, then the question about the card file.
    User().In("Внимание").Then([&](QDialog *b) {
      box = BoxText(b);
      b->done(answer);
    });
    Krkt->View->CardDelete();
    EXPECT_FALSE(Use(*Krkt).CardExists(0, code));
    EXPECT_EQ(box, "\rПачка удалена из списка.\rУдалить файл, содержащий сведения пачки:\r"
                   "\"00012s.LXB\"?\r\rРекомендуется удалить ненужный файл.\r");
    EXPECT_EQ(FileThere("12"), answer == mrCancel);
    // The refused deletion leaves the file behind; it is removed so that the next round starts
    // from a new one.
    if (answer == mrCancel)
      OsFileDelete(Edition.PackFile("12"));
  }
}

TEST_F(RegisterWindowTest, APackLeftLockedShowsItsMarkUntilTheUserUnlocksIt) {
  const std::string code = Pack(*Ihod, "00003");
  // Sets the lock mark by hand, as if an editing session had ended without clearing it.
  ASSERT_TRUE(Use(*Ihod).CardValueUpdate(0, code, "И", "1"));
  Select(*Ihod, code);
  const auto image = [&] {
    // Starts from -1, so an image that the call does not set cannot be mistaken for one left by an
    // earlier call.
    int i = -1;
    Ihod->View->CellImageGet(RegColLock, Ihod->View->RowSelected(), i);
    return i;
  };
  EXPECT_EQ(image(), RegImageEdit);
  std::string first;
  User().In("Внимание!").Then([&](QDialog *b) {
    first = BoxText(b);
    b->done(mrOK);
  });
  User().In("Внимание!").Answer(mrOK); // "Разрешить"
  Ihod->View->CardUnlock();
  // rfind with position 0 tests the beginning of the text only; the rest of the box is not
  // compared.
  EXPECT_EQ(first.rfind("\rПачка исправляется или используется\r", 0), 0u) << first;
  EXPECT_EQ(Value(Use(*Ihod), code, "И"), "<none>");
  Select(*Ihod, code);
  EXPECT_EQ(image(), RegImageNormal);
}

TEST_F(RegisterWindowTest, TheCommandsFollowThePacks) {
  // Selects the pack and then refreshes the buttons explicitly, since their state depends on both
  // the selected pack and the number of packs.
  const auto state = [&](TFormRegister &W, const std::string &Code) {
    Select(W, Code);
    W.ButtonsRefresh(0, false);
  };
  const std::string one = Pack(*Ihod, "00001", "200");
  state(*Ihod, one);
  EXPECT_FALSE(Ihod->BitBtnMerge->isEnabled()) << "one pack";
  EXPECT_FALSE(Ihod->BitBtnSplit200->isEnabled()) << "200 cards";
  EXPECT_TRUE(Ihod->BitBtnCopy->isEnabled());
  EXPECT_FALSE(Ihod->BitBtnSaveAs->isEnabled()) << "only in the special mode";
  // Moves two limits at once: a second pack makes merging possible, and 201 cards exceed the 200
  // at which splitting is still disabled.
  const std::string two = Pack(*Ihod, "00002", "201");
  state(*Ihod, two);
  EXPECT_TRUE(Ihod->BitBtnMerge->isEnabled()) << "two packs";
  EXPECT_TRUE(Ihod->BitBtnSplit200->isEnabled()) << "201 cards";
  // Switches the special mode on; the buttons are refreshed again before the check because this
  // command's state depends on the mode.
  Ihod->MenuServSpec->setChecked(true);
  state(*Ihod, two);
  EXPECT_TRUE(Ihod->BitBtnSaveAs->isEnabled());
  EXPECT_FALSE(Ihod->BitBtnNext->isEnabled());
  EXPECT_EQ(QtToCp(Ihod->CmdEdit.Menu->text()), "Исправить пачку");
  EXPECT_EQ(QtToCp(Ihod->CmdUnlock.Menu->text()), "Разрешить доступ к пачке");
  EXPECT_EQ(QtToCp(Ihod->CmdOK.Menu->text()), "Работа с пачкой");
  // The group's caption is trimmed whole: no blank before it, one after.
  EXPECT_EQ(QtToCp(Ihod->GroupBoxPeriod->title()), "Исходные сведения за период ");

  // With two packs here the count cannot be the reason that merging is disabled, as it was with
  // one pack in the initial register.
  Pack(*Krkt, "00003", "", 1, "2014", "12");
  const std::string k = Pack(*Krkt, "00004", "", 2, "2014", "09");
  state(*Krkt, k);
  EXPECT_FALSE(Krkt->BitBtnMerge->isEnabled()) << "never in the corrective register";
  EXPECT_EQ(QtToCp(Krkt->GroupBoxPeriod->title()), "Отменяющие сведения за период ");
  // The boxes follow the quarters from index 0, so period 09 is index 2.
  EXPECT_TRUE(Krkt->CheckBoxPeriod[2]->isChecked()) << "the pack's own period";
  EXPECT_EQ(TextOf(Krkt->EditYear), "2014");
  std::string cell;
  Krkt->View->CellTextGet(RegColType, Krkt->View->RowSelected(), cell, "");
  EXPECT_EQ(cell, "ОТМ");
}

// The register window reselects the pack its last add made; an add the user cancelled leaves
// no pack to reselect, in either register.
TEST_F(RegisterWindowTest, ARegisterReselectsTheAddedPackAndNoneAfterACancelledAdd) {
  for (TFormRegister *w :
       {static_cast<TFormRegister *>(Ihod.get()), static_cast<TFormRegister *>(Krkt.get())}) {
    const bool corr = w->Corrective();
    Pack(*w, corr ? "00001" : "00002", "", corr ? 1 : 0, "2014", "03");
    // The next numbers are therefore 8 in the corrective register and 5 in the initial one, both
    // clear of the packs already written.
    Edition.Report().PackNumberMax = corr ? "7" : "4";
    User().In(corr ? "FormKrktJob" : "FormIhodJob").Then([corr](QDialog *d) {
      // The corrective editor needs a type and an earlier period before it will save; the initial
      // one is saved with the values it proposes.
      if (corr) {
        TFormRegisterJob &f = Job(d);
        f.ComboBoxSv->setCurrentIndex(1);
        TextSet(f.EditYear, "2014");
        f.ComboBoxPeriod->setCurrentIndex(0);
      }
      ClickButton(d, "BitBtnOK");
    });
    w->View->CardAdd();
    ASSERT_TRUE(w->ListReload());
    std::string code;
    ASSERT_TRUE(Use(*w).CodeOfValueDefFind(0, "ПАЧ", corr ? "00008" : "00005", "", code)) << corr;
    EXPECT_EQ(w->View->RowSelected(), w->View->ItemCode.EntryFind(0, code)) << corr;
    // Without this the comparison above would also pass if the pack were missing from the list and
    // no row were selected, both sides being -1.
    EXPECT_NE(w->View->RowSelected(), -1) << corr;

    User().In(corr ? "FormKrktJob" : "FormIhodJob").Press("BitBtnCancel");
    w->View->CardAdd();
    ASSERT_TRUE(w->ListReload());
    EXPECT_EQ(w->View->RowSelected(), -1) << corr;
    // The pack written at the start and the one added through the editor; the cancelled add has
    // left no row.
    EXPECT_EQ(w->View->ItemCode.Count(), 2) << corr;
  }
}

} // namespace
} // namespace pfr::test
