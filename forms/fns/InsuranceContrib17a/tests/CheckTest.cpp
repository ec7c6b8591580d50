// The check of the calculation over a filled title page: the place code by payer type, the
// appendix 2 rounding note, the section 3 cards' list, the reconciliation by month that
// needs section 1, and where each finding sends the user.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/modules/LxExport.h"
#include "framework/output/tests/EFFileBuilt.h"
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
#include <QPushButton>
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
  void Sign(const std::string &Col, int Index) {
    static_cast<QComboBox *>(Form->Field("ComboBoxR1P2s09A" + Col))->setCurrentIndex(Index);
  }
  void Type(std::vector<std::pair<std::string, std::string>> Values) {
    for (const auto &[name, value] : Values)
      Form->FieldTextSet(name, value);
  }
  // An appendix 1 entry whose pension contributions of the period and its months are given.
  void Entry(const std::array<const char *, 4> &Paid) {
    const TRowKeys keys = R1P1Keys();
    std::vector<std::string> v(keys.size());
    const char *const names[] = {"R1P11VAllY", "R1P11VAll1", "R1P11VAll2", "R1P11VAll3"};
    for (size_t k = 0; k < keys.size(); ++k) {
      if (keys[k].Key == "R1P1KodTarif")
        v[k] = "01";
      for (size_t c = 0; c < 4; ++c)
        if (keys[k].Key == names[c])
          v[k] = Paid[c];
    }
    Form->ListsR1P1->Add(v);
  }
  // The lines the file button's window builds, once the check let it open.
  std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    User().In("FormEFFile").Then([&lines](QDialog *d) {
      ASSERT_TRUE(EFFileBuiltWait(d));
      lines = static_cast<TFormEFFile *>(d)->Lines;
      d->done(mrCancel);
    });
    Form->BitBtnFileClick();
    EXPECT_EQ(User().Pending(), 0u);
    return lines;
  }
  std::string Focus() const {
    return Form->focusWidget() ? QtToCp(Form->focusWidget()->objectName()) : std::string();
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

// A blocking finding on the sender page ends the tests, but the later title fields the run
// reaches are still trimmed, quietly; a second run shows the same one finding.
TEST_F(ContribCheckTest, AfterABlockTheTitleFieldsAreStillTrimmed) {
  Form->show();
  Type({{"EditFNSK", "  "},
        {"EditOKVED", " 62.01 "},
        {"EditTel", " 495-1234567 "},
        {"EditDate", " 20.04.2017 "}});
  Form->ChangedClear();
  for (int run = 0; run < 2; ++run) {
    Texts.clear();
    EXPECT_FALSE(Check(1));
    EXPECT_EQ(Texts, std::vector<std::string>{"\rНе указан \"Налоговый орган-получатель\"!\r"});
    EXPECT_EQ(Page(), "TabSheetFirm");
    EXPECT_EQ(Focus(), "EditFNSK");
  }
  EXPECT_EQ(TextOf(Form->Field("EditOKVED")), "62.01");
  EXPECT_EQ(TextOf(Form->Field("EditTel")), "495-1234567");
  EXPECT_EQ(TextOf(Form->Field("EditDate")), "20.04.2017");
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

// A card's heading joins its names as stored: the blank that ends a surname stays between the
// names, the blank that starts the first name is trimmed away with the join.
TEST_F(ContribCheckTest, Section3HeadingJoinsTheStoredNames) {
  Form->CheckBoxR1ok->setChecked(false);
  auto p = Person("7", "112-233-445 95");
  for (auto &[key, value] : p)
    if (std::string(key) == "R3_F")
      value = "ИВАНОВ ";
    else if (std::string(key) == "R3_I")
      value = " ИВАН";
    else if (std::string(key) == "R3_Citizen")
      value = "";
  Card(p);
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_NE(Texts[0].find("\n (7) ИВАНОВ  ИВАН\n  Реквизит \"Гражданство\" НЕ УКАЗАН"),
            std::string::npos)
      << Texts[0];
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

// The entries' own ratios gathered into one list window of 720 by 560: each entry with
// findings under its line number and tariff code; going back selects the first such line.
TEST_F(ContribCheckTest, Appendix1EntriesListed) {
  Form->show();
  Entry({"", "", "", ""});
  Entry({"", "10", "", ""});
  Entry({"", "", "", ""});
  Entry({"5", "", "", ""});
  QSize size;
  std::string text, back, keep;
  const auto answer = [&](int Result) {
    User().Then([&, Result](QDialog *d) {
      size = d->size();
      text = QtToCp(d->findChild<QPlainTextEdit *>()->toPlainText());
      std::vector<std::string> buttons;
      for (auto *b : d->findChildren<QPushButton *>())
        if (b->isVisible())
          buttons.push_back(QtToCp(b->text()));
      back = buttons.size() > 0 ? buttons[0] : "";
      keep = buttons.size() > 1 ? buttons[1] : "";
      d->done(Result);
    });
  };
  answer(mrOK);
  EXPECT_FALSE(Form->CheckReport());
  EXPECT_EQ(size, QSize(720, 560));
  EXPECT_EQ(back, "Вернуться");
  EXPECT_EQ(keep, "Оставить так");
  const std::string head = "Раздел 1. Приложение 1.\n  (Строка 2) Код тарифа = \"01\"\n";
  EXPECT_TRUE(text.starts_with(head)) << text;
  EXPECT_NE(text.find("\n  (Строка 4) Код тарифа = \"01\"\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Строка 1)"), std::string::npos);
  EXPECT_EQ(text.find("Строка 3)"), std::string::npos);
  EXPECT_EQ(text.find("Раздел 1. Приложение 1.", 1), std::string::npos);
  EXPECT_EQ(Page(), "TabSheetR1");
  EXPECT_EQ(QtToCp(Form->PageControlR1->currentWidget()->objectName()), "TabSheetR1P1");
  EXPECT_EQ(Form->MasterR1P1->ColLi->LineSelected(), 1);
  EXPECT_EQ(Form->focusWidget(), Form->MasterR1P1->ColLi->ListBox);
  // Kept, the run goes on to the totals of section 1; the same list comes again next time.
  const std::string first = text;
  answer(mrCancel);
  Texts.clear();
  EXPECT_FALSE(Check(1));
  EXPECT_EQ(text, first);
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_TRUE(Texts[0].starts_with("\rРаздел 1 стр.030 = \"\",\rа сумма из Приложения 1 = "))
      << Texts[0];
  EXPECT_EQ(Focus(), "EditR1s030");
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

// Appendix 2 as its rows are typed: a quarter equal to its months whatever their decimals, the
// sum of months that differ keeping two decimals, row 050 of the column that follows, and row
// 090 compared on its signed values.
TEST_F(ContribCheckTest, Appendix2RatiosOnTheTypedRows) {
  Form->show();
  Form->ListsR1P1->Add({"01"});
  Type({{"EditR1P2s010q", "0"}});
  for (const char *row : {"020", "050"})
    for (const auto &[col, value] : std::vector<std::pair<const char *, const char *>>{
             {"y", "300"}, {"q", "300"}, {"m1", "100"}, {"m2", "100"}, {"m3", "100.00"}})
      Form->FieldTextSet(std::string("EditR1P2s") + row + col, value);
  EXPECT_TRUE(Check(0));
  Form->FieldTextSet("EditR1P2s020m3", "99.99");
  EXPECT_TRUE(Check(2));
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[0], "\rРаздел 1 Приложение 2 стр.020\rзначение гр.2 = \"300\"\rДОЛЖНО БЫТЬ "
                      "РАВНО\rгр.3+гр.4+гр.5 = \"100+100+99.99\" = \"299.99\".\r");
  EXPECT_EQ(Texts[1], "\rРаздел 1 Приложение 2 гр.5\rзначение стр.050 = \"100.00\"\rДОЛЖНО БЫТЬ "
                      "РАВНО\rстр.020-стр.030-стр.040 = (99.99 -  - ) = \"99.99\".\r\rРазница = "
                      "(100.00 - 99.99) = 0.01\r");
  User().Then([](QDialog *d) { d->done(mrOK); }); // "Вернуться"
  EXPECT_FALSE(Form->CheckReport());
  EXPECT_EQ(QtToCp(Form->PageControlR1->currentWidget()->objectName()), "TabSheetR1P2");
  EXPECT_EQ(Focus(), "EditR1P2s020q");
  Form->FieldTextSet("EditR1P2s020m3", "100");
  // Row 090 as an excess in every column: its section 1 rows are 120 to 123.
  Type({{"EditR1P2s090y", "500"},
        {"EditR1P2s090q", "500"},
        {"EditR1P2s090m1", "100"},
        {"EditR1P2s090m2", "200"},
        {"EditR1P2s090m3", "200"},
        {"EditR1s120", "500"},
        {"EditR1s121", "100"},
        {"EditR1s122", "200"},
        {"EditR1s123", "200"}});
  for (const char *col : {"y", "q", "m1", "m2", "m3"})
    Sign(col, 1);
  Texts.clear();
  EXPECT_TRUE(Check(0));
  Type({{"EditR1s121", ""},
        {"EditR1s122", ""},
        {"EditR1s123", ""},
        {"EditR1s111", "100"},
        {"EditR1s112", "200"},
        {"EditR1s113", "200"}});
  for (const char *col : {"m1", "m2", "m3"})
    Sign(col, 0);
  EXPECT_TRUE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0], "\rРаздел 1 Приложение 2 стр.090\rзначение гр.2 = \"-500\"\rДОЛЖНО БЫТЬ "
                      "РАВНО\rгр.3+гр.4+гр.5 = \"100+200+200\" = \"500\".\r\rВозможно "
                      "расхождение, связанное с округлениями\rпри расчете, равное (по примерной "
                      "оценке)\r0.01 * (Кол-во сотрудников).\rСейчас расхождение = \"-1000\".\r");
}

// Section 1 after appendix 2: the row that row 090's sign chooses, the rows that exclude each
// other, the payment sign and the tariff codes whose appendices cannot be marked here, and the
// shares of appendix 5.
TEST_F(ContribCheckTest, Section1RowsSignsAndShares) {
  Form->show();
  Form->ListsR1P1->Add({"01"});
  Type({{"EditR1P2s010q", "0"},
        {"EditR1P2s090y", "500"},
        {"EditR1P2s090q", "500"},
        {"EditR1P2s090m1", "500"},
        {"EditR1s121", "500"}});
  for (const char *col : {"y", "q", "m1"})
    Sign(col, 1);
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0], "\rРаздел 1 стр.120 = \"\"\rа в Приложении 2 стр.090 гр.1 = \"500\"\r"
                      "\rЗначения ДОЛЖНЫ быть РАВНЫ!\r");
  EXPECT_EQ(Focus(), "EditR1s120");
  Type({{"EditR1s120", "500"}, {"EditR1s110", "7"}});
  Texts.clear();
  EXPECT_FALSE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0], "\rРаздел 1 стр.110 и стр.120\rНЕ могут быть заполнены "
                      "ОДНОВРЕМЕННО!\r\rСтр.110 = (7)\rСтр.120 = (500)\r");
  EXPECT_EQ(Focus(), "EditR1s120");
  Type({{"EditR1s110", ""}});
  // Offset system and tariff code 10: appendices 3, 4 and 7 cannot be marked present, so the
  // findings come every time and go back to the appendices' tabs.
  static_cast<QComboBox *>(Form->Field("ComboBoxR1P2Priznak"))->setCurrentIndex(1);
  Form->ListsR1P1->Add({"10"});
  Texts.clear();
  EXPECT_TRUE(Check(2));
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[0], "\rРаздел 1. Приложение 2.\r\"Признак выплат\"=\"2\".\r\rТребуется наличие "
                      "Приложений 3 и 4!\r");
  EXPECT_EQ(Texts[1], "\rРаздел 1. Приложение 1.\r\"Код тарифа\"=\"10\".\r\rТребуется наличие "
                      "Приложения 7!\r");
  User().Then([](QDialog *d) { d->done(mrCancel); }).Then([](QDialog *d) { d->done(mrOK); });
  EXPECT_FALSE(Form->CheckReport());
  EXPECT_EQ(QtToCp(Form->PageControlR1->currentWidget()->objectName()), "TabSheetR1P7");
  EXPECT_TRUE(Form->PageControlR1->isAncestorOf(Form->focusWidget())) << Focus();
  static_cast<QComboBox *>(Form->Field("ComboBoxR1P2Priznak"))->setCurrentIndex(0);
  Form->ListsR1P1->Delete(1);
  // Appendix 5: a zero base gives 0.00 or 100.00, and 45.5 is the share 45.50.
  static_cast<QCheckBox *>(Form->Field("CheckBoxR1P5ok"))->setChecked(true);
  Type({{"EditR1P5s020k2", "0"},
        {"EditR1P5s030k2", "0"},
        {"EditR1P5s040k2", "0.00"},
        {"EditR1P5s020k3", "200"},
        {"EditR1P5s030k3", "91"},
        {"EditR1P5s040k3", "45.5"}});
  Texts.clear();
  EXPECT_TRUE(Check(0));
  Type({{"EditR1P5s030k2", "5"}});
  EXPECT_TRUE(Check(1));
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0], "\rРаздел 1 Приложение 5\rСтр.040 Гр.2 = \"0.00\"\rОТЛИЧАЕТСЯ от "
                      "расчетного значения\r(5 / 0)*100% = \"100.00\"\r\rРазница = 0.00 - 100.00 "
                      "= -100.00\r");
}

