// The certificates' XML file of format 5.05 built from a document opened through the host:
// each certificate once in the order shown, checked by xmllint, equal to its golden file and
// saved under its prescribed name through the save dialog.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxInfo.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace incomecert17a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

// A resident with a monthly income section and one of dividends, a cancelling certificate and
// a foreign citizen whose tax was reduced by fixed advance payments.
const std::vector<TCard> Cards = {
    {{"К", "Код"}},
    {{"К", "1"},
     {"ФН", "1"},
     {"ФФ", "Петров&\"Ко\""},
     {"ФИ", "Иван"},
     {"ФО", "Ильич"},
     {"ФИНН", "500100732259"},
     {"ФС", "1"},
     {"ФДр", "19800115"},
     {"ФГ", "643"},
     {"ФМ", "21"},
     {"ФМн", "45 01 123456"},
     {"Nk", "00"},
     {"СтавКол", "2"},
     {"0_НСк", "Н"},
     {"0_НС%", "13"},
     {"0_ДВМ", "1"},
     {"0_ДВК", "2000"},
     {"0_ДВУ", "10000"},
     {"0_ДВк", "501\\503"},
     {"0_ДВу", "400\\0"},
     {"0_ДВМ", "2"},
     {"0_ДВК", "2000"},
     {"0_ДВУ", ""},
     {"0_ДВк", ""},
     {"0_ДВу", ""},
     {"0_ДВМ", "13"},
     {"0_ДВК", ""},
     {"0_ДВУ", ""},
     {"0_ДВк", "311"},
     {"0_ДВу", "5000"},
     {"0_УВЕт", "1"},
     {"0_УВЕф", "7701"},
     {"0_УВЕн", "77"},
     {"0_УВЕд", "20170310"},
     {"0_УУ", "10000"},
     {"0_УО", "4600"},
     {"0_НИ", "1234.6"},
     {"0_НУ", "598"},
     {"0_НП", "598"},
     {"1_НСк", "Ы"},
     {"1_НС%", "13"},
     {"1_ДВМ", "5"},
     {"1_ДВК", "1010"},
     {"1_ДВУ", "300.75"},
     {"1_УУ", "300.75"},
     {"1_УО", "300.75"},
     {"1_НИ", "39"},
     {"1_НУ", "39"},
     {"1_НП", "39"}},
    {{"К", "2"},
     {"ФН", "2"},
     {"ФФ", "Сидоров"},
     {"ФИ", "Петр"},
     {"ФС", "1"},
     {"ФДр", "19750601"},
     {"ФГ", "643"},
     {"ФМ", "21"},
     {"ФМн", "45 02 654321"},
     {"Nk", "99"}},
    {{"К", "3"},        {"ФН", "3"},          {"ФФ", "Шмидт"},   {"ФИ", "Ганс"},
     {"ФС", "3"},       {"ФДр", "19700228"},  {"ФГ", "276"},     {"ЖИНН", "DE1234"},
     {"ФМ", "10"},      {"ФМн", "C01X00T47"}, {"СтавКол", "1"},  {"0_НСк", "Н"},
     {"0_НС%", "13"},   {"0_ДВМ", "3"},       {"0_ДВК", "2000"}, {"0_ДВУ", "50000"},
     {"0_УВЕт", "3"},   {"0_УВЕф", "7702"},   {"0_УВЕн", "12"},  {"0_УВЕд", "20170105"},
     {"0_УУ", "50000"}, {"0_УО", "50000"},    {"0_НИ", "6500"},  {"0_НА", "6500"}}};

// An XPath of element and attribute names ("Файл/СвРекв/@ОКТМО") by their local names:
// xmllint's parser takes no Cyrillic name steps.
std::string XPathOf(const std::string &Fn, const std::string &Path) {
  std::string xpath, rest = Path, step;
  while (!rest.empty()) {
    StrSplitChar(step, rest, '/');
    xpath += step[0] == '@' ? "/@*[local-name()='" + step.substr(1) + "']"
                            : "/*[local-name()='" + step + "']";
  }
  return Fn + "(" + xpath + ")";
}

const char *const Guid = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0";

