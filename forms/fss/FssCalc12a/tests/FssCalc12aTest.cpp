// The 2012 edition of Form-4: its cells, the window's title, marks and list loaded and saved,
// the row buttons, the check's period gate and title, the import with the payroll totals, its
// host row and the kind changes it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/ModulesOrder.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc12a/Check.h"
#include "forms/fss/FssCalc12a/Edition.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/modules/MyDll.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>

namespace fsscalc12a {
namespace {

// The text of a results window.
std::string MemoText(QDialog *D) {
  auto *memo = D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
  return memo ? QtToCp(memo->toPlainText()) : std::string();
}

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

// The 2012 form's cells: the 2013 form's without table 3's row 8 and table 10; 390 stored
// cells and the ten accrual code lists of table 2's import.
TEST(FssCalc12aCells, KindsByTable) {
  const auto kind = [](const std::string &Key) -> std::string {
    for (const fss::TCellKey &c : fss::f2012::Cells())
      if (c.Key == Key)
        return std::to_string(int(c.Kind));
    return "-";
  };
  using enum fss::TCellKind;
  const struct {
    const char *Key;
    int Kind; // -1: not a cell of the window
  } cells[] = {
      {"T1s16c1pd3", int(Date)},
      {"T1m3", int(Text)},
      {"T2s5c5", int(Dash)},
      {"T2s12c3", int(Text)},
      {"T3s7B", int(Amount)},
      {"T3s8c3", -1},
      {"T3s8B", -1},
      {"T4s2c6", int(Integer)},
      {"T42s5c4", int(Text)},
      {"T5s7c4", int(Dash)},
      {"T6s1c6", int(Tariff)},
      {"T7s12c1pn1", int(Text)},
      {"T8s10c3", int(FixedX)},
      {"T9s5c3", int(Integer)},
      {"T10s1k3", -1},
  };
  for (const auto &c : cells)
    EXPECT_EQ(kind(c.Key), c.Kind < 0 ? "-" : std::to_string(c.Kind)) << c.Key;
  std::set<std::string> keys;
  int stored = 0;
  for (const fss::TCellKey &c : fss::f2012::Cells()) {
    EXPECT_TRUE(keys.insert(c.Key).second) << c.Key;
    stored += c.Kind != Dash && !c.Key.starts_with("T2NS");
  }
  EXPECT_EQ(stored, 390);
}

class FssCalc12aWindow : public fss::TFssWindowFixture {
protected:
  FssCalc12aWindow()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2012", "09 / ", "0", "20121015", "1"}) {}
  QComboBox *Combo(const char *Name) const { return static_cast<QComboBox *>(Form->Control(Name)); }
  // A new report with every table switched in, shown at 1366x768.
  void NewReportTickedShown() {
    TLxBase empty;
    Form->LoadFields(empty);
    for (QCheckBox *c : Form->findChildren<QCheckBox *>())
      c->setChecked(true);
    fss::FormLookShow(*Form);
  }
};

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
// The 2012 list of disabled persons takes Insert, Space and Delete only while no mouse button
// is held.
TEST_F(FssCalc12aWindow, ListKeysNotWithAMouseButtonHeld) {
  fss::FormListKeysWithAMouseButtonExpect(*Form, {"FormSmall"}, true);
}

TEST_F(FssCalc12aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The 2012 form opens with the focus on its tabs.
// The 2012 form's presence boxes each stand alone on their panel PanelR<s>T<t>ok at the top of
// their tab, and show the table or list below only while ticked.
TEST_F(FssCalc12aWindow, PresenceBoxesOnTheirOwnPanels) {
  fss::FormPresencePanelsExpect(
      *Form, {"R1T2", "R1T31", "R1T4", "R1T41", "R1T42", "R1T43", "R1T44", "R1T5", "R2T8", "R2T9"});
}

// Tables 1, 3, 6 and 7 scroll in the areas the form names, table 3's ScrollBox4.
TEST_F(FssCalc12aWindow, TableAreasNamedAsTheForm) {
  fss::FormTableAreasExpect(*Form, {{"ScrollBoxR1T1", "EditR1T1s1c3"},
                                    {"ScrollBox4", "EditR1T3s1c3"},
                                    {"ScrollBoxR2T6", "EditR2T6s1c3"},
                                    {"ScrollBoxR2T7", "EditR2T7s1c3"}});
}

TEST_F(FssCalc12aWindow, OpensWithTheFocusOnItsTabs) { EXPECT_EQ(OpenedFocus(), "PageControl1"); }

// Импорт pressed by its key from a field ends with the focus on its button, also when the
// sources are missing.
TEST_F(FssCalc12aWindow, ImportEndsOnItsButton) {
  EXPECT_EQ(FocusAfterImportFrom("EditKolRab"), "BitBtnImport");
}

// The 2012 form's table 5 as its labels word it: "В том числе" over the five kinds, the heads
// with their breaks.
TEST_F(FssCalc12aWindow, Table5HeadedAsTheFormsLabels) {
  fss::FormTable5HeadsAsLabelledExpect(*Form);
}

TEST_F(FssCalc12aWindow, Table6HeadedAsTheFormsGroups) { fss::FormTable6HeadsGroupedExpect(*Form); }

// Every count of cases, maternity's too, and of recipients by its caption; table 4.2's
// register entry by its name, its date and number each by its own caption.
TEST_F(FssCalc12aWindow, CountsAndRegisterEntryCaptionedCellByCell) {
  fss::FormTable2CountsCaptionedExpect(*Form, {1, 2, 3, 4});
  fss::FormRegister42CaptionedExpect(*Form);
}

// The KPP's verdict by the 2012 form's rule: a code beginning with "00" passes, a small letter
// fails.
TEST_F(FssCalc12aWindow, KppCheckedByTheFormsRule) {
  EXPECT_EQ(KppVerdict("007701001"), "Ошибок нет");
  EXPECT_EQ(KppVerdict("7701a1001"), "Неверный символ \"a\" в позиции: 5");
  EXPECT_EQ(KppVerdict("7701A1001"), "Ошибок нет");
}

// The window opens on the document's period number and year as the register gives them
// ("06 / 2", "2012"), the card's requisites as it holds them: nothing tidies the title
// (the correction number, the headcount left empty) before the check.
TEST_F(FssCalc12aWindow, OpensOnTheDocumentsPeriodAsGiven) {
  EXPECT_EQ(OpenedTexts({"4-ФСС", "", "2012", "06 / 2", "0", "20121015", "1"},
                        {"EditPromRas", "EditYear", "EditNomKorr", "EditKolRab"}),
            (std::vector<std::string>{"2", "2012", "000", ""}));
  EXPECT_EQ(User().Pending(), 0u);
}

// A new card: the correction number "000", the first signer, the ten marks clear, the fixed
// cells "X", table 2's total of days empty and read-only; the tabs of the 2012 form; the next
// period is not offered.
TEST_F(FssCalc12aWindow, NewCardAndTabs) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  EXPECT_EQ(r.Title("НКР"), "000");
  EXPECT_EQ(QtToCp(Combo("ComboBoxUpoln")->currentText()), "1-страхователь");
  EXPECT_EQ(r.Cell("T2s5c5") + r.Cell("T2s6c5") + r.Cell("T5s7c4") + r.Cell("T8s9c3"), "XXXX");
  EXPECT_EQ(r.Cell("T2s12c3"), "");
  // Read-only and grey in the 2012 form, reached by the focus: the grey of table 8's fixed cells
  // and of the previous periods.
  EXPECT_TRUE(static_cast<QLineEdit *>(r.Control("EditR1T2s12c3"))->isReadOnly());
  EXPECT_TRUE(r.Control("EditR1T2s12c3")->isEnabled());
  fss::FormColoursExpect(
      r, {},
      {{"EditR1T2s12c3", "#d4d0c8"}, {"EditR2T8s9c3", "#d4d0c8"}, {"EditR1T1s1B", "#d4d0c8"}});
  ASSERT_NE(r.Control("EditOKATO"), nullptr);
  EXPECT_EQ(r.Control("EditR2OKVED"), nullptr);
  std::vector<std::string> tabs;
  for (int i = 0; i < r.PageControl1->count(); ++i)
    tabs.push_back(QtToCp(r.PageControl1->tabText(i)));
  EXPECT_EQ(tabs, (std::vector<std::string>{"Ти&тульный", "Раздел 1 (Таб.&1)", "Таб.&2", "Таб.&3",
                                            "Таб.3.1", "Таб.&4", "Таб.4.1", "Таб.4.2", "Таб.4.3",
                                            "Таб.4.4", "Таб.&5", "Раздел 2.(Таб.&6)", "Таб.&7",
                                            "Таб.&8", "Таб.&9"}));
  std::vector<std::string> marks;
  for (const fss::TTitleKey &t : ReportEdition().Ticks) {
    auto *box = static_cast<QCheckBox *>(r.Control(t.Control));
    ASSERT_NE(box, nullptr) << t.Control;
    EXPECT_FALSE(box->isChecked()) << t.Control;
    // Each switch alone on its 25-pixel panel PanelR<x>ok.
    const QWidget *panel = box->parentWidget();
    EXPECT_EQ(QtToCp(panel->objectName()), "Panel" + t.Key) << t.Control;
    EXPECT_EQ(panel->maximumHeight(), 25) << t.Control;
    marks.push_back(t.Key);
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"R1T2ok", "R1T31ok", "R1T4ok", "R1T41ok", "R1T42ok",
                                             "R1T43ok", "R1T44ok", "R1T5ok", "R2T8ok", "R2T9ok"}));
  // The bottom buttons: the print "Доку&мент" and "&Импорт".
  auto *print = r.findChild<QPushButton *>(QStringLiteral("BitBtnRtf"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(QtToCp(print->text()) + "|" + QtToCp(print->toolTip()),
            "Доку&мент|Формирование и просмотр документа");
  EXPECT_TRUE(print->isEnabled());
  EXPECT_EQ(QtToCp(r.BitBtnImport->text()), "&Импорт");
  EXPECT_EQ(QtToCp(r.BitBtnCheck->text()) + "|" + QtToCp(r.BitBtnXml->text()),
            "Про&верить|XML-Фа&йл");
  auto *list = r.findChild<QTableWidget *>(QStringLiteral("ListR1T31"));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> heads;
  for (int c = 0; c < list->columnCount(); ++c)
    heads.push_back(QtToCp(list->horizontalHeaderItem(c)->text()));
  std::vector<std::string> buttons;
  for (const char *b : {"PanelR1T31LxMasterBitBtnAdd", "PanelR1T31LxMasterBitBtnEdit",
                        "PanelR1T31LxMasterBitBtnDel"})
    buttons.push_back(QtToCp(static_cast<QPushButton *>(r.Control(b))->text()));
  EXPECT_EQ(buttons, (std::vector<std::string>{"Добавить", "Исправить", "Удалить"}));
  // The picture's column 0 and the filler after the last column have no head.
  EXPECT_EQ(heads, (std::vector<std::string>{"", " Фамилия ", " Имя ", " Отчество ", "Дата выдачи",
                                             "Дата окончания", "ВСЕГО", "Предыдущий", "1 месяц",
                                             "2 месяц", "3 месяц", ""}));
  r.CellPut("T1s1c3", "5.00");
  std::string box;
  User().In("Сообщение").Then([&box](QDialog *b) {
    box = BoxText(b);
    b->done(mrCancel);
  });
  ClickButton(&r, "BitBtnNext");
  EXPECT_EQ(box, "\rВременно отключено!\r");
  EXPECT_EQ(r.Cell("T1s1c3"), "5.00");
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2012 title page: the address line led by "Адрес по КЛАДР" in its caption's place, the
// clear button after the line; the representative's document label "Label119", shown with its
// field for the representative only (neither for the insurer nor the successor).
TEST_F(FssCalc12aWindow, AddressLineAndSignerDocLabelAsTheForm) {
  fss::FormAddressAndSignerDocExpect(*Form, "Label119", {false, true, false});
}

// The 2012 form's tables 1 and 7 stand as two halves side by side (rows 1 to 11 and 12 to 20;
// 1 to 9 and 10 to 16), table 2's accrual codes in an unnamed panel beside the table, and the
// legal-form pair on a line of its own with no caption before it.
TEST_F(FssCalc12aWindow, TwoBlockTablesCodesPanelAndPayerPairAsTheForm) {
  fss::FormBlocksCodesAndPayerExpect(*Form, "", "", true, false);
}

// Without the address directory the 2012 window says so at each build of the address line and
// at the address entry ("Адрес по КЛАДР"), and leaves the line as it was; the clear button
// empties the parts all the same.
TEST_F(FssCalc12aWindow, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

// Отменить after a change of the organisation asks first: "Вернуться" keeps the window with the
// focus on Сохранить, "Отменить" closes it unsaved.
TEST_F(FssCalc12aWindow, CancelAfterAChangeAsksFirst) {
  TDocValues v = Values;
  v[dvFirm] = CardAdd("Ромашка");
  std::vector<std::string> boxes;
  const auto answer = [&boxes](int Result) {
    return [&boxes, Result](QDialog *b) {
      std::string buttons;
      for (QPushButton *p : b->findChildren<QPushButton *>())
        if (!p->text().isEmpty())
          buttons += "|" + QtToCp(p->text());
      boxes.push_back(BoxText(b) + buttons);
      b->done(Result);
    };
  };
  bool kept = false;
  std::string focus;
  User()
      .In("FormMain")
      .Then([&](QDialog *d) {
        ClickButton(d, "BitBtnFirmClear");
        ClickButton(d, "BitBtnCancel");
        kept = d->isVisible();
        focus = QtToCp(d->focusWidget() ? d->focusWidget()->objectName() : QString());
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(answer(mrOK))
      .In("Внимание!")
      .Then(answer(mrCancel));
  EXPECT_FALSE(WindowHost.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(kept);
  EXPECT_EQ(focus, "BitBtnOK");
  const std::string box =
      "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для сохранения?\r"
      "|Вернуться|Отменить";
  EXPECT_EQ(boxes, (std::vector<std::string>{box, box}));
  // Nothing was saved.
  if (const std::string file = Job + "Main.LXB"; std::filesystem::exists(OsNativePath(file))) {
    EXPECT_EQ(FileBytes(file).find("Основные"), std::string::npos);
  }
}

// Choosing the organisation the 2012 report already has takes its card's requisites again, over
// what the title page holds, and marks the report changed; the card's busy mark stays one.
TEST_F(FssCalc12aWindow, TheSameOrganisationChosenAgainRefillsTheTitlePage) {
  SameOrganisationRefillsExpect();
}

// The 2012 signer is the card's sender, his names joined by single blanks.
TEST_F(FssCalc12aWindow, SignerFromTheSenderJoinedBySingleBlanks) {
  SenderJoinedBySingleBlanksExpect();
}

// The title page of the 2012 form: the name only from the card; the organisation's name and the
// address line grey; the hints of the organisation and the address's clear button, a picture
// with no caption.
TEST_F(FssCalc12aWindow, TitleFieldsAsTheFormHasThem) {
  fss::TFssReport &r = *Form;
  EXPECT_EQ(r.PageControl1->widget(0)->objectName(), QStringLiteral("TabSheetMain"));
  EXPECT_NE(r.findChild<QPushButton *>(QStringLiteral("ButtonARus")), nullptr);
  const auto *clear = r.findChild<QPushButton *>(QStringLiteral("BitBtnARusClear"));
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->text(), QString());
  EXPECT_FALSE(clear->icon().isNull());
  fss::FormFieldsLookExpect(r, {{"EditName", true, false, ""},
                                {"EditFirm", true, true, "Наименование организации"},
                                {"EditARus", true, true, ""},
                                {"EditStrNum", false, false, ""},
                                {"BitBtnARusClear", false, false, "Стереть адрес по КЛАДР"}});
  // Table 2's crossed-out cells of rows 5 and 6 closed, as the form has them.
  for (const char *x : {"EditR1T2s5c5", "EditR1T2s6c5"})
    EXPECT_FALSE(r.Control(x)->isEnabled()) << x;
  // The crossed-out cells, the previous periods and the accrual codes of table 2 grey, the row
  // buttons' totals light green, the typed cells white; table 6's line 1 white though its button
  // fills it.
  fss::FormColoursExpect(r, {"ComboBoxPeriod", "ComboBoxUpoln", "ComboBoxLikvid"},
                         {{"EditR1T5s7c4", "#d4d0c8"},
                          {"EditR1T2s5c5", "#d4d0c8"},
                          {"EditR1T1s8c3", "#c0dcc0"},
                          {"EditR1T1s10c3", "#c0dcc0"},
                          {"EditR1T2s12c4", "#c0dcc0"},
                          {"EditR1T3s1B", "#d4d0c8"},
                          {"EditR2T6s1Bc3", "#d4d0c8"},
                          {"EditR2T6s2c3", "#c0dcc0"},
                          {"EditR2T6s1c3", ""},
                          {"EditR2T6s1c5", ""},
                          {"EditNS1", "#d4d0c8"},
                          {"EditNS3", "#d4d0c8"},
                          {"EditNS11", "#d4d0c8"},
                          {"EditR1T1s1c3", ""}});
  // The numbers and codes take digits only, the KPP its own characters, the OKVED code anything.
  fss::FormTypingExpect(r, {{"EditStrNum", "01-23 45", "012345"},
                            {"EditKod_Podch", "1/2", "12"},
                            {"EditINN", "77a0-1 2", "77012"},
                            {"EditOKATO", "45 2a", "452"},
                            {"EditYear", "2O12", "212"},
                            {"EditKolRab", "1,5", "15"},
                            {"EditKPP", "7707AB001X", "7707AB001"},
                            {"EditOKVED", "52,11 a", "52,11 a"}});
}

// The 2012 tabs read as the form: its rows' names, codes or row buttons and cells on one line,
// the tables' titles and notes, table 1's "Код строк", the payment orders of tables 1 and 7 under
// "дата, N платеж. поруч.", table 8's "Сумма", table 4.2's share broken before its formula; the
// OKVED code on the title page; 1366x768.
TEST_F(FssCalc12aWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormLookShow(r, "12a");
  fss::FormLinesExpect(
      r,
      {{"LabelR1T1s4c1", "Начислено страховых взносов страхователем за прошлые расчетные периоды",
        "EditR1T1s4c3", "LabelR1T1s4c2"},
       {"LabelR1T1s9c1",
        "Задолженность за территориальным органом Фонда на конец отчетного (расчетного) периода",
        "EditR1T1s9c3", "ButtonR1T1s9c2"},
       {"LabelR1T3s7c1", "", "EditR1T3s7c3", "LabelR1T3s7c2"},
       {"LabelR1T4s3c1", "Удельный вес, % (стр.2/стр.1)*100", "EditR1T4s3c3", "ButtonR1T4s3c2"},
       {"LabelR1T41s6c1", "Удельный вес зарплаты инвалидов, % (стр.5 / стр.4) x 100",
        "EditR1T41s6c3", "ButtonR1T41s6c2"},
       {"LabelR1T42s4c1",
        "Доля доходов, определяемая в целях применения части 5 статьи 58 Федерального закона от "
        "24 июля 2009 г. № 212-ФЗ (%)\n (стр.3 / стр.2) х 100",
        "EditR1T42s4c3", "ButtonR1T42s4c2"},
       {"LabelR1T42s5c1", "", "EditR1T42s5c4", "LabelR1T42s5c2"},
       {"LabelR1T44s1c1", "Сумма доходов<*>, всего (руб.)", "EditR1T44s1c4", "LabelR1T44s1c2"},
       {"LabelR1T5s7c1", "ВСЕГО (1+2+3+6)", "EditR1T5s7c3", "ButtonR1T5s7c2"},
       {"LabelR2T7s9c1",
        "Задолженность за территориальным органом Фонда на конец отчетного периода", "EditR2T7s9c3",
        "ButtonR2T7s9c2"},
       {"LabelR2T8s3c1", "пострадавшим на другом предприятии", "EditR2T8s3c4", "LabelR2T8s3c2"},
       {"LabelR2T9s4c1", "ВСЕГО пострадавших (стр.1+3)", "EditR2T9s4c3", "ButtonR2T9s4c2"}});
  // Row 8's caption tells its sum in its hint.
  EXPECT_EQ(QtToCp(fss::FormControl(r, "LabelR1T1s8c1")->toolTip()),
            "(стр.1 + стр.2 + стр.3 + стр.4 + стр.5 + стр.6 + стр.7)");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s7c1").substr(0, 40),
            "сумма выплат и иных вознаграждений члена");
  EXPECT_EQ(fss::FormControl(r, "LabelR1T3s8c1"), nullptr);
  for (const auto &[name, text] :
       {std::pair{"LabelR1T1_Top0",
                  "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ "
                  "СОЦИАЛЬНОЕ СТРАХОВАНИЕ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С "
                  "МАТЕРИНСТВОМ И ПРОИЗВЕДЕННЫМИ РАСХОДАМИ"},
        {"LabelR1T1_Top2", "Таблица 1"},
        {"LabelR2T6_Top1", "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
        {"LabelR1T4_Top1", "Таблица 4"},
        // The sub-headings of tables 4.1, 4.2 and 4.4 are "_Top2", their numbers "_Top3".
        {"LabelR1T41_Top2",
         "Для организаций, уставной капитал которых полностью состоит из вкладов общественных "
         "организаций инвалидов"},
        {"LabelR1T41_Top3", "Таблица 4.1"},
        {"LabelR1T42_Top3", "Таблица 4.2"},
        {"LabelR1T44_Top3", "Таблица 4.4"},
        {"LabelR1T31_Top0",
         "Сведения, необходимые для применения пониженного тарифа для уплаты страховых взносов "
         "плательщиками страховых взносов, указанными в пункте 3 части 1 статьи 58 Федерального "
         "закона от 24 июля 2009 г. № 212-ФЗ <*>"},
        {"LabelR1T31_Top1", "Таблица 3.1"},
        {"LabelR1T31_Down0",
         "<*> Представляется плательщиками страховых взносов, производящими выплаты и иные "
         "вознаграждения физическим лицам, являющимся инвалидами I, II или III группы."}})
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  // List 3.1's title above the list, its footnote below it.
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T31", "Таблица 3.1"));
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T42_Down0").substr(0, 30), "<*> В соответствии с пунктом 9");
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T1", "Код строк"));
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T2", "ВЫПЛАТА ПОСОБИЙ"));
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T1", "Предыдущий период"));
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR2T7", "дата, N платеж. поруч."));
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR2T8", "Сумма"));
  // Table 2's codes under the import panel's caption, table 6's payments grouped, its months
  // under "В том числе:", table 5's heads with their word breaks.
  for (const auto &[page, text] :
       {std::pair{"TabSheetR1T2",
                  "Начисления, по которым импортируются данные из программы \"Мирван\""},
        {"TabSheetR2T6", "Выплаты и иные вознаграждения в пользу работников"},
        {"TabSheetR2T6", "В том числе:"},
        {"TabSheetR2T6",
         "Размер страхового тарифа в соответстии с классом профессио- нального риска (%)"},
        {"TabSheetR2T6", "Скидка к страхо- вому тарифу"},
        {"TabSheetR2T6", "дата установ- ления"},
        {"TabSheetR1T5", "число получа- телей"},
        {"TabSheetR1T5", "коли- чество дней, выплат, пособий"}})
    EXPECT_TRUE(fss::FormPageHasLabel(r, page, text)) << text;
  EXPECT_FALSE(fss::FormControl(r, "TabSheetR1T1")->isAncestorOf(fss::FormControl(r, "EditOKVED")));
  // The bottom buttons' hints as the form gives them.
  std::vector<std::string> hints;
  for (const char *b : {"BitBtnOK", "BitBtnCancel", "BitBtnXml", "BitBtnCheck", "BitBtnNext"})
    hints.push_back(QtToCp(fss::FormControl(r, b)->toolTip()));
  EXPECT_EQ(hints, (std::vector<std::string>{"Завершить и сохранить все изменения",
                                             "Завершить с отменой всех изменений",
                                             "Формирование XML-файла", "Проверка отчетности",
                                             "Установить следующий период"}));
  fss::FormTabOf(r, fss::FormControl(r, "EditStrNum"));
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "EditStrNum"),
                                  fss::FormControl(r, "EditStrNumObos")));
  EXPECT_EQ(fss::FormLabel(r, "LabelOGRN"), "ОГРН (ОГРННП)");
  EXPECT_EQ(fss::FormLabel(r, "LabelWomen"), "женщин");
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
}

// A switch shows or hides its table's cells only: the headings above, the notes below and table
// 4.3's list of activities stay (tables 5, 8 and 9 hide theirs with the cells), and table 3.1's
// scroll box stays empty without its list; a new card shows no table that has a switch.
TEST_F(FssCalc12aWindow, SwitchesHideTheCellsOnly) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  fss::FormLookShow(r);
  const auto shown = [&r](const char *Name) {
    QWidget *w = fss::FormControl(r, Name);
    fss::FormTabOf(r, w);
    return w && w->isVisible();
  };
  for (const auto &[tick, cell, kept] :
       {std::tuple{"CheckBoxR1T43ok", "EditR1T43s1c3", "MemoR1T43"},
        {"CheckBoxR1T31ok", "PanelR1T31", "ScrollBoxR1T31"},
        {"CheckBoxR1T4ok", "EditR1T4s1c3", "LabelR1T4_Down0"},
        {"CheckBoxR1T42ok", "EditR1T42s5c4", "LabelR1T42_Top0"},
        {"CheckBoxR2T9ok", "EditR2T9s1c3", "CheckBoxR2T9ok"}}) {
    SCOPED_TRACE(tick);
    EXPECT_FALSE(shown(cell));
    EXPECT_TRUE(shown(kept));
    static_cast<QCheckBox *>(fss::FormControl(r, tick))->click();
    EXPECT_TRUE(shown(cell));
    EXPECT_TRUE(shown(kept));
  }
  // Tables 5, 8 and 9 carry their headings inside the area the switch hides.
  for (const auto &[tick, heading] : {std::pair{"CheckBoxR1T5ok", "LabelR1T5_Top0"},
                                      {"CheckBoxR2T8ok", "LabelR2T8_Top0"},
                                      {"CheckBoxR2T9ok", "LabelR2T9_Top0"}}) {
    SCOPED_TRACE(tick);
    auto *box = static_cast<QCheckBox *>(fss::FormControl(r, tick));
    if (box->isChecked())
      box->click();
    EXPECT_FALSE(shown(heading));
    box->click();
    EXPECT_TRUE(shown(heading));
  }
}

// The headings above tables 1 to 4.4 wrap at the page's visible width, whole on the screen and
// over more lines in a narrower window; those of tables 5 to 9 stand inside their tables' areas
// at the tables' width.
TEST_F(FssCalc12aWindow, HeadingsFitTheWindowsWidth) {
  fss::TFssReport &r = *Form;
  NewReportTickedShown();
  const auto look = [&r](const char *Name) {
    QWidget *l = fss::FormControl(r, Name);
    fss::FormTabOf(r, l);
    QApplication::processEvents();
    QWidget *page = r.PageControl1->currentWidget();
    return std::pair{l->mapTo(page, QPoint(l->width(), 0)).x() <= page->width(), l->height()};
  };
  // Table 3's short title stays on one line.
  for (const auto &[name, grows] : {std::pair{"LabelR1T1_Top0", true},
                                    {"LabelR1T2_Top0", true},
                                    {"LabelR1T3_Top0", false},
                                    {"LabelR1T44_Top2", true}}) {
    SCOPED_TRACE(name);
    const auto [whole, height] = look(name);
    EXPECT_TRUE(whole);
    r.resize(700, 768);
    const auto [narrowWhole, narrowHeight] = look(name);
    EXPECT_TRUE(narrowWhole);
    EXPECT_EQ(narrowHeight > height, grows);
    r.resize(1366, 768);
  }
  EXPECT_FALSE(look("LabelR1T5_Top0").first);
}

// Table 4.3's memo of activities: read-only and grey, below the table's area, filling what the
// page leaves, ticked or not.
TEST_F(FssCalc12aWindow, Table43MemoGreyBelowTheTableFillingThePage) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  fss::FormLookShow(r);
  auto *memo = qobject_cast<QPlainTextEdit *>(fss::FormControl(r, "MemoR1T43"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(fss::FormFieldGrey(r, "MemoR1T43"));
  auto *area = r.findChild<QScrollArea *>(QStringLiteral("ScrollBoxPageR1T43"));
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->isAncestorOf(memo));
  for (bool ticked : {false, true}) {
    SCOPED_TRACE(ticked);
    static_cast<QCheckBox *>(fss::FormControl(r, "CheckBoxR1T43ok"))->setChecked(ticked);
    fss::FormTabOf(r, memo);
    QApplication::processEvents();
    QWidget *page = r.PageControl1->currentWidget();
    EXPECT_GE(memo->mapTo(page, QPoint(0, memo->height())).y(), page->height() - 20);
    EXPECT_GE(memo->mapTo(page, QPoint(0, 0)).y(),
              area->mapTo(page, QPoint(0, area->height())).y());
  }
}

// The headings of tables 1 to 4.4 stand at the top of their page under its switch and the notes
// at its bottom, only the table between them scrolling; tables 5 to 9 carry theirs inside the
// area that scrolls. Every table's column heads have a line of the columns' numbers under them.
TEST_F(FssCalc12aWindow, HeadingsFixedAboveTheScrolledTableUnderNumberedColumns) {
  fss::TFssReport &r = *Form;
  NewReportTickedShown();
  const auto areaOf = [&r](QWidget *W) {
    QScrollArea *area = nullptr;
    for (QWidget *p = W->parentWidget(); p && !area; p = p->parentWidget())
      area = qobject_cast<QScrollArea *>(p);
    return area;
  };
  struct TCase {
    const char *Label;
    bool Fixed, Below;
  };
  for (const TCase &c : std::vector<TCase>{{"LabelR1T1_Top0", true, false},
                                           {"LabelR1T1_Top2", true, false},
                                           {"LabelR1T2_Top1", true, false},
                                           {"LabelR1T3_Top1", true, false},
                                           {"LabelR1T31_Top0", true, false},
                                           {"LabelR1T31_Down0", true, true},
                                           {"LabelR1T4_Top0", true, false},
                                           {"LabelR1T4_Down0", true, true},
                                           {"LabelR1T41_Top3", true, false},
                                           {"LabelR1T42_Down0", true, true},
                                           {"LabelR1T43_Top1", true, false},
                                           {"LabelR1T44_Down0", true, true},
                                           {"LabelR1T5_Top0", false, false},
                                           {"LabelR2T6_Top0", false, false},
                                           {"LabelR2T9_Top1", false, false}}) {
    SCOPED_TRACE(c.Label);
    QWidget *l = fss::FormControl(r, c.Label);
    ASSERT_NE(l, nullptr);
    fss::FormTabOf(r, l);
    QApplication::processEvents();
    QWidget *page = r.PageControl1->currentWidget();
    QScrollArea *area = page->findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(areaOf(l) == nullptr, c.Fixed);
    if (!c.Fixed)
      continue;
    EXPECT_TRUE(l->isVisible());
    const int top = l->mapTo(page, QPoint(0, 0)).y();
    if (c.Below) {
      EXPECT_GE(top, area->mapTo(page, QPoint(0, area->height())).y());
    } else {
      EXPECT_LE(top + l->height(), area->mapTo(page, QPoint(0, 0)).y());
      if (QWidget *tick = page->findChild<QCheckBox *>()) {
        EXPECT_GE(top, tick->mapTo(page, QPoint(0, tick->height())).y());
      }
    }
  }
  // The numbers under the heads, table 5's named apart from its sub-heads.
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"LabelR1T1s0c1", "1"},
                                                          {"LabelR1T1s0c3", "3"},
                                                          {"LabelR1T1s0c3_Right", "3"},
                                                          {"LabelR1T3s0c6", "6"},
                                                          {"LabelR1T42s0c4", "4"},
                                                          {"LabelR1T5s00c1", "1"},
                                                          {"LabelR1T5s00c20", "20"},
                                                          {"LabelR2T6s0c10", "10"},
                                                          {"LabelR2T9s0c3", "3"}}) {
    SCOPED_TRACE(name);
    auto *l = qobject_cast<QLabel *>(fss::FormControl(r, name));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), QString::fromLatin1(text));
    std::string head = name;
    const size_t at = head.find("s00c") != std::string::npos ? head.find("s00c") : head.find("s0c");
    head.replace(at, head.find('c', at) - at, "s_");
    QWidget *h = fss::FormControl(r, head);
    ASSERT_NE(h, nullptr) << head;
    EXPECT_GE(l->mapTo(&r, QPoint(0, 0)).y(), h->mapTo(&r, QPoint(0, h->height())).y());
  }
  // The previous period's column beside tables 1 and 3 is no column of the form.
  for (const char *name : {"LabelR1T1s0c4", "LabelR1T1s0c4_Right", "LabelR1T3s0c7"})
    EXPECT_EQ(fss::FormControl(r, name), nullptr) << name;
}

