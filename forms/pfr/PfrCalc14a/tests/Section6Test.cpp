// The 2014 calculation's section 6 over the family's pack window: the card list without the
// dismissed mark, the "Сервис" menu with the copy only, the pack file of each pack type held
// byte for byte against its golden file, and the 6.1 block without the dismissal row.
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc14a/Run.h"
#include "forms/pfr/PfrCalc14a/Section6_14a.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/CrimImport.h"
#include "forms/pfr/common/section6/CrimXml.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace pfrcalc14a::test {
namespace {

using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

// Two persons of the fourth quarter of 2014: the first with two categories (sums in month 1
// of the first, month 3 of the second), a period of service over the whole year clipped to
// the quarter, two correction rows and an additional-tariff row; the second with a period
// without its end.
const std::vector<TCardItems> Cards = {
    {{"ТБН", "7"},
     {"ФАМ", "Иванов"},
     {"ИМЯ", "Иван"},
     {"ОТЧ", "Иванович"},
     {"СНИЛС", "112-233-445 95"},
     {"Ъув", "1"},
     {"НАЧ", "6600"},
     {"КАТ", "НР"},
     {"КАТ", "ООИ"},
     {"УВп", "270000"},
     {"УБп", "270000"},
     {"УВ1", "30000"},
     {"УВ1", "0"},
     {"УБ1", "30000"},
     {"УБ1", "0"},
     {"УВ3", "0"},
     {"УВ3", "15000.5"},
     {"УБ3", "0"},
     {"УБ3", "15000.5"},
     {"С1", "20140101"},
     {"С2", "20141231"},
     {"коГ", "2013"},
     {"коП", "4"},
     {"коУ", "100"},
     {"коС", "60"},
     {"коН", "40"},
     {"коГ", "2014"},
     {"коП", "1"},
     {"коУ", "50.5"},
     {"коС", "50.5"},
     {"коН", "0"},
     {"Дк", "1"},
     {"Д12", "500"}},
    {{"ТБН", "8"},
     {"ФАМ", "Орлова"},
     {"ИМЯ", "Вера"},
     {"ОТЧ", "Петровна"},
     {"СНИЛС", "555-666-777 50"},
     {"НАЧ", "1100"},
     {"КАТ", "НР"},
     {"УВ2", "5000"},
     {"УБ2", "5000"},
     {"С1", "20141015"}},
};

class Section6_14aTest : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  TSection6_14a Edition{Base};

  Section6_14aTest() {
    Base.XmlProgram = LegacyProgram;
    Base.XmlVersion = LegacyVersion;
    Base.Values.ReportYearSet("2014");
    Base.Values.ReportPeriodSet("12");
    Base.Values.ReportRegNumber = "087-001-000123";
    Base.Values.ReportINN = "7701234560";
    Base.Values.ReportKPP = "770101001";
    Base.Values.ReportFirmName = "ООО \"Рога & Копыта\"";
    Base.Values.ReportNameShort = "Рога & Копыта";
    Base.Values.ReportDate = "20141230";
    pfr::test::CardsWrite(Edition.PackFile("7"), Cards);
    Use.FileNameSet(Edition.PackFile("7"));
  }
  static pfr::TCrimContext Context(int32_t Type, const std::string &Year,
                                   const std::string &Period) {
    pfr::TCrimContext c;
    c.InfoType = Type;
    c.PackYear = Year;
    c.PackPeriod = Period;
    c.PackNumber = "7";
    pfr::QuarterDatesOf(Year, Period, c.QuarterStart, c.QuarterEnd);
    if (Type == 1 || Type == 2)
      c.CorrRegNumber = "087-002-000456";
    return c;
  }
  // The pack window over the cards of a pack of Type.
  std::unique_ptr<pfr::TFormCrim> Window(const pfr::TSection6Edition &For, int32_t Type,
                                         const std::string &Year, const std::string &Period) {
    auto w = std::make_unique<pfr::TFormCrim>(const_cast<pfr::TSection6Edition &>(For));
    static_cast<pfr::TCrimContext &>(*w->View->Use) = Context(Type, Year, Period);
    w->View->Use->FileNameSet(Edition.PackFile("7"));
    w->View->ColumnsDefine();
    EXPECT_TRUE(w->ListPrepare());
    return w;
  }
  static std::vector<std::string> Headers(TLxColLi &List) {
    std::vector<std::string> h;
    for (TLxColLiItem *c = List.Columns.Next; c; c = c->Next)
      if (!c->HeaderText.empty())
        h.push_back(c->HeaderText);
    return h;
  }
  static std::vector<std::string> ServiceMenu(pfr::TFormCrim &W) {
    std::vector<std::string> items;
    for (QAction *menu : W.MainMenu->actions())
      if (QtToCp(menu->text()) == "Сервис")
        for (QAction *a : menu->menu()->actions())
          items.push_back(QtToCp(a->text()));
    return items;
  }
  const std::string FileName =
      "PFR-700-Y-2014-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000.XML";
  pfr::TCrimUse Use;
};

// The 2014 registers' restore offers the saved packs by their card files, as the shared
// registers do.
TEST_F(Section6_14aTest, TheRestoreOffersTheSavedPacksCardFiles) {
  OsFolderCreate(pfrlegacy::PackSaveFolder(Edition));
  pfr::TFormIhod ihod(Edition);
  QStringList filters;
  User().In("OpenDialog1").Then([&filters](QDialog *d) {
    filters = qobject_cast<QFileDialog *>(d)->nameFilters();
    d->reject();
  });
  ihod.PackRestoreRun();
  EXPECT_EQ(filters, QStringList{QStringLiteral("(*s.LXB) Пачки (*s.LXB)")})
      << QtToCp(filters.join(QStringLiteral("|")));
}

