// The calculation window opened through the kit's host of this test program over the real
// organisations catalogue: the title from the card, the register's values, the card written
// and read back with its repeated groups, the place-code rule, the renumbering mark and an
// unreadable card.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/common/tests/SenderClosedFields.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ListWaitWatch.h"
#include "testkit/ScrollFocus.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

namespace insurancecontrib17a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

class ContribWindowTest : public TKitFixture {
protected:
  ContribWindowTest() {
    OsFolderCreate(Data + "RSV/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
  }

  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  static TDocValues NewValues(const std::string &Ref) {
    return {"РСВ за 1 квартал", Ref, "2017", "21", "2", "20170420", "7"};
  }
  std::string Organisation() {
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                        {"ИНН", "7701234560"},
                        {"КПП", "770101001"},
                        {"ФНС", "7702"},
                        {"ОКТМО", "45382000"},
                        {"ОКВЭД", "62.01"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Сидоров"},
                        {"ДИ", "Сидор"},
                        {"ДО", "Сидорович"}});
    return ref;
  }
  static TFormMain &Main(QDialog *f) { return *static_cast<TFormMain *>(f); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // The main card as another tool or a converted document left it: its keys after the card's
  // own, a key standing as often as it is given. True when the file was written.
  bool MainCardMake(const TFixtureItems &Keys) const {
    TFixtureItems card = {{"К", "Основные"}};
    card.insert(card.end(), Keys.begin(), Keys.end());
    return ForeignFileMake(Doc + "Main.LXB", {card});
  }
  std::vector<std::string> Items(const std::string &Key) const {
    return FixtureCardItems(Doc + "Main.LXB", "Основные", Key);
  }
  static std::string Text(QWidget *W, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(W, Name))->text());
  }
  static void Place(TFormMain &M, const std::string &Code) {
    M.Sender->CodeSet("ComboBoxKodPlace", Code);
  }
  // The window over a new card, not shown.
  std::unique_ptr<TFormMain> FormMake() {
    Record = RecordMake();
    Record->FileNameSet(Doc + "Main.LXB");
    FormValues = NewValues("");
    return std::make_unique<TFormMain>(TestHost(), static_cast<TLxIni &>(*Record), FormValues);
  }
  // Open to the user: enabled, and an edit writable too.
  static bool Open(QWidget *Form, const char *Name) {
    QWidget *w = ChildNamed(Form, Name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
      return w->isEnabled() && !edit->isReadOnly();
    return w->isEnabled();
  }

  const std::string Doc = Data + "RSV/R1/";
  std::unique_ptr<TLxBUse> Record;
  TDocValues FormValues;
};

// InsuranceContrib17a's title page words its fields as its own form does over the shared
// sender tabs: three captions, six hints and the label hint of the place code, the six
// information labels of the numbers show "___" until their check runs, and the heads of the
// two columns stand above both pages; the representative's kind stands above his organisation.
TEST_F(ContribWindowTest, TitlePageCaptionsHintsAndInfoStarts) {
  std::unique_ptr<TLxBUse> record = RecordMake();
  record->FileNameSet(Doc + "Main.LXB");
  TDocValues values = NewValues("");
  TFormMain form(TestHost(), static_cast<TLxIni &>(*record), values);
  const auto text = [&](const char *Name) {
    return QtToCp(static_cast<QLabel *>(ChildNamed(&form, Name))->text());
  };
  const auto hint = [&](const char *Name) { return QtToCp(ChildNamed(&form, Name)->toolTip()); };
  EXPECT_EQ(text("LabelReorg"), "Форма реорганизации (ликвидация) (код)");
  EXPECT_EQ(text("LabelPeriod"), "Расчетный (отчетный) период (код)");
  EXPECT_EQ(text("LabelKodPlace"), "По месту нахождения (учета) (код)");
  EXPECT_EQ(hint("LabelKodPlace"), "Код места, по которому представляется документ");
  const std::pair<const char *, const char *> hints[] = {
      {"EditFNSK", "Налоговый орган, для которого предназначена информация"},
      {"EditFNSA", "Налоговый орган-получатель на промежуточном этапе"},
      {"ComboBoxType", "Выбрать налогоплательщика"},
      {"ComboBoxAgentType", "Тип представителя"},
      {"ComboBoxPeriod", "Выбрать налоговый период"},
      {"ComboBoxKodPlace", "Выбрать код места, по которому представляется документ"}};
  for (const auto &[name, expected] : hints)
    EXPECT_EQ(hint(name), expected) << name;
  for (const char *name : {"LabelINNInfo", "LabelKPPinfo", "LabelReorgINNinfo", "LabelReorgKPPinfo",
                           "LabelAgentINNinfo", "LabelAgentKPPinfo"})
    EXPECT_EQ(text(name), "___") << name;
  // Top to bottom, the representative's kind comes before his organisation's name.
  const auto row = [&](const char *Name) {
    QWidget *w = ChildNamed(&form, Name);
    auto *grid = qobject_cast<QGridLayout *>(w->parentWidget()->layout());
    int r = -1, c = 0, rows = 0, columns = 0;
    if (grid)
      grid->getItemPosition(grid->indexOf(w), &r, &c, &rows, &columns);
    return r;
  };
  EXPECT_GE(row("ComboBoxAgentType"), 0);
  EXPECT_LT(row("ComboBoxAgentType"), row("EditAgentUL"));
  // Both pages stand under the heads of their two columns.
  for (const char *page : {"Firm", "Form"}) {
    EXPECT_EQ(text((std::string("Label") + page + "HeadName").c_str()), "Показатели") << page;
    EXPECT_EQ(text((std::string("Label") + page + "HeadValue").c_str()), "Значения показателей")
        << page;
  }
}

// The description page as the user gets it: the previous-period option is its last row, with
// its note beneath, both above the memo (with its vertical scroll bar) that explains the chosen
// list item; Tab goes from the place code to the option and on to the memo.
TEST_F(ContribWindowTest, DescriptionPageEndsWithTheOptionAboveTheMemo) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, int> top;
  std::string afterPlace, afterOption;
  bool memoBar = false;
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    m.PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QWidget *page = m.PageControl1->currentWidget();
    const auto y = [&](QWidget *W) { return W->mapTo(page, QPoint(0, 0)).y(); };
    top["place"] = y(m.Sender->Fields.Combo("ComboBoxKodPlace"));
    top["option"] = y(m.Field("ComboBoxBefOK"));
    for (QLabel *l : page->findChildren<QLabel *>())
      if (QtToCp(l->text()) == "ВНИМАНИЕ! При \"Импорте\" расчет всегда ВЫПОЛНЯЕТСЯ!")
        top["note"] = y(l);
    top["memo"] = y(m.Sender->MemoForm);
    memoBar = m.Sender->MemoForm->verticalScrollBar()->isVisible();
    const TWindowDump d = WindowDump(f);
    afterPlace = d.TabNext("ComboBoxKodPlace");
    afterOption = d.TabNext("ComboBoxBefOK");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(top.count("note"), 1u);
  EXPECT_LT(top["place"], top["option"]);
  EXPECT_LT(top["option"], top["note"]);
  EXPECT_LT(top["note"], top["memo"]);
  EXPECT_EQ(afterPlace, "ComboBoxBefOK");
  EXPECT_EQ(afterOption, "MemoForm");
  EXPECT_TRUE(memoBar);
}