// The small clear button beside an accrual code's field, a picture without a caption, empties
// that field alone; the codes are not kept in the record, so neither it nor typing a code marks
// the report changed.
TEST_F(FssCalc12aWindow, AccrualCodeClearButtonsEmptyTheirFieldOnly) {
  fss::TFssReport &r = *Form;
  NewReportTickedShown();
  r.Modified = false;
  auto *clear = qobject_cast<QPushButton *>(fss::FormControl(r, "BitBtnNS1Clear"));
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->text().isEmpty());
  EXPECT_FALSE(clear->icon().isNull());
  for (const char *n : {"11", "1"}) {
    SCOPED_TRACE(n);
    r.CellPut(std::string("T2NS") + n, "5,7");
    ClickButton(&r, (std::string("BitBtnNS") + n + "Clear").c_str());
    EXPECT_EQ(r.Cell(std::string("T2NS") + n), "");
  }
  EXPECT_EQ(r.Cell("T2NS3"), "42");
  // Nor does typing into one; typing into a kept cell does.
  QTest::keyClicks(static_cast<QLineEdit *>(r.Control("EditNS2")), QStringLiteral("7"));
  EXPECT_EQ(r.Cell("T2NS2"), "7");
  EXPECT_FALSE(r.Modified);
  QTest::keyClicks(static_cast<QLineEdit *>(r.Control("EditR1T2s1c3")), QStringLiteral("7"));
  EXPECT_TRUE(r.Modified);
}

