// The certificates' XML file of format 5.04 built from a document opened through the host,
// saved under its prescribed name, checked by xmllint and equal to its golden file: a legal
// entity's residents, foreigner and cancelled certificate; an entrepreneur whose
// representative signs and names the file.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert15a/P050File.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/IncomeCert15a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <stdexcept>

namespace incomecert15a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

// StampSourcesFix hands this value out in place of a fresh one, so the saved name and the bytes of
// the file repeat from run to run. It is also part of the golden files' names and must change
// together with them.
const char *const Guid = "0C4A2B6E-1F3D-4A5B-8C7D-9E0F1A2B3C4D";

// A resident with a section of monthly incomes, a standard and a property deduction with its
// notice, and one of dividends (his status, citizenship and document with outer blanks that the
// file leaves out); a foreign citizen living abroad; a cancelled certificate.
const std::vector<TCard> Cards = {{{"К", "Код"}},
                                  {{"К", "1"},
                                   {"ФН", "1"},
                                   {"ФФ", "Петров&\"Ко\""},
                                   {"ФИ", "Иван"},
                                   {"ФО", "Ильич"},
                                   {"ФИНН", "500100732259"},
                                   {"ФС", "1 "},
                                   {"ФДр", "19800115"},
                                   {"ФГ", " 643"},
                                   {"ФМ", " 21"},
                                   {"ФМн", "45 01 123456 "},
                                   {"Nk", "00"},
                                   {"РИ", "141400"},
                                   {"РР", "50"},
                                   {"РРН", "Московская"},
                                   {"РРС", "обл"},
                                   {"РГН", "Химки"},
                                   {"РГС", "г"},
                                   {"РУН", "Мира"},
                                   {"РУС", "ул"},
                                   {"РД", "3"},
                                   {"РК", "12"},
                                   {"СтавКол", "2"},
                                   {"0_НСк", "П"},
                                   {"0_НС%", "13"},
                                   {"0_ДВМ", "1"},
                                   {"0_ДВК", "2000"},
                                   {"0_ДВУ", "30000"},
                                   {"0_ДВк", "126"},
                                   {"0_ДВу", "1400"},
                                   {"0_ДВМ", "2"},
                                   {"0_ДВК", "2000"},
                                   {"0_ДВУ", "30000"},
                                   {"0_ДВк", " "},
                                   {"0_ДВу", " "},
                                   {"0_ДВМ", "13"},
                                   {"0_ДВК", " "},
                                   {"0_ДВУ", " "},
                                   {"0_ДВк", "311"},
                                   {"0_ДВу", "20000"},
                                   {"0_УВЕт", "1"},
                                   {"0_УВЕф", "5047"},
                                   {"0_УВЕн", "123"},
                                   {"0_УВЕд", "20160310"},
                                   {"0_УУ", "60000"},
                                   {"0_СИУс", "1400"},
                                   {"0_СИУи", "20000"},
                                   {"0_УО", "38600"},
                                   {"0_НИ", "5018"},
                                   {"0_НУ", "5018"},
                                   {"0_НП", "5018"},
                                   {"1_НСк", "Д"},
                                   {"1_НС%", "13"},
                                   {"1_ДВМ", "5"},
                                   {"1_ДВК", "1010"},
                                   {"1_ДВУ", "10000"},
                                   {"1_ДВк", " "},
                                   {"1_ДВу", " "},
                                   {"1_УУ", "10000"},
                                   {"1_УО", "10000"},
                                   {"1_НИ", "1300"},
                                   {"1_НУ", "1300"},
                                   {"1_НП", "1300"}},
                                  {{"К", "2"},
                                   {"ФН", "2"},
                                   {"ФФ", "Шмидт"},
                                   {"ФИ", "Ганс"},
                                   {"ФС", "2"},
                                   {"ФДр", "19700301"},
                                   {"ФГ", "276"},
                                   {"ЖИНН", "DE123456789"},
                                   {"ФМ", "10"},
                                   {"ФМн", "C01X00T47"},
                                   {"Nk", "00"},
                                   {"ЖС", "276"},
                                   {"ЖА", "BERLIN, HAUPTSTRASSE 1"},
                                   {"СтавКол", "1"},
                                   {"0_НСк", "Н"},
                                   {"0_НС%", "13"},
                                   {"0_ДВМ", "3"},
                                   {"0_ДВК", "2000"},
                                   {"0_ДВУ", "50000"},
                                   {"0_ДВк", " "},
                                   {"0_ДВу", " "},
                                   {"0_УУ", "50000"},
                                   {"0_УО", "50000"},
                                   {"0_НИ", "6500"},
                                   {"0_НУ", "6500"},
                                   {"0_НП", "6500"}},
                                  {{"К", "3"},
                                   {"ФН", "3"},
                                   {"ФФ", "Сидоров"},
                                   {"ФИ", "Петр"},
                                   {"ФО", "Петрович"},
                                   {"ФС", "1"},
                                   {"ФДр", "19750601"},
                                   {"ФГ", "643"},
                                   {"ФМ", "21"},
                                   {"ФМн", "45 02 654321"},
                                   {"Nk", "99"}}};

