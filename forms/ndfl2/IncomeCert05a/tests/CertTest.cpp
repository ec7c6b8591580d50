// The certificate of the 2005 form: one person at one rate with the sex in place of the sign,
// the tax transfers stored line by line (an empty cell as one blank) and edited in their own
// window from the parameters' OKATO and the rate's budget code; and the list of twelve
// columns with the sex letter.
#include "forms/ndfl2/IncomeCert05a/Tables.h"
#include "forms/ndfl2/IncomeCert05a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/DbfPicker.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/TransferLines.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/GridNames.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace incomecert05a {
namespace {

using ndfl2::TFormP050Job;
using ndfl2::TTransferLine;

class Cert05aTest : public TDocumentFixture {
protected:
  Cert05aTest() {
    TestHost().Globals().Year = "2005";
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.FileNameSet(Job + "Init.LXB");
    EXPECT_TRUE(Params.BaseControl(true, true, true));
    Params.ParamsLoad();
    Params.Set("ИО", "45286555000");
    EXPECT_TRUE(Params.ParamsSave());
    EXPECT_TRUE(BooksWrite());
  }
  static void CardOf(TLxBase &Card, const TItems &Items) {
    for (const auto &[name, value] : Items)
      Card.ItemAdd(name, value);
  }
  static std::vector<std::string> ItemsOf(TLxBase &Card, const char *Name) {
    std::vector<std::string> v;
    for (const auto &item : Card.Items())
      if (item.Name == Name)
        v.push_back(item.Value);
    return v;
  }
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{PeopleDictionary};
};

const TItems Person = {{"К", "3"},
                       {"ФН", "4"},
                       {"ФФ", "ОРЛОВА"},
                       {"ФИ", "ОЛЬГА"},
                       {"ФО", "ОЛЕГОВНА"},
                       {"ФП", "2"},
                       {"ФДр", "19800115"},
                       {"НСк", "П"},
                       {"НС%", "13"},
                       {"ДВМ", "1"},
                       {"ДВК", "2000"},
                       {"ДВУ", "1000.00"},
                       {"ДВк", " "},
                       {"ДВу", " "},
                       {"НИ", "130"},
                       {"НУ", "130"},
                       {"ПБО", "45286555000"},
                       {"ПБК", "18210102021011000110"},
                       {"ПБУ", "100"},
                       {"ПБО", "45286555001"},
                       {"ПБК", " "},
                       {"ПБУ", "30"}};

TEST_F(Cert05aTest, SexAndTransfersGoBackAsTheyCame) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  EXPECT_EQ(editor.Combo("ComboBoxSex")->currentIndex(), 1);
  EXPECT_TRUE(editor.BitBtnPrint->isVisibleTo(&editor));
  ASSERT_NE(editor.TransferList, nullptr);
  EXPECT_EQ(editor.TransferList->Lines(),
            (std::vector<TTransferLine>{{"45286555000", "18210102021011000110", "100"},
                                        {"45286555001", "", "30"}}));
  editor.Combo("ComboBoxSex")->setCurrentIndex(0);
  TLxBase saved;
  CardOf(saved, {{"К", "3"}, {"ПБО", "1"}, {"ПБО", "2"}, {"ПБО", "3"}});
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("ФП", ""), "1");
  EXPECT_EQ(saved.FieldGet("ФPr", "none"), "none") << "the 2005 card keeps no sign";
  EXPECT_EQ(ItemsOf(saved, "ПБО"), (std::vector<std::string>{"45286555000", "45286555001"}));
  EXPECT_EQ(ItemsOf(saved, "ПБК"), (std::vector<std::string>{"18210102021011000110", " "}));
  EXPECT_EQ(ItemsOf(saved, "ПБУ"), (std::vector<std::string>{"100", "30"}));
  EXPECT_EQ(saved.FieldGet("НСк", ""), "П");

  // A card without a sex is a man's.
  TLxBase plain;
  CardOf(plain, {{"К", "5"}, {"ФФ", "ПЕТРОВ"}});
  editor.RecordToForm(plain);
  EXPECT_EQ(editor.Combo("ComboBoxSex")->currentIndex(), 0);
  EXPECT_TRUE(editor.TransferList->Lines().empty());
}

// The rate, lines, sums and taxes on the editor's own pages, the transfers below the taxes: the
// percent the System folder's rate of the letter ("?" for one it lacks), the debts recomputed
// with the past years' taxes whatever the card held, and neither other deductions nor a tax
// transferred kept.
// The 2005 lines page hints its rate's percent and the buttons of remembered, monthly and
// joined lines; the sums page its sums.
TEST_F(Cert05aTest, TheLinesPagesHints) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const std::pair<const char *, const char *> hints[] = {
      {"EditPDTax", "Ставка налога (в %)"},
      {"BitBtnPDLoadAdd", "Присоединить ранее запомненные доходы и вычеты к уже имеющимся"},
      {"BitBtnPDAddMonth", "Добавить доходы и вычеты по месяцам"},
      {"BitBtnPDJoin", "Объединить однотипные доходы и вычеты"}};
  for (const auto &[name, hint] : hints)
    EXPECT_EQ(QtToCp(editor.findChild<QWidget *>(QString::fromLatin1(name))->toolTip()), hint)
        << name;
  // The sums page hints its computed and actual sums; the taxes page none of its edits.
  const std::pair<const char *, const char *> sums[] = {{"EditSumFullCalc", "Сумма расчетная"},
                                                        {"EditSumFull", "Сумма фактическая"},
                                                        {"EditSumCalc", "Сумма расчетная"},
                                                        {"EditSum", "Сумма фактическая"},
                                                        {"EditTaxCountCalc", ""},
                                                        {"EditTaxCount", ""},
                                                        {"EditTaxCalc", ""},
                                                        {"EditTax", ""}};
  for (const auto &[name, hint] : sums)
    EXPECT_EQ(QtToCp(editor.findChild<QWidget *>(QString::fromLatin1(name))->toolTip()), hint)
        << name;
}

