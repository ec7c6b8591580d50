// The line editor and the month grid of a rate section as the user works them: the code
// pickers with their filters, the names of the codes, the copy keys, and the remembered line
// and grids that the report parameters keep.
#include "forms/ndfl2/common/FormP050JM12.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/tests/SectionFixture.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using ndfl2::TFormP050JM12;
using ndfl2::TFormP050JPDJ;

// Income 2000 (standard deductions) and 2010 (no class) at the rate "П"; deduction 126, a
// standard one. The choosers answer the code set for them and note what they were asked.
class TBooks : public ndfl2::TCodeBooks {
public:
  std::string IncomeTax(const std::string &C) const override {
    return C == "2000" || C == "2010" ? "П" : "";
  }
  std::string IncomeReduction(const std::string &C) const override {
    return C == "2000" ? "С" : "";
  }
  std::string DeductionTax(const std::string &C) const override { return C == "126" ? "П" : ""; }
  std::string DeductionReduction(const std::string &C) const override {
    return C == "126" ? "С" : "";
  }
  std::string IncomeName(const std::string &C) const override {
    return C == "2000" ? "Заработная плата" : C == "2010" ? "Договоры ГПХ" : "";
  }
  std::string DeductionName(const std::string &C) const override {
    return C == "126" ? "На первого ребенка" : "";
  }
  bool IncomeChoose(const std::string &Caption, const std::string &Rate,
                    std::string &Code) const override {
    Asked.push_back(Caption + "|" + Rate + "|" + Code);
    Code = Chosen;
    return !Chosen.empty();
  }
  bool DeductionChoose(const std::string &Caption, const std::string &Rate,
                       const std::string &Filter, std::string &Code) const override {
    Asked.push_back(Caption + "|" + Rate + "|" + Filter + "|" + Code);
    Code = Chosen;
    return !Chosen.empty();
  }
  std::string Chosen;
  mutable std::vector<std::string> Asked;
};

QLineEdit *Edit(QWidget *W, const std::string &Name) {
  return static_cast<QLineEdit *>(ChildNamed(W, Name));
}
std::string Text(QWidget *W, const std::string &Name) { return TextOf(ChildNamed(W, Name)); }
void Type(QWidget *W, const std::string &Name, const std::string &Value) {
  Edit(W, Name)->setText(CpToQt(Value));
}
// A key typed into a control of the shown window; the control first takes the focus.
void Key(QWidget *W, const std::string &Name, const char *Typed) {
  QWidget *c = ChildNamed(W, Name);
  c->setFocus();
  QTest::keyClicks(c, QString::fromLatin1(Typed));
}
std::string FocusName(QWidget *W) {
  QWidget *f = W->focusWidget();
  return f ? QtToCp(f->objectName()) : std::string();
}

// The month grid filled with income 2000 of 1000.00 a month and remembered.
void SalaryRemember(QWidget *G) {
  Type(G, "EditPro", "2000");
  Type(G, "EditFun", "1000");
  ClickButton(G, "BitBtnFunSet");
  ClickButton(G, "BitBtnSave");
}

struct LineEditorTest : ndfl2::TSectionFixture {
  TBooks Books;
};

// The captions "&6. Месяц", "&3. Сумма", "&5. Сумма" show their letter underlined and take the
// focus to their fields.
TEST_F(LineEditorTest, CaptionsWithAMarkedLetterLabelTheirFields) {
  TFormP050JPDJ editor(Books, Params);
  std::map<std::string, std::string> buddies;
  User().In("FormP050JPDJ").Then([&](QDialog *e) {
    for (QLabel *l : e->findChildren<QLabel *>())
      if (l->text().contains(QLatin1Char('&')))
        buddies[QtToCp(l->text())] = l->buddy() ? QtToCp(l->buddy()->objectName()) : "-";
    ClickButton(e, "BitBtnCancel");
  });
  editor.Execute("Добавление дохода/вычета", 1, "П");
  EXPECT_EQ(buddies, (std::map<std::string, std::string>{{"&3. Сумма", "EditProSum"},
                                                         {"&5. Сумма", "EditDedSum"},
                                                         {"&6. Месяц", "ComboBoxMonth"}}));
}

