// The declaration window of the 2017 form through the kit's host over the real organisations
// catalogue and the address directory stand-in: a new declaration filled, saved while open
// and reopened; the marks of edits made in dialogs; a record that cannot be read; a failed
// save; the recalculation a conversion asks for; the next periods; the check's findings.
#include "forms/envd/ImputedDecl17a/tests/Fixture.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Section2List.h"
#include "forms/envd/common/Stranica.h"
#include "forms/envd/common/tests/WindowLooks.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "testkit/MasterPictures.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

namespace imputeddecl17a {
namespace {

const char *const Window = "FormD060";

class ImputedDeclWindowTest : public TDeclFixture {
protected:
  // The page editor filled: activity 01 in OKTMO, one worker a month, DaysOf2 days in the
  // quarter's second month, the address through the directory when District is given.
  void PageStep(const std::string &Oktmo, const std::string &DaysOf2,
                const std::string &District = "") {
    User().In("FormStranica").Then([=](QDialog *D) {
      auto &e = *static_cast<envd::TFormStranica *>(D);
      e.ComboBoxR2s010k3->setCurrentIndex(0);
      envd::ComboTextSet(e.ComboBoxR2s030k3, Oktmo);
      TextSet(e.EditR2s060k3, "1");
      for (QLineEdit *i : e.EditInd)
        TextSet(i, "1");
      TextSet(e.EditDay[1], DaysOf2);
      if (!District.empty()) {
        TScriptedUser::Get().In("Адрес в России").Then([=](QDialog *A) {
          TypeInto(A, "EditRegionCode", "77");
          TypeInto(A, "EditDistrictName", District);
          TypeInto(A, "EditDistrictAbbr", "ао");
          ClickButton(A, "BitBtnOK");
        });
        e.ButtonARus->click();
      }
      e.BitBtnCalc->click();
      e.ButtonR2s105k2->click();
      e.ButtonR2s110k2->click();
      e.BitBtnOK->click();
    });
  }
};

TEST_F(ImputedDeclWindowTest, NewDeclarationFilledSavedAndReopened) {
  const std::string ref = Person();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["mark at start"] = f.Modified ? "1" : "";
    seen["claim"] = Counter(ref, "В");
    seen["caption"] = QtToCp(D->windowTitle());
    seen["EditINN"] = Text(D, "EditINN");
    seen["EditApp"] = Text(D, "EditApp");
    PageStep("45382000", "20", "Зеленоградский");
    f.R2->AddClick();
    seen["mark after the page"] = f.Modified ? "1" : "";
    f.Sender->CodeSet("ComboBoxKodPlace", "320");
    f.ComboBoxR3s005k3->setCurrentIndex(1);
    TextSet(f.EditR3s030k3, "1000");
    f.BitBtnR3Calc->click();
    f.BitBtnR1Calc->click();
    seen["040"] = TextOf(f.EditR3s040k3);
    seen["num"] = Text(D, "EditNum");
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["mark at start"], "");
  EXPECT_EQ(seen["mark after the page"], "1");
  EXPECT_EQ(seen["caption"], "Декларация: ЕНВД за 2 квартал");
  EXPECT_EQ(seen["EditINN"], "500100732259");
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: ImputedDecl17a (2018.10.05)");
  // 7500 x 1.868 x (30/30 + 20/31 + 30/30): 14010 + 9039 + 14010 = 37059, 15 % = 5559.
  EXPECT_EQ(seen["040"], "4559");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2_Д2"], "20");
  EXPECT_EQ(card["П2_М2"], "31");
  EXPECT_EQ(card["П2_БУ"], "37059");
  EXPECT_EQ(card["П2_ЕН"], "5559");
  EXPECT_EQ(card["П2_РР"], "77");
  EXPECT_EQ(card["П1_020"], "45382000");
  EXPECT_EQ(card["П1_030"], "4559");
  EXPECT_EQ(card["П3_Пр"], "2");
  EXPECT_EQ(card["Д_М"], "320");
  EXPECT_EQ(card["Ф_ИНН"], "500100732259");
  EXPECT_EQ(seen["num"], "0");
  EXPECT_EQ(values[dvStatus], "0");
  EXPECT_EQ(values[dvNumber], "7");
  // The card is claimed while the declaration is open.
  EXPECT_EQ(seen["claim"], "1");
  EXPECT_NE(Counter(ref, "В"), "1");

  // Reopened with the register's period: every value is back, and closing asks nothing.
  values[dvPeriod] = "21";
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const std::vector<envd::TPage> pages = f.R2->Shown();
    seen["pages"] = StrOfInt(int(pages.size()));
    seen["days"] = pages.empty() ? "" : pages[0][envd::pvDays2];
    seen["district"] = pages.empty() ? "" : pages[0][envd::pvAddress + 7];
    seen["period"] = f.Period();
    seen["030"] = TextOf(f.EditR3s030k3);
    seen["R1"] = StrOfInt(f.R1->Count());
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["pages"], "1");
  EXPECT_EQ(seen["days"], "20");
  EXPECT_EQ(StrToUpper(seen["district"]), "ЗЕЛЕНОГРАДСКИЙ");
  EXPECT_EQ(seen["period"], "21");
  EXPECT_EQ(seen["030"], "1000");
  EXPECT_EQ(seen["R1"], "1");
}

// The list writes the house, block and flat as it writes the names: only the first letter
// upper-case.
// As the 2015 form: a stored code selects its entry as it stands, the taxpayer's kind trimmed
// first; only a bare "1" ticks the representative's box.
TEST_F(ImputedDeclWindowTest, StoredCodesSelectAsTheyStand) {
  EXPECT_EQ(StoredCodesOpened(NewValues(Person())), StoredCodesFoundNone);
}

// Only a person's signer names close: with no taxpayer's kind chosen they stay open.
TEST_F(ImputedDeclWindowTest, SignerNamesOpenWithoutATaxpayerKind) {
  EXPECT_EQ(SignerNamesWithoutKind(NewValues(Person())), "open");
}

// A card of neither kind chosen over a stored kind no entry holds: the head's names are not the
// signer's, since only an organisation's head signs for it.
TEST_F(ImputedDeclWindowTest, CardOfNoKindLeavesTheSignerWithoutNames) {
  const std::string ref = CardAdd("ООО Ромашка");
  CardFieldsSet(ref, {{"Тип", "2"}, {"ДФ", "Сидоров"}, {"ДИ", "Петр"}, {"ДО", "Ильич"}});
  MainWrite({{"Ф_Тип", "9"}, {"Ф_П", "1"}, {"Ф_ПФ", "Иванов"}});
  std::string names = "?";
  User()
      .In(Window)
      .Then([&](QDialog *D) {
        ClickButton(D, "BitBtnFirm");
        names.clear();
        for (const char *name : {"EditPodpisantName0", "EditPodpisantName1", "EditPodpisantName2"})
          names += "[" + TextOf(D->findChild<QLineEdit *>(QString::fromLatin1(name))) + "]";
        Form(D).Modified = false;
        ClickButton(D, "BitBtnCancel");
      })
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK");
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(names, "[][][]");
}