// The month names of tables 1 and 7 are row 2's edits (EditR1T1s2c1m1 ..., EditR2T7s2c1m1 ...):
// loaded into them and into the copies of rows 3, 5, 6, 15 and 11, and stored from row 2 only.
TEST_F(FssCalc12aWindow, MonthNamesAreRowTwosEditsStoredOnce) {
  fss::MonthNamesOnceATableExpect(*Form);
}

// Saved and loaded again: the title with the OKATO code and "Year" beside "ГОД", cells of both
// sections, a mark, and two persons of table 3.1 as two groups of the ten items in list order.
TEST_F(FssCalc12aWindow, CardRoundTripWithTwoPersons) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  card.FieldSet("R2T9ok", "0");
  card.FieldSet("Т11_1", "другой формы");
  r.LoadFields(card);
  EXPECT_TRUE(r.Ticked("R2T9ok"));
  r.TitleSet("OKATO", " 45286555000 ");
  r.TitleSet("ГОД", "2012");
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s16c1pd1", "15.10.2012"}, {"T2s12c3", "X"},     {"T3s7B", "7.00"},
      {"T42s5c3", "01.02.2012"},    {"T5s7c20", "20.00"}, {"T6s1Bc3", "100.00"},
      {"T7s12c1pn2", "17"},         {"T8s10c3", "Х"},     {"T9s5c3", "2"}};
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  auto &list = r.RowList("R1T31")->Store;
  list.Add({"ПЕТРОВ", "ПЕТР", "", "20120701", "20130630", "9000.00", "6000.00", "1000.00",
            "1000.00", "1000.00"});
  list.Add({"АНТОНОВ", "", "", "", "", "1.50", "0.00", "0.00", "0.00", "1.50"});
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("OKATO", ""), "45286555000");
  EXPECT_EQ(card.FieldGet("Year", "") + " " + card.FieldGet("ГОД", ""), "2012 2012");
  EXPECT_EQ(card.FieldGet("Т11_1", ""), "другой формы");
  for (const auto &[key, value] : cells)
    EXPECT_EQ(card.FieldGet(key, ""), value) << key;
  // Ten items a person, one person after the other.
  std::vector<std::string> items;
  for (bool at = card.ItemFirst(); at; at = card.ItemNext())
    if (card.ItemNameGet().starts_with("П3_1_"))
      items.push_back(card.ItemNameGet() + "=" + card.ItemValueGet());
  EXPECT_EQ(items, (std::vector<std::string>{
                       "П3_1_Ф=ПЕТРОВ",    "П3_1_И=ПЕТР",    "П3_1_О= ",       "П3_1_Д1=20120701",
                       "П3_1_Д2=20130630", "П3_1_У=9000.00", "П3_1_у=6000.00", "П3_1_1=1000.00",
                       "П3_1_2=1000.00",   "П3_1_3=1000.00", "П3_1_Ф=АНТОНОВ", "П3_1_И= ",
                       "П3_1_О= ",         "П3_1_Д1= ",      "П3_1_Д2= ",      "П3_1_У=1.50",
                       "П3_1_у=0.00",      "П3_1_1=0.00",    "П3_1_2=0.00",    "П3_1_3=1.50"}));
  auto again = Make();
  again->LoadFields(card);
  for (const auto &[key, value] : cells)
    EXPECT_EQ(again->Cell(key), value) << key;
  EXPECT_EQ(again->Title("OKATO"), "45286555000");
  std::vector<std::vector<std::string>> rows = again->RowList("R1T31")->Rows();
  std::sort(rows.begin(), rows.end());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0] + " " + rows[1][3] + " " + rows[1][6], "ПЕТРОВ 20120701 6000.00");
  EXPECT_EQ(rows[0][0] + " " + rows[0][5], "АНТОНОВ 1.50");
  // A row's sums go back with two decimals whatever the list holds.
  list.Clear();
  list.Add({"СИДОРОВ", "", "", "", "", "5", "", "1.5", "0.125", "-2"});
  TLxBase sums;
  r.SaveFields(sums);
  std::vector<std::string> saved;
  for (const char *k : {"П3_1_У", "П3_1_у", "П3_1_1", "П3_1_2", "П3_1_3"})
    saved.push_back(sums.FieldGet(k, "?"));
  EXPECT_EQ(saved, (std::vector<std::string>{"5.00", "0.00", "1.50", "0.13", "-2.00"}));
  // Each key walked on its own: the n-th row takes each key's n-th item, a missing sum "0.00",
  // a blank surname none.
  TLxBase uneven;
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"П3_1_Ф", " "}, {"П3_1_Ф", "ПЕТРОВ"}, {"П3_1_У", "5"}, {"П3_1_у", "2.5"}})
    uneven.ItemAdd(key, value);
  auto third = Make();
  third->LoadFields(uneven);
  rows = third->RowList("R1T31")->Rows();
  std::sort(rows.begin(), rows.end());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0] + "|" + rows[0][5] + "|" + rows[0][6], "|5.00|2.50");
  EXPECT_EQ(rows[1][0] + "|" + rows[1][5] + "|" + rows[1][6], "ПЕТРОВ|0.00|0.00");
}