// Section 3 against section 1 by month: a half-year takes months 4 to 6 and leaves month 1
// out; a primary report must agree, a corrective one may keep the difference and then hears
// that it is corrective; the insured count of appendix 2 may always be kept.
TEST_F(ContribCheckTest, Section3AgainstSection1ByMonth) {
  Form->Sender->CodeSet("ComboBoxPeriod", "31");
  Entry({"60", "10", "20", "30"});
  Type({{"EditR1s030", "60"},
        {"EditR1s031", "10"},
        {"EditR1s032", "20"},
        {"EditR1s033", "30"},
        {"EditR1P2s010y", "3"},
        {"EditR1P2s010q", "3"}});
  for (const char *n : {"1", "2", "3"}) {
    auto p = Person(n, n);
    for (auto &[key, value] : p)
      if (std::string(key) == "R3_Q_Month")
        value = "\t1\t4\t5\t6";
      else if (std::string(key) == "R3_Q_Vzn")
        value = std::string(n) == "1" ? "\t99\t10\t20\t30" : "\t99\t0\t0\t0";
      else if (std::string(key) == "R3_OSS" && std::string(n) == "3")
        value = "2";
    Card(p);
  }
  std::vector<std::string> found;
  // The entry's own ratios may be kept; the rest is what the months and counts give.
  const auto check = [&](int Boxes) {
    Texts.clear();
    const bool ok = Check(Boxes);
    found.clear();
    for (const std::string &t : Texts)
      if (!t.starts_with("Раздел 1. Приложение 1."))
        found.push_back(t);
    return ok;
  };
  const int entryBoxes = [&] {
    check(2);
    return int(Texts.size() - found.size());
  }();
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "\rРаздел 1 Прил.2 стр.010 гр.2 = \"3\",\rа количество Разделов 3 (где "
                      "стр.180 = 1) = \"2\"\r\rЗначения ДОЛЖНЫ быть РАВНЫ!\r");
  Type({{"EditR1P2s010y", "2"}, {"EditR1P2s010q", "2"}});
  EXPECT_TRUE(check(entryBoxes));
  EXPECT_TRUE(found.empty());
  Entry({"1", "1", "", ""});
  Type({{"EditR1s030", "61"}, {"EditR1s031", "11"}});
  EXPECT_FALSE(check(entryBoxes + 1));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "\rРаздел 1 стр.031 = \"11\"\rа сумма в Разделе 3 по стр.240 4-й месяц = "
                      "\"10.00\"\r\rЗначения ДОЛЖНЫ быть РАВНЫ!\r");
  Type({{"EditNum", "1"}});
  EXPECT_TRUE(check(entryBoxes + 2));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], "\rРаздел 1 стр.031 = \"11\"\rа сумма в Разделе 3 по стр.240 4-й месяц = "
                      "\"10.00\"\r\rДля КОРРЕКТИРУЮЩЕЙ формы\rРаздел 1 и Раздел 3 могут не "
                      "совпадать,\rтак как в Разделе 3 могут быть не все сведения!\r");
  EXPECT_EQ(found[1], "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = "
                      "\"1\".\r");
}

