// The checks of the parameters window on what the user typed: a liquidation names no
// successor, so its INN and KPP are neither tested nor required; a reorganisation needs them.
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/IncomeCert17a/tests/TestHost.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace incomecert17a {
namespace {

struct ParamsCheckTest : ::testing::Test {
  ParamsCheckTest() {
    const std::pair<const char *, const char *> typed[] = {{"EditYear", "2017"},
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
    Form.Combo("ComboBoxPriznak")->setCurrentIndex(2); // a legal successor
    Form.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
  }
  void Reorganisation(const std::string &Code) {
    Form.Combo("ComboBoxReorg")->setCurrentIndex(ComboCodeFind(Form.Combo("ComboBoxReorg"), Code));
    Form.RefreshAll();
  }
  TScriptedPrompt User;
  ndfl2::TI050Use Params{ParamsTable};
  TFormI050Job Form{TestHost(), Params, "Параметры отчета: тест"};
};

// The 2017 form: the agent's page scrolls, but its box is no stop of its own; Tab from the
// page's tab lands on a field of the page.
TEST_F(ParamsCheckTest, TabFromTheAgentsPageTabGoesToAField) {
  Form.show();
  Form.PageControlMain->setCurrentWidget(Form.TabSheetProperty);
  Form.PageControlMain->setFocus();
  ASSERT_NE(Form.focusWidget(), nullptr);
  QTest::keyClick(Form.focusWidget(), Qt::Key_Tab);
  QWidget *focus = Form.focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_NE(focus, Form.TabSheetProperty);
  EXPECT_TRUE(Form.TabSheetProperty->isAncestorOf(focus)) << focus->objectName().toStdString();
}

// The 2017 form at its opening size: the agent's page scrolls down only, and each of its rows
// reads whole there, the lists' arrows and the wide edits' right ends included.
TEST_F(ParamsCheckTest, TheAgentsPageReadsWholeAcross) {
  Form.show();
  Form.PageControlMain->setCurrentWidget(Form.TabSheetProperty);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form.height(), 640);
  auto *scroll = qobject_cast<QScrollArea *>(Form.TabSheetProperty);
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
  const int across = scroll->viewport()->width();
  for (const char *name : {"EditFirmName", "ComboBoxReorg", "ComboBoxPodpisant", "EditAgentDoc",
                           "EditAgentUL", "CheckBoxAgentINNKPP", "LabelReorg", "LabelAgentUL"}) {
    const QWidget *w = Form.findChild<QWidget *>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    const int right = w->mapTo(scroll->viewport(), QPoint(w->width(), 0)).x();
    EXPECT_LE(right, across) << name;
  }
}

// The 2017 form has a dialog border: the user cannot resize the window; it keeps the size it
// opens at.
TEST_F(ParamsCheckTest, TheWindowKeepsItsOpeningSize) {
  Form.show();
  QCoreApplication::processEvents();
  const QSize opened = Form.size();
  EXPECT_EQ(Form.minimumSize(), opened);
  EXPECT_EQ(Form.maximumSize(), opened);
  Form.resize(opened + QSize(100, 100));
  EXPECT_EQ(Form.size(), opened);
}

// The 2017 form: "Отменить" 8 pixels from the bottom panel's right edge, "Далее" 4 pixels left
// of it.
TEST_F(ParamsCheckTest, TheBottomButtonsPlacedFromTheRight) {
  Form.show();
  const QWidget *panel = Form.findChild<QWidget *>(QStringLiteral("PanelDown"));
  ASSERT_NE(panel, nullptr);
  const QRect ok = Form.BitBtnOK->geometry(), cancel = Form.BitBtnCancel->geometry();
  EXPECT_EQ(panel->width() - (cancel.x() + cancel.width()), 8);
  EXPECT_EQ(cancel.x() - (ok.x() + ok.width()), 4);
  // The panel spans the window, so the 8 pixels stand from the window's edge.
  EXPECT_EQ(panel->x(), 0);
  EXPECT_EQ(panel->width(), Form.width());
}

// The 2017 form: the organisation's name and the file's GUID are only shown, in read-only grey
// edits; the GUID's label is not greyed.
TEST_F(ParamsCheckTest, TheShownOnlyEditsGreyTheGuidBesideItsLabel) {
  for (const char *name : {"EditFirm", "EditGUID"}) {
    const QLineEdit *edit = Form.findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_TRUE(edit->isReadOnly() && edit->isEnabled()) << name;
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button))
        << name;
  }
  const QLabel *label = Form.findChild<QLabel *>(QStringLiteral("LabelGUID"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isEnabled());
}

// The 2017 form: a liquidation ("0") leaves the INN and KPP of the reorganised organisation
// untested and shut, but both must still be held (stored or typed before "0" was chosen).
TEST_F(ParamsCheckTest, LiquidationKeepsTheINNAndKPPUntested) {
  Reorganisation("0");
  EXPECT_TRUE(Form.Edit("EditReorgINN")->isReadOnly());
  EXPECT_TRUE(Form.Edit("EditReorgKPP")->isReadOnly());
  User.Answer(mrCancel);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text, "\rЕсли указан реквизит\r\"Форма реорганизации (ликвидация) "
                                "(код)\",\rто реквизит \"ИНН\" должен быть заполнен.\r");
  Form.Edit("EditReorgINN")->setText(QStringLiteral("123"));
  User.Calls.clear();
  User.Answer(mrCancel);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_NE(User.Calls[0].Text.find("\"КПП\" должен быть заполнен."), std::string::npos);
  // Held values pass as they are: their form is not tested for a liquidation.
  Form.Edit("EditReorgKPP")->setText(QStringLiteral("1"));
  User.Calls.clear();
  EXPECT_TRUE(Form.ParamsCheck());
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

// The 2017 form: a reorganisation with a successor has its INN and KPP tested by its code, also
// for an entrepreneur, whose type leaves them shut.
TEST_F(ParamsCheckTest, ASuccessorsReorganisationTestedByItsCode) {
  Reorganisation("5");
  Form.Edit("EditReorgINN")->setText(QStringLiteral("123"));
  Form.Edit("EditReorgKPP")->setText(QStringLiteral("770701001"));
  Form.findChild<QRadioButton *>(QStringLiteral("RadioButtonFL"))->click();
  const std::pair<const char *, const char *> person[] = {
      {"EditBusymanName", "Иванов"}, {"EditBusymanName1", "Иван"}, {"EditINN", "500100732259"}};
  for (const auto &[edit, text] : person)
    Form.Edit(edit)->setText(CpToQt(text));
  ASSERT_FALSE(Form.Edit("EditReorgINN")->isEnabled());
  User.Answer(mrOK); // "Вернуться"
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
  EXPECT_EQ(User.Calls[0].Text.rfind("\rНе указан или указан неверно реквизит\r\"ИНН "
                                     "реорганизованной организации\"!\r\r",
                                     0),
            0u)
      << User.Calls[0].Text;
}

// The 2017 form reads only the first nine places of a 10-digit INN for letters: one in the
// tenth is a wrong check digit, on the note and in the question; a 12-digit INN names a letter
// in any place by its place.
TEST_F(ParamsCheckTest, ALetterInTheTenthPlaceIsAWrongCheckDigit) {
  const std::string sum = "Неверная контрольная сумма";
  const auto note = [this](const char *Label) {
    return QtToCp(ChildNamed(&Form, Label)->toolTip());
  };
  Form.Edit("EditINN")->setText(CpToQt("770708389Ж"));
  EXPECT_EQ(note("LabelINNInfo"), sum);
  User.Answer(mrOK); // "Вернуться"
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
  EXPECT_EQ(User.Calls[0].Text, "\rРеквизит \"ИНН\" указан неверно!\r\r" + sum + "\r");

  Reorganisation("5");
  Form.Edit("EditReorgINN")->setText(CpToQt("770708389Ж"));
  EXPECT_EQ(note("LabelReorgINNinfo"), sum);

  ClickButton(&Form, "RadioButtonFL");
  Form.Edit("EditINN")->setText(CpToQt("50010073225Ж"));
  EXPECT_EQ(note("LabelINNInfo"), "Неверный символ \"Ж\" в позиции: 12");
}

// The reorganised organisation's KPP typed with small letters where its keys allow them takes
// capitals, so its own check passes it.
TEST_F(ParamsCheckTest, ASmallLetterOfTheReorganisedKPPTakesCapitals) {
  Form.show();
  Reorganisation("5");
  Form.Edit("EditReorgINN")->setText(CpToQt("7707083893"));
  QLineEdit *kpp = Form.Edit("EditReorgKPP");
  kpp->setFocus();
  QTest::keyClicks(kpp, QStringLiteral("7707af001"));
  EXPECT_EQ(QtToCp(kpp->text()), "7707AF001");
  EXPECT_TRUE(Form.ParamsCheck()) << User.Seen();
}

// The 2017 form: with no signatory sign or representative type chosen (a stored Ф_П or
// Ф_Птип that is empty) their fields stay as the last choice left them.
TEST_F(ParamsCheckTest, NoSignatoryChosenLeavesItsFieldsAsTheyWere) {
  const auto open = [this](const char *Edit) { return !Form.Edit(Edit)->isReadOnly(); };
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
  Form.Combo("ComboBoxAgentType")->setCurrentIndex(0);
  Form.RefreshAll();
  ASSERT_TRUE(open("EditPodpisant2Name0"));
  ASSERT_TRUE(open("EditAgentUL"));
  ASSERT_FALSE(open("EditPodpisant1Name0"));
  Form.Combo("ComboBoxAgentType")->setCurrentIndex(-1);
  Form.RefreshAll();
  EXPECT_TRUE(open("EditAgentUL"));
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(-1);
  Form.RefreshAll();
  for (const char *edit : {"EditPodpisant2Name0", "EditPodpisant2Name2", "EditAgentDoc"})
    EXPECT_TRUE(open(edit)) << edit;
  EXPECT_TRUE(Form.Combo("ComboBoxAgentType")->isEnabled());
  EXPECT_FALSE(open("EditPodpisant1Name0"));
  // A choice decides again.
  Form.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
  Form.RefreshAll();
  EXPECT_TRUE(open("EditPodpisant1Name0"));
  EXPECT_FALSE(open("EditPodpisant2Name0"));
  EXPECT_FALSE(Form.Combo("ComboBoxAgentType")->isEnabled());
  EXPECT_FALSE(open("EditAgentUL"));
}

// The 2017 form: the representative's edits are disabled under the tax agent's signature, the
// head's under the representative's, and enabled again by the other choice.
TEST_F(ParamsCheckTest, TheSignersEditsRuledOutAreDisabled) {
  Form.findChild<QCheckBox *>(QStringLiteral("CheckBoxAgentINNKPP"))->setChecked(true);
  Form.Combo("ComboBoxAgentType")->setCurrentIndex(0);
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    Form.Combo("ComboBoxPodpisant")->setCurrentIndex(kind);
    Form.RefreshAll();
    for (const char *e : {"EditPodpisant1Name0", "EditPodpisant1Name2"})
      EXPECT_EQ(Form.Edit(e)->isEnabled(), kind == 0) << e;
    for (const char *e :
         {"EditPodpisant2Name0", "EditAgentDoc", "EditAgentUL", "EditAgentINN", "EditAgentKPP"})
      EXPECT_EQ(Form.Edit(e)->isEnabled(), kind == 1) << e;
  }
}