// The line editor and the grid hold their fields in captioned groups; the grid's functions
// wait, with their group, for an income code; the grid fits the screen.
TEST_F(LineEditorTest, GroupsOfTheLineEditorAndTheGrid) {
  const auto titles = [](QWidget *W) {
    std::map<std::string, std::string> t;
    for (QGroupBox *g : W->findChildren<QGroupBox *>())
      t[QtToCp(g->objectName())] = QtToCp(g->title());
    return t;
  };
  TFormP050JPDJ editor(Books, Params);
  EXPECT_EQ(titles(&editor),
            (std::map<std::string, std::string>{{"GroupBoxMonth", " Месяц дохода "},
                                                {"GroupBoxPro", " Доход "},
                                                {"GroupBoxDed", " Вычет "}}));
  EXPECT_TRUE(ChildNamed(&editor, "GroupBoxPro")->isAncestorOf(ChildNamed(&editor, "EditProSum")));
  TFormP050JM12 grid(Books, Params);
  EXPECT_EQ(titles(&grid),
            (std::map<std::string, std::string>{{"GroupBoxCode", " &3. Коды "},
                                                {"GroupBoxMonth", " &2. Суммы по месяцам "},
                                                {"GroupBoxFun", " &4. Функции "}}));
  EXPECT_TRUE(ChildNamed(&grid, "GroupBoxMonth")->isAncestorOf(ChildNamed(&grid, "EditDedSum12")));
  User().In("FormP050JM12").Then([&](QDialog *g) {
    EXPECT_FALSE(ChildNamed(g, "GroupBoxFun")->isEnabled());
    Type(g, "EditPro", "2000");
    EXPECT_TRUE(ChildNamed(g, "GroupBoxFun")->isEnabled());
    // The income code enables the three functions before any number is typed; the number
    // typed and cleared again decides them anew.
    const auto functions = [g] {
      std::string on;
      for (const char *b : {"BitBtnFunSet", "BitBtnFunAdd", "BitBtnFunMul"})
        on += ChildNamed(g, b)->isEnabled() ? "1" : "0";
      return on;
    };
    EXPECT_EQ(functions(), "111");
    Type(g, "EditFun", "5");
    Type(g, "EditFun", "");
    EXPECT_EQ(functions(), "000");
    Type(g, "EditPro", "");
    Type(g, "EditPro", "2010");
    EXPECT_EQ(functions(), "111");
    EXPECT_LE(g->height(), 768 - 40);
    ClickButton(g, "BitBtnCancel");
  });
  EXPECT_FALSE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
}