// InsuranceContrib17a's window at its opening size: on every page each caption, heading and
// field reads whole, a seven-digit sum in every sum field, and the long period and place items
// of the description read whole in their drop-downs.
TEST_F(ContribWindowTest, EveryPageReadsWholeAtTheOpeningSize) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> cut = {"not opened"};
  User()
      .In(Window)
      .Then([&cut](QDialog *f) {
        for (QLineEdit *e : f->findChildren<QLineEdit *>())
          if (TextOf(e) == "0.00")
            TextSet(e, "9999999.99");
        QCoreApplication::processEvents();
        cut = CutTextsOfPages(f);
        for (const std::string &c : CutEdits(f))
          cut.push_back(c);
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(2);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(cut, std::vector<std::string>());
}

// The sender page as the user gets it: the organisation's bar on its panel at the top, outside
// the scrolling rows; under it the heads of the two columns, then the rows; Tab goes through
// the bar to the first row.
TEST_F(ContribWindowTest, SenderPageHasTheOrganisationsBarAboveItsColumns) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, int> top;
  std::vector<std::string> inPanel, tabs;
  bool scrolls = true;
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    QCoreApplication::processEvents();
    QWidget *page = m.PageControl1->currentWidget();
    QWidget *panel = ChildNamed(f, "PanelFirmExt");
    for (const char *name : {"BitBtnFirm", "EditFirm", "BitBtnFirmClear"})
      if (ChildNamed(f, name)->parentWidget() == panel)
        inPanel.push_back(name);
    scrolls = false;
    for (QWidget *w = panel; w && w != page; w = w->parentWidget())
      scrolls = scrolls || qobject_cast<QScrollArea *>(w);
    const auto y = [&](QWidget *W) { return W->mapTo(page, QPoint(0, 0)).y(); };
    top["panel"] = y(panel);
    top["heads"] = y(ChildNamed(f, "LabelFirmHeadName"));
    top["rows"] = y(m.Sender->Fields.Edit("EditFNSK"));
    const TWindowDump d = WindowDump(f);
    for (std::string at = "BitBtnFirm"; tabs.size() < 3; at = d.TabNext(at))
      tabs.push_back(d.TabNext(at));
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(inPanel, (std::vector<std::string>{"BitBtnFirm", "EditFirm", "BitBtnFirmClear"}));
  EXPECT_FALSE(scrolls);
  EXPECT_LT(top["panel"], top["heads"]);
  EXPECT_LT(top["heads"], top["rows"]);
  EXPECT_EQ(tabs, (std::vector<std::string>{"EditFirm", "BitBtnFirmClear", "EditFNSK"}));
}

// InsuranceContrib17a's title page: with no payer type chosen (a card whose type no item has)
// the organisation's and the person's fields and the reorganisation list stay as the last
// chosen type left them; with no representative's kind, his organisation's name; with no
// signer, the head's and the representative's fields.
TEST_F(ContribWindowTest, NoPayerTypeOrSignerLeavesTheirFieldsAsTheyWere) {
  const std::unique_ptr<TFormMain> made = FormMake();
  TFormMain &form = *made;
  const auto open = [&form](const char *Name) { return Open(&form, Name); };
  const char *const fields[] = {"EditNameUL", "EditKPP",   "ComboBoxReorg",
                                "EditName0",  "EditName2", "EditReorgINN"};
  struct TCase {
    const char *Type;
    bool Open[6]; // by fields
  } const cases[] = {
      {"1", {true, true, true, false, false, true}},
      {"2", {false, false, false, true, true, false}},
  };
  for (const TCase &c : cases) {
    form.Sender->CodeSet("ComboBoxType", c.Type);
    form.Sender->CodeSet("ComboBoxReorg", "1");
    form.Sender->CodeSet("ComboBoxType", "9");
    ASSERT_EQ(form.Sender->Fields.Combo("ComboBoxType")->currentIndex(), -1);
    for (int f = 0; f < 6; ++f)
      EXPECT_EQ(open(fields[f]), c.Open[f]) << c.Type << " " << fields[f];
    EXPECT_EQ(ChildNamed(&form, "LabelName0")->isEnabled(), c.Open[3]) << c.Type;
  }
  // The same for the representative's kind: none chosen leaves his organisation's name.
  form.Sender->CodeSet("ComboBoxPodpisant", "2");
  for (const auto &[kind, named] : {std::pair{"1", true}, {"2", false}}) {
    form.Sender->CodeSet("ComboBoxAgentType", kind);
    form.Sender->CodeSet("ComboBoxAgentType", "9");
    EXPECT_EQ(open("EditAgentUL"), named) << kind;
  }
  // And for the signer: none chosen leaves the head's and the representative's fields.
  form.Sender->CodeSet("ComboBoxType", "1");
  const char *const signers[] = {"EditPodpisant1Name0", "EditPodpisant2Name0", "EditAgentDoc",
                                 "ComboBoxAgentType", "CheckBoxAgentINNKPP"};
  for (const auto &[signer, agent] : {std::pair{"1", false}, {"2", true}}) {
    form.Sender->CodeSet("ComboBoxPodpisant", signer);
    form.Sender->CodeSet("ComboBoxPodpisant", "9");
    ASSERT_EQ(form.Sender->Fields.Combo("ComboBoxPodpisant")->currentIndex(), -1);
    for (const char *name : signers)
      EXPECT_EQ(open(name), name == signers[0] ? !agent : agent) << signer << " " << name;
  }
}

// With no payer's kind chosen his INN is checked as a person's twelve digits: an
// organisation's valid ten digits are a wrong length then.
TEST_F(ContribWindowTest, NoPayerKindChecksTheINNAsAPersons) {
  std::unique_ptr<TLxBUse> record = RecordMake();
  record->FileNameSet(Doc + "Main.LXB");
  TDocValues values = NewValues("");
  TFormMain form(TestHost(), static_cast<TLxIni &>(*record), values);
  const auto info = [&form] {
    return QtToCp(static_cast<QLabel *>(ChildNamed(&form, "LabelINNInfo"))->text());
  };
  for (const auto &[type, verdict] : {std::pair{"1", "Ошибок нет"}, {"9", "Ошибка"}}) {
    form.Sender->CodeSet("ComboBoxType", type);
    TextSet(form.Sender->Fields.Edit("EditINN"), "");
    TextSet(form.Sender->Fields.Edit("EditINN"), "7701234560");
    EXPECT_EQ(info(), verdict) << type;
  }
  ASSERT_EQ(form.Sender->Fields.Combo("ComboBoxType")->currentIndex(), -1);
}