TEST_F(ImputedDeclWindowTest, ListedAddressCapitalisesTheHouse) {
  EXPECT_EQ(ListedAddress(NewValues(Person())), "Московская обл, д. 5а, корп. Стр2, кв. 12б");
}

// The page editor's "+", "`", "~", "Ё" and "ё" move on as Tab from every field, the digit fields
// and the typed OKTMO list included, and are not typed.
TEST_F(ImputedDeclWindowTest, PageEditorKeysMoveOnFromEveryField) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    User().In("FormStranica").Then([&](QDialog *P) {
      auto &e = *static_cast<envd::TFormStranica *>(P);
      const QString keys[] = {QStringLiteral("+"), QStringLiteral("`"), QStringLiteral("~"),
                              QString(QChar(0x0401)), QString(QChar(0x0451))};
      for (QWidget *field :
           {static_cast<QWidget *>(e.EditInd[0]), static_cast<QWidget *>(e.EditR2s060k3),
            static_cast<QWidget *>(e.ComboBoxR2s030k3)})
        for (const QString &key : keys) {
          field->setFocus();
          QWidget *from = P->focusWidget();
          QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
          QApplication::sendEvent(from, &press);
          const bool typed = e.EditInd[0]->text().contains(key) ||
                             e.EditR2s060k3->text().contains(key) ||
                             e.ComboBoxR2s030k3->currentText().contains(key);
          seen.push_back(P->focusWidget() != from && !typed ? "moved" : "stayed");
        }
      ClickButton(P, "BitBtnCancel");
    });
    Form(D).R2->AddClick();
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, std::vector<std::string>(15, "moved"));
}

// The page editor as it opens on a stored page of the longest activity: the activity's name
// under the code and its physical indicator beside it read whole, and each month's days of
// activity stand before "из" and the days of the month.
TEST_F(ImputedDeclWindowTest, PageEditorShowsTheActivityWholeAtItsOpeningSize) {
  MainWrite({{"П2_КВ", "19"}, {"П2_ОКТМО", "45382000"}, {"Д_Г", "2017"}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    User().In("FormStranica").Then([&](QDialog *P) {
      auto &e = *static_cast<envd::TFormStranica *>(P);
      for (QLabel *l : {e.LabelActivity, e.LabelIndicator})
        seen[QtToCp(l->objectName())] = l->text().isEmpty()                           ? "empty"
                                        : l->heightForWidth(l->width()) > l->height() ? "cut"
                                                                                      : "whole";
      const TWindowDump d = WindowDump(P);
      for (int m = 0; m < 3; ++m) {
        const std::string day = QtToCp(e.EditDay[m]->objectName());
        const std::string len = QtToCp(e.EditLen[m]->objectName());
        const auto *of = d.Find("LabelR2s0" + StrOfInt(70 + 10 * m) + "of");
        seen["of" + StrOfInt(m)] = of && of->Text == "из" && d.Before(day, of->Name) &&
                                           d.Before(of->Name, len) &&
                                           of->Geometry.right() < e.EditLen[m]->geometry().left()
                                       ? "из"
                                       : "none";
      }
      ClickButton(P, "BitBtnCancel");
    });
    Form(D).R2->Master->ColLi->RowSelect(0);
    Form(D).R2->EditClick();
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"LabelActivity", "whole"},
                                                      {"LabelIndicator", "whole"},
                                                      {"of0", "из"},
                                                      {"of1", "из"},
                                                      {"of2", "из"}}));
}

// A new page on which the user picks one long activity after another: the window grows so
// that each name and indicator reads whole, not cut to the height the empty labels had.
TEST_F(ImputedDeclWindowTest, PageEditorGrowsToTheActivityPickedInIt) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    User().In("FormStranica").Then([&](QDialog *P) {
      auto &e = *static_cast<envd::TFormStranica *>(P);
      for (int code : {18, 19, 20}) {
        e.ComboBoxR2s010k3->setCurrentIndex(code - 1);
        QApplication::processEvents();
        std::string line = StrOfInt(code);
        for (QLabel *l : {e.LabelActivity, e.LabelIndicator})
          line += l->heightForWidth(l->width()) > l->height() ? " cut" : " whole";
        seen.push_back(line);
      }
      ClickButton(P, "BitBtnCancel");
    });
    Form(D).R2->AddClick();
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"18 whole whole", "19 whole whole", "20 whole whole"}));
}

// Edits made in the page editor and the register dialog keep their mark when the window is
// activated again, so Cancel asks; recalculations that change a value mark it too.
TEST_F(ImputedDeclWindowTest, EditsInDialogsAndRecalculationsAreNotDroppedSilently) {
  MainWrite({{"П2_КВ", "01"},
             {"П2_ОКТМО", "45382000"},
             {"П2_БД", "9999"},
             {"П2_К1", "1.868"},
             {"П2_К2", "1"},
             {"П2_П1", "1"},
             {"Д_Г", "2018"}});
  std::vector<std::string> boxes;
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["opened"] = f.Modified ? "1" : "";
    f.BitBtnR2Calc->click();
    seen["after recalculation"] = f.Modified ? "1" : "";
    seen["yield"] = f.R2->Page(0)[envd::pvBaseYield];
    f.Modified = false;
    f.KktAdd();
    seen["after the register"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  User().In("FormKKTitem").Then([](QDialog *K) {
    for (const char *name : {"EditModel", "EditAddr", "EditNumZ", "EditNumR"})
      TypeInto(K, name, "X1");
    TypeInto(K, "EditDateR", "01.02.2018");
    TypeInto(K, "EditSum", "15000");
    ClickButton(K, "BitBtnOK");
  });
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["opened"], "");
  EXPECT_EQ(seen["after recalculation"], "1");
  EXPECT_EQ(seen["yield"], "7500");
  EXPECT_EQ(seen["after the register"], "1");
  EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить их "
                                            "или вернуться для сохранения?\r"});
  EXPECT_EQ(MainCard()["П2_БД"], "9999");
}