// Each test first appends its records, then queues the user's answers window by window, and only
// then calls Execute, during which the queued steps run. What a step captures by reference must
// therefore live until Execute returns, and results that steps leave in local variables can be
// checked only after it.
class XmlFileTest : public TDocumentFixture {
protected:
  // Only the first of the two sources is replaced; the second is passed empty.
  XmlFileTest() {
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  // Both sources are emptied again because they are set outside this object: without this the
  // fixed value would stay in force for later tests of the same process.
  ~XmlFileTest() override { StampSourcesFix({}, {}); }
  // The cast is unchecked, so Name must be that of a QLineEdit. The text goes through CpToQt
  // because the literals here are in the program's code page, not in Unicode.
  static void Typed(QDialog *w, const char *Name, const char *Text) {
    static_cast<QLineEdit *>(ChildNamed(w, Name))->setText(CpToQt(Text));
  }
  // The parameters with inspection 7702 and what Params sets, the file command, and Built
  // once the file window has built its lines; the window then cancelled.
  TScriptedUser &FileSteps(const std::function<void(QDialog *)> &Params,
                           const std::function<void(TFormEFFile &)> &Built) {
    // Params and Built are captured by value since the steps run after this method has returned,
    // when the caller's temporary functions are gone. The returned script lets the caller append
    // the boxes that its own case brings up.
    return User()
        .In("FormI050Job")
        .Then([Params](QDialog *w) {
          // The inspection is typed before Params runs, so a test may still replace 7702 with its
          // own value.
          Typed(w, "EditFNSK", "7702");
          Params(w);
          ClickButton(w, "BitBtnOK");
        })
        .In("FormP050")
        .Then([](QDialog *w) {
          // The file window is shown while this click is being handled, so the cancel click on the
          // next line closes the list only after the file window has gone.
          ClickButton(w, "BitBtnFile");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormP050File")
        .Then([Built](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          // A failed ASSERT leaves this step alone and not the test: Built and the cancel click
          // are then skipped, and the test goes on after Execute with whatever its variables hold.
          ASSERT_TRUE(EFFileBuiltWait(w));
          Built(*w);
          ClickButton(d, "BitBtnCancel");
        });
  }
  // Opens the document, sets what Params sets, builds the file and saves it where the save
  // dialog proposes: its full name.
  std::string Saved(const std::function<void(QDialog *)> &Params) {
    TDocValues values = NewValues();
    // Stays empty unless the save dialog's step fills it during Execute. A run that never reaches
    // the dialog thus returns an empty path, which EqualsGolden reports at its first comparison.
    std::string saved;
    FileSteps(Params, [](TFormEFFile &w) {
      // EXPECT and not ASSERT, so the save button is pressed whatever the state and the later
      // boxes of the script still get their chance to come.
      EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
      ClickButton(&w, "BitBtnSave");
    })
        .In("Внимание!")
        .Answer(mrOK)
        .In("Итоговые сообщения")
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(ndfl2::SaveProposalTaken(saved))
        .In("Сообщение")
        .Answer(mrOK);
    // The script above has only been queued so far; this call opens the document and plays it.
    EXPECT_TRUE(TestHost().Execute(values));
    return saved;
  }
  // Checks go from the cheapest to the strictest: the full path, then whether the XML is well
  // formed, then every byte. The golden file bears the same name as the saved one, so a change to
  // any part of the name also means renaming the file under tests/data.
  void EqualsGolden(const std::string &Saved, const std::string &Name) {
    EXPECT_EQ(Saved, Job + Name);
    std::string out;
    // No schema is given, so xmllint tests well-formedness alone. Its output is kept to be shown
    // when the exit code is not 0.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Saved}, out), 0) << out;
    // Bytes are compared, so a change in encoding, line ends or attribute order fails here even
    // where the XML means the same.
    EXPECT_EQ(FileBytes(Saved),
              FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert15a/tests/data/" + Name));
  }
};

TEST_F(XmlFileTest, LegalEntitysCertificates) {
  // The first element of Cards is a heading record that holds just the pair of \"К\" and \"Код\".
  // Tests that pass a shorter list keep it in front of their certificates too.
  RecordsAppend(Job + "People.LXB", Cards);
  const std::string saved = Saved([](QDialog *) {});
  // The name carries the typed inspection 7702, then the payer's INN and KPP run together:
  // 7707083893 and 770701001 give 7707083893770701001.
  EqualsGolden(saved,
               "NO_NDFL2_7701_7702_7707083893770701001_20170215_" + std::string(Guid) + ".xml");
  std::string out;
  // The string() function returns the attribute with its entities resolved, so the test sees a
  // plain ampersand. For a path that matches nothing it gives an empty string without an error,
  // which is why the value is compared separately below.
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//Документ[@НомСпр='1']/ПолучДох/ФИО/@Фамилия)",
                     saved},
                    out),
            0);
  // The card holds Петров&\"Ко\": the ampersand must survive and the quotes must be gone. The
  // tool's output is read as UTF-8 and trimmed of its closing line end, while the expected text
  // comes from the code page.
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("Петров&Ко"));
}

