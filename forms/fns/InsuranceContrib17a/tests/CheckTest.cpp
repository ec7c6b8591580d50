// The check of the calculation over a filled title page: the place code by payer type, the
// appendix 2 rounding note, the section 3 cards' list, the reconciliation by month that
// needs section 1, and where each finding sends the user.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace insurancecontrib17a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class ContribCheckTest : public TKitFixture {
protected:
  ContribCheckTest() {
    LxMsgInstall();
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
    Record = RecordMake();
    Form = std::make_unique<TFormMain>(TestHost(), static_cast<TLxIni &>(*Record), Values);
    fns::TTaxSender &s = *Form->Sender;
    for (const auto &[name, value] :
         std::vector<std::pair<const char *, const char *>>{{"EditFNSK", "7707"},
                                                            {"EditFNSA", "7707"},
                                                            {"EditNameUL", "ООО Ромашка"},
                                                            {"EditINN", "7707083893"},
                                                            {"EditKPP", "770701001"},
                                                            {"EditOKVED", "62.01"},
                                                            {"EditTel", "495-1234567"},
                                                            {"EditPodpisant1Name0", "Сидоров"},
                                                            {"EditPodpisant1Name1", "Сидор"},
                                                            {"EditPodpisant1Name2", "Сидорович"},
                                                            {"EditDate", "20.04.2017"},
                                                            {"EditYear", "2017"},
                                                            {"EditNum", "0"},
                                                            {"EditR1s010_OKTMO", "45382000"}})
      TextSet(Form->Field(name), value);
    s.CodeSet("ComboBoxPeriod", "21");
    s.CodeSet("ComboBoxKodPlace", "214");
  }
  // The check with every finding answered: kept where it may be, its text noted.
  bool Check(int Boxes) {
    for (int i = 0; i < Boxes; ++i)
      User().Then([this](QDialog *d) {
        auto *memo = d->findChild<QPlainTextEdit *>();
        Texts.push_back(memo ? QtToCp(memo->toPlainText()) : BoxText(d));
        d->done(mrCancel);
      });
    return Form->CheckReport();
  }
  std::string Page() const { return QtToCp(Form->PageControl1->currentWidget()->objectName()); }
  void Card(std::vector<std::pair<const char *, const char *>> Values) {
    std::vector<std::string> v(27);
    const TRowKeys keys = R3Keys();
    for (const auto &[key, value] : Values)
      for (size_t k = 0; k < keys.size(); ++k)
        if (keys[k].Key == key)
          v[k] = value;
    Form->ListsR3->Add(v);
  }
  static std::vector<std::pair<const char *, const char *>> Person(const char *Number,
                                                                   const char *Snils) {
    return {
        {"R3_Number", Number},      {"R3_F", "ИВАНОВ"},     {"R3_I", "ИВАН"}, {"R3_SNILS", Snils},
        {"R3_YMDBorn", "19800101"}, {"R3_Citizen", "643"},  {"R3_Sex", "1"},  {"R3_DocKod", "21"},
        {"R3_DocSerNum", Number},   {"R3_OPS", "1"},        {"R3_OMS", "1"},  {"R3_OSS", "1"},
        {"R3_Q_Month", "\t1"},      {"R3_Q_Vzn", "\t22.00"}};
  }

  const std::string Doc = Data + "RSV/C1/";
  std::unique_ptr<TLxBUse> Record;
  TDocValues Values = {"Расчет", "\\Г\\5", "2017", "21", "0", "20170420", ""};
  std::unique_ptr<TFormMain> Form;
  std::vector<std::string> Texts;
};

// The place code by the payer type: 240 passes for an organisation; an entrepreneur with 214
// is asked about and may keep it; without section 1 the rows by month are not compared.
TEST_F(ContribCheckTest, PlaceCodeByPayerTypeAndNoSection1) {
  Form->Sender->CodeSet("ComboBoxKodPlace", "240");
  Form->CheckBoxR1ok->setChecked(false);
  EXPECT_TRUE(Check(0));
  Form->Sender->CodeSet("ComboBoxType", "2");
  for (const auto &[name, value] :
       std::vector<std::pair<const char *, const char *>>{{"EditName0", "ПЕТРОВ"},
                                                          {"EditName1", "ПЕТР"},
                                                          {"EditName2", "ПЕТРОВИЧ"},
                                                          {"EditINN", "500100732259"}})
    TextSet(Form->Field(name), value);
  Form->Sender->CodeSet("ComboBoxKodPlace", "214");
  Form->CheckBoxR1ok->setChecked(false);
  Card(Person("1", "112-233-445 95"));
  EXPECT_TRUE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_NE(Texts[0].find("\"Код места\" для \"ИП\" или \"Физического лица\""), std::string::npos)
      << Texts[0];
  // The farm head's place: section 1 may be left out, and then its rows by month, which the
  // card's 22.00 would contradict, are not compared.
  Form->Sender->CodeSet("ComboBoxKodPlace", "124");
  Form->CheckBoxR1ok->setChecked(false);
  Form->CheckBoxR2ok->setChecked(false);
  Texts.clear();
  EXPECT_TRUE(Check(0));
}