// The sender tab as the declaration words it: the organisation button of the check's message
// and the hints of the fields the form names; the window fits a 1366 x 768 screen, its tabs
// scrolling.
TEST_F(ImputedDeclWindowTest, SenderTabWordingAndSmallScreen) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    seen["misfit"] = envd::SmallScreenMisfit(D);
    seen["focus"] = D->focusWidget() == Form(D).PageControl1->tabBar() ? "tabs" : "elsewhere";
    seen["BitBtnFirm"] = QtToCp(D->findChild<QPushButton *>(QStringLiteral("BitBtnFirm"))->text());
    for (const char *name :
         {"EditFNSK", "EditFNSA", "ComboBoxType", "ComboBoxAgentType", "ComboBoxKodPlace"})
      seen[name] = QtToCp(D->findChild<QWidget *>(QString::fromLatin1(name))->toolTip());
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  const std::map<std::string, std::string> expected = {
      {"BitBtnFirm", "Организаци&я"},
      {"EditFNSK", "Налоговый орган, для которого предназначена информация"},
      {"EditFNSA", "Налоговый орган-получатель на промежуточном этапе"},
      {"ComboBoxType", "Выбрать налогоплательщика"},
      {"ComboBoxAgentType", "Тип представителя"},
      {"ComboBoxKodPlace", "Выбрать код места, по которому представляется документ"},
      {"focus", "tabs"},
      {"misfit", ""}};
  EXPECT_EQ(seen, expected);
}

// The Section 3 lines take any key: a wrong amount is left to the check.
TEST_F(ImputedDeclWindowTest, Section3LinesAreFreeText) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    for (const char *name : {"EditR3s010k3", "EditR3s020k3", "EditR3s030k3", "EditR3KKT1k3",
                             "EditR3KKT2k3", "EditR3KKT3k3", "EditR3s040k3"}) {
      auto *e = D->findChild<QLineEdit *>(QString::fromLatin1(name));
      e->setEnabled(true);
      TextSet(e, "");
      QTest::keyClicks(e, QStringLiteral("1a,5-"));
      seen[name] = TextOf(e);
    }
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  for (const auto &[name, text] : seen)
    EXPECT_EQ(text, "1a,5-") << name;
  EXPECT_EQ(seen.size(), 7u);
}

