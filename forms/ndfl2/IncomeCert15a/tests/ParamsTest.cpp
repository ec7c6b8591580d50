// The report parameters of the 2015 form: the card of Init.LXB shared with the 2013 and 2017
// editions, the checks of the parameters window with the control each sends the user to, and
// the prescribed name of the electronic file.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/IncomeCert15a/tests/TestHost.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace incomecert15a {
namespace {

using ndfl2::TI050Use;

// The parameters' file of a document folder, made and ready for its use.
class ParamsRecord : public ::testing::Test {
protected:
  ParamsRecord() {
    use.FileNameSet(file);
    EXPECT_TRUE(use.BaseControl(false, false, false));
  }
  TTempFolder tmp;
  const std::string file = tmp / "Init.LXB";
  TI050Use use{ParamsTable};
};

// What another edition keeps on the card stays there through a save of this one.
TEST_F(ParamsRecord, OtherEditionsKeysSurviveASave) {
  RecordsAppend(file, {{{"К", "Основные"},
                        {"ГО", "2014"},
                        {"ПОКАТО", "45286555000"},
                        {"Ф_Ре", "1"},
                        {"Ф_ПФ", "Иванов"},
                        {"Ф_ПИ", "Иван"},
                        {"Ф_ПО", "Иванович"}}});
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("Ф_П1Ф"), "Иванов");
  EXPECT_EQ(use.Text("Ф_П2О"), "Иванович");
  use.SetInt("ГО", 2016);
  use.Set("Reestr", "");
  ASSERT_TRUE(use.ParamsSave());
  const auto card = FixtureCardRead(file, "Основные");
  EXPECT_EQ(card.at("ГО"), "2016");
  EXPECT_EQ(card.at("ПОКАТО"), "45286555000");
  EXPECT_EQ(card.at("Ф_Ре"), "1");
  EXPECT_EQ(card.count("Ф_ПФ"), 0u);
  EXPECT_EQ(card.at("Ф_П1И"), "Иван");
  EXPECT_EQ(card.count("Reestr"), 0u);
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("Reestr"), "1");
}

// A card without the year, the first number or the barcode font reads them as a new document
// has them; without ИР the address check is off, without any card on.
TEST_F(ParamsRecord, ACardWithoutItsNumbersTakesTheDefaults) {
  EXPECT_FALSE(use.ParamsLoad());
  EXPECT_TRUE(use.Flag("ИР"));
  RecordsAppend(file, {{{"К", "Основные"}, {"FNSA", "7701"}}});
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Int("ГО"), 2006);
  EXPECT_EQ(use.Int("НС"), 1);
  EXPECT_EQ(use.Int("ПТ"), 0);
  EXPECT_EQ(use.Int("ШКф"), 0);
  EXPECT_EQ(use.Int("Priznak"), 1);
  EXPECT_FALSE(use.Flag("ИР"));
}

// The file's identifier: none before the first load, a new one of 36 characters without
// braces at each load, a failed one (no card yet) included.
TEST_F(ParamsRecord, AGuidDrawnByEachLoad) {
  EXPECT_EQ(use.Guid, "");
  EXPECT_FALSE(use.ParamsLoad());
  const std::string first = use.Guid;
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(first.find_first_of("{}"), std::string::npos) << first;
  RecordsAppend(file, {{{"К", "Основные"}, {"ГО", "2016"}}});
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Guid.size(), 36u);
  EXPECT_NE(use.Guid, first);
}

// Each remembered line item gives one entry of every list, a blank one and one of four parts
// included, so the lists stay parallel and in the card's order.
TEST_F(ParamsRecord, EachRememberedLineItemOneEntry) {
  RecordsAppend(file, {{{"К", "Основные"},
                        {"ХЫ", " \\П\\1\\2000\\100.00\\\\ "},
                        {"ХЫ", "   "},
                        {"ХЫ", "|Д|2|1010"}}});
  ASSERT_TRUE(use.ParamsLoad());
  const std::vector<ndfl2::TI050Line> lines = {
      {"П", "1", "2000", "100.00", "", ""}, {}, {"Д", "2", "1010", "", "", ""}};
  EXPECT_EQ(use.Lines, lines);
}