// 2014: without the address directory the pack window is never shown; the periods module it
// had loaded is let go again.
TEST_F(Section6_14aTest, Calc2014WithoutTheAddressModuleThePackWindowNeverShows) {
  // The periods module where the tree has it; the address directory nowhere.
  Base.Periods->CandidatesSysAdd(Base.Head.PathSysDll, Base.Head.PathApplication,
                                 "ServicePeriods08a.dll");
  Base.Head.PathSysDll = Edition.PathJob() + "none/";
  Base.Head.PathApplication = Edition.PathJob() + "none/app/";
  pfr::TFormCrim w(Edition);
  static_cast<pfr::TCrimContext &>(*w.View->Use) = Context(0, "2014", "12");
  w.View->Use->FileNameSet(Edition.PackFile("7"));
  std::string box;
  User().In("Внимание!").Then([&](QDialog *d) {
    box = pfr::test::BoxText(d);
    d->done(mrCancel);
  });
  EXPECT_FALSE(w.ExecuteEdit(true, true, true));
  EXPECT_NE(box.find("Необходим модуль \"AddrDir08a.dll\"."), std::string::npos) << box;
  EXPECT_EQ(Base.Address->LoadCount(), 0);
  EXPECT_EQ(Base.Periods->LoadCount(), 0);
}

TEST_F(Section6_14aTest, TheListHasNoDismissedColumnAndTheServiceMenuOnlyTheCopy) {
  const std::vector<std::string> initial = {"N",          "Фамилия",  "Имя",  "Отчество",
                                            "СНИЛС",      "Сумма",    "База", "Договор",
                                            "Превышение", "Начислено"};
  std::vector<std::string> corrective = initial;
  corrective.insert(corrective.end(), {"Прежнее", "Доначислено"});
  const std::string copy = "Скопировать \"текущие\" начисления в \"предыдущие\"";
  // The rows as the 2015 calculation takes them, beside the 2014 ones.
  pfr::TSection6Table family = pfr::test::Table2015;
  family.CrimFields = pfr::CrimFields2014();
  pfr::TSection6Edition withMark(Base, family);
  const struct {
    const pfr::TSection6Edition &For;
    int32_t Type;
    std::vector<std::string> Columns;
    size_t MenuItems;
  } cases[] = {
      {Edition, 0, initial, 1},
      {Edition, 1, corrective, 1},
      {Edition, 2, corrective, 1},
      {withMark, 0,
       [&] {
         auto c = initial;
         c.push_back("Уволен");
         return c;
       }(),
       3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Type);
    auto w = Window(c.For, c.Type, "2014", "12");
    EXPECT_EQ(Headers(*w->View), c.Columns);
    const std::vector<std::string> menu = ServiceMenu(*w);
    ASSERT_EQ(menu.size(), c.MenuItems);
    EXPECT_EQ(menu.front(), copy);
    EXPECT_EQ(w->MenuServSave == nullptr, c.MenuItems == 1);
    // The card count stands right-aligned under "N" in 2014, as the sums do.
    for (TLxColLiItem *col = w->View->Columns.Next; col; col = col->Next)
      if (col->HeaderText == "N") {
        EXPECT_EQ(col->TotalAlign, &c.For == &Edition ? TLxAlign::Right : TLxAlign::Center);
      }
    // The footer positions that the registers read stay where they are.
    EXPECT_EQ(w->Total(pfr::CrimTotalCount), "2");
    EXPECT_EQ(w->Total(pfr::CrimTotalAccrued), "7700.00");
  }
}

// The 2014 pack window's "Файл" menu holds its choose command and "Выход" with nothing between
// them.
TEST_F(Section6_14aTest, The2014PackWindowsFileMenuHoldsDaAndExitAlone) {
  auto w = Window(Edition, 0, "2014", "12");
  std::vector<std::string> seen;
  for (QAction *a : w->MenuFile->actions())
    seen.push_back(a->isSeparator() ? "-" : QtToCp(a->text()));
  EXPECT_EQ(seen, (std::vector<std::string>{"Выбрать сведения", "Выход"}));
}

// The 2014 pack window's card buttons read as their form gives them, without access keys.
TEST_F(Section6_14aTest, ThePackWindowsCardButtonsOf2014CarryNoAccessKeys) {
  auto w = Window(Edition, 0, "2014", "12");
  std::vector<std::string> captions;
  for (QPushButton *b : {w->BitBtnAdd, w->BitBtnEdit, w->BitBtnDel, w->BitBtnUnlock})
    captions.push_back(QtToCp(b->text()));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Добавить", "Исправить", "Удалить", "Разблокировать"}));
}

// The tool bar keeps the captions its form gives it; the card file's words ("сведения") reach
// its buttons as hints, the menus' items as captions too.
TEST_F(Section6_14aTest, ThePackWindowsToolButtonsOf2014KeepTheirCaptionsUnderTheWordsHints) {
  auto w = Window(Edition, 0, "2014", "12");
  w->View->RowSelect(0);
  w->ButtonsRefresh(0, true);
  const struct {
    TLxListCommand &Command;
    const char *Caption, *Hint;
  } commands[] = {{w->CmdAdd, "Добавить карточку", "Добавить сведения"},
                  {w->CmdEdit, "Исправить карточку", "Исправить сведения"},
                  {w->CmdDel, "Удалить карточку", "Удалить сведения"},
                  {w->CmdUnlock, "Разблокировать карточку", "Разрешить доступ к сведениям"}};
  for (const auto &c : commands) {
    auto *tool = qobject_cast<QToolButton *>(w->ToolBar->widgetForAction(c.Command.Tool));
    ASSERT_TRUE(tool) << c.Caption;
    EXPECT_EQ(QtToCp(tool->text()), c.Caption);
    EXPECT_EQ(QtToCp(tool->toolTip()), c.Hint);
    EXPECT_EQ(QtToCp(c.Command.Menu->text()), c.Hint);
    EXPECT_EQ(QtToCp(c.Command.Popup->text()), c.Hint);
  }
}