TEST_F(ContribWindowTest, NewCalculationSavedWithItsGroupsAndReopened) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormMain &m = Main(f);
        seen["changed"] = m.Changed ? "1" : "";
        for (const char *name :
             {"EditFirm", "EditNameUL", "EditINN", "EditKPP", "EditOKVED", "EditPodpisant1Name0",
              "EditPodpisant2Name0", "EditR1s010_OKTMO", "EditR2OKTMO", "EditNum", "EditYear",
              "EditApp", "EditR1s030", "ComboBoxR1s020"})
          seen[name] = m.FieldText(name);
        seen["R1ok enabled"] = m.CheckBoxR1ok->isEnabled() ? "1" : "";
        Place(m, "214");
        seen["R1ok"] = m.CheckBoxR1ok->isChecked() ? "1" : "";
        seen["R1ok enabled 214"] = m.CheckBoxR1ok->isEnabled() ? "1" : "";
        m.FieldTextSet("EditR1s030", "1234.5");
        m.FieldTextSet("EditR1P2s010y", "3");
        static_cast<QCheckBox *>(m.Field("CheckBoxR1P9ok"))->click();
        m.ListsR1P1->Add({"01", "3"});
        m.ListsR1P1->Add({"04", "", "1000.00"});
        m.ListsR1P9->Add({"ИВАНОВ", "ИВАН"});
        m.ListsR2P1->Add({"ФЕРМЕРОВ"});
        m.ListsR3->Add({"0",        "5",      "20170420", "",         "112-233-445 95",
                        "19800101", "643",    "1",        "21",       "1234 567890",
                        "1",        "1",      "1",        "ПЕТРОВ",   "ПЁТР",
                        "",         "",       "100.00",   "100.00",   "0.00",
                        "22.00",    "\t1",    "\tНР",     "\t100.00", "\t100.00",
                        "\t0.00",   "\t22.00"});
        m.ListsR3->Add({"0", "7", "", "", "", "", "", "", "", "", "", "", "", "СИДОРОВ"});
        m.Changed = false;
        m.R3Renumber();
        seen["renumbered changed"] = m.Changed ? "1" : "";
        seen["numbers"] = m.ListsR3->Value(0, "R3_Number") + "," + m.ListsR3->Value(1, "R3_Number");
        TypeInto(f, "EditNum", "23");
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание!")
      .Answer(mrOK) // "Выполнить" the renumbering
      .In("Внимание!")
      .Then([&](QDialog *d) {
        seen["finding"] = BoxText(d);
        d->done(mrOK);
      })
      .In("Внимание")
      .Answer(mrCancel); // "Сохранить" with the finding
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["changed"], "");
  // Section 1's row 030 is not what appendix 1 sums; the user saves all the same.
  EXPECT_NE(seen["finding"].find("Раздел 1 стр.030 = \"1234.50\",\rа сумма из Приложения 1 = "
                                 "\"0.00\"."),
            std::string::npos)
      << seen["finding"];
  EXPECT_EQ(seen["EditFirm"], "Ромашка");
  EXPECT_EQ(seen["EditNameUL"], "ООО Ромашка");
  EXPECT_EQ(seen["EditOKVED"], "62.01");
  EXPECT_EQ(seen["EditPodpisant1Name0"], "Сидоров"); // the head signs for the organisation
  EXPECT_EQ(seen["EditPodpisant2Name0"], "");
  EXPECT_EQ(seen["EditR1s010_OKTMO"], "45382000");
  EXPECT_EQ(seen["EditR2OKTMO"], "45382000");
  EXPECT_EQ(seen["EditNum"], "2"); // the status slot carries the correction number
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: InsuranceContrib17a (2018.07.26)");
  EXPECT_EQ(seen["EditR1s030"], "0.00");
  EXPECT_EQ(seen["ComboBoxR1s020"], "182 1 02 02010 06 1010 160");
  EXPECT_EQ(seen["R1ok"], "1");
  EXPECT_EQ(seen["R1ok enabled 214"], "");
  EXPECT_EQ(seen["renumbered changed"], "1");
  EXPECT_EQ(seen["numbers"], "1,2");
  // The correction number goes back in the status slot, the number as it came.
  EXPECT_EQ(values[dvStatus], "23");
  EXPECT_EQ(values[dvNumber], "7");

  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
  EXPECT_EQ(card["Ф_П1Ф"], "Сидоров");
  EXPECT_EQ(card["Д_М"], "214");
  EXPECT_EQ(card["Д_Н"], "23");
  EXPECT_EQ(card["R1ok"], "1");
  EXPECT_EQ(card["R1P9ok"], "1");
  EXPECT_EQ(card["R1s030"], "1234.50");
  EXPECT_EQ(card["R1P2s010y"], "3");
  EXPECT_EQ(card["R1P2s020y"], "0.00");
  EXPECT_EQ(card["R1_OKTMO"], "45382000");
  EXPECT_EQ(card["R1s020"], "182 1 02 02010 06 1010 160");
  EXPECT_EQ(card.count("R2ok"), 0u);
  EXPECT_EQ(card.count("EditApp"), 0u);
  // Every entry writes every key, an empty value as one blank, in the list's order.
  EXPECT_EQ(Items("R1P1KodTarif"), (std::vector<std::string>{"01", "04"}));
  EXPECT_EQ(Items("R1P11KAllY"), (std::vector<std::string>{"3", " "}));
  EXPECT_EQ(Items("R1P12VAll3"), (std::vector<std::string>{" ", " "}));
  EXPECT_EQ(Items("R3_Number"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Items("R3_Q_Ctgr"), (std::vector<std::string>{"\tНР", " "}));
  EXPECT_EQ(Items("R1P9F"), (std::vector<std::string>{"ИВАНОВ"}));
  // A new card's names stand in the window's order, the head's names after the signer's kind,
  // each group after the fields it belongs to: appendix 1 after section 1's rows, appendix 9
  // after its mark, section 2's list after section 2's rows, section 3 last.
  const std::vector<std::string> order = {
      "Ф_ФНСа",     "Ф_ФНСк",      "Ф_П",     "Ф_П1Ф",   "Ф_П1О",   "Ф_ПЪ",
      "Д_Д",        "Д_М",         "BefOK",   "R1ok",    "R1s123",  "R1P1KodTarif",
      "R1P12VAll3", "R1P2Priznak", "R1P9ok",  "R1P9F",   "R1P9sY",  "R2_OKTMO",
      "R2s050",     "R2P1F",       "R2P1OMS", "R3_Korr", "R3_Q_Vzn"};
  std::vector<std::string> seenOrder;
  for (const std::string &name : FixtureCardNames(Doc + "Main.LXB", "Основные"))
    if (std::find(order.begin(), order.end(), name) != order.end())
      seenOrder.push_back(name);
  EXPECT_EQ(seenOrder, order);

  // Reopened: all is back.
  values = NewValues(ref);
  values[dvStatus] = "23";
  seen.clear();
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    seen["changed"] = m.Changed ? "1" : "";
    seen["EditR1s030"] = m.FieldText("EditR1s030");
    seen["R1P9ok"] = static_cast<QCheckBox *>(m.Field("CheckBoxR1P9ok"))->isChecked() ? "1" : "";
    seen["R1P1"] = StrOfInt(m.ListsR1P1->Count()) + m.ListsR1P1->Value(1, "R1P1KodTarif");
    seen["R3"] = m.ListsR3->Value(0, "R3_Q_Sum") + "|" + m.ListsR3->Value(1, "R3_F");
    seen["place"] = m.Sender->Code("ComboBoxKodPlace");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["changed"], "");
  EXPECT_EQ(seen["EditR1s030"], "1234.50");
  EXPECT_EQ(seen["R1P9ok"], "1");
  EXPECT_EQ(seen["R1P1"], "204");
  EXPECT_EQ(seen["R3"], "\t100.00|СИДОРОВ");
  EXPECT_EQ(seen["place"], "214");
}

// What a converted document or another tool wrote stays; section 2's mark follows the place
// code alone; three tariff codes against two first cells read three entries.
TEST_F(ContribWindowTest, ForeignKeysKeptAndShortGroupsRead) {
  const std::string ref = Organisation();
  ASSERT_TRUE(MainCardMake({{"~ПЕРЕРАСЧЕТ!", "1"},
                            {"Д_М", "214"},
                            {"R2ok", "1"},
                            {"R1P1KodTarif", "01"},
                            {"R1P1KodTarif", "02"},
                            {"R1P1KodTarif", "03"},
                            {"R1P11KAllY", "5"},
                            {"R1P11KAllY", "6"}}));
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormMain &m = Main(f);
        seen["R2ok"] = m.CheckBoxR2ok->isChecked() ? "1" : "";
        seen["rows"] = StrOfInt(m.ListsR1P1->Count());
        seen["third"] = "[" + m.ListsR1P1->Value(2, "R1P11KAllY") + "]";
        // The farm place code: section 2 is there, section 1 is the user's choice.
        Place(m, "124");
        seen["R2ok 124"] = m.CheckBoxR2ok->isChecked() ? "1" : "";
        seen["R1ok enabled 124"] = m.CheckBoxR1ok->isEnabled() ? "1" : "";
        Place(m, "214");
        seen["R2ok 214"] = m.CheckBoxR2ok->isChecked() ? "1" : "";
        ClickButton(f, "BitBtnOK");
      })
      .Then([&](QDialog *d) {
        seen["box"] = BoxText(d);
        d->done(mrOK);
      });
  ASSERT_TRUE(Execute(values));
  // The check passes and closes with the notice of a corrective report.
  EXPECT_NE(seen["box"].find("Указано, что декларация КОРРЕКТИРУЮЩАЯ!"), std::string::npos);
  EXPECT_EQ(seen["R2ok"], "");
  EXPECT_EQ(seen["rows"], "3");
  EXPECT_EQ(seen["third"], "[]");
  EXPECT_EQ(seen["R2ok 124"], "1");
  EXPECT_EQ(seen["R1ok enabled 124"], "1");
  EXPECT_EQ(seen["R2ok 214"], "");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "1");
  EXPECT_EQ(card["Ф_ПЪ"], "0");
  EXPECT_EQ(Items("R1P11KAllY"), (std::vector<std::string>{"5", "6", " "}));
}

