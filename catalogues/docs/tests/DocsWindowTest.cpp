// The register window: what its list shows under the caller's filters and what its commands
// offer, the folder of a deleted document, the copy of a document with the record files of
// its folder, and the whole road from the built module's Execute through the card window into
// the test form plug-in and back into the card file.
#include "catalogues/docs/Docs10a/DocsWindow.h"
#include "catalogues/common/CardRef.h"
#include "catalogues/common/CatPictures.h"
#include "catalogues/common/Groups.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/tests/DocsApp.h"
#include "framework/modules/DllDocs10a.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <memory>

using namespace docs10a;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Cards for the filters: code, name, year, period, status, folder, date, kind, organisation,
// groups.
TCardItems Doc(const std::string &Code, const std::string &Name, const std::string &Year,
               const std::string &Folder, const std::string &Date, const std::string &Kind,
               const std::string &Org, const std::string &Group = " ") {
  TCardItems items = {{"К", Code}, {"Н", Name},    {"ДГ", Year},           {"ДП", "1"},
                      {"ДС", "0"}, {"ДК", Folder}, {"КВ", "\\ \\" + Kind}, {"КФ", "\\ \\" + Org}};
  if (!Date.empty())
    items.emplace_back("ДД", Date);
  if (!Group.empty())
    items.emplace_back("П", Group);
  return items;
}

// The register's own log lines, "(level) text", in their order: those that begin with one
// of the texts.
std::vector<std::string> LogLines(const std::string &Folder,
                                  std::initializer_list<const char *> Starts) {
  std::vector<std::string> lines;
  for (const std::string &name : OsFolderList(Folder, false, true)) {
    std::string rest = FileBytes(Folder + name), line;
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      line = rest.substr(0, end);
      rest = end == std::string::npos ? "" : rest.substr(end + 1);
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      const size_t at = line.find("Docs10a: (");
      if (at == std::string::npos)
        continue;
      const std::string text = line.substr(at + 9);
      const std::string message = text.substr(std::min(text.size(), text.find(' ') + 1));
      for (const char *start : Starts)
        if (message.starts_with(start)) {
          lines.push_back(text);
          break;
        }
    }
  }
  return lines;
}

} // namespace