// Clearing the organisation empties its name and releases its card; every other sender
// field stays as the card filled it.
TEST_F(ImputedDeclWindowTest, ClearingTheOrganisationKeepsTheSenderFields) {
  const std::string ref = Person();
  std::vector<std::string> changed;
  std::string claim;
  User().In(Window).Then([&](QDialog *D) {
    QWidget *tab = D->findChild<QWidget *>(QStringLiteral("TabSheetFirm"));
    const auto texts = [tab] {
      std::map<std::string, std::string> t;
      for (QLineEdit *e : tab->findChildren<QLineEdit *>())
        t[QtToCp(e->objectName())] = TextOf(e);
      for (QComboBox *c : tab->findChildren<QComboBox *>())
        t[QtToCp(c->objectName())] = QtToCp(c->currentText());
      return t;
    };
    const auto before = texts();
    ClickButton(D, "BitBtnFirmClear");
    claim = Counter(ref, "В");
    for (const auto &[name, text] : texts())
      if (before.at(name) != text)
        changed.push_back(name + "=" + text);
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(changed, std::vector<std::string>{"EditFirm="});
  EXPECT_EQ(claim, "");
}

// The card's values the declaration does not hold open trimmed, as stored ones would.
TEST_F(ImputedDeclWindowTest, CardValuesOpenTrimmed) {
  const std::string ref = Person();
  CardFieldsSet(ref, {{"ОКВЭД", " 47.11  "}, {"ОТ", "  495-1234567 "}});
  MainWrite({{"Ф_Тел", " 499-7654321 "}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    seen["okved"] = QtToCp(D->findChild<QLineEdit *>(QStringLiteral("EditOKVED"))->text());
    seen["tel"] = QtToCp(D->findChild<QLineEdit *>(QStringLiteral("EditTel"))->text());
    seen["mark"] = Form(D).Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["okved"], "47.11");
  EXPECT_EQ(seen["tel"], "499-7654321");
  EXPECT_EQ(seen["mark"], "");
}

// Without line 010 the button says so each time and divides by 1: a zero line 040 gives each
// code 0; a line 040 that would be multiplied by a page's tax leaves Section 1 as it was.
TEST_F(ImputedDeclWindowTest, Section1WithoutLine010) {
  MainWrite({{"П1_020", "46000000"},
             {"П1_030", "5"},
             {"П2_КВ", "01"},
             {"П2_ОКТМО", "45382000"},
             {"П2_ЕН", "600"},
             {"П3_У", "1000"}});
  std::vector<std::string> boxes, seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const auto lines = [&f] {
      std::string text;
      for (int row : f.R1->Order())
        text += f.R1->Value(row, "П1_020") + "=" + f.R1->Value(row, "П1_030") + ";";
      return text;
    };
    f.BitBtnR1Calc->click();
    seen.push_back(lines());
    TextSet(f.EditR3s040k3, "0");
    f.BitBtnR1Calc->click();
    seen.push_back(lines());
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание").Then(Note(boxes, mrOK)).In("Внимание").Then(Note(boxes, mrOK));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"46000000=5;", "45382000=0;"}));
  EXPECT_EQ(boxes,
            (std::vector<std::string>{"\rРаздел 3 НЕ заполнен!\r", "\rРаздел 3 НЕ заполнен!\r"}));
}

// Line 040 of line 005 "2" falls to "0" only below 0: a zero difference stays as computed.
TEST_F(ImputedDeclWindowTest, Line040KeepsAZeroDifferenceAsComputed) {
  EXPECT_EQ(Line040OfNoDifference(NewValues(Person())), (std::vector<std::string>{"0", "0.00"}));
}

// Every list of the window is yellow while open, button face while closed.
TEST_F(ImputedDeclWindowTest, ListsYellowWhileOpen) {
  EXPECT_EQ(ListsOffYellow(NewValues(CardAdd("Ромашка"))), std::vector<std::string>());
}

// The 2017 form leaves Section 3's colours to the style: no line is green, a closed one is
// greyed as every closed field.
TEST_F(ImputedDeclWindowTest, Section3LinesKeepTheStylesColours) {
  EXPECT_EQ(Section3Colours(NewValues(Person())),
            (std::vector<std::string>{
                "none: white face face white", "1, person: white white white white",
                "1, organisation: white white face white", "2: white face white white"}));
}

// A main record that is there but cannot be read is reported and the window does not open:
// nothing is saved over it.
TEST_F(ImputedDeclWindowTest, UnreadableDeclarationDoesNotOpen) {
  const std::string file = Doc + "Main.LXB";
  TD060Use use;
  use.FileNameSet(file);
  ASSERT_TRUE(use.BaseControl(true, true, true));
  std::string bytes;
  // The main record's first slot links out of the file.
  const std::vector<int32_t> pos =
      RecordsAppend(file, {{{"К", "Основные"}, {"Ф_ЮН", std::string(300, 'x')}}});
  bytes = FileBytes(file);
  bytes.replace(size_t(48 + pos[0] + 12), 4, Int32Bytes(1 << 20));
  FileBytesWrite(file, bytes);
  std::vector<std::string> boxes;
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(boxes.size(), 1u);
  const std::string head = "\rОшибка чтения декларации:\r";
  EXPECT_EQ(boxes[0].substr(0, head.size()), head);
  // The records stay as they were.
  EXPECT_EQ(FileBytes(file).substr(48), bytes.substr(48));
}

// A save that cannot write keeps the window open with the user's values.
TEST_F(ImputedDeclWindowTest, FailedSaveKeepsTheWindow) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    TextSet(f.EditR3s030k3, "1000");
    f.OnCheck = [] { return true; };
    // The record file gives way to a folder of its name: it cannot be written.
    const std::string file = f.Host.Globals().FileMain;
    OsFileDelete(file);
    OsFolderCreate(file);
    f.BitBtnOK->click();
    seen["open"] = D->isVisible() ? "1" : "";
    seen["030"] = TextOf(f.EditR3s030k3);
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  // The record file's retry, then its failure.
  User().Then([&](QDialog *B) {
    seen["box"] = BoxText(B).substr(0, 30);
    B->done(mrCancel);
  });
  User().In("Системная ошибка").Answer(mrCancel);
  User().In("Внимание!").Answer(mrCancel);
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["open"], "1");
  EXPECT_EQ(seen["030"], "1000");
  EXPECT_EQ(seen["mark"], "1");
  EXPECT_EQ(seen["box"], "\rОшибка создания Базы Данных!\r");
}

TEST_F(ImputedDeclWindowTest, NextPeriods) {
  MainWrite({{"П2_КВ", "01"}, {"П2_ОКТМО", "45382000"}, {"П2_К1", "1.798"}});
  const std::vector<TPeriodCase> cases = {
      {"2017", "24", "2018", "21"}, {"2016", "21", "2016", "22"}, {"2017", "23", "2017", "24"},
      {"2018", "22", "2018", "23"}, {"2018", "23", "", ""},       {"2018", "24", "", ""},
      {"2017", "51", "", ""},       {"2019", "21", "", ""},       {"2015", "21", "", ""}};
  const auto [seen, boxes] = PeriodMoves(
      cases,
      [](envd::TFormD060 &f) {
        f.Kkt->Add({"М", "А", "1", "2", "20180101", "15000"});
        TextSet(f.EditR3KKT1k3, "15000");
        TextSet(f.EditR3KKT2k3, "10000");
        TextSet(f.EditR3KKT3k3, "8000");
      },
      [](envd::TFormD060 &f) {
        return f.R2->Page(0)[envd::pvK1] + " " + TextOf(f.EditR3KKT2k3) + " " +
               TextOf(f.EditR3KKT3k3);
      });
  std::vector<std::string> expected = PeriodMovesExpected(cases);
  // K1 follows the year of the last move, 2018; what was used of the deduction moved to the
  // earlier periods, up to the total, and nothing is left to use now.
  expected.push_back("1.868 15000 0");
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(boxes.size(), cases.size());
  EXPECT_EQ(boxes[0], "\rУстановленный период: (24) \"4 квартал-2017\"\rСледующий возможный: (21) "
                      "\"1 квартал-2018\"\rУстановить следующий период?\r");
  EXPECT_EQ(boxes[4], "\rДля периода (23) \"3 квартал-2018\" нет следующего!\r");
}

// The check over a declaration that passes, each case changing one thing: the findings shown,
// in order, and the answer.
// The 2017 form proposes no place: the user chooses one, whoever the taxpayer is.
// The 2017 lists' columns: the narrow ones as wide as their samples, the wide ones a share of
// the free width never narrower than theirs.
TEST_F(ImputedDeclWindowTest, ListColumnsMeasuredByTheirSamples) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    for (TLxMaster *m : {f.MasterR1.get(), f.R2->Master.get(), f.MasterKKT.get()})
      seen.push_back(envd::ListWidths(m->ColLi));
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "16px|50>' 99999999999 '|50>' 999999999 '|",
                      "16px|' Код '|75>' 99999999999 '|' 99999999999 '|' 9.9999 '|' 9.999 '|"
                      "15>' 999999999 '|' 99.9 '|10>' 999999999 '|",
                      "16px|10>' 99999999999 '|75>' 99999999999 '|' 99999999999 '|"
                      "' 9999-9999-9999-9999 '|' 00.00.0000 '|' 9999999.99 '|10px|"}));
}

// The three lists' columns as the window builds them: header, its alignment and that of the
// cells, what the totals line shows under it, and its sorting (a header click toggles between
// unsorted and ascending; Section 1 opens sorted by OKTMO, then by sum).
TEST_F(ImputedDeclWindowTest, ListColumnsAsTheFormGivesThem) {
  const auto align = [](TLxAlign A) {
    return A == TLxAlign::Left ? "L" : A == TLxAlign::Right ? "R" : "C";
  };
  const auto total = [](TLxTotalMode T) {
    return T == TLxTotalMode::Rows ? "rows" : T == TLxTotalMode::DecimalSum ? "sum" : "-";
  };
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    for (TLxMaster *m : {f.MasterR1.get(), f.R2->Master.get(), f.MasterKKT.get()}) {
      // A sorted header draws the list's own pictures of both directions.
      const auto marked = [m](const TLxColLiItem *Col) {
        for (int image : {Col->ImageAsc, Col->ImageDesc}) {
          QPixmap *bitmap = nullptr;
          int transparent = 0;
          m->ColLi->Images.ImageGet(image, bitmap, transparent);
          if (!bitmap || bitmap->isNull())
            return false;
        }
        return true;
      };
      std::string list;
      for (int c = 0; const TLxColLiItem *col = m->ColLi->ColumnGet(c); ++c)
        list += "'" + col->HeaderText + "' " + align(col->HeaderAlign) + align(col->CellAlign) +
                " " + total(col->TotalMode) +
                (col->SortMode == TLxSortMode::AscendingOrOff ? " sort" : "") +
                (col->SortOrder == TLxSortOrder::Ascending ? " up" : "") +
                (marked(col) ? " marks" : "") + "|";
      seen.push_back(list);
    }
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "'' LL -|' ОКТМО ' CC rows sort up marks|' Сумма ' CC sum sort up marks|",
                      "'' LL -|' Код ' CL rows sort marks|' Адрес ' CL - sort marks|"
                      "' ОКТМО ' CL - sort marks|' К1 ' CR - sort marks|' К2 ' CR - sort marks|"
                      "' Нал. база ' CR sum sort marks|' % ' CR - sort marks|"
                      "' Сумма ' CR sum sort marks|",
                      "'' LL -|' Модель ' CL rows sort marks|' Адрес и место ' CL - sort marks|"
                      "' N заводской ' CL - sort marks|' N регистрационный ' CL - sort marks|"
                      "' Дата ' CR - sort marks|' Сумма ' CR sum sort marks|'' LL -|"}));
}