// The 2017 form: the payer type chosen disables the other type's name and KPP edits, grey as
// every disabled input of the window, and opens its own again.
TEST_F(ParamsCheckTest, ThePayerTypeDisablesTheOtherTypesEditsGrey) {
  const std::vector<std::string> firm = {"EditFirmName", "EditKPP"};
  const std::vector<std::string> person = {"EditBusymanName", "EditBusymanName1",
                                           "EditBusymanName2"};
  for (const char *type : {"RadioButtonFL", "RadioButtonUL"}) {
    SCOPED_TRACE(type);
    Form.findChild<QRadioButton *>(QString::fromLatin1(type))->click();
    const bool legal = std::string(type) == "RadioButtonUL";
    for (const auto &[names, open] : {std::pair{firm, legal}, std::pair{person, !legal}})
      for (const std::string &name : names) {
        const QLineEdit *edit = Form.Edit(name.c_str());
        EXPECT_EQ(edit->isEnabled(), open) << name;
        EXPECT_EQ(edit->palette().color(QPalette::Base) == edit->palette().color(QPalette::Button),
                  !open)
            << name;
      }
  }
}

// The 2017 form: the reorganised organisation's INN and KPP are disabled and grey, with their
// labels, for no reorganisation and for a liquidation; a reorganisation opens them.
TEST_F(ParamsCheckTest, TheReorganisedOrganisationsEditsDisabledWithoutASuccessor) {
  for (const char *code : {"", "0", "5", "0"}) {
    SCOPED_TRACE(code);
    Reorganisation(code);
    const bool open = std::string(code) == "5";
    for (const char *name : {"EditReorgINN", "EditReorgKPP"}) {
      const QLineEdit *edit = Form.Edit(name);
      EXPECT_EQ(edit->isEnabled(), open) << name;
      EXPECT_EQ(edit->palette().color(QPalette::Base) == edit->palette().color(QPalette::Button),
                !open)
          << name;
    }
    EXPECT_EQ(Form.findChild<QLabel *>(QStringLiteral("LabelReorgINN"))->isEnabled(), open);
  }
}

