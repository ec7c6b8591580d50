// The built Kinds07a module driven through the older catalogue wrapper as the older register
// calls it: the card file and its dictionary, kinds added, updated and read back, the fixed
// buffers, the single-card copy and a kind chosen in the window by the scripted user.
#include "catalogues/orgs/tests/OrgsFiles.h"
#include "framework/modules/DllCard.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TAuto = TLxBool (*)(const char *, const char *, const char *, const char *, const char *,
                          const char *, const char *, const char *, const char *, const char *,
                          const char *, const char *, const char *, const char *, const char *,
                          const char *, const char *, const char *, char *);

const std::string Dictionary07a =
    "К=Код Г=Группа Н=Наименование П=Принадлежность группам В=Востребованность "
    "И=Исправление З=Занятость МВ=Модуль вида документа Мв=Модуль вида документа (параметр) "
    "МВи=Модуль изменения вида документа Мви=Модуль изменения вида документа (параметр) "
    "МФ=Модуль организации Мф=Модуль организации (параметр) ШИП=Шаблон имен папок ДГ=Год "
    "документа Дг=Год документа (атрибут) ДП=Период документа Дп=Период документа (атрибут) "
    "ДС=Статус документа Дс=Статус документа (атрибут) Дн=Номер документа (атрибут) "
    "НК=Комментарий";

class TKinds07aTest : public testing::Test {
protected:
  void SetUp() override {
    TScriptedUser::Get().Reset();
    Kinds.Candidates = {TreeFolder() + "Tolm/Dll/Kinds07a.dll"};
    ASSERT_TRUE(Kinds.LoadWarn());
    Kinds.FileMainLxBSet(Main);
  }
  void TearDown() override {
    Kinds.Unload();
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  }

  // AddCard or UpdateCard with the values by key; the code, or "отказ".
  std::string Auto(const char *Entry, const std::string &Group, const std::string &Code,
                   const std::map<std::string, std::string> &Given) {
    std::string v[KindCardValues16];
    for (int k = 0; k < KindCardValues16; ++k)
      if (auto it = Given.find(KindCardKeys[size_t(k)]); it != Given.end())
        v[k] = it->second;
    char buf[1024] = "было";
    if (!Kinds.Entry<TAuto>(Entry)(Group.c_str(), Code.c_str(), v[0].c_str(), v[1].c_str(),
                                   v[2].c_str(), v[3].c_str(), v[4].c_str(), v[5].c_str(),
                                   v[6].c_str(), v[7].c_str(), v[8].c_str(), v[9].c_str(),
                                   v[10].c_str(), v[11].c_str(), v[12].c_str(), v[13].c_str(),
                                   v[14].c_str(), v[15].c_str(), buf))
      return std::string("отказ:") + buf;
    return buf;
  }
  // A getter; "ошибка" after its buffer when it answers false.
  std::string Get(const std::string &Entry, const std::string &Ref, const std::string &In) {
    std::string value = In;
    const bool found = Kinds.FuncStrBufCall(Entry, Ref, value, 1024);
    return found ? value : "ошибка:" + In;
  }
  // A group another program wrote, after a first kind at the root made the file.
  void GroupWrite(const std::string &Code, const std::string &Name) {
    ASSERT_EQ(Auto("AddCard", "", "A", {{"Н", "Первый"}, {"ШИП", "A"}}), "A");
    TLxBase base;
    base.FileNameSet(Main);
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.ItemAdd("Г", Code);
    base.ItemAdd("Н", Name);
    base.ItemAdd("П", " ");
    ASSERT_TRUE(base.Append());
    ASSERT_TRUE(base.BaseClose());
  }

  // Sets fields of a kind card as another program would.
  bool CardPatch(const std::string &Code,
                 const std::vector<std::pair<std::string, std::string>> &Fields) {
    TLxBase base;
    base.FileNameSet(Main);
    if (!base.BaseOpen())
      return false;
    bool done = base.RecordGo(1) && base.RecordFind("К", Code) && base.Edit();
    for (const auto &[key, value] : Fields)
      if (done)
        base.FieldSet(key, value);
    done = done && base.Update();
    return base.BaseClose() && done;
  }

