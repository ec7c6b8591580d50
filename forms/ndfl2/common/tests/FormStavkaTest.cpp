// The section window as the user works it: a line added through its editor, a notification
// through its dialog, the sums and taxes computed as they are typed, and the section taken
// back. Without the reference books no code fits the rate, which the line editor asks about.
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/SectionFixture.h"
#include "framework/ui/LxMaster.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using ndfl2::TFormStavka;

std::string Text(QWidget *W, const char *Name) {
  return QtToCp(static_cast<QLineEdit *>(ChildNamed(W, Name))->text());
}
void Type(QWidget *W, const char *Name, const std::string &Value) {
  auto *e = static_cast<QLineEdit *>(ChildNamed(W, Name));
  e->setText(CpToQt(Value));
}

// A section of the 13 % rate, as the certificate editor hands it over.
void RateSectionSet(TFormStavka &Form) {
  ndfl2::TSection section;
  section.RateCode = "П";
  section.ValueSet("НС%", "13");
  Form.SectionSet(section);
}

struct FormStavkaTest : ndfl2::TSectionFixture {
  ndfl2::THeadVarNdfl2 Globals;
};

TEST_F(FormStavkaTest, LineNoticeAndSumsOfASection) {
  TFormStavka form(Globals, Params, "2017", 1);
  RateSectionSet(form);
  std::map<std::string, std::string> seen;
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        ClickButton(w, "BitBtnPDAdd");
        seen["full"] = Text(w, "EditSumFullCalc");
        ClickButton(w, "PanelUvedLxMasterBitBtnAdd");
        Type(w, "EditSumFull", "1003.85");
        Type(w, "EditSum", "1003.85");
        seen["tax"] = Text(w, "EditTaxCountCalc");
        Type(w, "EditTaxCount", "131");
        Type(w, "EditTax", "100");
        seen["minus"] = Text(w, "EditTaxMinusCalc");
        seen["plus"] = Text(w, "EditTaxPlusCalc");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050JPDJ")
      .Then([](QDialog *e) {
        static_cast<QComboBox *>(ChildNamed(e, "ComboBoxMonth"))->setCurrentIndex(2);
        Type(e, "EditPro", "2000");
        Type(e, "EditProSum", "1003.85");
        ClickButton(e, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&](QDialog *b) { b->done(mrCancel); }) // Оставить так: the books are missing
      .In("FormStavUved")
      .Then([](QDialog *d) {
        static_cast<QComboBox *>(ChildNamed(d, "ComboBox1"))->setCurrentIndex(0);
        Type(d, "EditFNS", "7701");
        Type(d, "EditNum", "15");
        Type(d, "EditDate", "01.03.2017");
        ClickButton(d, "BitBtnOK");
      });
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(seen["full"], "1003.85");
  EXPECT_EQ(seen["tax"], "131"); // 130.5005
  EXPECT_EQ(seen["plus"], "31");
  EXPECT_EQ(seen["minus"], "0");
  const ndfl2::TSection &s = form.Section();
  EXPECT_EQ(s.Lines, (std::vector<ndfl2::TSectionLine>{{"3", "2000", "1003.85", "", ""}}));
  EXPECT_EQ(s.Notices, (std::vector<ndfl2::TSectionNotice>{{"1", "7701", "15", "20170301"}}));
  EXPECT_EQ(s.Value("УУ"), "1003.85");
  EXPECT_EQ(s.Value("НИ"), "131");
  EXPECT_EQ(s.Value("НУ"), "100");
}

// The section window, its line editor and its month grid: "Отменить" 8 pixels from the
// window's right edge, the accepting button 4 pixels left of it.
TEST_F(FormStavkaTest, AcceptAndCancelPlacedFromTheRight) {
  TFormStavka form(Globals, Params, "2017", 1);
  RateSectionSet(form);
  std::map<std::string, std::pair<int, int>> gaps; // window: (Cancel to edge, OK to Cancel)
  const auto measure = [&gaps](QDialog *W) {
    const QWidget *ok = ChildNamed(W, "BitBtnOK"), *cancel = ChildNamed(W, "BitBtnCancel");
    const int cancelRight = cancel->mapTo(W, QPoint(cancel->width(), 0)).x();
    const int okRight = ok->mapTo(W, QPoint(ok->width(), 0)).x();
    gaps[W->objectName().toStdString()] = {W->width() - cancelRight,
                                           cancel->mapTo(W, QPoint(0, 0)).x() - okRight};
  };
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        measure(w);
        ClickButton(w, "BitBtnPDAddMonth");
        ClickButton(w, "BitBtnPDAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050JM12")
      .Then([&](QDialog *g) {
        measure(g);
        g->done(mrCancel);
      })
      .In("FormP050JPDJ")
      .Then([&](QDialog *e) {
        measure(e);
        e->done(mrCancel);
      });
  EXPECT_FALSE(form.Execute());
  const std::pair<int, int> placed{8, 4};
  for (const char *w : {"FormStavka", "FormP050JM12", "FormP050JPDJ"})
    EXPECT_EQ(gaps[w], placed) << w;
}

// The month grid, the line editor and the notification dialog of the section window open on
// the screen's middle, wherever the window that owns them stands.
TEST_F(FormStavkaTest, TheMonthGridLineEditorAndNoticeOpenOnTheScreensMiddle) {
  const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
  for (const auto &[button, dialog] :
       {std::pair{"BitBtnPDAddMonth", "FormP050JM12"}, std::pair{"BitBtnPDAdd", "FormP050JPDJ"},
        std::pair{"PanelUvedLxMasterBitBtnAdd", "FormStavUved"}}) {
    SCOPED_TRACE(dialog);
    TFormStavka form(Globals, Params, "2017", 1);
    RateSectionSet(form);
    QPoint at;
    User()
        .In("FormStavka")
        .Then([button](QDialog *w) {
          w->move(0, 0);
          ClickButton(w, button);
          ClickButton(w, "BitBtnCancel");
        })
        .In(dialog)
        .Then([&at](QDialog *g) {
          at = QRect(g->pos(), g->size()).center();
          g->done(mrCancel);
        });
    EXPECT_FALSE(form.Execute());
    EXPECT_LE((at - middle).manhattanLength(), 2)
        << "centred at " << at.x() << "," << at.y() << ", the screen's middle " << middle.x() << ","
        << middle.y();
  }
}

// Twelve months of a salary at once: the grid's sums set by its function, one line a month.
TEST_F(FormStavkaTest, MonthsFromTheGrid) {
  TFormStavka form(Globals, Params, "2017", 1);
  std::string total;
  User()
      .In("FormStavka")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnPDAddMonth"); // no rate yet
        ClickButton(w, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([](QDialog *b) { b->done(mrOK); });
  EXPECT_FALSE(form.Execute());

  ndfl2::TSection section;
  section.RateCode = "П";
  section.ValueSet("НС%", "13");
  form.SectionSet(section);
  User()
      .In("FormStavka")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnPDAddMonth");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050JM12")
      .Then([&total](QDialog *g) {
        Type(g, "EditPro", "2000");
        Type(g, "EditFun", "1000");
        ClickButton(g, "BitBtnFunSet");
        Type(g, "EditProSum12", "1500");
        total = Text(g, "EditProSumResult");
        ClickButton(g, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([](QDialog *b) { b->done(mrCancel); }); // Оставить так: the books are missing
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(total, "12500.00");
  const auto &lines = form.Section().Lines;
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], (ndfl2::TSectionLine{"1", "2000", "1000.00", "", ""}));
  EXPECT_EQ(lines[11], (ndfl2::TSectionLine{"12", "2000", "1500.00", "", ""}));
  EXPECT_EQ(form.Computed().Full, "12500.00");
}

// Cancel stays until the section holds data; from then on Esc accepts and the window's frame
// refuses to close it, as the changes can only be dropped with the whole certificate.
TEST_F(FormStavkaTest, SectionWithDataCanOnlyBeAccepted) {
  TFormStavka form(Globals, Params, "2017", 1);
  RateSectionSet(form);
  bool emptyCancel = false;
  User().In("FormStavka").Then([&](QDialog *w) {
    emptyCancel = ChildNamed(w, "BitBtnCancel")->isEnabled();
    QTest::keyClick(ChildNamed(w, "EditSumFull"), Qt::Key_Escape);
  });
  EXPECT_FALSE(form.Execute());
  EXPECT_TRUE(emptyCancel);
  EXPECT_FALSE(form.CancelForbidden());

  std::map<std::string, bool> seen;
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        Type(w, "EditSumFull", "10.00");
        seen["cancel"] = ChildNamed(w, "BitBtnCancel")->isEnabled();
        w->close();
        seen["open"] = w->isVisible();
        Type(w, "EditSumFull", "0.00"); // back to zero: Cancel stays forbidden
        seen["again"] = ChildNamed(w, "BitBtnCancel")->isEnabled();
        QTest::keyClick(ChildNamed(w, "EditSumFull"), Qt::Key_Escape);
      })
      .In("Внимание")
      .Then([&](QDialog *b) {
        seen["notice"] = BoxText(b).find("отменить их нельзя") != std::string::npos;
        b->done(mrOK);
      });
  ASSERT_TRUE(form.Execute());
  EXPECT_FALSE(seen["cancel"]);
  EXPECT_TRUE(seen["open"]);
  EXPECT_TRUE(seen["notice"]);
  EXPECT_FALSE(seen["again"]);
  EXPECT_EQ(form.Section().Value("УУ"), "0.00");
}

