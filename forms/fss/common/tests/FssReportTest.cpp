// The report window of the Form-4 editions over a small edition of its own: the older forms'
// signer key read where "Upoln" is absent and gone after a save, and the note beside the
// previous-period tick.
#include "forms/fss/common/FssReport.h"
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/ScrollFocus.h"
#include "testkit/WindowDump.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fss {
namespace {

// Drives a Form-4 report window through its signer field, its focus stops, the note label and its
// error handling. The tests share one host, while the fixture gives each test its own settings
// record, edition and window. Signer tests pass a card through LoadFields and SaveFields and look
// at the combo box or the card afterwards. Tests that need another page or failing handlers copy
// the edition, change the copy and build a second window from it. Where a modal window or message
// box is expected, the scripted user's step is queued before the call that opens it.
kit::THost &TestHost() {
  static kit::THost host([] {
    kit::THostEdition e{.Version = "20170215",
                        .LogPrefix = "FssReportTest: ",
                        .PrintFile = {},
                        .Rules = TestHostRules()};
    e.GlobalsMake = [] { return std::make_unique<THeadVarFss>(); };
    return e;
  }());
  return host;
}

TFssEdition EditionOf2016() {
  TFssEdition e;
  // LegacySignerSaved is off although LegacySigner is named below: the older key is still read
  // from a card, but a save does not leave it there.
  e.Decide({
      .TitleWrapped = false,
      .LegacySignerSaved = false,
      .CellsNormalised = true,
      .TitleExitsOnOpen = true,
      .KppZerosRefused = true,
      .KppZerosWrongSum = false,
      .NameReadOnly = false,
      .BefOK = true,
      .CorrectionIsStatus = true,
      .Razdel61 = false,
      .Razdel61Normalised = true,
      .Razdel61SelectAdded = true,
      .Razdel61Lead = fss::TListLead::SideHead,
      .Razdel61FillerColumn = false,
      .ListKeysIdleWithMouseButton = false,
      .BottomOrder = fss::TBottomOrder::CheckFirst,
      .NextShown = true,
      .LikvidShown = true,
      .SignerSenderOnly = false,
      .RowCalcsAsComputed = false,
      .MonthNamesReadOnly = true,
      .MonthNamesShaded = false,
      .CellColours = false,
      .FixedShaded = false,
      .ListsYellow = false,
      .PrintTrimmed = false, // the print boxes the texts as the fields show them
      .SignerShownOnLoad = true,
      .ChoicesAsStored = false,
      .IndexesAsStored = false,
      .DateNotesUntilChanged = false,
      .OpenOnTabs = false,
      .PageLayout = {.HeadingsBehindTick = false,
                     .HeadingsFixed = false,
                     .ColumnNumbers = false,
                     .ButtonsBesideCells = false,
                     .SideBySide = {},
                     .CodesPanels = {}},
      .AddressButtonLeads = false,
      .PayerBesideRegNum = false,
      .CardOrder = {},
      .ImportFocused = false,
      .OkvedTopPanel = false,
  });
  e.Name({
      .TitleCaption = "Ти&тульный",
      .Razdel61Caption = {}, // no table 1.1 page
      .BefOKCaption = "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете",
      .PrintCaption = "Пе&чать",
      .ImportCaption = "И&мпорт",
      .CheckCaption = "Пров&ерить",
      .XmlCaption = "XML-Фа&йл",
      .ImportHint = "Импорт данных из программы \"Страхвес\"",
      .SignerDocLabel = "LabelDocUpoln",
  });
  e.Caption = "Форма-4 ФСС";
  e.Title = {{"Upoln", "ComboBoxUpoln", TTitleKind::Combo, "Подписывает"}};
  // The combo box counts these from 0, so the third entry has index 2 and an index of 7 has no
  // entry.
  e.Signers = {"1 - страхователь", "2 - уполномоченный представитель страхователя",
               "3 - правопреемник"};
  // This key stores the zero-based index itself, whereas "Upoln" stores the number that starts the
  // caption: "УЧН" = "2" and "Upoln" = "3" both mean the third signer.
  e.LegacySigner = "УЧН";
  e.BefOKNote = "Отметку рекомендуется ставить для новых (\"добавленных\") расчетов.";
  return e;
}

class FssReportWindow : public TKitFixture {
protected:
  FssReportWindow() : Record(kit::SettingsRecordMake("Основные", {})) {
    // The application must exist before any widget is built, so the window is made in the body,
    // after the globals are set, and not in the initializer list.
    UiAppEnsure();
    LxMsgInstall();
    HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll");
    Form =
        std::make_unique<TFssReport>(TestHost(), Edition, static_cast<TLxIni &>(*Record), Values);
  }
  // Zero-based place of the chosen signer, or -1 when the combo box has no selection.
  int Signer() const {
    return Form->findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"))->currentIndex();
  }
  const TFssEdition Edition = EditionOf2016();
  TDocValues Values = {"4-ФСС", "", "2016", "09 / ", "0", "20161014", "1"};
  std::unique_ptr<TLxBUse> Record;
  // Declared last so that it is destroyed first, while the edition and the record it was built
  // from still exist.
  std::unique_ptr<TFssReport> Form;
};

TEST_F(FssReportWindow, OlderSignerKeyReadWhereUpolnIsAbsent) {
  struct TCase {
    std::vector<std::pair<std::string, std::string>> Items;
    int Signer;
  };
  // "Upoln" wins when both keys are present: its "1" gives index 0 in spite of "УЧН" = "2". With
  // neither key the first signer is chosen, and "7", beyond the three entries, leaves nothing
  // selected. One window loads all the cards, so a selection left from the previous card would
  // show up here.
  for (const TCase &c : {TCase{{{"УЧН", "2"}}, 2}, TCase{{{"Upoln", "1"}, {"УЧН", "2"}}, 0},
                         TCase{{}, 0}, TCase{{{"УЧН", "7"}}, -1}}) {
    TLxBase card;
    for (const auto &[k, v] : c.Items)
      card.FieldSet(k, v);
    Form->LoadFields(card);
    EXPECT_EQ(Signer(), c.Signer) << c.Items.size();
  }
  TLxBase card;
  card.FieldSet("УЧН", "2");
  Form->LoadFields(card);
  // Saved into the same card that still holds "УЧН", since on a fresh card a count of 0 would
  // prove nothing about removal. Index 2 comes back as "Upoln" = "3".
  Form->SaveFields(card);
  EXPECT_EQ(card.FieldGet("Upoln", ""), "3");
  EXPECT_EQ(card.FieldCount("УЧН"), 0);
}

// The window opens in a control of its own, and Tab never stops on the scroll areas around the
// title page's fields and a table page's cells.
TEST_F(FssReportWindow, NoScrollAreaTakesTheFocus) {
  TFssEdition edition = Edition;
  edition.Pages.push_back(
      {.Name = "TabSheetR1", .Caption = "Раздел 1", .Layout = edition.PageLayout});
  TFssReport window(TestHost(), edition, static_cast<TLxIni &>(*Record), Values);
  // Makes sure the added page really has its scroll area; without one the empty list expected
  // below would say nothing about table pages.
  ASSERT_NE(window.findChild<QWidget *>(QStringLiteral("ScrollBoxR1")), nullptr);
  // The starting entry makes the final comparison fail if the scripted step never runs.
  std::vector<std::string> stops = {"not opened"};
  TScriptedUser::Get().In("FormMain").Then([&stops](QDialog *d) {
    stops = ScrollFocusStops(d);
    d->done(mrCancel);
  });
  UiModalShow(&window);
  EXPECT_EQ(stops, std::vector<std::string>{});
}

TEST_F(FssReportWindow, NoteBesideThePreviousPeriodTick) {
  auto *note = Form->findChild<QLabel *>(QStringLiteral("LabelBefOK"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(QtToCp(note->text()), Edition.BefOKNote);
}

// An error inside a button's work is told, and the button comes back for the next try; the
// window's values stay.
TEST_F(FssReportWindow, ButtonBackAfterAnErrorInItsWork) {
  TFssEdition edition = Edition;
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not fit a handler returning bool.
  edition.Check = [](TFssReport &, bool) -> bool { throw std::runtime_error("нет памяти"); };
  edition.Import = [](TFssReport &) { throw std::runtime_error("нет памяти"); };
  TFssReport window(TestHost(), edition, static_cast<TLxIni &>(*Record), Values);
  for (const char *button : {"BitBtnCheck", "BitBtnImport"}) {
    TScriptedUser &user = TScriptedUser::Get();
    user.Reset();
    std::string text;
    // Queued before the click because the box is modal: the step reads its text and closes it,
    // letting the click return.
    user.In("Внимание!").Then([&text](QDialog *d) {
      text = BoxFacts(d).Text;
      d->done(mrOK);
    });
    EXPECT_NO_THROW(ClickButton(&window, button)) << button;
    // No step left over means the box did appear. The text must then carry both the general notice
    // and the exception's own message.
    EXPECT_EQ(user.Pending(), 0u) << button;
    EXPECT_NE(text.find("выполнение прервано ошибкой!"), std::string::npos) << text;
    EXPECT_NE(text.find("нет памяти"), std::string::npos) << text;
    EXPECT_TRUE(window.findChild<QWidget *>(CpToQt(button))->isEnabled()) << button;
  }
}

} // namespace
} // namespace fss