  TTempFolder Tmp;
  const std::string Main = Tmp / "Veve.LXB";
  TDllCard Kinds;
};

const std::map<std::string, std::string> Rsv = {
    {"Н", "РСВ-1 2015"}, {"МВ", "PfrCalc15a.dll"}, {"Мв", "/R"},   {"МФ", "Orgs07a.dll"},
    {"Мф", "-N:2"},      {"ШИП", "RSV\\RSV"},      {"ДГ", "2015"}, {"Дг", "2"},
    {"Дс", "1"},         {"НК", " Приказ "}};

// This generation enables its log without a folder too: the lines go into the file of the day
// in the process's current folder.
TEST_F(TKinds07aTest, LogWithoutAFolderIsWrittenInTheCurrentFolder) {
  EXPECT_THAT(StoreLogInCurrentFolder(Kinds, Tmp.Path()),
              testing::HasSubstr("Kinds07a: (10) MainUse: MainLxB.Create Done"));
}

TEST_F(TKinds07aTest, KindsAddedAreReadBack) {
  EXPECT_EQ(Kinds.VersionGet(), "20080903");
  EXPECT_FALSE(Kinds.ProcExists("CloneCreate"));
  EXPECT_FALSE(Kinds.ProcExists("FindValueOfCardField"));
  ASSERT_EQ(Auto("AddCard", "", "RSV15", Rsv), "RSV15");
  ASSERT_EQ(Auto("AddCard", "", "", {{"Н", "Без кода"}, {"ШИП", "X"}}), "0");
  EXPECT_THAT(FileRecords(Main),
              ElementsAre(Dictionary07a, "Г=  Н=Виды документов П=  В=3",
                          "К=RSV15 Н=РСВ-1 2015 МВ=PfrCalc15a.dll Мв=/R МФ=Orgs07a.dll Мф=-N:2 "
                          "ШИП=RSV\\RSV Дг=2 ДГ=2015 Дп=0 Дс=1 Дн=0 НК=Приказ П= ",
                          "К=0 Н=Без кода ШИП=X Дг=0 Дп=0 Дс=0 Дн=0 П= "));

  const struct {
    const char *Entry, *Ref, *In, *Out;
  } reads[] = {
      {"FindDllMainOfCard", "\\ \\RSV15", "Docs", "PfrCalc15a.dll"},
      {"FindDllFirmParamOfCard", "\\ \\5\\RSV15", "", "-N:2"},
      {"FindPMaskOfCard", "\\ \\RSV15", "", "RSV\\RSV"},
      {"FindYearOfCard", "\\ \\RSV15", "", "2015"},
      {"FindStatusAttrOfCard", "\\ \\RSV15", "", "1"},
      // A field the card lacks keeps the caller's text, and the answer is still true.
      {"FindPeriodOfCard", "\\ \\0", "2", "2"},
      {"FindDllFirmOfCard", "\\ \\0", "Orgs07a.dll", "Orgs07a.dll"},
      {"FindYearOfCard", "\\ \\NONE", "2010", "ошибка:2010"},
      {"FindYearOfCard", "", "2010", "ошибка:2010"},
  };
  for (const auto &r : reads)
    EXPECT_EQ(Get(r.Entry, r.Ref, r.In), r.Out) << r.Entry << " " << r.Ref;

  std::string group = "г", card = "к";
  ASSERT_TRUE(Kinds.FindNamesOfCard("\\ \\RSV15", group, card, 1024));
  EXPECT_EQ(group, "Виды документов");
  EXPECT_EQ(card, "РСВ-1 2015");
  EXPECT_FALSE(Kinds.FindNamesOfCard("", group, card, 1024));
  EXPECT_TRUE(Kinds.IsCardInGroup("\\ \\RSV15", " "));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\RSV15", ""));
  // An add refuses a code a card has already, and leaves the buffer alone.
  EXPECT_EQ(Auto("AddCard", "", "RSV15", Rsv), "отказ:было");
}