class DocsWindowTest : public TDocsApp {
protected:
  void TearDown() override {
    Form.reset();
    TDocsApp::TearDown();
  }
  void WindowMake() {
    Form = std::make_unique<TFormMain>(Index, Slot->Use.get());
    Form->View->Choose = false;
    Form->Chooser->Path = CardRefPath(CardRefNone);
    Form->Chooser->PathRebuild();
  }
  // The rows as kind-code.
  std::vector<std::string> Listed() {
    Form->View->ListLoad(false, false, false, false);
    std::vector<std::string> rows;
    for (int row = 0; row < Form->View->ItemCode.Count(); ++row) {
      int32_t kind;
      std::string code;
      Form->View->ItemCode.EntryGet(row, kind, code);
      rows.push_back(std::to_string(kind) + "-" + code);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  void Select(int32_t Kind, const std::string &Code) {
    Form->View->RowSelect(Form->View->ItemCode.EntryFind(Kind, Code));
    Form->ButtonsUpdate(0);
  }
  std::string Cell(int Col, const std::string &Code) {
    std::string text;
    const int row = Form->View->ItemCode.EntryFind(KindCard, Code);
    Form->View->ItemCellGet(Form->View->ColumnGet(Col), row, "", text);
    return text;
  }

  // Document card 1 with one item more, its folder made, listed and selected: what a copy
  // starts from.
  void CopySourceSelected(const std::string &Key, const std::string &Value) {
    SlotStart();
    TCardItems card = DocCard("FORM");
    card.emplace_back(Key, Value);
    DocAdd(card);
    OsFolderCreate(Data + "FRM00001");
    WindowMake();
    Listed();
    Select(KindCard, "1");
  }

  // A document whose folder is not there, selected in the register, the log at level 10 in a
  // folder of its own, and the question whether to make the folder answered no: what a copy
  // of it starts from. The log's folder.
  std::string CopyOfAnUnmadeSourceStart() {
    SlotStart();
    DocAdd(DocCard("FORM")); // its folder FRM00001 is not there
    WindowMake();
    Listed();
    Select(KindCard, "1");
    const std::string log = Tmp / "RegisterLog/";
    OsFolderCreate(log);
    LogFileDefine(log, "Docs10a: ", 0, 10);
    LogFileEnable();
    Box(mrCancel); // the source folder is not made
    return log;
  }

  std::unique_ptr<TFormMain> Form;
};

TEST_F(DocsWindowTest, ListShowsTheCardsThatPassEveryFilter) {
  SlotStart();
  DocAdd({{"Г", "5"}, {"Н", "Архив"}, {"П", " "}});
  DocAdd(Doc("1", "Расчет 1", "2015", "FRM00001", "20150331", "FORM", "1"));
  DocAdd(Doc("2", "Отчет за год", "2016", "Docs\\OTH00002", "20161231", "NEXT", "2"));
  DocAdd(Doc("3", "Расчет 3", "2015", "FRM00003", "20150630", "NEXT", "1"));
  DocAdd(Doc("4", "Без групп", "2014", "FRM00004", "", "FORM", "2", ""));
  DocAdd(Doc("6", "В архиве", "2015", "FRM00006", "20150101", "FORM", "1", "5"));
  WindowMake();

  const struct {
    std::string THeadVarItem::*Field;
    std::string Value;
    std::vector<std::string> Cards;
  } cases[] = {
      {nullptr, "", {"0-1", "0-2", "0-3", "0-4"}},
      {&THeadVarItem::NameLeft, "Расчет", {"0-1", "0-3"}},
      {&THeadVarItem::NameLeft, "асчет", {}},
      {&THeadVarItem::NameMiddle, "за", {"0-2"}},
      {&THeadVarItem::YearMiddle, "201", {"0-1", "0-2", "0-3", "0-4"}},
      {&THeadVarItem::YearMiddle, "15", {"0-1", "0-3"}},
      {&THeadVarItem::PNameMiddle, "Docs", {"0-2"}},
      {&THeadVarItem::DateMiddle, ".06.", {"0-3"}},
      // A year as both bounds: the documents dated in that year.
      {&THeadVarItem::YMDStart, "2015", {"0-1", "0-3"}},
      {&THeadVarItem::YMDFinish, "20151231", {"0-1", "0-3", "0-4"}},
  };
  for (const auto &c : cases) {
    if (c.Field) {
      Slot->*c.Field = c.Value;
      if (c.Field == &THeadVarItem::YMDStart)
        Slot->YMDFinish = c.Value;
    }
    std::vector<std::string> expected = {"1- ", "1-5"};
    expected.insert(expected.begin(), c.Cards.begin(), c.Cards.end());
    EXPECT_EQ(Listed(), expected) << c.Value;
    for (std::string *f :
         {&Slot->NameLeft, &Slot->NameMiddle, &Slot->YearMiddle, &Slot->PNameMiddle,
          &Slot->DateMiddle, &Slot->YMDStart, &Slot->YMDFinish})
      f->clear();
  }

  // The organisation and the kind by code, and by group through their catalogues.
  const struct {
    std::string Firm, Veve;
    std::vector<std::string> Cards;
  } refs[] = {
      {"\\ \\1", "", {"0-1", "0-3"}},
      {"\\ \\G1\\ ", "", {"0-2", "0-4"}},
      {"", "\\ \\NEXT", {"0-2", "0-3"}},
      {"\\ \\1", "\\ \\FORM", {"0-1"}},
      {"\\ \\", "\\ \\", {"0-1", "0-2", "0-3", "0-4"}},
  };
  for (const auto &r : refs) {
    CardFilterSet(r.Firm, Slot->CardFirm, Slot->CardFirmCode, Slot->CardFirmGroup);
    CardFilterSet(r.Veve, Slot->CardVeve, Slot->CardVeveCode, Slot->CardVeveGroup);
    std::vector<std::string> expected = {"1- ", "1-5"};
    expected.insert(expected.begin(), r.Cards.begin(), r.Cards.end());
    EXPECT_EQ(Listed(), expected) << r.Firm << " " << r.Veve;
  }

  // Inside the group: its own cards and the card without groups.
  CardFilterSet("", Slot->CardFirm, Slot->CardFirmCode, Slot->CardFirmGroup);
  CardFilterSet("", Slot->CardVeve, Slot->CardVeveCode, Slot->CardVeveGroup);
  Form->View->CurrentGroup = "5";
  EXPECT_THAT(Listed(), ElementsAre("0-4", "0-6"));
}

TEST_F(DocsWindowTest, RowsShowTheKindAndTheDateAndTheCommandsFollowTheSelection) {
  SlotStart();
  DocAdd(DocCard("FORM"));
  WindowMake();
  Listed();
  // Shown maximised; restored, it has its least size, as built.
  EXPECT_EQ(Form->size(), QSize(600, 400));
  EXPECT_EQ(Cell(dcName, "1") + "|" + Cell(dcFolder, "1") + "|" + Cell(dcVeveName, "1") + "|" +
                Cell(dcVeveCode, "1") + "|" + Cell(dcYear, "1") + "|" + Cell(dcDate, "1"),
            "Расчет|FRM00001|Форма 1|FORM|2015|31.03.2015");
  std::string stored;
  Form->View->CellGet(dcDate, Form->View->ItemCode.EntryFind(KindCard, "1"), "", stored);
  EXPECT_EQ(stored, "20150331");

  Select(KindCard, "1");
  EXPECT_EQ(QtToCp(Form->CmdItemCopy.Menu->text()), "Копировать документ");
  EXPECT_TRUE(Form->BitBtnItemCopy->isEnabled());
  EXPECT_EQ(QtToCp(Form->CmdItemUnlock.Menu->text()), "Разрешить доступ к документу");
  // A list, not a chooser: a document is not chosen, so Да stays off on its row.
  EXPECT_FALSE(Form->BitBtnOK->isEnabled());
  EXPECT_EQ(QtToCp(Form->CmdOK.Menu->text()), "Выбрать документ");
  Select(KindGroup, " ");
  EXPECT_TRUE(Form->BitBtnOK->isEnabled());
  EXPECT_EQ(QtToCp(Form->CmdOK.Menu->text()), "Открыть группу");
  EXPECT_EQ(QtToCp(Form->CmdItemCopy.Menu->text()), "Копировать группу");
  // The register's buttons take the commands' texts as captions; the group add button keeps
  // its word.
  auto captions = [&] {
    std::vector<std::string> texts;
    for (QPushButton *b : {Form->BitBtnCardAdd, Form->BitBtnGrpAdd, Form->BitBtnItemEdit,
                           Form->BitBtnItemDel, Form->BitBtnItemUnlock, Form->BitBtnItemCopy,
                           Form->BitBtnOK})
      texts.push_back(QtToCp(b->text()));
    return texts;
  };
  EXPECT_EQ(captions(), (std::vector<std::string>{"Добавить документ", "Группа", "Исправить группу",
                                                  "Удалить группу", "Разрешить доступ к группе",
                                                  "Копировать группу", "Открыть группу"}));
  auto picture = [](const QIcon &I) { return I.pixmap(16, 16).toImage(); };
  EXPECT_EQ(picture(Form->BitBtnItemCopy->icon()), picture(CatIconMake(TCatPicture::GroupCopy)));
  EXPECT_EQ(picture(Form->CmdItemDel.Menu->icon()), picture(CatIconMake(TCatPicture::GroupDel)));
  Select(KindCard, "1");
  EXPECT_EQ(captions(),
            (std::vector<std::string>{"Добавить документ", "Группа", "Исправить документ",
                                      "Удалить документ", "Разрешить доступ к документу",
                                      "Копировать документ", "Выбрать документ"}));
  EXPECT_EQ(picture(Form->CmdItemCopy.Tool->icon()), picture(CatIconMake(TCatPicture::CardCopy)));
  EXPECT_EQ(picture(Form->CmdItemUnlock.Menu->icon()), picture(CatIconMake(TCatPicture::Unlock)));
  // Every menu item of the register vanishes while disabled, the add commands' too.
  Form->setEnabled(false);
  Form->ButtonsRefresh(KindCard, false);
  for (QAction *a : {Form->CmdCardAdd.Menu, Form->CmdGrpAdd.Popup, Form->CmdItemCopy.Menu})
    EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
  Form->setEnabled(true);
  Form->ButtonsRefresh(KindCard, false);
  EXPECT_TRUE(Form->CmdCardAdd.Menu->isVisible());
  SaveScreenshot(Form.get(), "DocsWindow");
  EXPECT_EQ(CutTexts(Form.get()), std::vector<std::string>());
}

TEST_F(DocsWindowTest, EnteringTheQuickSearchTakesTheKeysOfEveryCommandButCopy) {
  SlotStart();
  DocAdd(DocCard("FORM"));
  WindowMake();
  Listed();
  Select(KindCard, "1");
  ASSERT_EQ(Form->CmdItemEdit.Menu->shortcut(), QKeySequence(Qt::Key_Space));
  ASSERT_EQ(Form->CmdItemCopy.Menu->shortcut(), QKeySequence(Qt::Key_F2));
  // What the search edit raises when the user enters it.
  Form->View->OnSearchEditEnter(Form->View);
  for (const QAction *a : {Form->CmdCancel.Menu, Form->CmdGrpUp.Menu, Form->CmdItemEdit.Menu,
                           Form->CmdItemDel.Menu, Form->CmdOK.Menu})
    EXPECT_TRUE(a->shortcuts().isEmpty()) << a->objectName().toStdString();
  EXPECT_EQ(Form->CmdItemCopy.Menu->shortcut(), QKeySequence(Qt::Key_F2));
}

// The register's quick search keeps the list's own label and gives no hints, in its tool tips
// or in the status line: the organisations window's words are that window's.
TEST_F(DocsWindowTest, TheQuickSearchKeepsTheListsOwnLabelAndGivesNoHints) {
  SlotStart();
  DocAdd(DocCard("FORM"));
  WindowMake();
  Form->show();
  Listed();
  Form->View->SearchOpen("Р");
  auto child = [&](const char *Name) {
    return Form->findChild<QWidget *>(QString::fromLatin1(Name));
  };
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(child("PanelMainLxColLiLabelSearch"))->text()),
            "Быстрый поиск");
  for (const char *name : {"PanelMainLxColLiPanelSearch", "PanelMainLxColLiEditSearch"}) {
    EXPECT_EQ(QtToCp(child(name)->toolTip()), "") << name;
    EXPECT_EQ(QtToCp(child(name)->statusTip()), "") << name;
  }
  Form->View->SearchClose();
}

