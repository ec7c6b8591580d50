// The pack header editor: its calculators, a pack added and renumbered through the register's
// list with the scripted user, and the refusals that keep the dialog open.
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace pfrlegacy::test {
namespace {

TEST(KardJobSums, PaymentsPayTheDebtFirstAndPercentagesFollowTheirPair) {
  const struct {
    const char *Total, *Debt, *Current, *DebtPaid, *CurrentPaid, *Over, *Left;
  } cases[] = {
      {"1000.00", "300", "500.5", "300.00", "500.50", "199.50", "0.00"},
      {"100", "300", "500", "100", "0", "0", "700"},
      {"800.0", "300", "500", "300.0", "500.0", "0.0", "0.0"},
      {"", "", "", "0", "0", "0", "0"},
  };
  for (const auto &c : cases) {
    // The results come back as text, so the number of decimals is compared too. They follow the
    // longest fraction among the arguments: 800.0 gives 300.0, while empty arguments count as zero
    // and give a bare 0.
    const TKardPayment p = KardPaymentSplit(c.Total, c.Debt, c.Current);
    EXPECT_EQ(p.DebtPaid, c.DebtPaid) << c.Total;
    EXPECT_EQ(p.CurrentPaid, c.CurrentPaid) << c.Total;
    EXPECT_EQ(p.Overpaid, c.Over) << c.Total;
    EXPECT_EQ(p.DebtLeft, c.Left) << c.Total;
  }
  // 50 of 200 is 25, always written with twelve decimals. A zero base yields zero percent instead
  // of a division by zero.
  EXPECT_EQ(KardPercent("50", "200"), "25.000000000000");
  EXPECT_EQ(KardPercent("10", "0.00"), "0.000000000000");
}

// Base for the tests that drive the register's list and its dialog. The dialog is modal, so a test
// queues the user's steps first, then calls CardAdd or CardEdit, and checks the captured values
// after that call returns.
class KardJobTest : public WindowTest {
protected:
  TWindowEdition Edition;
  QWidget Panel;
  // Declared after Panel and Edition because it is built from both; members are destroyed in
  // reverse order, so the view also goes before them.
  TKardView View{&Panel, Edition};

  void SetUp() override {
    Edition.Values.ReportYearSet("2015");
    Edition.Values.ReportPeriodSet("6");
    Edition.Values.ReportRegNumber = "087-001-000001";
    // These two maxima decide the numbers proposed for a new pack: 11 leads to 00012, and the debt
    // maximum 2 leads to Dolg3.
    Edition.Values.PackNumberMax = "11";
    Edition.Values.DebtPackNumberMax = "2";
    View.Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
    // A fatal failure here makes gtest skip the test body, so no test runs against a register that
    // could not be prepared.
    ASSERT_TRUE(View.Use->BaseControl(true, true, true));
    View.ColumnsDefine();
  }
  std::string Value(const std::string &Code, const char *Key) {
    std::string v;
    View.Use->CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  // The cast is unchecked, so it may be used only on the dialog handed to a FormKardJob step.
  static TFormKardJob &Job(QDialog *d) { return *static_cast<TFormKardJob *>(d); }
  // A corrective 2012 SZV-6-1 pack of category НР as the user fills it in.
  static void Corrective(TFormKardJob &f) {
    // The choices are made by index and depend on the order of the lists: type 1 is corrective,
    // the fourth period box is stored as ПЕР 12, and form 2 is СЗВ-6-1 while the edition keeps its
    // default forms.
    f.ComboBoxSv->setCurrentIndex(1);
    TextSet(f.EditYear, "2012");
    f.CheckBoxPeriod[3]->setChecked(true);
    TextSet(f.EditKt, "НР");
    f.ComboBoxFr->setCurrentIndex(2);
  }
  // Rereads the list from the register and then takes the highest pack number from it. Records
  // added directly to the file have to pass through here before RowSelect can point at them.
  void ListRead() {
    View.ListLoad(false, true, true, true);
    View.PackNumberMaxSet();
  }
};

TEST_F(KardJobTest, ANewCorrectivePackIsProposedTheNextNumberAndStoredWithItsSums) {
  Edition.BooksLoad(true);
  std::string proposed, chosenCategory, oldTitle, curTitle;
  bool numberOpen = false;
  // The step runs inside CardAdd below. It writes to locals captured by reference, which stay
  // alive because CardAdd returns only after the dialog has closed.
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    proposed = TextOf(f.EditPach);
    numberOpen = f.EditPach->isEnabled();
    Corrective(f);
    // The category chooser opens on the current category; picking the first row takes its code.
    TextSet(f.EditKt, "СХ");
    // The chooser's step is queued before the click, because the click does not return until the
    // chooser closes. The edit holds СХ at that moment, so reading НР afterwards proves that the
    // code came from the selected row.
    User().In("Категории (2012 год)").Then([](QDialog *c) {
      static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
      ClickButton(c, "BitBtnOK");
    });
    ClickButton(d, "ButtonKt");
    chosenCategory = TextOf(f.EditKt);
    curTitle = QtToCp(f.PageControl->tabText(0));
    oldTitle = QtToCp(f.PageControl->tabText(1));
    // The typed payments 400.00 and 600.00 make the total 1000.00. It pays the debt of 300, then
    // the accrued 500.5, and leaves 199.50 overpaid, the same split as in the first case of the
    // sums test.
    TextSet(f.Pages[0].Edits["СН"], "500.5");
    TextSet(f.Pages[0].Edits["СНд"], "300");
    TextSet(f.Pages[0].Edits["СПп"], "400.00");
    TextSet(f.Pages[0].Edits["СУп"], "600.00");
    ClickButton(d, "ButtonSumS");
    ClickButton(d, "BitBtnMoveS");
    // Only the sum and the paid part are typed on the second page; the dialog works out the
    // percentage itself, 25 of 100 giving 25.000000000000. Values of this page are stored under
    // keys that begin with ы.
    TextSet(f.Pages[1].Edits["СН"], "100");
    TextSet(f.Pages[1].Edits["СУ"], "25");
    // Typed as twelve bare digits, kept with its dashes.
    TextSet(f.EditRNRcorr, "087001000001");
    ClickButton(d, "BitBtnOK");
  });
  View.CardAdd();
  EXPECT_EQ(proposed, "00012");
  EXPECT_TRUE(numberOpen);
  EXPECT_EQ(chosenCategory, "НР");
  EXPECT_EQ(curTitle, " Новые су&ммы ");
  EXPECT_EQ(oldTitle, " Стар&ые суммы (указанные в корректируемом отчете) ");

  std::string code;
  // The card is looked up by its number, since its code is not known beforehand. The two
  // assertions stop the test here, as the reads below need a real code.
  ASSERT_TRUE(View.Use->CodeOfValueDefFind(0, "ПАЧ", "00012", "", code));
  ASSERT_FALSE(code.empty());
  // Stored values are compared as exact text, decimals included. The last two rows state that this
  // pack, neither a debt pack nor one with a contract chosen, stores no such values.
  const std::pair<const char *, const char *> stored[] = {
      {"СВД", "корректирующие"},
      {"ГОД", "2012"},
      {"ПЕР", "12"},
      {"КАТ", "НР"},
      {"ФРМ", "СЗВ-6-1"},
      {"УСп", "1000.00"},
      // "Стр." rewrites the payment, the debt and the accrued sum with the longest decimals.
      {"СНд", "300.00"},
      {"СН", "500.50"},
      {"СУд", "300.00"},
      {"СУ", "500.50"},
      {"ОСп", "199.50"},
      {"дСп", "0.00"},
      {"ыСН", "100"},
      {"ыСУ", "25"},
      {"ыПС", "25.000000000000"},
      {"РНРкп", "087-001-000001"},
      {"Долг", "<none>"},
      {"ДГВ", "<none>"},
  };
  for (const auto &[key, value] : stored)
    EXPECT_EQ(Value(code, key), value) << key;
  // The maximum moves from 11 to 12 only through the stored record, which the reread list now
  // contains.
  ListRead();
  EXPECT_EQ(Edition.Values.PackNumberMax, "12");
}

// One dialog is taken through several states in a row and then cancelled, so each step starts from
// what the previous one left, and the register has to stay empty at the end.
TEST_F(KardJobTest, TheTypeAndPeriodRulesOfTheDialog) {
  Edition.BooksLoad(true);
  // The flags start at the opposite of what is expected, so a step that never ran fails the test
  // instead of passing unnoticed.
  struct {
    std::string DebtNumber, PeriodAfter2010Q1, PeriodAfter2010M9, CancelSum, CancelPercent;
    bool DebtNumberOpen = true, TypeOpen = true, OldPageOpen = true;
    // The corrected period's registration number and the count of its characters: closed for
    // initial information, open for corrective.
    std::string RnrOpen;
    // The number as the user types it in small letters, and its count: kept in capitals.
    std::string RnrTyped;
    // The two pages' tab captions for each information type.
    std::string Tabs;
  } seen;
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    // A debt pack takes its number from the debt maximum, 2 + 1 giving Dolg3, and both the number
    // and the type are closed. The tick is removed before the next checks, which need an ordinary
    // pack.
    f.CheckBoxDolg->setChecked(true);
    seen.DebtNumber = TextOf(f.EditPach);
    seen.DebtNumberOpen = f.EditPach->isEnabled();
    seen.TypeOpen = f.ComboBoxSv->isEnabled();
    f.CheckBoxDolg->setChecked(false);
    seen.OldPageOpen = f.Pages[1].Frame->isEnabled();
    // Gives two digits per call, the edit first and then its counter label. The call for initial
    // information adds 00 and the one for corrective adds 11, hence 0011.
    const auto rnr = [d] {
      std::string s;
      for (const char *name : {"EditRNRcorr", "LabelRNRcorrInfo"})
        s += ChildNamed(d, name)->isEnabled() ? "1" : "0";
      return s;
    };
    // Adds one line per state. It is called with no type chosen, then for initial, corrective and
    // cancelling information, which gives the four expected lines in that order.
    const auto tabs = [&f] {
      return QtToCp(f.PageControl->tabText(0)) + "|" + QtToCp(f.PageControl->tabText(1)) + "\n";
    };
    seen.Tabs = tabs();
    f.ComboBoxSv->setCurrentIndex(0);
    seen.Tabs += tabs();
    seen.RnrOpen = rnr();
    f.ComboBoxSv->setCurrentIndex(1);
    seen.RnrOpen += rnr();
    // QLineEdit's insert is used here because it puts text in at the cursor and validates the
    // result, much as typing does. The small Cyrillic letter at the end must come out as a
    // capital, and the label must count 14 characters, dashes included.
    f.EditRNRcorr->clear();
    f.EditRNRcorr->insert(CpToQt("087-001-00000а"));
    seen.RnrTyped = TextOf(f.EditRNRcorr) + "|" + QtToCp(f.LabelRNRcorrInfo->text());
    // In 2010 the boxes stand for half-years: the first gives 6 months and the third gives 12. The
    // year is entered first because the same boxes mean quarters in later years.
    TextSet(f.EditYear, "2010");
    f.CheckBoxPeriod[0]->setChecked(true);
    seen.PeriodAfter2010Q1 = StrOfInt(f.PeriodMonths());
    f.CheckBoxPeriod[2]->setChecked(true);
    seen.PeriodAfter2010M9 = StrOfInt(f.PeriodMonths());
    // Non-zero sums are entered while the type is still corrective, so the zeros read after
    // switching to cancelling show that the switch cleared the sum and its percentage.
    TextSet(f.Pages[0].Edits["СН"], "10.00");
    TextSet(f.Pages[0].Edits["СУ"], "5.00");
    seen.Tabs += tabs();
    f.ComboBoxSv->setCurrentIndex(2);
    seen.Tabs += tabs();
    seen.CancelSum = TextOf(f.Pages[0].Edits["СН"]);
    seen.CancelPercent = TextOf(f.Pages[0].Edits["ПС"]);
    ClickButton(d, "BitBtnCancel");
  });
  View.CardAdd();
  EXPECT_EQ(seen.DebtNumber, "Dolg3");
  EXPECT_FALSE(seen.DebtNumberOpen);
  EXPECT_FALSE(seen.TypeOpen) << "a debt pack has no information type";
  EXPECT_FALSE(seen.OldPageOpen) << "no type: the previous report's sums are not needed";
  EXPECT_EQ(seen.RnrOpen, "0011");
  EXPECT_EQ(seen.RnrTyped, "087-001-00000А|14");
  EXPECT_EQ(seen.PeriodAfter2010Q1, "6");
  EXPECT_EQ(seen.PeriodAfter2010M9, "12");
  EXPECT_EQ(seen.CancelSum, "0.00");
  EXPECT_EQ(seen.CancelPercent, "0.000000000000");
  EXPECT_EQ(seen.Tabs, " Текущие су&ммы (из параметров отчета) | (Не требуются) \n"
                       " Текущие су&ммы (из параметров отчета) | (Не требуются) \n"
                       " Новые су&ммы | Стар&ые суммы (указанные в корректируемом отчете) \n"
                       " (Не требуются) | Стар&ые суммы (указанные в отменяемом отчете) \n");
  EXPECT_EQ(View.Use->ItemCount(0), 0);
}

