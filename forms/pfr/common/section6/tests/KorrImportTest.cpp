// Section 6.6 of a person card: the row dialog with the period codes of its year, the rows by
// hand, and the import from the document's corrective packs and legacy packs with the duplicate
// question and the closing check.
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/CrimKorr.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace pfr::test {
namespace {

// The number in the editor and on the matching cards. Cards are told apart by it, not by the
// surname, which is the same on all of them.
const std::string Snils = "112-233-445 95";

// Joins one person card to both sources of corrections: the register of corrective packs and the
// legacy register. The helpers write packs to disk, and the import then reads them through the two
// windows.
class KorrImportTest : public TSection6Test {
protected:
  TCrimUse Use;
  std::unique_ptr<pfrlegacy::TFormKard> Kard = std::make_unique<pfrlegacy::TFormKard>(Edition);
  std::unique_ptr<TFormKrkt> Krkt = std::make_unique<TFormKrkt>(Edition);
  // Declared last and so destroyed first: the form points to Use, and Use points to both register
  // windows.
  std::unique_ptr<TFormCrimJob> Form;

  void SetUp() override {
    Kard->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
    Use.FileNameSet(Edition.PackFile("1"));
    Use.InfoType = 0;
    Use.PackYear = "2015";
    Use.PackPeriod = "06";
    // Plain pointers without ownership; a test may set one to null to stand for a missing
    // register.
    Use.VFormKard = Kard.get();
    Use.VFormKrkt = Krkt.get();
    Form = std::make_unique<TFormCrimJob>(Edition);
    Form->CardUse = &Use;
    Form->InfoTypeLock(0);
    TextSet(Form->EditSNILS, Snils);
  }
  // A corrective pack of the document with one card of Number and its additional accrual.
  void Corrective(const std::string &Pack, int32_t Type, const std::string &Year,
                  const std::string &Period, const std::string &Number, const std::string &Don) {
    RegisterPackAdd(*Krkt->View->Use, Pack, Type, Year, Period);
    // Ндо is the sum that the import brings into the row's third column.
    Cards(Pack, {{{"СНИЛС", Number}, {"ФАМ", "Петров"}, {"Ндо", Don}}});
  }
  // A legacy pack of the form with one person of Number and its two additional sums.
  void Legacy(const std::string &Pack, const std::string &Form, const std::string &Year,
              const std::string &Period, const std::string &Number, const std::string &Ins,
              const std::string &Fund) {
    int32_t kind = -1;
    std::string code;
    // A fatal assertion here leaves this helper, not the test that called it, so the test goes on
    // after the failure is recorded.
    ASSERT_TRUE(Kard->View->Use->BaseControl(true, true, true));
    ASSERT_TRUE(pfrlegacy::PackRecordAdd(*Kard->View->Use, kind, code,
                                         {.Pach = Pack,
                                          .Kat = "НР",
                                          .Frm = Form,
                                          .Svd = "исходные",
                                          .God = Year,
                                          .Per = Period,
                                          .Dgv = pfrlegacy::PackIsNova(Form) ? "трудовой" : ""}));
    // The person list of a legacy pack is a file of its own beside the register, named by the pack
    // number and "Spis". The form decides which class writes it.
    std::unique_ptr<pfrlegacy::TPackUse> use = pfrlegacy::PackUseMake(Form);
    use->FileNameSet(Edition.PathJob() + Pack + "Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(
        *use, {{{"СРН", Number}, {"ФАМ", "Петров"}, {"донС", Ins}, {"донН", Fund}}});
  }
  // To be called after the packs are written and before the import, because the windows do not
  // learn of records added straight to their bases.
  void Lists() {
    ASSERT_TRUE(Kard->ListReload());
    ASSERT_TRUE(Krkt->ListReload());
  }
  // The section's rows in the order the list shows them.
  std::vector<TRowStore::TRow> Rows() {
    std::vector<TRowStore::TRow> rows;
    // Order yields stored row numbers in display order, so the comparison does not depend on the
    // order in which rows were added.
    for (int row : Form->Korrs->Order())
      rows.push_back(Form->Korrs->Row(row));
    return rows;
  }
};

// 2015: the list of section 6.6 heads its columns as the card shows them, its sums right-aligned
// and never narrower than a seven-digit amount.
TEST_F(KorrImportTest, Calc2015TheCorrectionListsColumns) {
  // The columns form a linked list; walking it from its first item gives the headings from left to
  // right.
  std::vector<std::string> heads;
  std::vector<int> right;
  for (TLxColLiItem *c = Form->MasterKorr->ColLi->Columns.Next; c; c = c->Next) {
    heads.push_back(c->HeaderText);
    if (c->CellAlign == TLxAlign::Right) {
      right.push_back(c->Index);
      EXPECT_EQ(c->WidthKind, TLxWidthKind::WeightOverCaption) << c->HeaderText;
      EXPECT_EQ(c->Caption, " 0000000.00 ") << c->HeaderText;
    }
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"", "Год", "Период", "ОПС (с 2014 года)",
                                             "Страховая часть", "Накопительная часть", ""}));
  // Columns 3 to 5 are the three sums. Columns 0 and 6 have empty headings and do not align right.
  EXPECT_EQ(right, (std::vector<int>{3, 4, 5}));
}

