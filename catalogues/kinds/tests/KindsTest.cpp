// The kinds catalogue as its callers meet it: the built Kinds10a module driven through its
// wrapper, its windows answered by the scripted user, its card files read back record by
// record.
#include "catalogues/kinds/common/MainUse.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TItems = std::vector<std::pair<std::string, std::string>>;

// Every record of a record file from record 1 on, items as they are stored.
std::vector<TItems> Records(const std::string &name) {
  std::vector<TItems> records;
  TLxBase base;
  base.FileNameSet(name);
  if (!base.BaseOpen()) {
    ADD_FAILURE() << "cannot open " << name;
    return records;
  }
  for (bool more = base.RecordGo(1); more; more = base.RecordNext()) {
    base.View();
    TItems items;
    for (const TLxBInfoList &i : base.Items())
      items.emplace_back(i.Name, i.Value);
    records.push_back(items);
  }
  base.BaseClose();
  return records;
}

// A record file written as another program would: the records in order.
void FileWrite(const std::string &name, const std::vector<TItems> &records) {
  TLxBase base;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseCreate());
  ASSERT_TRUE(base.BaseOpen());
  for (const TItems &items : records) {
    base.ItemsClear();
    for (const auto &[n, v] : items)
      base.ItemAdd(n, v);
    ASSERT_TRUE(base.Append());
  }
  ASSERT_TRUE(base.BaseClose());
}

// The record of a card or group: the one whose code field holds the code.
TItems RecordOf(const std::vector<TItems> &records, const std::string &key,
                const std::string &code) {
  for (const TItems &r : records)
    for (const auto &[n, v] : r)
      if (n == key && v == code)
        return r;
  ADD_FAILURE() << "no record " << key << "=" << code;
  return {};
}

std::string Field(const TItems &record, const std::string &key) {
  for (const auto &[n, v] : record)
    if (n == key)
      return v;
  return "<none>";
}

// Values of a kind card by key; the keys not given are empty.
TKindCardValues Values(const std::map<std::string, std::string> &given) {
  TKindCardValues values;
  for (size_t k = 0; k < KindCardKeys.size(); ++k)
    if (auto it = given.find(KindCardKeys[k]); it != given.end())
      values[k] = it->second;
  return values;
}

// The scripted user's answer to a message box: its caption and a piece of its text are
// checked, then the button is pressed.
TScriptedUser::TStep Box(const std::string &Caption, const std::string &Text,
                         const std::string &Button) {
  return [=](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), Caption);
    // The box shows each CR of the text as a line break.
    std::string shown = LabelText(d, "Label1");
    for (char &c : shown)
      if (c == '\n')
        c = '\r';
    EXPECT_THAT(shown, HasSubstr(Text));
    ClickButton(d, Button);
  };
}

// The file dialog's answer: the name typed and accepted.
TScriptedUser::TStep FileChosen(const std::string &Title, const std::string &Name) {
  return [=](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), Title);
    auto *dialog = qobject_cast<QFileDialog *>(d);
    ASSERT_TRUE(dialog);
    dialog->selectFile(QString::fromUtf8(Name.c_str()));
    d->accept();
  };
}

// Types the text key by key, as the user would.
void KeysType(QWidget *Edit, const std::string &Text) {
  for (const QChar c : CpToQt(Text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(Edit, &press);
  }
}

QCheckBox *CheckBox(QWidget *Parent, const std::string &Name) {
  return qobject_cast<QCheckBox *>(ChildNamed(Parent, Name));
}

std::string EditText(QWidget *Parent, const std::string &Name) {
  auto *edit = qobject_cast<QLineEdit *>(ChildNamed(Parent, Name));
  return edit ? QtToCp(edit->text()) : std::string();
}

class KindsTest : public testing::Test {
protected:
  KindsTest() {
    TScriptedUser::Get().Reset();
    Kinds.Candidates = {TreeFolder() + "Tolm/Dll/Kinds10a.dll"};
    EXPECT_TRUE(Kinds.LoadQuiet());
    Kinds.PathAppSet(Tmp.Path());
    Kinds.FileMainLxBSet(File);
    EXPECT_EQ(Kinds.Alarm(), 1);
  }
  ~KindsTest() override {
    Kinds.Retreat();
    Kinds.Unload();
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  }

  // Adds a kind card through the newest entry point; its code.
  std::string Add(const std::string &Group, const std::string &Code,
                  const std::map<std::string, std::string> &Given) {
    std::string code;
    EXPECT_TRUE(Kinds.UpdateCardCall("AddCard", Group, Code, Values(Given), code));
    return code;
  }

  // The kinds file as another program left it: the dictionary, the root group with its claim,
  // group 5 "ПФР" with its claim unless that is empty, then the cards.
  void CardsWrite(const std::string &RootClaim, const std::string &GroupClaim,
                  const std::vector<TItems> &Cards) {
    std::vector<TItems> records{
        {{"К", "Код"}}, {{"Г", " "}, {"Н", "Виды документов"}, {"П", " "}, {"В", RootClaim}}};
    if (!GroupClaim.empty())
      records.push_back({{"Г", "5"}, {"Н", "ПФР"}, {"П", " "}, {"В", GroupClaim}});
    records.insert(records.end(), Cards.begin(), Cards.end());
    FileWrite(File, records);
  }

  TTempFolder Tmp;
  const std::string File = Tmp / "Veve.LXB";
  TDllKinds10a Kinds;
};

} // namespace

