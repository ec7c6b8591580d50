#pragma once
// An installation with an organisation's card and a document folder for an agricultural tax
// declaration of one edition, the window run through the test program's own host of that
// edition.
#include "forms/eskhn/common/EshnEditor.h"
#include "forms/fns/common/tests/TaxDeclFixture.h"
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