TEST_F(ParamsRecord, FileNames) {
  struct TCase {
    const char *Name;
    TItems Values;
    std::string Id;
  };
  const TCase cases[] = {
      {"organisation", {}, "7701_0000_7707083893770701001"},
      {"entrepreneur", {{"ПТ", "1"}, {"ПИНН", "500100732259"}}, "7701_0000_500100732259"},
      {"entrepreneur with a short INN", {{"ПТ", "1"}, {"ПИНН", "5001"}}, "7701_0000_500100000000"},
      {"representative organisation",
       {{"Ф_П", "2"},
        {"Ф_ПЪ", "1"},
        {"Ф_Птип", "1"},
        {"Ф_ПИНН", "7710140679"},
        {"Ф_ПКПП", "771001001"}},
       "7701_0000_7710140679771001001"},
      {"representative whose KPP fails",
       {{"Ф_П", "2"},
        {"Ф_ПЪ", "1"},
        {"Ф_Птип", "1"},
        {"Ф_ПИНН", "7710140679"},
        {"Ф_ПКПП", "001001001"}},
       "7701_0000_7707083893770701001"},
      {"representative person whose INN fails",
       {{"Ф_П", "2"}, {"Ф_ПЪ", "1"}, {"Ф_Птип", "2"}, {"Ф_ПИНН", "500100732250"}},
       "7701_0000_7707083893770701001"},
      {"no offices", {{"FNSA", ""}}, "0000_0000_7707083893770701001"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TI050Use p(ParamsTable);
    p.Set("ПИНН", "7707083893");
    p.Set("ПКПП", "770701001");
    p.Set("FNSA", "7701");
    for (const auto &[key, value] : c.Values)
      p.Set(key, value);
    p.Guid = "0C4A2B6E-1F3D-4A5B-8C7D-9E0F1A2B3C4D";
    EXPECT_EQ(ndfl2::BuildReportFileName(ParamsWindow.FileId, p, "20170215"),
              "NO_NDFL2_" + c.Id + "_20170215_0C4A2B6E-1F3D-4A5B-8C7D-9E0F1A2B3C4D");
  }
}

// A stored payer type that neither button stands for chooses none, and "Далее" asks for it on
// the payer's page; a stored 1 chooses the entrepreneur.
TEST_F(ParamsRecord, AStoredPayerTypeOfNeitherButtonChoosesNone) {
  RecordsAppend(file, {{{"К", "Основные"}, {"FNSA", "7701"}, {"FNSK", "7701"}}});
  THeadVar &g = TestHost().Globals();
  const std::string year = g.Year;
  g.Year = "2016";
  for (const auto &[stored, chosen] : {std::pair{"2", ""}, {"-1", ""}, {"1", "RadioButtonFL"}}) {
    SCOPED_TRACE(stored);
    ASSERT_TRUE(use.ParamsLoad());
    use.Set("ПТ", stored);
    ASSERT_TRUE(use.ParamsSave());
    ndfl2::TFormI050Job form(TestHost(), ParamsWindow, use, "Параметры отчета: тест");
    TScriptedPrompt boxes;
    boxes.Answer(1);
    std::string seen, page;
    TScriptedUser::Get().Reset();
    TScriptedUser::Get().In("FormI050Job").Then([&](QDialog *w) {
      for (QRadioButton *b : w->findChildren<QRadioButton *>())
        if (b->isChecked())
          seen += b->objectName().toStdString();
      ClickButton(w, "BitBtnOK");
      page = form.PageControlMain->currentWidget()->objectName().toStdString();
      ClickButton(w, "BitBtnCancel");
    });
    EXPECT_FALSE(form.ParamsExecute(false));
    EXPECT_EQ(seen, chosen);
    ASSERT_EQ(boxes.Calls.size(), 1u) << boxes.Seen();
    const std::string box = boxes.Calls[0].Text;
    if (*chosen) {
      EXPECT_EQ(box.find("тип плательщика"), std::string::npos) << box;
      continue;
    }
    EXPECT_EQ(box, "\rНе указан или указан неверно\rтип плательщика!\r\rТип плательщика\r(физическое "
                   "или юридическое лицо)\rдолжен быть указан обязательно.\r");
    EXPECT_EQ(page, "TabSheetProperty");
  }
  g.Year = year;
}

struct ParamsCheckTest : ::testing::Test {
  ParamsCheckTest() {
    const std::pair<const char *, const char *> typed[] = {{"EditYear", "2016"},
                                                           {"EditFNSA", "7701"},
                                                           {"EditFNSK", "7701"},
                                                           {"EditReestr", "1"},
                                                           {"EditFirmName", "ООО Ромашка"},
                                                           {"EditINN", "7707083893"},
                                                           {"EditKPP", "770701001"},
                                                           {"EditOKTMO", "45382000"},
                                                           {"EditPodpisant1Name0", "Петров"},
                                                           {"EditPodpisant1Name1", "Петр"},
                                                           {"EditPodpisant1Name2", "Петрович"}};
    for (const auto &[edit, text] : typed)
      Form.Edit(edit)->setText(CpToQt(text));
    Form.Combo("ComboBoxPriznak")->setCurrentIndex(0);
    Form.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
    Form.RefreshAll();
    Form.show();
  }
  std::string Focused() const {
    QWidget *w = Form.focusWidget();
    return w ? w->objectName().toStdString() : "";
  }
  TScriptedPrompt User;
  TI050Use Params{ParamsTable};
  ndfl2::TFormI050Job Form{TestHost(), ParamsWindow, Params, "Параметры отчета: тест"};
};

// The 2015 form's items and the 2017 form's reorganisation absent.
TEST_F(ParamsCheckTest, TheWindowOfThe2015Form) {
  EXPECT_EQ(Form.Combo("ComboBoxPriznak")->count(), 2);
  EXPECT_EQ(QtToCp(Form.Combo("ComboBoxPodpisant")->itemText(1)),
            "2 - Уполномоченный представитель");
  EXPECT_EQ(Form.Combo("ComboBoxReorg"), nullptr);
  EXPECT_EQ(Form.BitBtnRem, nullptr);
  EXPECT_EQ(QtToCp(Form.PageControlMain->tabText(1)), "Рек&визиты плательщика");
  EXPECT_EQ(Form.minimumWidth(), 600);
  EXPECT_EQ(Form.minimumHeight(), 600);
  // 612 wide, 640 high where the screen has room for it.
  if (!(Form.windowState() & Qt::WindowMaximized)) {
    EXPECT_EQ(Form.width(), 612);
    EXPECT_EQ(Form.height(), 640);
  }
  // Its lists are drawn yellow.
  for (const char *combo : {"ComboBoxPriznak", "ComboBoxScanFont", "ComboBoxPodpisant"})
    EXPECT_EQ(Form.Combo(combo)->palette().color(QPalette::Button), QColor(Qt::yellow)) << combo;
}

// The status line tells the note of the field just changed or entered; a refresh of the
// choices ends with the representative's, empty while his fields are ruled out.
TEST_F(ParamsCheckTest, TheStatusLineTellsTheFieldChangedOrEntered) {
  const auto status = [this] { return QtToCp(Form.StatusBarLx->currentMessage()); };
  const auto enter = [this](const char *Name) {
    Form.Edit(Name)->setFocus();
    QCoreApplication::processEvents();
  };
  Form.activateWindow();
  Form.Edit("EditKPP")->setText(CpToQt("7707010"));
  EXPECT_EQ(status(), "Неверная длина");
  Form.RefreshAll();
  EXPECT_EQ(status(), "") << "the ruled-out representative's KPP ends the refresh";
  Form.PageControlMain->setCurrentWidget(Form.TabSheetProperty);
  enter("EditINN");
  EXPECT_EQ(status(), "Ошибок нет");
  enter("EditKPP");
  EXPECT_EQ(status(), "Неверная длина");
  // The representative, an organisation, with his numbers in the file's name.
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
  Form.Combo("ComboBoxAgentType")->setCurrentIndex(0);
  Form.findChild<QCheckBox *>(QStringLiteral("CheckBoxAgentINNKPP"))->setChecked(true);
  Form.RefreshAll();
  Form.Edit("EditAgentKPP")->setText(CpToQt("770701001"));
  Form.Edit("EditAgentINN")->setText(CpToQt("770708389"));
  EXPECT_EQ(status(), "Неверная длина") << "the INN just typed, not the KPP after it";
  enter("EditAgentKPP");
  EXPECT_EQ(status(), "Ошибок нет");
}

// The payer's page scrolls, but its box is no stop of its own: Tab from the page's tab goes
// straight to the chosen payer type's button.
TEST_F(ParamsCheckTest, TabFromThePayersPageTabGoesToItsFirstField) {
  Form.PageControlMain->setCurrentWidget(Form.TabSheetProperty);
  Form.activateWindow();
  Form.PageControlMain->setFocus();
  ASSERT_NE(Form.focusWidget(), nullptr);
  QTest::keyClick(Form.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), "RadioButtonUL");
  const TWindowDump dump = WindowDump(&Form);
  EXPECT_EQ(dump.TabNext("PageControlMain"), "EditYear");
}