ndfl2::TSection RateSection(const std::string &Rate, std::vector<ndfl2::TSectionLine> Lines = {}) {
  ndfl2::TSection s;
  s.RateCode = Rate;
  s.ValueSet("НС%", "13");
  s.Lines = std::move(Lines);
  return s;
}

// The lines of a rate remembered twice keep one set, after the other rates' lines; they are
// appended to a section and put in place of its lines.
TEST_F(FormStavkaTest, RememberedLinesOfARate) {
  const std::vector<ndfl2::TSectionLine> lines = {{"5", "2000", "100.00", "", ""},
                                                  {"13", "", "", "126", "500.00"}};
  const ndfl2::TI050Line other{"Д", "1", "1010", "50.00", "", ""};
  Params.Lines = {other, {"П", "2", "2000", "1.00", "", ""}};
  ASSERT_TRUE(Params.ParamsSave());
  TFormStavka form(Globals, Params, "2017", 1);
  form.SectionSet(RateSection("П", lines));
  std::vector<std::string> boxes;
  const auto box = [&boxes](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrOK);
  };
  User()
      .In("FormStavka")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnPDSave");
        ClickButton(w, "BitBtnPDSave");
        ClickButton(w, "BitBtnOK");
      })
      .In("Сообщение")
      .Then(box)
      .In("Сообщение")
      .Then(box);
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(boxes, (std::vector<std::string>(2, "\rДоходы и вычеты запомнены!\r")));
  EXPECT_EQ(Stored()->Lines, (std::vector<ndfl2::TI050Line>{
                                 other,
                                 {"П", "5", "2000", "100.00", "", ""},
                                 {"П", "13", "", "", "126", "500.00"},
                             }));

  TFormStavka fresh(Globals, Params, "2017", 1);
  fresh.SectionSet(RateSection("П"));
  size_t appended = 0;
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        ClickButton(w, "BitBtnPDLoadAdd");
        ClickButton(w, "BitBtnPDLoadAdd");
        appended = fresh.Section().Lines.size();
        ClickButton(w, "BitBtnPDLoad");
        ClickButton(w, "BitBtnOK");
      })
      .In("Внимание!")
      .Then(box); // Заменить
  ASSERT_TRUE(fresh.Execute());
  EXPECT_EQ(appended, 4u);
  EXPECT_EQ(fresh.Section().Lines, lines);
  EXPECT_EQ(fresh.Computed().Full, "100.00");
}