// InsuranceContrib17a's check reads the correction number as leaving the field rewrites it,
// without marking the calculation changed: an empty one is "0", a padded one its integer.
TEST_F(ContribCheckTest, CorrectionNumberCheckedAsItsFieldRewritesIt) {
  Form->Sender->CodeSet("ComboBoxKodPlace", "240");
  Form->CheckBoxR1ok->setChecked(false);
  QWidget *num = Form->Field("EditNum");
  TextSet(num, "");
  Form->ChangedClear();
  EXPECT_TRUE(Check(0));
  EXPECT_EQ(TextOf(num), "0");
  TextSet(num, "007");
  Form->ChangedClear();
  EXPECT_TRUE(Check(1));
  EXPECT_EQ(TextOf(num), "7");
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_NE(Texts[0].find("\"Номер корректировки\" = \"7\"."), std::string::npos) << Texts[0];
  EXPECT_FALSE(Form->Changed);
}

// InsuranceContrib17a's representative: his organisation's name is trimmed whatever his kind
// and required only of an organisation.
TEST_F(ContribCheckTest, RepresentativesOrganisationNameTrimmedForEveryKind) {
  Form->Sender->CodeSet("ComboBoxKodPlace", "240");
  Form->CheckBoxR1ok->setChecked(false);
  Form->Sender->CodeSet("ComboBoxPodpisant", "2");
  for (const auto &[name, value] :
       std::vector<std::pair<const char *, const char *>>{{"EditPodpisant2Name0", "Петров"},
                                                          {"EditPodpisant2Name1", "Петр"},
                                                          {"EditPodpisant2Name2", "Петрович"},
                                                          {"EditAgentDoc", "Доверенность"}})
    TextSet(Form->Field(name), value);
  QWidget *ul = Form->Field("EditAgentUL");
  Form->Sender->CodeSet("ComboBoxAgentType", "2");
  TextSet(ul, "  ООО Агент  ");
  EXPECT_TRUE(Check(0));
  EXPECT_EQ(TextOf(ul), "ООО Агент");
  Form->Sender->CodeSet("ComboBoxAgentType", "1");
  TextSet(ul, "   ");
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0], "\rНе указано \"Наименование организации-представителя\"!\r");
}

// Appendix 2 row 060 one kopeck above previous period plus quarter: the rounding note.
TEST_F(ContribCheckTest, Appendix2RoundingNote) {
  Form->ListsR1P1->Add({"01"});
  Form->FieldTextSet("EditR1P2s060q", "10.00");
  Form->FieldTextSet("EditR1P2s060m1", "10.00");
  Form->FieldTextSet("EditR1P2s060y", "10.01");
  Form->FieldTextSet("EditR1P2s010q", "0");
  EXPECT_TRUE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_NE(Texts[0].find("Раздел 1 Приложение 2 стр.060\rзначение гр.1 = \"10.01\""),
            std::string::npos)
      << Texts[0];
  EXPECT_NE(Texts[0].find("0.01 * (Кол-во сотрудников).\rСейчас расхождение = \"0.01\"."),
            std::string::npos)
      << Texts[0];
}

// The cards: a missing surname is an error under the card's line, a shared SNILS a warning
// under the first card naming the second, empty taxpayer numbers are no duplicates; with an
// error both are listed in the errors window and its first line is selected.
TEST_F(ContribCheckTest, Section3CardsListed) {
  Form->CheckBoxR1ok->setChecked(false);
  Card(Person("1", "112-233-445 95"));
  Card(Person("2", "112-233-445 95"));
  auto nameless = Person("3", "987-654-321 00");
  nameless[1] = {"R3_F", ""};
  Card(nameless);
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  const std::string &t = Texts[0];
  EXPECT_NE(t.find("ВНИМАНИЕ! Обнаружены ОШИБКИ в Разделе 3!\nОни должны быть устранены, иначе "
                   "документ не будет принят!\n\n (1) ИВАНОВ ИВАН\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(" (1) ИВАНОВ ИВАН\n  Реквизит \"СНИЛС\"=\"112-233-445 95\" дублируется с "
                   "Строка 2: (2) ИВАНОВ ИВАН"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Строка 3:\n  Реквизит \"Фамилия\" НЕ УКАЗАН"), std::string::npos) << t;
  EXPECT_EQ(t.find("\"ИНН\"="), std::string::npos);
  EXPECT_EQ(Page(), "TabSheetR3");
  EXPECT_EQ(Form->MasterR3->ColLi->RowSelected(), 2);
}