TEST_F(KindsTest, NewCardFileHoldsTheDictionaryAndTheRoot) {
  kinds::TMainUse use;
  use.FileNameSet(Tmp / "New.LXB");
  ASSERT_TRUE(use.BaseControl(false, false, false));
  const auto records = Records(Tmp / "New.LXB");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_THAT(
      records[0],
      ElementsAre(testing::Pair("К", "Код"), testing::Pair("Г", "Группа"),
                  testing::Pair("Н", "Наименование"), testing::Pair("П", "Принадлежность группам"),
                  testing::Pair("В", "Востребованность"), testing::Pair("И", "Исправление"),
                  testing::Pair("З", "Занятость"), testing::Pair("МВ", "Модуль вида документа"),
                  testing::Pair("Мв", "Модуль вида документа (параметр)"),
                  testing::Pair("МВи", "Модуль изменения вида документа"),
                  testing::Pair("Мви", "Модуль изменения вида документа (параметр)"),
                  testing::Pair("МФ", "Модуль организации"),
                  testing::Pair("Мф", "Модуль организации (параметр)"),
                  testing::Pair("ШИП", "Шаблон имен папок"), testing::Pair("ДГ", "Год документа"),
                  testing::Pair("Дг", "Год документа (атрибут)"),
                  testing::Pair("ДП", "Период документа"),
                  testing::Pair("Дп", "Период документа (атрибут)"),
                  testing::Pair("ДС", "Статус документа"),
                  testing::Pair("Дс", "Статус документа (атрибут)"),
                  testing::Pair("Дн", "Номер документа (атрибут)"),
                  testing::Pair("НК", "Комментарий"), testing::Pair("НД", "Имя для документов"),
                  testing::Pair("П1", "Период действия (начало)"),
                  testing::Pair("П2", "Период действия (конец)"),
                  testing::Pair("НО", "Наименование (официалньое)")));
  EXPECT_THAT(records[1],
              ElementsAre(testing::Pair("Г", " "), testing::Pair("Н", "Виды документов"),
                          testing::Pair("П", " "), testing::Pair("В", "1")));
}

TEST_F(KindsTest, ModuleAnswersItsVersionAndKeepsItsParameterLine) {
  std::string version;
  Kinds.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20131206");
  Kinds.CloneParamSet("-N:2 /x");
  std::string param;
  Kinds.CloneParamGet(param, 4);
  EXPECT_EQ(param, "-N:2");
}

// Each generation of the update writes its own values and leaves the later ones alone.
TEST_F(KindsTest, UpdateGenerationsWriteTheirValuesUnderLetterCodes) {
  const struct {
    const char *Entry, *Code;
    bool DocValues, Title;
  } cases[] = {
      {"UpdateCard", "RSV1", false, false},
      {"UpdateCard110920", "СЗВМ", true, false},
      {"UpdateCard131206", "F4a17", true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Entry);
    const auto given = Values({{"Н", std::string("Вид ") + c.Code},
                               {"МВ", "Form.dll"},
                               {"Мв", "-P"},
                               {"МФ", "Orgs08a.dll"},
                               {"Мф", "-N:2"},
                               {"МВи", "Change.dll"},
                               {"Мви", "-C"},
                               {"ШИП", "F4\\F4_"},
                               {"Дг", "2"},
                               {"ДГ", "2017"},
                               {"Дп", "1"},
                               {"ДП", "09"},
                               {"Дс", "0"},
                               {"ДС", "1"},
                               {"Дн", "2"},
                               {"НК", "Приказ"},
                               {"НД", "Расчет"},
                               {"П1", "20170101"},
                               {"П2", "20171231"},
                               {"НО", "Форма 4-ФСС"}});
    std::string code = "ignored";
    ASSERT_TRUE(Kinds.UpdateCardCall(c.Entry, "", c.Code, given, code));
    EXPECT_EQ(code, c.Code);
    const TItems card = RecordOf(Records(File), "К", c.Code);
    for (size_t k = 0; k < KindCardKeys.size(); ++k) {
      const bool written =
          int(k) < KindCardValues16 || (int(k) < KindCardValues19 && c.DocValues) || c.Title;
      EXPECT_EQ(Field(card, KindCardKeys[k]), written ? given[k] : "<none>") << KindCardKeys[k];
    }
    EXPECT_EQ(Field(card, "П"), " ");
    std::string text = "old";
    EXPECT_TRUE(Kinds.FindPMaskOfCard(std::string("\\ \\") + c.Code, text));
    EXPECT_EQ(text, "F4\\F4_");
  }
  // Every new card claims the root once.
  EXPECT_EQ(Field(Records(File)[1], "В"), "4");
}

TEST_F(KindsTest, UpdateOfAnExistingCardRewritesItsFieldsAndKeepsCodeAndGroups) {
  CardsWrite("1", "1",
             {{{"К", "RSV"},
               {"Н", "Старое"},
               {"П", "5"},
               {"НО", "Старое официальное"},
               {"НД", "Документ"},
               {"МВ", "Old.dll"}}});
  std::string code;
  ASSERT_TRUE(Kinds.UpdateCardCall(
      "UpdateCard131206", "", "RSV",
      Values({{"Н", "Новое"}, {"МВ", "New.dll"}, {"НО", "Новое официальное"}}), code));
  EXPECT_EQ(code, "RSV");
  const auto records = Records(File);
  ASSERT_EQ(records.size(), 4u);
  const TItems card = RecordOf(records, "К", "RSV");
  EXPECT_EQ(Field(card, "Н"), "Новое");
  EXPECT_EQ(Field(card, "НО"), "Новое официальное");
  EXPECT_EQ(Field(card, "МВ"), "New.dll");
  EXPECT_EQ(Field(card, "НД"), "<none>"); // an empty value removes the field
  EXPECT_EQ(Field(card, "П"), "5");
  EXPECT_EQ(Field(card, "И"), "<none>");
  // The group's claim neither rises nor falls.
  EXPECT_EQ(Field(RecordOf(records, "Г", "5"), "В"), "1");
  EXPECT_EQ(Field(RecordOf(records, "Г", " "), "В"), "1");

  // The oldest generation leaves what it does not know.
  ASSERT_TRUE(Kinds.UpdateCardCall("UpdateCard", "", "RSV", Values({{"Н", "Третье"}}), code));
  EXPECT_EQ(Field(RecordOf(Records(File), "К", "RSV"), "НО"), "Новое официальное");
}

TEST_F(KindsTest, AddCardAllocatesAnEmptyCodeAndRefusesATakenOne) {
  EXPECT_EQ(Add("", "", {{"Н", "Первый"}, {"ШИП", "A"}}), "0");
  EXPECT_EQ(Add(" ", "", {{"Н", "Второй"}, {"ШИП", "B"}}), "1");
  EXPECT_EQ(Add("", "ЕНВД", {{"Н", "Третий"}, {"ШИП", "C"}}), "ЕНВД");
  std::string code = "keep";
  EXPECT_FALSE(Kinds.UpdateCardCall("AddCard", "", "ЕНВД", Values({{"Н", "Дубль"}}), code));
  EXPECT_EQ(code, "keep");
  const auto records = Records(File);
  EXPECT_EQ(records.size(), 5u);
  EXPECT_EQ(Field(RecordOf(records, "К", "ЕНВД"), "Н"), "Третий");
  EXPECT_EQ(Field(records[1], "В"), "4");
}

