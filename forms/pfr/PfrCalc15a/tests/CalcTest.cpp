// The RSV-1 2015 calculation through the real module and through a host of this test program:
// Execute's roads, the card "Основные" and its round trip, the pack numbering against the
// legacy register, the field rules and a failed save.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/common/PfrReport.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pfrcalc15a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

// The module's host with the window of its edition, which throws after it closed while
// WindowThrows is set.
bool WindowThrows = false;
kit::THost &ThrowingHost() {
  static kit::THost host([] {
    kit::THostEdition e = Edition(ThrowingHost);
    e.Window = [window = e.Window](TLxBUse &Record, TDocValues &Values) {
      const bool saved = window(Record, Values);
      if (WindowThrows)
        throw std::runtime_error("PfrCalc15a: the window failed");
      return saved;
    };
    return e;
  }());
  return host;
}

const char *const Window = "FormMain";

TFormMain &Main(QDialog *d) { return *static_cast<TFormMain *>(d); }

// What a control shows: an edit's text, a list's chosen item, a label's caption.
std::string Text(QDialog *d, const std::string &Name) {
  QWidget *w = ChildNamed(d, Name);
  if (auto *c = qobject_cast<QComboBox *>(w))
    return QtToCp(c->currentText());
  if (qobject_cast<QLabel *>(w))
    return LabelText(d, Name);
  return TextOf(w);
}

// Typed as the user types, then the field left.
void Type(QDialog *d, const std::string &Name, const std::string &Text) {
  auto *e = qobject_cast<QLineEdit *>(ChildNamed(d, Name));
  ASSERT_NE(e, nullptr) << Name;
  d->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(d));
  e->setFocus();
  e->selectAll();
  if (Text.empty())
    QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, CpToQt(Text));
  e->clearFocus();
  QTest::qWait(0);
}

class PfrCalc15aRunTest : public pfr::test::TCalcRunFixture {
protected:
  PfrCalc15aRunTest() { HostGlobalsSet(TestHost().Globals(), Job); }
};

// A main file that cannot be used keeps the window shut; the log still tells the document's
// run, opened and closed.
TEST_F(PfrCalc15aRunTest, AMainFileThatCannotBeUsedIsLoggedAsARun) {
  UnusableMainFileLogged("PfrCalc15a",
                         {"РСВ-1", CardAdd("Рога и Копыта"), "2016", "03", "0", "20160415", "7"});
  // The period as the run takes it in: in two digits.
  UnusableMainFileLogged("PfrCalc15a",
                         {"РСВ-1", CardAdd("Ромашка"), "2016", "6", "0", "20160715", "7"}, "06");
}

class PfrCalcTest : public TKitFixture {
protected:
  PfrCalcTest() { HostGlobalsSet(TestHost().Globals(), Job); }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  TDocValues NewValues(const std::string &Ref) const {
    return {"РСВ-1", Ref, "2016", "3", "0", "20160415", "1"};
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Job + "Main.LXB", "Основные");
  }
  // A legacy pack numbered Pach in the document's register.
  void LegacyPackAdd(const std::string &Pach) {
    pfrlegacy::TKardUse use;
    use.FileNameSet(Job + "Pachki.LXB");
    int32_t kind = 0;
    std::string code;
    ASSERT_TRUE(pfrlegacy::PackRecordAdd(use, kind, code,
                                         {.Pach = Pach,
                                          .Kat = "НР",
                                          .Frm = "СЗВ-6-4",
                                          .Svd = "корректирующие",
                                          .God = "2013",
                                          .Per = "6",
                                          .Dgv = "трудовой"}));
  }
  // The card "Основные" written as a stored calculation holds it.
  void CardWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TLxBUse base;
    base.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(base.RecordWrite("К", "Основные", false, [&](TLxBase &r) {
      r.FieldSet("К", "Основные");
      for (const auto &[key, value] : Items)
        r.ItemAdd(key, value);
    }));
  }
};

