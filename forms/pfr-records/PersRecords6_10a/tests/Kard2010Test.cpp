// PersRecords6_10a's packs register where it differs from the legacy packs': a pack added by
// five fields, the list of 14 columns with a pack without type shown as initial, the editor's
// 2010 checks and fields, the copy and the split of initial packs only with the type their new
// packs get, and the two questions worded as the 2010 form words them.
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr-records/PersRecords6_10a/Moves2010.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "testkit/TestKit.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <map>

namespace persrecords6_10a {
namespace {

using namespace pfrlegacy;
using pfrlegacy::test::BoxText;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;

class Kard2010Test : public pfrlegacy::test::WindowTest {
protected:
  TWindowEdition Edition;
  std::unique_ptr<TFormKard> Window;
  std::vector<std::string> Asked;

  void SetUp() override {
    Edition.Values.ReportYearSet("2011");
    Edition.Values.ReportPeriodSet("6");
    Window = std::make_unique<TFormKard>(Edition, nullptr, KardWindow2010());
    Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  }
  TKardUse &Kard() { return *Window->View->Use; }
  // A pack of category НР with its type and person count; its code.
  std::string Pack(const std::string &Number, const std::string &Svd, bool Debt = false,
                   const std::string &Count = "1", const std::string &Form = "СЗВ-6-1") {
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(
        PackRecordAdd(Kard(), kind, code, {.Pach = Number, .Kat = "НР", .Frm = Form, .Debt = Debt}))
        << Number;
    if (!Svd.empty()) { // a text the register may not know, as stored
      EXPECT_TRUE(Kard().CardValueUpdate(0, code, "СВД", Svd));
    }
    EXPECT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", Count));
    return code;
  }
  std::string Value(const std::string &Code, const char *Key) {
    std::string v;
    Kard().CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  void Persons(const std::string &Number, int Count) {
    std::vector<TCardItems> cards(size_t(Count), TCardItems{{"ФАМ", "ИВАНОВ"}});
    TSpisUse use;
    use.FileNameSet(Edition.PathJob() + Number + "Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(use, cards);
  }
  // The next box: its text kept, answered with Result.
  void Box(int Result) {
    User().Then([this, Result](QDialog *d) {
      Asked.push_back(BoxText(d));
      d->done(Result);
    });
  }
  // The listed pack as the register's commands take it.
  TPackSource Source(const std::string &Code) {
    ListRead();
    TPackSource s;
    const int row = Window->View->ItemCode.EntryFind(0, Code);
    s.Code = Code;
    s.PackNumber = Window->View->Cell(Kard2010ColPack, row);
    s.Form = StrTrim(Window->View->Cell(KardColForm, row));
    s.Category = Window->View->Cell(KardColCategory, row);
    s.KindCell = Window->View->Cell(KardColKind, row);
    s.Debt = !StrTrim(Window->View->Cell(Kard2010ColDebt, row)).empty();
    return s;
  }
  void ListRead() {
    Kard().StampSeen.Clear();
    ASSERT_TRUE(Window->ListReload());
  }
};

// PersRecords6_10a: ПАЧ, КАТ, ФРМ, СВД and Долг tell packs apart; neither a year nor a period
// is needed, and the record holds neither them nor a contract.
TEST_F(Kard2010Test, APackIsAddedByFiveFieldsWithoutYearOrPeriod) {
  int32_t kind = -1;
  std::string first, second, debt;
  EXPECT_TRUE(PackRecordAdd(Kard(), kind, first,
                            {.Pach = "00001", .Kat = "НР", .Frm = "СЗВ-6-1", .Svd = "исходные"}));
  EXPECT_EQ(Value(first, "ГОД"), "<none>");
  EXPECT_EQ(Value(first, "ПЕР"), "<none>");
  EXPECT_EQ(Value(first, "ДГВ"), "<none>");
  EXPECT_EQ(Value(first, "СВД"), "исходные");
  // Another year does not make another pack; the debt mark does.
  EXPECT_FALSE(PackRecordAdd(Kard(), kind, second,
                             {.Pach = "00001",
                              .Kat = "НР",
                              .Frm = "СЗВ-6-1",
                              .Svd = "исходные",
                              .God = "2012",
                              .Per = "3"}));
  EXPECT_TRUE(PackRecordAdd(
      Kard(), kind, debt,
      {.Pach = "00001", .Kat = "НР", .Frm = "СЗВ-6-1", .Svd = "исходные", .Debt = true}));
  EXPECT_EQ(Value(debt, "Долг"), "1");
  EXPECT_FALSE(PackRecordAdd(Kard(), kind, second, {.Pach = "00002", .Kat = "НР"}));
  // The catalogue: the header, the count, year and period, twenty sums and their old twins.
  std::vector<std::string> keys;
  for (const TPackField &f : PackFields2010())
    keys.push_back(f.Key);
  ASSERT_EQ(keys.size(), 53u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 14),
            (std::vector<std::string>{"ПАЧ", "КАТ", "ФРМ", "СВД", "Долг", "НПП", "СНЧ", "СУП",
                                      "ННЧ", "НУП", "КОЛ", "ГОД", "ПЕР", "СН"}));
  EXPECT_EQ(keys[32], "ОНп");
  EXPECT_EQ(keys.back(), "ыОНп");
}

// PersRecords6_10a: the list has 14 columns, "Пачка" at 11 and "долг" at 12; a pack without
// type is initial (0, "ИСХ") though counted in neither total, a type of another case fills
// none of the three cells.
TEST_F(Kard2010Test, TheListsColumnsAndAPackWithoutType) {
  const std::string none = Pack("00001", ""), initial = Pack("00002", "исходные"),
                    corr = Pack("00003", "корректирующие"), cancel = Pack("00004", "отменяющие"),
                    odd = Pack("00005", "Исходные"), debt = Pack("Dolg1", "", true);
  ListRead();
  TKardView &v = *Window->View;
  ASSERT_NE(v.ColumnGet(13), nullptr);
  EXPECT_EQ(v.ColumnGet(14), nullptr);
  EXPECT_EQ(v.ColumnGet(Kard2010ColPack)->HeaderText, "Пачка");
  EXPECT_EQ(v.ColumnGet(Kard2010ColDebt)->HeaderText, "долг");
  EXPECT_EQ(v.ColumnGet(6)->HeaderText, "Стр.н");
  const struct {
    const std::string &Code;
    const char *Kind, *Initial, *Corrective, *Shown;
  } rows[] = {{none, "0", " ", " ", "ИСХ"}, {initial, "0", "1", " ", "ИСХ"},
              {corr, "1", " ", "1", "КОР"}, {cancel, "2", " ", "1", "ОТМ"},
              {odd, "", "", "", "ИСХ"},     {debt, "0", " ", " ", "ИСХ"}};
  for (const auto &r : rows) {
    const int row = v.ItemCode.EntryFind(0, r.Code);
    EXPECT_EQ(v.Cell(KardColKind, row), r.Kind) << r.Code;
    EXPECT_EQ(v.Cell(Kard2010ColInitial, row), r.Initial) << r.Code;
    EXPECT_EQ(v.Cell(Kard2010ColCorrective, row), r.Corrective) << r.Code;
    std::string shown;
    v.CellTextGet(KardColKind, row, shown, "");
    EXPECT_EQ(shown, r.Shown) << r.Code;
  }
  EXPECT_EQ(v.Cell(Kard2010ColDebt, v.ItemCode.EntryFind(0, debt)), "1");
  EXPECT_EQ(StrTrim(v.TotalGet(Kard2010ColInitial)), "1");
  EXPECT_EQ(StrTrim(v.TotalGet(Kard2010ColCorrective)), "2");
  EXPECT_EQ(Edition.Values.DebtPackNumberMax, "1");
  EXPECT_EQ(Edition.Values.PackNumberMax, "5");
}

// PersRecords6_10a's header checks: a debt pack or one without type passes, no year above
// 2013, no form and no form-for-the-year check; the half-years of 2010 and the years and
// periods before the report's bind corrective and cancelling packs only; the cancelling
// pack's box has no "только".
TEST_F(Kard2010Test, TheHeaderChecksOf2010) {
  const std::string taken = Pack("00009", "исходные");
  const TCategoryValid valid = [](const std::string &, const std::string &Category) {
    return Category != "ЖЖ";
  };
  const TPackHeader debt = {.Debt = true,
                            .PackNumber = "Dolg1",
                            .Year = "2011",
                            .Category = "НР",
                            .Form = "СЗВ-6-1",
                            .Period = 6};
  const auto with = [&](auto Change) {
    TPackHeader h = debt;
    h.Debt = false;
    h.PackNumber = "00001";
    Change(h);
    return h;
  };
  const struct {
    const char *Name;
    TPackHeader Header;
    int No;
    std::string Focus, Text;
  } cases[] = {
      {"debt without type", debt, 0, "", ""},
      {"without type, no form", with([](TPackHeader &h) { h.Form.clear(); }), 0, "", ""},
      {"initial of 2010's first quarter",
       with([](TPackHeader &h) { h.InfoType = "исходные", h.Year = "2010", h.Period = 3; }), 0, "",
       ""},
      {"number 0", with([](TPackHeader &h) { h.PackNumber = "00000"; }), 1, "EditPach", ""},
      {"taken", with([](TPackHeader &h) { h.PackNumber = "00009"; }), 2, "EditPach", ""},
      {"2009", with([](TPackHeader &h) { h.Year = "2009"; }), 3, "EditYear", ""},
      {"no category", with([](TPackHeader &h) { h.Category.clear(); }), 4, "ButtonKt", ""},
      {"category of no year", with([](TPackHeader &h) { h.Category = "ЖЖ"; }), 5, "", ""},
      {"no period", with([](TPackHeader &h) { h.Period = 0; }), 6, "CheckBox3", ""},
      {"corrective after the report's year",
       with([](TPackHeader &h) { h.InfoType = "корректирующие", h.Year = "2013"; }), 8, "EditYear",
       ""},
      {"corrective of the report's period",
       with([](TPackHeader &h) { h.InfoType = "корректирующие"; }), 9, "CheckBox6", ""},
      {"corrective of 2010's nine months",
       with([](TPackHeader &h) { h.InfoType = "корректирующие", h.Year = "2010", h.Period = 9; }),
       10, "CheckBox12", ""},
      {"cancelling SZV-6-1",
       with([](TPackHeader &h) { h.InfoType = "отменяющие", h.Year = "2010", h.Period = 12; }), 11,
       "ComboBoxFr", "\rДля \"Отменяющих\" сведений\r\"Тип формы\" должен быть \"СЗВ-6-2\"!\r"},
      {"cancelling SZV-6-2", with([](TPackHeader &h) {
         h.InfoType = "отменяющие", h.Year = "2010", h.Period = 12, h.Form = "СЗВ-6-2";
       }),
       0, "", ""},
  };
  for (const auto &c : cases) {
    const TPackCheckFailure f = PackHeaderCheck2010(c.Header, Edition, Kard(), valid);
    EXPECT_EQ(f.No, c.No) << c.Name << ": " << f.Text;
    EXPECT_EQ(f.Focus, c.Focus) << c.Name;
    if (!c.Text.empty()) {
      EXPECT_EQ(f.Text, c.Text) << c.Name;
    }
  }
  EXPECT_FALSE(taken.empty());
}

// PersRecords6_10a's editor in the mode "ФЛ / ИП за себя": a category other than "ФЛ" is asked
// about, and "Вернуться" keeps the editor with the focus where it was and the pack number
// normalised all the same.
TEST_F(Kard2010Test, TheSelfModesCategoryQuestionKeepsTheFocus) {
  struct TSelfEdition : TWindowEdition {
    bool SelfMode() const override { return true; }
  } self;
  self.Values.ReportYearSet("2011");
  self.Values.ReportPeriodSet("12");
  TFormKardJob2010 editor(self);
  editor.Use = &Kard();
  editor.EditKt->setText(QStringLiteral("НР"));
  editor.EditPach->setText(QStringLiteral(" 1"));
  editor.EditYear->setText(QStringLiteral("2011"));
  editor.PeriodTick(12);
  editor.EditPach->setFocus();
  Box(mrOK);
  EXPECT_FALSE(editor.PackCheck());
  EXPECT_EQ(editor.focusWidget(), editor.EditPach);
  EXPECT_EQ(QtToCp(editor.EditPach->text()), "00001");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], "\rЕсли режим отчетности \"ФЛ / ИП за себя\",\rто и категория должна бы "
                      "быть \"ФЛ\".\r\rУточните и исправьте при необходимости.\r");
}

// PersRecords6_10a's editor: a category the book does not know in the year is refused with the
// focus left where it was.
TEST_F(Kard2010Test, ACategoryOfNoYearLeavesTheFocusWhereItWas) {
  Pack("00009", "исходные");
  Edition.BooksLoad(false);
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  editor.EditKt->setText(QStringLiteral("НР"));
  editor.EditPach->setText(QStringLiteral("00001"));
  editor.EditYear->setText(QStringLiteral("2011"));
  editor.PeriodTick(3);
  editor.BitBtnOK->setFocus();
  Box(mrOK); // the book's module is missing
  Box(mrOK);
  EXPECT_FALSE(editor.PackCheck());
  EXPECT_EQ(editor.focusWidget(), editor.BitBtnOK);
  ASSERT_EQ(Asked.size(), 2u);
  EXPECT_EQ(Asked[1], "\rВыбранная категория плательщика (НР)\rВ 2011 году не действует!\r");
}

// PersRecords6_10a's editor: neither "Тип договора" nor "РНР в корр.период", the income sums
// or the payments' debts are shown or written.
TEST_F(Kard2010Test, TheEditorHasNoContractNorCorrectedRegistrationNumber) {
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  for (QWidget *w :
       {static_cast<QWidget *>(editor.ComboBoxDg), static_cast<QWidget *>(editor.EditRNRcorr),
        static_cast<QWidget *>(editor.LabelDgv), static_cast<QWidget *>(editor.LabelRNR)})
    EXPECT_TRUE(w->isHidden()) << QtToCp(w->objectName());
  for (QWidget *w : {static_cast<QWidget *>(editor.EditPachSum),
                     static_cast<QWidget *>(editor.Pages[0].Edits["дСп"]),
                     static_cast<QWidget *>(editor.Pages[1].Edits["дНп"])})
    EXPECT_TRUE(w->isHidden()) << QtToCp(w->objectName());
  // Nor the incomes' heads.
  for (const char *head : {"LabelChK", "LabelChKAll", "LabelChKStd", "LabelChKUxx"})
    EXPECT_TRUE(ChildNamed(&editor, head)->isHidden()) << head;
  TLxBase record;
  record.ItemsClear();
  const char *const lacking[] = {"ДГВ", "РНРкп", "ЧК", "дСп", "ыдНп"};
  for (const char *key : lacking)
    record.FieldSet(key, "1");
  editor.RecordToForm(record);
  editor.ComboBoxDg->setCurrentIndex(1);
  editor.EditRNRcorr->setText(QStringLiteral("1"));
  editor.FormToRecord(record);
  for (const char *key : lacking)
    EXPECT_EQ(record.FieldGet(key, "<none>"), "<none>") << key;
  EXPECT_EQ(record.FieldGet("ПАЧ", ""), "00001");
  // Its checks are the 2010 ones: a pack without type is refused for its year, not its type.
  EXPECT_FALSE(Pack("00009", "исходные").empty());
  const TPackCheckFailure f = editor.HeaderCheck({.PackNumber = "00001", .Year = "2009"});
  EXPECT_EQ(f.Focus, "EditYear") << f.Text;
}

// The editor writes the pack's four totals with two decimals, an empty one as "0.00": a pack
// added before its person list was opened once stored no totals at all.
TEST_F(Kard2010Test, ThePackTotalsAreWrittenWithTwoDecimalsAnEmptyOneAsZero) {
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  TLxBase record;
  record.ItemsClear();
  editor.RecordToForm(record);
  EXPECT_EQ(QtToCp(editor.EditPachSN->text()), "");
  const std::pair<QLineEdit *, const char *> typed[] = {{editor.EditPachSN, "12.5"},
                                                        {editor.EditPachSU, " 7 "},
                                                        {editor.EditPachNN, ""},
                                                        {editor.EditPachNU, "   "}};
  for (const auto &[edit, text] : typed)
    edit->setText(CpToQt(text));
  editor.FormToRecord(record);
  std::string stored;
  for (const char *key : {"СНЧ", "СУП", "ННЧ", "НУП"})
    stored += record.FieldGet(key, "<none>") + " ";
  EXPECT_EQ(stored, "12.50 7.00 0.00 0.00 ");
}

// The information type opens or closes the period's boxes and year; their group stays enabled,
// its caption naming the type.
TEST_F(Kard2010Test, TheTypeClosesThePeriodBoxesAndYearNotTheirGroup) {
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  TLxBase record;
  record.ItemsClear();
  editor.RecordToForm(record);
  const auto seen = [&] {
    std::string s = QtToCp(editor.GroupBoxPeriod->title()) + "|" +
                    (editor.GroupBoxPeriod->isEnabled() ? "group" : "-");
    for (QWidget *w : {static_cast<QWidget *>(editor.CheckBoxPeriod[0]),
                       static_cast<QWidget *>(editor.CheckBoxPeriod[3]),
                       static_cast<QWidget *>(editor.EditYear)})
      s += w->isEnabled() ? " on" : " off";
    return s;
  };
  EXPECT_EQ(seen(), " Исходные сведения за период |group off off off");
  editor.ComboBoxSv->setCurrentIndex(1);
  EXPECT_EQ(seen(), " Корректирующие сведения за период |group on on on");
  editor.ComboBoxSv->setCurrentIndex(0);
  EXPECT_EQ(seen(), " Исходные сведения за период |group off off off");
}

// PersRecords6_10a's editor names its header controls as the family does: the pack totals
// EditPachSN .. EditPachNU, and the labels a debt pack greys with their edits.
TEST_F(Kard2010Test, TheHeaderControlsCarryTheirNamesAndADebtPackGreysItsLabels) {
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  const std::pair<const char *, QWidget *> named[] = {
      {"EditPachSN", editor.EditPachSN},   {"EditPachSU", editor.EditPachSU},
      {"EditPachNN", editor.EditPachNN},   {"EditPachNU", editor.EditPachNU},
      {"EditPachSum", editor.EditPachSum}, {"LabelPach", editor.LabelPach},
      {"LabelSv", editor.LabelSv}};
  for (const auto &[name, widget] : named)
    EXPECT_EQ(editor.findChild<QWidget *>(QString::fromLatin1(name)), widget) << name;
  editor.CheckBoxDolg->click();
  ASSERT_TRUE(editor.CheckBoxDolg->isChecked());
  for (const char *name : {"LabelPach", "EditPach", "LabelSv", "ComboBoxSv"}) {
    auto *w = editor.findChild<QWidget *>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_FALSE(w->isEnabled()) << name;
  }
}

// Every sum of both pages shows a whole amount where the editor opens: the eleven columns of a
// page once left each sum some 35 pixels, "3000.00" cut.
TEST_F(Kard2010Test, EverySumShowsAWholeAmount) {
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  int sums = 0;
  std::vector<std::string> cut;
  User().In("FormKardJob").Then([&sums, &cut](QDialog *d) {
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
      if (e->parentWidget()->objectName().startsWith(QStringLiteral("PanelSums")) &&
          !e->isHidden()) {
        e->setText(QStringLiteral("99999999.99"));
        ++sums;
      }
    auto *pages = d->findChild<QTabWidget *>(QStringLiteral("PageControl"));
    for (int i = 0; pages && i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      QApplication::processEvents();
      for (const std::string &c : CutEdits(d))
        if (c.find("99999999.99") != std::string::npos)
          cut.push_back(c);
    }
    d->done(mrCancel);
  });
  UiModalShow(&editor);
  EXPECT_GT(sums, 0);
  EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << cut.front();
}

// The editor without the hidden edits still shows each sums group's caption whole, and the
// pack's totals under their heads.
TEST_F(Kard2010Test, TheSumsGroupsCaptionsStandWhole) {
  TFormKardJob2010 editor(Edition);
  editor.Use = &Kard();
  std::vector<std::string> seen;
  std::map<std::string, int> at;
  User().In("FormKardJob").Then([&seen, &at, &editor](QDialog *d) {
    // The pack's totals: accrued and paid under their heads.
    for (const char *name : {"LabelAccrued", "LabelPaid"})
      if (auto *l = d->findChild<QLabel *>(QString::fromLatin1(name)); l && l->isVisible())
        at[QtToCp(l->text())] = l->geometry().center().x();
    at["accrued edit"] = editor.EditPachSN->geometry().center().x();
    at["paid edit"] = editor.EditPachSU->geometry().center().x();
    for (QLabel *l : d->findChildren<QLabel *>())
      if (l->isVisible() && l->text().startsWith(QLatin1Char('&'))) {
        seen.push_back(QtToCp(l->text()));
        EXPECT_GE(l->width(), l->sizeHint().width()) << QtToCp(l->text());
      }
    d->done(mrCancel);
  });
  UiModalShow(&editor);
  EXPECT_EQ(seen.size(), 3u); // the three groups of the page shown
  EXPECT_EQ(at["Начислено"], at["accrued edit"]);
  EXPECT_EQ(at["Уплачено"], at["paid edit"]);
  EXPECT_NE(at["accrued edit"], at["paid edit"]);
}

// PersRecords6_10a: "Сохранить" takes a pack of any type but a debt pack; "Копировать" and
// "по 200" only a pack of initial information (or of none); a debt pack is copied, never split;
// a pack of the 2013 form SZV-6-4 (a saved one restored here) is none of these.
TEST_F(Kard2010Test, SaveTakesAnyTypeCopyAndSplitInitialPacksOnly) {
  const std::map<std::string, std::string> packs = {
      {"initial", Pack("00001", "исходные", false, "201")},
      {"none", Pack("00002", "", false, "201")},
      {"corrective", Pack("00003", "корректирующие", false, "201")},
      {"cancelling", Pack("00004", "отменяющие", false, "201", "СЗВ-6-2")},
      {"debt", Pack("Dolg1", "", true, "201")},
      {"2013 initial", Pack("00005", "исходные", false, "201", "СЗВ-6-4")},
      {"2013 corrective", Pack("00006", "корректирующие", false, "201", "СЗВ-6-4")}};
  std::map<std::string, std::string> seen;
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    for (const auto &[name, code] : packs) {
      w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
      w.View->SelectionUpdate();
      seen[name] = std::string(w.BitBtnCopy->isEnabled() ? "1" : "0") +
                   (w.BitBtnSplit200->isEnabled() ? "1" : "0") +
                   (w.BitBtnSave->isEnabled() ? "1" : "0");
    }
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  const std::map<std::string, std::string> expected = {
      {"initial", "111"}, {"none", "111"},         {"corrective", "001"},     {"cancelling", "001"},
      {"debt", "100"},    {"2013 initial", "000"}, {"2013 corrective", "000"}};
  EXPECT_EQ(seen, expected);
}

// Of the hidden pair of counts only "кор." sorts: a click on the head of "исх." leaves it unsorted.
TEST_F(Kard2010Test, OnlyTheCorrectiveCountOfTheHiddenPairSorts) {
  Pack("00001", "исходные");
  Pack("00002", "корректирующие");
  ListRead();
  TKardView &v = *Window->View;
  std::vector<std::string> seen;
  for (int col = 0; v.ColumnGet(col); ++col) {
    const std::string head = v.ColumnGet(col)->HeaderText;
    if (head != "исх." && head != "кор.")
      continue;
    v.HeaderSectionClick(col);
    seen.push_back(head +
                   (v.ColumnGet(col)->SortOrder == TLxSortOrder::None ? " none" : " sorted"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"исх. none", "кор. sorted"}));
}

// PersRecords6_10a: the pack column sorts on a click only (ascending, then unsorted again); the
// list does not start sorted by it, so packs of one category and type stand as stored.
TEST_F(Kard2010Test, ThePackColumnSortsOnAClickOnly) {
  Pack("00002", "исходные");
  Pack("00001", "исходные");
  ListRead();
  TKardView &v = *Window->View;
  const auto order = [&v] {
    std::string packs;
    for (int line = 0; line < 2; ++line)
      packs += v.Cell(Kard2010ColPack, v.RowOfLine(line)) + " ";
    return packs +
           (v.ColumnGet(Kard2010ColPack)->SortOrder == TLxSortOrder::None ? "none" : "sorted");
  };
  std::vector<std::string> seen = {order()};
  for (int click = 0; click < 2; ++click) {
    v.HeaderSectionClick(Kard2010ColPack);
    seen.push_back(order());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"00002 00001 none", "00001 00002 sorted",
                                            "00002 00001 none"}));
}