TEST_F(XmlFileTest, EntrepreneurWhoseRepresentativeNamesTheFile) {
  RecordsAppend(Job + "People.LXB", {Cards[0], Cards[1]});
  const std::string saved = Saved([](QDialog *w) {
    static_cast<QRadioButton *>(ChildNamed(w, "RadioButtonFL"))->click();
    Typed(w, "EditINN", "500100732259");
    Typed(w, "EditBusymanName", "Кузнецов");
    Typed(w, "EditBusymanName1", "Олег");
    Typed(w, "EditBusymanName2", "Петрович");
    // Index 1 is the second entry, the representative, whose name the next three lines fill in.
    static_cast<QComboBox *>(ChildNamed(w, "ComboBoxPodpisant"))->setCurrentIndex(1);
    Typed(w, "EditPodpisant2Name0", "Орлова");
    Typed(w, "EditPodpisant2Name1", "Анна");
    Typed(w, "EditPodpisant2Name2", "Юрьевна");
    Typed(w, "EditAgentDoc", "Доверенность 5 от 10.01.2017");
    static_cast<QComboBox *>(ChildNamed(w, "ComboBoxAgentType"))->setCurrentIndex(0);
    Typed(w, "EditAgentUL", "ООО Учет");
    // A click flips the box and does not set it, so this step counts on the box being clear when
    // the window opens.
    static_cast<QCheckBox *>(ChildNamed(w, "CheckBoxAgentINNKPP"))->click();
    Typed(w, "EditAgentINN", "7710140679");
    Typed(w, "EditAgentKPP", "771001001");
  });
  // The payer part is now the representative's: 7710140679 and 771001001 joined. The
  // entrepreneur's own 500100732259 does not appear in the name.
  EqualsGolden(saved,
               "NO_NDFL2_7701_7702_7710140679771001001_20170215_" + std::string(Guid) + ".xml");
}

// The progress counts the list's lines, a certificate of two rates showing on two of them;
// that certificate is written once.
TEST_F(XmlFileTest, TheProgressCountsTheListsLines) {
  // All three certificates are needed: the list then has more lines than certificates, which is
  // what tells the two counts apart.
  RecordsAppend(Job + "People.LXB", Cards);
  TDocValues values = NewValues();
  std::string progress;
  size_t lines = 0, documents = 0;
  FileSteps([](QDialog *) {},
            [&](TFormEFFile &w) {
              // The count is reached through the file window's parent, which must be the list form
              // for this cast to hold. It is taken while both windows are open.
              lines = size_t(
                  static_cast<ndfl2::TFormP050 *>(w.parentWidget())->View->ListBox->Lines.Count());
              // The space after the tag name makes the search match opening tags with attributes
              // and pass over the closing ones, so each certificate counts once.
              documents = size_t(std::count_if(w.Lines.begin(), w.Lines.end(), [](const auto &L) {
                return L.find("<Документ ") != std::string::npos;
              }));
            })
      .In("Внимание!")
      .Then([&progress](QDialog *d) {
        // The closing box comes before the window clears its progress.
        for (QWidget *t : QApplication::topLevelWidgets())
          if (t->objectName() == QStringLiteral("FormP050File"))
            progress = QtToCp(static_cast<QLabel *>(ChildNamed(t, "LabelProgress"))->text());
        d->done(mrOK);
      })
      .In("Итоговые сообщения")
      .Answer(mrOK);
  EXPECT_TRUE(TestHost().Execute(values));
  // Three certificates, the first of two rates on two lines.
  ASSERT_EQ(lines, 4u);
  // rfind with position 0 tests that the text starts with these words. What follows the colon is
  // left open and shown on failure.
  EXPECT_EQ(progress.rfind("4/4 Ошибок:", 0), 0u) << progress;
  EXPECT_EQ(documents, 3u);
}