// The line, monthly and transfer dialogs take the editor's font style: plain while the list's
// bold box is cleared; Tab passes over the code names and remembered-value buttons of the line
// editor and grid, and over the grid's totals, as the 2010 dialogs (not the transfer dialog's).
TEST_F(Cert05aTest, TheLineDialogsTakeTheEditorsFontStyle) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  QFont plain = editor.font();
  plain.setBold(false);
  editor.setFont(plain);
  std::vector<std::string> styles;
  const auto style = [&styles](QDialog *d) {
    std::string tabbed;
    for (const char *name : {"EditProInfo", "EditDedInfo", "EditProSumResult", "EditDedSumResult",
                             "BitBtnLoad", "BitBtnSave"})
      if (QWidget *w = d->findChild<QWidget *>(QString::fromLatin1(name));
          w && (w->focusPolicy() & Qt::TabFocus))
        tabbed += std::string(" ") + name;
    styles.push_back(QtToCp(d->objectName()) + (d->font().bold() ? " bold" : " plain") + tabbed);
    ClickButton(d, "BitBtnCancel");
  };
  User()
      .In("FormP050JPDJ")
      .Then(style)
      .In("FormP050JM12")
      .Then(style)
      .In("FormP050JBTJ")
      .Then(style);
  editor.OneRate->PD->Run(-1);
  editor.OneRate->PD->AddMonth();
  editor.TransferList->EntryAdd();
  EXPECT_EQ(styles, (std::vector<std::string>{"FormP050JPDJ plain", "FormP050JM12 plain",
                                              "FormP050JBTJ plain BitBtnLoad BitBtnSave"}));
}

// The 2005 grid asks only for a code: a deduction code alone is enough, neither code gets the
// one box of the form.
TEST_F(Cert05aTest, TheGridAsksOnlyForACode) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  const size_t before = editor.OneRate->Lines.size();
  std::string box;
  User()
      .In("FormP050JM12")
      .Then([](QDialog *d) {
        ClickButton(d, "BitBtnOK"); // no code at all
        TypeInto(d, "EditDed", "103");
        TypeInto(d, "EditDedSum1", "400.00");
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&box](QDialog *d) {
        box = BoxText(d);
        d->done(1);
      });
  editor.OneRate->PD->AddMonth();
  EXPECT_EQ(box, "\rНе указан код дохода или вычета!\r\rУкажите код или выберите его из "
                 "справочника.\r");
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(editor.OneRate->Lines.size(), before + 1) << "the deduction's line added";
}

// The 2005 grid as the editor opens it over the System folder's books as shipped: the name of
// every income and deduction code in force on 1 January 2005, typed in and left, reads whole
// beside its code, the longest too.
TEST_F(Cert05aTest, TheGridsCodeNamesReadWhole) {
  const ndfl2::TGridCodes codes = ndfl2::ShippedBooksAt(System, "20050101");
  ASSERT_GT(codes.size(), 10u);
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  TFitWatch watch;
  std::string cut = "no grid";
  User().In("FormP050JM12").Then(ndfl2::GridNamesStep(codes, cut));
  editor.OneRate->PD->AddMonth();
  EXPECT_EQ(cut, "");
  std::string cuts;
  for (const std::string &c : watch.Cuts)
    cuts += "\n" + c;
  EXPECT_EQ(cuts, "");
}

// The 2005 main page labels the address abroad as the address of residence.
TEST_F(Cert05aTest, TheAddressOfResidenceLabelled) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const auto *label = editor.findChild<QLabel *>(QStringLiteral("LabelAOther"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(QtToCp(label->text()), "Адрес про&жив.");
}

// The income lines and the tax transfers draw the card picture in the first column of their rows.
TEST_F(Cert05aTest, IncomeAndTransferListsCarryTheRowPicture) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ASSERT_NE(editor.OneRate, nullptr);
  ASSERT_NE(editor.TransferList, nullptr);
  EXPECT_EQ(kit::RowPictureSeen(*editor.OneRate->PD->List) +
                kit::RowPictureSeen(*editor.TransferList),
            "11");
}