// Execute through the module the register loads: what goes back and when nothing does.
TEST_F(PfrCalcTest, ExecuteRoads) {
  struct TCase {
    const char *Title;
    enum { Ok, Cancel, OrgsMissing, RegisterUnusable } Road;
    bool Result;
  };
  // The missing module first: once loaded, a module stays found by its name.
  const TCase cases[] = {
      {"no organisations module", TCase::OrgsMissing, false},
      {"checked and saved", TCase::Ok, true},
      {"cancelled", TCase::Cancel, false},
      {"legacy register unusable", TCase::RegisterUnusable, false},
  };
  const std::string firm = CardAdd("Рога & Копыта");
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Title);
    OsFileDelete(Job + "Main.LXB");
    // A calculation that passes the check.
    CardWrite({{"FirmName", "Рога & Копыта"},
               {"NumPFR", "087-001-000123"},
               {"INN", "7701234567"},
               {"KPP", "770101001"},
               {"Tel", "1234567"},
               {"OKVED", "74.84"},
               {"Z_Face", "1"},
               {"Sr_Chisl", "1"},
               {"Page", "000003"},
               {"FIO1", "Петров"},
               {"NameShort", "Рога"},
               {"Kod", "01"}});
    if (c.Road == TCase::OrgsMissing)
      OsFileDelete(App + "Dll/Orgs08a.so");
    if (c.Road == TCase::RegisterUnusable)
      FileBytesWrite(Job + "Pachki.LXB", std::string(512, '\xFF'));
    TreeFormLoad("PfrCalc15a");
    bool shown = false;
    if (c.Road == TCase::OrgsMissing)
      User().In("Внимание!").Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("\"Orgs08a.dll\""), std::string::npos) << BoxText(d);
        d->done(mrCancel);
      });
    else if (c.Road == TCase::RegisterUnusable)
      User().In("Системная ошибка").Answer(mrOK);
    else
      User().In(Window).Then([&](QDialog *d) {
        shown = true;
        EXPECT_EQ(QtToCp(d->windowTitle()), "ПФР Расчет (РСВ-1 ПФР) (2015) (Версия 2017.02.15)");
        // The period "3" as two digits, the numbers padded.
        EXPECT_EQ(Text(d, "ComboBoxPeriod"), "03");
        EXPECT_EQ(Text(d, "EditPach"), "00001");
        EXPECT_EQ(Text(d, "EditNumKorrect"), "000");
        EXPECT_EQ(Text(d, "EditFirm"), "Рога & Копыта");
        EXPECT_EQ(Text(d, "EditDate"), "15.04.2016");
        if (c.Road == TCase::Ok) {
          Type(d, "EditPach", "7");
          Type(d, "EditNumKorrect", "2");
          // A correction names its reason.
          static_cast<QComboBox *>(ChildNamed(d, "ComboBoxKorrTip"))->setCurrentIndex(1);
        }
        ClickButton(d, c.Road == TCase::Ok ? "BitBtnOK" : "BitBtnCancel");
      });
    TDocValues v = NewValues(firm);
    const TDocValues given = v;
    EXPECT_EQ(Form.Execute(v), c.Result);
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    Form.Unload();
    EXPECT_EQ(shown, c.Road == TCase::Ok || c.Road == TCase::Cancel);
    TDocValues expected = given;
    if (c.Result) {
      // The values as opened, then as closed.
      const std::string log = LogText();
      const size_t open = log.rfind("PfrCalc15a: (0) Отчет...");
      ASSERT_NE(open, std::string::npos);
      const size_t closed = log.find("PfrCalc15a: (0) Отчет закрыт", open);
      EXPECT_NE(log.find("PfrCalc15a: (0) - Номер: 1", open), std::string::npos);
      EXPECT_NE(log.find("PfrCalc15a: (1) PathJob=", open), std::string::npos);
      ASSERT_NE(closed, std::string::npos);
      EXPECT_NE(log.find("PfrCalc15a: (0) - Номер: 7", closed), std::string::npos);
      expected[dvPeriod] = "03";
      expected[dvStatus] = "2";
      expected[dvNumber] = "7";
      EXPECT_EQ(MainCard().at("Pach"), "00007");
    }
    if (c.Road == TCase::RegisterUnusable) {
      // The report that could not open still logs its closing lines.
      const std::string log = LogText();
      const size_t open = log.rfind("PfrCalc15a: (0) Отчет...");
      ASSERT_NE(open, std::string::npos);
      const size_t closed = log.find("PfrCalc15a: (0) Отчет закрыт", open);
      ASSERT_NE(closed, std::string::npos);
      EXPECT_NE(log.find("PfrCalc15a: (0) - Номер: 1", closed), std::string::npos);
    }
    EXPECT_EQ(v, expected);
    if (c.Road == TCase::OrgsMissing)
      ModuleCopy("Tolm/Dll/Orgs08a.so", App + "Dll/Orgs08a.so");
    if (c.Road == TCase::RegisterUnusable)
      OsFileDelete(Job + "Pachki.LXB");
  }
}

