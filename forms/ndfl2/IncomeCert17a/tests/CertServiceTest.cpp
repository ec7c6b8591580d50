// The commands on the whole certificate file: zeroing, the tax transferred cleared or copied,
// each refusing while a certificate is open in an editor, and the exchange file unloaded as a
// copy of the file and loaded into another document under new codes, free of the counters.
#include "forms/ndfl2/common/CertService.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert17a/tests/DamagedRecord.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

namespace incomecert17a {
namespace {

using Strings = std::vector<std::string>;

// The certificate file's dictionary, as the certificate list writes it.
const TItems Dictionary = {{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Количество ставок"}};

// Two certificates of two and one rate groups, the second carrying a claim counter.
std::vector<TItems> Certificates() {
  return {
      Dictionary,
      {{"К", "1"},
       {"ФН", "1"},
       {"ФФ", "Аксенов"},
       {"ФИ", "Иван"},
       {"СтавКол", "2"},
       {"0_НСк", "П"},
       {"0_УУ", "100.00"},
       {"0_СИУц", "10.00"},
       {"0_НА", "5"},
       {"0_НУ", "13"},
       {"0_НП", "13"},
       {"0_УВЕт", "1"},
       {"1_НСк", "Д"},
       {"1_НУ", "7"},
       {"2_НИ", "1"}},
      {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}, {"СтавКол", "1"}, {"0_НП", "9"}, {"В", "1"}}};
}

// A box's text taken, the box then closed with Result.
std::function<void(QDialog *)> BoxTextTaken(std::string &Text, int Result) {
  return [&Text, Result](QDialog *d) {
    Text = QtToCp(ChildNamed(d, "Label1")->property("text").toString());
    d->done(Result);
  };
}

// Three certificates with sums, the second of them long enough to be damaged.
std::vector<TItems> ThreeCertificates() {
  std::vector<TItems> cards = Certificates();
  cards[2].push_back({"ФАд", std::string(400, 'x')});
  cards.push_back({{"К", "3"}, {"ФН", "3"}, {"ФФ", "Волков"}, {"СтавКол", "1"}, {"0_УУ", "30.00"}});
  return cards;
}

TEST(CertService, ZeroingLeavesThePersonAndTheNotices) {
  TLxBInfo card;
  const std::vector<TItems> cards = Certificates();
  for (const auto &[key, value] : cards[1])
    card.ItemAdd(key, value);
  ndfl2::CertZero(card);
  Strings left;
  for (const auto &item : card.Items())
    left.push_back(item.Name + "=" + item.Value);
  EXPECT_EQ(left, (Strings{"К=1", "ФН=1", "ФФ=Аксенов", "ФИ=Иван", "0_УВЕт=1"}))
      << "social deductions and advance payments go too, and the group past the count";
}

TEST(CertService, TaxTransferredClearedOrCopied) {
  struct TCase {
    bool Copy;
    Strings Perech;
  };
  for (const TCase &c : {TCase{false, {"", ""}}, TCase{true, {"13", "7"}}}) {
    TLxBInfo card;
    const std::vector<TItems> cards = Certificates();
    for (const auto &[key, value] : cards[1])
      card.ItemAdd(key, value);
    ndfl2::CertTaxPerech(card, c.Copy);
    EXPECT_EQ((Strings{card.FieldGet("0_НП", ""), card.FieldGet("1_НП", "")}), c.Perech) << c.Copy;
  }
}

TEST(CertService, AnOpenCertificateRefusesTheChangeOfTheFile) {
  TTempFolder tmp;
  const std::string file = tmp / "People.LXB";
  std::vector<TItems> cards = Certificates();
  cards[2].push_back({"И", "1"});
  cards.push_back({{"ФН", "3"}, {"СтавКол", "1"}, {"0_НИ", "5"}});
  RecordsAppend(file, cards);
  const Strings before = RecordsDump(file);
  ndfl2::TCertFileChange r =
      ndfl2::CertFileChange(file, ndfl2::CertZero, "", {.Zeroing = true, .Progress = {}});
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Locked, Strings{"(2) Борисов (TN=)"});
  EXPECT_EQ(RecordsDump(file), before) << "nothing changed";

  cards[2].pop_back();
  OsFileDelete(file);
  RecordsAppend(file, cards);
  // The tax commands pass over a record without a code and show each certificate's label.
  Strings labels;
  r = ndfl2::CertFileChange(
      file, [](TLxBInfo &Card) { ndfl2::CertTaxPerech(Card, true); }, " НЕ скопировано",
      {.Zeroing = false,
       .Progress = [&labels](size_t, const std::string &Label) { labels.push_back(Label); }});
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Lines, (Strings{"    (1) Аксенов Иван (TN=) К=(1)", "    (2) Борисов (TN=) К=(2)",
                              "    K=\"\""}));
  EXPECT_EQ(labels, (Strings{"(1) Аксенов Иван (TN=) К=(1)", "(2) Борисов (TN=) К=(2)"}));
  EXPECT_EQ(FixtureCardRead(file, "2")["0_НП"], "") << "no tax withheld: none transferred";