// PersRecords6_10a: the list opens in file order; the category and the corrective count sort
// ascending at each click on their heads, and stay sorted at a second one.
TEST_F(Kard2010Test, TheListOpensUnsortedAndItsAscendingColumnsSortOnAClick) {
  const std::string first = Pack("00001", "корректирующие");
  ASSERT_TRUE(Kard().CardValueUpdate(0, first, "КАТ", "ХО"));
  const std::string second = Pack("00002", "исходные");
  ASSERT_TRUE(Kard().CardValueUpdate(0, second, "КАТ", "АСБ"));
  ListRead();
  const auto order = [this] {
    std::string packs;
    for (int line = 0; line < 2; ++line)
      packs += Window->View->Cell(Kard2010ColPack, Window->View->RowOfLine(line)) + " ";
    return packs;
  };
  std::string sorted;
  for (int col = 0; col <= 13; ++col)
    if (Window->View->ColumnGet(col)->SortOrder != TLxSortOrder::None)
      sorted += StrOfInt(col) + " ";
  EXPECT_EQ(sorted, "");
  EXPECT_EQ(order(), "00001 00002 ");
  for (int col : {int(KardColCategory), int(Kard2010ColCorrective)}) {
    Window = std::make_unique<TFormKard>(Edition, nullptr, KardWindow2010());
    Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
    ListRead();
    std::vector<std::string> seen;
    for (int click = 0; click < 2; ++click) {
      Window->View->HeaderSectionClick(col);
      seen.push_back(order());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00002 00001 ", "00002 00001 "})) << col;
  }
}

// PersRecords6_10a: a copy the user declines still recounts every pack from its persons.
TEST_F(Kard2010Test, ADeclinedCopyRecountsThePacks) {
  const std::string code = Pack("00001", "исходные", false, "5");
  Persons("00001", 2);
  ListRead();
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
    w.View->SelectionUpdate();
    Box(mrCancel); // "Выполнить копирование пачки ...?"
    User().Then([](QDialog *l) { EXPECT_EQ(QtToCp(l->objectName()), "FormSpis"); });
    ClickButton(d, "BitBtnCopy");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Value(code, "КОЛ"), "2");
}