// A run of adds in one load: each card belongs to its own group only, and each group's claim
// rises by its own cards.
TEST_F(KindsTest, AddCardRunPutsEachCardInItsOwnGroup) {
  CardsWrite("1", "1", {});
  Add("5", "A", {{"Н", "В группе"}, {"ШИП", "A"}});
  Add("", "B", {{"Н", "В корне"}, {"ШИП", "B"}});
  Add("5", "C", {{"Н", "Снова в группе"}, {"ШИП", "C"}});
  const auto records = Records(File);
  for (const auto &[code, group] : {std::pair{"A", "5"}, {"B", " "}, {"C", "5"}}) {
    SCOPED_TRACE(code);
    TItems memberships;
    for (const auto &item : RecordOf(records, "К", code))
      if (item.first == "П")
        memberships.push_back(item);
    EXPECT_EQ(memberships, (TItems{{"П", group}}));
  }
  EXPECT_EQ(Field(RecordOf(records, "Г", "5"), "В"), "3");
  EXPECT_EQ(Field(RecordOf(records, "Г", " "), "В"), "2");
}

// The attributes pass through the editor's three-state boxes: what they cannot show is
// written as absent.
TEST_F(KindsTest, AttributesPassThroughTheThreeStateBoxes) {
  const struct {
    const char *Given, *Stored;
  } cases[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {" 2 ", "2"}, {"7", "0"}, {"", "0"}};
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Given);
    const std::string code = "K" + std::to_string(n++);
    Add("", code,
        {{"Н", code}, {"Дг", c.Given}, {"Дп", c.Given}, {"Дс", c.Given}, {"Дн", c.Given}});
    const TItems card = RecordOf(Records(File), "К", code);
    for (const char *key : {"Дг", "Дп", "Дс", "Дн"})
      EXPECT_EQ(Field(card, key), c.Stored) << key;
  }
}

TEST_F(KindsTest, GettersAnswerFieldsOfExistingCardsOnly) {
  CardsWrite("2", "2",
             {{{"К", "A"}, {"Н", "У корня"}, {"П", " "}, {"МФ", "Orgs08a.dll"}},
              {{"К", "B"}, {"Н", "В группе"}, {"П", "5"}, {"П", "7"}, {"Дг", "1"}}});
  std::string text = "default";
  EXPECT_FALSE(Kinds.FindDllFirmOfCard("", text));
  EXPECT_FALSE(Kinds.FindDllFirmOfCard("\\ \\Z", text));
  EXPECT_FALSE(Kinds.FindDllFirmOfCard("\\ \\", text));
  EXPECT_FALSE(Kinds.FindYearAttrOfCard("\\ \\A", text)); // a card without the field
  EXPECT_EQ(text, "default");
  EXPECT_TRUE(Kinds.FindDllFirmOfCard("\\5\\A", text));
  EXPECT_EQ(text, "Orgs08a.dll");
  EXPECT_TRUE(Kinds.FindYearAttrOfCard("\\ \\5\\B", text));
  EXPECT_EQ(text, "1");

  // The field reader keeps the default for a card without the field.
  std::string name;
  Kinds.CardDocNameGet("\\ \\A", "Без имени", name);
  EXPECT_EQ(name, "Без имени");
  Kinds.CardNameGet("\\ \\B", "", name);
  EXPECT_EQ(name, "В группе");
  std::string cut = "xx";
  int32_t len = 3;
  auto reader = Kinds.Entry<TLxFuncCloneStr2Buf>("FindValueOfCardField");
  ASSERT_TRUE(reader);
  cut.resize(4);
  ASSERT_TRUE(reader(Kinds.Clone(), "\\ \\B", "Н", cut.data(), &len));
  EXPECT_EQ(len, 3);
  EXPECT_EQ(std::string(cut.c_str()), "В г");

  std::string group = "g", card = "c";
  EXPECT_TRUE(Kinds.FindNamesOfCard("\\ \\A", group, 1024, card));
  EXPECT_EQ(group, "Виды документов");
  EXPECT_EQ(card, "У корня");
  EXPECT_TRUE(Kinds.FindNamesOfCard("\\ \\5\\B", group, 1024, card));
  EXPECT_EQ(group, "ПФР");
  EXPECT_EQ(card, "В группе");
  group = "g";
  card = "c";
  EXPECT_FALSE(Kinds.FindNamesOfCard("\\9\\Z", group, 1024, card));
  EXPECT_EQ(group + card, "gc");

  EXPECT_TRUE(Kinds.IsCardInGroup("\\ \\A", " "));
  EXPECT_TRUE(Kinds.IsCardInGroup("\\ \\B", "7"));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\B", " "));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\B", ""));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\Z", " "));
}

TEST_F(KindsTest, CardCopyPutsTheCardAtTheRootWithoutCounters) {
  CardsWrite("1", "2",
             {{{"К", "B"},
               {"Н", "В группе"},
               {"П", "5"},
               {"П", "7"},
               {"В", "3"},
               {"И", "1"},
               {"З", "2"},
               {"МВ", "Form.dll"}}});
  const std::string copy = Tmp / "Copy.LXB";
  // An older copy is replaced whole.
  FileWrite(copy, {{{"К", "Код"}, {"МВ", "Модуль вида документа"}},
                   {{"Г", " "}, {"Н", "Виды документов"}},
                   {{"К", "Z"}, {"Н", "Прежний"}}});
  ASSERT_TRUE(Kinds.CardCopyToFile("\\ \\5\\B", copy));
  const auto records = Records(copy);
  ASSERT_EQ(records.size(), 3u);
  kinds::TMainUse fresh;
  fresh.FileNameSet(Tmp / "Fresh.LXB");
  ASSERT_TRUE(fresh.BaseControl(false, false, false));
  EXPECT_EQ(records[0], Records(Tmp / "Fresh.LXB")[0]);
  EXPECT_THAT(records[1],
              ElementsAre(testing::Pair("Г", " "), testing::Pair("Н", "Виды документов"),
                          testing::Pair("П", " "), testing::Pair("В", "2")));
  EXPECT_THAT(records[2], ElementsAre(testing::Pair("К", "B"), testing::Pair("Н", "В группе"),
                                      testing::Pair("П", " "), testing::Pair("МВ", "Form.dll")));

  EXPECT_FALSE(Kinds.CardCopyToFile("", copy));
  EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\B", ""));
  EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\Z", Tmp / "None.LXB"));
  EXPECT_FALSE(OsFileExists(Tmp / "None.LXB"));
}

