// The road of the questionnaires ADV-1: a fresh data folder, the starter kind, an organisation
// with its registration number in the fund, a new document opened from the register in
// PersQuestionnaire06a. The user sets the year and the pack number, opens the report, adds a
// questionnaire (citizenship and document chosen through DbfAccess07a, both addresses through
// AddrDir07a) and keeps it past the check's notes, imports the personnel product's person
// without a certificate number, prints the inventory and the questionnaires and writes the
// flat and XML files. Taken out, DbfAccess07a leaves the list unshown, the parameters saved.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "Анкеты АДВ-1";
// The name under which the parameters card is looked up in Rekv.LXB.
const char *const RekvCard = "Реквизиты и параметры";

class PersQuestionnaireRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  // The cast is unchecked, so Name must be that of a line edit. Labels are read through LabelText
  // instead.
  static std::string Text(QWidget *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  // Takes the first plain text edit found in the window, so it suits windows that have just one,
  // and there must be one.
  static std::string Memo(QDialog *d) {
    return QtToCp(d->findChild<QPlainTextEdit *>()->toPlainText());
  }

  // The personnel product's cards of 2016: a person with a certificate number and one without.
  void PersonnelMake() {
    TProductsRoot root(Install, {"2016"}, {"Ordel"});
    ASSERT_TRUE(root.Made);
    // Person 5 has ФПФН and person 7 has not, which decides the import: 7 is expected in the pack
    // and 5 is not. The names are in mixed case on purpose of the later check, where Сидорова has
    // become СИДОРОВА.
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB",
                                  {{{"К", "1"},
                                    {"ФН", "5"},
                                    {"ФФ", "Кузнецов"},
                                    {"ФИ", "Олег"},
                                    {"ФО", "Игоревич"},
                                    {"ФПФН", "087-654-321 02"}},
                                   {{"К", "2"},
                                    {"ФН", "7"},
                                    {"ФФ", "Сидорова"},
                                    {"ФИ", "Анна"},
                                    {"ФО", "Ивановна"},
                                    {"ФП", "2"},
                                    {"ФДр", "19900512"},
                                    {"ФГ", "643"},
                                    {"ФМ", "21"},
                                    {"ФМс", "45 07"},
                                    {"ФМн", "654321"}}}));
  }

  // The questionnaire typed in the editor, its choosers and addresses answered.
  void QuestionnaireAdd(TScriptedUser &User, std::map<std::string, std::string> &Seen) {
    // Only registers the steps; they run later, while the document is open. Seen is held by
    // reference, so the caller's map must outlive the whole DocumentOpen call.
    User.In("FormKardJob")
        .Then([&Seen](QDialog *e) {
          TypeInto(e, "EditNumber", "12");
          TypeInto(e, "EditName", "ИВАНОВ");
          TypeInto(e, "EditName1", "ИВАН");
          TypeInto(e, "EditName2", "ИВАНОВИЧ");
          TypeInto(e, "EditDateBorn", "15.03.1980");
          TypeInto(e, "EditSpecialPFBornTown", "МОСКВА");
          // These four buttons open the citizenship list, the two address windows and the document
          // list, in the order of the steps that follow. Each value is in its edit when the click
          // returns.
          ClickButton(e, "ButtonCitizen");
          ClickButton(e, "ButtonARus");
          ClickButton(e, "ButtonARuF");
          ClickButton(e, "ButtonDoc");
          TypeInto(e, "EditDocSer", "45 06");
          TypeInto(e, "EditDocNum", "123456");
          TypeInto(e, "EditDocDate", "10.01.2005");
          TypeInto(e, "EditDocGive", "ОВД");
          // Read after the choosers have closed, so these are the shown names and address lines.
          // The codes behind them, such as 643 and 21, are checked later in Pachki.LXB.
          for (const char *name : {"EditCitizen", "EditARus", "EditARuF", "EditDoc"})
            Seen[name] = Text(e, name);
          // The label follows the typed date of birth: 15.03.1980 was a Saturday, and "Суббота" is
          // expected.
          Seen["weekday"] = LabelText(e, "LabelDateBornInfo");
          Seen["lengths"] = LabelText(e, "LabelDocNumInfo");
          SaveScreenshot(e, "e2e-adv1-editor");
          // The check runs on this OK. No telephone was typed, so its results window opens and is
          // answered by the last step here.
          ClickButton(e, "BitBtnOK");
        })
        .In("Общероссийский классификатор стран мира")
        .Then([](QDialog *c) {
          TypeInto(c, "EditSearch", "643");
          ClickButton(c, "BitBtnOK");
        })
        .In("Адрес в России")
        .Then([](QDialog *a) {
          TypeInto(a, "EditIndex", "101000");
          TypeInto(a, "EditRegionName", "МОСКВА");
          TypeInto(a, "EditRegionAbbr", "Г");
          TypeInto(a, "EditStreetName", "ТВЕРСКАЯ");
          TypeInto(a, "EditStreetAbbr", "УЛ");
          TypeInto(a, "EditHouse", "1");
          TypeInto(a, "EditFlat", "5");
          ClickButton(a, "BitBtnOK");
        })
        .In("Адрес физического лица")
        .Then([](QDialog *a) {
          // No index or region is given for this address, unlike the one before. The two are
          // stored under different keys: ПОДОЛЬСК goes to ПРГН, ТВЕРСКАЯ of the first address to
          // РУН.
          TypeInto(a, "EditCityName", "ПОДОЛЬСК");
          TypeInto(a, "EditCityAbbr", "Г");
          TypeInto(a, "EditHouse", "3");
          ClickButton(a, "BitBtnOK");
        })
        .In("Документы, удостоверяющие личность")
        .Then([](QDialog *c) {
          TypeInto(c, "EditSearch", "21");
          ClickButton(c, "BitBtnOK");
        })
        .In("Результаты проверки")
        .Then([&Seen](QDialog *r) {
          // The text has to be taken before done() closes the window. Closing with mrCancel keeps
          // the questionnaire as typed, in spite of the note.
          Seen["check"] = Memo(r);
          r->done(mrCancel); // "Оставить так"
        });
  }
};