// The dialog opens at its form's size; what does not fit scrolls, no caption cut, the buttons
// stay in the window, the category's button stands over its edit and the incomes under their
// heads.
TEST_F(KardJobTest, OpensAtItsSizeWithEveryCaptionWholeAndTheButtonsShown) {
  QSize size, minimum;
  std::vector<std::string> cut;
  bool buttonsShown = false, categoryOver = false;
  std::string incomeHeads;
  User().In("FormKardJob").Then([&](QDialog *d) {
    TFormKardJob &f = Job(d);
    // Pending layout and resize events are handled first; otherwise the sizes and positions below
    // could be those from before the layout settled.
    QCoreApplication::processEvents();
    size = d->size();
    minimum = d->minimumSize();
    // Both pages are brought to the front in turn, because labels on the page that is not current
    // are hidden and would be skipped by the visibility check.
    for (int page = 0; page < 2; ++page) {
      f.PageControl->setCurrentIndex(page);
      for (QLabel *label : d->findChildren<QLabel *>())
        if (label->isVisibleTo(d) && label->width() < label->sizeHint().width())
          cut.push_back(QtToCp(label->text()));
    }
    // The three incomes under their heads.
    for (const auto &[head, edit] : {std::pair{"LabelChKAll", f.EditPachSum},
                                     {"LabelChKStd", f.EditPachStd},
                                     {"LabelChKUxx", f.EditPachUxx}}) {
      // A missing head is passed over without a crash, and the shorter text then fails the final
      // comparison. A head that is hidden, not above its edit, or 4 or more pixels off its centre
      // adds a question mark.
      QWidget *h = ChildNamed(d, head);
      if (!h)
        continue;
      incomeHeads +=
          QtToCp(static_cast<QLabel *>(h)->text()) +
          (h->isVisibleTo(d) && h->mapTo(d, QPoint()).y() < edit->mapTo(d, QPoint()).y() &&
                   std::abs(h->mapTo(d, h->rect().center()).x() -
                            edit->mapTo(d, edit->rect().center()).x()) < 4
               ? "|"
               : "?|");
    }
    // Both rectangles are mapped to the dialog's coordinates, since positions relative to
    // different parents cannot be compared. Over means wholly above the edit and overlapping it
    // horizontally.
    const QRect button(f.ButtonKt->mapTo(d, QPoint(0, 0)), f.ButtonKt->size());
    const QRect edit(f.EditKt->mapTo(d, QPoint(0, 0)), f.EditKt->size());
    categoryOver = button.bottom() < edit.top() && button.left() < edit.right() &&
                   edit.left() < button.right();
    // Set to true only inside the step, so it stays false if the dialog never appears. Each button
    // must then lie wholly within the dialog's rectangle.
    buttonsShown = true;
    for (const char *name : {"BitBtnOK", "BitBtnCancel", "CheckBoxEn"}) {
      QWidget *w = ChildNamed(d, name);
      const QRect at(w->mapTo(d, QPoint(0, 0)), w->size());
      buttonsShown = buttonsShown && w->isVisibleTo(d) && d->rect().contains(at);
    }
    ClickButton(d, "BitBtnCancel");
  });
  View.CardAdd();
  EXPECT_EQ(size, QSize(620, 520));
  EXPECT_EQ(minimum, QSize(540, 512));
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(cut.empty()) << cut.front();
  EXPECT_TRUE(buttonsShown);
  EXPECT_TRUE(categoryOver) << "the category's button stands over its edit";
  EXPECT_EQ(incomeHeads, "всего|до предела|сверх|");
}