// The row buttons carry the captions and hints of this form, none where it gives none.
TEST_F(FssCalc12aWindow, RowButtonsCaptionedAsTheForm) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Button, *Caption, *Hint;
  } buttons[] = {
      {"ButtonR1T1s2c1d2", "за три месяца", ""},
      {"ButtonR1T1s16c1d2", "за три месяца", ""},
      {"ButtonR1T1s3c2", "3 ", ""},
      {"ButtonR1T1s8c2", "8", ""},
      {"ButtonR1T1s12c2", "12", ""},
      {"ButtonR1T1s9c2", "9", "(стр.10 + стр.11)"},
      {"ButtonR1T1s10c2", "10", "(стр.18 - стр.8), если > 0"},
      {"ButtonR1T1s11c2", "11", "(стр.18 - стр.8), если > 0"},
      {"ButtonR1T1s18c2", "18", "(стр.12 + стр.15 + стр.16 + стр.17)"},
      {"ButtonR1T1s19c2", "19", "(стр.8 - стр.18), если > 0"},
      {"ButtonR1T2s7c2", "7", "Сумма стр.8+9"},
      {"ButtonR1T2s12c2", "12", "Сумма стр.1+3+5+6+7+10+11"},
      {"ButtonR1T3s4c2", "4", "Расчет стр.1-2-3"},
      {"ButtonR1T3s2c3", "<", ""},
      {"ButtonR1T4s3c2", "3", ""},
      {"ButtonR1T44s5c2", "5", ""},
      {"ButtonR1T5s3c2", "3", "Расчет (стр.4+5)"},
      {"ButtonR1T5s7c2", "7", "Расчет (стр.1+2+3+6)"},
      {"ButtonR2T6s1c2", "1", ""},
      {"ButtonR2T7s2c1d2", "за три месяца", "Рассчитать сумму за отчетный квартал"},
      {"ButtonR2T7s8c2", "8", "Рассчитать"},
      {"ButtonR2T7s9c2", "9", "Расчет (стр.14-стр.8, если >=0)"},
      {"ButtonR2T7s14c2", "14", "Рассчитать"},
      {"ButtonR2T7s15c2", "15", "Расчет (стр.8-стр.14, если >=0)"},
      {"ButtonR2T8s1c2", "1", "Рассчитать (стр.2 + стр.3)"},
      {"ButtonR2T8s4c2", "4", "Рассчитать (стр.5 + стр.6)"},
      {"ButtonR2T8s7c2", "7", "Рассчитать (стр.8)"},
      {"ButtonR2T8s10c2", "10", "Рассчитать (стр.1+4+7+9)"},
      {"ButtonR2T9s4c2", "4", "Рассчитать (стр.1+3)"},
  };
  for (const auto &b : buttons) {
    auto *w = qobject_cast<QPushButton *>(fss::FormControl(r, b.Button));
    ASSERT_NE(w, nullptr) << b.Button;
    EXPECT_EQ(QtToCp(w->text()), b.Caption) << b.Button;
    if (b.Hint) {
      EXPECT_EQ(QtToCp(w->toolTip()), b.Hint) << b.Button;
    }
  }
}