// InsuranceContrib17a opens maximised with the memo explaining the register's period; that
// period standing in place of the stored one leaves the calculation unmarked, while another
// year marks it; the user's choice of a period marks it, the signs of row 090 do not.
// What the card "Основные" lacks keeps the window's own value read as a stored one is: the
// organisation's name, telephone and territory code without their blanks; what it holds is
// read trimmed too.
TEST_F(ContribWindowTest, ValuesTheCardLacksAreReadTrimmed) {
  const std::string ref = Organisation();
  CardFieldsSet(ref, {{"ЮН", "  ООО Ромашка "}, {"ОТ", " 495-1234567 "}, {"ОКТМО", " 45382000 "}});
  ASSERT_TRUE(MainCardMake({{"Д_М", "214"}, {"Ф_КПП", " 770101002 "}}));
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    for (const char *name : {"EditNameUL", "EditTel", "EditKPP", "EditR1s010_OKTMO", "EditR2OKTMO"})
      seen[name] = Text(f, name);
    ClickButton(f, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"EditNameUL", "ООО Ромашка"},
                                                      {"EditTel", "495-1234567"},
                                                      {"EditKPP", "770101002"},
                                                      {"EditR1s010_OKTMO", "45382000"},
                                                      {"EditR2OKTMO", "45382000"}}));
}

TEST_F(ContribWindowTest, OpensMaximisedAndOnlyTheUsersPeriodMarksTheChange) {
  const std::string ref = Organisation();
  ASSERT_TRUE(MainCardMake(
      {{"Д_Г", "2017"}, {"Д_П", "21"}, {"Д_Н", "2"}, {"Д_Д", "20170420"}, {"Д_М", "214"}}));
  struct TCase {
    const char *Year, *Period;
    bool Marked;
  } cases[] = {{"2017", "31", false}, {"2018", "21", true}};
  for (const TCase &c : cases) {
    TDocValues values = NewValues(ref);
    values[dvYear] = c.Year;
    values[dvPeriod] = c.Period;
    std::map<std::string, std::string> seen;
    User().In(Window).Then([&](QDialog *f) {
      TFormMain &m = Main(f);
      seen["maximised"] = m.isMaximized() ? "1" : "";
      seen["changed"] = m.Changed ? "1" : "";
      seen["memo"] = QtToCp(m.Sender->MemoForm->toPlainText());
      m.Changed = false;
      for (const char *sign : {"ComboBoxR1P2s09Ay", "ComboBoxR1P2s09Am3"})
        static_cast<QComboBox *>(m.Field(sign))->setCurrentIndex(1);
      static_cast<QComboBox *>(m.Field("ComboBoxBefOK"))->setCurrentIndex(0);
      seen["signs changed"] = m.Changed ? "1" : "";
      m.Sender->Fields.Combo("ComboBoxPeriod")->setCurrentIndex(3);
      seen["period changed"] = m.Changed ? "1" : "";
      m.Changed = false;
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(seen["maximised"], "1");
    EXPECT_EQ(seen["changed"], c.Marked ? "1" : "") << c.Year << c.Period;
    EXPECT_EQ(seen["memo"], c.Period == std::string("31") ? "31 - полугодие" : "21 - 1 квартал");
    EXPECT_EQ(seen["signs changed"], "");
    EXPECT_EQ(seen["period changed"], "1");
  }
}

// The four lists of the window, their sections marked present, write "Ожидайте..." over
// themselves while their columns are built, then show their rows.
TEST_F(ContribWindowTest, ListsWaitWhileTheirColumnsAreBuilt) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    for (const char *mark : {"CheckBoxR1ok", "CheckBoxR1P9ok", "CheckBoxR2ok"}) {
      auto *box = static_cast<QCheckBox *>(ChildNamed(f, mark));
      box->setChecked(true);
      m.CheckBoxR_okClick(box);
    }
    seen = PaintedWhileFilled(std::map<std::string, TLxMaster *>{{"R1P1", m.MasterR1P1.get()},
                                                                 {"R1P9", m.MasterR1P9.get()},
                                                                 {"R2P1", m.MasterR2P1.get()},
                                                                 {"R3", m.MasterR3.get()}});
    f->done(mrCancel);
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"R1P1", "[Ожидайте...]|[]"},
                                                      {"R1P9", "[Ожидайте...]|[]"},
                                                      {"R2P1", "[Ожидайте...]|[]"},
                                                      {"R3", "[Ожидайте...]|[]"}}));
}

// The bottom bar as the window opens: "Фа&йл" and "&Импорт" at its left end, "Сохранить" and
// "Отменить" at its right end, the four a quarter of the free width wide, at most 100 pixels.
TEST_F(ContribWindowTest, BottomButtonsShareOneWidth) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, QRect> at;
  int width = 0;
  User().In(Window).Then([&](QDialog *f) {
    const TWindowDump d = WindowDump(f);
    for (const char *b : {"BitBtnFile", "BitBtnImport", "BitBtnOK", "BitBtnCancel"})
      at[b] = d.Find(b)->Geometry;
    width = f->width();
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  ASSERT_GT(width, 416);
  for (const auto &[name, geo] : at)
    EXPECT_EQ(geo.width(), 100) << name;
  // Placed as the window's own start places them: w = the bar's width - 8, s = 100.
  const int w = width - 8, s = 100;
  EXPECT_EQ(at["BitBtnFile"].left(), 8);
  EXPECT_EQ(at["BitBtnImport"].left(), s + 12);
  EXPECT_EQ(at["BitBtnOK"].left(), w - 2 * s - 4);
  EXPECT_EQ(at["BitBtnCancel"].left(), w - s);
}

// InsuranceContrib17a's fields as the user meets them: a wrong INN writes its message into the
// window's status line; the activity code takes its keys as typed; leaving the previous-period
// option empties the memo; a page chosen leaves the focus on its page control; the register date
// of appendix 5 steps with "+" and "-" and takes no letters.
TEST_F(ContribWindowTest, StatusLineMemoPageFocusAndTheRegisterDateKeys) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormMain &m = Main(f);
        // Focus moves as the user's does only in the active window.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        TypeInto(f, "EditINN", "77012345");
        seen["status"] = QtToCp(m.StatusBarLx->currentMessage());
        seen["info hint"] = QtToCp(ChildNamed(f, "LabelINNInfo")->toolTip());
        // Entering the KPP runs its check: the line shows its verdict, not the INN's.
        m.Sender->Fields.Edit("EditKPP")->setFocus();
        QCoreApplication::processEvents();
        seen["status kpp entered"] = QtToCp(m.StatusBarLx->currentMessage());
        const std::string kpp = TextOf(m.Sender->Fields.Edit("EditKPP"));
        seen["kpp verdict"] = KPPCheckMessage(kpp, KPPCheck(kpp));
        TypeInto(f, "EditINN", "7701234560");
        seen["status right"] = QtToCp(m.StatusBarLx->currentMessage());
        QLineEdit *okved = m.Sender->Fields.Edit("EditOKVED");
        okved->clear();
        QTest::keyClicks(okved, QStringLiteral("62,01"));
        seen["okved"] = QtToCp(okved->text());

        m.Sender->Fields.Edit("EditTel")->setFocus();
        m.PageControl1->setCurrentIndex(1);
        seen["focus page"] = m.focusWidget() == m.PageControl1->focusProxy() ? "1" : "";
        m.Field("ComboBoxBefOK")->setFocus();
        m.Sender->CodeSet("ComboBoxKodPlace", "222"); // the memo shows the place's full text
        seen["memo"] = QtToCp(m.Sender->MemoForm->toPlainText());
        m.PageControl1->setCurrentIndex(0);
        m.Sender->Fields.Edit("EditTel")->setFocus();
        seen["memo left"] = QtToCp(m.Sender->MemoForm->toPlainText());

        m.PageControl1->setCurrentIndex(2);
        m.Field("EditR1s010_OKTMO")->setFocus();
        m.PageControlR1->setCurrentIndex(9);
        seen["focus inner"] = m.focusWidget() == m.PageControlR1->focusProxy() ? "1" : "";
        auto *date = static_cast<QLineEdit *>(m.Field("EditR1P5s050k2"));
        date->setText(CpToQt("31.12.2017"));
        QTest::keyClick(date, '+');
        seen["plus"] = QtToCp(date->text());
        QTest::keyClick(date, 'a');
        QTest::keyClick(date, '-');
        QTest::keyClick(date, '-');
        seen["minus"] = QtToCp(date->text());
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(2);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["status"], "Неверная длина");
  EXPECT_EQ(seen["info hint"], "Неверная длина");
  EXPECT_EQ(seen["status kpp entered"], seen["kpp verdict"]);
  EXPECT_NE(seen["status kpp entered"], "Неверная длина");
  EXPECT_EQ(seen["status right"], "Ошибок нет");
  EXPECT_EQ(seen["okved"], "62,01");
  EXPECT_EQ(seen["focus page"], "1");
  EXPECT_EQ(seen["memo"].rfind("222 - ", 0), 0u) << seen["memo"];
  EXPECT_EQ(seen["memo left"], "");
  EXPECT_EQ(seen["focus inner"], "1");
  EXPECT_EQ(seen["plus"], "01.01.2018");
  EXPECT_EQ(seen["minus"], "30.12.2017");
}