TEST_F(TKinds07aTest, UpdateReplacesTheFieldsOfThisGenerationOnly) {
  GroupWrite("5", "Пенсионный фонд");
  ASSERT_EQ(Auto("AddCard", "5", "RSV15", Rsv), "RSV15");
  // The current catalogue wrote fields this generation does not know.
  ASSERT_TRUE(CardPatch("RSV15", {{"НО", "Расчет по форме РСВ-1"}, {"П1", "20150101"}}));

  ASSERT_EQ(Auto("UpdateCard", "", "RSV15", {{"Н", "РСВ-1 (2015)"}, {"МВ", "PfrCalc15b.dll"}}),
            "RSV15");
  const auto records = FileRecords(Main);
  // The group keeps the one claim of its card.
  EXPECT_EQ(records[3], "Г=5 Н=Пенсионный фонд П=  В=1");
  EXPECT_EQ(records[4], "К=RSV15 Н=РСВ-1 (2015) МВ=PfrCalc15b.dll Дг=0 Дп=0 Дс=0 Дн=0 "
                        "НО=Расчет по форме РСВ-1 П1=20150101 П=5");
  ASSERT_EQ(Auto("UpdateCard", "", "NEW", {{"Н", "Новый"}, {"ШИП", "N"}}), "NEW");
  EXPECT_EQ(FileRecords(Main)[5], "К=NEW Н=Новый ШИП=N Дг=0 Дп=0 Дс=0 Дн=0 П= ");
}

TEST_F(TKinds07aTest, CopyKeepsTheCardAsItStands) {
  GroupWrite("5", "Пенсионный фонд");
  ASSERT_EQ(Auto("AddCard", "5", "RSV15", Rsv), "RSV15");
  const std::string copy = Tmp / "Copy.LXB";
  ASSERT_TRUE(Kinds.CardCopyToFile("\\ \\5\\RSV15", copy));
  EXPECT_THAT(FileRecords(copy),
              ElementsAre(Dictionary07a, "Г=  Н=Виды документов П=  В=1", FileRecords(Main)[4]));
  EXPECT_THAT(FileRecords(copy)[2], HasSubstr("П=5"));
  EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\RSV15", ""));
  EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\RSV15", Main)) << "the catalogue's own file";
}

TEST_F(TKinds07aTest, BuffersStayWithinTheirCapacity) {
  const std::string comment(1200, 'К');
  ASSERT_EQ(Auto("AddCard", "", "A", {{"Н", "А"}, {"ШИП", "A"}, {"МВ", comment}}), "A");
  std::vector<char> buf(1100, 'Z');
  buf[0] = '\0';
  ASSERT_TRUE(Kinds.Entry<TLxFuncStrBuf>("FindDllMainOfCard")("\\ \\A", buf.data()));
  EXPECT_EQ(std::string(buf.data()), comment.substr(0, 1023));
  EXPECT_EQ(buf[1024], 'Z');
  Kinds.ParamSet(std::string(1100, 'п'));
  std::string line;
  Kinds.ParamGet(line, 1024);
  EXPECT_EQ(line, std::string(1023, 'п'));
}

TEST_F(TKinds07aTest, KindChosenInTheWindow) {
  ASSERT_EQ(Auto("AddCard", "", "RSV15", Rsv), "RSV15");
  ASSERT_EQ(Auto("AddCard", "", "NDFL", {{"Н", "2-НДФЛ"}, {"ШИП", "N"}}), "NDFL");
  std::string ref = "\\ \\NDFL";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        EXPECT_EQ(QtToCp(w->windowTitle()), "Справочник видов документов");
        ClickButton(w, "BitBtnOK");
      })
      .Then([](QDialog *w) {
        EXPECT_EQ(QtToCp(w->windowTitle()), "Виды документов");
        ClickButton(w, "BitBtnCancel");
      });
  EXPECT_TRUE(Kinds.ExecuteCard("Справочник видов документов", ref));
  EXPECT_EQ(ref, "\\ \\NDFL");
  // Cancelled with an empty buffer: false, and the buffer names no card.
  char buf[1024] = "";
  EXPECT_FALSE(Kinds.Entry<TLxFuncStrBuf>("ExecuteCard")("", buf));
  EXPECT_STREQ(buf, "\\ \\");
}