// Remembering reads the parameters again where it can and changes the remembered lines all the
// same: a held file keeps its bytes while the document holds the new lines; a file without
// the parameters card gets one.
TEST_F(FormStavkaTest, RememberedLinesChangedWhenTheFileCannotBeRead) {
  const ndfl2::TI050Line old{"П", "2", "2000", "1.00", "", ""};
  const std::vector<ndfl2::TI050Line> now{{"П", "5", "2000", "100.00", "", ""}};
  Params.Lines = {old};
  ASSERT_TRUE(Params.ParamsSave());
  const auto remember = [this](int Retries) {
    TFormStavka form(Globals, Params, "2017", 1);
    form.SectionSet(RateSection("П", {{"5", "2000", "100.00", "", ""}}));
    std::string told;
    User().In("FormStavka").Then([](QDialog *w) {
      ClickButton(w, "BitBtnPDSave");
      ClickButton(w, "BitBtnOK");
    });
    for (int i = 0; i < Retries; ++i)
      User().Answer(mrAbort);
    User().In("Сообщение").Then([&told](QDialog *b) {
      told = BoxText(b);
      b->done(mrOK);
    });
    EXPECT_TRUE(form.Execute());
    return told;
  };

  LockByteSet(File, char(255));
  const std::string before = FileBytes(File);
  EXPECT_EQ(remember(2), "\rДоходы и вычеты НЕ запомнены!\r");
  EXPECT_EQ(HexOf(FileBytes(File)), HexOf(before));
  EXPECT_EQ(Params.Lines, now);

  Params.Lines = {old};
  Params.FileNameSet(Tmp / "Empty.LXB");
  ASSERT_TRUE(Params.BaseControl(true, true, true));
  EXPECT_EQ(remember(0), "\rДоходы и вычеты запомнены!\r");
  EXPECT_EQ(Params.Lines, now);
  ndfl2::TI050Use stored(ndfl2::RememberedTable);
  stored.FileNameSet(Tmp / "Empty.LXB");
  ASSERT_TRUE(stored.ParamsLoad());
  EXPECT_EQ(stored.Lines, now);
}