// The 2015 form keeps what a field held when the card lacks its key, blanks and all.
TEST_F(PfrCalcTest, AKeyTheCardLacksKeepsItsFieldAsItStands) {
  EXPECT_EQ(
      pfr::test::FieldAfterDefaults<TFormMain>(TestHost(), NewValues(""), "EditTel", " 1234567 "),
      " 1234567 ");
}

// A calculation saved with nothing typed keeps only the title keys that hold text; it reopens
// as it was.
TEST_F(PfrCalcTest, AnEmptyCalculationStoresItsTitleOnly) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    Main(d).Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  const auto card = MainCard();
  for (const char *key : {"ULFL", "Plat", "Period", "Year", "Pach", "NumKorrect", "Date"})
    EXPECT_TRUE(card.count(key)) << key;
  EXPECT_EQ(card.at("ULFL"), "0");
  EXPECT_EQ(card.at("Plat"), "0");
  EXPECT_EQ(card.at("Period"), "03");
  for (const char *key : {"KorrTip", "Likvid", "Z_Face", "R22ok", "1_100_2a", "1_110_3", "Kod"})
    EXPECT_FALSE(card.count(key)) << key;
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "ComboBoxKorrTip"), " - Нет уточнения");
    EXPECT_EQ(Text(d, "Edit1_110_3"), "Х");
    EXPECT_EQ(Text(d, "Edit1_121_7"), "Х");
    EXPECT_EQ(Text(d, "Edit1_121_3"), "");
    EXPECT_EQ(Main(d).List21->Store().Count(), 0);
    EXPECT_FALSE(Main(d).Modified);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