// The older window asks and tells through its own boxes: the editor's refusal of a kind
// without a name and the delete question are shown (before, the module had none: the refusal
// stood unexplained and the question answered "no" by itself, so nothing could be deleted).
TEST_F(TKinds07aTest, OlderWindowShowsItsRefusalsAndQuestions) {
  ASSERT_EQ(Auto("AddCard", "", "NDFL", {{"Н", "2-НДФЛ"}, {"ШИП", "N"}}), "NDFL");
  std::string ref = "\\ \\NDFL";
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnCardAdd");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *e) {
        ClickButton(e, "BitBtnOK");
        EXPECT_TRUE(e->isVisible());
        ClickButton(e, "BitBtnCancel");
      })
      .Then([](QDialog *b) {
        EXPECT_EQ(QtToCp(b->windowTitle()), "Внимание!");
        EXPECT_EQ(BoxText(b), "\rНе указан внутренний код вида документа!\r\rКод будет задан "
                              "автоматически.\r");
        ClickButton(b, "OKButton");
      })
      .Then([](QDialog *b) {
        EXPECT_EQ(QtToCp(b->windowTitle()), "Внимание!");
        EXPECT_EQ(BoxText(b), "\rНе указано наименование вида документа!\r\rНаименование "
                              "должно быть указано обязательно.\r");
        ClickButton(b, "OKButton");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  TScriptedUser::Get()
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnItemDel");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([](QDialog *b) {
        EXPECT_EQ(QtToCp(b->windowTitle()), "Внимание");
        EXPECT_EQ(BoxText(b), "\rПроизводить удаление вида документа\r(2-НДФЛ)?\r");
        ClickButton(b, "YesButton");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(FileRecords(Main).size(), 2u) << "the kind is deleted";
}

// The hints the older window and editor show: each command its text (the group button its
// command's), the editor's claim counter its own; Отмена, the comment strip, the boxes, the
// pickers and the editor's bottom buttons none.
TEST_F(TKinds07aTest, HintsAreTheCommandsAndTheClaimAlone) {
  // The shown widgets' hints and status texts that differ from their captions, outside the
  // lists and the membership panel.
  auto hints = [](QWidget *w) {
    std::map<std::string, std::string> found;
    for (const TWidgetFacts &f : WindowDump(w).Widgets)
      if (f.Visible && f.Name.rfind("PanelGroupGrpPanel", 0) != 0 &&
          f.Name.rfind("PanelMainLxColLi", 0) != 0 &&
          ((!f.Hint.empty() && f.Hint != f.Text) || (!f.Status.empty() && f.Status != f.Text)))
        found[f.Name] = f.Hint + "|" + f.Status;
    return found;
  };
  ASSERT_EQ(Auto("AddCard", "", "RSV15", Rsv), "RSV15");
  std::string ref = "\\ \\RSV15";
  TScriptedUser::Get()
      .Then([&](QDialog *w) {
        EXPECT_THAT(hints(w), testing::ElementsAre(testing::Pair(
                                  "BitBtnGrpAdd", "Добавить группу|Добавить группу")));
        ClickButton(w, "BitBtnItemEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([&](QDialog *e) {
        EXPECT_THAT(hints(e),
                    testing::ElementsAre(testing::Pair(
                        "EditClaim", "Счетчик востребованности|Счетчик востребованности")));
        ClickButton(e, "BitBtnCancel");
      });
  EXPECT_FALSE(Kinds.ExecuteCard("", ref));
}

// The older window and editor: what the older catalogue lacks is hidden, and a card the
// current catalogue wrote keeps those keys when it is edited here.
TEST_F(TKinds07aTest, OlderWindowAndEditorLeaveOutTheCurrentFields) {
  ASSERT_EQ(Auto("AddCard", "", "RSV15", Rsv), "RSV15");
  const std::vector<std::pair<std::string, std::string>> current = {
      {"НО", "Расчет по форме РСВ-1"}, {"НД", "РСВ"}, {"П1", "20150101"}, {"П2", "20151231"}};
  ASSERT_TRUE(CardPatch("RSV15", current));
  const std::string app = Tmp / "App";
  ASSERT_TRUE(OsFolderCreate(app));
  Kinds.Entry<TLxProcStr>("PathApplicationSet")(app.c_str());
  auto hidden = [](QWidget *w, const char *Name) {
    QWidget *child = w->findChild<QWidget *>(QString::fromLatin1(Name));
    return child && child->isHidden();
  };
  std::string ref = "\\ \\RSV15";
  TScriptedUser::Get()
      .Then([&](QDialog *w) {
        for (const char *name : {"MemoTitle", "BitBtnCardToFile"})
          EXPECT_TRUE(hidden(w, name)) << name;
        EXPECT_FALSE(hidden(w, "MemoRem"));
        EXPECT_EQ(QtToCp(w->findChild<QPlainTextEdit *>(QStringLiteral("MemoRem"))->toPlainText()),
                  "Приказ");
        // The list's header: kind, lock, the name and the trailing column right after it; no
        // period columns, not even narrow ones.
        for (QHeaderView *h : w->findChildren<QHeaderView *>())
          if (!h->isHidden()) {
            ASSERT_EQ(h->count(), 4);
            EXPECT_GT(h->sectionSize(2), h->sectionSize(1));
            EXPECT_EQ(h->sectionPosition(3), h->sectionPosition(2) + h->sectionSize(2));
          }
        ClickButton(w, "BitBtnItemEdit");
        ClickButton(w, "BitBtnOK");
      })
      .Then([&](QDialog *e) {
        for (const char *name :
             {"LabelTitle", "EditTitle", "LabelDocname", "EditDocname", "LabelPeriodValid",
              "LabelPeriodValid1", "EditPeriodValid1", "LabelPeriodValid2", "EditPeriodValid2"})
          EXPECT_TRUE(hidden(e, name)) << name;
        for (const char *name : {"EditName", "EditRem", "EditPMask", "EditCode", "EditDllMain"})
          EXPECT_FALSE(hidden(e, name)) << name;
        EXPECT_EQ(e->findChild<QLineEdit *>(QStringLiteral("EditTitle"))->text(), QString());
        // The pages after the parameters and the legend beneath them, the groups list first
        // on the pages.
        const TWindowDump d = WindowDump(e);
        EXPECT_EQ(d.TabNext("CheckBoxNumber"), "CheckBoxAbsent");
        EXPECT_GT(d.Find("CheckBoxEdit")->Geometry.top(),
                  d.Find("CheckBoxNumber")->Geometry.bottom());
        EXPECT_EQ(d.TabNext("CheckBoxEdit"), "PageControlMain");
        EXPECT_EQ(d.TabNext("PageControlMain"), "PanelGroupGrpPanelPanelMainLxColLiListBox");
        ClickButton(e, "ButtonDllChange");
        TypeInto(e, "EditName", "РСВ-1 (2015)");
        ClickButton(e, "BitBtnOK");
      })
      .Then([&](QDialog *d) {
        // The module pickers start in the application folder.
        auto *dialog = qobject_cast<QFileDialog *>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), app);
        d->done(QDialog::Rejected);
      });
  EXPECT_TRUE(Kinds.ExecuteCard("", ref));
  EXPECT_EQ(ref, "\\ \\RSV15");
  const std::string card = FileRecords(Main)[2];
  EXPECT_THAT(card, HasSubstr("Н=РСВ-1 (2015) "));
  for (const auto &[key, value] : current)
    EXPECT_THAT(card, HasSubstr(key + "=" + value));
}

} // namespace