// A copy never replaces the catalogue's own file nor the card file of other data.
TEST_F(KindsTest, CardCopyRefusesTheFilesOfTheCatalogues) {
  Add("", "A", {{"Н", "Вид"}});
  const std::string orgs = Tmp / "Firm.LXB", docs = Tmp / "Main.LXB";
  FileWrite(orgs, {{{"К", "Код"}, {"ИНН", "ИНН"}}, {{"Г", " "}, {"Н", "Организации"}}});
  FileWrite(docs, {{{"К", "Код"}, {"КВ", "Вид документа"}}, {{"Г", " "}, {"Н", "Документы"}}});
  const std::string kindsBefore = FileBytes(File), orgsBefore = FileBytes(orgs),
                    docsBefore = FileBytes(docs);
  for (const std::string &target : {File, Tmp / "veve.lxb", orgs, docs}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\A", target));
  }
  EXPECT_EQ(FileBytes(File), kindsBefore);
  EXPECT_EQ(FileBytes(orgs), orgsBefore);
  EXPECT_EQ(FileBytes(docs), docsBefore);
  // Any other file is no data of the suite.
  FileBytesWrite(Tmp / "Text.LXB", "not a record file");
  EXPECT_TRUE(Kinds.CardCopyToFile("\\ \\A", Tmp / "Text.LXB"));
}

// The user adds a kind through the editor: an empty code is allocated, the attributes come
// from the three-state boxes, and the new card is chosen.
// A new kind keeps its given code first, the claim typed for it next, then its fields.
TEST_F(KindsTest, ANewKindHoldsItsCodeAndTypedClaimBeforeItsFields) {
  std::string ref = "\\ \\";
  TScriptedUser::Get()
      .Then([&](QDialog *w) {
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        TypeInto(e, "EditCode", "RSV");
        TypeInto(e, "EditName", "Расчет");
        TypeInto(e, "EditPMask", "RSV");
        TypeInto(e, "EditClaim", "4");
        ClickButton(e, "BitBtnOK");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  const TItems card = RecordOf(Records(File), "К", "RSV");
  ASSERT_GE(card.size(), 4u);
  EXPECT_EQ(card[0], (std::pair<std::string, std::string>("К", "RSV")));
  EXPECT_EQ(card[1], (std::pair<std::string, std::string>("В", "4")));
  EXPECT_EQ(card[2], (std::pair<std::string, std::string>("Н", "Расчет")));
  EXPECT_EQ(card.back().first, "П");
}

TEST_F(KindsTest, WindowAddsAKindThroughTheEditorAndChoosesIt) {
  std::string ref = "\\ \\";
  TScriptedUser::Get()
      .Then([&](QDialog *w) {
        EXPECT_EQ(QtToCp(w->windowTitle()), "Справочник видов документов");
        ClickButton(w, "BitBtnCardAdd");
        // The new card is selected and shows its official name and comment.
        EXPECT_EQ(
            QtToCp(w->findChild<QPlainTextEdit *>(QStringLiteral("MemoTitle"))->toPlainText()),
            "Форма РСВ-1 ПФР");
        EXPECT_EQ(QtToCp(w->findChild<QPlainTextEdit *>(QStringLiteral("MemoRem"))->toPlainText()),
                  "Приказ 123");
        SaveScreenshot(w, "kinds-window");
        EXPECT_EQ(CutTexts(w), std::vector<std::string>());
        ClickButton(w, "BitBtnOK");
      })
      .Then([](QDialog *e) {
        EXPECT_EQ(QtToCp(e->windowTitle()), "Добавление вида документа");
        TypeInto(e, "EditName", "Расчет РСВ-1");
        TypeInto(e, "EditTitle", "Форма РСВ-1 ПФР");
        TypeInto(e, "EditRem", "Приказ 123");
        TypeInto(e, "EditPMask", "RSV\\RSV");
        TypeInto(e, "EditYear", "2015");
        CheckBox(e, "CheckBoxYear")->click();   // greyed
        CheckBox(e, "CheckBoxPeriod")->click(); // greyed, then checked
        CheckBox(e, "CheckBoxPeriod")->click();
        // The legend boxes keep their states.
        CheckBox(e, "CheckBoxAbsent")->click();
        EXPECT_EQ(CheckBox(e, "CheckBoxAbsent")->checkState(), Qt::Unchecked);
        CheckBox(e, "CheckBoxView")->click();
        EXPECT_EQ(CheckBox(e, "CheckBoxView")->checkState(), Qt::PartiallyChecked);
        SaveScreenshot(e, "kinds-editor");
        EXPECT_EQ(CutTexts(e), std::vector<std::string>());
        ClickButton(e, "BitBtnOK");
      })
      .Then(Box("Внимание!",
                "\rНе указан внутренний код вида документа!\r\rКод будет задан автоматически.\r",
                "OKButton"));
  EXPECT_TRUE(Kinds.ExecuteCard("Справочник видов документов", ref));
  EXPECT_EQ(ref, "\\ \\0");
  const auto records = Records(File);
  const TItems card = RecordOf(records, "К", "0");
  EXPECT_EQ(Field(card, "Н"), "Расчет РСВ-1");
  EXPECT_EQ(Field(card, "НО"), "Форма РСВ-1 ПФР");
  EXPECT_EQ(Field(card, "ШИП"), "RSV\\RSV");
  EXPECT_EQ(Field(card, "ДГ"), "2015");
  EXPECT_EQ(Field(card, "Дг"), "1");
  EXPECT_EQ(Field(card, "Дп"), "2");
  EXPECT_EQ(Field(card, "Дс"), "0");
  EXPECT_EQ(Field(card, "П"), " ");
  // The card claims its group; no busy mark is left behind.
  EXPECT_EQ(Field(RecordOf(records, "Г", " "), "В"), "2");
  EXPECT_EQ(Field(RecordOf(records, "Г", " "), "З"), "<none>");
}

TEST_F(KindsTest, EditorRefusesWhatCannotBeSaved) {
  Add("", "A", {{"Н", "Первый"}, {"ШИП", "A"}});
  const std::string before = FileBytes(File);
  std::string ref = "\\ \\A";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        // Folder patterns take Latin letters, digits, ':', '\\' and '_' only; years digits.
        KeysType(ChildNamed(e, "EditPMask"), "Аб c.D_1:\\");
        EXPECT_EQ(EditText(e, "EditPMask"), "cD_1:\\");
        KeysType(ChildNamed(e, "EditYear"), "20x1.");
        EXPECT_EQ(EditText(e, "EditYear"), "201");
        TypeInto(e, "EditPMask", "");
        // Сохранить pressed as a click leaves it: only the pattern's refusal moves the focus.
        auto save = [e] {
          QWidget *ok = ChildNamed(e, "BitBtnOK");
          ok->setFocus();
          ClickButton(e, "BitBtnOK");
          return e->focusWidget() ? e->focusWidget()->objectName().toStdString() : "";
        };
        TypeInto(e, "EditCode", "A");
        EXPECT_EQ(save(), "BitBtnOK");
        TypeInto(e, "EditCode", " B ");
        EXPECT_EQ(save(), "BitBtnOK");
        EXPECT_EQ(EditText(e, "EditCode"), "B");
        TypeInto(e, "EditName", " Первый ");
        EXPECT_EQ(save(), "BitBtnOK");
        TypeInto(e, "EditName", "Второй");
        EXPECT_EQ(save(), "EditPMask");
        ClickButton(e, "BitBtnCancel");
      })
      .Then(Box("Внимание!", "\rВид документа с внутренним кодом\r\"A\"\rуже существует!\r",
                "OKButton"))
      .Then(Box("Внимание!", "\rНе указано наименование вида документа!\r", "OKButton"))
      .Then(Box("Внимание!", "\rВид документа с наименованием\r\"Первый\"\rуже существует!\r",
                "OKButton"))
      .Then(Box("Внимание!", "\rШаблон имен папок вида документа\rдолжен быть определен!\r",
                "OKButton"));
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(ref, "\\ \\A");
  EXPECT_EQ(TScriptedUser::Get().Captions.front(), "Виды документов");
  EXPECT_EQ(Records(File), [&] {
    FileBytesWrite(Tmp / "Before.LXB", before);
    return Records(Tmp / "Before.LXB");
  }());
}