TEST_F(Cert05aTest, TheRateOnItsPagesWithThePastYearsTaxes) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ASSERT_NE(editor.OneRate, nullptr);
  ndfl2::TOneRatePages &p = *editor.OneRate;
  std::vector<std::string> tabs;
  for (int i = 0; i < editor.PageControl1->count(); ++i)
    tabs.push_back(QtToCp(editor.PageControl1->tabText(i)));
  EXPECT_EQ(tabs, (std::vector<std::string>{"О&сновное", "Доход&ы и вычеты", "Су&ммы", "Н&алоги"}));
  EXPECT_TRUE(p.TabSheetTax->isAncestorOf(editor.TransferList->ListBox));
  // The form has no other deductions and no tax transferred: no row for them at all.
  for (const char *gone : {"EditSumOther", "EditSumOtherCalc", "EditTaxPerech"})
    EXPECT_EQ(editor.findChild<QWidget *>(QString::fromLatin1(gone)), nullptr) << gone;
  EXPECT_FALSE(p.Entered("НПв")->isHidden());

  TLxBase card;
  CardOf(card, Person);
  CardOf(card, {{"НС%", "99"},
                {"НПв", "10"},
                {"НПз", "5"},
                {"НПу", "20"},
                {"Нфнс", "3"},
                {"НД+", "7"},
                {"НД-", "7"}});
  editor.RecordToForm(card);
  EXPECT_EQ(TextOf(p.EditPDTax), "13") << "the book's percent, not the card's";
  // 130 - 130 - 10 - 5 + 20 - 3
  EXPECT_EQ(TextOf(p.Entered("НД+")) + "/" + TextOf(p.Entered("НД-")), "2/0");
  const std::string computed = TextOf(p.ComputedEdit("НИ"));
  TextSet(p.Entered("НУ"), "150");
  EXPECT_EQ(TextOf(p.Entered("НД+")) + "/" + TextOf(p.Entered("НД-")), "0/18");
  EXPECT_EQ(TextOf(p.ComputedEdit("НИ")), computed) << "the computed ones stay";
  TLxBase saved;
  CardOf(saved, {{"К", "3"}, {"СИУп", "5.00"}});
  editor.FormToRecord(saved);
  const std::pair<const char *, const char *> keys[] = {
      {"НС%", "13"}, {"НПв", "10"},    {"НПу", "20"}, {"НД-", "18"},
      {"НУ", "150"}, {"СИУп", "none"}, {"НП", "none"}};
  for (const auto &[key, value] : keys)
    EXPECT_EQ(saved.FieldGet(key, "none"), value) << key;

  // "+" moves on page by page: from the address abroad to the lines, from the notice's tax
  // office to the taxes, from the transfers' last button back to the number.
  editor.show();
  const std::tuple<QWidget *, QWidget *, QWidget *> moves[] = {
      {editor.EditAOther, p.TabSheetPD, p.PD->List->ListBox},
      {p.EditRightFNS, p.TabSheetTax, p.Entered("НИ")},
      {editor.BitBtnBTDel, editor.TabSheetMain, editor.Edit("EditNumber")}};
  for (const auto &[from, page, to] : moves) {
    editor.PageControl1->setCurrentWidget(page == p.TabSheetPD    ? editor.TabSheetMain
                                          : page == p.TabSheetTax ? p.TabSheetSum
                                                                  : p.TabSheetTax);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Plus);
    EXPECT_EQ(editor.PageControl1->currentWidget(), page) << QtToCp(from->objectName());
    EXPECT_EQ(editor.focusWidget(), to) << QtToCp(from->objectName());
  }
  editor.hide();

  // A letter the book lacks shows "?", which taxes nothing.
  TLxBase other;
  CardOf(other, {{"К", "6"},
                 {"НСк", "В"},
                 {"ДВМ", "1"},
                 {"ДВК", "2000"},
                 {"ДВУ", "1000.00"},
                 {"ДВк", " "},
                 {"ДВу", " "}});
  editor.RecordToForm(other);
  EXPECT_EQ(TextOf(p.EditPDTax), "?");
  EXPECT_EQ(TextOf(p.ComputedEdit("НИ")), "0");
  // No letter at all: the table has no entry for it either.
  TLxBase none;
  CardOf(none, {{"К", "7"}});
  editor.RecordToForm(none);
  EXPECT_EQ(TextOf(p.EditPDTax), "?");
}

// The computed tax: "П" on the actual taxable sum, half a rouble up; every other letter line by
// line, each line rounded by itself (two lines of 105.50 at 9 % give 18, their whole 19).
TEST_F(Cert05aTest, TheComputedTaxOfTheRate) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::TOneRatePages &p = *editor.OneRate;
  const auto line = [](const char *Sum) {
    return TItems{{"ДВМ", "1"}, {"ДВК", "2000"}, {"ДВУ", Sum}, {"ДВк", " "}, {"ДВу", " "}};
  };
  struct TCase {
    const char *Letter, *Taxable;
    std::vector<const char *> Lines;
    const char *Tax;
  };
  const TCase cases[] = {{"П", "1234.56", {"1234.56"}, "160"},
                         {"П", "1234.62", {"1234.62"}, "161"},
                         {"Д", "211.00", {"105.50", "105.50"}, "18"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Letter) + " " + c.Taxable);
    TLxBase card;
    CardOf(card, {{"К", "1"}, {"НСк", c.Letter}, {"УУ", c.Taxable}, {"УО", c.Taxable}});
    for (const char *sum : c.Lines)
      CardOf(card, line(sum));
    editor.RecordToForm(card);
    EXPECT_EQ(TextOf(p.ComputedEdit("НИ")), c.Tax);
  }
}