// None of the window's buttons is its default: Enter typed into a sum of Section 1 keeps the
// sum, where Qt had made "Взять из Приложения 1" the dialog's default and Enter replaced the
// sums by the appendix's.
TEST_F(ContribWindowTest, EnterInASumPressesNoButton) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::string defaults, kept;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormMain &m = Main(f);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        for (QPushButton *b : f->findChildren<QPushButton *>())
          if (b->isDefault())
            defaults += QtToCp(b->objectName()) + ";";
        Place(m, "214"); // Section 1 shows
        auto *sum = static_cast<QLineEdit *>(m.Field("EditR1s030"));
        // Every page that holds the sum is brought to the front.
        for (QWidget *w = sum; w->parentWidget(); w = w->parentWidget())
          if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            if (tabs->indexOf(w) >= 0)
              tabs->setCurrentWidget(w);
        sum->setFocus();
        sum->setText(QStringLiteral("123.45"));
        EXPECT_TRUE(sum->isVisible());
        QTest::keyClick(sum, Qt::Key_Return);
        kept = QtToCp(sum->text());
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(2);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(defaults, "");
  EXPECT_EQ(kept, "123.45");
}

// Enter in a field of an appendix 1 entry closes nothing: that editor has no default button,
// while the appendix 9 editor's "Сохранить" is its default.
TEST_F(ContribWindowTest, Appendix1EditorHasNoDefaultButton) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, std::string> defaults;
  bool openAfterEnter = false;
  const auto defaultsOf = [&](QDialog *d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    std::string names;
    for (QPushButton *b : d->findChildren<QPushButton *>())
      if (b->isDefault())
        names += QtToCp(b->objectName()) + ";";
    defaults[QtToCp(d->objectName())] = names;
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        ClickButton(f, "PanelR1P1LxMasterBitBtnAdd");
        ClickButton(f, "PanelR1P9LxMasterBitBtnAdd");
        Main(f).Changed = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRaz1P1")
      .Then([&](QDialog *d) {
        defaultsOf(d);
        auto *sum = static_cast<QLineEdit *>(ChildNamed(d, "EditP11s030y"));
        sum->setFocus();
        QTest::keyClick(sum, Qt::Key_Return);
        openAfterEnter = d->isVisible();
        if (openAfterEnter)
          ClickButton(d, "BitBtnCancel");
      })
      .In("FormRaz1P9")
      .Then([&](QDialog *d) {
        defaultsOf(d);
        ClickButton(d, "BitBtnCancel");
      });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(defaults,
            (std::map<std::string, std::string>{{"FormRaz1P1", ""}, {"FormRaz1P9", "BitBtnOK;"}}));
  EXPECT_TRUE(openAfterEnter);
}

// Appendix 1 entries through their editor: a new entry starts as a copy of the selected one, a
// tariff code another entry has is refused with the editor kept open, and a deleted entry goes.
TEST_F(ContribWindowTest, Appendix1EntriesRefuseADuplicateTariffCode) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::vector<std::string> codes, boxes;
  int editorRuns = 0;
  const auto tariff = [](QDialog *d, int Index) {
    static_cast<QComboBox *>(ChildNamed(d, "ComboBoxKodTarif"))->setCurrentIndex(Index);
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        ClickButton(f, "PanelR1P1LxMasterBitBtnAdd");
        Main(f).MasterR1P1->ColLi->LineSelectInRange(0);
        ClickButton(f, "PanelR1P1LxMasterBitBtnAdd");
        codes = Main(f).ListsR1P1->Values("R1P1KodTarif");
        Place(Main(f), "214");
        ClickButton(f, "BitBtnOK");
      })
      .In("FormRaz1P1")
      .Then([&](QDialog *d) {
        ++editorRuns;
        tariff(d, 3);
        TypeInto(d, "EditP11s010y", "4");
        ClickButton(d, "BitBtnOK");
      })
      .In("FormRaz1P1")
      .Then([&](QDialog *d) {
        ++editorRuns;
        boxes.push_back(Text(d, "EditP11s010y")); // the copy of the selected entry
        ClickButton(d, "BitBtnOK");
      })
      .In("Сообщение")
      .Then([&](QDialog *d) {
        boxes.push_back(BoxText(d));
        d->done(mrOK);
      })
      .In("FormRaz1P1")
      .Then([&](QDialog *d) {
        ++editorRuns;
        tariff(d, 0);
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание!")
      .Answer(mrOK); // the corrective notice
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(editorRuns, 3);
  EXPECT_EQ(codes, (std::vector<std::string>{"04", "01"}));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "4");
  EXPECT_NE(boxes[1].find("Раздел 1 с \"Кодом тарифа\" (\"04\")\rуже есть в Расчете!"),
            std::string::npos)
      << boxes[1];
  EXPECT_EQ(Items("R1P1KodTarif"), (std::vector<std::string>{"04", "01"}));
  EXPECT_EQ(Items("R1P11KAllY"), (std::vector<std::string>{"4", "4"}));
}

// The windows whose fields scroll open in a control of their own, and Tab never stops on the
// scroll area around the fields: the calculation and the editor of an Appendix 1 entry.
TEST_F(ContribWindowTest, NoScrollAreaTakesTheFocus) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, std::vector<std::string>> seen = {{Window, {"not opened"}},
                                                          {"FormRaz1P1", {"not opened"}}};
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        seen[Window] = ScrollFocusStops(f);
        ClickButton(f, "PanelR1P1LxMasterBitBtnAdd");
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRaz1P1")
      .Then([&](QDialog *d) {
        seen["FormRaz1P1"] = ScrollFocusStops(d);
        ClickButton(d, "BitBtnCancel");
      });
  EXPECT_FALSE(Execute(values));
  for (const auto &[window, stops] : seen)
    EXPECT_EQ(stops, std::vector<std::string>{}) << window;
}

// A card that cannot be written keeps the window open with the user's values; the next
// "Сохранить" writes it.
TEST_F(ContribWindowTest, FailedCardWriteKeepsTheWindow) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  values[dvStatus] = "0";
  std::vector<std::string> retries;
  bool open = false;
  std::string kept;
  const auto giveUp = [&retries](QDialog *d) {
    retries.push_back(BoxText(d));
    d->done(mrCancel);
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormMain &m = Main(f);
        Place(m, "124"); // section 1 may be left out
        m.CheckBoxR1ok->setChecked(false);
        TypeInto(f, "EditTel", "495-7654321");
        TLxBase holder;
        holder.FileNameSet(Doc + "Main.LXB");
        ASSERT_TRUE(holder.BaseOpen());
        ClickButton(f, "BitBtnOK");
        open = f->isVisible();
        kept = m.FieldText("EditTel") + (m.Changed ? "|changed" : "");
        holder.BaseClose();
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание!")
      .Answer(mrCancel) // the organisation's place code 124 kept
      .In("LxBase - Сообщение")
      .Then(giveUp)
      .In("LxBase - Сообщение")
      .Then(giveUp)
      .In("Внимание!") // the failed write told
      .Then(giveUp)
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_TRUE(Execute(values));
  EXPECT_TRUE(open);
  EXPECT_EQ(kept, "495-7654321|changed");
  ASSERT_EQ(retries.size(), 3u);
  EXPECT_NE(retries[0].find("Main.LXB"), std::string::npos) << retries[0];
  EXPECT_NE(retries[2].find("Ошибка записи файла:"), std::string::npos) << retries[2];
  EXPECT_EQ(MainCard()["Ф_Тел"], "495-7654321");
  EXPECT_EQ(MainCard().count("R1ok"), 0u);
}