// Under each of the three lists its totals line: the count of rows under the first column and
// the sums of the tax base, the tax and the registers' expenses.
TEST_F(ImputedDeclWindowTest, ListsShowTheirTotalsLines) {
  EXPECT_EQ(TotalsLines(NewValues(Person()), "П2_БУ", "П2_ЕН"),
            (std::map<std::string, std::string>{{"PanelR1", "shown|2|1000"},
                                                {"PanelR2", "shown|2|12000|1800"},
                                                {"PanelKKT", "shown|2|20500"}}));
}

// Each list writes "Ожидайте..." over itself while its columns are built, then shows its rows.
TEST_F(ImputedDeclWindowTest, ListsWaitWhileTheirColumnsAreBuilt) {
  EXPECT_EQ(PaintedWhileFilled(NewValues(Person()), FormLists),
            (std::map<std::string, std::string>{{"R1", "[Ожидайте...]|[]"},
                                                {"R2", "[Ожидайте...]|[]"},
                                                {"KKT", "[Ожидайте...]|[]"}}));
}

// Insert adds, Space edits and Delete deletes on each of the three lists, each through its
// window; with Ctrl, Shift or Alt held the keys do nothing.
TEST_F(ImputedDeclWindowTest, ListKeysAddEditAndDelete) {
  EXPECT_EQ(ListKeys(NewValues(Person()), "П2_ЕН"),
            (std::map<std::string, std::string>{
                {"PanelR1", "Раздел 1;Раздел 1;Внимание!;|1"},
                {"PanelR2", "Раздел 2;Раздел 2;Внимание!;|1"},
                {"PanelKKT", "Запись об экземпляре ККТ;Запись об экземпляре ККТ;Внимание!;|1"}}));
}

// Each of the 2017 lists draws the card picture in the first column of its rows, and its
// Добавить, Исправить and Удалить carry their pictures.
TEST_F(ImputedDeclWindowTest, ListsCarryTheirRowAndButtonPictures) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    for (TLxMaster *m : {f.MasterR1.get(), f.R2->Master.get(), f.MasterKKT.get()})
      seen.push_back(kit::MasterPicturesSeen(*m));
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"1111", "1111", "1111"}));
}

// The 2017 page editor shows its fields in upper case, the address line from the directory
// included; the register dialog shows what is typed in upper case before the field is left.
TEST_F(ImputedDeclWindowTest, PageEditorAndRegisterDialogShowUpperCase) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    User().In("FormStranica").Then([&](QDialog *P) {
      auto &e = *static_cast<envd::TFormStranica *>(P);
      User().In("Адрес в России").Then([](QDialog *A) {
        TypeInto(A, "EditRegionCode", "77");
        TypeInto(A, "EditCityName", "химки");
        TypeInto(A, "EditCityAbbr", "г");
        ClickButton(A, "BitBtnOK");
      });
      e.ButtonARus->click();
      seen.push_back(QtToCp(e.EditARus->text()));
      ClickButton(P, "BitBtnCancel");
    });
    f.R2->AddClick();
    User().In("FormKKTitem").Then([&](QDialog *K) {
      auto *model = K->findChild<QLineEdit *>(QStringLiteral("EditModel"));
      model->setFocus();
      for (const QChar c : CpToQt("ккм-1 мини")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(model, &press);
      }
      seen.push_back(Text(K, "EditModel"));
      ClickButton(K, "BitBtnCancel");
    });
    f.KktAdd();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"ХИМКИ Г", "ККМ-1 МИНИ"}));
}

// The 2017 register dialog: each missing value asked in turn, and "Оставить так" at every box
// saves the empty register; a sum of 18000 passes, a kopeck more is asked; the date's "+" does
// nothing to an empty field, steps over the year's end, and a date that is none shows the
// pattern beside it; a number is trimmed as the field is left.
TEST_F(ImputedDeclWindowTest, RegisterDialogAsksAndLetsEachFindingStand) {
  std::vector<std::string> texts, seen;
  const auto leave = [](QLineEdit *E) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(E, &out);
  };
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    User().In("FormKKTitem").Then([&](QDialog *K) {
      for (int i = 0; i < 6; ++i)
        User().In("Внимание!").Then(Note(texts, mrCancel));
      ClickButton(K, "BitBtnOK");
    });
    f.KktAdd();
    seen.push_back("rows " + StrOfInt(f.Kkt->Count()) + ": " + f.Kkt->Value(0, "ПККТ_М") + "|" +
                   f.Kkt->Value(0, "ПККТ_Др") + "|" + f.Kkt->Value(0, "ПККТ_У"));
    f.MasterKKT->ColLi->RowSelect(-1);
    User().In("FormKKTitem").Then([&](QDialog *K) {
      auto *date = K->findChild<QLineEdit *>(QStringLiteral("EditDateR"));
      auto *info = K->findChild<QLabel *>(QStringLiteral("LabelDateRinfo"));
      auto *numZ = K->findChild<QLineEdit *>(QStringLiteral("EditNumZ"));
      QTest::keyClick(date, '+');
      seen.push_back("'" + Text(K, "EditDateR") + "' " + QtToCp(info->text()));
      TextSet(date, "31.12.2017");
      QTest::keyClick(date, '+');
      seen.push_back(Text(K, "EditDateR") + " " + QtToCp(info->text()));
      TextSet(date, "30.02.2017");
      seen.push_back(Text(K, "EditDateR") + " " + QtToCp(info->text()));
      TextSet(numZ, " 123 ");
      leave(numZ);
      seen.push_back("'" + Text(K, "EditNumZ") + "'");
      TextSet(date, "01.02.2017");
      for (const char *name : {"EditModel", "EditAddr", "EditNumR"})
        TextSet(K->findChild<QLineEdit *>(QString::fromLatin1(name)), "Х");
      TextSet(K->findChild<QLineEdit *>(QStringLiteral("EditSum")), "18000.01");
      User().In("Внимание!").Then(Note(texts, mrOK));
      ClickButton(K, "BitBtnOK");
      seen.push_back(K->isVisible() ? "back in the dialog" : "closed");
      TextSet(K->findChild<QLineEdit *>(QStringLiteral("EditSum")), "18000");
      ClickButton(K, "BitBtnOK");
    });
    f.KktAdd();
    seen.push_back("rows " + StrOfInt(f.Kkt->Count()));
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "\rНе указан реквизит\r\"Наименование модели ККТ\"!\r",
                       "\rНе указан реквизит\r\"Адрес и место установки ККТ\"!\r",
                       "\rНе указан реквизит\r\"Заводской номер модели ККТ\"!\r",
                       "\rНе указан реквизит\r\"Регистрационный номер ККТ...\"!\r",
                       "\rНе указан реквизит\r\"Дата регистрации ККТ...\"!\r",
                       "\rНе указан реквизит\r\"Сумма расходов...\"\r",
                       "\r\"Сумма расходов...\"\rне может превышать 18000!\r\rУказано = "
                       "\"18000.01\"\r"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"rows 1: ||", "'' ДД.ММ.ГГГГ", "01.01.2018 Понедельник",
                                            "30.02.2017 ДД.ММ.ГГГГ", "'123'", "back in the dialog",
                                            "rows 2"}));
}