// Adding starts from the parameters' OKATO and the budget code of the certificate's rate, or
// from the selected line; the sum is normalised on leaving it, "*" gives the tax withheld; the
// last line deleted selects the new last one.
TEST_F(Cert05aTest, TransferLinesAddEditDelete) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"}, {"ФФ", "ОРЛОВ"}, {"НСк", "Д"}, {"НУ", "90"}});
  editor.RecordToForm(card);
  ndfl2::TP050JBTColLi &list = *editor.TransferList;
  struct TSeen {
    std::string OKATO, KBK, Sum;
  } first, copy;
  std::string stepped;
  User()
      .In("FormP050JBTJ")
      .Then([&](QDialog *w) {
        first = {TextOf(ChildNamed(w, "EditOKATO")), TextOf(ChildNamed(w, "EditKBK")),
                 TextOf(ChildNamed(w, "EditSum"))};
        // "Ё" and "ё" (the key beside "1") step on like Tab and type nothing.
        for (const char *key : {"Ё", "ё"}) {
          QWidget *okato = ChildNamed(w, "EditOKATO");
          okato->setFocus();
          QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(key));
          QApplication::sendEvent(okato, &press);
          stepped += std::string(w->focusWidget() != okato ? "moved" : "stayed") + ":" +
                     TextOf(okato) + ";";
        }
        QTest::keyClicks(ChildNamed(w, "EditSum"), QStringLiteral("*"));
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050JBTJ")
      .Then([&](QDialog *w) {
        copy = {TextOf(ChildNamed(w, "EditOKATO")), TextOf(ChildNamed(w, "EditKBK")),
                TextOf(ChildNamed(w, "EditSum"))};
        TextSet(ChildNamed(w, "EditSum"), "007");
        ClickButton(w, "BitBtnOK");
      });
  list.EntryAdd();
  list.EntryAdd();
  EXPECT_EQ(first.OKATO, "45286555000");
  EXPECT_EQ(first.KBK, "18210102010011000110") << "the code of rate \"Д\"";
  EXPECT_EQ(first.Sum, "0");
  EXPECT_EQ(stepped, "moved:45286555000;moved:45286555000;");
  EXPECT_EQ(copy.OKATO, "45286555000");
  EXPECT_EQ(copy.Sum, "90") << "a new line starts from the selected one";
  EXPECT_EQ(list.Lines(),
            (std::vector<TTransferLine>{{"45286555000", "18210102010011000110", "90"},
                                        {"45286555000", "18210102010011000110", "7"}}));

  // An empty OKATO is refused, a zero sum asked about and kept with "Оставить так".
  std::string refused;
  User()
      .In("FormP050JBTJ")
      .Then([&](QDialog *w) {
        TextSet(ChildNamed(w, "EditOKATO"), "");
        ClickButton(w, "BitBtnOK"); // answered by the next step
        TextSet(ChildNamed(w, "EditOKATO"), "4528655");
        TextSet(ChildNamed(w, "EditSum"), "0");
        ClickButton(w, "BitBtnOK"); // answered by the step after it
      })
      .In("Внимание!")
      .Then([&](QDialog *box) {
        refused = BoxText(box);
        box->done(1);
      })
      .In("Внимание!")
      .Answer(2);
  list.RowSelect(1);
  list.EntryEdit();
  EXPECT_EQ(refused, "\rНе указан код OKATO!\r\rУкажите код (11 цифр).\r");
  EXPECT_EQ(list.Lines()[1], (TTransferLine{"4528655", "18210102010011000110", "0"}));

  User().In("Внимание!").Answer(1);
  list.LineSelect(1);
  list.EntryDelete();
  ASSERT_EQ(list.Lines().size(), 1u);
  EXPECT_EQ(list.LineSelected(), 0);
}

// Deleting a transfer from a list sorted by its sums takes that line's row alone: the others
// keep the order added, which shows again when the sort is cycled off, and the footer counts
// and sums the lines left.
TEST_F(Cert05aTest, ADeletedTransferLeavesTheOthersInTheOrderAdded) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"},
                {"НСк", "П"},
                {"ПБО", "1"},
                {"ПБК", "1"},
                {"ПБУ", "10"},
                {"ПБО", "2"},
                {"ПБК", "2"},
                {"ПБУ", "30"},
                {"ПБО", "3"},
                {"ПБК", "3"},
                {"ПБУ", "20"}});
  editor.RecordToForm(card);
  ndfl2::TP050JBTColLi &list = *editor.TransferList;
  const auto okatos = [&list] {
    std::string seen;
    for (const TTransferLine &l : list.Lines())
      seen += l.OKATO;
    return seen;
  };
  list.ColumnGet(3)->SortOrder = TLxSortOrder::Descending;
  list.Sort();
  ASSERT_EQ(okatos(), "231");
  list.LineSelect(0);
  User().In("Внимание!").Answer(1); // Да
  ClickButton(&editor, "BitBtnBTDel");
  EXPECT_EQ(okatos(), "31");
  EXPECT_EQ(list.LineSelected(), 0);
  EXPECT_EQ(list.HeaderDown->Texts[1], "2");
  EXPECT_EQ(list.HeaderDown->Texts[3], "30");
  list.ColumnGet(3)->SortOrder = TLxSortOrder::None;
  list.Sort();
  EXPECT_EQ(okatos(), "13") << "the order added";
}

// The address window and the transfer line window open on the screen's middle, wherever the
// editor that owns them stands.
TEST_F(Cert05aTest, TheAddressAndTransferWindowsOpenOnTheScreensMiddle) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  editor.move(260, 230);
  const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
  std::vector<std::string> off;
  const auto seen = [&](QDialog *d) {
    const QPoint at = QRect(d->pos(), d->size()).center();
    if ((at - middle).manhattanLength() > 2)
      off.push_back(QtToCp(d->objectName()) + " centred at " + std::to_string(at.x()) + "," +
                    std::to_string(at.y()));
    ClickButton(d, "BitBtnCancel");
  };
  User().In("FormP050JAdr").Then(seen).In("FormP050JBTJ").Then(seen);
  ClickButton(&editor, "ButtonARus");
  editor.TransferList->EntryAdd();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(off.empty()) << off.front();
}