// Every command's button takes the command's text as its hint, the cancel tool button its
// caption, and the status line tells each as its tool tip does.
TEST_F(DocsWindowTest, TheStatusLineTellsEveryButtonsHint) {
  SlotStart();
  DocAdd(DocCard("FORM"));
  WindowMake();
  Form->show();
  Listed();
  Select(KindCard, "1");
  auto tip = [&](const char *Name) {
    return QtToCp(Form->findChild<QAbstractButton *>(QString::fromLatin1(Name))->toolTip());
  };
  EXPECT_EQ(tip("ToolButtonCancel"), "Отмена");
  EXPECT_EQ(tip("ToolButtonItemCopy"), "Копировать документ");
  EXPECT_EQ(tip("BitBtnItemCopy"), "Копировать документ");
  EXPECT_EQ(StatusLineMisses(Form.get()), std::vector<std::string>());
}

TEST_F(DocsWindowTest, MissingCatalogueKeepsTheWindowShut) {
  CataloguesWrite();
  Index = CloneSlotTake();
  Slot = CloneSlot(Index);
  Slot->PathApp = Tmp / "Empty/";
  Slot->MainFileSet(Main);
  ASSERT_EQ(CloneAlarm(Index), 1);
  Box(mrCancel);
  EXPECT_TRUE(RegisterWindowShow(Index, *Slot, "Документы"));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_THAT(Boxes[0], HasSubstr("Выполнение невозможно!"));
  EXPECT_THAT(Boxes[0], HasSubstr("\"Kinds10a.dll\""));
}