// "Отменить" stands 8 pixels from the bottom panel's right edge, "Далее" 4 pixels left of it.
TEST_F(ParamsCheckTest, TheBottomButtonsPlacedFromTheRight) {
  const TWindowDump dump = WindowDump(&Form);
  const QRect panel = dump.Find("PanelDown")->Geometry, ok = dump.Find("BitBtnOK")->Geometry,
              cancel = dump.Find("BitBtnCancel")->Geometry;
  EXPECT_EQ(panel.width() - (cancel.x() + cancel.width()), 8);
  EXPECT_EQ(cancel.x() - (ok.x() + ok.width()), 4);
  // The panel spans the window, so the 8 pixels stand from the window's edge.
  EXPECT_EQ(panel.x(), 0);
  EXPECT_EQ(panel.width(), Form.width());
}

// The organisation's INN is read only, yet white as the typed edits are (only the GUID and the
// card's name are grey), and its label and note are no greyed controls: the note tells the
// check's outcome, red on an error.
TEST_F(ParamsCheckTest, TheReadOnlyINNKeepsItsColourLabelAndNote) {
  for (const auto &[inn, note] : {std::pair{"7707083893", "Ошибок нет"}, {"7707083890", "Ошибка"}}) {
    SCOPED_TRACE(inn);
    Form.Edit("EditINN")->setText(CpToQt(inn));
    Form.RefreshAll();
    const TWindowDump dump = WindowDump(&Form);
    EXPECT_TRUE(Form.Edit("EditINN")->isReadOnly());
    EXPECT_EQ(Form.Edit("EditINN")->palette().color(QPalette::Base),
              Form.Edit("EditTel")->palette().color(QPalette::Base));
    for (const char *label : {"LabelINN", "LabelINNInfo"})
      EXPECT_TRUE(dump.Find(label)->Enabled) << label;
    EXPECT_EQ(dump.Find("LabelINNInfo")->Text, note);
    const QColor shown = Form.findChild<QLabel *>(QStringLiteral("LabelINNInfo"))
                             ->palette()
                             .color(QPalette::WindowText);
    EXPECT_EQ(shown == QColor(Qt::red), std::string(note) == "Ошибка");
  }
}