// The row buttons of tables 1, 2, 5, 7 and 8: the positive parts of rows 18 and 8, and of rows
// 14 and 8, in pairs; the sums of table 5's rows 3 and 7 beside its "X" cells; the quarter's
// sums; none marks the window. A sum of decimal texts is written as computed, with the most
// decimals of its operands ("150.5", "60"); the two-decimal sums and shares keep two.
TEST_F(FssCalc12aWindow, RowButtonsAndNumbers) {
  const struct {
    std::vector<std::pair<const char *, const char *>> Cells;
    const char *Button; // none: the cells only left
    std::vector<std::pair<const char *, const char *>> Then;
  } cases[] = {
      {{{"T1s18c3", "100"}, {"T1s8c3", "250.5"}},
       "ButtonR1T1s10c2",
       {{"T1s10c3", "0.00"}, {"T1s11c3", "0.00"}}},
      {{{"T1s18c3", "100"}, {"T1s8c3", "250.5"}}, "ButtonR1T1s19c2", {{"T1s19c3", "150.5"}}},
      {{{"T1s18c3", "250.5"}, {"T1s8c3", "100"}},
       "ButtonR1T1s10c2",
       {{"T1s10c3", "150.5"}, {"T1s11c3", "0.00"}}},
      {{{"T1s18c3", "250.5"}, {"T1s8c3", "100"}},
       "ButtonR1T1s11c2",
       {{"T1s11c3", "150.5"}, {"T1s10c3", "0.00"}}},
      {{{"T1s12c3", "1"}, {"T1s15c3", "2"}, {"T1s16c3", "3"}, {"T1s17c3", "4.5"}},
       "ButtonR1T1s18c2",
       {{"T1s18c3", "10.5"}}},
      {{{"T1s16c1Sym1", "1"}, {"T1s16c1Sym2", "2"}, {"T1s16c1Sym3", "0.005"}},
       "ButtonR1T1s16c1d2",
       {{"T1s16c1d2", "3.01"}}},
      {{{"T5s4c5", "10"}, {"T5s5c5", "2.5"}}, "ButtonR1T5s3c2", {{"T5s3c5", "12.5"}}},
      {{{"T5s1c18", "1"}, {"T5s2c18", "2"}, {"T5s1c20", "3"}},
       "ButtonR1T5s7c2",
       {{"T5s7c18", "3"}, {"T5s7c20", "3"}, {"T5s7c19", "X"}}},
      {{{"T7s14c3", "40"}, {"T7s8c3", "100"}},
       "ButtonR2T7s9c2",
       {{"T7s15c3", "60"}, {"T7s9c3", "0.00"}}},
      {{{"T7s14c3", "40"}, {"T7s8c3", "100"}},
       "ButtonR2T7s15c2",
       {{"T7s15c3", "60"}, {"T7s9c3", "0.00"}}},
      {{{"T7s14c3", "100"}, {"T7s8c3", "40"}},
       "ButtonR2T7s9c2",
       {{"T7s9c3", "60"}, {"T7s15c3", "0.00"}}},
      {{{"T7s12c1d1", "10"}, {"T7s12c1d2", "5.25"}}, "ButtonR2T7s12c2", {{"T7s12c3", "15.25"}}},
      // The edition's numbers: read digit by digit (a comma or a blank is no separator),
      // halves rounded up, and a negative amount that rounds to nothing keeps its "-"; without
      // a button the cells are only left.
      {{{"T1s1c3", "-0.004"}, {"T1s4c3", "2.675"}, {"T9s1c3", "5-"}},
       "",
       {{"T1s1c3", "-0.00"}, {"T1s4c3", "2.68"}, {"T9s1c3", "5"}}},
      {{{"T8s2c4", "1 234,50"}, {"T8s3c4", "1.2.3"}}, "ButtonR2T8s1c2", {{"T8s1c4", "123451.230"}}},
      {{{"T1s13c3", "99.995"}}, "ButtonR1T1s12c2", {{"T1s12c3", "100.00"}}},
      {{{"T2s1c5", "10"}, {"T2s3c5", "5"}}, "ButtonR1T2s12c2", {{"T2s12c5", "15.00"}}},
      // A share's base typed "-" or "-0" is zero: a part over it gives "100.00".
      {{{"T41s4c3", "-"}, {"T41s5c3", "5"}, {"T41s4c4", "-0"}, {"T41s5c4", "2"}},
       "ButtonR1T41s6c2",
       {{"T41s6c3", "100.00"}, {"T41s6c4", "100.00"}}},
      // Table 8's "7" copies row 8's texts unchanged, an empty one too.
      {{{"T8s8c3", "3"}, {"T8s8c4", "12.5"}, {"T8s7c3", "9"}, {"T8s7c4", "9"}},
       "ButtonR2T8s7c2",
       {{"T8s7c3", "3"}, {"T8s7c4", "12.5"}}},
      {{{"T8s7c3", "9"}, {"T8s7c4", "9"}}, "ButtonR2T8s7c2", {{"T8s7c3", ""}, {"T8s7c4", ""}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    auto r = Make();
    TLxBase empty;
    r->LoadFields(empty);
    for (const auto &[key, value] : c.Cells)
      fss::CellEdit(r.get(), key)->setText(CpToQt(value));
    if (*c.Button)
      ClickButton(r.get(), c.Button);
    else
      r->EditsNormalize();
    for (const auto &[key, value] : c.Then)
      EXPECT_EQ(r->Cell(key), value) << key;
    EXPECT_FALSE(r->Modified);
  }
  // The 2013 form's row 8 of table 3 has no button here.
  auto r = Make();
  EXPECT_EQ(r->findChild<QWidget *>(QStringLiteral("ButtonR1T3s8c3")), nullptr);
  EXPECT_NE(r->findChild<QWidget *>(QStringLiteral("ButtonR1T3s7c3")), nullptr);
}

// A row button fills its cells and moves no focus: table 5's "3" and table 8's "1", "4", "7" and
// "10" leave it in the cell it was in.
TEST_F(FssCalc12aWindow, RowButtonsKeepTheFocus) {
  fss::RowButtonsKeepTheFocusExpect(*Form, fss::RowButtonsFocus2014);
}

// The gate: the 2012 form serves 2012 and earlier and the first quarter of 2013; from the
// second quarter of 2013 on it sends the user to the new form.
TEST_F(FssCalc12aWindow, PeriodGate) {
  const struct {
    const char *Year, *Period;
    bool Passes;
  } cases[] = {{"2011", "12", true},  {"2012", "12", true},  {"2013", "03", true},
               {"2013", "06", false}, {"2013", "12", false}, {"2014", "03", false},
               {"0000", "03", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + "/" + c.Period);
    std::string box;
    User().In("Внимание!").Then([&box](QDialog *b) {
      box = BoxText(b);
      b->done(mrCancel);
    });
    EXPECT_EQ(PeriodGate(c.Year, c.Period), c.Passes);
    EXPECT_EQ(box.empty(), c.Passes);
    if (!c.Passes) {
      EXPECT_EQ(box, "\rНачиная с отчетности за 2 квартал 2013 года\rдолжна применяться новая "
                     "форма!\r\rПриказ Министерства труда и социальной\rзащиты России от "
                     "19.03.2013 №107н.\r");
    }
    User().Reset();
  }
}

// The title page's ratios of 2012: the registration number by its ten digits (hyphen-grouped
// ones pass), the year 2012 or 2013, the period below "06" asked only of 2013, the nine
// ciphers of the form.
TEST(FssCalc12aCheck, TitleRatios) {
  const fss::TRatioSection &title = Ratios().front();
  const auto run = [&title](const std::map<std::string, std::string> &Values, size_t Index) {
    fss::TRatioValues v{.Get = [&Values](const std::string &K) {
      const auto it = Values.find(K);
      return it == Values.end() ? std::string() : it->second;
    }};
    const fss::TRatio &ratio = title.Ratios.at(Index);
    fss::TRatioCheck c{ratio.No, ratio.Indicator, ratio.Rel, ratio.Label};
    ratio.Rule(v, c);
    return std::pair{c.Passed, c.Values.empty() ? std::string() : c.Values.back().Expected};
  };
  const struct {
    std::map<std::string, std::string> Values;
    size_t Ratio;
    bool Passed;
    const char *Expected;
  } cases[] = {
      {{{"StrNum", "12-34-567890"}}, 0, true, "ЗАПОЛНЕН (10 цифр)"},
      {{{"StrNum", "0123456789"}}, 0, true, "ЗАПОЛНЕН (10 цифр)"},
      {{{"StrNum", "123456789"}}, 0, false, "НЕ 10 ЦИФР"},
      {{{"ГОД", "2012"}}, 2, true, "2012"},
      {{{"ГОД", "2013"}}, 2, true, "2013"},
      {{{"ГОД", "0000"}}, 2, false, "2013"},
      {{{"ГОД", "2013"}, {"ПЕР", "03"}}, 3, true, "06"},
      {{{"ГОД", "2012"}, {"ПЕР", "09"}}, 3, true, fss::RatioNoCheckText},
      {{{"Шифр1", "111"}}, 4, true, "111"},
      {{{"Шифр1", "121"}}, 4, false, "НЕВЕРЕН"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Ratio);
    const auto [passed, expected] = run(c.Values, c.Ratio);
    EXPECT_EQ(passed, c.Passed);
    EXPECT_EQ(expected, c.Expected);
  }
}

// Table 1's rate of a cipher 41 month: 1.9 per cent of table 3's base within a rouble; the
// disabled persons' cipher 51 at 2.0 and 1.9 per cent; cipher 111 checks none of the 24.
TEST(FssCalc12aCheck, Table1Rates) {
  const fss::TRatioSection &t1 = Ratios().at(1);
  const auto month1 = [&t1](const std::map<std::string, std::string> &Values, size_t Block) {
    fss::TRatioValues v{.Get = [&Values](const std::string &K) {
      const auto it = Values.find(K);
      return it == Values.end() ? std::string() : it->second;
    }};
    const fss::TRatio &ratio = t1.Ratios.at(3 + Block);
    fss::TRatioCheck c{ratio.No, ratio.Indicator, ratio.Rel, ratio.Label};
    ratio.Rule(v, c);
    return c;
  };
  std::map<std::string, std::string> v = {{"Шифр1", "041"},
                                          {"ГОД", "2012"},
                                          {"ПЕР", "03"},
                                          {"T3s4c4", "12345.67"},
                                          {"T1s2c1Sym1", "235"}};
  fss::TRatioCheck c = month1(v, 0);
  EXPECT_TRUE(c.Passed);
  ASSERT_EQ(c.Values.size(), 2u);
  EXPECT_EQ(c.Values[0].Expected + " " + c.Values[1].Expected, "233.57 235.57");
  v["T1s2c1Sym1"] = "235.58";
  EXPECT_FALSE(month1(v, 0).Passed);
  // б): 2.0 % of (row 4 - row 5) and 1.9 % of row 5.
  v = {{"Шифр1", "051"}, {"T3s4c4", "1000"}, {"T3s5c4", "500"}, {"T1s2c1Sym1", "19.50"}};
  EXPECT_TRUE(month1(v, 3).Passed);
  // The second month's block names table 3's column 5.
  EXPECT_NE(t1.Ratios.at(4).Label.find("(1,9% * таб.3 стр.4 гр.5 )"), std::string::npos);
  v["Шифр1"] = "111";
  for (size_t b = 0; b < 24; ++b) {
    const fss::TRatioCheck none = month1(v, b);
    EXPECT_TRUE(none.Passed) << b;
    EXPECT_EQ(none.Values.back().Expected, fss::RatioNoCheckText) << b;
  }
}

// The ratios of tables 3 to 9 by their number in their table: one failing and one holding case
// each of those the form has beyond the 2013 form's, and the sums of table 7's band.
TEST(FssCalc12aCheck, Tables3To9) {
  const auto section = [](const char *Heading) -> const fss::TRatioSection & {
    for (const fss::TRatioSection &s : Ratios())
      if (StrTrim(s.Heading.front()).starts_with(Heading))
        return s;
    throw std::runtime_error(Heading);
  };
  using TV = std::map<std::string, std::string>;
  const struct {
    const char *Table, *No;
    TV Values;
    std::vector<std::vector<std::string>> Persons;
    bool Passed;
    const char *Expected; // the last value row's compared value
  } cases[] = {
      {"Таблица 3.", "17", {{"Шифр1", "051"}, {"T3s5c3", "5"}}, {}, true, fss::RatioNoCheckText},
      {"Таблица 3.", "17", {{"Шифр1", "041"}, {"T3s5c3", "5"}}, {}, false, "0"},
      {"Таблица 3.", "19", {{"Шифр1", "051"}, {"T3s6c3", "5"}}, {}, false, "0"},
      {"Таблица 3.",
       " 2",
       {{"ПЕР", "03"}, {"T3s1c3", "120.50"}, {"T3s1c4", "100.5"}, {"T3s1c5", "20"}, {"T3s1B", "9"}},
       {},
       true,
       "120.5"},
      {"Таблица 3.1", "6 ", {{"Шифр1", "051"}, {"ИНВ", "2"}}, {{"А"}, {"Б"}}, true, "2"},
      {"Таблица 3.1", "7 ", {{"Шифр1", "032"}, {"ИНВ", "2"}}, {{"А"}, {"Б"}}, false, "0"},
      {"Таблица 3.1", "6 ", {{"Шифр1", "032"}, {"ИНВ", "0"}}, {{"А"}, {"Б"}}, true, "2"},
      {"Таблица 3.1", "6 ", {{"ИНВ", "0"}}, {}, true, "0"},
      {"Таблица 6.",
       "1 ",
       {{"T6s1c6", "0.2"}, {"T6s1c7", "40"}, {"T6s1c10", "0.12"}},
       {},
       true,
       "0.12"},
      {"Таблица 6.", "7 ", {{"T6s1c4", "5"}, {"ИНВ", "0"}}, {}, false, "0"},
      {"Таблица 7.",
       " 4",
       {{"Kod_Podch", "12341"},
        {"T6s1c3", "1000"},
        {"T6s1c4", "200"},
        {"T6s1c10", "0.2"},
        {"T7s2c3", "2.84"}},
       {},
       true,
       "2.84"},
      {"Таблица 7.",
       " 4",
       {{"Kod_Podch", "12341"},
        {"T6s1c3", "1000"},
        {"T6s1c4", "200"},
        {"T6s1c10", "0.2"},
        {"T7s2c3", "2.85"}},
       {},
       false,
       "2.84"},
      {"Таблица 7.",
       " 4",
       {{"Kod_Podch", "12343"}, {"T6s1c3", "1000"}, {"T6s1c10", "0.2"}, {"T7s2c3", "2"}},
       {},
       true,
       "3.00"},
      {"Таблица 7.",
       " 4",
       {{"Kod_Podch", "12345"}, {"T7s2c3", "2"}},
       {},
       true,
       fss::RatioNoCheckText},
      {"Таблица 7.", " 6", {{"T7s14c3", "10"}, {"T7s8c3", "10"}, {"T7s9c3", "0"}}, {}, true, "0"},
      {"Таблица 9.", "1 ", {{"T9s2c3", "2"}, {"T9s1c3", "1"}}, {}, false, "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Table) + " " + c.No);
    const fss::TRatioSection &s = section(c.Table);
    fss::TRatioValues v{.Get = [&c](const std::string &K) {
      const auto it = c.Values.find(K);
      return it == c.Values.end() ? std::string() : it->second;
    }};
    v.Lists["R1T31"] = c.Persons;
    const auto ratio = std::find_if(s.Ratios.begin(), s.Ratios.end(), [&c](const fss::TRatio &R) {
      return (R.PreLabel.empty() ? R.No : R.PreLabel.front().substr(0, 2)) == c.No;
    });
    ASSERT_NE(ratio, s.Ratios.end());
    fss::TRatioCheck check{ratio->No, ratio->Indicator, ratio->Rel, ratio->Label};
    ratio->Rule(v, check);
    EXPECT_EQ(check.Passed, c.Passed);
    ASSERT_FALSE(check.Values.empty());
    EXPECT_EQ(check.Values.back().Expected, c.Expected);
  }
  // Tables 3 to 9 number 25, 7 and a line's own, 32, 12, 16, 7 and 3 ratios.
  std::vector<size_t> counts;
  for (const fss::TRatioSection &s : Ratios())
    counts.push_back(s.Ratios.size());
  EXPECT_EQ(counts, (std::vector<size_t>{13, 49, 25, 25, 7, 32, 12, 16, 7, 3}));
}

// The report's headings in the lines the 2012 form lays them out (table 9's last one without
// its closing quote), and table 1's previous-period rows 10 and 11 one blank wider.
TEST(FssCalc12aCheck, HeadingsLaidOutAsTheForm) {
  const std::string bar(1, '\xA6');
  std::map<std::string, std::string> v{{"ГОД", "2012"}, {"ПЕР", "06"}};
  fss::TFssCheck check{fss::f2014::CheckLook()};
  check.Run(Ratios(), {.Get = [&v](const std::string &K) { return v[K]; }});
  const auto has = [&check](std::vector<std::string> Block) {
    const auto &p = check.Passed;
    return std::search(p.begin(), p.end(), Block.begin(), Block.end()) != p.end();
  };
  EXPECT_TRUE(
      has({"      Раздел I. Расчет по начисленным, уплаченным страховым взносам      " + bar,
           "        на обязательное социальное страхование на случай временной       " + bar}));
  EXPECT_TRUE(
      has({"              случаям, произошедшим (впервые установленным)              " + bar,
           "                      в отчетном периоде (человек)                       " + bar,
           std::string(83, '-')}));
  EXPECT_TRUE(
      has({"                            с начала года\"                               " + bar}));
  for (const char *row : {"10", "11"})
    EXPECT_TRUE(has({"  " + bar + "       " + bar + std::string(28, ' ') + bar + "  " + bar +
                     "таблица 1 строка " + row + " графа 3 за " + bar}))
        << row;
}

// The description lines as the form writes them: numbers on the left in tables 3.1, 5, 6, 8
// and 9 and on the right elsewhere, the ratios after table 1's dropped ones renumbered, table
// 9's "<=" over two lines, table 7's band and table 3's ratio 17 of this form.
TEST(FssCalc12aCheck, DescriptionLines) {
  const std::string b(1, '\xA6');
  const auto line = [&b](const char *No, const char *Left, const char *Rel, const char *Right) {
    std::string l = Left, r = Right;
    l.resize(28, ' ');
    r.resize(30, ' ');
    return No + b + std::string(7, ' ') + b + l + b + Rel + b + r + b;
  };
  const struct {
    size_t Section, Ratio;
    std::vector<std::string> Lines;
  } cases[] = {
      {1, 36, {line("14", "Таблица 1 строка 12 графа 3", "= ", "а) Если расчет за 1-й квартал:")}},
      {1, 48, {line("26", "Таблица 1 сумма строк 8 и 9", "= ", "Таблица 1 сумма строк 18 и 19")}},
      {2,
       6,
       {line(" 7", "Ф-4 раздел 1 табл. 2 строка", "= ", "0, если информационный"),
        line("  ", "3 графа 3", "  ", "показатель Титульного листа,")}},
      {3,
       16,
       {line("17", "Таблица 3 строка 5 графа 3", "= ", "0, если 1-я часть шифра НЕ="),
        line("  ", "", "  ", "051, 091, 071, 101, 131, 141")}},
      {3, 24, {line("25", "Таблица 3 строка 7 графа 3", "<=", "Таблица 3 строка 4 графа 3")}},
      {4, 6, {line("7 ", "Ф-4 раздела 1 табл. 3.1", "= ", "0, для шифров 032, 041, 061")}},
      {5,
       0,
       {line("1 ", "Ф-4 табл. 5 строка 3 графа", "<=", "Ф-4 табл. 5 сумма строк 4 и 5"),
        line("  ", "3", "  ", "графы 3")}},
      {6,
       5,
       {line("6 ", "Ф-4 раздел 2 табл. 6 строка", "< ", "Ф-4 раздел 2 табл. 6 строка 1"),
        line("  ", "1 графы 4", "= ", "графы 3")}},
      {7,
       3,
       {line(" 4", "Таблица 7 строка 2 графа 3", "= ", "а) Если последняя цифра кода"),
        line("  ", "", "  ", "   подчиненности =1 или =2:")}},
      {7, 15, {line("16", "Ф-4 раздел 2 табл. 7 сумма", "= ", "Ф-4 раздел 2 табл. 7 сумма")}},
      {8, 6, {line("7 ", "Ф-4 раздел 2 табл. 8 строки", "= ", "Ф-4 раздел 2 табл. 8 сумма")}},
      {9,
       2,
       {line("3 ", "Ф-4 раздел 2 табл. 9 строка", "< ", "Ф-4 раздел 2 табл. 9 строки 4"),
        line("  ", "5 графы 3", "= ", "графы 3")}},
  };
  const fss::TRatioValues none{.Get = [](const std::string &) { return std::string(); }};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.Section) + " " + std::to_string(c.Ratio));
    const fss::TRatio &r = Ratios().at(c.Section).Ratios.at(c.Ratio);
    fss::TRatioCheck check{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
    r.Rule(none, check);
    const std::vector<std::string> rows = fss::TFssCheck::RowsOf(check, fss::f2014::CheckLook());
    ASSERT_GE(rows.size(), c.Lines.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + c.Lines.size()), c.Lines);
  }
}