// A card that is there but cannot be read is not shown as defaults a save would write over it:
// the window does not open and the file stays as it was.
TEST_F(ContribWindowTest, UnreadableCardDoesNotOpen) {
  const std::string ref = Organisation();
  TFixtureItems names;
  for (int i = 0; i < 40; ++i)
    names.push_back({"R3_F", "ФАМИЛИЯ НОМЕР " + StrOfInt(i)});
  ASSERT_TRUE(MainCardMake(names));
  // The card's later slots are overwritten: its chain leads out of the file.
  std::string bytes = FileBytes(Doc + "Main.LXB");
  for (size_t i = bytes.size() - 200; i < bytes.size(); ++i)
    bytes[i] = '\xFF';
  FileBytesWrite(Doc + "Main.LXB", bytes);
  TDocValues values = NewValues(ref);
  const TDocValues before = values;
  const std::string busy = Counter(ref, "З");
  std::vector<std::string> captions;
  for (int i = 0; i < 3; ++i)
    User().Then([&](QDialog *d) {
      captions.push_back(QtToCp(d->windowTitle()));
      d->done(mrCancel);
    });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(values, before);
  // The card's own bytes are untouched (the dictionary record is the register's to renew).
  const std::string after = FileBytes(Doc + "Main.LXB");
  ASSERT_NE(bytes.find("R3_F"), std::string::npos);
  EXPECT_EQ(after.substr(after.find("R3_F")), bytes.substr(bytes.find("R3_F")));
  EXPECT_EQ(Counter(ref, "З"), busy);
  ASSERT_FALSE(captions.empty());
  for (const std::string &c : captions)
    EXPECT_NE(c.rfind("Расчет", 0), 0u) << c; // the calculation window never opened
  User().Reset();
}

// Closing with changes asks; "Вернуться" keeps the window, a second "Отменить" asks again and
// its "Отменить" drops the changes: nothing is written, the buffers keep what came.
TEST_F(ContribWindowTest, CancelWithChangesAsksAndKeepsTheBuffers) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  const TDocValues before = values;
  bool open = false;
  User()
      .In(Window)
      .Then([&open](QDialog *f) {
        TypeInto(f, "EditTel", "1");
        ClickButton(f, "BitBtnCancel");
        open = f->isVisible();
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(1)
      .In("Внимание!")
      .Answer(2);
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(open);
  EXPECT_EQ(values, before);
  EXPECT_TRUE(MainCard().empty());
}

// A new calculation has no place code and no stored presence mark: section 1's page shows only
// its unticked, disabled mark and the rule beside it, all of the section below the mark hidden.
// A code other than 124 ticks the mark and shows the section with its inner pages and row 010,
// the mark still disabled; 124 lets the user untick it, which hides the section again.
TEST_F(ContribWindowTest, Section1FollowsThePlaceCode) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    const auto state = [&](const char *Step) {
      seen.push_back(std::string(Step) + ": " +
                     (m.CheckBoxR1ok->isChecked() ? "ticked" : "unticked") +
                     (m.CheckBoxR1ok->isEnabled() ? " enabled" : " disabled") +
                     (ChildNamed(f, "PanelR1")->isHidden() ? " hidden" : " shown") + " | " +
                     QtToCp(m.LabelR1okMsg->text()));
    };
    state("new");
    Place(m, "214");
    state("214");
    EXPECT_FALSE(ChildNamed(f, "PageControlR1")->isHidden());
    EXPECT_FALSE(ChildNamed(f, "PanelR1s010")->isHidden());
    Place(m, "124");
    state("124");
    m.CheckBoxR1ok->click();
    state("unticked");
    m.Changed = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(
      seen,
      (std::vector<std::string>{
          "new: unticked disabled hidden | Раздел 1 должен быть (\"Код места\" НЕ \"124\").",
          "214: ticked disabled shown | Раздел 1 должен быть (\"Код места\" НЕ \"124\").",
          "124: ticked enabled shown | Раздел 1 может отсутствовать (\"Код места\" = \"124\").",
          "unticked: unticked enabled hidden | Раздел 1 может отсутствовать (\"Код места\" = "
          "\"124\")."}));
  EXPECT_EQ(User().Pending(), 0u);
}

// A presence mark whose panel is hidden stays at the top of its page, with its message beside
// it: sections 1 and 2 of a new calculation, the additional tariffs and every appendix whose
// mark is off.
TEST_F(ContribWindowTest, PresenceMarksStayAtTheTopOfTheirHiddenPanels) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> low;
  int checked = 0;
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    const auto top = [&](QTabWidget *Pages, int Index, const char *Mark) {
      Pages->setCurrentIndex(Index);
      QCoreApplication::processEvents();
      QWidget *page = Pages->currentWidget();
      auto *box = page->findChild<QCheckBox *>(QString::fromLatin1(Mark));
      ASSERT_NE(box, nullptr) << Mark;
      ++checked;
      if (box->mapTo(page, QPoint(0, 0)).y() > page->height() / 8)
        low.push_back(Mark);
    };
    top(m.PageControl1, 2, "CheckBoxR1ok");
    top(m.PageControl1, 3, "CheckBoxR2ok");
    Place(m, "214");
    m.PageControl1->setCurrentIndex(2);
    const std::pair<int, const char *> inner[] = {{2, "CheckBoxR1_DOPok"}, {3, "CheckBoxR1_DSOok"},
                                                  {7, "CheckBoxR1P3ok"},   {8, "CheckBoxR1P4ok"},
                                                  {9, "CheckBoxR1P5ok"},   {10, "CheckBoxR1P6ok"},
                                                  {11, "CheckBoxR1P7ok"},  {12, "CheckBoxR1P8ok"},
                                                  {13, "CheckBoxR1P9ok"},  {14, "CheckBoxR1P10ok"}};
    for (const auto &[index, mark] : inner)
      top(m.PageControlR1, index, mark);
    m.Changed = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(checked, 12);
  EXPECT_EQ(low, std::vector<std::string>());
}

// The appendix 9 list stands on PanelR1P9 itself, so its controls carry that panel's name and
// its mark shows and hides the list with its buttons.
TEST_F(ContribWindowTest, Appendix9ListStandsOnThePanelItsMarkShows) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    Place(m, "214");
    m.PageControl1->setCurrentWidget(ChildNamed(f, "TabSheetR1"));
    m.PageControlR1->setCurrentWidget(ChildNamed(f, "TabSheetR1P9"));
    auto *mark = static_cast<QCheckBox *>(m.Field("CheckBoxR1P9ok"));
    const auto state = [&](const char *Step) {
      QWidget *add = m.Field("PanelR1P9LxMasterBitBtnAdd");
      seen.push_back(std::string(Step) + ": " +
                     (!add                                                          ? "no list"
                      : add->parentWidget()->parentWidget() != m.Field("PanelR1P9") ? "elsewhere"
                      : add->isVisible()                                            ? "shown"
                                                                                    : "hidden"));
    };
    state("unmarked");
    mark->click();
    state("marked");
    mark->click();
    state("unmarked again");
    m.Changed = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"unmarked: hidden", "marked: shown",
                                            "unmarked again: hidden"}));
}