// The organisation's name and the file's GUID are only shown: their edits read only and grey,
// the GUID's label not greyed.
TEST_F(ParamsCheckTest, TheShownOnlyEditsGreyTheGuidBesideItsLabel) {
  const TWindowDump dump = WindowDump(&Form);
  for (const char *name : {"EditFirm", "EditGUID"}) {
    const QLineEdit *edit = Form.findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_TRUE(edit->isReadOnly()) << name;
    EXPECT_TRUE(dump.Find(name)->Enabled) << name;
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button))
        << name;
  }
  EXPECT_TRUE(dump.Find("LabelGUID")->Enabled);
  EXPECT_EQ(dump.Find("LabelGUID")->Text, "Уникальный идентификатор файла");
}

// The signers' edits that the signatory's kind rules out are disabled, not only read-only, and
// Tab passes them by.
TEST_F(ParamsCheckTest, TheSignersEditsRuledOutAreDisabled) {
  const char *const head[] = {"EditPodpisant1Name0", "EditPodpisant1Name1", "EditPodpisant1Name2"};
  const char *const agent[] = {"EditPodpisant2Name0", "EditPodpisant2Name1", "EditPodpisant2Name2",
                               "EditAgentDoc",        "EditAgentUL",         "EditAgentINN",
                               "EditAgentKPP"};
  struct TCase {
    int Face, Kind;
    bool Head, Agent;
    const char *TabFrom, *TabTo;
  };
  for (const TCase &c : {TCase{0, 0, true, false, "EditPodpisant1Name2", "BitBtnOK"},
                         TCase{1, 0, false, false, "ComboBoxPodpisant", "BitBtnOK"},
                         TCase{0, 1, false, true, "ComboBoxPodpisant", "EditPodpisant2Name0"}}) {
    SCOPED_TRACE(std::to_string(c.Face) + "/" + std::to_string(c.Kind));
    Form.Fields.Find("RadioGroupFace")->IndexSet(c.Face);
    Form.Combo("ComboBoxPodpisant")->setCurrentIndex(c.Kind);
    Form.Combo("ComboBoxAgentType")->setCurrentIndex(0);
    Form.findChild<QCheckBox *>(QStringLiteral("CheckBoxAgentINNKPP"))->setChecked(true);
    Form.RefreshAll();
    const TWindowDump dump = WindowDump(&Form);
    for (const char *e : head) {
      EXPECT_EQ(dump.Find(e)->Enabled, c.Head) << e;
      EXPECT_EQ(Form.Edit(e)->isReadOnly(), !c.Head) << e;
    }
    for (const char *e : agent)
      EXPECT_EQ(dump.Find(e)->Enabled, c.Agent) << e;
    EXPECT_EQ(dump.TabNext(c.TabFrom), c.TabTo);
  }
}