struct TDeleteCase {
  const char *Name;
  std::string Folder;             // ДК of the deleted card
  std::vector<std::string> Files; // below the test folder
  std::vector<int> Answers;       // the boxes after the job's confirmation
  std::vector<std::string> Left;  // what is there afterwards
  std::string Says;               // what the last box says
};

void PrintTo(const TDeleteCase &Case, std::ostream *Out) { *Out << Case.Name; }

class DocsWindowDeleteTest : public DocsWindowTest,
                             public testing::WithParamInterface<TDeleteCase> {};

TEST_P(DocsWindowDeleteTest, DeletedDocumentTakesOnlyItsOwnFolder) {
  const TDeleteCase &c = GetParam();
  SlotStart();
  DocAdd(Doc("1", "Расчет", "2015", c.Folder, "20150331", "FORM", "1"));
  DocAdd(Doc("2", "Другой", "2015", "OTHER", "20150331", "FORM", "1"));
  for (const std::string &file : c.Files) {
    std::filesystem::create_directories(std::filesystem::path(Tmp / file).parent_path());
    FileBytesWrite(Tmp / file, "x");
  }
  WindowMake();
  Listed();
  Select(KindCard, "1");
  Box(mrYes); // the job's confirmation
  for (int answer : c.Answers)
    Box(answer);
  Form->View->DeleteRun();
  ASSERT_EQ(Boxes.size(), c.Answers.size() + 1);
  if (!c.Answers.empty()) {
    EXPECT_THAT(Boxes[1], HasSubstr("Удалить папку, соответствующую документу?"));
  }
  EXPECT_THAT(Boxes.back(), HasSubstr(c.Says));
  EXPECT_EQ(Card("1", "Н"), "-");
  std::vector<std::string> left;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(Tmp.Path()))
    if (!entry.is_symlink() && entry.is_regular_file())
      left.push_back(entry.path().lexically_relative(Tmp.Path()).string());
  std::erase_if(left, [](const std::string &f) {
    return f.starts_with("App/") || f.starts_with("Log/") || f.ends_with(".LXB") ||
           f.ends_with(".LXi");
  });
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, c.Left);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DocsWindowDeleteTest,
    testing::Values(
        TDeleteCase{"FilesGo",
                    "FRM00001",
                    {"Data/FRM00001/a.rtf", "Data/OTHER/b.rtf"},
                    {mrYes},
                    {"Data/OTHER/b.rtf"},
                    ""},
        TDeleteCase{"SubfolderStays",
                    "FRM00001",
                    {"Data/FRM00001/a.rtf", "Data/FRM00001/Sub/c.rtf"},
                    {mrYes, mrOK},
                    {"Data/FRM00001/Sub/c.rtf"},
                    "Удалить не удалось:\n\"Sub\""},
        TDeleteCase{"FolderLeftAlone",
                    "FRM00001",
                    {"Data/FRM00001/a.rtf"},
                    {mrNo},
                    {"Data/FRM00001/a.rtf"},
                    ""},
        TDeleteCase{"NoFolderNoQuestion", "", {"Data/x.rtf"}, {}, {"Data/x.rtf"}, ""},
        TDeleteCase{
            "SharedFolderStays", "OTHER", {"Data/OTHER/b.rtf"}, {}, {"Data/OTHER/b.rtf"}, ""},
        TDeleteCase{"OutsideTheDataFolder", "..\\Out", {"Out/o.rtf"}, {mrYes}, {"Out/o.rtf"}, ""},
        TDeleteCase{"TheDataFolderItself", "\\", {"Data/x.rtf"}, {mrYes}, {"Data/x.rtf"}, ""}),
    [](const testing::TestParamInfo<TDeleteCase> &Info) { return std::string(Info.param.Name); });