TEST_F(KardJobTest, WithoutTheCategoryBookNoPackCanBeSavedAndTheDialogStaysOpen) {
  Edition.BooksLoad(false);
  std::vector<std::string> boxes;
  bool stillOpen = false;
  User().In("FormKardJob").Then([&](QDialog *d) {
    Corrective(Job(d));
    // One click on OK brings two boxes with the same title, so the steps are told apart by their
    // order: the first box names the library that was not loaded, the second refuses the category.
    // Both are queued before the click.
    User().In("Внимание!").Then([&](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrCancel);
    });
    User().In("Внимание!").Then([&](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrOK);
    });
    ClickButton(d, "BitBtnOK");
    // Read straight after the refused OK and before Cancel, which closes the dialog in any case.
    stillOpen = d->isVisible();
    ClickButton(d, "BitBtnCancel");
  });
  View.CardAdd();
  // A fatal check, because the lines below index both entries.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("RefBooks10a.dll"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[1], "\rВыбранная категория плательщика (НР)\rВ 2012 году не действует!\r");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(View.Use->ItemCount(0), 0);
}

TEST_F(KardJobTest, AnExistingPacksFixedFieldsOpenOnlyInTheSpecialMode) {
  Edition.BooksLoad(true);
  int32_t kind = -1;
  std::string code;
  // The record is written to the register directly, without the dialog, so that the editor opens
  // on a pack that already exists.
  ASSERT_TRUE(PackRecordAdd(*View.Use, kind, code,
                            {.Pach = "00012",
                             .Kat = "НР",
                             .Frm = "СЗВ-6-4",
                             .Svd = "корректирующие",
                             .God = "2013",
                             .Per = "3",
                             .Dgv = "трудовой"}));
  ListRead();
  // Category, type, debt, form, contract; then "Разрешить исправление" ticked and open.
  const auto state = [](TFormKardJob &f) {
    std::string s;
    for (QWidget *w : {static_cast<QWidget *>(f.ButtonKt), static_cast<QWidget *>(f.ComboBoxSv),
                       static_cast<QWidget *>(f.CheckBoxDolg), static_cast<QWidget *>(f.ComboBoxFr),
                       static_cast<QWidget *>(f.ComboBoxDg)})
      s += w->isEnabled() ? "1" : "0";
    return s + " " + (f.CheckBoxEn->isChecked() ? "1" : "0") +
           (f.CheckBoxEn->isEnabled() ? "1" : "0");
  };
  std::vector<std::string> seen;
  // The normal mode gives one entry and the special mode two, before and after the tick. In normal
  // mode the correcting box is closed as well, so the user cannot unlock the category, type and
  // debt.
  for (const bool spec : {false, true}) {
    View.SpecMode = spec;
    View.RowSelect(0);
    User().In("FormKardJob").Then([&](QDialog *d) {
      TFormKardJob &f = Job(d);
      seen.push_back(state(f));
      if (spec) {
        f.CheckBoxEn->setChecked(true);
        seen.push_back(state(f));
      }
      ClickButton(d, "BitBtnCancel");
    });
    View.CardEdit();
  }
  // 2013 and its first quarter: the form may still change.
  EXPECT_EQ(seen, (std::vector<std::string>{"00011 00", "00011 01", "11111 11"}));
  // The loop leaves SpecMode true, so the new pack is opened in the special mode too. It has
  // nothing fixed yet, and every field is open with the box already ticked.
  User().In("FormKardJob").Then([&](QDialog *d) {
    seen.push_back(state(Job(d)));
    ClickButton(d, "BitBtnCancel");
  });
  View.CardAdd();
  EXPECT_EQ(seen.back(), "11111 11");
}