// Cards of one name, as the automatic add leaves them: editing the first of them is refused
// the name too, and the file stays as it was.
TEST_F(KindsTest, EditorRefusesANameAnotherCardSharesAlsoWhenTheEditedCardComesFirst) {
  EXPECT_EQ(Add("", "A", {{"Н", "Вид"}, {"ШИП", "A"}}), "A");
  EXPECT_EQ(Add("", "B", {{"Н", "Вид"}, {"ШИП", "B"}}), "B");
  const std::string before = FileBytes(File);
  std::string ref = "\\ \\A";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnItemEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        ClickButton(e, "BitBtnOK");
        if (e->isVisible())
          ClickButton(e, "BitBtnCancel");
      })
      .Then(Box("Внимание!", "\rВид документа с наименованием\r\"Вид\"\rуже существует!\r",
                "OKButton"));
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(Records(File), [&] {
    FileBytesWrite(Tmp / "Before.LXB", before);
    return Records(Tmp / "Before.LXB");
  }());
}

// Tab runs down the fields and the parameters, then to the pages: the groups list and its
// buttons on the first, the modules' fields on the second, and on to the bottom buttons.
TEST_F(KindsTest, TabReachesTheLegendBeneathTheParametersThenThePagesAndTheGroupsListFirst) {
  std::string ref = "\\ \\";
  const std::string list = "PanelGroupGrpPanelPanelMainLxColLiListBox";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([&](QDialog *e) {
        const TWindowDump d = WindowDump(e);
        EXPECT_EQ(d.TabOrder.front(), "EditName");
        // It opens on the groups page with the name to type; a page chosen takes the focus.
        auto *pages = e->findChild<QTabWidget *>(QStringLiteral("PageControlMain"));
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), "TabSheetGroup");
        EXPECT_EQ(e->focusWidget(), ChildNamed(e, "EditName"));
        pages->setCurrentIndex(1);
        ASSERT_NE(e->focusWidget(), nullptr);
        EXPECT_TRUE(e->focusWidget() == pages || e->focusWidget()->parent() == pages)
            << e->focusWidget()->metaObject()->className();
        pages->setCurrentIndex(0);
        // The legend's line, beneath the attribute boxes, comes before the pages.
        EXPECT_EQ(d.TabNext("CheckBoxNumber"), "CheckBoxAbsent");
        EXPECT_EQ(d.TabNext("CheckBoxEdit"), "PageControlMain");
        const int below = d.Find("CheckBoxNumber")->Geometry.bottom();
        for (const char *legend : {"CheckBoxAbsent", "CheckBoxView", "CheckBoxEdit"}) {
          EXPECT_EQ(d.Find(legend)->Parent, "GroupBoxParams") << legend;
          EXPECT_GT(d.Find(legend)->Geometry.top(), below) << legend;
        }
        EXPECT_LT(d.Find("CheckBoxAbsent")->Geometry.left(),
                  d.Find("CheckBoxView")->Geometry.left());
        EXPECT_LT(d.Find("CheckBoxView")->Geometry.left(), d.Find("CheckBoxEdit")->Geometry.left());
        EXPECT_EQ(d.TabNext("PageControlMain"), list);
        EXPECT_EQ(d.TabNext(list), "PanelGroupGrpPanelBitBtnAdd");
        EXPECT_EQ(d.TabNext("PanelGroupGrpPanelBitBtnAdd"), "EditDllMain");
        EXPECT_EQ(d.TabNext("EditDllChangeParam"), "BitBtnOK");
        ClickButton(e, "BitBtnCancel");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
}