TEST_F(Section6_14aTest, PackFilesEqualTheirGoldenFiles) {
  const struct {
    int32_t Type;
    const char *Year, *Period, *Golden;
  } cases[] = {
      {0, "2014", "12", "initial/"},
      {1, "2014", "03", "corrective/"},
      {2, "2014", "03", "cancelling/"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    pfr::TCrimXml window(Edition, Context(c.Type, c.Year, c.Period));
    window.LineCount = 2;
    window.TotalBase = "50000.5";
    window.TotalAccrued = "7700";
    window.CardRead = [this](int Line, TLxBInfo &Card) {
      return Use.CardGet(0, StrOfInt(Line + 1), Card);
    };
    User().In("CrimXml").Then([](QDialog *d) {
      ASSERT_TRUE(EFFileBuiltWait(static_cast<TFormEFFile *>(d)));
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_EQ(window.ModalShow(), mrCancel);
    EXPECT_EQ(window.BuildState(), TFormEFFile::TBuild::Done);
    window.SaveDialogInit();
    EXPECT_EQ(window.SaveDialog1.FileName, FileName);
    ASSERT_TRUE(window.FileSaveQuiet());
    const std::string file = Edition.PathJob() + FileName;
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
    EXPECT_EQ(FileBytes(file), FileBytes(SourceFolder() + "/forms/pfr/PfrCalc14a/tests/data/" +
                                         c.Golden + FileName));
    const std::string text = FileBytes(file);
    EXPECT_EQ(text.find("СведенияОбУвольнении"), std::string::npos);
    EXPECT_EQ(text.find("xmlns"), std::string::npos);
  }
}

// "Пе&чать" of an initial pack: two pages a card, the line codes of both categories, the
// clipped period, 6.1 without the dismissal row and 6.6 under its two 2014 caption rows.
TEST_F(Section6_14aTest, ThePrintHasNoDismissalRowAndThe2014CorrectionHead) {
  auto w = Window(Edition, 0, "2014", "12");
  w->BButtonRTF->click();
  const std::string file = Edition.PathJob() + "00007_R6.rtf";
  EXPECT_EQ(Base.Viewer.Shown(), file + "\n");
  const std::string rtf = FileBytes(file), text = TOffice::Text(file);
  const auto count = [](const std::string &Text, const std::string &Part) {
    size_t n = 0;
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(rtf, "\\page "), 3u);
  EXPECT_EQ(TOffice::Sheets(file), 4);
  const struct {
    const char *Part;
    size_t Times;
  } parts[] = {
      {"Сведения об увольнении", 0},
      {"за периоды 2010 - 2013 гг.", 0},
      {"Суммы перерасчета", 0},
      {"Сумма доначисленных страховых взносов (руб. коп.)", 2},
      {"на обязательное пенсионное страхование с 2014 г.", 2},
      {"на страховую часть", 2},
      {"на накопительную часть", 2},
      {"01.10.2014", 1},
      {"15.10.2014", 1},
      {"31.12.2014", 2},
      // The 2014 form's words of 6.4, 6.7 and 6.8.
      {"(руб. коп)", 4},
      {"(руб. коп.)", 2},
      {"указанных в частях 1, 2 и 2.1 статьи 58.3 Федерального закона от 24 июля 2009 г. "
       "N212-ФЗ",
       2},
      {"указанных в подпункте 1 пункта 1 статьи 27 Федерального закона от 17 декабря 2001 г. "
       "N173-ФЗ",
       2},
      {"указанных в подпунктах 2-18 пункта 1 статьи 27", 2},
      {"Территориальные условия  (код)", 2},
  };
  for (const auto &p : parts)
    EXPECT_EQ(count(text, p.Part), p.Times) << p.Part;
  // 6.3's rows stand apart: an empty 6-point line after the type boxes and after the period.
  size_t at = rtf.find("6.3. Тип корректировки сведений");
  for (const char *row : {"- отменяющая", "Календарный год"}) {
    at = rtf.find(row, at);
    ASSERT_NE(at, std::string::npos) << row;
    const size_t end = rtf.find("\\row", at), next = rtf.find("\\trowd", end);
    EXPECT_NE(rtf.substr(end, next - end).find("\\fs12 \\par }"), std::string::npos) << row;
  }
  const std::vector<std::string> lines = OfficeLines(text);
  for (const char *code : {"400", "401", "402", "403", "410", "411", "412", "413"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), code), lines.end()) << code;
}

// The 2014 forms against the family's: 6.6 closes with the page's two empty lines, its number
// row as tall as its heads; the 6.8 heads stand at their text's height, their letters escaped.
TEST_F(Section6_14aTest, The2014FormsClose66AndHead68AsTheirForm) {
  pfr::TSection6Table family = pfr::test::Table2015;
  family.CrimFields = pfr::CrimFields2014();
  family.Dismissed = false;
  pfr::TSection6Edition familyEdition(Base, family);
  // The row definition before a text, from the title of its block on.
  const auto rowOf = [](const std::string &Rtf, const std::string &Title, const std::string &Cell) {
    const size_t at = Rtf.find(Cell, Rtf.find(Title));
    const size_t row = Rtf.rfind("\\trowd", at);
    return Rtf.substr(row, Rtf.find("\\trleft", row) - row);
  };
  const struct {
    const pfr::TSection6Edition &For;
    const char *Numbers66, *Head68;
    size_t ParsAfter66; // the page foot's own empty line included
    bool Hex;
  } cases[] = {
      {Edition, "\\trrh284", "\\trrh0", 3, true},
      {familyEdition, "\\trrh0", "\\trrh284", 4, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.ParsAfter66);
    auto w = Window(c.For, 0, "2014", "12");
    w->BButtonRTF->click();
    const std::string file = Edition.PathJob() + "00007_R6.rtf";
    const std::string rtf = FileBytes(file);
    EXPECT_NE(rowOf(rtf, "6.6. Информация", "{\\fs12 1\\cell }").find(c.Numbers66),
              std::string::npos);
    const size_t total = rtf.find("\\row }", rtf.find("Итого"));
    const std::string tail = rtf.substr(total, rtf.find("Достоверность", total) - total);
    size_t pars = 0;
    for (size_t at = tail.find("\\fs12 \\par }"); at != std::string::npos;
         at = tail.find("\\fs12 \\par }", at + 1))
      ++pars;
    EXPECT_EQ(pars, c.ParsAfter66);
    const std::string head = c.Hex ? "\\'b9 \\'ef/\\'ef" : "№ п/п";
    EXPECT_NE(rowOf(rtf, "6.8. Период работы", head).find(c.Head68), std::string::npos);
    EXPECT_EQ(rtf.find("Начало периода с (дд.мм.гггг)") == std::string::npos, c.Hex);
    EXPECT_EQ(rtf.find("Конец периода") == std::string::npos, c.Hex);
    // What the sheets show stays the same.
    const std::string text = TOffice::Text(file);
    for (const char *head68 : {"№ п/п", "Начало периода с (дд.мм.гггг)", "Условия досрочного"})
      EXPECT_NE(text.find(head68), std::string::npos) << head68;
  }
}

// A 2014 print that cannot be made has its failure box alone: nothing is waited for behind it.
TEST_F(Section6_14aTest, A2014PrintThatCannotBeMadeShowsNoWaitBehindItsBox) {
  for (const char *ending : {"_R6.rtf", "Ved.rtf"}) {
    SCOPED_TRACE(ending);
    const std::string file = Edition.PathJob() + "00007" + ending;
    ASSERT_TRUE(OsFolderCreate(file));
    auto w = Window(Edition, 0, "2014", "12");
    std::string box;
    QString progress = QStringLiteral("unseen");
    User().In("Внимание!").Then([&box, &progress, &w](QDialog *d) {
      box = pfr::test::BoxText(d);
      progress = w->LabelProgress->text();
      d->done(mrCancel);
    });
    (std::string(ending) == "Ved.rtf" ? w->BitBtnPrnVed : w->BButtonRTF)->click();
    EXPECT_EQ(box.rfind("\rОшибка создания файла:\r" + file, 0), 0u) << box;
    EXPECT_TRUE(progress.isEmpty());
  }
}

// "В&едомость" of a 2014 pack prints the 2014 statement: its head with the Japanese faces, its
// styles and its view scale, each person's row ended in its 7-point group and free to run on,
// the title ending with the organisation's name, the category sums as tabbed lines starting from
// the first card's texts.
TEST_F(Section6_14aTest, TheStatementButtonPrintsThe2014Statement) {
  auto w = Window(Edition, 0, "2014", "12");
  w->BitBtnPrnVed->click();
  const std::string file = Edition.PathJob() + "00007Ved.rtf";
  EXPECT_EQ(Base.Viewer.Shown(), file + "\n");
  const std::string rtf = FileBytes(file);
  for (const char *piece :
       {"{\\f11\\froman\\fcharset128\\fprq1{\\*\\panose 02020609040205080304}MS Mincho",
        "{\\f77\\fmodern\\fcharset163\\fprq1 Courier New (Vietnamese);}", "heading 3;}",
        "\\landscape", "\\viewscale148"})
    EXPECT_NE(rtf.find(piece), std::string::npos) << piece;
  // Each person's row ends in a right-aligned 7-point group.
  int rows = 0;
  for (size_t at = rtf.find("\\tx1560"); at != std::string::npos;
       at = rtf.find("\\tx1560", at + 1), ++rows) {
    const size_t end = rtf.find("\\row }", at), par = rtf.rfind("\\pard", end);
    const std::string group = rtf.substr(par, end - par);
    EXPECT_NE(group.find("\\qr "), std::string::npos) << group;
    EXPECT_TRUE(group.ends_with("{\\fs14 ")) << group;
  }
  EXPECT_EQ(rows, 2);
  // The person rows take the head's plain definition: no row is held to one sheet.
  EXPECT_EQ(rtf.find("\\trkeep"), std::string::npos);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(file));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Количество"), 0);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string &L) { return L.rfind("Всего\t\t", 0) == 0; }),
            lines.end());
  // Each category's sums from its first group's texts as stored: НР of both cards adds the
  // second's to the first's, ООИ met once keeps its empty and its "15000.5".
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"НР", "Пред.\t\t270000\t\t270000\t\t0\t\t0\t\t1",
            "1 месяц\t\t30000\t\t30000\t\t0\t\t0\t\t1", "2 месяц\t\t5000\t\t5000\t\t0\t\t0\t\t1",
            "3 месяц\t\t0\t\t0\t\t0\t\t0\t\t0", "Всего\t\t305000\t\t305000\t\t0\t\t0", "ООИ",
            "Пред.\t\t\t\t\t\t\t\t\t\t0", "1 месяц\t\t0\t\t0\t\t\t\t\t\t0",
            "2 месяц\t\t\t\t\t\t\t\t\t\t0", "3 месяц\t\t15000.5\t\t15000.5\t\t\t\t\t\t1",
            "Всего\t\t15000.5\t\t15000.5\t\t0\t\t0"}}),
      "");
}