// Lines of one month and the same codes become one; joining is for the resident rate only.
TEST_F(FormStavkaTest, JoinOfLinesOfOneKind) {
  TFormStavka form(Globals, Params, "2017", 1);
  form.SectionSet(RateSection("П", {{"5", "2000", "100.00", "", ""},
                                    {"5", "2000", "200.50", "", ""},
                                    {"6", "2000", "10.00", "", ""},
                                    {"5", "2000", "300.00", "", ""},
                                    {"5", "2000", "50.00", "126", "50.00"},
                                    {"5", "2000", "70.00", "126", "20.00"}}));
  EXPECT_TRUE(form.BitBtnPDJoin->isEnabled());
  form.BitBtnPDJoinClick();
  EXPECT_EQ(form.Section().Lines,
            (std::vector<ndfl2::TSectionLine>{{"5", "2000", "600.50", "", ""},
                                              {"6", "2000", "10.00", "", ""},
                                              {"5", "2000", "120.00", "126", "70.00"}}));
  EXPECT_EQ(form.Computed().Full, "730.50");
  form.SectionSet(RateSection("Д", {{"5", "1010", "1.00", "", ""}, {"5", "1010", "2.00", "", ""}}));
  EXPECT_FALSE(form.BitBtnPDJoin->isEnabled());
  form.BitBtnPDJoinClick();
  EXPECT_EQ(form.Section().Lines.size(), 2u);
}