// The kind card editor opens at its least size, 520 wide, grown only as far as its controls
// need, and centred.
TEST_F(KindsTest, EditorOpensAtItsLeastSizeCentred) {
  std::string ref = "\\ \\";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        EXPECT_EQ(e->minimumWidth(), 520);
        EXPECT_GE(e->minimumHeight(), 520);
        EXPECT_EQ(e->size(), e->minimumSize());
        const QPoint centre = e->screen()->availableGeometry().center();
        EXPECT_LE((e->geometry().center() - centre).manhattanLength(), 2);
        ClickButton(e, "BitBtnCancel");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
}

// The editor's hints: the period boxes' format and the claim counter; the other boxes, the
// pickers and the bottom buttons carry their captions alone.
TEST_F(KindsTest, EditorHintsAreThePeriodFormatAndTheClaimAlone) {
  std::string ref = "\\ \\";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        // The window's Отмена and its two strips carry none either.
        const TWindowDump d = WindowDump(w);
        for (const char *name : {"BitBtnCancel", "MemoTitle", "MemoRem"})
          EXPECT_EQ(d.Find(name)->Hint + d.Find(name)->Status, "") << name;
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        std::map<std::string, std::string> hints;
        for (const TWidgetFacts &f : WindowDump(e).Widgets)
          if (f.Name.rfind("PanelGroupGrpPanel", 0) != 0 && (!f.Hint.empty() || !f.Status.empty()))
            hints[f.Name] = f.Hint + "|" + f.Status;
        const std::string ymd = "В формате \"ГГГГММДД\"";
        EXPECT_THAT(hints, testing::ElementsAre(
                               testing::Pair("EditClaim", "Счетчик востребованности|Счетчик "
                                                          "востребованности"),
                               testing::Pair("EditPeriodValid1", ymd + "|" + ymd),
                               testing::Pair("EditPeriodValid2", ymd + "|" + ymd)));
        ClickButton(e, "BitBtnCancel");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
}

// A card shown greyed goes back as "1"; a claimed card keeps its code.
TEST_F(KindsTest, EditorShowsTheAttributesAndWritesThemBack) {
  CardsWrite("2", "",
             {{{"К", "A"},
               {"Н", "Вид"},
               {"П", " "},
               {"ШИП", "A"},
               {"В", "3"},
               {"Дг", "1"},
               {"Дп", "2"},
               {"Дс", "0"},
               {"Дн", "x"},
               {"П1", "20150101"}}});
  std::string ref = "\\ \\A";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnItemEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([&](QDialog *e) {
        EXPECT_EQ(QtToCp(e->windowTitle()), "Исправление вида документа");
        EXPECT_EQ(CheckBox(e, "CheckBoxYear")->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(CheckBox(e, "CheckBoxPeriod")->checkState(), Qt::Checked);
        EXPECT_EQ(CheckBox(e, "CheckBoxStatus")->checkState(), Qt::Unchecked);
        EXPECT_EQ(CheckBox(e, "CheckBoxNumber")->checkState(), Qt::Unchecked);
        EXPECT_EQ(EditText(e, "EditCode"), "A");
        EXPECT_FALSE(ChildNamed(e, "EditCode")->isEnabled());
        EXPECT_EQ(EditText(e, "EditClaim"), "3");
        EXPECT_EQ(EditText(e, "EditPeriodValid1"), "20150101");
        TypeInto(e, "EditPeriodValid2", "20151231");
        // Another program claims the kind meanwhile; the counter was left as shown.
        kinds::TMainUse other;
        other.FileNameSet(File);
        EXPECT_TRUE(other.CardValueUpdate(0, "A", "В", "5"));
        ClickButton(e, "BitBtnOK");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  const TItems card = RecordOf(Records(File), "К", "A");
  EXPECT_EQ(Field(card, "Дг"), "1");
  EXPECT_EQ(Field(card, "Дп"), "2");
  EXPECT_EQ(Field(card, "Дн"), "0");
  EXPECT_EQ(Field(card, "П2"), "20151231");
  EXPECT_EQ(Field(card, "В"), "5");
  EXPECT_EQ(Field(card, "И"), "<none>");
}

// Groups: one added, entered and given a kind, which the window then answers with its path.
TEST_F(KindsTest, WindowAddsAGroupAndAKindInIt) {
  std::string ref = "\\ \\";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnGrpAdd");
        ClickButton(w, "BitBtnOK"); // Открыть: the new group is selected
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnOK"); // Выбрать
      })
      .Then([](QDialog *g) {
        EXPECT_EQ(QtToCp(g->windowTitle()), "Добавление группы");
        TypeInto(g, "EditName", "Пенсионный фонд");
        ClickButton(g, "BitBtnOK");
      })
      .Then([](QDialog *e) {
        TypeInto(e, "EditName", "СЗВ-М");
        TypeInto(e, "EditCode", "SZVM");
        TypeInto(e, "EditPMask", "SZVM");
        ClickButton(e, "BitBtnOK");
      });
  EXPECT_TRUE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(ref, "\\ \\0\\SZVM");
  const auto records = Records(File);
  EXPECT_EQ(Field(RecordOf(records, "К", "SZVM"), "П"), "0");
  // The kind claims its group, the group the root.
  EXPECT_EQ(Field(RecordOf(records, "Г", "0"), "В"), "1");
  EXPECT_EQ(Field(RecordOf(records, "Г", " "), "В"), "2");
  std::string group, card;
  EXPECT_TRUE(Kinds.FindNamesOfCard(ref, group, 1024, card));
  EXPECT_EQ(group, "Пенсионный фонд");
  EXPECT_TRUE(Kinds.IsCardInGroup(ref, "0"));
}

TEST_F(KindsTest, WindowDeletesAKindAndReleasesItsGroup) {
  CardsWrite("1", "2", {{{"К", "A"}, {"Н", "Вид"}, {"П", "5"}, {"ШИП", "A"}}});
  std::string ref = "\\ \\5\\A";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnItemDel");
        ClickButton(w, "BitBtnCancel");
      })
      .Then(Box("Внимание", "\rПроизводить удаление вида документа\r(Вид)?\r", "YesButton"));
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  const auto records = Records(File);
  EXPECT_EQ(records.size(), 3u);
  EXPECT_EQ(Field(RecordOf(records, "Г", "5"), "В"), "1");
}