// The 2015 form greys the other payer type's names and KPP, and leaves them open to typing.
TEST_F(ParamsCheckTest, OtherPayerTypesEditsGreyAndOpenOfThe2015Form) {
  const auto grey = [this](const char *Edit) {
    const QPalette p = Form.Edit(Edit)->palette();
    return p.color(QPalette::Base) == p.color(QPalette::Button);
  };
  for (int face : {0, 1}) {
    SCOPED_TRACE(face);
    Form.Fields.Find("RadioGroupFace")->IndexSet(face);
    Form.RefreshAll();
    for (const char *edit :
         {"EditFirmName", "EditKPP", "EditBusymanName", "EditBusymanName1", "EditBusymanName2"}) {
      const bool own = (face == 0) == (std::string(edit) == "EditFirmName" ||
                                       std::string(edit) == "EditKPP");
      EXPECT_EQ(grey(edit), !own) << edit;
      EXPECT_FALSE(Form.Edit(edit)->isReadOnly()) << edit;
    }
  }
  Form.Edit("EditBusymanName")->clear();
  QTest::keyClicks(Form.Edit("EditBusymanName"), QStringLiteral("iv"));
  EXPECT_EQ(Form.Edit("EditBusymanName")->text(), QStringLiteral("IV"));
}

// The 2015 form: no signatory kind chosen leaves the head's and the representative's fields
// as the last choice left them, also when the payer type changes.
TEST_F(ParamsCheckTest, NoSignatoryKindLeavesItsFieldsAsTheyWere) {
  const auto open = [this](const char *Edit) { return !Form.Edit(Edit)->isReadOnly(); };
  ASSERT_TRUE(open("EditPodpisant1Name0"));
  ASSERT_FALSE(open("EditPodpisant2Name0"));
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(-1);
  Form.Fields.Find("RadioGroupFace")->IndexSet(1);
  Form.RefreshAll();
  EXPECT_TRUE(open("EditPodpisant1Name0"));
  EXPECT_FALSE(open("EditPodpisant2Name0"));
  EXPECT_FALSE(Form.Combo("ComboBoxAgentType")->isEnabled());
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
  Form.RefreshAll();
  EXPECT_FALSE(open("EditPodpisant1Name0"));
}