// The four lists as read from the card: their columns, the order their initial sorts give,
// the dates shown, the zero-sums mark and the totals; section 3's sums sort by their text.
TEST_F(ContribWindowTest, ListsShowTheirColumnsSortedAndTotalled) {
  const std::string ref = Organisation();
  TFixtureItems items;
  const auto add = [&](const char *Key, std::initializer_list<const char *> Values) {
    for (const char *v : Values)
      items.emplace_back(Key, v);
  };
  add("R1P1KodTarif", {"02", "01"});
  add("R1P11KAllY", {"5", "6"});
  add("R1P9F", {"Смит", "Смит"});
  add("R1P9I", {"Борис", "Анна"});
  add("R1P9sY", {"100.5", "0.25"});
  add("R2P1F", {"Петров"});
  add("R2P1YMD1", {"20170315"});
  add("R2P1YMD2", {"31.12"});
  add("R2P1OPS", {"100.50"});
  add("R2P1OMS", {"20"});
  add("R3_Number", {"9", "5", "7"});
  add("R3_YMD", {"", "20170410", " "});
  add("R3_INN", {"500100732259", " ", " "});
  add("R3_F", {"Иванов", "Петров", "Сидоров"});
  add("R3_QZeroOK", {"1", "0", " "});
  add("R3_QSum", {"1000.00", "200.00", "50.5"});
  ASSERT_TRUE(MainCardMake(items));
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormMain &m = Main(f);
        // What a list shows: its lines' rows, a shown cell, a total.
        const auto order = [](TRowStore &Store, const char *Key) {
          std::string o;
          TLxColLi *l = Store.Master()->ColLi;
          for (int line = 0; line < l->ListBox->Lines.Count(); ++line)
            o += Store.Value(l->RowOfLine(line), Key) + ";";
          return o;
        };
        const auto shown = [](TRowStore &Store, int Col, int Row) {
          std::string text;
          TLxColLi *l = Store.Master()->ColLi;
          l->ItemCellGet(l->ColumnGet(Col), Row, "", text);
          return text;
        };
        const auto total = [](TRowStore &Store, int Col) {
          return Store.Master()->ColLi->TotalGet(Col);
        };
        for (TLxMaster *master :
             {m.MasterR1P1.get(), m.MasterR1P9.get(), m.MasterR2P1.get(), m.MasterR3.get()}) {
          int n = 0;
          for (TLxColLiItem *c = master->ColLi->Columns.Next; c; c = c->Next)
            ++n;
          seen["columns"] += StrOfInt(n) + ";";
        }
        seen["R1P1 order"] = order(*m.ListsR1P1, "R1P1KodTarif");
        seen["R1P1 totals"] = total(*m.ListsR1P1, 1) + " " + total(*m.ListsR1P1, 2);
        seen["R1P9 order"] = order(*m.ListsR1P9, "R1P9I");
        seen["R1P9 totals"] = total(*m.ListsR1P9, 1) + " " + total(*m.ListsR1P9, 12);
        seen["R1P9 citizenship sorts"] =
            m.MasterR1P9->ColLi->ColumnGet(6)->SortMode == TLxSortMode::None ? "" : "1";
        seen["R2P1 dates"] = shown(*m.ListsR2P1, 7, 0) + " " + shown(*m.ListsR2P1, 8, 0);
        seen["R2P1 totals"] = total(*m.ListsR2P1, 9) + " " + total(*m.ListsR2P1, 10);
        seen["R3 order"] = order(*m.ListsR3, "R3_Number");
        seen["R3 dates"] = shown(*m.ListsR3, 12, 0) + " " + shown(*m.ListsR3, 12, 1);
        seen["R3 INN"] = shown(*m.ListsR3, 6, 0);
        seen["R3 totals"] = total(*m.ListsR3, 1) + " " + total(*m.ListsR3, 7);
        for (int row = 0; row < 3; ++row) {
          int image = -1;
          m.MasterR3->ColLi->CellImageGet(11, row, image);
          seen["R3 marks"] += StrOfInt(image) + ";";
        }
        // Sorted by the sum alone: by its text.
        TLxColLi *l3 = m.MasterR3->ColLi;
        for (int c = 1; c <= 4; ++c)
          l3->ColumnGet(c)->SortOrder = TLxSortOrder::None;
        l3->ColumnGet(7)->SortOrder = TLxSortOrder::Ascending;
        l3->Sort();
        seen["R3 by sum"] = order(*m.ListsR3, "R3_QSum");
        // Each list shows its totals row and its buttons' pictures; a change and a delete are
        // offered only while an entry is selected.
        for (TLxMaster *master :
             {m.MasterR1P1.get(), m.MasterR1P9.get(), m.MasterR2P1.get(), m.MasterR3.get()}) {
          seen["totals shown"] += master->ColLi->HeaderDown->isHidden() ? "0" : "1";
          for (QPushButton *b : {master->BitBtnAdd, master->BitBtnEdit, master->BitBtnDel})
            seen["pictures"] += b->icon().isNull() ? "0" : "1";
        }
        seen["pictures"] += m.BitBtnRenumR3->icon().isNull() ? "0" : "1";
        // The renumbering's hints reach the status line as every other control's do.
        for (QWidget *w : std::initializer_list<QWidget *>{m.EditRenumR3, m.BitBtnRenumR3})
          seen["renumbering hints"] += QtToCp(w->statusTip()) + ";";
        TLxMaster &p1 = *m.MasterR1P1;
        const auto buttons = [&p1] {
          return std::string(p1.BitBtnAdd->isEnabled() ? "1" : "0") +
                 (p1.BitBtnEdit->isEnabled() ? "1" : "0") + (p1.BitBtnDel->isEnabled() ? "1" : "0");
        };
        p1.ColLi->LineSelect(0);
        seen["buttons selected"] = buttons();
        p1.BitBtnDel->click();
        p1.ColLi->LineSelect(0);
        p1.BitBtnDel->click();
        seen["buttons empty"] = buttons() + StrOfInt(m.ListsR1P1->Count());
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrOK) // "Удалить"
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание!")
      .Answer(2); // the changes dropped
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["totals shown"], "1111");
  EXPECT_EQ(seen["pictures"], std::string(13, '1')); // the renumbering button's too
  EXPECT_EQ(seen["renumbering hints"],
            "Начальный номер для перенумерации сведений;Перенумеровать сведения;");
  EXPECT_EQ(seen["buttons selected"], "111");
  EXPECT_EQ(seen["buttons empty"], "1000");
  EXPECT_EQ(seen["columns"], "11;14;12;14;");
  EXPECT_EQ(seen["R1P1 order"], "02;01;"); // no sort at the start: as read
  EXPECT_EQ(seen["R1P1 totals"], "2 11");
  EXPECT_EQ(seen["R1P9 order"], "Анна;Борис;");
  EXPECT_EQ(seen["R1P9 totals"], "2 100.75");
  EXPECT_EQ(seen["R1P9 citizenship sorts"], "");
  EXPECT_EQ(seen["R2P1 dates"], "15.03.2017 31.12");
  EXPECT_EQ(seen["R2P1 totals"], "100.50 20");
  EXPECT_EQ(seen["R3 order"], "5;7;9;");
  EXPECT_EQ(seen["R3 dates"], "= 20.04.2017 10.04.2017");
  EXPECT_EQ(seen["R3 INN"], "500100732259");
  EXPECT_EQ(seen["R3 totals"], "3 1250.50");
  EXPECT_EQ(seen["R3 marks"], "3;-1;-1;");
  EXPECT_EQ(seen["R3 by sum"], "1000.00;200.00;50.5;");
}

// Each outside module left out once. Without the organisations module the calculation does not
// open and says which module it needs; without the address directory or the reference books
// the section 3 card still opens after the box naming the module, and the sums editor opens
// with the address directory missing but refuses with the box without the reference books.
TEST_F(ContribWindowTest, EachOutsideModuleLeftOut) {
  const auto missing = [](const char *File) {
    return std::string("\rВыполнение невозможно!\rНеобходим модуль \"") + File +
           "\".\r\rОбратитесь к обслуживающему персоналу.\r";
  };
  struct TCase {
    std::string Path;
    const char *File;
    bool Opens, SumsEditor;
  };
  const TCase cases[] = {
      {App + "Dll/Orgs08a.so", "Orgs08a.dll", false, false},
      {SysDll + "AddrDir08a.so", "AddrDir08a.dll", true, true},
      {SysDll + "RefBooks10a.so", "RefBooks10a.dll", true, false},
  };
  const std::string ref = Organisation();
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.File);
    const std::string &path = c.Path;
    const std::string kept = FileBytes(path);
    ASSERT_TRUE(OsFileDelete(path));
    TDocValues values = NewValues(ref);
    const TDocValues before = values;
    std::vector<std::string> seen;
    const auto box = [&](QDialog *D) {
      seen.push_back("box " + BoxText(D));
      D->done(mrCancel);
    };
    if (!c.Opens) {
      User().In("Внимание!").Then(box);
    } else {
      User().In(Window).Then([&](QDialog *f) {
        User().In("Внимание!").Then(box).In("FormRaz3").Then([&](QDialog *card) {
          seen.push_back("card");
          if (c.SumsEditor)
            User().In("FormRaz3Sum").Then([&](QDialog *sums) {
              seen.push_back("sums");
              sums->done(mrCancel);
            });
          else
            User().In("Внимание!").Then(box);
          ClickButton(card, "PanelSumLxMasterBitBtnAdd");
          card->done(mrCancel);
        });
        ClickButton(f, "PanelR3LxMasterBitBtnAdd");
        ClickButton(f, "BitBtnCancel");
      });
    }
    EXPECT_FALSE(Execute(values));
    std::vector<std::string> want = {"box " + missing(c.File)};
    if (c.Opens)
      want.push_back("card");
    if (c.SumsEditor)
      want.push_back("sums");
    else if (c.Opens)
      want.push_back("box " + missing(c.File));
    EXPECT_EQ(seen, want);
    EXPECT_EQ(values, before);
    EXPECT_EQ(User().Pending(), 0u);
    FileBytesWrite(path, kept);
  }
}