// InsuranceContrib17a's section 3 warnings: "Вернуться" selects the earliest card a warning was
// recorded at, though the first card's duplicate lies further down than the second card's.
TEST_F(ContribCheckTest, Section3WarningsGoBackToTheEarliestCardConcerned) {
  Form->CheckBoxR1ok->setChecked(false);
  Card(Person("1", "111-111-111 11"));
  Card(Person("2", "222-222-222 22"));
  Card(Person("3", "222-222-222 22"));
  Card(Person("4", "111-111-111 11"));
  User().Then([](QDialog *d) { d->done(mrOK); }); // "Вернуться"
  EXPECT_FALSE(Form->CheckReport());
  EXPECT_EQ(Page(), "TabSheetR3");
  EXPECT_EQ(Form->MasterR3->ColLi->RowSelected(), 2);
}

// Cards sharing values in overlapping pairs: each card names the later cards it shares a
// value with, in list order, the values of one pair in the order number, INN, SNILS, document.
// A document kind and number that only join to the same text are no duplicate.
TEST_F(ContribCheckTest, Section3DuplicatesInListOrder) {
  Form->CheckBoxR1ok->setChecked(false);
  struct TCard {
    const char *Number, *Snils, *Inn, *DocKod, *DocSerNum;
  } cards[] = {
      {"1", "111-111-111 11", "", "21", "S1"},
      {"2", "222-222-222 22", "7707", "21", "S2"},
      {"1", "222-222-222 22", "7707", "21", "S1"},
      {"4", "111-111-111 11", "", "2", "1S1"},
  };
  for (const TCard &c : cards) {
    auto p = Person(c.Number, c.Snils);
    p.push_back({"R3_INN", c.Inn});
    for (auto &[key, value] : p)
      if (std::string(key) == "R3_DocKod")
        value = c.DocKod;
      else if (std::string(key) == "R3_DocSerNum")
        value = c.DocSerNum;
    Card(p);
  }
  // Warnings only: the user may keep them.
  EXPECT_TRUE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  std::vector<std::string> found;
  for (const std::string &line : LxSplit(Texts[0], '\n'))
    if (line.starts_with("  Реквизит"))
      found.push_back(line);
  // The list runs by number: the third card is line 2, the second line 3.
  const std::string second = " дублируется с Строка 2: (1) ИВАНОВ ИВАН";
  const std::string third = " дублируется с Строка 3: (2) ИВАНОВ ИВАН";
  const std::vector<std::string> expected = {
      "  Реквизит \"Номер\"=\"1\"" + second,
      "  Реквизит \"Документ\"=\"(21) S1\"" + second,
      "  Реквизит \"СНИЛС\"=\"111-111-111 11\" дублируется с Строка 4: (4) ИВАНОВ ИВАН",
      "  Реквизит \"ИНН\"=\"7707\"" + third,
      "  Реквизит \"СНИЛС\"=\"222-222-222 22\"" + third,
  };
  EXPECT_EQ(found, expected) << Texts[0];
  EXPECT_NE(Texts[0].find("ПРЕДУПРЕЖДЕНИЯ в Разделе 3"), std::string::npos) << Texts[0];
}