// An edition that no longer offers SZV-6-4 packs and keeps another form (the 2010 records): a
// new pack chooses among its forms only; an existing SZV-6-4 pack shows and keeps its form.
TEST_F(KardJobTest, TheEditionsFormsAndAPackOfAFormNoLongerOffered) {
  Edition.BooksLoad(true);
  // The order given here is the order in the combo box. A form outside this list is added after
  // these, and only for the pack that already has it.
  Edition.Rules.PackForms = {"СЗВ-6-2", "СЗВ-6-1"};
  Edition.Rules.PackFormOtherKept = true;
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*View.Use, kind, code,
                            {.Pach = "00012",
                             .Kat = "НР",
                             .Frm = "СЗВ-6-4",
                             .God = "2012",
                             .Per = "12",
                             .Dgv = "трудовой"}));
  ListRead();
  // Writes every item followed by a semicolon, then a space and the current text. A new pack has
  // no form chosen, so its text ends with that space.
  const auto items = [](TFormKardJob &f) {
    std::string s;
    for (int i = 0; i < f.ComboBoxFr->count(); ++i)
      s += QtToCp(f.ComboBoxFr->itemText(i)) + ";";
    return s + " " + QtToCp(f.ComboBoxFr->currentText());
  };
  std::vector<std::string> seen;
  // Queues a single visit that is cancelled, so it must be called again before each opening of the
  // dialog.
  const auto look = [&] {
    User().In("FormKardJob").Then([&](QDialog *d) {
      seen.push_back(items(Job(d)));
      ClickButton(d, "BitBtnCancel");
    });
  };
  look();
  View.RowSelect(0);
  View.CardEdit();
  look();
  View.CardAdd();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"СЗВ-6-2;СЗВ-6-1;СЗВ-6-4; СЗВ-6-4", "СЗВ-6-2;СЗВ-6-1; "}));
  EXPECT_EQ(Value(code, "ФРМ"), "СЗВ-6-4");
}