// "+" and "*" move from the last control of a page to the first of the next; "*" in an
// entered value takes the computed one first.
TEST_F(FormStavkaTest, PageKeys) {
  TFormStavka form(Globals, Params, "2017", 1);
  form.SectionSet(RateSection("П", {{"5", "2000", "1000.00", "", ""}}));
  QWidget *lines = form.Lines->ListBox, *notices = form.Notices->ColLi->ListBox;
  User().In("FormStavka").Then([&](QDialog *w) {
    const struct {
      int Page;
      QWidget *From;
      const char *Key;
      int PageAfter;
      QWidget *To; // none: the focus stays
    } cases[] = {
        {0, form.ButtonPDTax, "+", 0, lines},
        {0, form.EditPDTaxRem, "*", 0, lines},
        {0, lines, "*", 1, form.Entered("УУ")},
        {0, form.MemoPD, "+", 1, form.Entered("УУ")},
        {1, form.MemoSum, "*", 2, notices},
        {2, notices, "+", 3, form.Entered("НИ")},
        {2, form.Notices->BitBtnDel, "*", 3, form.Entered("НИ")},
        {3, form.MemoTax, "+", 0, form.ButtonPDTax},
        {0, form.BitBtnPDSave, "*", 0, nullptr},
    };
    for (const auto &c : cases) {
      form.PageControl1->setCurrentIndex(c.Page);
      c.From->setFocus();
      QTest::keyClicks(c.From, QString::fromLatin1(c.Key));
      EXPECT_EQ(form.PageControl1->currentIndex(), c.PageAfter)
          << c.From->objectName().toStdString();
      EXPECT_EQ(w->focusWidget(), c.To ? c.To : c.From) << c.From->objectName().toStdString();
    }
    QLineEdit *full = form.Entered("УУ");
    form.PageControl1->setCurrentIndex(1);
    full->setFocus();
    QTest::keyClicks(full, QStringLiteral("*"));
    EXPECT_EQ(QtToCp(full->text()), "1000.00");
    EXPECT_NE(w->focusWidget(), full);
    EXPECT_EQ(Text(w, "EditSumFreeCalc"), "1000.00");
    ClickButton(w, "BitBtnOK");
  });
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(form.Section().Value("УУ"), "1000.00");
}

// On the notices page Tab goes from the page's tab to the notices list and its buttons, then to
// "Принять", as the page stands between the sums and the taxes.
TEST_F(FormStavkaTest, TabOnTheNoticesPageGoesThroughItsList) {
  TFormStavka form(Globals, Params, "2017", 1);
  ndfl2::TSection section = RateSection("П", {{"5", "2000", "1000.00", "", ""}});
  section.Notices = {{"2", "7701", "S1", "20170301"}};
  form.SectionSet(section);
  std::vector<QWidget *> seen;
  User().In("FormStavka").Then([&](QDialog *w) {
    form.PageControl1->setCurrentIndex(2);
    form.Notices->ColLi->RowSelect(0);
    form.PageControl1->setFocus();
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      seen.push_back(w->focusWidget());
    }
    ClickButton(w, "BitBtnOK");
  });
  ASSERT_TRUE(form.Execute());
  const std::vector<QWidget *> order = {form.Notices->ColLi->ListBox, form.Notices->BitBtnAdd,
                                        form.Notices->BitBtnEdit, form.Notices->BitBtnDel,
                                        form.BitBtnOK};
  EXPECT_EQ(seen, order);
}

// As the agent that could not withhold (sign 2, its successor 4) the withheld, transferred
// and over-withheld taxes start at zero, and the first two do not take the computed values.
TEST_F(FormStavkaTest, TaxInputModeOfTheSign) {
  const QColor face = QApplication::style()->standardPalette().color(QPalette::Button);
  for (const auto &[sign, mode] : {std::pair{1, 1}, {2, 2}, {3, 1}, {4, 2}}) {
    SCOPED_TRACE(sign);
    TFormStavka form(Globals, Params, "2017", sign);
    EXPECT_EQ(form.TaxInputMode(), mode);
    for (const char *key : {"НУ", "НП", "НД-"})
      EXPECT_EQ(form.Entered(key)->palette().color(QPalette::Base) == face, mode == 2) << key;
    User().In("FormStavka").Then([&](QDialog *w) {
      Type(w, "EditTaxCount", "100");
      Type(w, "EditTax", "150");
      form.PageControl1->setCurrentIndex(3);
      for (const char *edit : {"EditTaxPerech", "EditTaxMinus", "EditTax"}) {
        QWidget *e = ChildNamed(w, edit);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("*"));
      }
      ClickButton(w, "BitBtnOK");
    });
    ASSERT_TRUE(form.Execute());
    const ndfl2::TSection &s = form.Section();
    // The computed withheld tax is the computed tax less advances: 100.
    EXPECT_EQ(s.Value("НУ"), mode == 2 ? "150" : "100");
    EXPECT_EQ(s.Value("НП"), mode == 2 ? "0" : "150");
    EXPECT_EQ(s.Value("НД-"), "50");
  }
}