// PersRecords6_10a: a copy's new pack is initial from an initial pack, without type from one
// without type or a debt pack, corrective from a cancelling pack; the question has no line
// break before "в новую пачку?".
TEST_F(Kard2010Test, ACopyTakesTheTypeOfItsSource) {
  const struct {
    const char *Number, *Svd;
    bool Debt;
    const char *Made, *Type;
  } cases[] = {{"00001", "исходные", false, "00002", "исходные"},
               {"00011", "", false, "00012", "<none>"},
               {"Dolg1", "", true, "Dolg2", "<none>"},
               {"00021", "отменяющие", false, "00022", "корректирующие"}};
  for (const auto &c : cases) {
    const std::string code = Pack(c.Number, c.Svd, c.Debt);
    Persons(c.Number, 1);
    ListRead();
    Box(mrOK);
    Box(mrOK);
    std::string made;
    ASSERT_TRUE(PackCopy(Kard(), Edition, Source(code), made, PackKind2010())) << c.Number;
    EXPECT_EQ(made, c.Made);
    std::string copy;
    ASSERT_TRUE(Kard().CodeOfValueDefFind(0, "ПАЧ", made, "", copy));
    EXPECT_EQ(Value(copy, "СВД"), c.Type) << c.Number;
    EXPECT_EQ(Value(copy, "Долг"), c.Debt ? "1" : "<none>") << c.Number;
    EXPECT_TRUE(OsFileExists(Edition.PathJob() + made + "Spis.LXB"));
    ListRead();
  }
  ASSERT_FALSE(Asked.empty());
  EXPECT_EQ(Asked[0], "\rВыполнить копирование пачки (00001) в новую пачку?\r");
}