// A stored corrective pack opened again: the previous report's percentages stay as stored
// (the type's rules recompute those of the current page only).
TEST_F(KardJobTest, TheStoredPercentagesOfThePreviousReportStay) {
  Edition.BooksLoad(true);
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*View.Use, kind, code,
                            {.Pach = "00012",
                             .Kat = "НР",
                             .Frm = "СЗВ-6-1",
                             .Svd = "корректирующие",
                             .God = "2012",
                             .Per = "12"}));
  // The stored percentages deliberately disagree with their sums. 50.00 of 200.00 would be 25 but
  // 10 is stored and must stay; 50.00 of 100.00 is 50 but 1 is stored and must be replaced when
  // the dialog opens.
  for (const auto &[key, value] :
       {std::pair{"ыСН", "200.00"}, std::pair{"ыСУ", "50.00"}, std::pair{"ыПС", "10.000000000000"},
        std::pair{"СН", "100.00"}, std::pair{"СУ", "50.00"}, std::pair{"ПС", "1.000000000000"}})
    ASSERT_TRUE(View.Use->CardValueUpdate(0, code, key, value));
  ListRead();
  View.RowSelect(0);
  std::string old, current;
  User().In("FormKardJob").Then([&](QDialog *d) {
    old = TextOf(Job(d).Pages[1].Edits["ПС"]);
    current = TextOf(Job(d).Pages[0].Edits["ПС"]);
    ClickButton(d, "BitBtnCancel");
  });
  View.CardEdit();
  EXPECT_EQ(old, "10.000000000000");
  EXPECT_EQ(current, "50.000000000000");
}