// The 2017 deduction fields follow the taxpayer type: open and money green for an
// entrepreneur, closed and grey for an organisation, their captions with them.
TEST_F(ImputedDeclWindowTest, DeductionFieldsByTaxpayerType) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const QPalette standard = f.style()->standardPalette();
    for (int type : {0, 1, 0}) {
      f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(type);
      std::string fields;
      for (const QLineEdit *e : {f.EditR3KKT1k3, f.EditR3KKT2k3, f.EditR3KKT3k3}) {
        const QColor c = e->palette().color(QPalette::Base);
        fields += std::string(e->isEnabled() ? "on " : "off ") +
                  (c == QColor(0xC0, 0xDC, 0xC0)           ? "green"
                   : c == standard.color(QPalette::Button) ? "grey"
                                                           : "other") +
                  "|";
      }
      std::string labels;
      for (QLabel *l : f.findChildren<QLabel *>())
        if (QtToCp(l->text()).find("Вычет по ККТ: Всего") == 0 ||
            QtToCp(l->text()).find("...Использ") == 0)
          labels += l->isEnabled() ? "|label on" : "|label off";
      seen.push_back(fields + (f.ButtonR3KKTk2->isEnabled() ? "button on" : "button off") + labels);
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  const std::string closed = "off grey|off grey|off grey|button off|label off|label off|label off";
  EXPECT_EQ(seen, (std::vector<std::string>{
                      closed, "on green|on green|on green|button on|label on|label on|label on",
                      closed}));
}

// The registers' tab holds the list and the note's button, with no heading of its own.
TEST_F(ImputedDeclWindowTest, RegistersTabWithoutAHeading) {
  std::string labels = "not seen";
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    f.PageControl1->setCurrentIndex(5);
    QCoreApplication::processEvents();
    labels = envd::LabelsBeside(f.PageControl1->currentWidget(), f.PanelKKT);
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(labels, "");
}

// The 2017 explanatory note from its button: each register's row "4" is its expense sum, the
// closing total the deduction used now, under the entrepreneur's name and INN.
TEST_F(ImputedDeclWindowTest, ExplanatoryNoteTakesTheSumsAndTheDeductionUsedNow) {
  HostOf().Globals().Print = "true";
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    f.Kkt->Add({"ККМ-1", "МОСКВА", "11", "22", "20180101", "18000"});
    f.Kkt->Add({"ККМ-2", "ТВЕРЬ", "33", "44", "", "12000"});
    TextSet(f.EditR3KKT3k3, "9000");
    f.BitBtnKKTrtf->click();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  const std::string sum = "Сумма расходов по приобретению экземпляра ККТ, уменьшающая ЕНВД "
                          "(сумма расходов на один экземпляр ККТ не может превышать 18 000 "
                          "рублей)";
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(TOffice::Text(Doc + "Poyasn.rtf")),
                              {{"Налоговый период (код)", "22", "Отчетный год", "2018"},
                               {"Иванов Иван Иванович", "ФИО Индивидуального предпринимателя"},
                               {"500100732259", "ИНН"},
                               {"1", "ККМ-1", "МОСКВА"},
                               {"3", "Дата регистрации ККТ в налоговом органе", "01.01.2018"},
                               {"4", sum, "18000"},
                               {"2", "ККМ-2", "ТВЕРЬ"},
                               {"3", "Дата регистрации ККТ в налоговом органе", "4", sum, "12000"},
                               {"Общая сумма расходов по приобретению ККТ, уменьшающая общую "
                                "сумму ЕНВД, подлежащую уплате в бюджет за налоговый период",
                                "9000"}}),
            "");
}