// A stored card read into the window: keys by their kinds, a short group, the document date
// over the stored one, the sections shown by their boxes; then written back unchanged.
TEST_F(PfrCalcTest, TheStoredCardReadsAndWritesBack) {
  CardWrite({{"ULFL", "1"},          {"Plat", "2"},          {"KorrTip", "2"},
             {"Likvid", "Л"},        {"Date", "01.01.2014"}, {"INN", "500100732259"},
             {"1_100_2a", "12.50"},  {"1_110_3", "99"},      {"Kod", "01"},
             {"R2S200K3", "100.00"}, {"Kod", "52"},          {"R2S200K3", " "},
             {"Kod", "08"},          {"R22ok", "1"},         {"R22s220k4", "10.00"},
             {"R4ok", "1"},          {"R4_Осн", "1"},        {"R4_ПФ", "5.00"},
             {"R5_У", "1.00"},       {"R5_у", "2.00"},       {"R501_Д", "20150101"}});
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    TFormMain &f = Main(d);
    EXPECT_TRUE(f.RadioButtonFL->isChecked());
    EXPECT_FALSE(f.EditKPP->isEnabled());
    EXPECT_EQ(Text(d, "LabelINNInfo"), "Ошибок нет");
    EXPECT_EQ(Text(d, "ComboBoxPlat"), "3 - правопреемник");
    EXPECT_EQ(Text(d, "ComboBoxKorrTip"), "2 - начисление страховых взносов");
    EXPECT_EQ(Text(d, "ComboBoxLikvid"), "Л");
    EXPECT_EQ(Text(d, "EditDate"), "15.04.2016");
    EXPECT_EQ(Text(d, "Edit1_100_2a"), "12.50");
    EXPECT_EQ(Text(d, "Edit1_110_3"), "Х");
    const TRowStore &t = f.List21->Store();
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Value(1, "Kod"), "52");
    EXPECT_EQ(t.Value(1, "R2S200K3"), "");
    EXPECT_EQ(t.Value(2, "R2S200K3"), "0.00");
    EXPECT_EQ(t.Value(2, "R2S207K3"), "0");
    EXPECT_FALSE(ChildNamed(d, "ScrollBoxR22")->isHidden());
    EXPECT_TRUE(ChildNamed(d, "ScrollBoxR23")->isHidden());
    EXPECT_FALSE(ChildNamed(d, "PanelR4")->isHidden());
    EXPECT_TRUE(ChildNamed(d, "PanelR5")->isHidden());
    EXPECT_EQ(f.List5->Store().Value(0, "R5_У"), "1.00");
    EXPECT_EQ(f.List5->Store().Value(0, "R5_у"), "2.00");
    f.Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  const auto card = MainCard();
  EXPECT_EQ(card.at("Plat"), "2");
  EXPECT_EQ(card.at("KorrTip"), "2");
  EXPECT_EQ(card.at("Date"), "15.04.2016");
  EXPECT_FALSE(card.count("1_110_3"));
  // The tariff blocks go back in the list's order, ascending by code.
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "Kod"),
            (std::vector<std::string>{"01", "08", "52"}));
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "R2S200K3"),
            (std::vector<std::string>{"100.00", "0.00", " "}));
  EXPECT_EQ(card.at("R22s220k4"), "10.00");
  EXPECT_EQ(card.at("R4_ПФ"), "5.00");
  EXPECT_EQ(card.at("R501_Д"), "20150101");
}

// The pack number shown and given back against the document number and the register's packs.
TEST_F(PfrCalcTest, PackNumberFollowsTheDocumentAndTheRegisters) {
  struct TCase {
    const char *Title;
    std::string Number;
    std::vector<std::string> Packs;
    std::string Shown, Back;
  };
  const TCase cases[] = {
      {"document number above the stored one", "12", {}, "00012", "12"},
      {"registers above both", "3", {"00020", "00007"}, "00005", "20"},
  };
  const std::string firm = CardAdd("Ромашка");
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Title);
    OsFileDelete(Job + "Main.LXB");
    OsFileDelete(Job + "Pachki.LXB");
    CardWrite({{"Pach", "5"}});
    for (const std::string &p : c.Packs)
      LegacyPackAdd(p);
    TDocValues v = NewValues(firm);
    v[dvNumber] = c.Number;
    User().In(Window).Then([&c](QDialog *d) {
      EXPECT_EQ(Text(d, "EditPach"), c.Shown);
      Main(d).Check = nullptr;
      ClickButton(d, "BitBtnOK");
    });
    ASSERT_TRUE(Execute(v));
    EXPECT_EQ(v[dvNumber], c.Back);
  }
}