// What the delete writes to the log, at which level and in which order, for a folder that
// keeps a subfolder.
TEST_F(DocsWindowTest, DeleteLogsEachFileOfTheFolderAndWhatWasLeft) {
  SlotStart();
  DocAdd(Doc("1", "Расчет", "2015", "FRM00001", "20150331", "FORM", "1"));
  OsFolderCreate(Data + "FRM00001");
  OsFolderCreate(Data + "FRM00001/Sub");
  FileBytesWrite(Data + "FRM00001/a.rtf", "x");
  WindowMake();
  Listed();
  Select(KindCard, "1");
  const std::string log = Tmp / "RegisterLog/";
  OsFolderCreate(log);
  LogFileDefine(log, "Docs10a: ", 0, 10);
  LogFileEnable();
  for (int answer : {mrYes, mrYes, mrOK})
    Box(answer);
  Form->View->DeleteRun();
  LogFileDisable();
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_EQ(Boxes[1], "Внимание!: \nДокумент удален.\nУдалить папку, соответствующую документу?\n");
  EXPECT_EQ(Boxes[2], "Сообщение: \nУдалить не удалось:\n\"Sub\"\n");
  EXPECT_THAT(LogLines(log, {"Удаление", "- "}),
              ElementsAre("(0) Удаление документа (или группы)...", "(1) Удаление выполнено: (0-1)",
                          "(1) Удаление папки \"FRM00001\"...", "(1) Удаление содержимого папки...",
                          "(1) - папка \"Sub\" НЕ удалена", "(1) - файл \"a.rtf\" удален",
                          "(1) Удаление содержимого папки завершено",
                          "(1) Удаление папки \"FRM00001\" завершено",
                          "(0) Удаление документа (или группы) завершено"));
  EXPECT_TRUE(OsFolderExists(Data + "FRM00001/Sub"));
  EXPECT_FALSE(OsFileExists(Data + "FRM00001/a.rtf"));
}

// The list is read again once the folder question is answered, and the line of the deleted
// document, now its neighbour's, is selected.
TEST_F(DocsWindowTest, DeletedDocumentStaysListedUntilItsFolderIsDealtWith) {
  SlotStart();
  DocAdd(Doc("1", "Расчет", "2015", "FRM00001", "20150331", "FORM", "1"));
  DocAdd(Doc("2", "Другой", "2015", "OTHER", "20150331", "FORM", "1"));
  OsFolderCreate(Data + "FRM00001");
  WindowMake();
  Listed();
  Select(KindCard, "1");
  const int line = Form->View->LineSelected();
  Box(mrYes); // the job's confirmation
  std::vector<std::string> shownAtQuestion;
  User.Then([&](QDialog *d) {
    shownAtQuestion = Form->View->CodesShown();
    d->done(mrNo);
  });
  Form->View->DeleteRun();
  EXPECT_EQ(Card("1", "Н"), "-");
  EXPECT_THAT(shownAtQuestion, testing::Contains("1"));
  EXPECT_THAT(Form->View->CodesShown(), testing::Not(testing::Contains("1")));
  EXPECT_EQ(Form->View->LineSelected(), std::min(line, int(Form->View->CodesShown().size()) - 1));
}

// The date filters are checked before the organisation's group, which asks its catalogue: a
// card the date drops costs no look into the organisations card file.
TEST_F(DocsWindowTest, DatesAreFilteredBeforeTheOrganisationsGroup) {
  SlotStart();
  DocAdd(Doc("1", "Расчет 1", "2015", "FRM00001", "20150331", "FORM", "1"));
  DocAdd(Doc("2", "Отчет за год", "2016", "FRM00002", "20161231", "FORM", "2"));
  WindowMake();
  // The organisations module logs its store's file opens.
  const std::string log = Tmp / "OrgsLog/";
  OsFolderCreate(log);
  Slot->OrgsModule->LogPathSet(log);
  Slot->OrgsModule->LogLevelSet(20);
  Slot->OrgsModule->LogDefine();
  Slot->OrgsModule->LogEnable();
  const auto opens = [&] {
    int count = 0;
    for (const std::string &name : OsFolderList(log, false, true)) {
      const std::string text = FileBytes(log + name);
      for (size_t at = text.find("BaseOpen..."); at != std::string::npos;
           at = text.find("BaseOpen...", at + 1))
        ++count;
    }
    return count;
  };
  CardFilterSet("\\ \\G1\\ ", Slot->CardFirm, Slot->CardFirmCode, Slot->CardFirmGroup);
  const struct {
    std::string THeadVarItem::*Field;
    std::string Value;
  } dates[] = {{&THeadVarItem::DateMiddle, ".1999"}, {&THeadVarItem::YMDStart, "2020"}};
  for (const auto &d : dates) {
    Slot->*d.Field = d.Value;
    const int before = opens();
    EXPECT_THAT(Listed(), ElementsAre("1- ")) << d.Value;
    EXPECT_EQ(opens(), before) << d.Value;
    Slot->*d.Field = "";
  }
  // Without a date filter the group is asked.
  const int before = opens();
  EXPECT_THAT(Listed(), ElementsAre("0-2", "1- "));
  EXPECT_GT(opens(), before);
  Slot->OrgsModule->LogDisable();
}

// A document another user is editing is not copied: the lock's box, then the copy's result.
TEST_F(DocsWindowTest, CopyOfADocumentBeingEditedIsRefused) {
  CopySourceSelected("И", "1");
  const std::string log = Tmp / "RegisterLog/";
  OsFolderCreate(log);
  LogFileDefine(log, "Docs10a: ", 0, 10);
  LogFileEnable();
  Box(mrOK);
  Box(mrOK);
  Form->View->CopyRun();
  LogFileDisable();
  EXPECT_THAT(Boxes,
              ElementsAre("Внимание!: \nДокумент исправляется другим пользователем!\n\n"
                          "Способы устранения ошибки:\n1) Закройте лишние экземпляры программы;\n"
                          "2) Дождитесь освобождения документа,\nесли ведется работа по сети;\n"
                          "3) Разрешите доступ вручную, если был сбой.\n",
                          "Сообщение: \nКопирование документа НЕ выполнено.\n"));
  EXPECT_THAT(LogLines(log, {"Копирование"}),
              ElementsAre("(0) Копирование документа (или группы)...",
                          "(0) Копирование документа НЕ выполнено",
                          "(0) Копирование документа (или группы) завершено"));
  EXPECT_EQ(Slot->Use->ItemCount(KindCard), 1);
}