// The 2012 check counts table 3.1 by the total under the surname: once the last person was
// deleted the list counts "0", and ratio 6 shows that "0" (a list read without persons shows
// none).
TEST_F(FssCalc12aWindow, CheckCountsTheEmptiedListAsZero) {
  fss::FormCheckCountsEmptiedListExpect(*Form, ReportEdition(), "2012");
}

// Table 3.1 in the 2012 check: the persons' dates are checked line by line, in the order the
// list shows them, only while the table is in the report (an end date before the issue date
// fails with both dates as DD.MM.YYYY, a missing one holds); the totals against table 3 row 5
// run either way.
TEST_F(FssCalc12aWindow, Table31DatesOnlyWhileTheTableIsInTheReport) {
  fss::TFssReport &r = *Form;
  const std::string b(1, '\xA6');
  const auto value = [&b](const std::string &L, const char *Rel, const std::string &R,
                          const char *Verdict) {
    return "  " + b + std::string(7, ' ') + b + StrPadLeft(L, ' ', 28) + b + Rel + b +
           StrPadRight(R, ' ', 30) + b + Verdict;
  };
  const auto label = [&b](const char *No, const std::string &L, const char *Rel,
                          const std::string &R) {
    return No + b + std::string(7, ' ') + b + StrPadRight(L, ' ', 28) + b + Rel + b +
           StrPadRight(R, ' ', 30) + b;
  };
  const auto dates = [&](int Line, const char *End, const char *Issue, const char *Verdict) {
    const std::string n = std::to_string(Line);
    return std::vector<std::string>{
        label("1 ", "Таблица 3.1 графа 4", ">=", "Таблица 3.1 графа 3"),
        label("  ", "строка " + n + ", если указана", "  ", "строка " + n),
        value(End, ">=", Issue, Verdict)};
  };
  const auto has = [](const std::string &Text, const std::vector<std::string> &Block) {
    std::string joined;
    for (const std::string &l : Block)
      joined += l + "\n";
    return Text.find(joined) != std::string::npos;
  };
  TLxBase card;
  // Read in the order of the record, shown by surname: ЯКОВЛЕВ is line 2.
  for (const auto &[key, text] :
       std::vector<std::pair<const char *, const char *>>{{"П3_1_Ф", "ЯКОВЛЕВ"},
                                                          {"П3_1_Д1", "20120301"},
                                                          {"П3_1_Д2", "20120201"},
                                                          {"П3_1_Ф", "АНДРЕЕВ"},
                                                          {"П3_1_Д1", "20120115"},
                                                          {"П3_1_Д2", ""}})
    card.ItemAdd(key, text);
  r.LoadFields(card);
  for (const auto &[key, text] :
       std::vector<std::pair<const char *, const char *>>{{"StrNum", "1234567890"},
                                                          {"Kod_Podch", "12345"},
                                                          {"ГОД", "2012"},
                                                          {"Шифр1", "51"},
                                                          {"ЧСЛ", "5"},
                                                          {"ИНВ", "2"}})
    r.TitleSet(key, text);
  const auto memoOf = [this](const char *Window, int Result) {
    auto text = std::make_shared<std::string>();
    User().In(Window).Then([text, Result](QDialog *w) {
      *text = MemoText(w);
      w->done(Result);
    });
    return text;
  };
  const auto shown = memoOf("Результаты проверки", mrOK);
  EXPECT_TRUE(ReportEdition().Check(r, true));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown->find("если указана"), std::string::npos);
  EXPECT_TRUE(
      has(*shown, {label("2 ", "Ф-4 раздел 1 табл. 3.1", "= ", "Ф-4 раздел 1 табл. 3 строка 5"),
                   label("  ", "\"Итого выплат\" по графе 5", "  ", "графа 3"),
                   value("0.00", "= ", "", "ИСТИНА")}));
  EXPECT_TRUE(has(*shown, {value("2", "= ", "2", "ИСТИНА")}));
  Form->findChild<QCheckBox *>(QStringLiteral("CheckBoxR1T31ok"))->setChecked(true);
  const auto errors = memoOf("Ошибки", mrCancel);
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(has(*errors, dates(2, "01.02.2012", "01.03.2012", "ОШИБКА")));
  EXPECT_EQ(errors->find("строка 1, если указана"), std::string::npos);
  // The end date put after the issue date: both lines hold, the one without an end date too.
  r.RowList("R1T31")->Store.ValueSet(1, "П3_1_Д2", "20130301");
  const auto held = memoOf("Результаты проверки", mrOK);
  EXPECT_TRUE(ReportEdition().Check(r, true));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(has(*held, dates(1, "", "15.01.2012", "ИСТИНА")));
  EXPECT_TRUE(has(*held, dates(2, "01.03.2013", "01.03.2012", "ИСТИНА")));
}

// The 2012 list of disabled persons through its buttons: Добавить opens "Раздел 3.1" with a copy
// of the selected person and adds it beside that one, which stays selected; Исправить marks the
// report changed even when nothing was changed; Удалить asks first, and the last one deleted
// leaves the list empty with Исправить and Удалить off, its count 0 and nothing stored.
TEST_F(FssCalc12aWindow, PersonsAddedEditedAndDeletedByTheButtons) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  for (const auto &[key, text] :
       std::vector<std::pair<const char *, const char *>>{{"П3_1_Ф", "ИВАНОВ"},
                                                          {"П3_1_И", "ИВАН"},
                                                          {"П3_1_Д1", "20120315"},
                                                          {"П3_1_Д2", "20121231"},
                                                          {"П3_1_У", "100"},
                                                          {"П3_1_1", "10.5"}})
    card.ItemAdd(key, text);
  r.LoadFields(card);
  fss::TFssRowList &list = *r.RowList("R1T31");
  const auto totals = [&list] {
    const std::vector<std::string> t = list.TotalsShown();
    return t.at(0) + "|" + t.at(5) + "|" + t.at(7);
  };
  EXPECT_EQ(totals(), "1|100.00|10.50");
  list.List->selectRow(0);
  r.Modified = false;
  std::string opened;
  User().In("FormSmall").Then([&opened](QDialog *d) {
    opened = QtToCp(d->windowTitle());
    for (const char *f :
         {"EditName0", "EditName1", "EditSDate1", "EditSDate2", "EditSumVsego", "EditMonth1"})
      opened += "|" + QtToCp(d->findChild<QLineEdit *>(QString::fromLatin1(f))->text());
    ClickButton(d, "BitBtnOK");
  });
  ClickButton(&r, "PanelR1T31LxMasterBitBtnAdd");
  EXPECT_EQ(opened, "Раздел 3.1|ИВАНОВ|ИВАН|15.03.2012|31.12.2012|100.00|10.50");
  ASSERT_EQ(list.Rows().size(), 2u);
  EXPECT_EQ(list.Rows()[0], list.Rows()[1]);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_TRUE(r.Modified);
  EXPECT_EQ(totals(), "2|200.00|21.00");
  r.Modified = false;
  User().In("FormSmall").Press("BitBtnOK");
  ClickButton(&r, "PanelR1T31LxMasterBitBtnEdit");
  EXPECT_TRUE(r.Modified);
  std::string asked;
  User().In("Внимание!").Then([&asked](QDialog *b) {
    asked = BoxText(b);
    for (QPushButton *p : b->findChildren<QPushButton *>())
      if (!p->text().isEmpty())
        asked += "|" + QtToCp(p->text());
    b->done(mrCancel);
  });
  ClickButton(&r, "PanelR1T31LxMasterBitBtnDel");
  EXPECT_EQ(asked, "\rУдалить запись?\r|Удалить|Отменить");
  EXPECT_EQ(list.Rows().size(), 2u);
  for (int n = 0; n < 2; ++n) {
    User().In("Внимание!").Answer(mrOK);
    ClickButton(&r, "PanelR1T31LxMasterBitBtnDel");
  }
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_FALSE(list.ButtonEdit->isEnabled());
  EXPECT_FALSE(list.ButtonDelete->isEnabled());
  EXPECT_TRUE(list.ButtonAdd->isEnabled());
  EXPECT_EQ(totals(), "0||");
  r.SaveFields(card);
  for (bool at = card.ItemFirst(); at; at = card.ItemNext())
    EXPECT_FALSE(card.ItemNameGet().starts_with("П3_1_")) << card.ItemNameGet();
}