// The file button of a natural person's calculation: the check passes without his names, and
// the file carries his surname and first name as typed, his patronymic trimmed.
TEST_F(ContribCheckTest, FileOfANaturalPersonHasHisNamesAsTyped) {
  Form->Sender->CodeSet("ComboBoxType", "3");
  Form->Sender->CodeSet("ComboBoxKodPlace", "112");
  Form->CheckBoxR1ok->setChecked(false);
  Type({{"EditName0", " Иванов "},
        {"EditName1", "Иван "},
        {"EditName2", " Иванович "},
        {"EditINN", "500100732259"}});
  const std::vector<std::string> lines = FileLines();
  const auto at = std::find(lines.begin(), lines.end(), "      <НПФЛ>");
  ASSERT_NE(at, lines.end());
  ASSERT_GE(std::distance(at, lines.end()), 3);
  EXPECT_EQ(at[1], "        <ФИО Фамилия=\" Иванов \" Имя=\"Иван \" Отчество=\"Иванович\"/>");
  EXPECT_EQ(at[2], "        <ИННФЛ>500100732259</ИННФЛ>");
}

// The file button of a reorganised organisation: the check leaves the successor's numbers
// alone, and the file carries them as the fields hold them.
TEST_F(ContribCheckTest, FileOfAReorganisationHasTheSuccessorsNumbersAsTyped) {
  fns::TTaxSender &s = *Form->Sender;
  s.CodeSet("ComboBoxType", "1");
  s.CodeSet("ComboBoxPodpisant", "1");
  s.CodeSet("ComboBoxReorg", "1");
  Form->CheckBoxR1ok->setChecked(false);
  Type({{"EditReorgINN", "7707083893 "}, {"EditReorgKPP", " 770701001"}});
  const std::vector<std::string> lines = FileLines();
  const auto at = std::find_if(lines.begin(), lines.end(),
                               [](const std::string &L) { return L.starts_with("      <НПЮЛ "); });
  ASSERT_NE(at, lines.end());
  ASSERT_GE(std::distance(at, lines.end()), 3);
  EXPECT_EQ(at[0], "      <НПЮЛ НаимОрг=\"ООО Ромашка\" ИННЮЛ=\"7707083893\" КПП=\"770701001\">");
  EXPECT_EQ(at[1], "        <СвРеоргЮЛ ФормРеорг=\"1\" ИННЮЛ=\"7707083893 \" КПП=\" 770701001\"/>");
  EXPECT_EQ(at[2], "      </НПЮЛ>");
}