// A section 2.5 button chains the pack numbers anew, names and logs the register it opens, and
// the window can then only be saved.
TEST_F(PfrCalcTest, APackRegisterOpensWithTheNumbersInUseNamedAndLogged) {
  LogFileDefine(Log, "", 0, 20);
  LogFileEnable();
  CardWrite({{"Pach", "5"}, {"R25ok", "1"}});
  LegacyPackAdd("00003");
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User()
      .In(Window)
      .Then([](QDialog *d) {
        TFormMain &f = Main(d);
        EXPECT_EQ(QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BitBtnR252_2013"))->text()),
                  "2.5.2. Перечень пачек документов к&орректирующих сведений индивидуального "
                  "(персонифицированного) учета (по 2013 год)");
        // A number typed after the registers were read is the base of the next pack.
        TextSet(f.EditPach, "00020");
        // The head is handed to the legacy packs' register only.
        TextSet(f.Edit("EditBossJob"), " Директор ");
        pfr::PfrReport().ReportBossJob = "";
        f.Check = nullptr;
        // A period the list lacks hands the first quarter on, never "00".
        f.ComboBoxPeriod->setCurrentIndex(-1);
        static_cast<QPushButton *>(ChildNamed(d, "BitBtnR251"))->click();
        EXPECT_FALSE(f.BitBtnCancel->isEnabled());
        // The initial register holds the other two only while it is open.
        int registers = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
          if (auto *ihod = dynamic_cast<pfr::TFormIhod *>(w)) {
            ++registers;
            EXPECT_EQ(ihod->KardForm, nullptr);
            EXPECT_EQ(ihod->KrktForm, nullptr);
          }
        EXPECT_EQ(registers, 1);
        // The legacy register's label of a pack worked on before is emptied.
        for (QWidget *w : QApplication::topLevelWidgets())
          if (w->objectName() == QStringLiteral("FormKard"))
            static_cast<QLabel *>(ChildNamed(w, "LabelPach"))->setText(QStringLiteral("N 00003"));
        static_cast<QPushButton *>(ChildNamed(d, "BitBtnR252_2013"))->click();
        ClickButton(d, "BitBtnOK");
      })
      .In("FormIhod")
      .Then([](QDialog *d) {
        ASSERT_NE(dynamic_cast<pfr::TFormIhod *>(d), nullptr);
        EXPECT_NE(dynamic_cast<pfr::TFormIhod *>(d)->KardForm, nullptr);
        EXPECT_NE(dynamic_cast<pfr::TFormIhod *>(d)->KrktForm, nullptr);
        EXPECT_EQ(QtToCp(d->windowTitle()), "Исходные пачки");
        EXPECT_EQ(pfr::PfrReport().PackNumberBase, "20");
        EXPECT_EQ(pfr::PfrReport().ReportPeriod, "03");
        EXPECT_EQ(pfr::PfrReport().ReportBossJob, "");
        // The calculation can no longer be dropped while the register is open.
        int mains = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
          if (auto *main = dynamic_cast<TFormMain *>(w)) {
            ++mains;
            EXPECT_FALSE(main->BitBtnCancel->isEnabled());
          }
        EXPECT_EQ(mains, 1);
        d->done(mrCancel);
      })
      .In("FormKard")
      .Then([](QDialog *d) {
        EXPECT_EQ(QtToCp(d->windowTitle()), "Корректирующие/Отменяющие пачки (по 2013 год)");
        EXPECT_EQ(LabelText(d, "LabelPach"), "");
        EXPECT_EQ(pfr::PfrReport().ReportBossJob, "Директор");
        d->done(mrCancel);
      });
  ASSERT_TRUE(Execute(v));
  const std::string log = LogText();
  const size_t open = log.find("Работа со списком ИСХОДНЫХ пачек...");
  EXPECT_NE(open, std::string::npos);
  EXPECT_NE(log.find("Работа со списком ИСХОДНЫХ пачек завершена", open), std::string::npos);
  LogFileDisable();
}