// PersRecords6_10a: the packs split off a corrective pack are corrective, those of a pack
// without type have none.
TEST_F(Kard2010Test, ASplitTakesTheTypeOfItsSource) {
  const struct {
    const char *Number, *Svd, *Type;
  } cases[] = {{"00001", "корректирующие", "корректирующие"}, {"00011", "", "<none>"}};
  for (const auto &c : cases) {
    const std::string code = Pack(c.Number, c.Svd, false, "201");
    Persons(c.Number, 201);
    std::vector<std::string> made;
    ASSERT_TRUE(PackSplit(Kard(), Edition, Source(code), made, PackKind2010())) << c.Number;
    ASSERT_EQ(made.size(), 1u);
    std::string split;
    ASSERT_TRUE(Kard().CodeOfValueDefFind(0, "ПАЧ", made[0], "", split));
    EXPECT_EQ(Value(split, "СВД"), c.Type) << c.Number;
    ListRead();
  }
}

// PersRecords6_10a: a pack whose every card is an unpaid debt is offered whole as the debt
// pack, the question on one line after "Изменить тип формы пачки на".
TEST_F(Kard2010Test, TheWholeDebtPacksQuestion) {
  const std::string code = Pack("00002", "исходные");
  TSpisUse use;
  use.FileNameSet(Edition.PathJob() + "00002Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(use, {{{"ФАМ", "ИВАНОВ"}, {"ДСЧ", "100.00"}}});
  Box(mrCancel);
  std::string number;
  const pfrpacks::TPackMoveRow &row = PackMoveRows2010()[1];
  ASSERT_EQ(row.Move, pfrpacks::TPackMove::Debt);
  EXPECT_EQ(pfrpacks::PackMoveRun(Kard(), Edition, Source(code), row, nullptr, number),
            pfrpacks::TPackMoved::Nothing);
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], "\rВсе карточки текущей пачки (00002)\rподходят для пачки \"Неоплаченные "
                      "долги\".\r\rИзменить тип формы пачки на \"Неоплаченные долги\"?\r");
}