// The year decides the codes offered: 1 and 2 for 2010, 1 to 4 for 2012, and 3, 6, 9, 0 for 2015
// and for a year of zero.
TEST_F(KorrImportTest, ThePeriodCodesFollowTheYearTyped) {
  TFormCrimKorr dialog;
  const auto items = [&dialog] {
    std::vector<std::string> list;
    // The first character of an item is its code; the rest of the text is not compared.
    for (int i = 0; i < dialog.ComboBoxPeriod->count(); ++i)
      list.push_back(QtToCp(dialog.ComboBoxPeriod->itemText(i)).substr(0, 1));
    return list;
  };
  TypeInto(&dialog, "EditYear", "2012");
  EXPECT_EQ(items(), (std::vector<std::string>{"1", "2", "3", "4"}));
  dialog.ComboBoxPeriod->setCurrentIndex(2);
  // The year counts by its value: a leading zero does not rebuild the list, so the chosen index
  // stays.
  TextSet(dialog.EditYear, "02012");
  EXPECT_EQ(dialog.ComboBoxPeriod->currentIndex(), 2) << "the same year keeps its period";
  TextSet(dialog.EditYear, "2015");
  EXPECT_EQ(dialog.ComboBoxPeriod->currentIndex(), -1) << "the chosen period is lost";
  EXPECT_EQ(items(), (std::vector<std::string>{"3", "6", "9", "0"}));
  TextSet(dialog.EditYear, "2010");
  EXPECT_EQ(items(), (std::vector<std::string>{"1", "2"}));
  TextSet(dialog.EditYear, "0");
  EXPECT_EQ(items(), (std::vector<std::string>{"3", "6", "9", "0"}));

  // The rows by hand: added through the dialog (its year written in full), deleted on consent.
  User().In("FormCrimKorr").Then([](QDialog *d) {
    auto &k = *static_cast<TFormCrimKorr *>(d);
    // The year is padded with zeros and not completed to 2014. Year 14 gets the list 3, 6, 9, 0,
    // so index 1 below is code 6.
    TextSet(k.EditYear, "14");
    k.ComboBoxPeriod->setCurrentIndex(1);
    TextSet(k.EditOps, "12.5");
    ClickButton(d, "BitBtnOK");
  });
  // The dialog is answered inside this call, which is why its script is queued beforehand.
  Form->KorrAdd();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0], (TRowStore::TRow{"0014", "6", "12.50", "0.00", "0.00"}));
  // Deletion works on the selected line, so the new row is selected first.
  Form->MasterKorr->ColLi->LineSelectInRange(0);
  std::string ask;
  User().In("Внимание!").Then([&ask](QDialog *b) {
    ask = BoxText(b);
    b->done(mrOK);
  });
  Form->KorrDelete();
  EXPECT_EQ(ask, "\rУдалить запись за период (0014 / 6)?\r");
  EXPECT_EQ(Form->Korrs->Count(), 0);

  // The counter beside the corrected registration number.
  TextSet(Form->EditKorrRNR, "999-999-999999");
  // The counter includes the dashes: twelve digits and two dashes make 14.
  EXPECT_EQ(QtToCp(Form->LabelKorrRNRinfo->text()), "14");
  TextSet(Form->EditKorrRNR, "");
  EXPECT_EQ(QtToCp(Form->LabelKorrRNRinfo->text()), "0");
}