// A report that holds: the results shown under their headings with the header line when asked
// for, nothing shown otherwise; a failing ratio of table 9 (whose switch is off) goes into the
// errors, and Отменить keeps the window.
TEST_F(FssCalc12aWindow, CheckShownAndFailed) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"StrNum", "1234567890"}, {"Kod_Podch", "12345"}, {"ГОД", "2012"}, {"Шифр1", "41"}})
    r.TitleSet(key, value);
  std::string results;
  User().In("Результаты проверки").Then([&results](QDialog *w) {
    results = MemoText(w);
    w->done(mrOK);
  });
  EXPECT_TRUE(ReportEdition().Check(r, true));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(results.find("Таблица 9. \"Численность пострадавших"), std::string::npos);
  EXPECT_EQ(r.Title("Шифр1"), "041");
  EXPECT_TRUE(ReportEdition().Check(r, false));
  r.CellPut("T9s2c3", "3");
  std::string errors;
  User().In("Ошибки").Then([&errors](QDialog *w) {
    errors = MemoText(w);
    w->done(mrCancel);
  });
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(errors.find("ОШИБКА"), std::string::npos);
  EXPECT_EQ(errors.find("Таблица 1. "), std::string::npos);
}

// Сохранить of a report of the second quarter of 2013: the box of the new form, the window
// stays; the title's fields tidied all the same.
TEST_F(FssCalc12aWindow, SaveRefusedFromTheSecondQuarterOf2013) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  r.TitleSet("ГОД", "2013");
  r.TitleSet("ПЕР", "06");
  r.TitleSet("НКР", "5");
  std::string caption;
  User().In("Внимание!").Then([&caption](QDialog *b) {
    caption = QtToCp(b->windowTitle());
    b->done(mrCancel);
  });
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(caption, "Внимание!");
  EXPECT_EQ(r.Title("НКР"), "005");
  EXPECT_EQ(User().Pending(), 0u);
}

class FssCalc12aImport : public fss::TFssImportFixture {
protected:
  FssCalc12aImport()
      : TFssImportFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2012", "09 / ", "0", "20121015", "1"}, "2012", "09") {}
};

// The nine months of 2012: one person's base crosses 512000 in August, the quarter's second
// month; a disabled person of tariff "03" goes into table 3's row 5 and list 3.1 with the
// disability dates of the group that holds 30 September; table 2 from AccrualsDed.LXB and the
// month totals: row 3 leaves its count of cases empty, rows 8 and 9 count each recipient once,
// row 7 their sum; the "X" of rows 5 and 6 is emptied; the month captions are the third quarter's.
TEST_F(FssCalc12aImport, ThirdQuarterAcrossTheLimit) {
  fss::TFssReport &r = *Form;
  std::map<int, std::string> above, small;
  for (int m = 1; m <= 9; ++m) {
    above[m] = "70000";
    small[m] = "1000";
  }
  ASSERT_TRUE(
      DedUzavMake(Funds + "DedUzav.LXB", {{"1", "01", {{"ИТ", MonthValues(above)}}, {}, {}},
                                          {"2", "03", {{"ИТ", MonthValues(small)}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"},
                                                      {"ФФ", "Петров"},
                                                      {"ФИ", "Петр"},
                                                      {"ФО", "Петрович"},
                                                      {"иДН", "20110101"},
                                                      {"иДК", "20120630"},
                                                      {"иДН", "20120701"},
                                                      {"иДК", "20130630"}}}));
  std::vector<std::pair<std::string, std::string>> kinds;
  for (const char *k : {"42", "60", "61"})
    kinds.push_back({k, "9.1.01.1"});
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, kinds));
  const std::map<int, std::vector<TPayTotal>> months = {
      {2, {{"42", "7", "140", "30000"}}},
      {7, {{"42", "8", "56", "12000"}, {"60", "500", "", "1000"}}},
      {8, {{"60", "500", "", "1000"}, {"61", "300", "", "2000"}}}};
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2012", m),
                              months.contains(m) ? months.at(m) : std::vector<TPayTotal>{}));
  r.CellPut("T2NS8", "60");
  r.CellPut("T2NS9", "61");
  const std::vector<std::string> boxes = Import();
  // One box a month of totals read, then the end.
  std::vector<std::string> expected;
  for (int m = 1; m <= 9; ++m)
    expected.push_back(": /PayTotals0" + StrOfInt(m) + ".lxb");
  expected.push_back("Сообщение: \rИмпорт данных завершен.\r");
  EXPECT_EQ(boxes, expected);
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1m1", "Июль"},        {"T1m2", "Август"},      {"T1m3", "Сентябрь"},
      {"T7m1", "Июль"},        {"T3s1c3", "639000.00"}, {"T3s1c5", "71000.00"},
      {"T3s3c3", "118000.00"}, {"T3s3c4", "0.00"},      {"T3s3c5", "48000.00"},
      {"T3s3c6", "70000.00"},  {"T3s5c3", "9000.00"},   {"T3s5c6", "1000.00"},
      {"T2s3c1", ""},          {"T2s3c3", "196.00"},    {"T2s3c4", "42000.00"},
      {"T2s5c5", ""},          {"T2s6c5", ""},          {"T2s8c1", "1"},
      {"T2s8c3", "2"},         {"T2s8c4", "2000.00"},   {"T2s9c1", "1"},
      {"T2s7c1", "2"},         {"T2s7c4", "4000.00"}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.RowList("R1T31")->Rows(),
            (std::vector<std::vector<std::string>>{{"Петров", "Петр", "Петрович", "20120701",
                                                    "20130630", "9000.00", "6000.00", "1000.00",
                                                    "1000.00", "1000.00"}}));
}

// Every addition of the import is rounded to kopecks as it is made: a person's running sums
// month by month, each person's value into its cell, each benefit payment into table 2.
TEST_F(FssCalc12aImport, SumsRoundedToKopecksAtEveryAddition) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(
      Funds + "DedUzav.LXB",
      {{"1", "01", {{"ИТ", MonthValues({{7, "0.005"}, {8, "0.005"}, {9, "0.005"}})}}, {}, {}},
       {"2", "01", {{"ИТ", MonthValues({{7, "0.005"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, {{"3", "9.1.01.1"}}));
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(
        PayTotalsFile(Tmp / "Mirvan/Data", "2012", m),
        m == 7 ? std::vector<TPayTotal>{{"3", "1", "", "0.005"}, {"3", "2", "", "0.005"}}
               : std::vector<TPayTotal>{}));
  const std::vector<std::string> boxes = Import();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Сообщение: \rИмпорт данных завершен.\r");
  // 0.01, 0.02, 0.03 through the quarter and 0.01 of the second person; July 0.01 twice.
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"T3s1c3", "0.04"}, {"T3s1c4", "0.02"}, {"T3s1c5", "0.01"}, {"T2s1c4", "0.02"}})
    EXPECT_EQ(r.Cell(key), value) << key;
}

// Table 1 row 2 by the scale's first band that holds the base: a band whose upper bound is a
// blank is bounded (at zero) and passed over, not taken as unbounded; without the scale, zeros.
TEST_F(FssCalc12aImport, ContributionsByTheFirstBandHoldingTheBase) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                          {{"1", "01", {{"ИТ", MonthValues({{7, "1000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, {}));
  const auto band = [](const char *Max, const char *Rate) {
    return TFixtureItems{{"СТР", "2012"}, {"КОН", "2012"}, {"МИНС", "0"}, {"МАКС", Max},
                         {"ПРД", "01"},   {"ФСС", Rate},   {"СФСС", "0"}};
  };
  ASSERT_TRUE(ForeignFileMake(System + "FssTax.LXB", {band(" ", "10"), band("512000", "2.9")}));
  const std::vector<std::string> boxes = Import();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Сообщение: \rИмпорт данных завершен.\r");
  EXPECT_EQ(r.Cell("T1s2c1Sym1"), "29.00");
  EXPECT_EQ(r.Cell("T1s2c3"), "29.00");
  // Without the scale the contributions are zeros with two decimals; the missing book is named
  // (house decision 7) and the rest imported.
  std::filesystem::remove(OsNativePath(System + "FssTax.LXB"));
  const std::vector<std::string> without = Import();
  ASSERT_FALSE(without.empty());
  EXPECT_EQ(without.front(), ": " + OsNativePath(System + "FssTax.LXB"));
  EXPECT_EQ(without.back(), "Сообщение: \rИмпорт данных завершен.\r");
  EXPECT_EQ(r.Cell("T3s1c3"), "1000.00");
  for (const char *k : {"T1s2c1d1", "T1s2c1Sym1", "T1s2c1Sym3", "T1s2c3"})
    EXPECT_EQ(r.Cell(k), "0.00") << k;
}

// A benefit total that no row takes is told with its error box before its month's box: once
// while a row has a list, and once for each entry of its code among the accrual kinds when
// every list is emptied.
TEST_F(FssCalc12aImport, UnlistedBenefitToldByTheKindsWhenEveryListIsEmpty) {
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB", {}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {}));
  ASSERT_TRUE(
      AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, {{"3", "9.1.01.1"}, {"3", "9.1.01.1"}}));
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2012", m),
                              m == 1 ? std::vector<TPayTotal>{{"3", "1", "2", "10"}}
                                     : std::vector<TPayTotal>{}));
  const std::string error = "Ошибка !!! :  Не указана строка куда записывать-3";
  for (const auto &[lists, told] :
       std::vector<std::pair<const char *, size_t>>{{"77", 1}, {"", 2}}) {
    Renew();
    for (const char *n : {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11"})
      Form->CellPut(std::string("T2NS") + n, "");
    Form->CellPut("T2NS5", lists);
    const std::vector<std::string> boxes = Import();
    ASSERT_GT(boxes.size(), told);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), error), long(told)) << lists;
    EXPECT_EQ(boxes[told], ": /PayTotals01.lxb") << lists;
    EXPECT_EQ(Form->Cell("T2s1c4"), "0.00") << lists;
  }
}

// A list ends with the text after its last comma: "3,26," takes a benefit total whose accrual
// code is blank into row 1, while "3,26" leaves it unlisted.
TEST_F(FssCalc12aImport, ListEndingInACommaTakesTheBlankCode) {
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB", {}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, {{"", "9.1.01.1"}}));
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2012", m),
                              m == 1 ? std::vector<TPayTotal>{{"", "1", "2", "10"}}
                                     : std::vector<TPayTotal>{}));
  const std::string error = "Ошибка !!! :  Не указана строка куда записывать-";
  for (const auto &[list, sum, told] : std::vector<std::tuple<const char *, const char *, long>>{
           {"3,26,", "10.00", 0}, {"3,26", "0.00", 1}}) {
    Renew();
    Form->CellPut("T2NS1", list);
    const std::vector<std::string> boxes = Import();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), error), told) << list;
    EXPECT_EQ(Form->Cell("T2s1c4"), sum) << list;
    EXPECT_EQ(Form->Cell("T2s1c1"), told ? "0" : "1") << list;
  }
}

// With the year field changed to 2013 the sources are still those of the document's 2012, but
// the disability certificate is the one that holds 31 September of the year field; the report
// stays unmarked, so Отменить after the import closes without the question.
TEST_F(FssCalc12aImport, CertificateByTheYearFieldAndNoChangeMark) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                          {{"2", "03", {{"ИТ", MonthValues({{7, "1000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"},
                                                      {"ФФ", "Петров"},
                                                      {"ФИ", "Петр"},
                                                      {"ФО", "Петрович"},
                                                      {"иДН", "20120701"},
                                                      {"иДК", "20130630"},
                                                      {"иДН", "20130701"},
                                                      {"иДК", "20131231"}}}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, {}));
  r.TitleSet("ГОД", "2013");
  ASSERT_FALSE(r.Modified);
  const std::vector<std::string> boxes = Import();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Сообщение: \rИмпорт данных завершен.\r");
  EXPECT_EQ(r.Cell("T3s1c3"), "1000.00");
  EXPECT_EQ(r.RowList("R1T31")->Rows(), (std::vector<std::vector<std::string>>{
                                            {"Петров", "Петр", "Петрович", "20130701", "20131231",
                                             "1000.00", "0.00", "1000.00", "0.00", "0.00"}}));
  EXPECT_FALSE(r.Modified);

  std::vector<std::string> shown = ImportedThenCancelled([] {
    for (int m = 1; m <= 9; ++m)
      User().In("").Answer(mrOK);
    User().In("Сообщение").Answer(mrOK);
  });
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Сообщение");
}

// The log of an import holds its persons only, as the form logs them: no line of the run
// around them; nothing for a person without a code.
TEST_F(FssCalc12aImport, PersonsOnlyLogged) {
  LoggedPersonsMake(7);
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsAccrualsDed, {{"3", "9.1.01.1"}}));
  const std::vector<std::string> lines = ImportLogged("FssCalc12a");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " Импорт.Раздел41 \"Петров Петр Петрович\" - perG=v1Vl+v2Vl+v3Vl",
                       " (7) Петров Петр Петрович", " Кода (9) нет в БД программы \"ОРДЕЛ\"!"}));
}