// The names of the selected line's codes; without the books a code has no name.
TEST_F(FormStavkaTest, MemoOfTheSelectedLine) {
  TFormStavka form(Globals, Params, "2017", 1);
  form.SectionSet(RateSection("П", {{"5", "2000", "100.00", "", ""},
                                    {"13", "", "", "126", "5.00"},
                                    {"6", "2000", "100.00", "126", "5.00"}}));
  const auto memo = [&form](int Row) {
    form.Lines->RowSelect(Row);
    return QtToCp(form.MemoPD->toPlainText()) + "|" +
           std::to_string(form.MemoPD->textCursor().position());
  };
  EXPECT_EQ(memo(0), "Доход: 2000 - |0");
  EXPECT_EQ(memo(1), "Вычет: 126 - |0");
  EXPECT_EQ(memo(2), "Доход: 2000 - \nВычет: 126 - |0");
  // The same line shown again, after the user moved about the memo, shows it from its start.
  form.MemoPD->moveCursor(QTextCursor::End);
  EXPECT_EQ(memo(2), "Доход: 2000 - \nВычет: 126 - |0");
  EXPECT_EQ(memo(0), "Доход: 2000 - |0");
  // A section set anew comes up with its first line selected, its memo shown.
  form.SectionSet(RateSection("П", {{"13", "", "", "126", "5.00"}}));
  EXPECT_EQ(form.Lines->LineSelected(), 0);
  EXPECT_EQ(QtToCp(form.MemoPD->toPlainText()), "Вычет: 126 - ");
  EXPECT_EQ(memo(0), "Вычет: 126 - |0");
  form.SectionSet(RateSection("П", {}));
  EXPECT_EQ(QtToCp(form.MemoPD->toPlainText()), "");
  EXPECT_FALSE(form.MemoPD->document()->isUndoAvailable());
}

// The lines list: sorted by month, a month shown by its name, and its keys and the window's
// buttons for a selected line only; a deleted line leaves the selection at its place.
TEST_F(FormStavkaTest, LinesListKeysAndMonths) {
  TFormStavka form(Globals, Params, "2017", 1);
  form.SectionSet(RateSection("П", {{"13", "", "", "126", "5.00"},
                                    {"3", "2000", "100.00", "", ""},
                                    {"12", "2000", "50.00", "", ""}}));
  ndfl2::TP050JPDColLi &l = *form.Lines;
  const auto month = [&l](int Line) {
    std::string text;
    l.ItemCellGet(l.ColumnGet(1), l.RowOfLine(Line), "", text);
    return text;
  };
  EXPECT_EQ(month(0) + "|" + month(1) + "|" + month(2), "03: Март|12: Декабрь|");
  std::vector<std::string> seen;
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        l.LineSelect(-1);
        seen.push_back(form.BitBtnPDEdit->isEnabled() ? "edit" : "no edit");
        l.ListBox->setFocus();
        for (int key : {Qt::Key_Space, Qt::Key_F4, Qt::Key_Delete, Qt::Key_F8})
          QTest::keyClick(l.ListBox, Qt::Key(key)); // nothing without a line
        l.LineSelect(1);
        seen.push_back(form.BitBtnPDEdit->isEnabled() ? "edit" : "no edit");
        for (int key :
             {Qt::Key_Insert, Qt::Key_F2, Qt::Key_Space, Qt::Key_F4, Qt::Key_Delete, Qt::Key_F8})
          QTest::keyClick(l.ListBox, Qt::Key(key));
        seen.push_back(std::to_string(l.LineSelected()) + " " + month(l.LineSelected()));
        // The keys act held with Shift or Ctrl too.
        QTest::keyClick(l.ListBox, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(l.ListBox, Qt::Key_F4, Qt::ControlModifier);
        ClickButton(w, "BitBtnOK");
      })
      .In("Добавление дохода/вычета")
      .Then([&](QDialog *e) {
        seen.push_back(QtToCp(static_cast<QComboBox *>(ChildNamed(e, "ComboBoxMonth"))
                                  ->currentText())); // after December: no month
        e->done(mrCancel);
      })
      .In("Добавление дохода/вычета")
      .Answer(mrCancel)
      .In("Исправление дохода/вычета")
      .Answer(mrCancel)
      .In("Исправление дохода/вычета")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrCancel) // Нет
      .In("Внимание!")
      .Answer(mrOK)
      .In("Добавление дохода/вычета")
      .Answer(mrCancel)
      .In("Исправление дохода/вычета")
      .Answer(mrCancel);
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "no edit", "edit",
                      "00 - Нет (для стандартных, социальных, имущественных вычетов)", "1 "}));
  EXPECT_EQ(form.Section().Lines,
            (std::vector<ndfl2::TSectionLine>{{"3", "2000", "100.00", "", ""},
                                              {"13", "", "", "126", "5.00"}}));
}

} // namespace