// The note's file as the button writes it: the page settings of the head in the form's order,
// the drawing grid's origin among them; a centred 12 pt empty paragraph under the heading; each
// register's four numbered rows under one row definition; the closing total as typed.
TEST_F(ImputedDeclWindowTest, ExplanatoryNoteFileAsWritten) {
  HostOf().Globals().Print = "true";
  User().In(Window).Then([&](QDialog *D) {
    Form(D).Kkt->Add({"ККМ-1", "МОСКВА", "11", "22", "20180101", "18000"});
    TextSet(Form(D).EditR3KKT3k3, " 9000 ");
    TextSet(D->findChild<QLineEdit *>(QStringLiteral("EditYear")), " 2018 ");
    Form(D).BitBtnKKTrtf->click();
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  std::string rtf;
  for (char c : FileBytes(Doc + "Poyasn.rtf"))
    if (c != '\r' && c != '\n')
      rtf += c;
  const auto between = [&rtf](const std::string &From, const std::string &To) {
    const size_t at = rtf.find(From);
    const size_t end = at == std::string::npos ? at : rtf.find(To, at);
    return end == std::string::npos ? std::string("(missing)") : rtf.substr(at, end - at);
  };
  EXPECT_EQ(between("\\paperw", "\\sectd"),
            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb567 "
            "\\deftab708\\widowctrl\\ftnbj\\aenddoc\\noxlattoyen\\expshrtn\\noultrlspc"
            "\\dntblnsbdb\\nospaceforul\\formshade\\horzdoc\\dgmargin\\dghspace187"
            "\\dgvspace180\\dghorigin1134\\dgvorigin567\\dghshow1\\dgvshow2\\jexpand"
            "\\viewkind1\\viewscale100\\pgbrdrhead\\pgbrdrfoot\\splytwnine\\ftnlytwnine"
            "\\htmautsp\\nolnhtadjtbl\\useltbaln\\alntblind\\lytcalctblwd\\lyttblrtgr"
            "\\lnbrkrule\\nobrkwrptbl\\snaptogridincell\\allowfieldendsel\\wrppunct"
            "\\asianbrkrule\\newtblstyruls\\nogrowautofit \\fet0");
  EXPECT_EQ(between("для отдельных видов деятельности", "\\trowd"),
            "для отдельных видов деятельности\\par }\\pard \\plain \\qc "
            "\\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0{"
            "\\fs24 \\par }");
  const std::string rows = between("Заводской номер модели ККТ", "\\fs12 \\par }");
  EXPECT_EQ(rows.find("\\trowd"), std::string::npos) << rows;
  for (const char *line : {"Регистрационный номер ККТ", "Дата регистрации ККТ", "Сумма расходов"})
    EXPECT_NE(rows.find(line), std::string::npos) << line;
  // The closing total is the deduction used now as typed, its blanks kept.
  const std::string total = between("в бюджет за налоговый период", "\\row");
  EXPECT_NE(total.find("\\b\\fs20  9000 \\cell }"), std::string::npos) << total;
  // The year likewise: the note runs without the check that trims it.
  const std::string year = between("Отчетный год", "\\row");
  EXPECT_NE(year.find("\\b\\fs20  2018 \\cell }"), std::string::npos) << year;
}

TEST_F(ImputedDeclWindowTest, NewDeclarationOpensWithoutAPlace) {
  EXPECT_EQ(OpenedPlace(NewValues(CardAdd("Ромашка"))), "");
  EXPECT_EQ(OpenedPlace(NewValues(Person())), "");
}

TEST_F(ImputedDeclWindowTest, CheckFindings) {
  using TCase = TCheckCase;
  const std::string back040 = "\rНажмите кнопку \"040\" для автоматического расчета.\r";
  const auto edit = [](envd::TFormD060 &f, const char *Name, const std::string &Text) {
    TextSet(f.findChild<QLineEdit *>(QString::fromLatin1(Name)), Text);
  };
  const std::vector<TCase> cases = {
      {"passes", [](envd::TFormD060 &) {}, {}, true},
      {"correction",
       [&](envd::TFormD060 &f) { edit(f, "EditNum", "3"); },
       {"\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"3\".\r"},
       true},
      {"fourth quarter of 2018",
       [](envd::TFormD060 &f) { f.Sender->CodeSet("ComboBoxPeriod", "24"); },
       {"\rНачиная с отчетности за 4 квартал 2018 года\rприменяется новая форма!\r\rПриказ ФНС "
        "России от 26.06.2018 №ММВ-7-3/414@\r[Минюст России: 24.09.2018 №52230].\r"},
       false},
      {"third quarter filed late",
       [&](envd::TFormD060 &f) {
         f.Sender->CodeSet("ComboBoxPeriod", "23");
         edit(f, "EditDate", "05.10.2018");
       },
       {"\rПриказом ФНС России\rот 26.06.2018 №ММВ-7-3/414@\r[Минюст России: 24.09.2018 "
        "№52230]\rутверждена новая форма отчетности.\r\rС 05.10.2018 ФНС НЕ "
        "ПРИНИМАЕТ\rотчетность за 3 квартал 2018 года\rпо форме, реализованной в данном "
        "модуле!\r"},
       false},
      {"place of a person",
       [](envd::TFormD060 &f) { f.Sender->CodeSet("ComboBoxKodPlace", "214"); },
       {"\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\" или \"320\"!\r"},
       false},
      {"K1 of the page",
       [](envd::TFormD060 &f) { f.R2->Store->ValueSet(0, envd::PageKeys[envd::pvK1], "1.798"); },
       {"\rУказан К1=\"1.798\", а должен быть \"1.868\"!\r\rРаздел 2, страница: 1. Код вида "
        "деятельности: 01\r"},
       false},
      {"line 010",
       [&](envd::TFormD060 &f) { edit(f, "EditR3s010k3", "100"); },
       {"\rСтрока 010 Раздела 3 должна быть равна\rсумме строк 110 всех Разделов 2:\r\r100 <> "
        "5559\r\rНажмите кнопку \"010\" для автоматического расчета.\r"},
       false},
      {"line 040, feature 2",
       [&](envd::TFormD060 &f) { edit(f, "EditR3s040k3", "1"); },
       {"\rВ Разделе 3 строка 040 должна быть равна\r(строка 010 - строка 030),\rно не меньше "
        "0:\r\r1 <> 4559 (5559-1000)\r" +
        back040},
       false},
      {"a deduction in 2017",
       [&](envd::TFormD060 &f) {
         edit(f, "EditYear", "2017");
         envd::TPage p = f.R2->Page(0);
         envd::PageCompute({.RateLine = true}, p, "2017", "2", "1.798");
         f.R2->PageSet(0, p);
         edit(f, "EditR3KKT3k3", "100");
         f.BitBtnR3CalcClick();
       },
       {"\rВычет по ККТ предоставляется\rтолько в 2018 и 2019 годах!\r"},
       false},
      {"deduction above what is left",
       [&](envd::TFormD060 &f) {
         edit(f, "EditR3KKT1k3", "18000");
         edit(f, "EditR3KKT2k3", "10000");
         edit(f, "EditR3KKT3k3", "9000");
       },
       {"\rЗначение реквизита \"Вычет по ККТ: Всего\"\rотличается от итоговой суммы в "
        "таблице\r(вкладка \"Вычет ККТ\")\r\rУказано = 18000\rСумма в таблице = 0!\r",
        "\rВычет по ККТ,\rиспользуемый в отчетном периоде,\rуказан БОЛЬШЕ, чем "
        "возможно!\r\r\"Возможный\" = \"Всего\" - \"Использовано\"\r18000 - 10000 = 8000,\rа "
        "указан = 9000!\r"},
       false,
       mrOK},
      {"OKTMO of Section 1 without a page",
       [](envd::TFormD060 &f) {
         f.R1->Replace(0, {"46000000", "4559"});
       },
       {"\r\"Код ОКТМО\", указанный в Разделе 1,\rотсутствует в Разделе "
        "2!\r\"46000000\"\r\rНажмите "
        "кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического заполнения Раздела 1.\r"},
       false},
      // Amounts compare by their signed value: a plus sign is the same sum.
      {"line 010 with its sign",
       [&](envd::TFormD060 &f) { edit(f, "EditR3s010k3", "+" + TextOf(f.EditR3s010k3)); },
       {},
       true},
  };
  CheckCasesRun(cases, [&](envd::TFormD060 &f) {
    CheckPage(f);
    f.Kkt->Clear();
    edit(f, "EditYear", "2018");
    edit(f, "EditNum", "0");
    edit(f, "EditDate", "05.07.2018");
    for (const char *name : {"EditR3KKT1k3", "EditR3KKT2k3", "EditR3KKT3k3"})
      edit(f, name, "");
    f.Sender->CodeSet("ComboBoxPeriod", "22");
    f.Sender->CodeSet("ComboBoxKodPlace", "320");
    f.ComboBoxR3s005k3->setCurrentIndex(1);
    edit(f, "EditR3s030k3", "1000");
    f.BitBtnR3CalcClick();
    f.BitBtnR1CalcClick();
  });
}

} // namespace
} // namespace imputeddecl17a