TEST_F(ParamsCheckTest, ReorganisationNeedsItsINN) {
  Reorganisation("1");
  EXPECT_FALSE(Form.Edit("EditReorgINN")->isReadOnly());
  User.Answer(mrCancel);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text, "\rЕсли указан реквизит\r\"Форма реорганизации (ликвидация) "
                                "(код)\",\rто реквизит \"ИНН\" должен быть заполнен.\r");
  // A sign of the tax agent with a reorganisation is refused before.
  Form.Combo("ComboBoxPriznak")->setCurrentIndex(0);
  User.Calls.clear();
  User.Answer(mrCancel);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_NE(User.Calls[0].Text.find("не может иметь значение \"1\" или \"2\""), std::string::npos);
}

TEST_F(ParamsCheckTest, YearAndOfficesOfTheFileName) {
  Reorganisation("0");
  Form.Edit("EditReorgINN")->setText(QStringLiteral("7707083893"));
  Form.Edit("EditReorgKPP")->setText(QStringLiteral("770701001"));
  struct TCase {
    const char *Edit, *Text, *Message;
  };
  const TCase cases[] = {
      {"EditYear", "2016", "\"Отчетный год\" не может быть меньше \"2017\"!"},
      {"EditYear", "20170", "\"Отчетный год\" не может быть меньше \"2017\"!"},
      {"EditFNSA", "77", "номер инспекции ФНС (промежуточной)"},
      {"EditFNSK", "", "агент состоит на учете"},
      {"EditOKTMO", "4538200000", "должно быть 8 или 11 цифр"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Edit);
    const QString before = Form.Edit(c.Edit)->text();
    Form.Edit(c.Edit)->setText(CpToQt(c.Text));
    User.Calls.clear();
    User.Answer(mrCancel);
    EXPECT_FALSE(Form.ParamsCheck());
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_NE(User.Calls[0].Text.find(c.Message), std::string::npos) << User.Calls[0].Text;
    Form.Edit(c.Edit)->setText(before);
  }
  Form.Edit("EditSprav")->setText(QStringLiteral("007"));
  Form.Edit("EditOKTMO")->setText(QStringLiteral("45382000123"));
  EXPECT_TRUE(Form.ParamsCheck());
  EXPECT_EQ(QtToCp(Form.Edit("EditSprav")->text()), "7");
  Form.Edit("EditSprav")->setText(QStringLiteral("0"));
  EXPECT_TRUE(Form.ParamsCheck());
  EXPECT_EQ(QtToCp(Form.Edit("EditSprav")->text()), "1");
}