TEST_F(DocsWindowTest, CopyTakesTheRecordFilesIntoTheNewFolder) {
  SlotStart();
  DocAdd(DocCard("FORM"));
  OsFolderCreate(Data + "FRM00001");
  for (const char *file : {"Main.LXB", "Init.LXB"}) {
    TLxBUseIt store;
    store.FileNameSet(Data + "FRM00001/" + file);
    CardAppend(store, {{"К", "7"}, {"Н", file}});
  }
  FileBytesWrite(Data + "FRM00001/Print.rtf", "{\\rtf1}");
  WindowMake();
  Listed();
  Select(KindCard, "1");
  std::string name, folder, org;
  User.Then([&](QDialog *d) {
    auto *card = static_cast<TFormMainCard *>(d);
    folder = QtToCp(card->EditInfoPName->text());
    org = QtToCp(card->EditFirm->text());
    EXPECT_FALSE(card->ButtonVeve->isEnabled());
    // The source's name is taken: a free one is proposed first.
    Box(mrOK);
    ClickButton(d, "BitBtnOK");
    name = QtToCp(card->EditName->text());
    Box(mrOK); // the copy's folder is made
    ClickButton(d, "BitBtnOK");
  });
  Box(mrOK); // "Копирование документа выполнено."
  Form->View->CopyRun();

  EXPECT_EQ(folder, "FRM00000");
  EXPECT_EQ(org, "ООО Ромашка");
  EXPECT_EQ(name, "Расчет[1]");
  ASSERT_FALSE(Boxes.empty());
  EXPECT_THAT(Boxes.back(), HasSubstr("Копирование документа выполнено."));
  std::string code;
  ASSERT_TRUE(Slot->Use->CodeOfValueFindCall(KindCard, "ДК", "FRM00000", code));
  // The source's date is not copied: the new card is dated today.
  EXPECT_EQ(Card(code, "КВ") + " " + Card(code, "ДГ") + " " + Card(code, "ДД"),
            "\\ \\FORM 2015 " + YMDToday(""));
  const std::string copy = Data + "FRM00000/";
  EXPECT_EQ(CardField(copy + "Main.LXB", "К", "7", "Н"), "Main.LXB");
  EXPECT_EQ(CardField(copy + "Init.LXB", "К", "7", "Н"), "Init.LXB");
  EXPECT_EQ(CardField(copy + "Doca.LXB", "К", code, "ДК"), "FRM00000");
  EXPECT_FALSE(OsFileExists(copy + "Print.rtf"));
}

// A file of the folder that is no record file is named, the others copied, and the copy is
// done all the same.
TEST_F(DocsWindowTest, CopyNamesTheRecordFilesItCouldNotCopy) {
  SlotStart();
  DocAdd(DocCard("FORM"));
  OsFolderCreate(Data + "FRM00001");
  {
    TLxBUseIt store;
    store.FileNameSet(Data + "FRM00001/Main.LXB");
    CardAppend(store, {{"К", "7"}, {"Н", "Main"}});
  }
  FileBytesWrite(Data + "FRM00001/Bad.LXB", "no record file");
  WindowMake();
  Listed();
  Select(KindCard, "1");
  const std::string log = Tmp / "RegisterLog/";
  OsFolderCreate(log);
  LogFileDefine(log, "Docs10a: ", 0, 10);
  LogFileEnable();
  User.Then([&](QDialog *d) {
    Box(mrOK); // the name is taken
    ClickButton(d, "BitBtnOK");
    Box(mrOK); // the copy's folder is made
    ClickButton(d, "BitBtnOK");
  });
  Box(mrCancel); // the file that cannot be opened: no further try
  // "Скопировать не удалось:": the list is read again only after the files.
  std::vector<std::string> shownAtFiles;
  User.Then([&](QDialog *d) {
    shownAtFiles = Form->View->CodesShown();
    Boxes.push_back(QtToCp(d->windowTitle()) + ": " + LabelText(d, "Label1"));
    d->done(mrOK);
  });
  // "Копирование документа выполнено.", with the new card listed and selected.
  std::vector<std::string> shownAtResult;
  std::string selectedAtResult;
  User.Then([&](QDialog *d) {
    shownAtResult = Form->View->CodesShown();
    int32_t kind = -1;
    Form->View->ItemCode.EntryGet(Form->View->RowSelected(), kind, selectedAtResult);
    Boxes.push_back(QtToCp(d->windowTitle()) + ": " + LabelText(d, "Label1"));
    d->done(mrOK);
  });
  Form->View->CopyRun();
  LogFileDisable();
  ASSERT_EQ(Boxes.size(), 5u);
  EXPECT_THAT(Boxes[2], HasSubstr("Bad.LXB"));
  EXPECT_EQ(Boxes[3], "Сообщение: \nСкопировать не удалось:\n\"Bad.LXB\"\n");
  EXPECT_EQ(Boxes[4], "Сообщение: \nКопирование документа выполнено.\n");
  std::string code;
  ASSERT_TRUE(Slot->Use->CodeOfValueFindCall(KindCard, "Н", "Расчет[1]", code));
  EXPECT_THAT(shownAtFiles, testing::Not(testing::Contains(code)));
  EXPECT_THAT(shownAtResult, testing::Contains(code));
  EXPECT_EQ(selectedAtResult, code);
  EXPECT_THAT(LogLines(log, {"Копирование", "- "}),
              ElementsAre("(0) Копирование документа (или группы)...",
                          "(1) Копирование документа выполнено: (0-" + code + ")",
                          "(0) Копирование файлов документа...",
                          "(1) - файл \"Bad.LXB\" НЕ скопирован", "(1) - файл \"Main.LXB\" скопирован",
                          "(0) Копирование файлов документа завершено",
                          "(0) Копирование документа выполнено",
                          "(0) Копирование документа (или группы) завершено"));
  const std::string copy = Data + Card(code, "ДК") + "/";
  EXPECT_EQ(CardField(copy + "Main.LXB", "К", "7", "Н"), "Main");
  EXPECT_FALSE(OsFileExists(copy + "Bad.LXB"));
  EXPECT_EQ(CardField(copy + "Doca.LXB", "К", code, "Н"), "Расчет[1]");
}