// The title page disables the fields that the payer's kind, the reorganisation and the signer
// close, the representative's names among them: Tab passes them by.
// The title page's rules as the user meets them: the payer's kind decides which INN check runs
// and whether the reorganisation is open, its form whether the reorganised organisation's
// numbers are, the signer and the representative's kind which of their fields are open, and
// the tick of the file's name the representative's numbers; a closed number shows no verdict.
TEST_F(ContribWindowTest, TitleRulesFollowTheKindsAndTheTick) {
  const std::unique_ptr<TFormMain> made = FormMake();
  TFormMain &form = *made;
  const auto open = [&form](const char *Name) { return Open(&form, Name); };
  const auto info = [&form](const char *Name) {
    return QtToCp(static_cast<QLabel *>(ChildNamed(&form, Name))->text());
  };
  const auto code = [&form](const char *Combo, const char *Code) {
    form.Sender->CodeSet(Combo, Code);
  };
  TextSet(form.Sender->Fields.Edit("EditINN"), "7701234560");
  TextSet(form.Sender->Fields.Edit("EditReorgINN"), "7701234560");
  TextSet(form.Sender->Fields.Edit("EditAgentINN"), "7701234560");
  // An entrepreneur's INN has twelve digits: an organisation's ten are a wrong length.
  code("ComboBoxType", "2");
  EXPECT_EQ(info("LabelINNInfo"), "Ошибка");
  EXPECT_EQ(QtToCp(form.Sender->Fields.Edit("EditINN")->toolTip()), "Неверная длина");
  EXPECT_FALSE(open("ComboBoxReorg"));
  code("ComboBoxType", "1");
  EXPECT_EQ(info("LabelINNInfo"), "Ошибок нет");
  EXPECT_TRUE(open("ComboBoxReorg"));
  // Liquidation names no reorganised organisation; a transformation does.
  code("ComboBoxReorg", "0");
  EXPECT_FALSE(open("EditReorgINN"));
  EXPECT_FALSE(open("EditReorgKPP"));
  EXPECT_EQ(info("LabelReorgINNinfo"), "");
  code("ComboBoxReorg", "1");
  EXPECT_TRUE(open("EditReorgINN"));
  EXPECT_TRUE(open("EditReorgKPP"));
  EXPECT_EQ(info("LabelReorgINNinfo"), "Ошибок нет");
  // A person's payer closes the reorganisation whatever its form.
  code("ComboBoxType", "3");
  EXPECT_FALSE(open("ComboBoxReorg"));
  EXPECT_FALSE(open("EditReorgINN"));
  // The payer signs: the head's names only for an organisation, nothing of the representative.
  code("ComboBoxPodpisant", "1");
  EXPECT_FALSE(open("EditPodpisant1Name0"));
  code("ComboBoxType", "1");
  EXPECT_TRUE(open("EditPodpisant1Name0"));
  for (const char *name : {"EditPodpisant2Name0", "EditAgentDoc", "ComboBoxAgentType",
                           "CheckBoxAgentINNKPP", "EditAgentUL", "EditAgentINN"})
    EXPECT_FALSE(open(name)) << name;
  // A representative signs: his names, document and kind; a person has no organisation's name.
  code("ComboBoxPodpisant", "2");
  EXPECT_FALSE(open("EditPodpisant1Name0"));
  for (const char *name :
       {"EditPodpisant2Name0", "EditAgentDoc", "ComboBoxAgentType", "CheckBoxAgentINNKPP"})
    EXPECT_TRUE(open(name)) << name;
  code("ComboBoxAgentType", "2");
  EXPECT_FALSE(open("EditAgentUL"));
  EXPECT_FALSE(open("EditAgentINN"));
  // Ticked, a person's INN is open and his KPP closed, its verdict empty.
  static_cast<QCheckBox *>(ChildNamed(&form, "CheckBoxAgentINNKPP"))->click();
  EXPECT_TRUE(open("EditAgentINN"));
  EXPECT_EQ(info("LabelAgentINNinfo"), "Ошибка"); // ten digits for a person
  EXPECT_FALSE(open("EditAgentKPP"));
  EXPECT_EQ(info("LabelAgentKPPinfo"), "");
  code("ComboBoxAgentType", "1");
  EXPECT_TRUE(open("EditAgentUL"));
  EXPECT_TRUE(open("EditAgentKPP"));
  EXPECT_EQ(info("LabelAgentINNinfo"), "Ошибок нет");
}

TEST_F(ContribWindowTest, ClosedTitleFieldsAreDisabled) {
  const fns::TSenderClosed seen = fns::SenderClosed(
      TestHost(), NewValues(Organisation()), Window,
      {"EditNameUL", "ComboBoxReorg", "ComboBoxPodpisant", "EditPodpisant1Name2"},
      {"EditNameUL", "EditName0", "EditName1", "EditName2", "EditKPP", "EditReorgINN",
       "EditReorgKPP", "EditPodpisant1Name0", "EditPodpisant2Name0", "EditPodpisant2Name1",
       "EditPodpisant2Name2", "EditAgentDoc", "EditAgentUL", "EditAgentINN", "EditAgentKPP"},
      [](QDialog *f) {
        Main(f).Changed = false;
        ClickButton(f, "BitBtnCancel");
      });
  // The head's names follow the signer's kind; the description tab comes after them.
  EXPECT_EQ(seen,
            (fns::TSenderClosed{{"EditINN", "ComboBoxPodpisant", "EditPodpisant1Name0", "EditApp"},
                                "EditName0 EditName1 EditName2 EditReorgINN EditReorgKPP "
                                "EditPodpisant2Name0 EditPodpisant2Name1 "
                                "EditPodpisant2Name2 EditAgentDoc EditAgentUL "
                                "EditAgentINN EditAgentKPP"}));
}

// Every editor the lists of the window open, and the person card's sums editor, reads whole as
// it opens over its opener: its fields take the room of their values, its captions and
// headings are not cut.
TEST_F(ContribWindowTest, EditorsOpenedFromTheListsReadWhole) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, std::vector<std::string>> cut;
  const auto look = [&cut](QDialog *d) {
    QCoreApplication::processEvents();
    const std::string name = QtToCp(d->objectName());
    std::vector<std::string> &c = cut[name];
    // The tariff code's description reads whole in the rates under it; the window's own size
    // is held to a 1366x768 screen (EditorsFitASmallScreen), wider than this test's screen.
    for (const std::string &line : CutTextsOfPages(d))
      if (line.rfind("ComboBoxKodTarif: ", 0) != 0 && line.rfind(name + ": ", 0) != 0)
        c.push_back(line);
    d->done(mrCancel);
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        Place(Main(f), "124");
        for (const char *add : {"PanelR1P1LxMasterBitBtnAdd", "PanelR1P9LxMasterBitBtnAdd",
                                "PanelR2P1LxMasterBitBtnAdd", "PanelR3LxMasterBitBtnAdd"})
          ClickButton(f, add);
        Main(f).Changed = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRaz1P1")
      .Then(look)
      .In("FormRaz1P9")
      .Then(look)
      .In("FormRaz2P1")
      .Then(look)
      .In("FormRaz3")
      .Then([&](QDialog *d) {
        ClickButton(d, "PanelSumLxMasterBitBtnAdd");
        look(d);
      })
      .In("FormRaz3Sum")
      .Then(look);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(cut, (std::map<std::string, std::vector<std::string>>{{"FormRaz1P1", {}},
                                                                  {"FormRaz1P9", {}},
                                                                  {"FormRaz2P1", {}},
                                                                  {"FormRaz3", {}},
                                                                  {"FormRaz3Sum", {}}}));
}

} // namespace
} // namespace insurancecontrib17a