  // Zeroing takes every record, one without a code too, each counted after the wait (0) told
  // once the file stands on its first card.
  std::vector<size_t> counted;
  r = ndfl2::CertFileChange(
      file, ndfl2::CertZero, "",
      {.Zeroing = true,
       .Progress = [&counted](size_t Done, const std::string &) { counted.push_back(Done); }});
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(counted, (std::vector<size_t>{0, 1, 2, 3}));
  for (const std::string &record : RecordsDump(file))
    EXPECT_EQ(record.find("0_НИ"), std::string::npos) << record;
}

TEST(CertService, LoadedUnderNewCodesFreeOfTheCounters) {
  TTempFolder tmp;
  const std::string exchange = tmp / "NDFL2._nd", target = tmp / "People.LXB";
  std::vector<TItems> cards = Certificates();
  cards[1].push_back({"И", "1"});
  cards[1].push_back({"З", "2"});
  RecordsAppend(exchange, cards);
  RecordsAppend(target, {Dictionary, {{"К", "1"}, {"ФН", "9"}, {"ФФ", "Васильев"}}});
  Strings lines;
  ASSERT_TRUE(ndfl2::CertFileLoad(exchange, target, lines));
  EXPECT_EQ(lines, (Strings{"    (1) Аксенов Иван (TN=) К=(0) Старый=(1)",
                            "    (2) Борисов (TN=) К=(2) Старый=(2)"}));
  ASSERT_TRUE(ndfl2::CertFileLoad(exchange, target, lines));
  const Strings codes = {"1", "0", "2", "3", "4"};
  const Strings numbers = {"9", "1", "2", "1", "2"};
  for (size_t i = 0; i < codes.size(); ++i) {
    auto card = FixtureCardRead(target, codes[i]);
    EXPECT_EQ(card["ФН"], numbers[i]) << codes[i];
    for (const char *counter : {"В", "И", "З"})
      EXPECT_EQ(card.count(counter), 0u) << codes[i] << counter;
  }
  EXPECT_EQ(FixtureCardRead(target, "3")["0_НП"], "13") << "the sums come over as they were";

  // A record file of other cards is no exchange file of certificates.
  const std::string other = tmp / "Other._nd";
  RecordsAppend(other, {{{"К", "Код"}, {"ФФ", "Фамилия"}}, {{"К", "1"}, {"ФФ", "Чужой"}}});
  lines.clear();
  EXPECT_FALSE(ndfl2::CertFileLoad(other, target, lines));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(RecordsDump(target).size(), 5u);
}

// From the list window: the exchange file saved through the dialog is the certificate file
// byte for byte, and zeroing refuses while a card is open.
class CertServiceWindowTest : public TDocumentFixture {};

// This form's zeroing leaves its count in the progress label while it tells the outcome; the
// list clears it when it is released.
TEST_F(CertServiceWindowTest, ZeroingKeepsItsCountWhileItTellsTheOutcome) {
  RecordsAppend(Job + "People.LXB", Certificates());
  std::string atTheOutcome = "none", after = "none";
  QLabel *label = nullptr;
  LogOfRun(NewValues(), 0, [&](TScriptedUser &U) {
    U.In("FormP050")
        .Then([&](QDialog *l) {
          label = l->findChild<QLabel *>(QStringLiteral("LabelProgress"));
          ClickButton(l, "BitBtnZero");
          after = QtToCp(label->text());
          ClickButton(l, "BitBtnCancel");
        })
        .In("Внимание")
        .Answer(mrOK)
        .In("Сообщение")
        .Then([&](QDialog *d) {
          atTheOutcome = QtToCp(label->text());
          d->done(mrOK);
        });
  });
  // Two cards of the three lines the list shows (the first has two rates).
  EXPECT_EQ(atTheOutcome, "2 / 3");
  EXPECT_EQ(after, "");
}

// The copying of the tax withheld logs each card as the load does: each piece trimmed where it
// meets the next, so a blank a stored name ends with stays; the progress label shows it trimmed.
TEST_F(CertServiceWindowTest, TaxCopyingLogsTheCardAsItHoldsIt) {
  RecordsAppend(Job + "People.LXB", {Dictionary,
                                     {{"К", "3"},
                                      {"ФН", "1"},
                                      {"ФTN", "7"},
                                      {"ФФ", "Аксенов "},
                                      {"ФИ", " Иван"},
                                      {"ФО", "Иванович"},
                                      {"СтавКол", "1"},
                                      {"0_НУ", "13"}}});
  std::string shown;
  QLabel *label = nullptr;
  const std::string log = LogOfRun(NewValues(), 0, [&](TScriptedUser &U) {
    U.In("FormP050")
        .Then([&label](QDialog *l) {
          label = l->findChild<QLabel *>(QStringLiteral("LabelProgress"));
          l->findChild<QAction *>(QStringLiteral("MenuServiceTaxPerechStuff"))->trigger();
          ClickButton(l, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrOK)
        .In("Сообщение")
        .Then([&](QDialog *d) {
          shown = QtToCp(label->text());
          d->done(mrOK);
        });
  });
  const std::string line = "    (1) Аксенов  Иван Иванович (TN=7) К=(3)";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(shown, line.substr(4));
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "3")["0_НП"], "13");
}

TEST_F(CertServiceWindowTest, UnloadedAsACopyZeroingRefusedWhileOpen) {
  std::vector<TItems> cards = Certificates();
  cards[1].push_back({"И", "1"});
  RecordsAppend(Job + "People.LXB", cards);
  const std::string saved = Tmp / "NDFL2._nd";
  std::string refusal;
  TDocValues values = NewValues();
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([&](QDialog *w) {
        auto &list = *static_cast<ndfl2::TFormP050 *>(w);
        ndfl2::P050ServiceSaveRun(list);
        ClickButton(w, "BitBtnZero");
        ClickButton(w, "BitBtnCancel");
      })
      .In("SaveDialog1")
      .Then([&saved](QDialog *d) {
        auto *dialog = static_cast<QFileDialog *>(d);
        dialog->selectFile(CpToQt(saved));
        d->accept();
      })
      .In("Сообщение")
      .Answer(mrOK)
      .In("Внимание")
      .Answer(mrOK)
      .In("Внимание")
      .Then(BoxTextTaken(refusal, mrCancel));
  ASSERT_TRUE(TestHost().Execute(values));
  // The refused zeroing left the file as it was unloaded.
  EXPECT_EQ(FileBytes(saved), FileBytes(Job + "People.LXB"));
  EXPECT_NE(refusal.find("(1) Аксенов Иван (TN=)"), std::string::npos) << refusal;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1")["0_УУ"], "100.00") << "not zeroed";
}

// Zeroing passes over a record it cannot prepare and zeroes the ones after it; the damaged
// file then reports the error.
TEST_F(CertServiceWindowTest, ZeroingGoesOnPastARecordItCannotPrepare) {
  const std::vector<int32_t> at = RecordsAppend(Job + "People.LXB", ThreeCertificates());
  std::string box;
  const std::string log = LogOfRun(NewValues(), 0, [&](TScriptedUser &user) {
    user.In("FormP050")
        .Then([&](QDialog *w) {
          SlotChainBreak(Job + "People.LXB", at[2]);
          ClickButton(w, "BitBtnZero");
          ClickButton(w, "BitBtnCancel");
        })
        .In("Внимание")
        .Answer(mrOK)
        .In("Внимание")
        .Then(BoxTextTaken(box, mrOK));
  });
  EXPECT_NE(log.find(" Обнуление справок НЕ выполнено"), std::string::npos) << log;
  EXPECT_NE(box.find("Произошла ошибка"), std::string::npos) << box;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1")["0_УУ"], "") << "zeroed before it";
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "3")["0_УУ"], "") << "zeroed after it";
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "3")["ФФ"], "Волков");
}