// Active again after a box it opened, the window gives the list the focus again: Enter or Space
// then acts in the list, not on the button that opened the box.
TEST_F(KindsTest, WindowActiveAgainAfterABoxGivesTheListTheFocus) {
  CardsWrite("1", "2", {{{"К", "A"}, {"Н", "Вид"}, {"П", "5"}, {"ШИП", "A"}}});
  std::string ref = "\\ \\5\\A";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->findChild<QPushButton *>(QStringLiteral("BitBtnItemDel"))->setFocus();
        ClickButton(w, "BitBtnItemDel");
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }));
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(),
                  "PanelMainLxColLiListBox");
        ClickButton(w, "BitBtnCancel");
      })
      .Answer(mrNo);
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(Records(File).size(), 4u);
}

// The kinds window's commands are the register's: each right-hand button reads its command's
// text, and while the window is busy every menu item vanishes, the add commands' too.
TEST_F(KindsTest, WindowButtonsReadTheirCommandsAndBusyMenusVanish) {
  CardsWrite("1", "2", {{{"К", "A"}, {"Н", "Вид"}, {"П", "5"}, {"ШИП", "A"}}});
  std::string ref = "\\ \\5\\A";
  QPointer<QDialog> window;
  auto captions = [&] {
    std::vector<std::string> texts;
    for (const char *name : {"BitBtnCardAdd", "BitBtnGrpAdd", "BitBtnItemEdit", "BitBtnItemDel",
                             "BitBtnItemUnlock", "BitBtnOK"})
      texts.push_back(QtToCp(window->findChild<QPushButton *>(QString::fromLatin1(name))->text()));
    return texts;
  };
  const char *const menus[] = {"MenuEditCardAdd", "MenuEditGrpAdd", "PopupMenuCardAdd",
                               "MenuEditItemEdit", "MenuFileOK"};
  auto visible = [&] {
    std::vector<bool> shown;
    for (const char *name : menus)
      shown.push_back(window->findChild<QAction *>(QString::fromLatin1(name))->isVisible());
    return shown;
  };
  TScriptedUser::Get()
      .Then([&](QDialog *w) {
        window = w;
        EXPECT_EQ(captions(), (std::vector<std::string>{
                                  "Добавить вид документа", "Группа", "Исправить вид документа",
                                  "Удалить вид документа", "Разрешить доступ к виду документа",
                                  "Выбрать вид документа"}));
        EXPECT_EQ(visible(), std::vector<bool>(std::size(menus), true));
        ClickButton(w, "BitBtnCardToFile");
        EXPECT_EQ(visible(), std::vector<bool>(std::size(menus), true));
        EXPECT_EQ(CutTexts(w), std::vector<std::string>());
        ClickButton(w, "BitBtnCancel");
      })
      .Then([&](QDialog *d) {
        EXPECT_EQ(visible(), std::vector<bool>(std::size(menus), false));
        d->reject();
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
}

// A kind card written into a file of its own; the catalogue files in use are refused.
TEST_F(KindsTest, CardToFileWritesTheCopyAndRefusesTheCatalogueFiles) {
  CardsWrite("1", "2", {{{"К", "A"}, {"Н", "Вид"}, {"П", "5"}, {"В", "1"}, {"ШИП", "A"}}});
  const std::string orgs = Tmp / "Firm.LXB", copy = Tmp / "Copy.LXB";
  FileWrite(orgs, {{{"К", "Код"}, {"ИНН", "ИНН"}}, {{"Г", " "}, {"Н", "Организации"}}});
  const std::string orgsBefore = FileBytes(orgs);
  // A file another program holds cannot be replaced.
  const std::string held = Tmp / "Held.LXB";
  FileBytesWrite(held, "held");
  TOsFile holder;
  ASSERT_TRUE(holder.OpenReadWrite(held));
  const auto GiveUp = [](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "LxBase - Сообщение");
    ClickButton(d, "AbortButton");
  };
  const std::string title = "Запись карточки в файл...";
  const std::string refused = "\rИмя файла должно отличаться от имени БД!\r";
  std::string ref = "\\ \\5\\A";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        for (int i = 0; i < 5; ++i)
          ClickButton(w, "BitBtnCardToFile");
        ClickButton(w, "BitBtnCancel");
      })
      .Then(FileChosen(title, File))
      .Then(Box("Внимание", refused, "CancelButton"))
      // Spelt otherwise, the name still opens the catalogue's own file.
      .Then(FileChosen(title, Tmp / "veve.lxb"))
      .Then(Box("Внимание", refused, "CancelButton"))
      // Another catalogue's file is not the catalogue's own name: the copy refuses it.
      .Then(FileChosen(title, orgs))
      .Then(Box("Внимание", "\rКарточка (A)\r\"Вид\"\rв файл:\r\"" + orgs + "\"\rНЕ ЗАПИСАНА!\r",
                "CancelButton"))
      .Then(FileChosen(title, held))
      // The copy's look at what the file is meets it held, once: the user gives up its retries.
      .Then(GiveUp)
      .Then(Box("Внимание", "\rКарточка (A)\r\"Вид\"\rв файл:\r\"" + held + "\"\rНЕ ЗАПИСАНА!\r",
                "CancelButton"))
      .Then(FileChosen(title, copy))
      .Then(Box("Внимание", "\rКарточка (A)\r\"Вид\"\rуспешно записана в файл:\r\"" + copy + "\"\r",
                "OKButton"));
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(FileBytes(orgs), orgsBefore);
  holder.Close();
  EXPECT_EQ(FileBytes(held), "held");
  const auto records = Records(copy);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Field(records[1], "Н"), "Виды документов");
  EXPECT_EQ(Field(records[1], "В"), "2");
  EXPECT_THAT(records[2], ElementsAre(testing::Pair("К", "A"), testing::Pair("Н", "Вид"),
                                      testing::Pair("П", " "), testing::Pair("ШИП", "A")));
}