TEST_F(PersQuestionnaireRoadTest, PackFilledImportedPrintedAndWrittenOut) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersQuestionnaire06a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-adv1-orgs"));
  // The personnel cards must be on disk before the document is opened, since the import button
  // reads them during that one visit.
  ASSERT_NO_FATAL_FAILURE(PersonnelMake());
  // Created before the document is opened, so that it is in place when the prints are made, and
  // kept to the end of the test for the WasOpened checks.
  TOpenerStandIn opener;

  std::map<std::string, std::string> seen;
  std::string flat, xml, messages;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormRekv").Then([&seen](QDialog *f) {
      // Read before anything is typed: these are the values the window opens with, the year 2016
      // included.
      for (const char *name : {"EditRNR", "EditINN", "EditKPP", "EditName", "EditYear"})
        seen[name] = Text(f, name);
      // This pack number returns in the names of the output files: 0012ADV6.rtf, 12345600.012 and
      // DCK-00012 in the XML name. It is also the ДН of the document's card in the register.
      TypeInto(f, "EditPach", "12");
      SaveScreenshot(f, "e2e-adv1-rekv");
      ClickButton(f, "BitBtnOK");
    });
    User.In("FormKard").Then([](QDialog *k) {
      // The list window stays open through all of this. Adding leads to FormKardJob, the import to
      // FormPeop, printing to FormOut and the two file buttons to TOutFile and TOutXml; the steps
      // below are registered in the same order.
      ClickButton(k, "BitBtnAdd");
      ClickButton(k, "BitBtnOrdel");
      SaveScreenshot(k, "e2e-adv1-list");
      ClickButton(k, "BButtonRTF");
      ClickButton(k, "BitBtnFile");
      ClickButton(k, "BitBtnXml");
      ClickButton(k, "BitBtnCancel");
    });
    QuestionnaireAdd(User, seen);
    User.In("FormPeop")
        .Then([](QDialog *p) { ClickButton(p, "BitBtnOK"); })
        .In("FormOut")
        .Then([&seen](QDialog *o) {
          // The date the print window offers is kept because the test has no fixed value for it;
          // the imported questionnaire must carry the same date in ЗПЛ.
          seen["date"] = Text(o, "EditDFor");
          ClickButton(o, "BitBtnOK");
          // Two prints come from one window: the first OK goes with the choice the window opens
          // with, the second with RadioButtonA1. The window stays open until Cancel.
          ClickButton(o, "RadioButtonA1");
          ClickButton(o, "BitBtnOK");
          ClickButton(o, "BitBtnCancel");
        });
    // Makes a step that notes the offered file name and accepts it. File refers to the string of
    // the test itself, so the step may run after saveAs has returned.
    const auto saveAs = [](std::string &File) {
      return [&File](QDialog *d) {
        auto *dialog = static_cast<QFileDialog *>(d);
        // section(..., -1) keeps what follows the last slash, so a full path and a bare name give
        // the same result. value(0) gives an empty string when nothing is selected, where indexing
        // would go out of range.
        File = QtToCp(dialog->directory().absolutePath()) + "/" +
               QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1));
        // Accepted as it stands, so the names compared below are those the program proposes.
        d->accept();
      };
    };
    User.In("TOutFile")
        .Then([](QDialog *w) {
          // The file must be built before it can be saved. EXPECT is used because a fatal check
          // would return from the step before the clicks that save and close the window.
          EXPECT_TRUE(EFFileBuiltWait(w));
          ClickButton(w, "BitBtnSave");
          ClickButton(w, "BitBtnCancel");
        })
        .In("SaveDialog1")
        .Then(saveAs(flat))
        .In("Сообщение")
        .Answer(mrOK);
    User.In("TOutXml")
        .Then([](QDialog *w) {
          EXPECT_TRUE(EFFileBuiltWait(w));
          ClickButton(w, "BitBtnSave");
          ClickButton(w, "BitBtnCancel");
        })
        .In("Сообщения")
        .Then([&messages](QDialog *m) {
          // The XML file has one window more than the flat file: its messages, which come before
          // the save dialog. They are kept for the check that the missing telephone is told here
          // as well.
          messages = Memo(m);
          m->done(mrOK);
        })
        .In("SaveDialog1")
        .Then(saveAs(xml))
        .In("Сообщение")
        .Answer(mrOK);
  }));
  EXPECT_EQ(seen["EditRNR"], "087-001-123456");
  EXPECT_EQ(seen["EditINN"], "7707083893");
  EXPECT_EQ(seen["EditKPP"], "770701001");
  EXPECT_EQ(seen["EditName"], "ООО РОМАШКА");
  EXPECT_EQ(seen["EditYear"], "2016");
  EXPECT_EQ(seen["EditCitizen"], "РОССИЯ");
  EXPECT_EQ(seen["EditDoc"], "Паспорт гражданина Российской Федерации");
  EXPECT_EQ(seen["EditARus"], "101000, МОСКВА Г, ТВЕРСКАЯ УЛ, Д. 1, КВ. 5");
  EXPECT_EQ(seen["weekday"], "Суббота");
  // Lengths of series and number as typed: "45 06" counts 5 with its space, "123456" counts 6.
  EXPECT_EQ(seen["lengths"], "5 / 6");
  // The check's text must hold the note on the telephone, marked with a dash, and no line marked
  // with a question mark.
  EXPECT_NE(seen["check"].find("  - Не указан телефон"), std::string::npos) << seen["check"];
  EXPECT_EQ(seen["check"].find("  ?"), std::string::npos) << seen["check"];
  ASSERT_FALSE(DocFolder().empty());
  EXPECT_EQ(DocCardField(DocName, "ДН"), "12");

  {
    SCOPED_TRACE("stage: Pachki.LXB and Rekv.LXB read back");
    const std::string pachki = DocFolder() + "Pachki.LXB";
    // The 12 here is the number typed in EditNumber, stored as ТАБ. It only happens to equal the
    // pack number.
    const auto typed = FixtureCardRead(pachki, "12", "ТАБ");
    // Typed dates are stored as year, month and day: 15.03.1980 becomes 19800315. ПОЛ was not
    // touched in the editor and is expected as 0.
    const std::map<std::string, std::string> expected = {
        {"ФАМ", "ИВАНОВ"},   {"ГРЖ", "643"},   {"ДОК", "21"},       {"СЕР", "45 06"},
        {"ДРЖ", "19800315"}, {"РИ", "101000"}, {"РУН", "ТВЕРСКАЯ"}, {"ПРГН", "ПОДОЛЬСК"},
        {"ПМПН", "МОСКВА"},  {"ПОЛ", "0"},     {"ДВД", "20050110"}};
    // A field that is missing shows up as "-" in the failure text together with its key; at()
    // alone would throw and end the test.
    for (const auto &[key, value] : expected)
      EXPECT_EQ(typed.count(key) ? typed.at(key) : "-", value) << key;
    // The blank telephone is not stored at all, not even as an empty field.
    EXPECT_EQ(typed.count("ТЕЛ"), 0u);
    // The import: only the person without a certificate, dated with the document's date.
    EXPECT_TRUE(FixtureCardRead(pachki, "5", "ТАБ").empty());
    const auto imported = FixtureCardRead(pachki, "7", "ТАБ");
    ASSERT_FALSE(imported.empty());
    // Filled into the editor, whose edits keep capitals, and saved from it.
    EXPECT_EQ(imported.at("ФАМ"), "СИДОРОВА");
    // The personnel card has 2 in ФП; the questionnaire keeps the same person's value as 1.
    EXPECT_EQ(imported.at("ПОЛ"), "1");
    EXPECT_EQ(imported.at("ДОК"), "21");
    EXPECT_EQ(imported.at("ЗПЛ"), DateTextToYMD(seen["date"], "?"));
    const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", RekvCard);
    EXPECT_EQ(rekv.count("ПАЧ") ? rekv.at("ПАЧ") : "-", "12");
    EXPECT_EQ(rekv.count("РНР") ? rekv.at("РНР") : "-", "087-001-123456");
    EXPECT_EQ(rekv.count("ГОД") ? rekv.at("ГОД") : "-", "2016");
    EXPECT_EQ(rekv.count("ПЕР"), 0u);
  }

  {
    SCOPED_TRACE("stage: the prints read by LibreOffice");
    // The pack number 12 is padded to four digits in the print names.
    const std::string adv6 = DocFolder() + "0012ADV6.rtf", adv1 = DocFolder() + "0012ADV1.rtf";
    EXPECT_TRUE(opener.WasOpened(adv6));
    EXPECT_TRUE(opener.WasOpened(adv1));
    // The inventory a sheet, a questionnaire a sheet.
    EXPECT_EQ(TOffice::Sheets(adv6), 1);
    // Two sheets stand for two questionnaires: the typed one and the imported one.
    EXPECT_EQ(TOffice::Sheets(adv1), 2);
    const std::string inventory = TOffice::Text(adv6);
    for (const char *value :
         {"087-001-123456", "7707083893", "Анкета застрахованного лица (АДВ-1)"})
      EXPECT_NE(inventory.find(value), std::string::npos) << value;
    const std::string questionnaires = TOffice::Text(adv1);
    // The letters of a name come out of the print with dots between them, so the names have to be
    // searched for in that form.
    for (const char *value : {".И.В.А.Н.О.В.", ".С.И.Д.О.Р.О.В.А."})
      EXPECT_NE(questionnaires.find(value), std::string::npos) << value;
  }

  {
    SCOPED_TRACE("stage: the flat file and the XML file");
    // The extension is the pack number in three digits, and 123456 is the last group of the
    // registration number.
    EXPECT_EQ(flat, DocFolder() + "12345600.012");
    const std::string bytes = FileBytes(flat);
    EXPECT_EQ(bytes.substr(0, 1), "\"");
    EXPECT_NE(bytes.find("\"04.00\""), std::string::npos);
    EXPECT_EQ(xml,
              DocFolder() + "PFR-700-Y-2016-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML");
    std::string out;
    // With --noout xmllint only parses the file: exit code 0 means well-formed XML and says
    // nothing of its agreement with a schema.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    EXPECT_NE(messages.find("Не указан телефон"), std::string::npos) << messages;
  }
}