// "Прервать" at a certificate with errors ends the file there, and that certificate is not
// counted: without an earlier finding no closing box calls out errors; the file cannot be saved.
TEST_F(XmlFileTest, StoppedAtItsFirstCertificateTheBuildCountsNoErrors) {
  // A copy, as Cards is shared by the tests and constant. Taking out its surname field is enough
  // to make the certificate one with errors.
  TCard broken = Cards[1];
  std::erase_if(broken, [](const auto &F) { return F.first == "ФФ"; });
  RecordsAppend(Job + "People.LXB", {Cards[0], broken});
  std::vector<std::string> boxes;
  // One step serves all three boxes: it records title and text in the order the boxes come and
  // answers mrCancel, which at the intermediate messages is the user's \"Прервать\".
  const auto told = [&boxes](QDialog *d) {
    boxes.push_back(QtToCp(d->windowTitle()) + ": " + BoxText(d));
    d->done(mrCancel);
  };
  TDocValues values = NewValues();
  FileSteps([](QDialog *) {},
            [](TFormEFFile &w) {
              // Stopping counts as a failed build, not as a finished one with fewer certificates,
              // hence the disabled save button.
              EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
              EXPECT_FALSE(ChildNamed(&w, "BitBtnSave")->isEnabled());
              EXPECT_EQ(std::count_if(w.Lines.begin(), w.Lines.end(),
                                      [](const std::string &L) {
                                        return L.find("<Документ ") != std::string::npos;
                                      }),
                        0);
              // The lines still end with the closing root tag, so the broken-off text is closed
              // although no certificate got into it.
              EXPECT_EQ(w.Lines.back(), "</Файл>");
            })
      .In("Промежуточные сообщения")
      .Then(told)
      .In("Итоговые сообщения")
      .Then(told)
      .In("Внимание!")
      .Then(told);
  EXPECT_TRUE(TestHost().Execute(values));
  // ASSERT, because the lines below index the vector and would read past its end if a box had not
  // come.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].rfind("Промежуточные сообщения", 0), 0u) << boxes[0];
  EXPECT_EQ(boxes[1].rfind("Итоговые сообщения", 0), 0u) << boxes[1];
  EXPECT_NE(boxes[2].find("Ошибка формирования файла"), std::string::npos) << boxes[2];
  // The search is case-sensitive: \"Ошибка\" in the text just found does not match \"ОШИБКИ\", so
  // both checks can hold for one box.
  EXPECT_EQ(boxes[2].find("ОШИБКИ"), std::string::npos) << boxes[2];
}