// The representative's numbers name the file only when they pass their checks as the fields
// hold them: a trailing blank leaves the taxpayer's.
TEST_F(ContribCheckTest, FileNamedByTheRepresentativeOnlyForNumbersThatPassAsTyped) {
  fns::TTaxSender &s = *Form->Sender;
  s.CodeSet("ComboBoxType", "1");
  s.CodeSet("ComboBoxPodpisant", "2");
  s.CodeSet("ComboBoxAgentType", "1");
  s.Fields.Check("CheckBoxAgentINNKPP")->setChecked(true);
  Form->CheckBoxR1ok->setChecked(false);
  Type({{"EditPodpisant2Name0", "Петров"},
        {"EditPodpisant2Name1", "Петр"},
        {"EditPodpisant2Name2", "Петрович"},
        {"EditAgentDoc", "Доверенность"},
        {"EditAgentUL", "ООО Агент"},
        {"EditAgentKPP", "500501001"}});
  for (const auto &[inn, payer] : std::vector<std::pair<const char *, const char *>>{
           {"5005005001", "5005005001500501001"}, {"5005005001 ", "7707083893770701001"}}) {
    Type({{"EditAgentINN", inn}});
    const std::vector<std::string> lines = FileLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find(std::string("NO_RASCHSV_7707_7707_") + payer + "_20170420_"),
              std::string::npos)
        << inn << ": " << lines[1];
  }
}

} // namespace
} // namespace insurancecontrib17a