// The 2014 statement's title: a cancelling pack's corrected period in its bracket, and the
// organisation's name as the title page's field holds it, its blanks kept.
TEST_F(Section6_14aTest, TheStatementTitleNamesTheCorrectedPeriodAndTheNameAsTyped) {
  Base.Values.ReportFirmName = "  ООО Рога  ";
  auto w = Window(Edition, 2, "2013", "6");
  w->BitBtnPrnVed->click();
  const std::string rtf = FileBytes(Edition.PathJob() + "00007Ved.rtf");
  EXPECT_NE(rtf.find("{\\f1\\fs20 Ведомость отчетного периода: {\\b 2014.12} по пачке: {\\b "
                     "00007} (Отменяющие за период: {\\b 2013.06})\\par {\\b\\ul   ООО Рога  }"
                     "\\par }"),
            std::string::npos);
}

// The 2014 statement counts a person in a month whose payment is not zero as its text writes it
// with its own decimals: "0.001" counts, "-0.000" and "x" do not.
TEST_F(Section6_14aTest, TheStatementOf2014CountsAMonthByItsOwnDecimals) {
  std::vector<TCardItems> cards = Cards;
  cards.push_back({{"ФАМ", "Лесков"},
                   {"КАТ", "ВЖНР"},
                   {"УВп", "0.001"},
                   {"УВ1", "-0.000"},
                   {"УВ2", "x"},
                   {"УВ3", "5"}});
  pfr::test::CardsWrite(Edition.PackFile("7"), cards);
  auto w = Window(Edition, 0, "2014", "12");
  w->BitBtnPrnVed->click();
  const std::vector<std::string> lines =
      OfficeLines(TOffice::Text(Edition.PathJob() + "00007Ved.rtf"));
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"ВЖНР", "Пред.\t\t0.001\t\t\t\t\t\t\t\t1", "1 месяц\t\t-0.000\t\t\t\t\t\t\t\t0",
                   "2 месяц\t\tx\t\t\t\t\t\t\t\t0", "3 месяц\t\t5\t\t\t\t\t\t\t\t1"}}),
      "");
}