// Adds one pack, 00012, already selected in the list and with a person file beside the register,
// for the tests that renumber or delete it.
class KardRenumberTest : public KardJobTest {
protected:
  std::string Code;
  void SetUp() override {
    KardJobTest::SetUp();
    Edition.BooksLoad(true);
    Code = RegisterPackAdd(*View.Use, "00012");
    ASSERT_FALSE(Code.empty());
    ASSERT_TRUE(View.Use->CardValueUpdate(0, Code, "СВД", "корректирующие"));
    // Plain text is enough, as these tests only compare the bytes to see whether the file was
    // moved, kept or replaced.
    FileBytesWrite(Edition.PathJob() + "00012Spis.LXB", "cards of 12");
    ListRead();
    View.RowSelect(0);
  }
};

// The typed 13 is padded to five digits, in the record and in the file name alike. The unchanged
// bytes show that the file was renamed and not created anew.
TEST_F(KardRenumberTest, ANewNumberMovesThePersonFile) {
  User().In("FormKardJob").Then([](QDialog *d) {
    TextSet(Job(d).EditPach, "13");
    ClickButton(d, "BitBtnOK");
  });
  View.CardEdit();
  EXPECT_EQ(Value(Code, "ПАЧ"), "00013");
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "00012Spis.LXB"));
  EXPECT_EQ(FileBytes(Edition.PathJob() + "00013Spis.LXB"), "cards of 12");
}

TEST_F(KardRenumberTest, WithoutAPersonFileTheRecordChangesAlone) {
  // With no file to move, the renumbering must go through without any message and must not create
  // a file under the new number.
  ASSERT_TRUE(OsFileDelete(Edition.PathJob() + "00012Spis.LXB"));
  User().In("FormKardJob").Then([](QDialog *d) {
    TextSet(Job(d).EditPach, "13");
    ClickButton(d, "BitBtnOK");
  });
  View.CardEdit();
  EXPECT_EQ(Value(Code, "ПАЧ"), "00013");
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "00013Spis.LXB"));
}