// Two packs meet in period 6 of 2014 with 100.50 and -20. On consent they become one row of 80.50,
// otherwise both stay and the closing check reports them. Month 12 of 2014 becomes code 0, while
// month 06 of 2011 and month 12 of 2010 both become code 2.
TEST_F(KorrImportTest, ImportFromCorrectiveAndLegacyPacksSumsOrAddsTheDuplicates) {
  Corrective("00011", 1, "2014", "06", Snils, "100.50");
  Corrective("00012", 2, "2014", "06", Snils, "-20");
  Corrective("00013", 1, "2014", "12", Snils, "7");
  Corrective("00014", 1, "2014", "09", "999-999-999 99", "50"); // a namesake
  Legacy("00021", "СЗВ-6-4", "2011", "06", Snils, "10", "5");
  Legacy("00022", "СЗВ-6-1", "2010", "12", Snils, "1", "2");
  Legacy("00023", "СЗВ-6-3", "2012", "12", Snils, "3", "4"); // never read
  Lists();
  struct {
    const char *Name;
    int Answer;
    std::vector<TRowStore::TRow> Rows;
    // Null where the sums were joined: no duplicates remain, so no closing box is scripted.
    const char *Closing;
  } const cases[] = {{"sum",
                      mrOK,
                      {{"2010", "2", "0.00", "1.00", "2.00"},
                       {"2011", "2", "0.00", "10.00", "5.00"},
                       {"2014", "0", "7.00", "0.00", "0.00"},
                       {"2014", "6", "80.50", "0.00", "0.00"}},
                      nullptr},
                     {"add",
                      mrCancel,
                      {{"2010", "2", "0.00", "1.00", "2.00"},
                       {"2011", "2", "0.00", "10.00", "5.00"},
                       {"2014", "0", "7.00", "0.00", "0.00"},
                       {"2014", "6", "100.50", "0.00", "0.00"}, // equal periods in the packs' order
                       {"2014", "6", "-20.00", "0.00", "0.00"}},
                      "Год=\"2014\" Период=\"6\"\r"}};
  // Both passes import the same packs and differ in the answer to the duplicate question alone.
  for (const auto &c : cases) {
    Form->Korrs->Clear();
    Form->Korrs->Add({"2013", "4", "1.00", "1.00", "1.00"}); // typed by hand: dropped
    std::string question, done, closing;
    User().In("Внимание!").Then([&](QDialog *b) {
      question = BoxText(b);
      b->done(c.Answer);
    });
    User().In("Сообщение").Then([&](QDialog *b) {
      done = BoxText(b);
      b->done(mrOK);
    });
    // Queued just for the case that expects it, because a box nobody opens would leave its answer
    // waiting.
    if (c.Closing)
      User().In("Внимание! Ошибка!").Then([&](QDialog *b) {
        closing = BoxText(b);
        b->done(mrOK);
      });
    ClickButton(Form.get(), "BitBtnKorrImport");
    EXPECT_NE(question.find("Год=\"2014\" Период=\"6\""), std::string::npos) << c.Name;
    EXPECT_EQ(Rows(), c.Rows) << c.Name;
    // The count is of resulting rows, not of cards read: four after summing, five when the
    // duplicates stay.
    EXPECT_EQ(done, "\rИмпортировано записей: " + StrOfInt(int32_t(c.Rows.size())) + "\r")
        << c.Name;
    if (c.Closing) {
      // The text is compared up to the word that starts the part about the person.
      EXPECT_EQ(closing.substr(0, closing.find("Сотрудник")),
                std::string("\rОбнаружены дублирующиеся периоды:\r") + c.Closing + "\r")
          << c.Name;
    }
  }
}

// 2015: a missing register or no packs stop the import before it touches the rows; packs that
// hold nothing of the person still replace the rows typed by hand, with none.
TEST_F(KorrImportTest, Calc2015TheImportStopsOrReplacesTheTypedRows) {
  // A row from no pack; whether it survives shows if the import touched the rows.
  Form->Korrs->Add({"2013", "4", "1.00", "1.00", "1.00"});
  const std::vector<TRowStore::TRow> typed = Rows();
  struct {
    const char *Name;
    // The steps build on each other, so the order of the cases matters: the second puts back the
    // register that the first took away, and the third adds a pack to it.
    std::function<void()> Arrange;
    const char *Caption, *Box;
    bool Kept;
  } const cases[] = {
      {"no register", [&] { Use.VFormKrkt = nullptr; }, "Внимание",
       "\rВнутренняя ошибка!\rНе определен VFormKrkt\r", true},
      {"no packs", [&] { Use.VFormKrkt = Krkt.get(); }, "Внимание",
       "\rНет корректирующих/отменяющих пачек!\r", true},
      {"nothing of the person",
       [&] {
         // A valid corrective pack whose one card has another number. The import gets past the
         // check for packs and then finds nothing to take.
         Corrective("00011", 1, "2014", "06", "999-999-999 99", "10");
         Lists();
       },
       "Сообщение",
       "\rНЕТ \"Корректирующих\" / \"Отменяющих\" сведений\rпо указанному СНИЛС (112-233-445 "
       "95)!\r",
       false}};
  for (const auto &c : cases) {
    c.Arrange();
    std::string box;
    User().In(c.Caption).Then([&box](QDialog *b) {
      box = BoxText(b);
      b->done(mrOK);
    });
    Form->BitBtnKorrImportClick();
    EXPECT_EQ(box, c.Box) << c.Name;
    // In the last case the rows are dropped although nothing replaces them.
    EXPECT_EQ(Rows(), c.Kept ? typed : std::vector<TRowStore::TRow>{}) << c.Name;
  }
}

} // namespace
} // namespace pfr::test
