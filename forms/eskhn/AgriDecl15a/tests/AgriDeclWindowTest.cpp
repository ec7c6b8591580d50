// The 2015 declaration window through the kit's host over the real organisations catalogue: a
// new declaration filled from the card, computed by "Рассчитать все" and saved while open; a
// converted document opening recalculated; the check's findings on the lines.
#include "forms/eskhn/AgriDecl15a/tests/Fixture.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>

namespace agridecl15a {
namespace {

const char Window[] = "FormD060";

class AgriDeclWindowTest : public TAgriFixture {};

TEST_F(AgriDeclWindowTest, NewDeclarationComputedAndSaved) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    eskhn::TFormD060 &f = Form(D);
    seen["mark"] = f.Modified ? "1" : "";
    for (const char *n :
         {"EditNameUL", "ComboBoxR1s001k3", "ComboBoxR1s003k3", "EditR2s045k3", "ComboBoxKodPlace"})
      seen[n] = Text(D, n);
    for (const char *n : {"LabelR2s050", "LabelR2s045", "LabelR1s002", "LabelR2s040"})
      if (auto *l = D->findChild<QLabel *>(QString::fromLatin1(n)))
        seen[n] = QtToCp(l->text());
    Type(D, "EditR2s010k3", "300000");
    Type(D, "EditR2s020k3", "100000");
    Type(D, "EditR2s040k3", "50000");
    Click(D, "ButtonR21s130");
    Type(D, "EditR21s020k1", "2013");
    Type(D, "EditR21s020k3", "30000");
    Type(D, "EditR21s030k1", "2014");
    Type(D, "EditR21s030k3", "40000");
    Type(D, "EditR21s140k1", "2013");
    Type(D, "EditR21s140k3", "20000");
    Type(D, "EditR1s002k3", "4000");
    Click(D, "BitBtnCalcAll");
    for (const char *n : {"EditR2s030k3", "EditR2s050k3", "EditR1s004k3", "EditR1s005k3",
                          "EditR21s010k3", "EditR21s130k3"})
      seen[n] = Text(D, n);
    // Button "040": the smaller of the base and the losses carried in.
    Click(D, "ButtonR2s040");
    seen["040"] = Text(D, "EditR2s040k3");
    Type(D, "EditR2s040k3", "50000");
    Click(D, "ButtonR21s130");
    f.Section3->CheckBoxR3ok->setChecked(true);
    User().In("FormRazdel3").Then([&seen](QDialog *C) {
      // The card's captions carry no column numbers on this form.
      for (QLabel *l : C->findChildren<QLabel *>())
        if (l->text().contains(QStringLiteral("Код вида поступлений")))
          seen["kind"] = QtToCp(l->text());
      const char *names[] = {"EditKodVid", "EditDate1", "EditDate2", "EditSumA"};
      const char *texts[] = {"010", "10.01.2015", "31.12.2015", "1000"};
      for (size_t i = 0; i < 4; ++i)
        TextSet(ChildNamed(C, names[i]), texts[i]);
      // Each shows its value whole at the card's opening size.
      QApplication::processEvents();
      for (const std::string &cut : CutEdits(C))
        seen["cut"] += cut + ";";
      ClickButton(C, "BitBtnOK");
    });
    f.Section3->Master->BitBtnAdd->click();
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(seen["kind"], "Код вида поступлений");
  EXPECT_EQ(seen["cut"], "");
  // The 2015 form's captions, the rate line among them.
  EXPECT_EQ(seen["LabelR2s050"],
            "Сумма налога, исчисленного за налоговый период ((стр.030 - стр.040) x стр.045 / 100)");
  EXPECT_EQ(seen["LabelR2s045"], "Ставка налога, %");
  EXPECT_EQ(seen["LabelR2s040"], "стр.040 <= стр.030");
  EXPECT_EQ(seen["LabelR1s002"], "Сумма авансового платежа к уплате по сроку не позднее "
                                 "двадцать пятого июля отчетного года");
  EXPECT_EQ(seen["EditNameUL"], "ООО \"Поле & <Луг>\"");
  EXPECT_EQ(seen["ComboBoxR1s001k3"], "45382000");
  EXPECT_EQ(seen["ComboBoxR1s003k3"], "");
  EXPECT_EQ(seen["EditR2s045k3"], "6.0");
  EXPECT_EQ(seen["ComboBoxKodPlace"].substr(0, 3), "214");
  EXPECT_EQ(seen["EditR2s030k3"], "200000");
  EXPECT_EQ(seen["EditR2s050k3"], "9000");
  EXPECT_EQ(seen["EditR1s004k3"], "5000");
  EXPECT_EQ(seen["EditR1s005k3"], "0");
  EXPECT_EQ(seen["EditR21s010k3"], "70000");
  EXPECT_EQ(seen["EditR21s130k3"], "20000");
  EXPECT_EQ(seen["040"], "70000");
  std::map<std::string, std::string> card = MainCard();
  const std::map<std::string, std::string> expected = {{"Ф_ЮН", "ООО \"Поле & <Луг>\""},
                                                       {"Ф_Тип", "0"},
                                                       {"Ф_ИНН", "7707083893"},
                                                       {"Д_М", "214"},
                                                       {"Д_П", "34"},
                                                       {"Д_Г", "2015"},
                                                       {"Д_Д", "20160320"},
                                                       {"П1_001", "45382000"},
                                                       {"П1_002", "4000"},
                                                       {"П1_004", "5000"},
                                                       {"П2_010", "300000"},
                                                       {"П2_040", "50000"},
                                                       {"П2_045", "6.0"},
                                                       {"П2_050", "9000"},
                                                       {"П2.1_020Г", "2013"},
                                                       {"П2.1_020", "30000"},
                                                       {"П2.1_140", "20000"},
                                                       {"П2.1_130", "20000"},
                                                       {"R3ok", "1"},
                                                       {"R3_Код", "010"},
                                                       {"R3_ГМД1", "20150110"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(card[key], value) << key;
  EXPECT_EQ(card.count("П1_003"), 0u);
  EXPECT_EQ(values[dvYear], "2015");
  EXPECT_EQ(values[dvPeriod], "34");
}

// A conversion's flag: every calculated line anew at the opening, no question on closing, and
// the saved record without the flag.
TEST_F(AgriDeclWindowTest, ConvertedDocumentOpensRecalculated) {
  const std::string ref = Organisation();
  MainWrite({{"Д_Д", "20160320"},
             {"П2_010", "1000"},
             {"П2_020", "400"},
             {"П2_050", "1"},
             {"Ф_Птип", "2"},
             {D060RecalcKey, "1"}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    // An index past the list's end chooses none.
    seen["agent"] =
        std::to_string(Form(D).Sender->Fields.Combo("ComboBoxAgentType")->currentIndex());
    seen["030"] = Text(D, "EditR2s030k3");
    seen["050"] = Text(D, "EditR2s050k3");
    seen["mark"] = Form(D).Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["030"], "600");
  EXPECT_EQ(seen["050"], "36");
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(seen["agent"], "-1");
  EXPECT_EQ(MainCard()[D060RecalcKey], "1");
}

// AgriDecl15a: Section 2's amounts take digits only and are left as whole numbers, an empty one
// as "0"; the rate is left with one decimal; Sections 1 and 2.1 take any key and keep it.
TEST_F(AgriDeclWindowTest, SectionTwoWholeOnLeavingAndTheRateWithOneDecimal) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    const auto enter = [D](const char *Name, const char *Keys) {
      auto *e = static_cast<QLineEdit *>(ChildNamed(D, Name));
      e->clear();
      QTest::keyClicks(e, CpToQt(Keys));
      QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(e, &leave);
      return Text(D, Name);
    };
    seen["010"] = enter("EditR2s010k3", "1,5a");
    seen["020 empty"] = enter("EditR2s020k3", "");
    seen["045"] = enter("EditR2s045k3", "6");
    seen["045 empty"] = enter("EditR2s045k3", "");
    seen["002"] = enter("EditR1s002k3", "1,5a");
    seen["2.1 020"] = enter("EditR21s020k3", "1,5a");
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["010"], "15");
  EXPECT_EQ(seen["020 empty"], "0");
  EXPECT_EQ(seen["045"], "6.0");
  EXPECT_EQ(seen["045 empty"], "0.0");
  EXPECT_EQ(seen["002"], "1,5a");
  EXPECT_EQ(seen["2.1 020"], "1,5a");
}

// AgriDecl15a: a date the calendar does not have is refused where it is typed, and "Ф&айл"
// finds no date (house decision 11).
TEST_F(AgriDeclWindowTest, ImpossibleDateRefusedWhereTypedAndNeverReachesTheFile) {
  ImpossibleDateExpected();
}

// The findings of the title, of Sections 1, 2 and 2.1 and of the year over a declaration that
// passes.
TEST_F(AgriDeclWindowTest, CheckFindings) {
  const std::string ref = Organisation();
  struct TCase {
    const char *Name;
    std::vector<std::pair<const char *, const char *>> Typed;
    std::vector<std::string> Boxes; // each answered "Вернуться"
    bool Passes;
    const char *Reorg = "0";
  };
  const std::string reorgInn = "\r\"ИНН реорганизованной организации\"\rуказан неверно!\r";
  const std::vector<TCase> cases = {
      {"passes", {}, {}, true},
      {"date that is no date",
       {{"EditDate", "30.02.2016"}},
       {"\r\"Дата формирования документа\"\rуказана неверно!\r"},
       false},
      {"reorganised company's INN wrong",
       {{"EditReorgINN", "7707083894"}, {"EditReorgKPP", "770701001"}},
       {reorgInn},
       false,
       "1"},
      {"reorganised company's INN of 9 digits",
       {{"EditReorgINN", "770708389"}, {"EditReorgKPP", "770701001"}},
       {reorgInn},
       false,
       "1"},
      {"wrong INN of a company not reorganised", {{"EditReorgINN", "7707083894"}}, {}, true},
      {"2013",
       {{"EditYear", "2013"}},
       {"\r\"Отчетный год\" не может быть меньше \"2014\"!\r"},
       false},
      {"2014 asks",
       {{"EditYear", "2014"}},
       {"\rВозможно данная форма не должна\rприменяться для отчетности 2014 года!\r\rНо Приказ ФНС "
        "России от 01.02.2016 №ММВ-7-3/51@\rне содержит информации и сроках действия,\rпоэтому, "
        "видимо, должны использоваться сроки из\rПриказа ФНС России от 28.07.2014 "
        "№ММВ-7-3/384@.\r"},
       false},
      {"OKTMO of 9",
       {{"ComboBoxR1s001k3", "453820001"}},
       {"\r\"Код по ОКТМО\" должен состоять из 8 (или 11) цифр!\r\rА указан: \"453820001\".\r"},
       false},
      {"003 as 001",
       {{"ComboBoxR1s003k3", "45382000"}},
       {"\r\"Код по ОКТМО\" (строка 003)\rне должен быть указан, если\rсовпадает со строкой "
        "001!\r"},
       false},
      {"a year alone in an empty 2.1",
       {{"EditR21s020k1", "2013"}},
       {"\rТак как строки \"010\", \"120\", \"130\"\rне заполнены, считается, что \"Раздел 2.1\" "
        "пуст.\rВ этом случае все остальные строки\rтоже не должны быть заполнены!\r"},
       false},
      {"010 not the sum",
       {{"EditR21s010k3", "500"},
        {"EditR21s020k1", "2013"},
        {"EditR21s020k3", "200"},
        {"EditR21s030k1", "2014"},
        {"EditR21s030k3", "250"}},
       {"\rСтрока \"010\" является суммой строк \"020\"..\"110\".\rА указано\rстрока 010 = "
        "500\rсумма строк 020..110 = 450\rразница = 50!\r"},
       false},
      {"amount without its year",
       {{"EditR21s010k3", "200"}, {"EditR21s020k3", "200"}, {"EditR21s130k3", "0"}},
       {"\rЕсли указан \"Год\", должна быть и \"Сумма\".\rИ наоборот,\rЕсли указана \"Сумма\", то "
        "должен быть и \"Год\"!\r"},
       false},
  };
  std::vector<std::string> results, boxes, expectedBoxes, outcomes;
  User().In(Window).Then([&](QDialog *D) {
    eskhn::TFormD060 &f = Form(D);
    for (const TCase &c : cases) {
      for (const char *n : {"EditR21s010k3", "EditR21s020k1", "EditR21s020k3", "EditR21s030k1",
                            "EditR21s030k3", "EditR21s130k3", "ComboBoxR1s003k3"})
        Type(D, n, "");
      f.Sender->CodeSet("ComboBoxReorg", c.Reorg);
      Type(D, "EditReorgINN", "");
      Type(D, "EditDate", "20.03.2016");
      Type(D, "EditYear", "2015");
      Type(D, "ComboBoxR1s001k3", "45382000");
      Type(D, "EditR1s004k3", "0");
      Type(D, "EditR2s030k3", "0");
      Type(D, "EditR2s050k3", "0");
      for (const auto &[name, text] : c.Typed)
        Type(D, name, text);
      results.push_back(std::string(c.Name) + (f.CheckDeclaration() ? ": passes" : ": stops"));
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  for (const TCase &c : cases) {
    for (size_t i = 0; i < c.Boxes.size(); ++i)
      User().Then([&boxes](QDialog *B) {
        boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
        B->done(mrOK);
      });
    expectedBoxes.insert(expectedBoxes.end(), c.Boxes.begin(), c.Boxes.end());
    outcomes.push_back(std::string(c.Name) + (c.Passes ? ": passes" : ": stops"));
  }
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(results, outcomes);
  EXPECT_EQ(boxes, expectedBoxes);
}

// The 2015 form fills a new declaration from the card before its record: stored values win.
// "Ф&айл" over a stored declaration writes the 5.04 golden file.
TEST_F(AgriDeclWindowTest, TheFileButtonWritesTheWindowsFields) {
  EXPECT_EQ(FileOfStored("2015", 1), GoldenOf("AgriDecl15a"));
}

TEST_F(AgriDeclWindowTest, CardFillsFirstSoStoredSenderValuesWin) { StoredOverCardExpected(); }

// The 2015 form: every fill from the organisation's card sets the place by the card's kind;
// the representative's box stores "1" or nothing.
TEST_F(AgriDeclWindowTest, PlaceByEveryCardFillAndTheBoxStoredAsOneOrRemoved) {
  PlaceAndTickExpected();
}

// AgriDecl15a: the taxpayer's kind chosen by the user takes the place code "120" or "214" with
// it; the description's note is the place list's own, not the kind's.
TEST_F(AgriDeclWindowTest, KindChangeSetsThePlaceAndLeavesItsNote) { KindChangeExpected(); }

// Line 001, else 003, takes the card's OKTMO as the card gives it.
TEST_F(AgriDeclWindowTest, OktmoTakesTheCardsTextAsGiven) { OktmoAsGivenExpected(); }

TEST_F(AgriDeclWindowTest, BarButtonsCarryTheirCaptionsAlone) { BarHintsExpected(); }

// AgriDecl15a's Section 3 card: an empty date of receipt and an empty term of use are each a
// warning ("Вернуться" keeps the card on the field, "Оставить так" goes on); Insert on a
// selected row opens the card with that row and adds an equal one; the help button opens
// "AgriDecl15a_R3.rtf" from the templates folder's "../Dll" with the viewer.
TEST_F(AgriDeclWindowTest, Section3CardWarnsOfEmptyDatesAndOpensItsOwnHelp) {
  const std::string dll = Tmp / "Dll/", viewer = Tmp / "viewer";
  OsFolderCreate(Tmp / "Шаблоны/");
  OsFolderCreate(dll);
  FileBytesWrite(dll + "AgriDecl15a_R3.rtf", "{\\rtf1}");
  FileBytesWrite(viewer, "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/viewed\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  TestHost().Globals().Print = viewer;
  const auto press = [](const char *Caption) {
    return [Caption](QDialog *B) {
      for (QPushButton *b : B->findChildren<QPushButton *>())
        if (QtToCp(b->text()) == Caption)
          return b->click();
      ADD_FAILURE() << "no button " << Caption;
      B->done(mrCancel);
    };
  };
  std::vector<std::string> boxes, seen;
  const auto noted = [&boxes](auto Step) {
    return [&boxes, Step](QDialog *B) {
      boxes.push_back(BoxFacts(B).Line());
      Step(B);
    };
  };
  User().In(Window).Then([&](QDialog *D) {
    eskhn::TFormD060 &f = Form(D);
    f.Section3->CheckBoxR3ok->setChecked(true);
    User().In("FormRazdel3").Then([&](QDialog *C) {
      TextSet(ChildNamed(C, "EditKodVid"), "5");
      TextSet(ChildNamed(C, "EditSumA"), "10");
      ClickButton(C, "BitBtnHelp");
      ClickButton(C, "BitBtnOK");
      seen.push_back(std::string(C->isVisible() ? "open on " : "closed ") +
                     QtToCp(C->focusWidget() ? C->focusWidget()->objectName() : QString()));
      ClickButton(C, "BitBtnOK");
    });
    User().In("Внимание").Then(noted(press("Вернуться")));
    User().In("Внимание").Then(noted(press("Оставить так")));
    User().In("Внимание").Then(noted(press("Оставить так")));
    f.Section3->Master->BitBtnAdd->click();
    f.Section3->Master->ColLi->RowSelect(0);
    User().In("FormRazdel3").Then([&](QDialog *C) {
      seen.push_back(Text(C, "EditKodVid") + "|" + Text(C, "EditDate1") + "|" +
                     Text(C, "EditSumA"));
      ClickButton(C, "BitBtnOK");
    });
    User().In("Внимание").Then(press("Оставить так"));
    User().In("Внимание").Then(press("Оставить так"));
    QTest::keyClick(ChildNamed(D, "PanelR3LxMasterPanelMainLxColLiListBox"), Qt::Key_Insert);
    seen.push_back(std::to_string(f.Section3->Store->Count()) + " rows");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  const auto box = [](const std::string &Field) {
    return "OK/Cancel [none] \"Внимание\" \"\\rПоле \"" + Field +
           "\" не заполнено!\\r\\rПо утвержденному формату поле\\r\"" + Field +
           "\" является обязательным,\\rно письмом ФНС России\\rот 20.02.2015 "
           "№ГД-4-3/2700@\\rпереведено в разряд необязательных!\\r\" buttons=[Вернуться|Оставить "
           "так]";
  };
  EXPECT_EQ(boxes, (std::vector<std::string>{box("Дата поступления"), box("Дата поступления"),
                                             box("Срок использования")}));
  EXPECT_EQ(seen, (std::vector<std::string>{"open on EditDate1", "5||10", "2 rows"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "viewed"); }, 5000));
  EXPECT_NE(FileBytes(Tmp / "viewed").find("Dll/AgriDecl15a_R3.rtf"), std::string::npos);
}

// The 2015 form's Section 3 list: codes sorted as numbers, every column sorted by its header
// on and off, the dates of a fixed width, the code and sums by weight above their samples.
TEST_F(AgriDeclWindowTest, Section3SortsByItsHeadersWithTheColumnsOfTheForm) { Section3Expected(); }

// Every row of Section 3 carries the card picture in its first column, and Добавить, Исправить
// and Удалить carry theirs.
TEST_F(AgriDeclWindowTest, Section3RowsAndButtonsCarryTheirPictures) {
  const auto master = [](QDialog *D) -> const TLxMaster & { return *Form(D).Section3->Master; };
  EXPECT_EQ(Section3Pictures(Window, master, NewValues(Organisation())),
            std::tuple(2, true, std::string("111")));
}

// The window words its sender tab as the form does, keeps the form's order in its bar and fits
// a 1366 x 768 screen: its tabs scroll, the bar stays on the screen.
TEST_F(AgriDeclWindowTest, WindowReadsAsItsFormAndFitsTheSmallScreen) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    seen["firm"] = QtToCp(D->findChild<QPushButton *>(QStringLiteral("BitBtnFirm"))->text());
    seen["reorg"] = QtToCp(D->findChild<QLabel *>(QStringLiteral("LabelReorg"))->text());
    std::vector<std::pair<int, std::string>> bar;
    for (const char *n : {"BitBtnCancel", "BitBtnOK", "BitBtnCalcAll", "BitBtnFile"})
      bar.emplace_back(D->findChild<QPushButton *>(QString::fromLatin1(n))->x(), n);
    std::sort(bar.begin(), bar.end());
    for (const auto &[x, n] : bar)
      seen["bar"] += n + " ";
    const TWindowDump dump = WindowDump(D);
    seen["bar tabs"] = dump.TabNext("BitBtnFile") + " " + dump.TabNext("BitBtnCalcAll");
    // The computed lines, those with a button, stand on green; the typed ones do not.
    const auto base = [D](const char *Name) {
      return D->findChild<QWidget *>(QString::fromLatin1(Name))->palette().color(QPalette::Base);
    };
    for (const char *n : {"EditR1s004k3", "EditR1s005k3", "EditR2s030k3", "EditR2s040k3",
                          "EditR2s050k3", "EditR21s010k3", "EditR21s120k3", "EditR21s130k3"})
      if (base(n) != QColor(192, 220, 192))
        seen["white"] += std::string(n) + " ";
    for (const char *n : {"EditR1s002k3", "EditR2s010k3", "EditR2s045k3", "EditR21s020k3"})
      if (base(n) == QColor(192, 220, 192))
        seen["green"] += std::string(n) + " ";
    const QSize least = D->minimumSizeHint();
    seen["fits"] = least.width() <= 1366 && least.height() <= 768 ? "1" : "";
    D->resize(1366, 768);
    auto *tabs = D->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < tabs->count(); ++i)
      if (!tabs->widget(i)->findChild<QScrollArea *>())
        seen["fixed"] += QtToCp(tabs->tabText(i)) + " ";
    ClickButton(D, "BitBtnCancel");
  });
  Execute(values);
  EXPECT_EQ(seen["firm"], "Организаци&я");
  EXPECT_EQ(seen["reorg"], "Форма реорганизации (ликвидация) (код)");
  EXPECT_EQ(seen["bar"], "BitBtnFile BitBtnCalcAll BitBtnOK BitBtnCancel ");
  EXPECT_EQ(seen["bar tabs"], "BitBtnCalcAll BitBtnOK") << "Tab along the bar as its buttons stand";
  EXPECT_EQ(seen["white"], "") << "computed lines not on green";
  EXPECT_EQ(seen["green"], "") << "typed lines on green";
  EXPECT_EQ(seen["fits"], "1");
  EXPECT_EQ(seen["fixed"], "") << "tabs that do not scroll";
}

// The built AgriDecl15a: its version, its log's prefix, the quoted version line and the closing
// line.
// AgriDecl15a: line 030 hands the focus to button "040" and that button to the rate; the tax is
// rounded to whole roubles, halves away from zero, at the rate typed.
TEST_F(AgriDeclWindowTest, LineButtonsMoveTheFocusAndRoundTheTax) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    const auto focus = [D] {
      return D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : std::string();
    };
    static_cast<QTabWidget *>(ChildNamed(D, "PageControl1"))->setCurrentIndex(3);
    Type(D, "EditR2s010k3", "125");
    Type(D, "EditR2s020k3", "100");
    Type(D, "EditR21s020k1", "2013");
    Type(D, "EditR21s020k3", "20");
    Click(D, "ButtonR21s010");
    Click(D, "ButtonR2s030");
    seen["after 030"] = focus();
    Click(D, "ButtonR2s040");
    seen["after 040"] = focus();
    seen["040"] = Text(D, "EditR2s040k3");
    Type(D, "EditR2s045k3", "10.0");
    Click(D, "ButtonR2s050");
    seen["050 of 5 at 10"] = Text(D, "EditR2s050k3");
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["after 030"], "ButtonR2s040");
  EXPECT_EQ(seen["after 040"], "EditR2s045k3");
  EXPECT_EQ(seen["040"], "20");
  EXPECT_EQ(seen["050 of 5 at 10"], "1");
}

// The document's period shown by its entry and given back by its code, the description tab's
// note on entering and changing the period and cleared on leaving; the close box after an edit
// keeps the window with the focus on "Сохранить"; a period no entry has selects none, a date
// that is no date shows empty with the date's pattern as its note.
TEST_F(AgriDeclWindowTest, DocumentPeriodNoteAndTheCloseQuestion) {
  std::map<std::string, std::string> seen;
  std::string box;
  User()
      .In(Window)
      .Then([&](QDialog *D) {
        eskhn::TFormD060 &f = Form(D);
        seen["period"] = Text(D, "ComboBoxPeriod");
        auto *tabs = static_cast<QTabWidget *>(ChildNamed(D, "PageControl1"));
        tabs->setCurrentIndex(1);
        auto *period = static_cast<QComboBox *>(ChildNamed(D, "ComboBoxPeriod"));
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(period, &in);
        seen["note in"] = QtToCp(f.Sender->MemoForm->toPlainText());
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(period, &out);
        seen["note out"] = QtToCp(f.Sender->MemoForm->toPlainText());
        period->setCurrentIndex(3);
        seen["note changed"] = QtToCp(f.Sender->MemoForm->toPlainText());
        D->close();
        seen["kept"] = D->isVisible() ? "1" : "";
        seen["focus"] = D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : "";
        f.OnCheck = [] { return true; };
        ClickButton(D, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&](QDialog *d) {
        box = BoxFacts(d).Line();
        d->done(mrOK);
      });
  TDocValues values = NewValues(Organisation());
  values[dvPeriod] = "95";
  EXPECT_TRUE(Execute(values));
  EXPECT_EQ(seen["period"], "95 - Последний налоговый период при переходе на иной режим "
                            "налогообложения");
  EXPECT_EQ(seen["note in"], seen["period"]);
  EXPECT_EQ(seen["note out"], "");
  EXPECT_EQ(seen["note changed"], "96 - Последний налоговый период при прекращении "
                                  "предпринимательской деятельности");
  EXPECT_EQ(box, "OK/Cancel [none] \"Внимание!\" \"\\rВ декларацию были внесены изменения!"
                 "\\rОтменить их или вернуться для сохранения?\\r\" buttons=[Вернуться|Отменить]");
  EXPECT_EQ(seen["kept"], "1");
  EXPECT_EQ(seen["focus"], "BitBtnOK");
  EXPECT_EQ(values[dvPeriod], "96");

  User().In(Window).Then([&](QDialog *D) {
    seen["odd"] = Text(D, "ComboBoxPeriod") + "|" + Text(D, "EditDate") + "|" +
                  Text(D, "LabelDateInfo");
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  values[dvPeriod] = "33";
  values[dvDate] = "20161332";
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["odd"], "||ДД.ММ.ГГГГ");
  EXPECT_EQ(values[dvPeriod], "33");
}

// Opening a description list's drop-down does not leave the field: the note under the tab
// keeps the entry's text while the list is open.
TEST_F(AgriDeclWindowTest, NoteStaysWhileTheListIsDroppedDown) {
  std::vector<std::string> notes;
  User().In(Window).Then([&](QDialog *D) {
    eskhn::TFormD060 &f = Form(D);
    static_cast<QTabWidget *>(ChildNamed(D, "PageControl1"))->setCurrentIndex(1);
    for (const char *n : {"ComboBoxPeriod", "ComboBoxKodPlace"}) {
      auto *c = static_cast<QComboBox *>(ChildNamed(D, n));
      c->setFocus();
      QApplication::processEvents();
      c->showPopup();
      QApplication::processEvents();
      notes.push_back(QtToCp(f.Sender->MemoForm->toPlainText()));
      c->hidePopup();
      QApplication::processEvents();
    }
    ChildNamed(D, "EditYear")->setFocus();
    QApplication::processEvents();
    notes.push_back(QtToCp(f.Sender->MemoForm->toPlainText()));
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  Execute(values);
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "34 - Год",
                       "214 - По месту нахождения российской организации, не являющейся "
                       "крупнейшим налогоплательщиком",
                       ""}));
}

TEST_F(AgriDeclWindowTest, ModuleVersionAndLogLines) {
  ModuleLogExpected("AgriDecl15a", "20160317", "AgriDecl15a: ", true);
}

TEST_F(AgriDeclWindowTest, WithoutTheOrganisationsModuleNothingOpensOrIsMade) {
  WithoutTheOrganisationsModuleRefused(NewValues(Organisation()));
}

} // namespace
} // namespace agridecl15a