TEST_F(KardRenumberTest, APackAnotherUserEditsIsNotDeletedAndItsFileIsNotAskedFor) {
  // This value marks the card as being edited by someone else. Only one box is scripted: the
  // refusal comes instead of the deletion questions, and the card and file both stay.
  ASSERT_TRUE(View.Use->CardValueUpdate(0, Code, "И", "1"));
  std::string refusal;
  User().In("Внимание").Then([&](QDialog *b) {
    refusal = BoxText(b);
    b->done(mrOK);
  });
  View.CardDelete();
  EXPECT_NE(refusal.find("исправляется другим пользователем"), std::string::npos) << refusal;
  EXPECT_TRUE(View.Use->CardExists(0, Code));
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "00012Spis.LXB"));
}

TEST_F(KardRenumberTest, ANumberWhosePersonFileExistsIsRefusedAndNothingIsDeleted) {
  // The file has no record in the register, so checking the register alone would not reveal the
  // clash. Moving 00012 onto it would lose its cards.
  FileBytesWrite(Edition.PathJob() + "00013Spis.LXB", "an orphan's cards");
  std::string box;
  User().In("FormKardJob").Then([&](QDialog *d) {
    TextSet(Job(d).EditPach, "13");
    // The refusal appears while the dialog is still open, so its step is queued inside the
    // dialog's step and the dialog has to be cancelled afterwards.
    User().In("Внимание!").Then([&](QDialog *b) {
      box = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(d, "BitBtnOK");
    EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
    ClickButton(d, "BitBtnCancel");
  });
  View.CardEdit();
  EXPECT_NE(box.find("00013Spis.LXB"), std::string::npos) << box;
  EXPECT_EQ(Value(Code, "ПАЧ"), "00012");
  EXPECT_EQ(FileBytes(Edition.PathJob() + "00012Spis.LXB"), "cards of 12");
  EXPECT_EQ(FileBytes(Edition.PathJob() + "00013Spis.LXB"), "an orphan's cards");
}

TEST_F(KardRenumberTest, APersonFileAnotherUserHoldsKeepsThePacksOldNumber) {
  TLxFile held;
  held.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
  // The file stays open during the whole edit, which makes the rename fail, and it is closed only
  // after CardEdit returns.
  held.Open();
  ASSERT_TRUE(held.Opened());
  std::string box;
  User().In("FormKardJob").Then([&](QDialog *d) {
    TextSet(Job(d).EditPach, "13");
    ClickButton(d, "BitBtnOK");
  });
  // Here the box comes after the dialog has accepted the number and closed, so its step follows
  // the dialog's step and no Cancel is needed. The record must keep 00012, or it would point at a
  // file that does not exist.
  User().In("Внимание").Then([&](QDialog *b) {
    box = BoxText(b);
    b->done(mrOK);
  });
  View.CardEdit();
  held.Close();
  EXPECT_EQ(box, "\rОшибка переименования файла:\r\"00012Spis.LXB\" в \"00013Spis.LXB\"!\r");
  EXPECT_EQ(Value(Code, "ПАЧ"), "00012");
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "00012Spis.LXB"));
}

TEST_F(KardRenumberTest, ADeletedPacksPersonFileGoesOnlyWhenTheUserSaysSo) {
  // The order matters: the refusal leaves the person file in place for the second pass, which only
  // has to add the deleted record again under a new code.
  for (const int answer : {mrNo, mrYes}) {
    if (answer == mrYes) {
      Code = RegisterPackAdd(*View.Use, "00012");
      ListRead();
      View.RowSelect(0);
    }
    User().In("Внимание").Answer(mrYes);  // delete the pack
    User().In("Внимание").Answer(answer); // and its file?
    View.CardDelete();
    EXPECT_FALSE(View.Use->CardExists(0, Code));
    // The card goes in both passes, while the file remains exactly when the second answer was No.
    EXPECT_EQ(OsFileExists(Edition.PathJob() + "00012Spis.LXB"), answer == mrNo);
  }
}

} // namespace
} // namespace pfrlegacy::test