class XmlFileTest : public TDocumentFixture {
protected:
  // The GUID drawn for the document is fixed, so the file and its name are.
  XmlFileTest() {
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  ~XmlFileTest() override { StampSourcesFix({}, {}); }

  // Opens the document, sorts the list by "%" and builds the file; Built sees the window.
  void Run(const std::function<void(TFormEFFile &)> &Built,
           const std::function<void(TScriptedUser &)> &Boxes,
           const std::function<void(QDialog *)> &Params = {}) {
    TDocValues values = NewValues();
    User()
        .In("FormI050Job")
        .Then([&Params](QDialog *w) {
          if (Params)
            Params(w);
          ClickButton(w, "BitBtnOK");
        })
        .In("FormP050")
        .Then([](QDialog *w) {
          auto &list = *static_cast<ndfl2::TFormP050 *>(w);
          // Sorted by "%" alone: the cancelling certificate, without a rate, comes first.
          for (int column : {1, 2, 8})
            list.View->HeaderSectionClick(column);
          ClickButton(w, "BitBtnFile");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormP050File")
        .Then([&Built](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          ASSERT_TRUE(EFFileBuiltWait(w));
          Built(*w);
          ClickButton(d, "BitBtnCancel");
        });
    Boxes(User());
    ASSERT_TRUE(TestHost().Execute(values));
  }
};

TEST_F(XmlFileTest, EachCertificateOnceInTheOrderShownSavedUnderItsName) {
  RecordsAppend(Job + "People.LXB", Cards);
  std::string saved;
  Run(
      [&saved](TFormEFFile &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
        User()
            .In("SaveDialog1")
            .Then([&saved](QDialog *d) {
              // A name typed without an extension is given ".xml".
              EXPECT_EQ(static_cast<QFileDialog *>(d)->defaultSuffix(), QStringLiteral("xml"));
              ndfl2::SaveProposalTaken(saved)(d);
            })
            .In("Сообщение")
            .Answer(mrOK);
        ClickButton(&w, "BitBtnSave");
      },
      [](TScriptedUser &U) {
        U.In("Внимание!").Answer(mrOK).In("Итоговые сообщения").Answer(mrOK);
      });
  const auto &g = TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>();
  ASSERT_EQ(g.FileXml,
            "NO_NDFL2_7701_7701_7707083893770701001_20180215_" + std::string(Guid) + ".xml");
  ASSERT_EQ(saved, Job + g.FileXml);
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", saved}, out), 0) << out;
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//Документ[@НомСпр='1']/ПолучДох/ФИО/@Фамилия)",
                     saved},
                    out),
            0);
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("Петров&Ко"));
  EXPECT_EQ(FileBytes(saved),
            FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert17a/tests/data/" + g.FileXml));
}