// A source folder that is not made when asked leaves the copy without its files: the card is
// added and its folder gets the card copy, the box with its one "Отмена" says so and the log
// names the source.
TEST_F(DocsWindowTest, CopyWhoseSourceFolderIsNotMadeSaysTheDocumentIsNotCopiedWhole) {
  const std::string log = CopyOfAnUnmadeSourceStart();
  User.Then([&](QDialog *d) {
    ClickButton(d, "BitBtnOK");
    ClickButton(d, "BitBtnOK");
  });
  Box(mrOK); // the name is taken
  Box(mrOK); // the copy's folder is made
  std::string buttons;
  User.Then([&](QDialog *d) {
    Boxes.push_back(QtToCp(d->windowTitle()) + ": " + LabelText(d, "Label1"));
    const TWindowDump dump = WindowDump(d);
    for (const TWidgetFacts &w : dump.Widgets)
      if (w.Class == "QPushButton" && w.Visible)
        buttons += w.Name + "=" + w.Text + " ";
    d->done(mrCancel);
  });
  Box(mrOK); // "Копирование документа выполнено."
  Form->View->CopyRun();
  LogFileDisable();
  ASSERT_EQ(Boxes.size(), 5u);
  EXPECT_EQ(Boxes[3], "Внимание!: \nНе определена папка исходного документа!\n"
                      "Документ не скопирован полностью.\n\n"
                      "Сообщите об этом обслуживающему персоналу.\n");
  EXPECT_EQ(buttons, "CancelButton=Отмена ");
  EXPECT_EQ(Boxes[4], "Сообщение: \nКопирование документа выполнено.\n");
  std::string code;
  ASSERT_TRUE(Slot->Use->CodeOfValueFindCall(KindCard, "Н", "Расчет[1]", code));
  EXPECT_FALSE(OsFolderExists(Data + "FRM00001"));
  // No files were copied; the new folder holds the new card's copy.
  const std::string copy = Data + Card(code, "ДК") + "/";
  EXPECT_EQ(OsFolderList(copy, false, true), std::vector<std::string>{"Doca.LXB"});
  EXPECT_EQ(CardField(copy + "Doca.LXB", "К", code, "Н"), "Расчет[1]");
  EXPECT_THAT(LogLines(log, {"Копирование", "- "}),
              ElementsAre("(0) Копирование документа (или группы)...",
                          "(1) Копирование документа выполнено: (0-" + code + ")",
                          "(0) Копирование файлов документа...",
                          "(0) Копирование файлов документа завершено",
                          "(0) - не определена папка исходного документа",
                          "(0) Копирование документа выполнено",
                          "(0) Копирование документа (или группы) завершено"));
}

// A copy keeps what its window shows: the source's claim counter, shown in the copy's claim
// box, is the new card's as it is saved.
TEST_F(DocsWindowTest, CopyTakesTheClaimItsWindowShows) {
  CopySourceSelected("В", "2");
  std::string shown;
  User.Then([&](QDialog *d) {
    auto *card = static_cast<TFormMainCard *>(d);
    shown = QtToCp(card->EditClaim->text());
    card->EditName->setText(CpToQt("Копия"));
    Box(mrOK); // the copy's folder is made
    ClickButton(d, "BitBtnOK");
  });
  Box(mrOK); // "Копирование документа выполнено."
  Form->View->CopyRun();
  std::string code;
  ASSERT_TRUE(Slot->Use->CodeOfValueFindCall(KindCard, "Н", "Копия", code));
  EXPECT_EQ(shown, "2");
  EXPECT_EQ(Card(code, "В"), "2");
}