namespace imputeddecl17a {
namespace {

// A stop leaves the fields the check had not reached as typed: only the recipient tax office,
// examined, loses its blanks.
TEST_F(ImputedDeclWindowTest, StopLeavesTheFieldsAfterItUntrimmed) {
  EXPECT_EQ(FieldsAfterAStop(NewValues(Person())),
            (std::vector<std::string>{"\rНе указан \"Налоговый орган-получатель\"!\r", "",
                                      " 495-1234567 ", " 2018 "}));
}

// A chosen reorganisation is told in a box of its own caption before the reorganised
// organisation's numbers are asked for.
TEST_F(ImputedDeclWindowTest, ReorganisationNoticeUnderItsOwnCaption) {
  std::vector<std::string> notices, stops;
  bool passed = true;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    f.Sender->CodeSet("ComboBoxType", "1");
    for (auto [name, value] : {std::pair{"EditNameUL", "ООО Ромашка"},
                               {"EditINN", "7707083893"},
                               {"EditKPP", "770735001"}})
      TextSet(f.findChild<QLineEdit *>(QString::fromLatin1(name)), value);
    f.Sender->CodeSet("ComboBoxReorg", "5");
    passed = f.CheckDeclaration();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Сообщение").Then(Note(notices, mrOK));
  User().In("Внимание!").Then(Note(stops, mrOK));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_FALSE(passed);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(
      notices[0].rfind("\rЗаполнен реквизит\r\"Форма реорганизации, ликвидации (код)\"!\r\r\"5", 0),
      0u);
  EXPECT_EQ(stops, std::vector<std::string>{"\rНе указан \"ИНН реорганизованной организации\"!\r"});
}

// The 2017 form's Section 3 memo: empty when a stored declaration opens, the feature's text on
// entering line 005, emptied on leaving for a deduction field or a description field.
TEST_F(ImputedDeclWindowTest, Section3MemoShownOnEnteringAndEmptiedOnLeaving) {
  MainWrite({{"Д_Д", "20180705"}, {"П3_Пр", "2"}});
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const auto note = [&] { seen.push_back(QtToCp(f.MemoR3->toPlainText()).substr(0, 1)); };
    note();
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentIndex(4);
    f.ComboBoxR3s005k3->setFocus();
    note();
    f.EditR3KKT1k3->setFocus();
    note();
    f.ComboBoxR3s005k3->setFocus();
    f.PageControl1->setCurrentIndex(1);
    f.Sender->Fields.Edit("EditNum")->setFocus();
    note();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"", "2", "", ""}));
}

// The memo of line 005 shows its item again once the card fills the sender; entering or
// changing the taxpayer's kind leaves it as it is.
TEST_F(ImputedDeclWindowTest, Section3MemoAfterTheCardsFill) {
  EXPECT_EQ(FeatureMemoSeen(NewValues(Person())), (std::vector<std::string>{"", "", "", "2"}));
}

// The card's period put over a stored other one is the program's own fill: the description's
// memo opens empty, and shows the period's text once the user enters its list.
TEST_F(ImputedDeclWindowTest, CardPeriodOverTheStoredOneLeavesTheMemoEmpty) {
  MainWrite({{"Д_П", "21"}});
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    QComboBox *period = f.Sender->Fields.Combo("ComboBoxPeriod");
    seen.push_back(QtToCp(period->currentText()) + ", memo '" +
                   QtToCp(f.Sender->MemoForm->toPlainText()) + "'");
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentIndex(1);
    period->setFocus();
    seen.push_back("entered: '" + QtToCp(f.Sender->MemoForm->toPlainText()) + "'");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"22 - 2 квартал, memo ''", "entered: '22 - 2 квартал'"}));
}

// The 2017 lists sort their sums as numbers.
// The registers' list shows a stored YYYYMMDD date as DD.MM.YYYY and sorts it by the stored
// date.
TEST_F(ImputedDeclWindowTest, RegistersListShowsDatesAsDayMonthYear) {
  EXPECT_EQ(KktDatesShown(NewValues(Person())),
            (std::vector<std::string>{"|01.01.2018||05.03.2017", "||05.03.2017|01.01.2018"}));
}

TEST_F(ImputedDeclWindowTest, HeaderClickSortsTheListsSumsAsNumbers) {
  EXPECT_EQ(
      SumsAfterHeaderClicks(NewValues(Person())),
      (std::map<std::string, std::string>{{"R1", "800 9000 10000 "}, {"R2", "800 9000 10000 "}}));
}

// At its opening size every caption, heading and value of the window reads whole, for an
// entrepreneur with a register and for an organisation, and so do the three line dialogs.
TEST_F(ImputedDeclWindowTest, EveryTextReadsWholeAtTheOpeningSize) {
  MainWrite(OnePage({{"П1_020", "45382000"}, {"П1_030", "600"}}));
  EXPECT_EQ(CutsWhileShown([this](envd::TFormD060 &f) {
              f.Kkt->Add({"МОДЕЛЬ", "АДРЕС", "1", "2", "20180101", "15000"});
              User().In("FormKKTitem").Then([](QDialog *S) { S->reject(); });
              f.KktAdd();
              User().In("FormSmall").Then([](QDialog *S) { S->reject(); });
              f.MasterR1->BitBtnAdd->click();
              User().In("FormStranica").Then([](QDialog *S) { S->reject(); });
              f.R2->Master->BitBtnAdd->click();
            }),
            std::vector<std::string>{});
}

} // namespace
} // namespace imputeddecl17a