// The 2017 file command holds the certificate list while its window builds the file: the quick
// search closed, the list window disabled; a certificate another program added meanwhile is
// listed as soon as the file window has closed, not only at the next tick of the timer.
TEST_F(XmlFileTest, TheListHeldWhileTheFileIsBuiltAndReadAgainAfter) {
  RecordsAppend(Job + "People.LXB", Cards);
  TDocValues values = NewValues();
  ndfl2::TFormP050 *list = nullptr;
  bool searchBefore = false, searchDuring = true, enabledDuring = true, enabledAfter = false;
  int rowsBefore = 0, rowsAfter = 0;
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) { ClickButton(w, "BitBtnOK"); })
      .In("FormP050")
      .Then([&](QDialog *w) {
        list = static_cast<ndfl2::TFormP050 *>(w);
        list->View->SearchOpen("П");
        searchBefore = list->View->SearchActive();
        rowsBefore = list->View->ListBox->Lines.Count();
        ClickButton(w, "BitBtnFile");
        rowsAfter = list->View->ListBox->Lines.Count();
        enabledAfter = list->isEnabled();
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([&](QDialog *d) {
        auto *w = static_cast<TFormEFFile *>(d);
        ASSERT_TRUE(EFFileBuiltWait(w));
        searchDuring = list->View->SearchActive();
        enabledDuring = list->isEnabled();
        RecordsAppend(Job + "People.LXB", {{{"К", "9"}, {"ФН", "9"}, {"ФФ", "Новиков"}}});
        ClickButton(d, "BitBtnCancel");
      });
  User().In("Внимание!").Answer(mrOK).In("Итоговые сообщения").Answer(mrOK);
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_TRUE(searchBefore);
  EXPECT_FALSE(searchDuring) << "the quick search closed";
  EXPECT_FALSE(enabledDuring) << "the list window disabled";
  EXPECT_TRUE(enabledAfter);
  EXPECT_EQ(rowsAfter, rowsBefore + 1) << "the list read again";
}

// A card holding 30 February: the certificate's check tells it among the final messages and
// the file carries the date as typed.
TEST_F(XmlFileTest, BirthDateThatIsNoDateToldAndWrittenAsTyped) {
  std::vector<TCard> cards = Cards;
  for (auto &[key, value] : cards[3])
    if (key == "ФДр")
      value = "19700230";
  RecordsAppend(Job + "People.LXB", cards);
  bool written = false;
  std::string messages;
  Run(
      [&written](TFormEFFile &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
        for (const std::string &line : w.Lines)
          written = written || line.find("ДатаРожд=\"30.02.1970\"") != std::string::npos;
      },
      [&messages](TScriptedUser &U) {
        U.In("Внимание!").Answer(mrOK).In("Итоговые сообщения").Then([&messages](QDialog *d) {
          messages = QtToCp(static_cast<TFormLxInfo *>(d)->MemoMain->toPlainText());
          d->done(mrOK);
        });
      });
  EXPECT_TRUE(written);
  EXPECT_NE(messages.find("Исправить! Дата рождения (30.02.1970) указана неверно (неверно указан "
                          "день!)"),
            std::string::npos)
      << messages;
}

// The 2017 file writes the recipient's status, citizenship and document code and number as the
// card holds them, outer blanks and all; the birth date is read trimmed, and a Russian
// citizenship with blanks around it still writes no foreign INN.
TEST_F(XmlFileTest, TheRecipientsStatusCitizenshipAndDocumentAsTheCardHoldsThem) {
  std::vector<TCard> cards = Cards;
  for (auto &[key, value] : cards[1])
    for (const auto &[k, v] : {std::pair{"ФС", "1 "},
                               {"ФГ", " 643"},
                               {"ФМ", " 21"},
                               {"ФМн", "45 01 123456 "},
                               {"ФДр", " 19800115"}})
      if (key == k)
        value = v;
  cards[1].emplace_back("ЖИНН", "DE999");
  RecordsAppend(Job + "People.LXB", cards);
  std::string recipient;
  Run(
      [&recipient](TFormEFFile &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
        for (size_t i = 0; i + 2 < w.Lines.size(); ++i)
          if (w.Lines[i].find("<ПолучДох") != std::string::npos &&
              w.Lines[i].find("500100732259") != std::string::npos)
            recipient = StrTrim(w.Lines[i]) + StrTrim(w.Lines[i + 2]);
      },
      [](TScriptedUser &U) {
        U.In("Внимание!").Answer(mrOK).In("Итоговые сообщения").Answer(mrOK);
      });
  EXPECT_EQ(recipient, "<ПолучДох ИННФЛ=\"500100732259\" Статус=\"1 \" ДатаРожд=\"15.01.1980\" "
                       "Гражд=\" 643\"><УдЛичнФЛ КодУдЛичн=\" 21\" СерНомДок=\"45 01 123456 \"/>");
}

// A certificate with errors asks whether to go on: "Прервать" ends the file at once, and a
// file without all its certificates is neither offered for saving nor written.
TEST_F(XmlFileTest, StoppedAtACertificateWithErrorsTheFileIsNotSaved) {
  std::vector<TCard> cards = Cards;
  cards[1].erase(cards[1].begin() + 2); // certificate 1 loses its surname: an error
  ASSERT_EQ(cards[1][2].first, "ФИ");
  RecordsAppend(Job + "People.LXB", cards);
  std::vector<std::string> asked;
  Run(
      [](TFormEFFile &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        EXPECT_FALSE(ChildNamed(&w, "BitBtnSave")->isEnabled());
        EXPECT_FALSE(ChildNamed(&w, "BitBtnSaveA")->isEnabled());
        int documents = 0;
        for (const std::string &line : w.Lines)
          documents += line.find("<Документ ") != std::string::npos ? 1 : 0;
        EXPECT_EQ(documents, 1) << "the cancelling certificate before the stop";
        EXPECT_EQ(w.Lines.back(), "</Файл>");
        User().In("Внимание!").Then([](QDialog *d) {
          EXPECT_NE(BoxText(d).find("не может быть записан"), std::string::npos) << BoxText(d);
          d->done(mrCancel);
        });
        w.SaveDialogInit();
        EXPECT_FALSE(w.FileSaveQuiet());
      },
      [&asked](TScriptedUser &U) {
        U.In("Промежуточные сообщения")
            .Then([&asked](QDialog *d) {
              asked.push_back(QtToCp(d->windowTitle()));
              d->done(mrCancel);
            })
            .In("Внимание!")
            .Answer(mrOK)
            .In("Итоговые сообщения")
            .Answer(mrOK)
            .In("Внимание!")
            .Then([](QDialog *d) {
              EXPECT_NE(BoxText(d).find("вошли не все справки"), std::string::npos) << BoxText(d);
              d->done(mrOK);
            });
      });
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_FALSE(OsFileExists(Job + TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>().FileXml));
}

// A surname that still holds a control character fails the file at its build, naming it: the
// file cannot be saved.
TEST_F(XmlFileTest, AControlCharacterInAValueFailsTheFile) {
  std::vector<TCard> cards = Cards;
  ASSERT_EQ(cards[1][2].first, "ФФ");
  cards[1][2].second = "Пет\x01ров";
  RecordsAppend(Job + "People.LXB", cards);
  std::vector<std::string> boxes;
  Run(
      [](TFormEFFile &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        EXPECT_FALSE(ChildNamed(&w, "BitBtnSave")->isEnabled());
        EXPECT_FALSE(ChildNamed(&w, "BitBtnSaveA")->isEnabled());
        EXPECT_EQ(XmlForbiddenCharFind(w.Lines).rfind("Значение \"Фамилия\"", 0), 0u);
      },
      [&boxes](TScriptedUser &U) {
        for (int k = 0; k < 3; ++k)
          U.Then([&boxes](QDialog *d) {
            boxes.push_back(QtToCp(d->windowTitle()) + ": " + BoxText(d));
            d->done(mrOK);
          });
      });
  EXPECT_EQ(User().Pending(), 0u);
  const std::string told = "Ошибка формирования файла!\rЗначение \"Фамилия\" содержит "
                           "управляющий символ (код 1):\r\"Пет?ров\"";
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&told](const std::string &b) {
    return b.find(told) != std::string::npos;
  }));
  EXPECT_FALSE(OsFileExists(Job + TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>().FileXml));
}