// A build that an error ends (here the writing of its first certificate) is told, offers no
// save, and lets the window close again with its cancel button.
TEST_F(XmlFileTest, ABuildEndedByAnErrorLetsTheWindowClose) {
  RecordsAppend(Job + "People.LXB", Cards);
  struct TFailingFile : TFormP050File {
    using TFormP050File::TFormP050File;
    // The exception's text is looked for in the closing box further down, so the two literals must
    // stay the same.
    void CertificateWrite(TLxBase &) override { throw std::runtime_error("сбой записи"); }
  };
  std::string box;
  // Both start with the value that fails the test, so a file window that is never reached cannot
  // pass for a good result.
  bool saveOffered = true, closed = false;
  TDocValues values = NewValues();
  // FileSteps is not used here: its file button would open the ordinary file window, and this case
  // needs the failing one.
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) {
        Typed(w, "EditFNSK", "7702");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([this](QDialog *w) {
        auto &list = *static_cast<ndfl2::TFormP050 *>(w);
        // The test opens the window itself and so needs its own parameters. The record file must
        // be named before ParamsLoad reads it, and the object has to outlive the file window built
        // on it.
        ndfl2::TI050Use params{ParamsTable};
        params.FileNameSet(Job + "Init.LXB");
        params.ParamsLoad();
        TFailingFile file(list.Host, params, list);
        // Returns when the file window has closed, so the cancel click on the list comes after
        // that.
        file.ModalShow();
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([&](QDialog *d) {
        ASSERT_TRUE(EFFileBuiltWait(d));
        // Read before the cancel click, while the window still shows the state in which the failed
        // build left it.
        saveOffered = ChildNamed(d, "BitBtnSave")->isEnabled();
        ClickButton(d, "BitBtnCancel");
        closed = !d->isVisible();
        if (!closed) {
          // If the window refuses to close, the flag is cleared first and the window then ended by
          // force. Otherwise its modal loop would go on and the test would hang instead of
          // reporting the failure.
          static_cast<ndfl2::TFormCertFile *>(d)->Building = false;
          d->done(mrCancel);
        }
      })
      .In("Внимание!")
      .Then([&box](QDialog *d) {
        box = BoxText(d);
        d->done(mrOK);
      });
  EXPECT_TRUE(TestHost().Execute(values));
  // The box must carry both the general message and the exception's own text.
  EXPECT_NE(box.find("Ошибка формирования файла!"), std::string::npos) << box;
  EXPECT_NE(box.find("сбой записи"), std::string::npos) << box;
  EXPECT_FALSE(saveOffered);
  EXPECT_TRUE(closed) << "the window refused to close after the failed build";
}

// A stop asked during the build and confirmed by "Отменить" is logged, told in its one box and
// closes the window: no box calls the cancelled build a failure.
TEST_F(XmlFileTest, ACancelledBuildIsToldOnceAndClosesTheWindow) {
  TCard broken = Cards[1];
  std::erase_if(broken, [](const auto &F) { return F.first == "ФФ"; });
  RecordsAppend(Job + "People.LXB", {Cards[0], broken});
  std::vector<std::string> boxes;
  // Unlike its namesake in the earlier test, this makes a step for a given answer. Answer is
  // captured by value because the step runs after the call that made it has ended.
  const auto told = [&boxes](int Answer) {
    return [&boxes, Answer](QDialog *d) {
      boxes.push_back(QtToCp(d->windowTitle()) + ": " + BoxText(d));
      d->done(Answer);
    };
  };
  bool closed = false;
  TDocValues values = NewValues();
  // The script is spelled out because the file step of FileSteps presses cancel itself, and here
  // the window has to close without that.
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) {
        Typed(w, "EditFNSK", "7702");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([&closed](QDialog *d) {
        ASSERT_TRUE(EFFileBuiltWait(d));
        // Waits up to five seconds with events being handled, since the window may close some time
        // after the build has ended.
        closed = QTest::qWaitFor([d] { return !d->isVisible(); }, 5000);
      })
      .In("Промежуточные сообщения")
      .Then([](QDialog *d) {
        // The user presses the file window's cancel button while the build runs.
        for (QWidget *t : QApplication::topLevelWidgets())
          if (t->objectName() == QStringLiteral("FormP050File"))
            static_cast<QPushButton *>(ChildNamed(t, "BitBtnCancel"))->click();
        // The button's click() above works although this box is modal. It only asks for the stop;
        // the box still has to be answered before the build can get to its question.
        d->done(1);
      })
      .In("Внимание!")
      .Then(told(mrCancel))
      .In("Итоговые сообщения")
      .Then(told(mrOK))
      .In("Внимание")
      .Then(told(mrOK));
  EXPECT_TRUE(TestHost().Execute(values));
  // The intermediate box is answered without being recorded, so the three are the question, the
  // final messages and the notice of cancelling.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "Внимание!: \rПродолжить формирование или отменить?\r");
  EXPECT_EQ(boxes[1].rfind("Итоговые сообщения", 0), 0u) << boxes[1];
  // \"Внимание\" without the exclamation mark is another window title than that of the question,
  // so the script and this check tell the two boxes apart.
  EXPECT_EQ(boxes[2], "Внимание: \rФормирование сведений ОТМЕНЕНО!\r");
  EXPECT_TRUE(closed) << "the window stayed open after the cancelled build";
}

} // namespace
} // namespace incomecert15a