// The line editor of the 2005 form keeps the 2010 form's rules: a month of none for the
// standard and property deductions, and the keys "ё" and "~" moving on as Tab does.
TEST_F(Cert05aTest, TheLineEditorOfThe2010Rules) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  std::string item, moved;
  User().In("FormP050JPDJ").Then([&](QDialog *l) {
    item = QtToCp(static_cast<QComboBox *>(ChildNamed(l, "ComboBoxMonth"))->itemText(12));
    QWidget *c = ChildNamed(l, "EditPro");
    c->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt("ё"));
    QApplication::sendEvent(c, &key);
    moved = QtToCp(l->focusWidget()->objectName());
    ClickButton(l, "BitBtnCancel");
  });
  editor.OneRate->PD->Run(-1);
  EXPECT_EQ(User().Pending(), 0u);
  // The number is the card's.
  EXPECT_EQ(QtToCp(ChildNamed(&editor, "EditNumber")->toolTip()),
            "Номер карточки физического лица");
  EXPECT_EQ(item, "00 - Нет (для стандартных и имущественных вычетов)");
  EXPECT_NE(moved, "EditPro");
}

// "*" in an actual sum takes its computed twin and moves on; in a past years' tax, which has no
// twin, it is only dropped; the number and the taxes are kept as whole numbers on leaving.
TEST_F(Cert05aTest, TheStarTakesTheComputedTwin) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  CardOf(card, {{"ДВМ", "13"}, {"ДВК", " "}, {"ДВУ", " "}, {"ДВк", "103"}, {"ДВу", "400.00"}});
  editor.RecordToForm(card);
  editor.show();
  ndfl2::TOneRatePages &p = *editor.OneRate;
  editor.PageControl1->setCurrentWidget(p.TabSheetSum);
  QLineEdit *full = p.Entered("УУ"), *std = p.Entered("СИУс");
  full->setFocus();
  QTest::keyClicks(full, QStringLiteral("*"));
  EXPECT_EQ(TextOf(full), "1000.00");
  TextSet(std, "0.00");
  std->setFocus();
  QTest::keyClicks(std, QStringLiteral("*"));
  EXPECT_EQ(TextOf(std), TextOf(p.ComputedEdit("СИУс")));
  EXPECT_EQ(TextOf(std), "400.00");
  EXPECT_NE(editor.focusWidget(), std) << "moved on";
  editor.PageControl1->setCurrentWidget(p.TabSheetTax);
  QLineEdit *back = p.Entered("НПв");
  TextSet(back, "12");
  back->setFocus();
  QTest::keyClicks(back, QStringLiteral("*"));
  EXPECT_EQ(TextOf(back), "12");
  EXPECT_EQ(editor.focusWidget(), back);
  TextSet(back, "007");
  EditExitRun(back);
  EXPECT_EQ(TextOf(back), "7");
  editor.PageControl1->setCurrentWidget(editor.TabSheetMain);
  TextSet(editor.Edit("EditNumber"), "0012");
  EditExitRun(editor.Edit("EditNumber"));
  EXPECT_EQ(TextOf(editor.Edit("EditNumber")), "12");
  editor.hide();
}

// Leaving the patronymic trims it in place and sets the sex its ending tells; the names stay
// in capitals.
TEST_F(Cert05aTest, TheSexOfThePatronymic) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  struct TCase {
    const char *Typed;
    int Before, After;
  } cases[] = {{"Иванович", 1, 0}, {"Мамед оглы", 1, 0}, {"ивановна", 0, 1},   {"Гасан кызы", 0, 1},
               {"Смит", 1, 1},     {"", 0, 0},           {" Петровна  ", 0, 1}};
  for (const TCase &c : cases) {
    editor.Combo("ComboBoxSex")->setCurrentIndex(c.Before);
    QLineEdit *e = editor.Edit("EditName2");
    e->clear();
    TypeInto(&editor, "EditName2", c.Typed);
    EditExitRun(e);
    EXPECT_EQ(editor.Combo("ComboBoxSex")->currentIndex(), c.After) << c.Typed;
    EXPECT_EQ(TextOf(e), StrToUpper(StrTrim(c.Typed)));
  }
}

// The 2005 INN's label counts what is typed and nothing else; the sex is "По&л".
TEST_F(Cert05aTest, TheINNsLabelCountsTheCharacters) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  QTest::keyClicks(editor.Edit("EditINN"), QStringLiteral("1234"));
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&editor, "LabelINNInfo"))->text()), "4");
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&editor, "LabelSex"))->text()), "По&л");
}

// The citizenship chosen from the System folder's countries, the address in Russia comes next.
TEST_F(Cert05aTest, TheCitizenshipLeadsToTheAddress) {
  TDbfWriter countries;
  countries.FieldAdd("CODE", 'C', 3);
  countries.FieldAdd("NAME", 'C', 60);
  countries.RowAdd({"643", "РОССИЯ"});
  ASSERT_TRUE(countries.Write(System + "Country.cod"));
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  editor.show();
  editor.Edit("EditName")->setFocus();
  size_t listed = 0;
  User().In("FormDCzn").Then([&listed](QDialog *w) {
    ndfl2::TDBF_View *list = static_cast<ndfl2::TFormDBF_ *>(w)->ListView();
    listed = list->Codes.size();
    list->RowSelect(0);
    ClickButton(w, "BitBtnOK");
  });
  ClickButton(&editor, "ButtonCitizen");
  EXPECT_EQ(listed, 1u);
  EXPECT_EQ(QtToCp(editor.EditCitizen->text()), "РОССИЯ");
  EXPECT_EQ(QtToCp(editor.focusWidget()->objectName()), "ButtonARus");
  editor.hide();
}