// The module pickers propose a stored module only by its bare file name and take the chosen
// file's name without its folder.
TEST_F(KindsTest, ModulePickersKeepBareFileNames) {
  CardsWrite("2", "",
             {{{"К", "A"},
               {"Н", "Вид"},
               {"П", " "},
               {"ШИП", "A"},
               {"МВ", "../../etc/Form.dll"},
               {"МФ", "Orgs08a.dll"}}});
  FileBytesWrite(Tmp / "Form17a.dll", "");
  // This platform's module files: the components entry lists them, and a chosen one is kept
  // under the name the system stores for it.
  FileBytesWrite(Tmp / "Next17a.so", "");
  std::string ref = "\\ \\A";
  auto proposed = [](QDialog *d) {
    return QtToCp(d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
  };
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnItemEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        ClickButton(e, "ButtonDllMain");
        EXPECT_EQ(EditText(e, "EditDllMain"), "Form17a.dll");
        ClickButton(e, "ButtonDllFirm");
        EXPECT_EQ(EditText(e, "EditDllFirm"), "Orgs08a.dll");
        ClickButton(e, "ButtonDllChange");
        EXPECT_EQ(EditText(e, "EditDllChange"), "Next17a.dll");
        ClickButton(e, "BitBtnOK");
      })
      .Then([&](QDialog *d) {
        EXPECT_EQ(QtToCp(d->windowTitle()),
                  "Dll-модуль, предназначенный для данного вида документа");
        EXPECT_EQ(proposed(d), "");
        FileChosen(QtToCp(d->windowTitle()), Tmp / "Form17a.dll")(d);
      })
      .Then([&](QDialog *d) {
        // The box's module, as its file is named here.
        EXPECT_EQ(proposed(d), "Orgs08a.so");
        d->done(QDialog::Rejected);
      })
      .Then([&](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(QtToCp(dialog->selectedNameFilter()), "Компоненты (*.dll) (*.dll *.so)");
        FileChosen("Модуль изменения данного вида документа", Tmp / "Next17a.so")(d);
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(Field(RecordOf(Records(File), "К", "A"), "МВ"), "Form17a.dll");
  EXPECT_EQ(Field(RecordOf(Records(File), "К", "A"), "МВи"), "Next17a.dll");
}

TEST_F(KindsTest, ActivationIsLoggedUnderTheModulesPrefix) {
  OsFolderCreate(Tmp / "log");
  Kinds.LogPathSet(Tmp / "log/");
  Kinds.LogLevelSet(11);
  Kinds.LogDefine();
  Kinds.LogEnable();
  EXPECT_EQ(Kinds.Alarm(), 1);
  EXPECT_EQ(Kinds.Retreat(), 1);
  // A Retreat on an instance never taken does nothing and answers 1 all the same.
  auto retreat = Kinds.Entry<TLxFuncClone>("Retreat");
  ASSERT_TRUE(retreat);
  EXPECT_EQ(retreat(99), 1);
  Kinds.LogDisable();
  std::string log;
  for (const std::string &name : OsFolderList(Tmp / "log", false, true))
    log += FileBytes(Tmp / "log/" + name);
  EXPECT_THAT(log, HasSubstr("Kinds10a: "));
  EXPECT_THAT(log, HasSubstr("Alarm(0)=True AlarmCount(0)=2"));
  EXPECT_THAT(log, HasSubstr("Retreat(0)=True AlarmCount(0)=1"));
  EXPECT_THAT(log, HasSubstr("Retreat(99)=True AlarmCount(99)=0"));
}

// The named widgets of a window that carry a hint, with it.
std::map<std::string, std::string> HintsOf(QWidget *w) {
  std::map<std::string, std::string> hints;
  for (const TWidgetFacts &f : WindowDump(w).Widgets)
    if (!f.Name.empty() && !f.Hint.empty())
      hints[f.Name] = f.Hint;
  return hints;
}

// The window's buttons take their commands' texts as hints and the status line tells each;
// the strips, the file button and the editor's fields carry no hint but the dates' format
// and the claim box's.
TEST_F(KindsTest, HintsAreTheCommandsTextsAndTheDatesFormatAndTheStatusLineTellsThem) {
  CardsWrite("1", "2", {{{"К", "A"}, {"Н", "Вид"}, {"П", "5"}, {"ШИП", "A"}}});
  std::string ref = "\\ \\5\\A";
  TScriptedUser::Get()
      .Then([&](QDialog *w) {
        const auto hints = HintsOf(w);
        for (const char *name : {"MemoTitle", "MemoRem", "BitBtnCardToFile", "BitBtnCancel"})
          EXPECT_EQ(hints.count(name), 0u) << name;
        EXPECT_EQ(hints.at("BitBtnOK"), "Выбрать вид документа");
        EXPECT_EQ(hints.at("ToolButtonCancel"), "Отмена");
        // The quick search keeps the column list's own label and names nothing, as the
        // register's does: only the organisations window's search says what it looks for.
        for (const char *name : {"PanelMainLxColLiPanelSearch", "PanelMainLxColLiEditSearch"})
          EXPECT_EQ(hints.count(name), 0u) << name;
        EXPECT_EQ(
            QtToCp(w->findChild<QLabel *>(QStringLiteral("PanelMainLxColLiLabelSearch"))->text()),
            "Быстрый поиск");
        EXPECT_EQ(StatusLineMisses(w), std::vector<std::string>());
        ClickButton(w, "BitBtnItemEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([&](QDialog *e) {
        const std::string ymd = "В формате \"ГГГГММДД\"";
        EXPECT_EQ(HintsOf(e), (std::map<std::string, std::string>{
                                  {"EditPeriodValid1", ymd},
                                  {"EditPeriodValid2", ymd},
                                  {"EditClaim", "Счетчик востребованности"},
                                  {"PanelGroupGrpPanelBitBtnAdd", "Добавить группу в список"},
                                  {"PanelGroupGrpPanelBitBtnDel", "Удалить группу из списка"},
                                  {"PanelGroupGrpPanelPanelSelect",
                                   "Группы, доступные для добавления в список"}}));
        EXPECT_EQ(StatusLineMisses(e), std::vector<std::string>());
        ClickButton(e, "BitBtnCancel");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
}