// The lines list and the notices list draw the card picture in the first column of their rows,
// and the notices' Добавить, Исправить and Удалить carry their pictures.
TEST_F(FormStavkaTest, ListsCarryTheirRowAndButtonPictures) {
  TFormStavka form(Globals, Params, "2017", 1);
  EXPECT_EQ(kit::RowPictureSeen(*form.Lines) + " " + kit::MasterPicturesSeen(*form.Notices),
            "1 1111");
}

// A new section's notices list has nothing to edit or delete: Edit and Delete wait for a notice,
// and Edit with none selected opens no window.
TEST_F(FormStavkaTest, NoticeEditAndDeleteWaitForANotice) {
  TFormStavka form(Globals, Params, "2017", 1);
  EXPECT_TRUE(form.Notices->BitBtnAdd->isEnabled());
  EXPECT_FALSE(form.Notices->BitBtnEdit->isEnabled());
  EXPECT_FALSE(form.Notices->BitBtnDel->isEnabled());
  form.Notices->EditCall(); // no window: the scripted user would see it
  form.Notices->DeleteCall();
  EXPECT_TRUE(User().Captions.empty());
  EXPECT_FALSE(form.CancelForbidden());
}

// The notices are listed by date with their count below; a new one starts from the selected
// one, and the section keeps them in the order shown.
TEST_F(FormStavkaTest, NoticesListedByDate) {
  TFormStavka form(Globals, Params, "2017", 1);
  ndfl2::TSection section = RateSection("П");
  section.Notices = {{"2", "7702", "20", "20170501"}, {"1", "7701", "15", "20170301"}};
  form.SectionSet(section);
  TLxColLi *list = form.Notices->ColLi;
  const auto shown = [list](int Line, int Col) {
    std::string t;
    list->CellTextGet(Col, list->RowOfLine(Line), t, "");
    return t;
  };
  EXPECT_EQ(shown(0, 4), "01.03.2017");
  EXPECT_EQ(shown(0, 1), "1 - Имущественный вычет");
  EXPECT_EQ(shown(1, 4), "01.05.2017");
  EXPECT_EQ(list->TotalGet(1), "2");
  // Add always; Edit and Delete with a notice selected.
  const auto buttons = [&form] {
    std::string on;
    for (QWidget *b : {static_cast<QWidget *>(form.Notices->BitBtnAdd),
                       static_cast<QWidget *>(form.Notices->BitBtnEdit),
                       static_cast<QWidget *>(form.Notices->BitBtnDel)})
      on += b->isEnabled() ? "1" : "0";
    return on;
  };
  list->LineSelect(-1);
  EXPECT_EQ(buttons(), "100");
  list->LineSelect(0);
  EXPECT_EQ(buttons(), "111");
  std::map<std::string, std::string> seen;
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        list->LineSelect(1);
        ClickButton(w, "PanelUvedLxMasterBitBtnAdd");
        seen["after"] = ChildNamed(w, "BitBtnCancel")->isEnabled() ? "on" : "off";
        ClickButton(w, "BitBtnOK");
      })
      .In("FormStavUved")
      .Then([&](QDialog *d) {
        seen["fns"] = Text(d, "EditFNS");
        seen["date"] = Text(d, "EditDate");
        Type(d, "EditNum", "21");
        Type(d, "EditDate", "01.02.2017");
        ClickButton(d, "BitBtnOK");
      });
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(seen["fns"], "7702");
  EXPECT_EQ(seen["date"], "01.05.2017");
  EXPECT_EQ(seen["after"], "off");
  EXPECT_EQ(form.Section().Notices,
            (std::vector<ndfl2::TSectionNotice>{{"2", "7702", "21", "20170201"},
                                                {"1", "7701", "15", "20170301"},
                                                {"2", "7702", "20", "20170501"}}));
}

