#pragma once
// The 2012 and 2013 editors run through the test program's own host of the edition: a new
// declaration of an entrepreneur for the fourth quarter, its pages filled through the 2013 page
// editor, and check cases run over a declaration that passes.
#include "forms/envd/common/D060Form13.h"
#include "forms/envd/common/Section2List13.h"
#include "forms/envd/common/Stranica13.h"
#include "forms/envd/common/tests/D060Fixture.h"
#include "framework/ui/LxMaster.h"
#include "testkit/WindowFit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace envd {

class TD060Fixture13 : public TD060Fixture {
protected:
  TD060Fixture13(kit::THost &(*HostOf)(), const std::string &Folder, std::string YearOf)
      : TD060Fixture(HostOf, Folder), Year(std::move(YearOf)) {}

  static TFormD060Of2013 &Form13(QDialog *D) { return *static_cast<TFormD060Of2013 *>(D); }
  TDocValues Values13(const std::string &Ref) const {
    return {"ЕНВД за 4 квартал", Ref, Year, "24", "0", Year + "1220", "7"};
  }

  // The page editor as the user fills it: activity Code at Place with the service codes Okun
  // (one a line), one worker in each whole month by the month buttons, computed and saved.
  void PageEditorStep13(const std::string &Code, const std::string &Okun,
                        const std::string &Place) {
    User().In("FormStranica").Then([=](QDialog *D) {
      auto &e = *static_cast<TFormStranicaOf2013 *>(D);
      e.ComboBoxR2s010k3->setCurrentIndex(e.ComboBoxR2s010k3->findText(CpToQt(Code)));
      e.MemoR2s015k3->setPlainText(CpToQt(Okun));
      ComboTextSet(e.ComboBoxR2s030k3, Place);
      TextSet(e.EditR2s090k3, "1");
      for (size_t m = 0; m < 3; ++m) {
        TextSet(e.EditInd[m], "1");
        e.ButtonMonth[m]->click();
      }
      e.BitBtnCalc->click();
      e.BitBtnOK->click();
    });
  }

  // One page of activity 01 at Place with K1, whole months of the fourth quarter, and Sections
  // 3 and 1 computed from it: a declaration that passes.
  void Passing(TFormD060Of2013 &F, const std::string &Place, const std::string &K1) const {
    F.R2->Store->Clear();
    TPage13 p;
    p.Okun = "012345";
    p.Page[pvCode] = "01";
    p.Page[pvOktmo] = Place;
    p.Page[pvBaseYield] = "7500";
    p.Page[pvK1] = K1;
    p.Page[pvK2] = "1";
    for (size_t m = 0; m < 3; ++m) {
      p.Page[pvInd1 + m] = "1";
      p.Page[pvDays1 + m] = p.Page[pvLen1 + m] = m == 1 ? "30" : "31";
    }
    p.Page[pvBase] = PageTaxBase13(p.Page);
    p.Page[pvTax] = PageTax13(p.Page[pvBase]);
    F.R2->Add(p);
    TextSet(F.EditR3s030k3, "1000");
    TextSet(F.EditR3s040k3, "");
    F.ButtonR3CalcClick();
    F.ButtonR1CalcClick();
  }

  // A check case over a declaration that passes: the change, the boxes it shows (each answered
  // "Оставить так" but the last, answered LastAnswer) and whether the check passes.
  struct TCase13 {
    const char *Name;
    std::function<void(TFormD060Of2013 &)> Change;
    std::vector<std::string> Boxes;
    bool Passes;
    int LastAnswer = mrOK;
  };
  void CheckCases13(const std::vector<TCase13> &Cases, const std::string &Place,
                    const std::string &K1) {
    std::vector<std::string> results;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060Of2013 &f = Form13(D);
      for (const TCase13 &c : Cases) {
        TextSet(f.Sender->Fields.Edit("EditYear"), Year);
        f.Sender->CodeSet("ComboBoxPeriod", "24");
        TextSet(f.Sender->Fields.Edit("EditDate"), "20.12." + Year);
        TextSet(f.Sender->Fields.Edit("EditNum"), "0");
        Passing(f, Place, K1);
        c.Change(f);
        results.push_back(std::string(c.Name) + (f.CheckDeclaration() ? ": passes" : ": stops"));
      }
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    std::vector<std::string> boxes, expected, outcomes;
    for (const TCase13 &c : Cases) {
      for (size_t i = 0; i < c.Boxes.size(); ++i)
        User().Then(Note(boxes, i + 1 < c.Boxes.size() ? mrCancel : c.LastAnswer));
      expected.insert(expected.end(), c.Boxes.begin(), c.Boxes.end());
      outcomes.push_back(std::string(c.Name) + (c.Passes ? ": passes" : ": stops"));
    }
    TDocValues values = Values13(Person());
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(results, outcomes);
    EXPECT_EQ(boxes, expected);
  }