// PersRecords6_10a: a pack without cards is offered whole by both moves, as one of fit cards
// only; turned into the debt pack, its person file's rename is logged.
TEST_F(Kard2010Test, AnEmptyPackIsOfferedWholeByBothMoves) {
  const std::string code = Pack("00002", "исходные", false, "0");
  Persons("00002", 0);
  const std::vector<pfrpacks::TPackMoveRow> &rows = PackMoveRows2010();
  ASSERT_EQ(rows.size(), 2u);
  for (const pfrpacks::TPackMoveRow &row : rows) {
    Box(mrCancel);
    std::string number;
    EXPECT_EQ(pfrpacks::PackMoveRun(Kard(), Edition, Source(code), row, nullptr, number),
              pfrpacks::TPackMoved::Nothing)
        << row.Button;
  }
  EXPECT_EQ(Asked, (std::vector<std::string>{
                       "\rВсе карточки текущей пачки (00002)\rподходят для пачки СЗВ-6-2.\r\r"
                       "Изменить тип формы пачки на \"СЗВ-6-2\"?\r",
                       "\rВсе карточки текущей пачки (00002)\rподходят для пачки \"Неоплаченные "
                       "долги\".\r\rИзменить тип формы пачки на \"Неоплаченные долги\"?\r"}));

  TTempFolder logs;
  LogFileDefine(logs / "", "", 0, 0);
  LogFileEnable();
  Box(mrOK); // "Изменить"
  Box(mrOK); // "Тип формы пачки (00002) изменен ..."
  std::string number;
  EXPECT_EQ(pfrpacks::PackMoveRun(Kard(), Edition, Source(code), rows[1], nullptr, number),
            pfrpacks::TPackMoved::WholePack);
  LogFileDisable();
  EXPECT_EQ(number, "Dolg1");
  EXPECT_EQ(Value(code, "ПАЧ"), "Dolg1");
  std::string log;
  for (const std::string &f : OsFolderList(logs / "", false, true))
    log += FileBytes(logs / f);
  const std::string job = Edition.PathJob();
  EXPECT_NE(log.find("(0)  Переименование \"" + job + "00002Spis.LXB\" => \"" + job +
                     "Dolg1Spis.LXB\" выполнено\r"),
            std::string::npos)
      << log;
}

} // namespace
} // namespace persrecords6_10a