// The sender tab's findings in this form's words, each text once between line breaks: the head
// signs with his own names, the representative with his.
TEST_F(ContribCheckTest, SenderFindingsAndSignerNames) {
  struct TCase {
    const char *Signer;
    std::vector<std::pair<const char *, const char *>> Edits;
    const char *Text, *Focus;
  } cases[] = {
      {"1", {{"EditOKVED", ""}}, "Не указан \"Код по ОКВЭД\"!", "EditOKVED"},
      {"1",
       {{"EditPodpisant1Name0", ""}},
       "Не указана \"Фамилия лица, подписавшего документ\"!",
       "EditPodpisant1Name0"},
      {"2",
       {{"EditPodpisant1Name0", ""}, {"EditPodpisant2Name0", "Петров"}},
       "Не указано \"Имя лица, подписавшего документ\"!",
       "EditPodpisant2Name1"},
      {"2",
       {{"EditPodpisant1Name0", ""},
        {"EditPodpisant2Name0", "Петров"},
        {"EditPodpisant2Name1", "Петр"},
        {"EditPodpisant2Name2", "Петрович"}},
       "Не указан \"Документ полномочий представителя\"!",
       "EditAgentDoc"},
  };
  Form->show(); // the finding's field takes the focus only when shown
  for (const TCase &c : cases) {
    for (const auto &[name, value] :
         std::vector<std::pair<const char *, const char *>>{{"EditOKVED", "62.01"},
                                                            {"EditPodpisant1Name0", "Сидоров"},
                                                            {"EditPodpisant2Name0", ""},
                                                            {"EditPodpisant2Name1", ""},
                                                            {"EditPodpisant2Name2", ""}})
      TextSet(Form->Field(name), value);
    Form->Sender->CodeSet("ComboBoxPodpisant", c.Signer);
    for (const auto &[name, value] : c.Edits)
      TextSet(Form->Field(name), value);
    Texts.clear();
    EXPECT_FALSE(Check(1)) << c.Focus;
    ASSERT_EQ(Texts.size(), 1u);
    // The runner of this form puts the line breaks around every text.
    EXPECT_EQ(Texts[0], "\r" + std::string(c.Text) + "\r");
    EXPECT_EQ(Page(), "TabSheetFirm");
    ASSERT_NE(Form->focusWidget(), nullptr) << c.Focus;
    EXPECT_EQ(QtToCp(Form->focusWidget()->objectName()), c.Focus);
  }
}

// Section 1's blocking findings send the user to their page.
TEST_F(ContribCheckTest, Section1FindingsNameTheirPage) {
  struct TCase {
    const char *Oktmo;
    bool Entry;
    const char *Text, *Page;
  } cases[] = {
      {"453820001", true, "\"Код по ОКТМО\" (Раздел 1 Строка 010)", "TabSheetR1"},
      {"45382000", false, "Раздел 1. Приложение 1.\rДОЛЖНО БЫТЬ ЗАПОЛНЕНО!", "TabSheetR1"},
  };
  for (const TCase &c : cases) {
    Form->FieldTextSet("EditR1s010_OKTMO", c.Oktmo);
    if (c.Entry && Form->ListsR1P1->Count() == 0)
      Form->ListsR1P1->Add({"01"});
    if (!c.Entry && Form->ListsR1P1->Count() > 0)
      Form->ListsR1P1->Delete(0);
    Texts.clear();
    EXPECT_FALSE(Check(1));
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_NE(Texts[0].find(c.Text), std::string::npos) << Texts[0];
    EXPECT_EQ(Page(), c.Page);
  }
}

// Section 2's rows are held against the totals the farm members list's footer shows: an empty
// one without members, the sum as typed with one.
TEST_F(ContribCheckTest, Section2RowsAgainstTheMembersFooter) {
  Form->CheckBoxR1ok->setChecked(false);
  Form->CheckBoxR2ok->setChecked(true);
  Form->FieldTextSet("EditR2OKTMO", "45382000");
  Form->FieldTextSet("EditR2s030", "500.00");
  Form->FieldTextSet("EditR2s050", "0.00");
  Card(Person("1", "112-233-445 95"));
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0], "\rРаздел 2 стр.030 = \"500.00\",\rа сумма из Приложения 1 = \"\".\r"
                      "\rЗначения ДОЛЖНЫ быть РАВНЫ!\r");
  std::vector<std::string> member(R2P1Keys().size());
  member[8] = "100.5";
  Form->ListsR2P1->Add(member);
  Texts.clear();
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_NE(Texts[0].find("а сумма из Приложения 1 = \"100.5\"."), std::string::npos) << Texts[0];
  // The row equals the footer's number, whatever its decimals.
  Form->FieldTextSet("EditR2s030", "100.50");
  Texts.clear();
  EXPECT_TRUE(Check(0));
  // Each row is trimmed before its test, as every other field of the section.
  Form->FieldTextSet("EditR2s030", " 100.50 ");
  Form->FieldTextSet("EditR2s050", " 0.00");
  Texts.clear();
  EXPECT_TRUE(Check(0));
  EXPECT_EQ(TextOf(Form->Field("EditR2s030")), "100.50");
  EXPECT_EQ(TextOf(Form->Field("EditR2s050")), "0.00");
}

} // namespace
} // namespace insurancecontrib17a