// A new notice of kind 3 beside two of that kind, the same as one of them: the kind-3
// question once, then the duplicate's once; "Оставить так" to both keeps it.
TEST_F(FormStavkaTest, NoticeChecksAskedOnceEach) {
  TFormStavka form(Globals, Params, "2017", 1);
  ndfl2::TSection section = RateSection("П");
  section.Notices = {{"3", "7701", "15", "20170301"}, {"3", "7702", "16", "20170401"}};
  form.SectionSet(section);
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        form.Notices->ColLi->LineSelect(0);
        ClickButton(w, "PanelUvedLxMasterBitBtnAdd");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormStavUved")
      .Press("BitBtnOK");
  std::vector<std::string> asked;
  for (int i = 0; i < 2; ++i)
    User().In("Внимание").Then([&asked](QDialog *d) {
      asked.push_back(QtToCp(ChildNamed(d, "Label1")->property("text").toString()));
      d->done(mrCancel);
    });
  ASSERT_TRUE(form.Execute());
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].find("может быть только одно!"), std::string::npos) << asked[0];
  EXPECT_NE(asked[1].find("Такое уведомление уже записано."), std::string::npos) << asked[1];
  EXPECT_EQ(form.Section().Notices.size(), 3u);
}

// The sums and taxes stand under their heads "расчетная" and "фактическая", and the window of
// every edition's row fits a 1366x768 screen with its buttons.
TEST_F(FormStavkaTest, HeadsBesideTheCellsAndTheScreenFitted) {
  for (const ndfl2::TStavkaRow *row : {&ndfl2::StavkaHead, &ndfl2::Stavka2013}) {
    TFormStavka form(Globals, Params, "2017", 1, nullptr, *row);
    for (const char *key : {"УУ", "НИ"}) {
      QWidget *page = form.Entered(key)->parentWidget();
      std::vector<std::string> heads;
      for (QLabel *l : page->findChildren<QLabel *>())
        if (l->text() == CpToQt("расчетная") || l->text() == CpToQt("фактическая"))
          heads.push_back(QtToCp(l->text()));
      EXPECT_EQ(heads.size(), 2u) << key;
    }
    const QSize hint = form.sizeHint();
    EXPECT_LE(hint.width(), 1366);
    EXPECT_LE(hint.height(), 768 - 40);
  }
}

// The section takes its lines back in the order its list shows them: by month, the lines of no
// month last; and so does a section of an import.
TEST_F(FormStavkaTest, LinesKeptInTheOrderShown) {
  TFormStavka form(Globals, Params, "2017", 1);
  form.SectionSet(RateSection("П", {{"13", "", "", "126", "500.00"},
                                    {"5", "2000", "100.00", "", ""},
                                    {"3", "2000", "200.00", "", ""}}));
  User().In("FormStavka").Press("BitBtnOK");
  ASSERT_TRUE(form.Execute());
  std::vector<std::string> months;
  for (const ndfl2::TSectionLine &l : form.Section().Lines)
    months.push_back(l.Month);
  EXPECT_EQ(months, (std::vector<std::string>{"3", "5", "13"}));
  ndfl2::TImportSource source;
  source.RateCode = "П";
  source.Lines = {{"7", "2000", "10.00", "", ""}, {"2", "2000", "20.00", "", ""}};
  source.NoMonth = {{"126", "1400.00"}};
  const ndfl2::TSection imported =
      ndfl2::SectionFromImport(source, {}, "13", "", "2017", form.Books, 1, ndfl2::RecountHead);
  months.clear();
  for (const ndfl2::TSectionLine &l : imported.Lines)
    months.push_back(l.Month);
  EXPECT_EQ(months, (std::vector<std::string>{"2", "7", "13"}));
}