// The transfers remembered for one rate letter keep those of the others; restoring brings back
// only the letter's own, after the user agrees to replace the list's lines.
TEST_F(Cert05aTest, TransfersRememberedByRateLetter) {
  ASSERT_TRUE(Params.ParamsChange([this] { Params.Repeats["ХП"] = {"|Д|1|2|3", "\\П\\9\\9\\9"}; }));
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"}, {"НСк", "П"}, {"ПБО", "45286555000"}, {"ПБК", "182"}, {"ПБУ", "130"}});
  editor.RecordToForm(card);
  User().In("Сообщение").Answer(mrOK);
  editor.TransferList->Remember();
  ndfl2::TI050Use again{ParamsTable};
  again.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(again.ParamsLoad());
  EXPECT_EQ(again.Repeats["ХП"],
            (std::vector<std::string>{"|Д|1|2|3", "\\П\\45286555000\\182\\130"}));
  // The lines go in the order added, not as a sorted list shows them.
  TLxBase two;
  CardOf(two, {{"К", "3"},
               {"НСк", "П"},
               {"ПБО", "2"},
               {"ПБК", "2"},
               {"ПБУ", "20"},
               {"ПБО", "1"},
               {"ПБК", "1"},
               {"ПБУ", "10"}});
  editor.RecordToForm(two);
  editor.TransferList->ColumnGet(1)->SortOrder = TLxSortOrder::Ascending;
  editor.TransferList->Sort();
  ASSERT_EQ(editor.TransferList->Lines().front().OKATO, "1");
  User().In("Сообщение").Answer(mrOK);
  editor.TransferList->Remember();
  ASSERT_TRUE(again.ParamsLoad());
  EXPECT_EQ(again.Repeats["ХП"],
            (std::vector<std::string>{"|Д|1|2|3", "\\П\\2\\2\\20", "\\П\\1\\1\\10"}));

  TLxBase other;
  CardOf(other, {{"К", "4"}, {"НСк", "Д"}, {"ПБО", "1"}, {"ПБК", "1"}, {"ПБУ", "1"}});
  editor.RecordToForm(other);
  User().In("Внимание!").Answer(mrOK); // Заменить
  editor.TransferList->Restore();
  EXPECT_EQ(editor.TransferList->Lines(), (std::vector<TTransferLine>{{"1", "2", "3"}}));
  // Without a rate letter nothing is remembered or restored.
  TLxBase none;
  CardOf(none, {{"К", "5"}, {"ПБО", "7"}});
  editor.RecordToForm(none);
  User().In("Внимание!").Answer(mrOK);
  editor.TransferList->Restore();
  EXPECT_EQ(editor.TransferList->Lines(), (std::vector<TTransferLine>{{"7", "", ""}}));
}