// The source folder not made and the copy's card cancelled: the box still names the source,
// then the copy is told not made.
TEST_F(DocsWindowTest, CopyCancelledWhoseSourceFolderIsNotMadeStillNamesTheSource) {
  const std::string log = CopyOfAnUnmadeSourceStart();
  User.Then([&](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  Box(mrCancel); // "Не определена папка исходного документа!"
  Box(mrOK);     // "Копирование документа НЕ выполнено."
  Form->View->CopyRun();
  LogFileDisable();
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_EQ(Boxes[1], "Внимание!: \nНе определена папка исходного документа!\n"
                      "Документ не скопирован полностью.\n\n"
                      "Сообщите об этом обслуживающему персоналу.\n");
  EXPECT_EQ(Boxes[2], "Сообщение: \nКопирование документа НЕ выполнено.\n");
  std::string code;
  EXPECT_FALSE(Slot->Use->CodeOfValueFindCall(KindCard, "Н", "Расчет[1]", code));
  EXPECT_THAT(LogLines(log, {"Копирование", "- "}),
              ElementsAre("(0) Копирование документа (или группы)...",
                          "(0) - не определена папка исходного документа",
                          "(0) Копирование документа НЕ выполнено",
                          "(0) Копирование документа (или группы) завершено"));
}

// The window stays off and its timer stopped until the copy's last box is answered.
TEST_F(DocsWindowTest, CopyOfAGroupIsRefused) {
  SlotStart();
  WindowMake();
  Listed();
  Select(KindGroup, " ");
  if (Form->View->TimerStopCount > 0)
    Form->View->TimerEnable(); // running, as the shown window's
  ASSERT_EQ(Form->View->TimerStopCount, 0);
  std::vector<std::string> state;
  for (int i = 0; i < 2; ++i)
    User.Then([&](QDialog *d) {
      Boxes.push_back(QtToCp(d->windowTitle()) + ": " + LabelText(d, "Label1"));
      state.push_back(std::string(Form->isEnabled() ? "on" : "off") +
                      (Form->View->TimerStopCount > 0 ? " stopped" : " running"));
      d->done(mrOK);
    });
  Form->View->CopyRun();
  EXPECT_THAT(Boxes, ElementsAre(HasSubstr("Только для документов!"),
                                 HasSubstr("Копирование документа НЕ выполнено.")));
  EXPECT_THAT(state, ElementsAre("off stopped", "off stopped"));
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_EQ(Form->View->TimerStopCount, 0);
}

// The road of the suite: the built register's Execute, the card window, the form plug-in.
TEST_F(DocsWindowTest, DocumentOpensFromTheRegisterWindowOfTheModule) {
  CataloguesWrite();
  {
    docs::TMainUse main;
    main.FileNameSet(Main);
    CardAppend(main, DocCard("FORM"));
  }
  OsFolderCreate(Data + "FRM00001");
  TDllDocs10a docs;
  docs.Candidates = {App + "Dll/Docs10a.dll"};
  ASSERT_TRUE(docs.LoadQuiet());
  docs.PathAppSet(App);
  docs.PathDataSet(Data);
  docs.FileMainLxBSet(Main);
  docs.FileFirmLxBSet(Firm);
  docs.FileVeveLxBSet(Veve);
  docs.PrintSet("viewer");
  docs.PathShablSet(Tmp / "Shabl/");
  ASSERT_EQ(docs.Alarm(), 1);

  std::string title, shown;
  QSize least;
  bool maximised = false;
  User.Then([&](QDialog *d) {
    title = QtToCp(d->windowTitle());
    least = d->minimumSize();
    maximised = d->isMaximized();
    QTest::keyClick(ChildNamed(d, "PanelMainLxColLiListBox"), Qt::Key_End);
    ClickButton(d, "BitBtnItemEdit");
    ClickButton(d, "BitBtnCancel");
  });
  User.Then([&](QDialog *d) {
    ClickButton(d, "BitBtnOpen");
    shown = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditFirm"))->text());
    ClickButton(d, "BitBtnOK");
  });
  User.Then([&](QDialog *d) {
    TypeInto(d, "EditName", "Расчет за полугодие");
    TypeInto(d, "EditFirm", "\\ \\2");
    TypeInto(d, "EditNumber", "12");
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(docs.Execute(""), 1);
  EXPECT_TRUE(maximised);
  EXPECT_EQ(least, QSize(600, 400));
  docs.Retreat();
  docs.Unload();

  EXPECT_EQ(title, "Документы");
  EXPECT_EQ(shown, "ИП Иванов");
  EXPECT_EQ(Card("1", "Н") + "|" + Card("1", "КФ") + "|" + Card("1", "ДН"),
            "Расчет за полугодие|\\ \\2|12");
  const std::string calls = FileBytes(Data + "FRM00001/TestForm.txt");
  EXPECT_THAT(calls, HasSubstr("PathJobSet=" + Data + "FRM00001/\nDllFirmSet=Orgs08a.dll\n"));
  EXPECT_THAT(calls, HasSubstr("\nExecute=Расчет|\\ \\1|2015|1|0|20150331|7\n"));
  // The register rewrote the document's copy after the edit.
  EXPECT_EQ(CardField(Data + "FRM00001/Doca.LXB", "К", "1", "Н"), "Расчет за полугодие");
  EXPECT_EQ(OrgCounters("1") + " " + OrgCounters("2") + " " + KindCounters("FORM"), "/ 1/ 1/");
}