TEST_F(ParamsCheckTest, EachCheckWithItsControl) {
  struct TCase {
    const char *Edit, *Text;
    int Answer; // of the box: Вернуться (1) or Оставить так (2)
    bool Passes;
    std::string Message;
    const char *Focus;
  };
  const TCase cases[] = {
      {"EditYear", "2014", 1, false,
       "\r\"Отчетный год\" не может быть меньше \"2015\"!\r\rДанная форма применяется, начиная с "
       "отчетности за 2015 год!\r",
       "EditYear"},
      {"EditYear", "15", 1, false, "\r\"Отчетный год\" не может быть меньше \"2015\"!", "EditYear"},
      {"EditYear", "2018", 1, false, "\r\"Отчетный год\" не может быть больше \"2017\"!\r",
       "EditYear"},
      {"EditYear", "2017", 1, false, "\r\"Отчетный год\" указан \"2017\"!\r", "EditYear"},
      {"EditYear", "2017", 2, true, "НО ВОЗМОЖНО отчетность БУДЕТ ПРИНЯТА", nullptr},
      {"EditFNSK", "770", 1, false, "агент состоит на учете", "EditFNSK"},
      {"EditReestr", " ", 1, false, "\"Номер реестра\" не указан", "EditReestr"},
      {"EditKPP", "77070100", 1, false,
       "\rНе указан или указан неверно\rКПП организации!\r\rКПП (9 знаков)\rдолжен быть указан "
       "обязательно.\r",
       "EditKPP"},
      {"EditINN", "7707083890", 1, false,
       "\rНе указан или указан неверно\rИНН организации!\r\rНеверная контрольная сумма.\r",
       "EditINN"},
      {"EditINN", "7707083890", 2, true, "ИНН организации!", nullptr},
      {"EditOKTMO", "4538200000", 1, false, "должно быть 8 или 11 цифр", "EditOKTMO"},
      {"EditPodpisant1Name2", "", 1, false,
       "\rНе указано поле \"Отчество руководителя\"\rлица, подписавшего документ!\r",
       "EditPodpisant1Name2"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Edit) + " " + c.Text);
    const QString before = Form.Edit(c.Edit)->text();
    Form.Edit(c.Edit)->setText(CpToQt(c.Text));
    User.Calls.clear();
    User.Answer(c.Answer);
    EXPECT_EQ(Form.ParamsCheck(), c.Passes);
    ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
    EXPECT_NE(User.Calls[0].Text.find(c.Message), std::string::npos) << User.Calls[0].Text;
    if (c.Focus) {
      EXPECT_EQ(Focused(), c.Focus);
    }
    Form.Edit(c.Edit)->setText(before);
  }
  // The representative's document is named by its 2015 caption.
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
  Form.RefreshAll();
  for (const char *e : {"EditPodpisant2Name0", "EditPodpisant2Name1", "EditPodpisant2Name2"})
    Form.Edit(e)->setText(QStringLiteral("X"));
  User.Calls.clear();
  User.Answer(1);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text,
            "\rНе указано поле \"Документ полномочий представителя (наимен.)\"!\r");
}

// The 2015 form: after the first failed check the later ones ask nothing, but their trimming
// and rewriting still run; the payer's own fields are trimmed only when all before passed.
TEST_F(ParamsCheckTest, AFailedCheckStillTrimsTheLaterFieldsOfThe2015Form) {
  const std::pair<const char *, const char *> typed[] = {{"EditFNSA", "77"},
                                                         {"EditFNSK", " 7701 "},
                                                         {"EditSprav", "0"},
                                                         {"EditReestr", " 12 "},
                                                         {"EditFirmName", " ООО Ромашка "},
                                                         {"EditOKTMO", " 45382000 "},
                                                         {"EditPodpisant1Name0", " Петров "}};
  for (const auto &[edit, text] : typed)
    Form.Edit(edit)->setText(CpToQt(text));
  User.Calls.clear();
  User.Answer(1);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
  EXPECT_NE(User.Calls[0].Text.find("(промежуточной)"), std::string::npos);
  EXPECT_EQ(Focused(), "EditFNSA");
  const std::pair<const char *, const char *> after[] = {{"EditFNSK", "7701"},
                                                         {"EditSprav", "1"},
                                                         {"EditReestr", "12"},
                                                         {"EditFirmName", " ООО РОМАШКА "},
                                                         {"EditOKTMO", "45382000"},
                                                         {"EditPodpisant1Name0", "Петров"}};
  for (const auto &[edit, text] : after)
    EXPECT_EQ(QtToCp(Form.Edit(edit)->text()), text) << edit;
}

} // namespace
} // namespace incomecert15a