// Remembering reads the parameters card again and writes it all the same where it could not be
// read (a document whose card was never written): the transfer window's values, the list's
// transfers of the letter, the person's main data and address, each with its answer.
TEST_F(Cert05aTest, RememberedWhereTheCardCouldNotBeRead) {
  struct TCase {
    const char *Name;
    std::function<void(TFormP050Job &)> Remember;
    std::vector<std::string> Said;
    std::function<void(ndfl2::TI050Use &)> Check;
  };
  std::vector<std::string> said;
  const auto answered = [&said](QDialog *Box) {
    said.push_back(BoxText(Box));
    Box->done(mrOK);
  };
  const TCase cases[] = {
      {"the transfer window",
       [](TFormP050Job &E) {
         E.TransferList->LineWindow().LineSet({"45286555001", "18210102021011000110", "77"});
         ClickButton(&E.TransferList->LineWindow(), "BitBtnSave");
       },
       {},
       [](ndfl2::TI050Use &P) {
         EXPECT_EQ(P.Text("ХПО"), "45286555001");
         EXPECT_EQ(P.Text("ХПК"), "18210102021011000110");
         EXPECT_EQ(P.Text("ХПУ"), "77");
       }},
      {"the transfers",
       [&](TFormP050Job &E) {
         User().In("Сообщение").Then(answered);
         E.TransferList->Remember();
       },
       {"\rПеречисления запомнены!\r"},
       [](ndfl2::TI050Use &P) {
         EXPECT_EQ(P.Repeats["ХП"], (std::vector<std::string>{"\\П\\45286555000\\182\\130"}));
       }},
      {"the main data",
       [&](TFormP050Job &E) {
         User()
             .In("Сообщение")
             .Then(answered)
             .In("Внимание!")
             .Answer(mrYes)
             .In("Сообщение")
             .Then(answered);
         E.BitBtnMainSaveClick();
       },
       {"\rОсновные сведения запомнены!\r", "\r\"Адрес в России\" запомнен!\r"},
       [](ndfl2::TI050Use &P) {
         EXPECT_EQ(P.Text("ХФФ"), "ОРЛОВА");
         EXPECT_EQ(P.Text("РУН"), "АРБАТ");
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    said.clear();
    const std::string file = Job + "Fresh" + StrOfInt(int32_t(&c - cases)) + ".LXB";
    ndfl2::TI050Use fresh{ParamsTable};
    fresh.FileNameSet(file);
    ASSERT_TRUE(fresh.BaseControl(true, true, true));
    ASSERT_FALSE(fresh.ParamsLoad()) << "no card yet";
    TFormP050Job editor(TestHost(), CertEditor, fresh, Use);
    TLxBase card;
    CardOf(card, {{"К", "3"},
                  {"ФФ", "ОРЛОВА"},
                  {"РУН", "АРБАТ"},
                  {"НСк", "П"},
                  {"ПБО", "45286555000"},
                  {"ПБК", "182"},
                  {"ПБУ", "130"}});
    editor.RecordToForm(card);
    c.Remember(editor);
    EXPECT_EQ(said, c.Said);
    EXPECT_EQ(User().Pending(), 0u);
    ndfl2::TI050Use again{ParamsTable};
    again.FileNameSet(file);
    ASSERT_TRUE(again.ParamsLoad());
    c.Check(again);
  }
}

TEST_F(Cert05aTest, ATransferOfNoRateHasNoBudgetCode) {
  Params.Set("ИКП", "18210102021011000110");
  struct TCase {
    const char *Rate, *KBK;
  } cases[] = {{"П", "18210102021011000110"},
               {"В", "18210102040011000110"},
               {"Б", "18210102030011000110"},
               {"", ""},
               {"Ж", ""}};
  for (const TCase &c : cases)
    EXPECT_EQ(ndfl2::TransferKBKOfRate(Params, c.Rate), c.KBK) << c.Rate;
}

TEST(List05a, TwelveColumnsWithTheSexLetter) {
  std::vector<std::string> headers;
  for (const ndfl2::TP050Column &c : ListColumns)
    headers.push_back(c.Column.HeaderText);
  EXPECT_EQ(headers,
            (std::vector<std::string>{"", "N", "Фамилия", "Имя", "Отчество", "Пол", "Дата рождения",
                                      "ИНН", "Документ", "%", "Исчисленный", "Удержанный", ""}));
  TLxBase card;
  for (const auto &[sex, letter] : {std::pair{"1", "М"}, {"", "Ж"}, {"2", "Ж"}}) {
    TLxBase c;
    c.ItemAdd("ФП", sex);
    EXPECT_EQ(ListColumns[5].Value(c, 0), letter) << sex;
  }
  card.ItemAdd("НИ", "130");
  card.ItemAdd("НС%", "13");
  EXPECT_EQ(ListColumns[9].Value(card, 0), "13%");
  EXPECT_EQ(ListColumns[10].Value(card, 0), "130");
  // The number four digits wide, the columns to the INN cycling, the list at first by surname.
  EXPECT_EQ(ListColumns[1].Column.Caption, " 0000 ");
  for (size_t i = 1; i <= 7; ++i)
    EXPECT_EQ(ListColumns[i].Column.SortMode, TLxSortMode::Cycle) << i;
  for (size_t i = 8; i <= 11; ++i)
    EXPECT_EQ(ListColumns[i].Column.SortMode, TLxSortMode::AscendingOrOff) << i;
  for (size_t i = 0; i < ListColumns.size(); ++i)
    EXPECT_EQ(ListColumns[i].Column.SortOrder,
              i == 2 ? TLxSortOrder::Ascending : TLxSortOrder::None)
        << i;
}

// The 2005 editor's hints, and what is out of its tab order.
TEST_F(Cert05aTest, TheEditorsHintsAndTabOrder) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const std::pair<const char *, const char *> hints[] = {
      {"BitBtnPrint", "Формирование и просмотр справки о доходах"},
      {"BitBtnOK", "Сохранить изменения и завершить работу с карточкой"},
      {"BitBtnCancel", "Завершить работу с карточкой без сохранения изменений"},
      {"BitBtnAOtherCountryClear", "Убрать значение страны проживания"},
      {"BitBtnMainLoad", "Восстановить ранее запомненные основные сведения"},
      {"BitBtnMainSave", "Запомнить основные сведения для последующего восстановления"},
      {"BitBtnBTLoad", "Восстановить ранее запомненные перечисления"},
  };
  for (const auto &[name, hint] : hints)
    EXPECT_EQ(QtToCp(ChildNamed(&editor, name)->toolTip()), hint) << name;
  EXPECT_EQ(
      QtToCp(editor.PageControl1->tabToolTip(editor.PageControl1->indexOf(editor.TabSheetMain))),
      "Основные данные физического лица");
  for (const char *name : {"BitBtnMainLoad", "BitBtnMainSave"})
    EXPECT_EQ(ChildNamed(&editor, name)->focusPolicy(), Qt::ClickFocus) << name;
}

// The 2005 editor as it stands: the sex under the patronymic, above the INN; restoring and
// remembering the main data at the bottom of its page; the transfers restored above their
// list, its buttons on its right, Tab walking them in that order; the notice date's weekday
// label filled after a load; the address question a Yes/No box; a small clear button for the
// residence country; the lines page's buttons in its tab order.
TEST_F(Cert05aTest, TheEditorsPlacesAndBoxesOf2005) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  editor.show();
  const auto at = [&editor](const char *Name) {
    QWidget *w = ChildNamed(&editor, Name);
    for (QWidget *page = w; page; page = page->parentWidget())
      if (editor.PageControl1->indexOf(page) >= 0)
        editor.PageControl1->setCurrentWidget(page);
    QApplication::processEvents();
    return QRect(w->mapTo(&editor, QPoint(0, 0)), w->size());
  };
  EXPECT_LT(at("EditName2").y(), at("ComboBoxSex").y());
  EXPECT_LT(at("ComboBoxSex").y(), at("EditINN").y());
  EXPECT_EQ(at("BitBtnMainLoad").y(), at("BitBtnMainSave").y());
  EXPECT_LT(at("EditAOther").y(), at("BitBtnMainLoad").y());
  EXPECT_LT(at("BitBtnMainLoad").x(), at("BitBtnMainSave").x());
  const QRect list = at("PanelBT");
  EXPECT_LT(at("BitBtnBTLoad").bottom(), list.top());
  int last = -1;
  for (const char *b : {"BitBtnBTAdd", "BitBtnBTEdit", "BitBtnBTDel", "BitBtnBTSave"}) {
    const QRect r = at(b);
    EXPECT_GE(r.left(), list.right()) << b;
    EXPECT_GT(r.top(), last) << b;
    last = r.top();
  }
  EXPECT_EQ(LabelText(&editor, "LabelRightDateInfo"), "ДД.ММ.ГГГГ");
  EXPECT_EQ(LabelText(&editor, "LabelDateBornInfo"), "Вторник");
  // The residence country's clear button is a small one right beside the country's name.
  const QRect country = at("EditAOtherCountry"), clear = at("BitBtnAOtherCountryClear");
  EXPECT_LE(clear.width(), clear.height() + 4);
  EXPECT_GE(clear.left(), country.right());
  EXPECT_LT(clear.left() - country.right(), 12);
  // Tab runs down the lines page as it reads, its buttons included: the rate's row, the lines,
  // the buttons on their right, the memo.
  const TWindowDump dump = WindowDump(&editor);
  const char *const chain[] = {
      "ButtonPDTax",           "EditPDTax",    "BitBtnPDLoad", "BitBtnPDLoadAdd",
      "PanelPDLxColLiListBox", "BitBtnPDAdd",  "BitBtnPDEdit", "BitBtnPDDel",
      "BitBtnPDAddMonth",      "BitBtnPDJoin", "BitBtnPDSave", "MemoPD"};
  for (size_t i = 1; i < std::size(chain); ++i)
    EXPECT_EQ(dump.TabNext(chain[i - 1]), chain[i]) << chain[i - 1];
  // The transfers group likewise: restoring, the list, the buttons on its right; "+" walks it
  // as Tab does.
  const char *const transfers[] = {"EditTaxMinus", "BitBtnBTLoad", "PanelBTLxColLiListBox",
                                   "BitBtnBTAdd",  "BitBtnBTEdit", "BitBtnBTDel",
                                   "BitBtnBTSave"};
  for (size_t i = 1; i < std::size(transfers); ++i)
    EXPECT_EQ(dump.TabNext(transfers[i - 1]), transfers[i]) << transfers[i - 1];
  at("BitBtnBTLoad");
  ChildNamed(&editor, "BitBtnBTLoad")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
  EXPECT_EQ(QApplication::focusWidget(), ChildNamed(&editor, "PanelBTLxColLiListBox"));

  ASSERT_NE(editor.EditARus, nullptr);
  bool yesNo = false;
  User()
      .In("Сообщение")
      .Answer(mrOK)
      .In("Внимание!")
      .Then([&yesNo](QDialog *d) {
        auto *yes = static_cast<QPushButton *>(ChildNamed(d, "YesButton"));
        yesNo = yes && yes->isVisible() && QtToCp(yes->text()) == "Запомнить" &&
                ChildNamed(d, "NoButton")->isVisible();
        ClickButton(d, "YesButton");
      })
      .In("Сообщение")
      .Answer(mrOK);
  editor.BitBtnMainSaveClick();
  EXPECT_TRUE(yesNo);
  EXPECT_EQ(User().Pending(), 0u);
}

