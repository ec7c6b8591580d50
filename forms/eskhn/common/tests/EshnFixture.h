#pragma once
// An installation with an organisation's card and a document folder for an agricultural tax
// declaration of one edition, the window run through the test program's own host of that
// edition.
#include "forms/eskhn/common/EshnEditor.h"
#include "forms/fns/common/tests/TaxDeclFixture.h"
#include "framework/output/EFFile.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

namespace eskhn {

class TEshnFixture : public fns::TTaxDeclFixture {
protected:
  TEshnFixture(kit::THost &(*HostOf)(), const std::string &Folder)
      : TTaxDeclFixture(HostOf, Folder) {}

  // A legal entity whose name holds "&", "<" and a double quote, signed by its head.
  std::string Organisation() {
    return OrganisationAdd("Агрохолдинг", "ООО \"Поле & <Луг>\"", "01.11");
  }
  static TDocValues NewValues(const std::string &Ref, const std::string &Year = "2015") {
    return {"ЕСХН за " + Year, Ref, Year, "34", "0", "20160320", "7"};
  }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use(EshnDictionary());
    MainWriteTo(use, Items);
  }
  static TFormD060 &Form(QDialog *D) { return *static_cast<TFormD060 *>(D); }

  // A date the calendar does not have, typed into "Дата формирования документа" and left: told
  // and cleared, so that "Ф&айл" finds no date (house decision 11).
  void ImpossibleDateExpected(const std::string &Year = "2015") {
    std::vector<std::string> boxes;
    std::string left;
    User()
        .In("FormD060")
        .Then([&](QDialog *D) {
          auto *e = static_cast<QLineEdit *>(ChildNamed(D, "EditDate"));
          e->clear();
          QTest::keyClicks(e, QStringLiteral("30.02.2016"));
          QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
          QApplication::sendEvent(e, &leave);
          left = Text(D, "EditDate");
          ClickButton(D, "BitBtnFile");
          static_cast<fns::TTaxDeclEdit *>(D)->Modified = false;
          ClickButton(D, "BitBtnCancel");
        })
        .In("Внимание!")
        .Then([&](QDialog *d) {
          boxes.push_back(BoxFacts(d).Line());
          d->done(mrCancel);
        })
        .In("Внимание!")
        .Then([&](QDialog *d) {
          boxes.push_back(BoxFacts(d).Line());
          d->done(mrCancel);
        });
    TDocValues values = NewValues(Organisation(), Year);
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(left, "");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "OK [none] \"Внимание!\" \"\\r\"Дата формирования документа\"\\rуказана "
                        "неверно!\\r\" buttons=[Вернуться]");
    EXPECT_EQ(boxes[1], "OK [none] \"Внимание!\" \"\\rНе указана \"Дата формирования "
                        "документа\"!\\r\" buttons=[Вернуться]");
  }

  // The place code through the user's choice of another one and two new choices of the same
  // organisation's card (the second with the place already on its code: the note shows it);
  // the representative's box ticked and saved, then opened, unticked and saved again. What the
  // window showed and the record held at each step.
  std::map<std::string, std::string> PlaceAndTickRun() {
    const std::string ref = Organisation();
    std::map<std::string, std::string> seen;
    const auto place = [](QDialog *D) { return Text(D, "ComboBoxKodPlace").substr(0, 3); };
    User()
        .In("FormD060")
        .Then([&](QDialog *D) {
          TFormD060 &f = Form(D);
          seen["opened"] = place(D);
          f.Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(1);
          seen["chosen"] = place(D);
          ClickButton(D, "BitBtnFirm");
          seen["card again"] = place(D);
          // The card once more, the place already on the kind's code: its handling still runs.
          f.Sender->MemoForm->clear();
          ClickButton(D, "BitBtnFirm");
          seen["card on its place"] = place(D);
          seen["card on its place note"] = QtToCp(f.Sender->MemoForm->toPlainText());
          f.Sender->Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
          f.Sender->Fields.Combo("ComboBoxAgentType")->setCurrentIndex(0);
          f.Sender->Fields.Check("CheckBoxAgentINNKPP")->setChecked(true);
          f.OnCheck = [] { return true; };
          f.BitBtnOK->click();
        })
        .In("ТОЛМ-Справочник организаций")
        .Press("BitBtnOK")
        .In("ТОЛМ-Справочник организаций")
        .Press("BitBtnOK");
    TDocValues values = NewValues(ref);
    seen["first saved"] = Execute(values) ? "1" : "";
    std::map<std::string, std::string> card = MainCard();
    seen["first Ф_ПЪ"] = card.count("Ф_ПЪ") ? card["Ф_ПЪ"] : "absent";
    seen["first Д_М"] = card["Д_М"];
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      QCheckBox *box = f.Sender->Fields.Check("CheckBoxAgentINNKPP");
      seen["reopened ticked"] = box->isChecked() ? "1" : "";
      box->setChecked(false);
      f.OnCheck = [] { return true; };
      f.BitBtnOK->click();
    });
    seen["second saved"] = Execute(values) ? "1" : "";
    card = MainCard();
    seen["second Ф_ПЪ"] = card.count("Ф_ПЪ") ? card["Ф_ПЪ"] : "absent";
    return seen;
  }

  // Section 3 of three rows whose codes sort otherwise as text than as numbers: the codes in
  // the list's order as it opens, after a click on the code's header, after a second one, and
  // the sums in order after the dates are unsorted and the sum's header clicked; then the
  // columns' widths as the list computes them in the window and in a narrow list.
  struct TSection3Seen {
    std::vector<std::vector<std::string>> Orders;
    std::vector<int> Wide, Narrow;
    int Code, Date, Sum; // the samples' widths in the list's font, with the list's margin
  };
  TSection3Seen Section3Run() {
    const std::string ref = Organisation();
    MainWrite({{"Д_Д", "20160320"},
               {"R3ok", "1"},
               {"R3_Код", "9"},
               {"R3_Код", "100"},
               {"R3_Код", "20"},
               {"R3_ГМД1", "20150101"},
               {"R3_ГМД1", "20150201"},
               {"R3_ГМД1", "20150301"},
               {"R3_SumA", "1000"},
               {"R3_SumA", "30"},
               {"R3_SumA", "200"}});
    TSection3Seen seen{};
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      TLxColLi *list = f.Section3->Master->ColLi;
      const auto order = [&](size_t Value) {
        std::vector<std::string> o;
        for (const auto &row : f.Section3->Rows())
          o.push_back(row[Value]);
        seen.Orders.push_back(o);
      };
      order(0);
      list->HeaderSectionClick(1);
      order(0);
      list->HeaderSectionClick(1);
      order(0);
      list->HeaderSectionClick(2);
      list->HeaderSectionClick(3);
      list->HeaderSectionClick(4);
      order(3);
      auto *tabs = D->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
      tabs->setCurrentIndex(tabs->count() - 1);
      D->resize(1366, 768);
      QApplication::processEvents();
      list->WidthsCompute();
      for (int i = 0; i < list->HeaderTop->SectionCount(); ++i)
        seen.Wide.push_back(list->HeaderTop->sectionSize(i));
      seen.Narrow = LxWidthsCompute(list->Columns.Next, 120,
                                    [list](const std::string &T) { return list->TextWidth(T); });
      seen.Code = list->TextWidth(" 000 ") + 4;
      seen.Date = list->TextWidth(" 00.00.0000 ") + 4;
      seen.Sum = list->TextWidth(" 000000.00 ") + 4;
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(ref);
    Execute(values);
    return seen;
  }

  // A new declaration (no date stored) whose record holds a phone and line 001: the card fills
  // first, the stored values win; an empty line 003 stays empty.
  void StoredOverCardExpected() {
    const std::string ref = Organisation();
    MainWrite({{"Ф_Тел", "111-22-33"}, {"П1_001", "45382001"}});
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      for (const char *n : {"EditTel", "EditNameUL", "ComboBoxR1s001k3", "ComboBoxR1s003k3"})
        seen[n] = Text(D, n);
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(ref);
    Execute(values);
    EXPECT_EQ(seen["EditTel"], "111-22-33");
    EXPECT_EQ(seen["EditNameUL"], "ООО \"Поле & <Луг>\"");
    EXPECT_EQ(seen["ComboBoxR1s001k3"], "45382001");
    EXPECT_EQ(seen["ComboBoxR1s003k3"], "");
  }

  // A new declaration of Year over a card whose OKTMO carries blanks: Seen at the opening, then
  // after each of Fills choices of the card through "Организация", Between running before every
  // choice but the first.
  std::vector<std::string> BlankOktmoRun(const std::string &Year, int Fills,
                                         const std::function<std::string(QDialog *)> &Seen,
                                         const std::function<void(QDialog *)> &Between = {}) {
    const std::string ref = Organisation();
    CardFieldsSet(ref, {{"ОКТМО", " 45382000 "}});
    std::vector<std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      seen.push_back(Seen(D));
      for (int i = 0; i < Fills; ++i) {
        if (i > 0 && Between)
          Between(D);
        User().In("ТОЛМ-Справочник организаций").Press("BitBtnOK");
        ClickButton(D, "BitBtnFirm");
        seen.push_back(Seen(D));
      }
      static_cast<fns::TTaxDeclEdit *>(D)->Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(ref, Year);
    EXPECT_FALSE(Execute(values));
    return seen;
  }
  // The load trims line 001; a fill from the card in the open window takes its code as given,
  // into line 003 beside another line 001 and into line 001 when that is empty.
  void OktmoAsGivenExpected() {
    const std::vector<std::string> seen = BlankOktmoRun(
        "2015", 2,
        [](QDialog *D) { return Text(D, "ComboBoxR1s001k3") + "|" + Text(D, "ComboBoxR1s003k3"); },
        [](QDialog *D) {
          static_cast<QComboBox *>(ChildNamed(D, "ComboBoxR1s001k3"))->setEditText(QString());
        });
    EXPECT_EQ(seen, (std::vector<std::string>{"45382000|", "45382000| 45382000 ", " 45382000 |"}));
  }

  // The built module through the register's wrapper: its version, then a declaration opened
  // and cancelled; the module's log.
  void ModuleLogExpected(const std::string &Module, const std::string &Version,
                         const std::string &Prefix, bool Lines) {
    ModuleLogCheck(Module, NewValues(CardAdd("Ромашка")), Version, Prefix, Lines);
  }

  // Tab from "Ф&айл" along the bar as its buttons stand: "Рассчитать все", then "Сохранить".
  void BarTabsExpected() {
    std::string tabs;
    User().In("FormD060").Then([&](QDialog *D) {
      const TWindowDump dump = WindowDump(D);
      tabs = dump.TabNext("BitBtnFile") + " " + dump.TabNext("BitBtnCalcAll");
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Organisation());
    Execute(values);
    EXPECT_EQ(tabs, "BitBtnCalcAll BitBtnOK");
  }

  // The bar's buttons carry their captions alone, "Рассчитать все" among them.
  void BarHintsExpected() {
    std::vector<std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      const TWindowDump dump = WindowDump(D);
      for (const char *n : {"BitBtnFile", "BitBtnCalcAll", "BitBtnOK", "BitBtnCancel"})
        if (const TWidgetFacts *w = dump.Find(n))
          seen.push_back(w->Text + "|" + w->Hint + "|" + w->Status);
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Organisation());
    Execute(values);
    EXPECT_EQ(seen, (std::vector<std::string>{"Ф&айл||", "Рассчитать все||", "Сохранить||",
                                              "Отменить||"}));
  }

  // The file "Ф&айл" builds over a stored declaration of the year Year: an organisation being
  // reorganised, signed by a representative organisation whose numbers name the file, two loss
  // years each way and one Section 3 row; every warning passed over. Its text, CR LF lines.
  std::string FileOfStored(const std::string &Year, int Warnings) {
    const std::string ref = Organisation();
    MainWrite({{"Д_Д", "20160320"},
               {"Ф_ФНСк", "7707"},
               {"Ф_ФНСа", "7708"},
               {"Ф_Тип", "0"},
               {"Ф_ЮН", "ООО \"Поле & <Луг>\""},
               {"Ф_ИНН", "7707083893"},
               {"Ф_КПП", "770701001"},
               {"Ф_ОКВЭД", "01.11"},
               {"Ф_Тел", "495-1234567"},
               {"Ф_Ре", "1"},
               {"Ф_РеИНН", "7701234560"},
               {"Ф_РеКПП", "770101001"},
               {"Ф_П", "1"},
               {"Ф_ПФ", "Сидоров"},
               {"Ф_ПИ", "Семен"},
               {"Ф_ПМ", "Доверенность № 7"},
               {"Ф_ПН", "ООО \"Агент\""},
               {"Ф_Птип", "0"},
               {"Ф_ПЪ", "1"},
               {"Ф_ПИНН", "7728168971"},
               {"Ф_ПКПП", "772801001"},
               {"Д_М", "215"},
               {"П1_001", "45382000"},
               {"П1_002", "4000"},
               {"П1_003", "45383000"},
               {"П1_004", "5000"},
               {"П1_005", "0"},
               {"П2_010", "300000"},
               {"П2_020", "100000"},
               {"П2_030", "200000"},
               {"П2_040", "50000"},
               {"П2_045", "6.0"},
               {"П2_050", "9000"},
               {"П2.1_010", "70000"},
               {"П2.1_020Г", "2013"},
               {"П2.1_020", "30000"},
               {"П2.1_030Г", "2014"},
               {"П2.1_030", "40000"},
               {"П2.1_120", "0"},
               {"П2.1_130", "20000"},
               {"П2.1_140Г", "2013"},
               {"П2.1_140", "15000"},
               {"П2.1_150Г", "2014"},
               {"П2.1_150", "5000"},
               {"R3ok", "1"},
               {"R3_Код", "010"},
               {"R3_ГМД1", "20150110"},
               {"R3_ГМД2", "20151231"},
               {"R3_SumA", "1000"},
               {"R3_SumI", "800"},
               {"R3_SumT", ""},
               {"R3_SumZ", "200"}});
    std::vector<std::string> lines;
    User().In("FormD060").Then([&](QDialog *D) {
      ClickButton(D, "BitBtnFile");
      Form(D).Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    for (int i = 0; i < Warnings; ++i)
      User().In("Внимание!").Then([](QDialog *B) { B->done(mrCancel); });
    User().In("FormEFFile").Then([&lines](QDialog *W) {
      auto *file = static_cast<TFormEFFile *>(W);
      ASSERT_TRUE(QTest::qWaitFor(
          [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
      file->LinesGet(lines);
      W->reject();
    });
    TDocValues values = NewValues(ref, Year);
    Execute(values);
    std::string text;
    for (const std::string &l : lines)
      text += l + "\r\n";
    return text;
  }
  static std::string GoldenOf(const std::string &Module) {
    return FileBytes(SourceFolder() + "/forms/eskhn/" + Module +
                     "/tests/data/NO_ESHN_7708_7707_7728168971772801001_20160320_0F1E2D3C-4B5A-"
                     "4978-8695-A4B3C2D1E0F0.xml");
  }

  // What both editions' Parts give for the two runs above.
  void PlaceAndTickExpected() {
    std::map<std::string, std::string> seen = PlaceAndTickRun();
    EXPECT_EQ(seen["opened"], "214");
    EXPECT_EQ(seen["chosen"], "213");
    EXPECT_EQ(seen["card again"], "214") << "the card's fill sets the place by its kind";
    EXPECT_EQ(seen["card on its place"], "214");
    EXPECT_EQ(seen["card on its place note"],
              "214 - По месту нахождения российской организации, не являющейся крупнейшим "
              "налогоплательщиком");
    EXPECT_EQ(seen["first saved"], "1");
    EXPECT_EQ(seen["first Ф_ПЪ"], "1");
    EXPECT_EQ(seen["first Д_М"], "214");
    EXPECT_EQ(seen["reopened ticked"], "1");
    EXPECT_EQ(seen["second saved"], "1");
    EXPECT_EQ(seen["second Ф_ПЪ"], "absent") << "an unticked box is stored";
  }
  // The user's change of the taxpayer's kind sets the place code but leaves the description's
  // note, which the place list's own change fills.
  void KindChangeExpected() {
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      const auto note = [&f] { return QtToCp(f.Sender->MemoForm->toPlainText()); };
      f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(1);
      seen["person"] = Text(D, "ComboBoxKodPlace").substr(0, 3) + "|" + note();
      seen["marked"] = f.Modified ? "1" : "";
      f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
      seen["organisation"] = Text(D, "ComboBoxKodPlace").substr(0, 3) + "|" + note();
      f.Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(1);
      seen["place"] = note();
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Organisation());
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(seen["person"], "120|");
    EXPECT_EQ(seen["marked"], "1");
    EXPECT_EQ(seen["organisation"], "214|");
    EXPECT_EQ(seen["place"], "213 - По месту учета в качестве крупнейшего налогоплательщика");
  }
  void Section3Expected() {
    const TSection3Seen seen = Section3Run();
    using V = std::vector<std::string>;
    EXPECT_EQ(
        seen.Orders,
        (std::vector<V>{
            {"9", "100", "20"}, {"9", "20", "100"}, {"9", "100", "20"}, {"30", "200", "1000"}}));
    ASSERT_EQ(seen.Wide.size(), 9u);
    ASSERT_EQ(seen.Narrow.size(), 9u);
    for (const std::vector<int> *w : {&seen.Wide, &seen.Narrow}) {
      EXPECT_EQ((*w)[0], 20);
      EXPECT_EQ((*w)[2], seen.Date);
      EXPECT_EQ((*w)[3], seen.Date);
      EXPECT_EQ((*w)[8], 14);
    }
    // Wide, the code and the sums share the room by 5 to 15; narrow, none falls below its
    // sample.
    EXPECT_GT(seen.Wide[4], seen.Sum);
    EXPECT_LE(std::abs((seen.Wide[4] - 4) - 3 * (seen.Wide[1] - 4)), 3);
    EXPECT_EQ(seen.Narrow[1], seen.Code);
    for (size_t i = 4; i <= 7; ++i) {
      EXPECT_EQ(seen.Wide[i], seen.Wide[4]);
      EXPECT_EQ(seen.Narrow[i], seen.Sum);
    }
  }
};

} // namespace eskhn