// The 2014 statement groups the categories by their codes as stored: " НР" (its card listed
// first) is a block of its own beside "НР".
TEST_F(Section6_14aTest, TheStatementOf2014GroupsCategoriesAsStored) {
  std::vector<TCardItems> cards = Cards;
  cards.push_back({{"ФАМ", "Лесков"}, {"КАТ", " НР"}, {"УВ1", "5"}});
  pfr::test::CardsWrite(Edition.PackFile("7"), cards);
  auto w = Window(Edition, 0, "2014", "12");
  w->BitBtnPrnVed->click();
  const std::string rtf = FileBytes(Edition.PathJob() + "00007Ved.rtf");
  std::vector<std::string> codes;
  const std::string mark = "\\b\\fs16 \\par ";
  for (size_t at = rtf.find(mark); at != std::string::npos; at = rtf.find(mark, at + 1)) {
    const size_t from = at + mark.size();
    codes.push_back(rtf.substr(from, rtf.find("\\par", from) - from));
  }
  EXPECT_EQ(codes, (std::vector<std::string>{" НР", "НР", "ООИ"}));
}

// The clean-up of 2014 against the family's: a row whose quarter is zero goes with its
// category and earlier sums (also when the card has another row with sums, also when it is
// the card's only row); the family removes only rows without any sum, and only beside a row
// with sums. A card without quarter sums and service goes in both, whatever its earlier sums.
// The question and the log lines are the edition's; "След. период" and "Импорт" log nothing in
// 2014.
TEST_F(Section6_14aTest, TheCleanUpRemovesTheRowsOfAZeroQuarter) {
  const std::vector<TCardItems> cards = {
      {{"ФАМ", "Иванов"},
       {"КАТ", "НР"},
       {"КАТ", "ООИ"},
       {"УВп", "100"},
       {"УВп", "0"},
       {"УВ1", "0"},
       {"УВ1", "50"}},
      {{"ФАМ", "Орлова"}, {"КАТ", "НР"}, {"УВ1", "0"}, {"С1", "20141001"}},
      {{"ФАМ", "Сидоров"}, {"КАТ", "НР"}, {"УВп", "500"}},
  };
  pfr::TSection6Table family = pfr::test::Table2015;
  family.CrimFields = pfr::CrimFields2014();
  pfr::TSection6Edition familyEdition(Base, family);
  const struct {
    const pfr::TSection6Edition &For;
    const char *Question, *LogDone;
    std::vector<std::vector<std::string>> Categories;
    bool PassesLogged;
  } cases[] = {
      {Edition,
       "\rОчистить картотеку от нулевых записей?\r\rБудут удалены карточки:\r",
       " Действие \"Очистить\" завершено",
       {{"ООИ"}, {}},
       false},
      {familyEdition,
       "\rОчистить картотеку от нулевых записей?\r\rБудут удалены нулевые строки",
       " Команда \"Очистить\" завершена",
       {{"НР", "ООИ"}, {"НР"}},
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.LogDone);
    ASSERT_TRUE(OsFileDelete(Edition.PackFile("7")));
    pfr::test::CardsWrite(Edition.PackFile("7"), cards);
    const std::string folder = Base.Folder.Path() + "Log" + StrOfInt(c.PassesLogged) + "/";
    OsFolderCreate(folder);
    LogFileDefine(folder, "T: ", 0, 0);
    LogFileEnable();
    auto w = Window(c.For, 0, "2014", "12");
    std::string question;
    User().In("Внимание").Then([&question](QDialog *d) {
      question = pfrlegacy::test::BoxText(d);
      d->done(mrOK);
    });
    w->BitBtnZapClick();
    User().In("Внимание").Then([](QDialog *d) { d->done(mrCancel); });
    w->CardPassClick(pfr::TCardPass::NextPeriod);
    // Without the reference books the import ends at their missing module's box.
    Base.Books.reset();
    User().In("Внимание!").Then([](QDialog *d) { d->done(mrCancel); });
    w->BitBtnImport->click();
    LogFileDisable();
    w.reset();
    EXPECT_EQ(question.rfind(c.Question, 0), 0u) << question;
    std::string log;
    for (const std::string &name : OsFolderList(folder, false, true))
      log += FileBytes(folder + name);
    EXPECT_NE(log.find(c.LogDone), std::string::npos) << log;
    EXPECT_EQ(log.find("След. период") != std::string::npos, c.PassesLogged) << log;
    EXPECT_EQ(log.find("Комадна \"Импорт\"") != std::string::npos, c.PassesLogged) << log;
    std::vector<std::string> codes;
    TForeignBase(Edition.PackFile("7")).ForEach([&codes](TLxBase &b) {
      codes.push_back(b.FieldGet("К", ""));
      return true;
    });
    std::vector<std::vector<std::string>> categories;
    for (const std::string &code : codes)
      categories.push_back(FixtureCardItems(Edition.PackFile("7"), code, "КАТ"));
    EXPECT_EQ(categories, c.Categories);
  }
}