// A load that fails on a record it cannot read adds nothing from there on, and the log still
// names that record and every one after it as not added.
TEST_F(CertServiceWindowTest, LoadTellsEveryRecordFromAFailureOnAsNotAdded) {
  const std::string exchange = Tmp / "NDFL2._nd";
  const std::vector<int32_t> at = RecordsAppend(exchange, ThreeCertificates());
  SlotChainBreak(exchange, at[2]);
  std::string box;
  const std::string log = LogOfRun(NewValues(), 0, [&](TScriptedUser &user) {
    user.In("FormP050")
        .Then([](QDialog *w) {
          ndfl2::P050ServiceLoadRun(*static_cast<ndfl2::TFormP050 *>(w));
          ClickButton(w, "BitBtnCancel");
        })
        .In("OpenDialog1")
        .Then([&exchange](QDialog *d) {
          static_cast<QFileDialog *>(d)->selectFile(CpToQt(exchange));
          d->accept();
        })
        .In("Сообщение")
        .Then(BoxTextTaken(box, mrOK));
  });
  EXPECT_NE(box.find("Файл данных НЕ загружен!"), std::string::npos) << box;
  const std::string added = "    (1) Аксенов Иван (TN=) К=(0) Старый=(1)";
  const size_t first = log.find(added);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_NE(log.substr(first + added.size(), 4), " НЕ ") << "the first is added";
  size_t from = first + 1;
  for (const char *line : {"    (2) Борисов (TN=) К=(1) Старый=(2) НЕ добавлен",
                           "    (3) Волков (TN=) К=(2) Старый=(3) НЕ добавлен", "НЕ загружен"}) {
    const size_t found = log.find(line, from);
    ASSERT_NE(found, std::string::npos) << line << "\n" << log;
    from = found + 1;
  }
  EXPECT_EQ(RecordsDump(Job + "People.LXB").size(), 1u) << "the first only";
}

} // namespace
} // namespace incomecert17a