  // What the 2012 and 2013 forms give: a hint to the recipient office alone, not to the
  // intermediate one nor to the reorganisation's clear button; of the page editor's bar only
  // "Рас&чет" has one, the line dialog's bar none.
  inline static const std::map<std::string, std::string> BarAndTitleHints13Of2012And2013 = {
      {"FormD060.EditFNSK", "Налоговый орган, для которого предназначена информация"},
      {"FormD060.EditFNSA", ""},
      {"FormD060.BitBtnReorgClear", ""},
      {"FormStranica.BitBtnCalc", "Перерасчет раздела"},
      {"FormStranica.BitBtnARusClear", "Очистить поля адреса"},
      {"FormStranica.PanelButtons", ""},
      {"FormStranica.BitBtnOK", ""},
      {"FormStranica.BitBtnCancel", ""},
      {"FormSmall.PanelButtons", ""},
      {"FormSmall.BitBtnOK", ""},
      {"FormSmall.BitBtnCancel", ""},
      // The line dialog's two lines with their codes, the sum's "030" a button, and no header
      // row over them.
      {"FormSmall.texts", "Код ОКАТО|020|Сумма|030|"}};
  // The hints the user meets on the title page's tax offices and reorganisation, in the page
  // editor's and in the Section 1 line dialog's bottom bars: "Window.Control" -> hint.
  std::map<std::string, std::string> BarAndTitleHints13() {
    std::map<std::string, std::string> seen;
    const auto note = [&seen](QDialog *W, std::initializer_list<const char *> Names) {
      for (const char *name : Names)
        if (auto *c = W->findChild<QWidget *>(QString::fromLatin1(name)))
          seen[QtToCp(W->objectName()) + "." + name] = QtToCp(c->toolTip());
    };
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060Of2013 &f = Form13(D);
      note(D, {"EditFNSK", "EditFNSA", "BitBtnReorgClear"});
      User().In("FormStranica").Then([&](QDialog *S) {
        note(S, {"BitBtnCalc", "BitBtnARusClear", "PanelButtons", "BitBtnOK", "BitBtnCancel"});
        S->reject();
      });
      f.R2->AddClick();
      User().In("FormSmall").Then([&](QDialog *S) {
        note(S, {"PanelButtons", "BitBtnOK", "BitBtnCancel"});
        // The texts of its labels and buttons above the bar, top to bottom.
        auto *bar = S->findChild<QWidget *>(QStringLiteral("PanelButtons"));
        std::string &texts = seen["FormSmall.texts"];
        for (QWidget *w : S->findChildren<QWidget *>())
          if (bar && !bar->isAncestorOf(w)) {
            if (auto *l = qobject_cast<QLabel *>(w))
              texts += QtToCp(l->text()) + "|";
            else if (auto *b = qobject_cast<QPushButton *>(w))
              texts += QtToCp(b->text()) + "|";
          }
        S->reject();
      });
      f.Section1Add();
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = Values13(Person());
    EXPECT_FALSE(Execute(values));
    return seen;
  }

  // What does not read whole at the opening size of the window, of its page editor and of its
  // Section 1 line dialog, opened on a new declaration of the card Ref: each cut text, and
  // "page editor scrolls sideways" when the page editor's lines leave its width.
  std::vector<std::string> CutsAtTheOpeningSize(const std::string &Ref) {
    TFitWatch watch;
    int beyond = -1;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060Of2013 &f = Form13(D);
      User().In("FormStranica").Then([&](QDialog *S) {
        auto *box = S->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
        beyond = box ? box->horizontalScrollBar()->maximum() : -1;
        S->reject();
      });
      f.R2->AddClick();
      User().In("FormSmall").Then([](QDialog *S) { S->reject(); });
      f.Section1Add();
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = Values13(Ref);
    EXPECT_FALSE(Execute(values));
    std::vector<std::string> cuts = watch.Cuts;
    if (beyond != 0)
      cuts.push_back("page editor scrolls sideways");
    return cuts;
  }

  const std::string Year;
};

} // namespace envd