// An exception inside Execute after the window saved: the exported entry answers false with
// the buffers as they came, and the steps after the window still run: the modules bound for
// the window are given back, and the next Execute opens the document and gives its values back.
TEST_F(PfrCalcTest, AnExceptionInsideExecuteKeepsTheBuffers) {
  HostGlobalsSet(ThrowingHost().Globals(), Job);
  const std::string firm = CardAdd("Ромашка");
  const TDocValues given = NewValues(firm);
  std::array<std::array<char, 1024>, dvCount> bufs{};
  std::array<char *, dvCount> ptrs{};
  for (size_t i = 0; i < dvCount; ++i) {
    std::copy(given[i].begin(), given[i].end(), bufs[i].begin());
    ptrs[i] = bufs[i].data();
  }
  const auto buffers = [&bufs] {
    TDocValues v;
    for (size_t i = 0; i < dvCount; ++i)
      v[i] = bufs[i].data();
    return v;
  };
  for (const bool throws : {true, false}) {
    SCOPED_TRACE(throws ? "the window throws" : "the next run");
    WindowThrows = throws;
    bool bound = false;
    User().In(Window).Then([&](QDialog *d) {
      bound = ThrowingHost().Orgs08a() && ThrowingHost().ModuleBound("AddrDir08a.dll");
      Main(d).Check = nullptr;
      Type(d, "EditPach", throws ? "7" : "8");
      ClickButton(d, "BitBtnOK");
    });
    EXPECT_EQ(kit::HostExecute(ThrowingHost(), ptrs), throws ? 0 : 1);
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    EXPECT_TRUE(bound);
    // The card was saved before the failure; the register is told nothing of it.
    EXPECT_EQ(MainCard().at("Pach"), throws ? "00007" : "00008");
    TDocValues expected = given;
    if (!throws) {
      expected[dvPeriod] = "03";
      expected[dvNumber] = "8";
    }
    EXPECT_EQ(buffers(), expected);
    // The modules were given back and unbound.
    EXPECT_EQ(ThrowingHost().Orgs08a(), nullptr);
    EXPECT_EQ(ThrowingHost().ModuleBound("RefBooks10a.dll"), nullptr);
    EXPECT_EQ(ThrowingHost().ModuleBound("AddrDir08a.dll"), nullptr);
  }
  WindowThrows = false;
}

// A card that cannot be written keeps the window with what the user typed; once the file is
// free again "Сохранить" writes it.
TEST_F(PfrCalcTest, AFailedSaveKeepsTheWindow) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  TOsFile held;
  User()
      .In(Window)
      .Then([&](QDialog *d) {
        Type(d, "EditNumPFR", "087-001-000123");
        Main(d).Check = nullptr;
        // Another program holds the file.
        ASSERT_TRUE(held.OpenReadWrite(Job + "Main.LXB"));
        ClickButton(d, "BitBtnOK");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Text(d, "EditNumPFR"), "087-001-000123");
        held.Close();
        ClickButton(d, "BitBtnOK");
      })
      // The record engine's retry boxes about the held file, given up.
      .In("LxBase - Сообщение")
      .Answer(mrCancel)
      .In("LxBase - Сообщение")
      .Answer(mrCancel)
      .In("Внимание!")
      .Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Изменения не сохранены."), std::string::npos) << BoxText(d);
        d->done(mrCancel);
      });
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(MainCard().at("NumPFR"), "087-001-000123");
}

// The title's field rules on leaving a field.
TEST_F(PfrCalcTest, TitleFieldsArePaddedWhenLeft) {
  struct TCase {
    const char *Field, *Typed, *Shown;
  };
  const TCase cases[] = {
      {"EditYear", "15", "0015"},
      {"EditYear", "20156", "0156"},
      {"EditNumKorrect", "", "000"},
      {"EditPage", "8", "000008"},
      {"EditPage", "", "000000"},
      {"EditPach", "123456", "23456"},
      {"EditList", "4", "004"},
      {"Edit1_100_2a", "12,5", "12.50"},
      {"Edit1_100_3", "", "0.00"},
      {"EditR22s225k3", "7", "7"},
      {"EditR34s341k3", "1234.56", "1235"},
  };
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([&cases](QDialog *d) {
    for (const TCase &c : cases) {
      Type(d, c.Field, c.Typed);
      EXPECT_EQ(Text(d, c.Field), c.Shown) << c.Field << " " << c.Typed;
    }
    // Payer kind 1 locks and empties the representative's fields, 2 keeps their text.
    auto *plat = static_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"));
    plat->setCurrentIndex(1);
    TypeInto(d, "EditDoc", "Доверенность");
    plat->setCurrentIndex(2);
    EXPECT_EQ(Text(d, "EditDoc"), "Доверенность");
    plat->setCurrentIndex(0);
    EXPECT_EQ(Text(d, "EditDoc"), "");
    EXPECT_TRUE(static_cast<QLineEdit *>(ChildNamed(d, "EditDoc"))->isReadOnly());
    Main(d).Modified = false;
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

} // namespace
} // namespace pfrcalc15a