// The 2017 form: a check that fails skips the later checks, but the later fields the check
// trims are trimmed all the same, the payer's and the reorganised organisation's included; so
// also when the failure is the payer's own (an organisation without its name, an entrepreneur
// without his surname), its INN and KPP after it.
TEST_F(ParamsCheckTest, AFailedCheckStillTrimsTheLaterFields) {
  Reorganisation("5");
  Form.Edit("EditReorgINN")->setText(QStringLiteral("7707083893"));
  Form.Edit("EditReorgKPP")->setText(QStringLiteral("770701001"));
  struct TCase {
    const char *Name;
    bool Person;
    const char *Emptied; // the field whose empty text fails
    std::vector<const char *> Padded;
  };
  const TCase cases[] = {
      {"the year",
       false,
       nullptr,
       {"EditFirmName", "EditINN", "EditKPP", "EditReorgINN", "EditReorgKPP",
        "EditPodpisant1Name0"}},
      {"the organisation's name",
       false,
       "EditFirmName",
       {"EditINN", "EditKPP", "EditReorgINN", "EditReorgKPP"}},
      {"the entrepreneur's surname",
       true,
       "EditBusymanName",
       {"EditBusymanName1", "EditBusymanName2", "EditINN"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    ClickButton(&Form, c.Person ? "RadioButtonFL" : "RadioButtonUL");
    Form.Edit("EditYear")->setText(QStringLiteral("2017"));
    if (c.Person)
      for (const auto &[edit, text] :
           {std::pair{"EditBusymanName1", "Иван"}, std::pair{"EditBusymanName2", "Ильич"},
            std::pair{"EditINN", "500100732259"}})
        Form.Edit(edit)->setText(CpToQt(text));
    if (c.Emptied)
      Form.Edit(c.Emptied)->setText(QStringLiteral(" "));
    else
      Form.Edit("EditYear")->setText(QStringLiteral("2016"));
    for (const char *edit : c.Padded)
      Form.Edit(edit)->setText(QStringLiteral("  ") + Form.Edit(edit)->text().trimmed() +
                               QStringLiteral(" "));
    User.Calls.clear();
    User.Answer(mrCancel);
    EXPECT_FALSE(Form.ParamsCheck());
    ASSERT_EQ(User.Calls.size(), 1u) << "only one refusal";
    for (const char *edit : c.Padded) {
      const std::string text = QtToCp(Form.Edit(edit)->text());
      EXPECT_FALSE(text.empty()) << edit;
      EXPECT_EQ(text, StrTrim(text)) << edit;
    }
    if (c.Emptied)
      Form.Edit(c.Emptied)->setText(CpToQt(c.Person ? "Петров" : "ООО Ромашка"));
  }
}

} // namespace
} // namespace incomecert17a