// A person whose personnel card cannot be read is passed over by the 2014 import; the family's
// rule stops there with a box naming the person and leaves the later persons out.
TEST_F(Section6_14aTest, TheImportPassesOverAPersonWhoseCardCannotBeRead) {
  const auto person = [](const char *Code, const char *Fam, const char *Snils) {
    return TFixtureItems{{"К", Code},        {"ФН", Code},    {"ФФ", Fam},        {"ФИ", "ИВАН"},
                         {"ФО", "ИВАНОВИЧ"}, {"ФПФН", Snils}, {"С1", "20140101"}, {"С2", " "}};
  };
  const std::map<std::string, TFixtureItems> people = {
      {"1", person("1", "ПЕТРОВ", "112-233-445 95")},
      {"3", person("3", "СИДОРОВ", "555-666-777 50")}};
  const struct {
    bool Edition2014;
    bool Result;
    std::vector<std::string> Names, Boxes;
  } cases[] = {
      {true, true, {"ПЕТРОВ", "СИДОРОВ"}, {}},
      {false, false, {"ПЕТРОВ"}, {"Импорт сведений ПРЕРВАН!"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Edition2014);
    QWidget panel;
    QLabel progress;
    pfr::TCrimView view(&panel, Edition);
    pfr::TCrimUse &use = *view.Use;
    use.FileNameSet(Edition.PackFile("9"));
    OsFileDelete(use.FileName());
    pfr::test::CardsWrite(use.FileName(), {});
    static_cast<pfr::TCrimContext &>(use) = Context(0, "2014", "12");
    use.PackNumber = "9";
    view.ColumnsDefine();
    const pfr::TCrimImport import = {view,
                                     *view.CrimJob,
                                     use,
                                     Base.Globals(),
                                     Base.Folder.Path() + "none/DedUzav.LXB",
                                     &progress,
                                     [&people](const std::string &Code, TLxBInfo &Card) {
                                       const auto at = people.find(Code);
                                       if (at == people.end())
                                         return false;
                                       for (const auto &[key, value] : at->second)
                                         Card.FieldSet(key, value);
                                       return true;
                                     }};
    std::vector<std::string> boxes;
    User().In("Внимание!").Then([&boxes](QDialog *d) {
      boxes.push_back(pfrlegacy::test::BoxText(d));
      d->done(mrOK);
    });
    const bool result = pfr::CrimCategoryImportRun(import, {"1", "2", "3"}, "НР",
                                                   c.Edition2014 ? pfr::CrimCategoryRulesOf(Edition)
                                                                 : pfr::TCrimCategoryRules{});
    EXPECT_EQ(result, c.Result);
    std::vector<std::string> names;
    TForeignBase(use.FileName()).ForEach([&names](TLxBase &b) {
      names.push_back(b.FieldGet("ФАМ", ""));
      return true;
    });
    EXPECT_EQ(names, c.Names);
    ASSERT_EQ(boxes.size(), c.Boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
      EXPECT_NE(boxes[i].find(c.Boxes[i]), std::string::npos) << boxes[i];
    if (c.Boxes.empty())
      User().Reset();
  }
}

// Without the reference books the category import of a 2014 pack says that the module is
// missing, also when its wrapper was never made, and opens no persons window.
TEST_F(Section6_14aTest, TheCategoryImportWithoutTheBooksSaysSo) {
  for (const bool made : {true, false}) {
    SCOPED_TRACE(made);
    if (made)
      Base.BooksLoad(false);
    else
      Base.Books.reset();
    QWidget panel;
    pfr::TCrimView view(&panel, Edition);
    pfr::TCrimUse &use = *view.Use;
    use.FileNameSet(Edition.PackFile("7"));
    static_cast<pfr::TCrimContext &>(use) = Context(0, "2014", "12");
    view.ColumnsDefine();
    const pfr::TCrimImport import = {view, *view.CrimJob, use, Base.Globals(), "", nullptr, {}};
    std::string shown;
    User().In("Внимание!").Then([&shown](QDialog *d) {
      shown = pfrlegacy::test::BoxText(d);
      d->done(mrCancel);
    });
    pfr::CrimImportCommand(import, Edition, nullptr);
    EXPECT_NE(shown.find("RefBooks10a.dll"), std::string::npos) << shown;
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
}

// The 2014 card file: the family's dictionary without the dismissed mark, "сведения" by form,
// the title with the blank of a missing part, no count and no file for a pack never named.
TEST_F(Section6_14aTest, TheCardFileOf2014) {
  std::vector<std::string> keys, family;
  for (const pfrlegacy::TPackField &f : Edition.Table.CrimFields)
    keys.push_back(f.Key);
  for (const pfrlegacy::TPackField &f : pfr::CrimFields2015())
    if (std::string(f.Key) != "Ъув")
      family.push_back(f.Key);
  EXPECT_EQ(keys.size(), 55u);
  EXPECT_EQ(keys, family);
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "Ъув"), keys.end());
  EXPECT_EQ(keys.size() + 1, pfr::CrimFields2015().size());

  pfr::TCrimUse cards(Edition.Table.CrimFields);
  const struct {
    int32_t Form;
    const char *Word;
  } words[] = {{0, "сведения"},    {1, "сведений"},  {2, "сведениям"},  {3, "сведения"},
               {4, "сведениями"},  {5, "сведениях"}, {256, "сведения"}, {257, "сведений"},
               {261, "сведениях"}, {6, ""},          {-1, ""},          {262, ""}};
  for (const auto &w : words)
    EXPECT_EQ(cards.WordFormGet(0, w.Form), w.Word) << w.Form;

  const struct {
    std::vector<std::pair<const char *, const char *>> Items;
    const char *Title;
  } titles[] = {
      {{{"ТБН", "7"}, {"ФАМ", "Иванов"}, {"ИМЯ", "Иван"}, {"ОТЧ", "Иванович"}},
       "7 Иванов Иван Иванович"},
      {{{"ТБН", "7"}, {"ФАМ", "Иванов"}, {"ИМЯ", "Иван"}}, "7 Иванов Иван "},
      {{{"ФАМ", "Орлова"}, {"ИМЯ", "Вера"}, {"ОТЧ", "Петровна"}}, " Орлова Вера Петровна"},
      {{}, "   "},
  };
  for (const auto &t : titles) {
    TLxBInfo card;
    for (const auto &[key, value] : t.Items)
      card.FieldSet(key, value);
    EXPECT_EQ(cards.CardTitleGet(0, card), t.Title);
  }

  EXPECT_EQ(cards.CardCountGet(), 0) << "never named";
  cards.FileNameSet(Edition.PackFile("31"));
  EXPECT_EQ(cards.CardCountGet(), 0) << "named, never made";
  EXPECT_FALSE(OsFileExists(cards.FileName()));
  EXPECT_EQ(Use.CardCountGet(), 2);
}

// The 2014 pack check: duplicate insurance numbers, an empty 6.4 unless the pack cancels, and
// more than 200 cards stop it; a sound pack passes without a box.
TEST_F(Section6_14aTest, ThePackCheckOf2014) {
  const std::string stop = "\rОбнаружены ошибки!\rДействие прервано!\r";
  const auto many = [](int N) {
    std::vector<TCardItems> c;
    for (int i = 0; i < N; ++i)
      c.push_back({{"ТБН", StrOfInt(i + 1)}, {"СНИЛС", StrOfInt(i)}, {"КАТ", "НР"}});
    return c;
  };
  const std::vector<TCardItems> twins = {
      {{"ТБН", "1"}, {"ФАМ", "А"}, {"СНИЛС", "112-233-445 95"}, {"КАТ", "НР"}},
      {{"ТБН", "2"}, {"ФАМ", "Б"}, {"СНИЛС", "112-233-445 95"}, {"КАТ", "НР"}}};
  const std::vector<TCardItems> empty64 = {
      {{"ТБН", "7"}, {"ФАМ", "Пустов"}, {"СНИЛС", "112-233-445 95"}},
      {{"ТБН", "8"}, {"ФАМ", "Полнов"}, {"СНИЛС", "555-666-777 50"}, {"КАТ", "НР"}}};
  const struct {
    const char *Name;
    int32_t Type;
    std::vector<TCardItems> Cards;
    bool Passed;
    std::vector<std::string> Boxes; // each answered "Продолжить"
  } cases[] = {
      {"sound", 0, Cards, true, {}},
      {"twins",
       0,
       twins,
       false,
       {"\rОбнаружено совпадение страховых номеров!\r\r\"112-233-445 95\" \r(1) А  \r(2) Б  \r\r"
        "Для продолжения проверки нажмите \"Продолжить\",\rДля прекращения - "
        "\"Остановить\".\r",
        stop}},
      {"empty 6.4",
       0,
       empty64,
       false,
       {"\rРаздел 6.4 ПУСТ!\r\r\"112-233-445 95\" \r(7) Пустов  \r\rДля продолжения проверки "
        "нажмите \"Продолжить\",\rДля прекращения - \"Остановить\".\r",
        stop}},
      {"empty 6.4 corrective",
       1,
       empty64,
       false,
       {"\rРаздел 6.4 ПУСТ!\r\r\"112-233-445 95\" \r(7) Пустов  \r\rДля продолжения проверки "
        "нажмите \"Продолжить\",\rДля прекращения - \"Остановить\".\r",
        stop}},
      {"empty 6.4 cancelling", 2, empty64, true, {}},
      {"200 cards", 0, many(200), true, {}},
      {"201 cards",
       0,
       many(201),
       false,
       {"\rДокументов в пачке: 201\rПачка должна быть разделена на несколько!\r"
        "(Максимальное количество документов в пачке: 200)\r\rДля этого нужно завершить "
        "работу с пачкой\rи нажать кнопку \"по 200\".\r"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(OsFileDelete(Edition.PackFile("7")));
    pfr::test::CardsWrite(Edition.PackFile("7"), c.Cards);
    auto w = Window(Edition, c.Type, "2014", "03");
    std::vector<std::string> boxes;
    for (size_t i = 0; i < c.Boxes.size(); ++i)
      User().In("Внимание!").Then([&boxes](QDialog *d) {
        boxes.push_back(pfrlegacy::test::BoxText(d));
        d->done(mrOK);
      });
    EXPECT_EQ(w->PackCheck(), c.Passed);
    EXPECT_EQ(boxes, c.Boxes);
  }
}

// "След. период" of 2014: each row's quarter goes into its earlier sums with the decimals of
// the most precise part, a row without any sum getting "0"; the months are emptied, the
// accruals and corrections go, the periods of service stay.
TEST_F(Section6_14aTest, TheNextPeriodOf2014AddsEachRowsQuarterToItsEarlierSums) {
  ASSERT_TRUE(OsFileDelete(Edition.PackFile("7")));
  pfr::test::CardsWrite(Edition.PackFile("7"), {{{"ТБН", "1"},
                                                 {"КАТ", "НР"},
                                                 {"КАТ", "ООИ"},
                                                 {"УВп", "100"},
                                                 {"УВ1", "10.5"},
                                                 {"УВ2", ""},
                                                 {"УВ3", "1"},
                                                 {"Дк", "1"},
                                                 {"Д12", "2.25"},
                                                 {"НАЧ", "20.00"},
                                                 {"коГ", "2013"},
                                                 {"С1", "20140101"},
                                                 {"С2", "20140331"}}});
  auto w = Window(Edition, 0, "2014", "03");
  std::string question;
  User().In("Внимание").Then([&question](QDialog *d) {
    question = pfrlegacy::test::BoxText(d);
    d->done(mrOK);
  });
  w->BitBtnNext->click();
  w.reset();
  EXPECT_EQ(question.rfind("\rВыполнить подготовку пачки\rк следующему отчетному периоду?", 0), 0u);
  const std::string file = Edition.PackFile("7");
  const std::map<const char *, std::vector<std::string>> expected = {{"КАТ", {"НР", "ООИ"}},
                                                                     {"УВп", {"111.5", "0"}},
                                                                     {"УБп", {"0", "0"}},
                                                                     {"УВ1", {" ", " "}},
                                                                     {"УВ3", {" ", " "}},
                                                                     {"Д1п", {"2.25"}},
                                                                     {"Д12", {" "}},
                                                                     {"НАЧ", {}},
                                                                     {"коГ", {}},
                                                                     {"С1", {"20140101"}},
                                                                     {"С2", {"20140331"}}};
  for (const auto &[key, values] : expected)
    EXPECT_EQ(FixtureCardItems(file, "1", key), values) << key;
}

// "Нумерация" of 2014 reads its start as an integer, its sign included, and numbers the cards
// in the order the list shows them.
TEST_F(Section6_14aTest, TheRenumberingOf2014TakesItsStartWithItsSign) {
  for (const auto &[start, numbers] :
       {std::pair<const char *, std::vector<std::string>>{"+5", {"5", "6"}},
        {"-1", {"-1", "0"}},
        {"без цифр", {"0", "1"}}}) {
    SCOPED_TRACE(start);
    auto w = Window(Edition, 0, "2014", "12");
    w->EditRenum->setText(CpToQt(start));
    std::string question;
    User().In("Внимание").Then([&question](QDialog *d) {
      question = pfrlegacy::test::BoxText(d);
      d->done(mrOK);
    });
    User().In("Сообщение").Answer(mrOK);
    w->BitBtnRenum->click();
    w.reset();
    EXPECT_EQ(question, "\rВыполнить перенумерацию карточек с номера \"" + numbers[0] + "\"?\r");
    // Иванов before Орлова, as N sorts them.
    EXPECT_EQ(FixtureCardItems(Edition.PackFile("7"), "1", "ТБН"),
              std::vector<std::string>{numbers[0]});
    EXPECT_EQ(FixtureCardItems(Edition.PackFile("7"), "2", "ТБН"),
              std::vector<std::string>{numbers[1]});
  }
}

// A card open in another user's editor is left as it is by each 2014 pass, and the closing box
// names it.
TEST_F(Section6_14aTest, A2014PassLeavesAHeldCardAlone) {
  const TCardItems free = {{"ТБН", "1"},   {"ФАМ", "Свободный"}, {"КАТ", "НР"},
                           {"УВп", "100"}, {"УВ1", "10"},        {"С1", "20141001"}};
  TCardItems held = free;
  held[0] = {"ТБН", "2"};
  held[1] = {"ФАМ", "Занятый"};
  held.push_back({"И", "1"});
  const struct {
    pfr::TCardPass Pass;
    const char *Key, *Changed;
    bool DoneBox; // the copy says it is done before it names the held card
  } cases[] = {
      {pfr::TCardPass::NextPeriod, "УВп", "110", false},
      {pfr::TCardPass::StagErase, "С1", "", false},
      {pfr::TCardPass::PreviousZero, "УВп", "0.00", false},
      {pfr::TCardPass::ToPrevious, "УВп", "110", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Key + std::to_string(int(c.Pass)));
    ASSERT_TRUE(OsFileDelete(Edition.PackFile("7")));
    pfr::test::CardsWrite(Edition.PackFile("7"), {free, held});
    auto w = Window(Edition, 0, "2014", "03");
    std::string box;
    User().In("Внимание").Then([](QDialog *d) { d->done(mrOK); });
    if (c.DoneBox)
      User().In("Сообщение").Answer(mrOK);
    User().In("Внимание").Then([&box](QDialog *d) {
      box = pfrlegacy::test::BoxText(d);
      d->done(mrOK);
    });
    w->CardPassClick(c.Pass);
    w.reset();
    EXPECT_EQ(box, "\rКарточки, открытые для редактирования, не изменены:\r2 Занятый  \r");
    const auto first = FixtureCardItems(Edition.PackFile("7"), "1", c.Key);
    const auto second = FixtureCardItems(Edition.PackFile("7"), "2", c.Key);
    EXPECT_EQ(first.empty() ? std::string() : first[0], c.Changed);
    EXPECT_EQ(second, std::vector<std::string>{std::string(c.Key) == "С1" ? "20141001" : "100"});
  }
}

// The pack window as the user tabs through it: the start number before its "Нумерация"
// button, and "Выход" 8 pixels from the bottom panel's right edge with "Да" 4 pixels left of it.
TEST_F(Section6_14aTest, ThePackWindowTabsToTheStartNumberBeforeItsButton) {
  auto w = Window(Edition, 0, "2014", "12");
  w->show();
  QApplication::processEvents();
  const TWindowDump d = WindowDump(w.get());
  EXPECT_EQ(d.TabNext("BitBtnZap"), "EditRenum");
  EXPECT_EQ(d.TabNext("EditRenum"), "BitBtnRenum");
  EXPECT_EQ(d.TabNext("BitBtnRenum"), "BitBtnPrnVed");
  const TWidgetFacts *panel = d.Find("PanelResult"), *cancel = d.Find("BitBtnCancel"),
                     *ok = d.Find("BitBtnOK");
  ASSERT_TRUE(panel && cancel && ok);
  EXPECT_EQ(panel->Geometry.width() - cancel->Geometry.right() - 1, 8) << d.Text();
  EXPECT_EQ(cancel->Geometry.left() - ok->Geometry.right() - 1, 4) << d.Text();
}

} // namespace
} // namespace pfrcalc14a::test