// The date labels show their values once a card is opened from the list: the notice date's
// weekday, and "ДД.ММ.ГГГГ" for a card without one (the label is not left empty).
class Cert05aOpened : public TDocumentFixture {};
TEST_F(Cert05aOpened, TheDateLabelsShowTheCardsValues) {
  ASSERT_TRUE(BooksWrite());
  RecordsAppend(Job + "People.LXB",
                {{{"К", "Код"}},
                 {{"К", "1"}, {"ФН", "1"}, {"ФФ", "ОРЛОВА"}, {"ФДр", "19800115"}},
                 {{"К", "2"}, {"ФН", "2"}, {"ФФ", "ПЕТРОВА"}, {"СИд", "20050301"}}});
  std::vector<TWindowDump> dumps;
  const auto opened = [&dumps](QDialog *e) {
    dumps.push_back(WindowDump(e));
    ClickButton(e, "BitBtnCancel");
  };
  User()
      .In("FormI050Job")
      .Then(ParamsTyped)
      .In("FormP050")
      .Then([](QDialog *w) {
        for (QWidget *l : w->findChildren<QWidget *>())
          if (l->objectName().endsWith(QStringLiteral("LxColLiListBox")))
            QTest::keyClick(l, Qt::Key_Home);
        ClickButton(w, "BitBtnEdit");
        for (QWidget *l : w->findChildren<QWidget *>())
          if (l->objectName().endsWith(QStringLiteral("LxColLiListBox")))
            QTest::keyClick(l, Qt::Key_End);
        ClickButton(w, "BitBtnEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then(opened)
      .In("FormP050Job")
      .Then(opened);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_EQ(dumps.size(), 2u);
  const std::pair<const char *, const char *> labels[2][2] = {
      {{"LabelDateBornInfo", "Вторник"}, {"LabelRightDateInfo", "ДД.ММ.ГГГГ"}},
      {{"LabelDateBornInfo", "ДД.ММ.ГГГГ"}, {"LabelRightDateInfo", "Вторник"}}};
  for (size_t card = 0; card < 2; ++card)
    for (const auto &[name, text] : labels[card]) {
      const TWidgetFacts *label = dumps[card].Find(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->Text, text) << "card " << card + 1 << " " << name;
    }
}

// The 2005 editor's buttons stand under its pages, in the window's own margins.
TEST_F(Cert05aTest, TheButtonsUnderThePagesOfThe2005Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::EditorButtonsExpect(editor, false);
}

} // namespace
} // namespace incomecert05a