// An entrepreneur whose representative, an organisation, signs: the agent and the signatory
// as the envelope of the file gives them.
TEST_F(XmlFileTest, EntrepreneurWithARepresentativeInTheEnvelope) {
  RecordsAppend(Job + "People.LXB", {Cards[0], Cards[2]});
  std::vector<std::string> lines;
  auto edit = [](QDialog *w, const char *Name, const char *Text) {
    static_cast<QLineEdit *>(ChildNamed(w, Name))->setText(CpToQt(Text));
  };
  Run([&lines](TFormEFFile &w) { lines = w.Lines; },
      [](TScriptedUser &U) {
        U.In("Внимание!").Answer(mrOK).In("Итоговые сообщения").Answer(mrOK);
      },
      [&edit](QDialog *w) {
        static_cast<QRadioButton *>(ChildNamed(w, "RadioButtonFL"))->click();
        edit(w, "EditINN", " 500100732259 ");
        edit(w, "EditOKTMO", " 45382000 ");
        edit(w, "EditBusymanName", "Кузнецов");
        edit(w, "EditBusymanName1", "Олег");
        edit(w, "EditBusymanName2", "");
        static_cast<QComboBox *>(ChildNamed(w, "ComboBoxPodpisant"))->setCurrentIndex(1);
        edit(w, "EditPodpisant2Name0", "Орлова");
        edit(w, "EditPodpisant2Name1", "Анна");
        edit(w, "EditPodpisant2Name2", "Юрьевна");
        edit(w, "EditAgentDoc", " Доверенность 5 ");
        static_cast<QComboBox *>(ChildNamed(w, "ComboBoxAgentType"))->setCurrentIndex(0);
        edit(w, "EditAgentUL", "ООО \"Учет\"");
      });
  TTempFolder tmp;
  const std::string file = tmp / "envelope.xml";
  std::string text;
  for (const std::string &line : lines)
    text += line + "\n";
  FileBytesWrite(file, text);
  std::string out;
  ASSERT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  const std::tuple<const char *, const char *, const char *> paths[] = {
      {"string", "Файл/СвРекв/СвФЛ/@ИННФЛ", "500100732259"},
      {"string", "Файл/СвРекв/СвФЛ/ФИО/@Фамилия", "КУЗНЕЦОВ"},
      {"count", "Файл/СвРекв/СвФЛ/ФИО/@Отчество", "0"},
      {"count", "Файл/СвРекв/СвЮЛ", "0"},
      {"string", "Файл/СвРекв/Подписант/@ПрПодп", "2"},
      {"string", "Файл/СвРекв/Подписант/ФИО/@Фамилия", "Орлова"},
      {"string", "Файл/СвРекв/Подписант/СвПред/@НаимДок", "Доверенность 5"},
      {"string", "Файл/СвРекв/Подписант/СвПред/@НаимОрг", "ООО Учет"},
      {"string", "Файл/Документ/СвНА/СвНАФЛ/@ИННФЛ", "500100732259"},
      {"string", "Файл/Документ/СвНА/СвНАФЛ/ФИО/@Имя", "ОЛЕГ"},
  };
  for (const auto &[fn, path, value] : paths) {
    ASSERT_EQ(ToolRun({"xmllint", "--xpath", XPathOf(fn, path), file}, out), 0) << path;
    EXPECT_EQ(QString::fromUtf8(out).trimmed(), CpToQt(value)) << path;
  }
  // The agent's numbers typed with blanks around them reach the envelope without them.
  EXPECT_NE(text.find("<СвРекв ОКТМО=\"45382000\""), std::string::npos) << text;
  EXPECT_NE(text.find("<СвФЛ ИННФЛ=\"500100732259\">"), std::string::npos) << text;
}

} // namespace
} // namespace incomecert17a