TEST_F(PersQuestionnaireRoadTest, WithoutDbfAccessTheListIsNotShownAndTheParametersAreSaved) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersQuestionnaire06a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-adv1-orgs"));
  // Removed before the document is first opened, so the parameters window still appears and the
  // missing module is met only after its OK.
  ASSERT_TRUE(OsFileDelete(Install + "SysDll/DbfAccess07a.so"));
  std::string box;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    // There is no step for FormKard: after the box the visit is expected to end without the list.
    User.In("FormRekv")
        .Then([](QDialog *f) {
          TypeInto(f, "EditPach", "7");
          ClickButton(f, "BitBtnOK");
        })
        .In("Внимание!")
        .Then([&box](QDialog *b) {
          box = BoxText(b);
          b->done(mrCancel);
        });
  }));
  EXPECT_EQ(box, LxDllMissingText("DbfAccess07a.dll"));
  const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", RekvCard);
  EXPECT_EQ(rekv.count("ПАЧ") ? rekv.at("ПАЧ") : "-", "7");
  // The record file of questionnaires must not appear, because the list was not reached; the
  // parameters typed before the box are kept all the same.
  EXPECT_FALSE(OsFileExists(DocFolder() + "Pachki.LXB"));
  EXPECT_EQ(DocCardField(DocName, "ДН"), "7");
}

} // namespace