TEST_F(LineEditorTest, PickersFilterByTheRateAndTheIncomeAndShowTheNames) {
  TFormP050JPDJ editor(Books, Params);
  editor.LineSet({"3", "", "", "", ""});
  std::map<std::string, std::string> seen;
  User()
      .In("FormP050JPDJ")
      .Then([&](QDialog *e) {
        Books.Chosen = "2000";
        ClickButton(e, "ButtonPro");
        seen["pro"] = Text(e, "EditPro") + " " + Text(e, "EditProInfo") + " " + FocusName(e);
        Books.Chosen = "";
        ClickButton(e, "ButtonDed"); // chosen nothing
        Books.Chosen = "126";
        ClickButton(e, "ButtonDed");
        seen["ded"] = Text(e, "EditDed") + " " + Text(e, "EditDedInfo") + " " + FocusName(e);
        Books.Chosen = "2010"; // a changed income with a deduction present asks to check it
        ClickButton(e, "ButtonPro");
        Books.Chosen = "";
        ClickButton(e, "ButtonDed");
        // The income's controls, its sum's caption among them, wait for a month.
        const auto income = [e] {
          std::string on;
          for (const char *c : {"ButtonPro", "EditPro", "EditProInfo", "LabelProSum", "EditProSum"})
            on += ChildNamed(e, c)->isEnabled() ? "1" : "0";
          return on;
        };
        seen["month"] = income();
        static_cast<QComboBox *>(ChildNamed(e, "ComboBoxMonth"))->setCurrentIndex(12);
        seen["none"] = Text(e, "EditPro") + "|" + Text(e, "EditProInfo") + "|" + income();
        ClickButton(e, "ButtonDed");
        ClickButton(e, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&](QDialog *b) {
        seen["box"] = BoxText(b);
        b->done(mrOK);
      });
  EXPECT_FALSE(editor.Execute("Добавление дохода/вычета", 1, "П"));
  EXPECT_EQ(seen["pro"], "2000 Заработная плата EditProSum");
  EXPECT_EQ(seen["ded"], "126 На первого ребенка EditDedSum");
  EXPECT_EQ(seen["month"], "11111");
  EXPECT_EQ(seen["none"], "||00000");
  EXPECT_NE(seen["box"].find("Код дохода изменен!"), std::string::npos) << seen["box"];
  EXPECT_EQ(Books.Asked, (std::vector<std::string>{
                             "Виды доходов...|П|", "Виды вычетов...|П|С|", "Виды вычетов...|П|С|",
                             "Виды доходов...|П|2000",
                             "Виды вычетов...|П|?|126",    // the income has no class
                             "Виды вычетов...|П|СИФЦ|126", // a deduction of no month
                         }));
}

TEST_F(LineEditorTest, LineKeysAndTheRememberedLine) {
  std::map<std::string, std::string> seen;
  {
    TFormP050JPDJ editor(Books, Params);
    editor.LineSet({"5", "2000", "1500.00", "126", ""});
    User().In("FormP050JPDJ").Then([&](QDialog *e) {
      seen["focus"] = FocusName(e); // an edited line opens on its income sum
      Key(e, "EditPro", "+");
      seen["plus"] = Text(e, "EditPro") + " " + FocusName(e);
      Key(e, "EditDedSum", "*");
      seen["star"] = Text(e, "EditDedSum") + " " + FocusName(e);
      ClickButton(e, "BitBtnSave");
      ClickButton(e, "BitBtnOK");
    });
    ASSERT_TRUE(editor.Execute("Исправление дохода/вычета", 2, "П"));
    EXPECT_EQ(editor.Line(), (ndfl2::TSectionLine{"5", "2000", "1500.00", "126", "1500.00"}));
  }
  EXPECT_EQ(seen["focus"], "EditProSum");
  EXPECT_NE(seen["plus"].rfind("2000 ", 0), std::string::npos);
  EXPECT_NE(seen["plus"], "2000 EditPro");
  EXPECT_NE(seen["star"].rfind("1500.00 ", 0), std::string::npos) << seen["star"];
  EXPECT_NE(seen["star"], "1500.00 EditDedSum");
  const auto stored = Stored();
  EXPECT_EQ(stored->Int("ХМ"), 4);
  EXPECT_EQ(stored->Text("ХК") + " " + stored->Text("ХУ") + " " + stored->Text("Хк") + " " +
                stored->Text("Ху"),
            "2000 1500.00 126 1500.00");

  TFormP050JPDJ another(Books, Params);
  User().In("FormP050JPDJ").Then([&](QDialog *e) {
    seen["focus"] = FocusName(e); // a new line opens on the month
    ClickButton(e, "BitBtnLoad");
    seen["info"] = Text(e, "EditProInfo") + "|" + Text(e, "EditDedInfo");
    ClickButton(e, "BitBtnOK");
  });
  ASSERT_TRUE(another.Execute("Добавление дохода/вычета", 1, "П"));
  EXPECT_EQ(seen["focus"], "ComboBoxMonth");
  EXPECT_EQ(seen["info"], "Заработная плата|На первого ребенка");
  EXPECT_EQ(another.Line(), (ndfl2::TSectionLine{"5", "2000", "1500.00", "126", "1500.00"}));
}

// A line remembered while another program holds the parameters file stays remembered in memory:
// "Восстановить значения" gives it back, though the file keeps what it had.
TEST_F(LineEditorTest, ALineRememberedWhileTheFileIsHeld) {
  {
    TFormP050JPDJ editor(Books, Params);
    editor.LineSet({"5", "2000", "1500.00", "126", "100.00"});
    User()
        .In("FormP050JPDJ")
        .Then([this](QDialog *e) {
          LockByteSet(File, char(255));
          ClickButton(e, "BitBtnSave");
          LockByteSet(File, 0);
          ClickButton(e, "BitBtnCancel");
        })
        .In("LxBase - Сообщение") // the reading given up
        .Answer(mrAbort)
        .In("LxBase - Сообщение") // the writing given up
        .Answer(mrAbort);
    EXPECT_FALSE(editor.Execute("Исправление дохода/вычета", 2, "П"));
  }
  const auto stored = Stored();
  EXPECT_EQ(stored->Text("ХК") + stored->Text("Хк"), "") << "the file as it was";
  TFormP050JPDJ another(Books, Params);
  User().In("FormP050JPDJ").Then([](QDialog *e) {
    ClickButton(e, "BitBtnLoad");
    ClickButton(e, "BitBtnOK");
  });
  ASSERT_TRUE(another.Execute("Добавление дохода/вычета", 1, "П"));
  EXPECT_EQ(another.Line(), (ndfl2::TSectionLine{"5", "2000", "1500.00", "126", "100.00"}));
}

TEST_F(LineEditorTest, GridCopyKeys) {
  TFormP050JM12 grid(Books, Params);
  std::map<std::string, std::string> seen;
  User().In("FormP050JM12").Then([&](QDialog *g) {
    seen["focus"] = FocusName(g);
    Type(g, "EditPro", "2000");
    Type(g, "EditDed", "126");
    for (int m = 1; m <= 12; ++m) {
      Type(g, "EditProSum" + std::to_string(m), std::to_string(m * 100) + ".00");
      Type(g, "EditDedSum" + std::to_string(m), std::to_string(m) + ".00");
    }
    const struct {
      const char *Edit, *Key, *After;
    } cases[] = {
        {"EditProSum1", "*", "100.00"}, // January has no month before
        {"EditProSum3", "*", "200.00"}, {"EditDedSum5", "*", "4.00"},
        {"EditDedSum5", "/", "500.00"}, {"EditDedSum1", "*", "1.00"},
        {"EditDedSum1", "/", "100.00"}, {"EditProSum7", "/", "700.00"}, // no copy key there
    };
    for (const auto &c : cases) {
      Key(g, c.Edit, c.Key);
      seen[std::string(c.Edit) + c.Key] = Text(g, c.Edit);
      EXPECT_EQ(Text(g, c.Edit), c.After) << c.Edit << " " << c.Key;
    }
    Key(g, "EditPro", "+");
    seen["plus"] = Text(g, "EditPro") + " " + FocusName(g);
    ClickButton(g, "BitBtnCancel");
  });
  EXPECT_FALSE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(seen["focus"], "ButtonPro");
  EXPECT_NE(seen["plus"], "2000 EditPro");
  EXPECT_EQ(seen["plus"].rfind("2000 ", 0), 0u);
}

// Tab walks the grid's rows: each code's button, code and name, then down the income months to
// their total and down the deduction months to theirs, then the functions and the buttons.
TEST_F(LineEditorTest, GridTabWalksItsRows) {
  TFormP050JM12 grid(Books, Params);
  std::vector<std::string> order;
  User().In("FormP050JM12").Then([&](QDialog *g) {
    Type(g, "EditPro", "2000");
    Type(g, "EditDed", "126");
    Type(g, "EditFun", "1");
    order = WindowDump(g).TabOrder;
    ClickButton(g, "BitBtnCancel");
  });
  EXPECT_FALSE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
  std::vector<std::string> expected = {"ButtonPro", "EditPro", "EditProInfo",
                                       "ButtonDed", "EditDed", "EditDedInfo"};
  for (const char *kind : {"Pro", "Ded"}) {
    for (int m = 1; m <= 12; ++m)
      expected.push_back(std::string("Edit") + kind + "Sum" + std::to_string(m));
    expected.push_back(std::string("Edit") + kind + "SumResult");
  }
  for (const char *rest : {"EditFun", "BitBtnFunSet", "BitBtnFunAdd", "BitBtnFunMul", "BitBtnLoad",
                           "BitBtnSave", "BitBtnOK", "BitBtnCancel"})
    expected.push_back(rest);
  EXPECT_EQ(order, expected);
}

TEST_F(LineEditorTest, GridRememberedOncePerRate) {
  Params.Grids = {ndfl2::GridText("Д", "1010", "", std::vector<std::string>(24, "0.00"))};
  ASSERT_TRUE(Params.ParamsSave());
  std::vector<std::string> filters;
  TFormP050JM12 grid(Books, Params);
  User()
      .In("FormP050JM12")
      .Then([&](QDialog *g) {
        SalaryRemember(g);
        Type(g, "EditProSum2", "2000");
        ClickButton(g, "BitBtnSave");
        ClickButton(g, "ButtonDed");
        Type(g, "EditPro", "2010");
        ClickButton(g, "ButtonDed");
        ClickButton(g, "BitBtnCancel");
      })
      .In("Сообщение")
      .Answer(mrOK)
      .In("Сообщение")
      .Answer(mrOK);
  EXPECT_FALSE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(Books.Asked,
            (std::vector<std::string>{"Виды вычетов...|П|С|", "Виды вычетов...|П|?|"}));
  std::vector<std::string> sums(24, "0.00");
  for (size_t m = 0; m < 12; ++m)
    sums[2 * m] = m == 1 ? "2000.00" : "1000.00";
  const std::string text = ndfl2::GridText("П", "2000", "", sums);
  EXPECT_EQ(TextCount(text, "\\"), 28u);
  EXPECT_EQ(text.rfind("\\П\\2000\\\\1000.00\\0.00\\2000.00\\0.00\\", 0), 0u) << text;
  const auto stored = Stored();
  ASSERT_EQ(stored->Grids.size(), 2u);
  EXPECT_EQ(ndfl2::GridFields(stored->Grids[0])[0], "Д");
  EXPECT_EQ(stored->Grids[1], text);

  TFormP050JM12 again(Books, Params);
  std::string focus;
  User().In("FormP050JM12").Then([&](QDialog *g) {
    ClickButton(g, "BitBtnLoad");
    focus = FocusName(g);
    ClickButton(g, "BitBtnOK");
  });
  ASSERT_TRUE(again.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(focus, "EditProSum1");
  EXPECT_EQ(TextOf(again.EditProInfo), "Заработная плата");
  EXPECT_EQ(QtToCp(again.EditProSumResult->text()), "13000.00");
  EXPECT_EQ(again.Lines()[1], (ndfl2::TSectionLine{"2", "2000", "2000.00", "", ""}));
}

// A parameters file held elsewhere keeps its bytes; the grid is remembered in memory all the
// same, so restoring it in the next grid finds it.
TEST_F(LineEditorTest, GridRememberedInMemoryWhenTheFileIsHeld) {
  LockByteSet(File, char(255));
  const std::string before = FileBytes(File);
  std::string told;
  TFormP050JM12 grid(Books, Params);
  User()
      .In("FormP050JM12")
      .Then([&](QDialog *g) {
        SalaryRemember(g);
        ClickButton(g, "BitBtnCancel");
      })
      .Answer(mrAbort)
      .Answer(mrAbort)
      .In("Сообщение")
      .Then([&told](QDialog *b) {
        told = BoxText(b);
        b->done(mrCancel);
      });
  EXPECT_FALSE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(told, "\rСуммы доходов и вычетов по месяцам НЕ запомнены!\r");
  EXPECT_EQ(HexOf(FileBytes(File)), HexOf(before));
  ASSERT_EQ(Params.Grids.size(), 1u);
  EXPECT_EQ(ndfl2::GridFields(Params.Grids[0])[0], "П");

  TFormP050JM12 again(Books, Params);
  std::string sum;
  User().In("FormP050JM12").Then([&](QDialog *g) {
    ClickButton(g, "BitBtnLoad");
    sum = Text(g, "EditProSum12");
    ClickButton(g, "BitBtnCancel");
  });
  EXPECT_FALSE(again.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(sum, "1000.00");
}

} // namespace