// The log holds the document's values and folders before the window, and its closing with the
// values as they stand after it, also when the window was left unsaved.
class FssCalc12aLog : public TKitFixture {};
TEST_F(FssCalc12aLog, TheDocumentAroundItsWindow) {
  HostGlobalsSet(TestHost().Globals(), Job);
  const std::string ref = CardAdd("Ромашка");
  TestHost().LogDefine();
  TestHost().LogEnable();
  TDocValues v = {"4-ФСС", ref, "2012", "09 / ", "0", "20121015", "1"};
  User().In("FormMain").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  EXPECT_FALSE(TestHost().Execute(v));
  TestHost().LogDisable();
  std::vector<std::string> lines;
  for (const std::string &line : LxSplit(LogText(), '\n')) {
    const size_t at = line.find("FssCalc12a: (");
    if (at == std::string::npos)
      continue;
    std::string own = line.substr(at + 13);
    if (!own.empty() && own.back() == '\r')
      own.pop_back();
    if (own.starts_with("0)") || own.starts_with("1)"))
      lines.push_back(own);
  }
  const std::vector<std::string> block = {"1) - Организация (G-код): " + ref,
                                          "1) - Организация (K-код): " + StrLastItem(ref),
                                          "0) - Организация: Ромашка",
                                          "0) - Год: 2012",
                                          "0) - Период: 09 / ",
                                          "0) - Статус: 0",
                                          "0) - Дата (ГМД):20121015",
                                          "0) - Номер: 1"};
  std::vector<std::string> expected = {"0) Отчет..."};
  expected.insert(expected.end(), block.begin(), block.end());
  for (const char *path :
       {"PathApplication=", "PathSystem=", "PathARus=", "PathJob=", "PathLxsoft=", "PathMirvMain=",
        "PathMirvPeople=", "PathMirvTaxcard=", "PathOrdel=", "PathOrdelData="})
    expected.push_back(std::string("1) ") + path);
  expected.push_back("0) Отчет закрыт");
  expected.insert(expected.end(), block.begin(), block.end());
  const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end(),
                              [](const std::string &Line, const std::string &Expected) {
                                return Line.starts_with(Expected);
                              });
  std::string shown;
  for (const std::string &l : lines)
    shown += l + "\n";
  EXPECT_NE(at, lines.end()) << shown;
}

// The built module as the register loads it: the contract's entry points, its version, the
// kinds it answers for; the organisations catalogue stays Orgs08a whatever the register names.
TEST(FssCalc12aHost, TheBuiltModule) {
  TMyDll form;
  form.Candidates = {TreeFolder() + "Tolm/Dll/FssCalc12a.dll"};
  ASSERT_TRUE(form.LoadQuiet());
  for (const char *entry :
       {"VersionYYYYMMDD",       "ParamSet",           "ParamGet",      "PathLogSet",
        "LogLevelSet",           "LogDefine",          "LogEnable",     "LogDisable",
        "ApplicationDefineIcon", "PathApplicationSet", "PathSystemSet", "PathARusSet",
        "PathSysDllSet",         "FileFirmLxBSet",     "PathJobSet",    "DllFirmSet",
        "DllFirmParamSet",       "PrintSet",           "PathShablSet",  "Execute",
        "VeveChangePossible",    "VeveChange"})
    EXPECT_TRUE(form.ProcExists(entry)) << entry;
  std::string version, list;
  form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20130617");
  EXPECT_TRUE(form.VeveChangePossible("FssCalc11a", "|", list));
  EXPECT_EQ(list, "FssCalc12a");
  form.Unload();
  TestHost().Globals().DllFirmSet("Other.dll");
  EXPECT_EQ(TestHost().Globals().DllFirm, "Orgs08a.dll");
}

TEST(FssCalc12aHost, Version) {
  std::string version(9, '\0');
  TestHost().VersionYYYYMMDD(version.data());
  EXPECT_EQ(std::string(version.c_str()), "20130617");
  EXPECT_EQ(TestHost().Edition().Rules.VersionLine, kit::TVersionLine::None);
  EXPECT_EQ(TestHost().Edition().LogPrefix, "FssCalc12a: ");
  EXPECT_EQ(TestHost().Edition().PrintFile, "FSS4.RTF");
}

class FssCalc12aChange : public FssCalc12aWindow {
protected:
  std::string File() const { return Job + "Main.LXB"; }
};

// A 2012 card written anew by "Сохранить" holds its items in the order the form writes them: the
// title with the year after the OKVED code, the address, tables 1 to 3 (table 1 row by row with
// its previous period, table 3's previous periods after its rows), the persons of table 3.1,
// tables 4 to 9 (table 4.2 column 3 first, table 7's previous periods after its rows, table 8
// row by row), the marks last.
TEST_F(FssCalc12aChange, NewCardWrittenInTheFormsOrder) {
  fss::NewCardOrderExpect(TestHost(), {"4-ФСС", "", "2012", "06 / ", "0", "20120715", "1"}, File(),
                          {{"EditOKATO", "45000000"},
                           {"EditR1T1s1c3", "1.00"},
                           {"EditR1T1s2c1d1", "1.00"},
                           {"EditR1T1s2c3", "1.00"},
                           {"EditR1T1s2B", "1.00"},
                           {"EditR1T3s1c3", "2.00"},
                           {"EditR1T3s1B", "2.00"},
                           {"EditR1T3s7c3", "2.00"},
                           {"EditR1T4s1c3", "3.00"},
                           {"EditR1T42s1c4", "1"},
                           {"EditR1T42s5c3", "01.02.2012"},
                           {"EditR1T5s1c3", "4.00"},
                           {"EditR2T6s1c3", "5.00"},
                           {"EditR2T7s1c3", "6.00"},
                           {"EditR2T7s1B", "6.00"},
                           {"EditR2T7s16c3", "6.00"},
                           {"EditR2T8s1c4", "1.00"},
                           {"EditR2T8s2c3", "1"}},
                          {"CheckBoxR1T31ok"}, {"Ошибки"},
                          {"ULFL",    "StrNum",  "OKATO",  "OKVED",  "Year",     "НКР",
                           "ГОД",     "Шифр1",   "РИ",     "T1s1c3", "T1s2c1d1", "T1s2c3",
                           "T1s2B",   "T3s1c3",  "T3s7c3", "T3s1B",  "П3_1_Ф",   "T4s1c3",
                           "T42s5c3", "T42s1c4", "T5s1c3", "T6s1c3", "T7s1c3",   "T7s16c3",
                           "T7s1B",   "T8s1c4",  "T8s2c3", "R1T31ok"});
}

// A 2011 document becomes a 2012 one as it stands and says so; back to 2011 is refused with
// its box; every other kind, or one in small letters, answers false; the card is untouched.
TEST_F(FssCalc12aChange, KindsUnconvertedOrRefused) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc11a", "|", list));
  EXPECT_EQ(list, "FssCalc12a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc12a", "|", list));
  EXPECT_EQ(list, "FssCalc11a");
  list = "as was";
  for (const char *other : {"FssCalc13a", "fsscalc12a"})
    EXPECT_FALSE(TestHost().VeveChangePossible(other, "|", list)) << other;
  EXPECT_EQ(list, "as was");
  std::filesystem::remove(OsNativePath(File()));
  ASSERT_TRUE(FundsInitMake(File(), {{"T2s3c1", "3"}, {"НКР", "001"}}));
  const std::string before = FileBytes(File());
  const struct {
    const char *From, *To;
    bool Answer;
    const char *Button, *Text;
  } cases[] = {{"FssCalc11a", "FssCalc12a", true, "Продолжить",
                "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                "Проверьте правильность заполнения документа!\r"},
               {"FssCalc12a", "FssCalc11a", false, "Отмена", "\rВременно отключено.\r"},
               {"FssCalc12a", "FssCalc12a", false, "", ""},
               {"FssCalc11a", "FssCalc13a", false, "", ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " " + c.To);
    std::string text, button;
    if (*c.Text)
      User().In("Сообщение").Then([&](QDialog *b) {
        text = BoxText(b);
        for (QPushButton *p : b->findChildren<QPushButton *>())
          if (!p->text().isEmpty())
            button += (button.empty() ? "" : "|") + QtToCp(p->text());
        b->done(mrOK);
      });
    EXPECT_EQ(TestHost().VeveChange(c.From, c.To), c.Answer);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(button, c.Button);
    User().Reset();
  }
  EXPECT_EQ(FileBytes(File()), before);
}

// A new 2012 report saved past its check's errors: the check leaves an untouched cell empty, so
// the card holds no item of it; table 6's tariff typed "2" leaves its field as typed.
TEST_F(FssCalc12aWindow, CheckLeavesCellsAsTypedAndTheTariffAsItsDecimals) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2012", "09 / ", "0", "20121015", "1"},
                              Job + "Main.LXB",
                              {.Cells = {"T1s1c3"},
                               .Shown = {""},
                               .Tariff = "T6s1c6",
                               .Absent = "T1s1c3",
                               .Boxes = {"Ошибки"}});
}

// The 2012 form loads the title's headcounts as the card holds them, not put in a form.
TEST_F(FssCalc12aWindow, HeadcountsLoadedAsStored) { fss::HeadcountsLoadedAsStoredExpect(*Form); }

// The bottom row in the form's order: the closing buttons first, the next period last.
TEST_F(FssCalc12aWindow, BottomRowInTheFormsOrder) {
  Form->show();
  EXPECT_EQ(fss::FormBottomRow(*Form),
            (std::vector<std::string>{"BitBtnOK Сохранить", "BitBtnCancel Отменить",
                                      "BitBtnRtf Доку&мент", "BitBtnImport &Импорт",
                                      "BitBtnXml XML-Фа&йл", "BitBtnCheck Про&верить",
                                      "BitBtnNext Сл. &период"}));
  Form->hide();
}

} // namespace
} // namespace fsscalc12a

namespace fsscalc12a {
namespace {

// Table 2's accrual codes open as the form gives them, whatever a card holds, and are not saved.
TEST_F(FssCalc12aWindow, AccrualCodesStartAnewAtEachOpening) {
  fss::AccrualCodesStartAnewExpect(*Form);
}

} // namespace
} // namespace fsscalc12a

namespace fsscalc12a {
namespace {

// Execute binds the address directory before the organisations catalogue and lets it go after.
class FssCalc12aModules : public TKitFixture {};
TEST_F(FssCalc12aModules, AddressDirectoryBoundFirstAndLetGoLast) {
  HostGlobalsSet(TestHost().Globals(), Job);
  kittest::OutsideBoundFirstExpect(
      TestHost(), User(), {"4-ФСС", "", "2012", "09 / ", "0", "20121015", "1"},
      "FssCalc12a: ", [this] { return LogText(); }, {"AddrDir08a.dll"});
}

// A document whose record cannot be opened is logged around its failure, as a run left unsaved.
TEST_F(FssCalc12aModules, UnopenedDocumentLoggedAroundItsFailure) {
  HostGlobalsSet(TestHost().Globals(), Job);
  kittest::UnopenedDocumentLoggedExpect(TestHost(), User(),
                                        {"4-ФСС", "", "2012", "09 / ", "0", "20121015", "1"},
                                        "FssCalc12a: ", Job, [this] { return LogText(); });
}

} // namespace
} // namespace fsscalc12a
