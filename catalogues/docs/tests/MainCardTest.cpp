// The document card window in this program, run by the register's card job over a slot whose
// kinds and organisations catalogues are the built modules: what a card takes from its kind
// and organisation, its folder, its check, and the claims and busy marks of what it refers to.
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/common/GroupEditor.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainJob.h"
#include "catalogues/docs/tests/DocsFiles.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using namespace docs10a;
using testing::HasSubstr;
using testing::AnyOf;
using testing::Eq;

namespace {

const TCardItems KindRSV = {{"К", "RSV"},   {"Н", "РСВ-1"}, {"НД", "Расчет РСВ-1"},
                            {"ШИП", "RSV"}, {"ДГ", "2015"}, {"Дг", "2"},
                            {"ДП", "1"},    {"Дп", "2"},    {"ДС", "0"},
                            {"Дс", "1"},    {"Дн", "2"},    {"П", " "}};
// A kind without a number and without a name for documents.
const TCardItems KindBare = {{"К", "BARE"}, {"Н", "Справка"}, {"ШИП", "Docs\\SPR"},
                             {"Дн", "0"},   {"Дг", "0"},      {"П", " "}};
const TCardItems Org1 = {{"К", "1"}, {"Н", "ООО Ромашка"}, {"Тип", "0"}, {"ДН", "5"}, {"П", " "}};
const TCardItems Org2 = {{"К", "2"}, {"Н", "ИП Иванов"}, {"Тип", "1"}, {"ДН", "10"}, {"П", " "}};

std::string Text(QLineEdit *Edit) { return QtToCp(Edit->text()); }
void TextPut(QLineEdit *Edit, const std::string &Text) { Edit->setText(CpToQt(Text)); }

} // namespace

class MainCardTest : public testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    User.Reset();
    OsFolderCreate(Data);
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    CardAppend(veve, KindRSV);
    CardAppend(veve, KindBare);
    TLxBUseIt firm;
    firm.FileNameSet(Firm);
    CardAppend(firm, Org1);
    CardAppend(firm, Org2);

    Index = CloneSlotTake();
    Slot = CloneSlot(Index);
    Slot->PathApp = TreeFolder() + "Tolm/";
    Slot->PathData = Data;
    Slot->MainFileSet(Main);
    Slot->FileFirm = Firm;
    Slot->FileVeve = Veve;
    KindFilter("\\ \\RSV");
    CardFilterSet("\\ \\1", Slot->CardFirm, Slot->CardFirmCode, Slot->CardFirmGroup);
    ASSERT_EQ(CloneAlarm(Index), 1);
    // The register window activates both catalogues while it runs.
    ASSERT_FALSE(Slot->KindsModule->NotLoaded());
    ASSERT_FALSE(Slot->OrgsModule->NotLoaded());
    Slot->KindsModule->Alarm();
    Slot->OrgsModule->Alarm();
    ASSERT_TRUE(Slot->Use->BaseControl(true, true, true));
    Job = std::make_unique<TMainJob>(Index, Slot->Use.get());
  }
  void TearDown() override {
    Job.reset();
    Slot->OrgsModule->Retreat();
    Slot->KindsModule->Retreat();
    CloneRetreat(Index);
    CloneSlotFree(Index);
    EXPECT_EQ(User.Pending(), 0u);
    User.Reset();
  }

  void KindFilter(const std::string &Ref) {
    CardFilterSet(Ref, Slot->CardVeve, Slot->CardVeveCode, Slot->CardVeveGroup);
  }
  // Adds or edits a card in its window: Step acts on the window once it is shown. Boxes shown
  // before the window are queued ahead; those the step causes, by the step itself.
  using TStep = std::function<void(TFormMainCard &)>;
  bool Add(const TStep &Step, std::string &Code) { return Run(Step, Code, true); }
  bool Edit(const TStep &Step, const std::string &Code) {
    std::string code = Code;
    return Run(Step, code, false);
  }
  bool Run(const TStep &Step, std::string &Code, bool IsNew) {
    TFormMainCard form(nullptr, Index, Slot->Use.get());
    User.Then([&](QDialog *) { Step(form); });
    int32_t error = 0;
    return IsNew ? Job->ItemAddForm(KindCard, Code, error, &form)
                 : Job->ItemEditForm(KindCard, Code, error, &form);
  }
  // The next box: its text kept, answered with Result.
  void Box(int Result, std::string *Seen = nullptr) {
    User.Then([Result, Seen](QDialog *d) {
      if (Seen)
        *Seen = LabelText(d, "Label1");
      d->done(Result);
    });
  }
  std::string Card(const std::string &Code, const std::string &Field) {
    return CardField(Main, "К", Code, Field);
  }
  // A card saved for the kind and organisation of the filters, its folder made.
  std::string AddSaved() {
    std::string code;
    EXPECT_TRUE(Add(
        [this](TFormMainCard &f) {
          Box(mrOK); // "Создать" the folder
          ClickButton(&f, "BitBtnOK");
        },
        code));
    return code;
  }

  TScriptedUser &User = TScriptedUser::Get();
  TTempFolder Tmp;
  const std::string Data = Tmp / "Data/";
  const std::string Main = Data + "Main.LXB";
  const std::string Firm = Data + "Firm.LXB";
  const std::string Veve = Data + "Veve.LXB";
  int32_t Index = -1;
  THeadVarItem *Slot = nullptr;
  std::unique_ptr<TMainJob> Job;
};

TEST_F(MainCardTest, NewCardTakesKindAndOrganisationAndClaimsThemOnSave) {
  std::string code;
  EXPECT_TRUE(Add(
      [&](TFormMainCard &f) {
        EXPECT_EQ(CutTexts(&f), std::vector<std::string>());
        EXPECT_EQ(Text(f.EditName), "Расчет РСВ-1");
        EXPECT_EQ(Text(f.EditVeve), "РСВ-1");
        EXPECT_EQ(Text(f.EditFirm), "ООО Ромашка");
        EXPECT_EQ(Text(f.EditYear), "2015");
        EXPECT_EQ(Text(f.EditPeriod), "1");
        EXPECT_EQ(Text(f.EditStatus), "0");
        EXPECT_TRUE(f.EditStatus->isReadOnly());
        EXPECT_FALSE(f.EditYear->isReadOnly());
        EXPECT_EQ(Text(f.EditNumber), "5");
        EXPECT_EQ(Text(f.EditInfoPName), "RSV00000");
        EXPECT_EQ(Text(f.EditDate), DateTextToday(""));
        EXPECT_FALSE(f.BitBtnOpen->isEnabled());
        EXPECT_TRUE(f.ButtonVeve->isEnabled());
        // Busy while the window is open.
        EXPECT_EQ(Counters(Veve, "К", "RSV"), "/1");
        EXPECT_EQ(Counters(Firm, "К", "1"), "/1");
        EXPECT_EQ(Counters(Main, "Г", " "), "1/1");
        Box(mrOK); // "Создать" the folder
        ClickButton(&f, "BitBtnOK");
      },
      code));

  const TCardItems expected = {{"Н", "Расчет РСВ-1"},
                               {"КВ", "\\ \\RSV"},
                               {"КФ", "\\ \\1"},
                               {"ДГ", "2015"},
                               {"ДП", "1"},
                               {"ДС", "0"},
                               {"ДК", "RSV00000"},
                               {"ДД", YMDToday("")},
                               {"ДН", "5"},
                               {"П", " "},
                               {"В", ""},
                               {"=ДВ", ""},
                               {"=Ч", ""}};
  for (const auto &[field, value] : expected)
    EXPECT_EQ(Card(code, field), value) << field;
  EXPECT_EQ(Card(code, "+ДВ").size(), 23u) << Card(code, "+ДВ");
  EXPECT_TRUE(OsFolderExists(Data + "RSV00000"));
  // One claim on each of kind, organisation and group; no busy mark left.
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "1/");
  EXPECT_EQ(Counters(Firm, "К", "1"), "1/");
  EXPECT_EQ(Counters(Main, "Г", " "), "2/");
  // The organisation's next number follows the document's.
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН"), "6");
}

// Another kind picked for a new document: the name the card proposed follows the picked kind;
// a name the user typed stays.
TEST_F(MainCardTest, NewCardsProposedNameFollowsTheKindPicked) {
  // The kinds window lists its cards by name: "Справка" is the last line, "РСВ-1" the one
  // above it.
  const auto pick = [this](bool Last) {
    User.In("Справочник видов документов").Then([Last](QDialog *w) {
      QWidget *list = ChildNamed(w, "PanelMainLxColLiListBox");
      QTest::keyClick(list, Qt::Key_End);
      if (!Last)
        QTest::keyClick(list, Qt::Key_Up);
      ClickButton(w, "BitBtnOK");
    });
  };
  std::string code;
  EXPECT_TRUE(Add(
      [&](TFormMainCard &f) {
        EXPECT_EQ(Text(f.EditName), "Расчет РСВ-1");
        pick(true);
        Box(mrOK); // "Создать" the kind's folder "Docs"
        ClickButton(&f, "ButtonVeve");
        EXPECT_EQ(Text(f.EditVeve), "Справка");
        EXPECT_EQ(Text(f.EditName), "Справка");
        pick(false);
        ClickButton(&f, "ButtonVeve");
        EXPECT_EQ(Text(f.EditVeve), "РСВ-1");
        EXPECT_EQ(Text(f.EditName), "Расчет РСВ-1");
        // Kept as typed, blanks and all, until the check trims it.
        TextPut(f.EditName, " Расчет за полугодие ");
        pick(true);
        ClickButton(&f, "ButtonVeve");
        EXPECT_EQ(Text(f.EditVeve), "Справка");
        EXPECT_EQ(Text(f.EditName), " Расчет за полугодие ");
        Box(mrOK); // "Создать" the folder
        ClickButton(&f, "BitBtnOK");
      },
      code));
  EXPECT_EQ(Card(code, "Н"), "Расчет за полугодие");
  EXPECT_EQ(Card(code, "КВ"), "\\ \\BARE");
}

// Организация pressed before a kind: the box asks for the kind first, the kinds chooser follows
// and the focus stays on Организация; the window's handlers run again after it, and the button
// then opens the organisations chooser, whose choice proposes its next number. The window opens
// on the name.
TEST_F(MainCardTest, OrganisationBeforeAKindAsksForTheKindFirst) {
  KindFilter("");
  CardFilterSet("", Slot->CardFirm, Slot->CardFirmCode, Slot->CardFirmGroup);
  const auto pickLast = [](QDialog *w, bool Last) {
    QWidget *list = ChildNamed(w, "PanelMainLxColLiListBox");
    QTest::keyClick(list, Qt::Key_End);
    if (!Last)
      QTest::keyClick(list, Qt::Key_Up);
    ClickButton(w, "BitBtnOK");
  };
  std::string title, text, button;
  std::string code;
  EXPECT_FALSE(Add(
      [&](TFormMainCard &f) {
        EXPECT_EQ(Text(f.EditVeve), "");
        EXPECT_EQ(f.focusWidget(), f.EditName);
        User.Then([&](QDialog *d) {
          title = QtToCp(d->windowTitle());
          text = LabelText(d, "Label1");
          button = QtToCp(static_cast<QPushButton *>(ChildNamed(d, "OKButton"))->text());
          d->done(mrOK);
        });
        User.In("Справочник видов документов").Then([&](QDialog *w) { pickLast(w, false); });
        ClickButton(&f, "ButtonFirm");
        EXPECT_EQ(Text(f.EditVeve), "РСВ-1");
        EXPECT_EQ(Text(f.EditFirm), "");
        EXPECT_EQ(f.focusWidget(), f.ButtonFirm);
        User.In("Справочник организаций").Then([&](QDialog *w) { pickLast(w, true); });
        ClickButton(&f, "ButtonFirm");
        EXPECT_EQ(Text(f.EditFirm), "ООО Ромашка");
        EXPECT_EQ(Text(f.EditNumber), "5");
        EXPECT_EQ(f.focusWidget(), f.EditFirm);
        // The same kind again changes nothing but the focus.
        User.In("Справочник видов документов").Then([&](QDialog *w) { pickLast(w, false); });
        ClickButton(&f, "ButtonVeve");
        EXPECT_EQ(Text(f.EditNumber), "5");
        EXPECT_EQ(f.focusWidget(), f.EditVeve);
        ClickButton(&f, "BitBtnCancel");
      },
      code));
  EXPECT_EQ(title, "Внимание!");
  EXPECT_EQ(text, "\nПрежде нужно определиться с видом документа!\nВыберите вид документа из "
                  "справочника.\n");
  EXPECT_EQ(button, "Вернуться");
}

TEST_F(MainCardTest, CancelledWindowClaimsNothingAndReleasesTheBusyMarks) {
  std::string code;
  EXPECT_FALSE(Add(
      [this](TFormMainCard &f) {
        EXPECT_EQ(Counters(Firm, "К", "1"), "/1");
        ClickButton(&f, "BitBtnCancel");
      },
      code));
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "/");
  EXPECT_EQ(Counters(Firm, "К", "1"), "/");
  EXPECT_EQ(Counters(Main, "Г", " "), "1/");
  EXPECT_EQ(Slot->Use->ItemCount(KindCard), 0);
  EXPECT_FALSE(OsFolderExists(Data + "RSV00000"));
}

TEST_F(MainCardTest, OrganisationChangeMovesBusyAtOnceAndTheClaimWithTheSave) {
  const std::string code = AddSaved();
  EXPECT_TRUE(Edit(
      [](TFormMainCard &f) {
        EXPECT_TRUE(f.BitBtnOpen->isEnabled());
        EXPECT_FALSE(f.ButtonFirm->isEnabled());
        EXPECT_FALSE(f.ButtonInfoPName->isEnabled());
        EXPECT_EQ(Counters(f.Slot()->FileFirm, "К", "1"), "1/1");
        // What Открыть does with the organisation a form plug-in gives back.
        f.FirmTake("\\ \\2", true);
        EXPECT_EQ(Counters(f.Slot()->FileFirm, "К", "1"), "1/");
        EXPECT_EQ(Counters(f.Slot()->FileFirm, "К", "2"), "/1");
        EXPECT_EQ(Text(f.EditFirm), "ИП Иванов");
        EXPECT_EQ(Text(f.EditNumber), "10");
        ClickButton(&f, "BitBtnOK");
      },
      code));
  EXPECT_EQ(Counters(Firm, "К", "1"), "/");
  EXPECT_EQ(Counters(Firm, "К", "2"), "1/");
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "1/");
  EXPECT_EQ(Counters(Main, "Г", " "), "2/");
  EXPECT_EQ(Card(code, "КФ"), "\\ \\2");
  EXPECT_EQ(Card(code, "ДН"), "10");
  EXPECT_EQ(CardField(Firm, "К", "2", "ДН"), "11");
  EXPECT_EQ(Card(code, "=Ч"), "1");
  EXPECT_EQ(Card(code, "=ДВ").size(), 23u);

  EXPECT_TRUE(Edit([](TFormMainCard &f) { ClickButton(&f, "BitBtnOK"); }, code));
  EXPECT_EQ(Card(code, "=Ч"), "2");
  EXPECT_EQ(Counters(Firm, "К", "2"), "1/");

  // A cancelled edit leaves the claims as they were.
  EXPECT_FALSE(Edit([](TFormMainCard &f) { ClickButton(&f, "BitBtnCancel"); }, code));
  EXPECT_EQ(Counters(Firm, "К", "2"), "1/");
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "1/");
}

// A busy move that cannot be written is said and leaves the card on the organisation it had,
// so that no card counts what the window does not show.
TEST_F(MainCardTest, OrganisationMoveThatCannotBeWrittenKeepsTheOldOne) {
  const std::string code = AddSaved();
  EXPECT_FALSE(Edit(
      [&](TFormMainCard &f) {
        {
          TLxBase holder; // another program holds the organisations file
          holder.FileNameSet(Firm);
          ASSERT_TRUE(holder.BaseOpen());
          // Each pass over the files finds the file held; then what is left, and giving up.
          User.In("LxBase - Сообщение").Answer(mrCancel).In("LxBase - Сообщение").Answer(mrCancel);
          User.In("Ошибка!")
              .Answer(mrOK)
              .In("Ошибка!")
              .Answer(mrOK)
              .In("Внимание!")
              .Answer(mrAbort);
          f.FirmTake("\\ \\2", true);
          holder.BaseClose();
        }
        EXPECT_EQ(User.Pending(), 0u);
        EXPECT_EQ(f.FirmRef, "\\ \\1");
        EXPECT_EQ(Text(f.EditFirm), "ООО Ромашка");
        EXPECT_EQ(Counters(Firm, "К", "1"), "1/1");
        EXPECT_EQ(Counters(Firm, "К", "2"), "/");
        ClickButton(&f, "BitBtnCancel");
      },
      code));
  EXPECT_EQ(Counters(Firm, "К", "1"), "1/");
  EXPECT_EQ(Counters(Firm, "К", "2"), "/");
}

// A busy mark that cannot be made when the window opens is not released when it closes: the
// mark another editor holds on the organisation stays.
TEST_F(MainCardTest, BusyMarkNotMadeAtOpeningIsNotReleasedAtClosing) {
  std::string code = AddSaved();
  {
    TLxBUseIt firm; // another document's window has the organisation open
    firm.FileNameSet(Firm);
    ASSERT_TRUE(firm.CardValueUpdate(KindCard, "1", "З", "1"));
  }
  ASSERT_EQ(Counters(Firm, "К", "1"), "1/1");
  TLxBase holder; // another program holds the organisations file while the window opens
  holder.FileNameSet(Firm);
  ASSERT_TRUE(holder.BaseOpen());
  TFormMainCard form(nullptr, Index, Slot->Use.get());
  bool shown = false;
  // Every box before the window is given up; the window itself is cancelled.
  std::function<void(QDialog *)> step = [&](QDialog *d) {
    if (d != &form) {
      d->done(mrCancel);
      User.Then(step);
      return;
    }
    shown = true;
    holder.BaseClose();
    EXPECT_EQ(Counters(Veve, "К", "RSV"), "1/1");
    EXPECT_EQ(Counters(Firm, "К", "1"), "1/1");
    ClickButton(&form, "BitBtnCancel");
  };
  User.Then(step);
  int32_t error = 0;
  EXPECT_FALSE(Job->ItemEditForm(KindCard, code, error, &form));
  EXPECT_TRUE(shown);
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "1/");
  EXPECT_EQ(Counters(Firm, "К", "1"), "1/1");
  EXPECT_EQ(Counters(Main, "Г", " "), "2/");
}

TEST_F(MainCardTest, ClaimsMadeWhileTheWindowIsOpenStandUnlessTheCounterIsChanged) {
  struct TCase {
    const char *Typed; // what the user leaves in EditClaim; null: as shown
    const char *Stored;
  };
  const std::string code = AddSaved();
  for (const TCase c : {TCase{nullptr, "3"}, TCase{"7", "7"}, TCase{"", ""}}) {
    ASSERT_TRUE(Slot->Use->CardValueUpdate(KindCard, code, "В", "1"));
    EXPECT_TRUE(Edit(
        [&](TFormMainCard &f) {
          EXPECT_EQ(Text(f.EditClaim), "1");
          // Another user's document refers to this one meanwhile.
          ASSERT_TRUE(Slot->Use->CardValueUpdate(KindCard, code, "В", "3"));
          if (c.Typed)
            TextPut(f.EditClaim, c.Typed);
          ClickButton(&f, "BitBtnOK");
        },
        code));
    EXPECT_EQ(Card(code, "В"), c.Stored) << (c.Typed ? c.Typed : "as shown");
  }
}

// A new card and a new group with a typed claim hold it first after their code, their own fields
// next and the groups last.
TEST_F(MainCardTest, ANewCardAndGroupHoldTheTypedClaimBeforeTheirFields) {
  auto keys = [](const TCardItems &Items) {
    std::string line;
    for (const auto &item : Items)
      line += item.first + " ";
    return line;
  };
  std::string code;
  ASSERT_TRUE(Add(
      [&](TFormMainCard &f) {
        TextPut(f.EditClaim, "4");
        Box(mrOK); // "Создать" the folder
        ClickButton(&f, "BitBtnOK");
      },
      code));
  const TCardItems card = CardItems(Main, "К", code);
  EXPECT_EQ(keys(card), "К В Н КВ КФ ДГ ДП ДС ДД ДН ДК +ДВ П ");
  ASSERT_GE(card.size(), 2u);
  EXPECT_EQ(card[1].second, "4");

  TFormMainGrp group;
  group.StoreSet(Slot->Use.get());
  std::string groupCode;
  int32_t error = 0;
  User.Then([](QDialog *d) {
    TypeInto(d, "EditName", "Отчеты");
    TypeInto(d, "EditClaim", "2");
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Job->ItemAddForm(KindGroup, groupCode, error, &group));
  EXPECT_EQ(keys(CardItems(Main, "Г", groupCode)), "Г В Н П ");
}

// The group window shows the group's name and claim as stored; its save trims the name, and a
// claim left as shown is not written.
TEST_F(MainCardTest, GroupWindowShowsTheNameAndClaimAsStored) {
  CardAppend(*Slot->Use, {{"Г", "G1"}, {"В", " 3 "}, {"Н", "  Отчеты  "}, {"П", " "}});
  TFormMainGrp group;
  group.StoreSet(Slot->Use.get());
  std::string name, claim;
  User.Then([&](QDialog *) {
    name = Text(group.EditName);
    claim = Text(group.EditClaim);
    ClickButton(&group, "BitBtnOK");
  });
  int32_t error = 0;
  std::string code = "G1";
  ASSERT_TRUE(Job->ItemEditForm(KindGroup, code, error, &group));
  EXPECT_EQ(name, "  Отчеты  ");
  EXPECT_EQ(claim, " 3 ");
  EXPECT_EQ(CardField(Main, "Г", "G1", "Н"), "Отчеты");
  EXPECT_EQ(CardField(Main, "Г", "G1", "В"), " 3 ");
}

TEST_F(MainCardTest, DeletedCardGivesItsClaimsBack) {
  const std::string code = AddSaved();
  Box(mrYes); // "Производить удаление документа?"
  int32_t error = 0;
  EXPECT_TRUE(Job->ItemDelete(KindCard, code, error));
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "/");
  EXPECT_EQ(Counters(Firm, "К", "1"), "/");
  EXPECT_EQ(Counters(Main, "Г", " "), "1/");
}

TEST_F(MainCardTest, YearIsRaisedToTheKindsAndAHiddenNumberIsNotStored) {
  for (const char *year : {"2010", "2020"})
    CardAppend(*Slot->Use, {{"К", year},
                            {"Н", std::string("Отчет ") + year},
                            {"ДГ", year},
                            {"КВ", "\\ \\RSV"},
                            {"КФ", "\\ \\1"},
                            {"ДК", year},
                            {"П", " "}});
  for (const auto &[code, shown] : {std::pair{"2010", "2015"}, std::pair{"2020", "2020"}})
    EXPECT_FALSE(Edit(
        [shown](TFormMainCard &f) {
          EXPECT_EQ(Text(f.EditYear), shown);
          ClickButton(&f, "BitBtnCancel");
        },
        code));

  KindFilter("\\ \\BARE");
  std::string code;
  Box(mrOK); // "Создать" the subfolder of the pattern
  EXPECT_TRUE(Add(
      [this](TFormMainCard &f) {
        EXPECT_EQ(Text(f.EditName), "Справка");
        EXPECT_EQ(Text(f.EditInfoPName), "Docs\\SPR00000");
        EXPECT_FALSE(f.EditNumber->isVisibleTo(&f));
        EXPECT_FALSE(f.EditYear->isVisibleTo(&f));
        Box(mrOK); // "Создать" the folder
        ClickButton(&f, "BitBtnOK");
      },
      code));
  EXPECT_TRUE(OsFolderExists(Data + "Docs/SPR00000"));
  EXPECT_EQ(Card(code, "ДК"), "Docs\\SPR00000");
  EXPECT_EQ(Card(code, "ДГ"), "");
  EXPECT_EQ(Card(code, "ДН"), "");
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН"), "5");
}

// A kind's attribute is read as an integer, blanks aside: one that is none leaves its field as
// the window has it (shown and editable), one with blanks around 1 shows it for viewing.
TEST_F(MainCardTest, AttributeThatIsNoNumberLeavesItsFieldAsItIs) {
  {
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    CardAppend(veve, {{"К", "ODD"},
                      {"Н", "Странный"},
                      {"Дг", "x"},
                      {"Дп", "1x"},
                      {"Дс", " 1 "},
                      {"Дн", "0"},
                      {"П", " "}});
  }
  KindFilter("\\ \\ODD");
  std::string code;
  EXPECT_FALSE(Add(
      [](TFormMainCard &f) {
        for (QLineEdit *e : {f.EditYear, f.EditPeriod}) {
          EXPECT_TRUE(e->isVisibleTo(&f)) << e->objectName().toStdString();
          EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
        }
        EXPECT_TRUE(f.EditStatus->isVisibleTo(&f));
        EXPECT_TRUE(f.EditStatus->isReadOnly());
        EXPECT_FALSE(f.EditNumber->isVisibleTo(&f));
        ClickButton(&f, "BitBtnCancel");
      },
      code));
}

// A kind whose organisations module parameter names another numbering: a saved number raises
// that numbering, also when the card's number was loaded and another kind's window of the slot
// handed the module its own parameter since.
TEST_F(MainCardTest, SavedNumberRaisesTheNumberingOfTheCardsKind) {
  {
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    CardAppend(
        veve,
        {{"К", "SZV"}, {"Н", "СЗВ-М"}, {"ШИП", "SZV"}, {"Дн", "2"}, {"Мф", "/N:1"}, {"П", " "}});
  }
  {
    TLxBUseIt firm;
    firm.FileNameSet(Firm);
    ASSERT_TRUE(firm.CardValueUpdateCall(KindCard, "1", "ДН1", "20"));
  }
  KindFilter("\\ \\SZV");
  std::string code;
  EXPECT_TRUE(Add(
      [this](TFormMainCard &f) {
        EXPECT_EQ(Text(f.EditNumber), "20");
        TextPut(f.EditNumber, "30");
        Box(mrOK); // "Создать" the folder
        ClickButton(&f, "BitBtnOK");
      },
      code));
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН1"), "31");
  // A card of the other kind hands the module the parameter of its own numbering.
  KindFilter("\\ \\RSV");
  AddSaved();
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН"), "6");

  EXPECT_TRUE(Edit(
      [](TFormMainCard &f) {
        EXPECT_EQ(Text(f.EditNumber), "30");
        TextPut(f.EditNumber, "40");
        ClickButton(&f, "BitBtnOK");
      },
      code));
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН1"), "41");
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН"), "6");
}

TEST_F(MainCardTest, CheckProposesAFreeNameAndAFreeFolder) {
  const TCardItems cards[] = {
      {{"К", "1"}, {"Н", "Отчет"}, {"ДК", "RSV00007"}},
      {{"К", "2"}, {"Н", "Сводка[3]"}, {"ДК", "RSV00007(1)"}},
      {{"К", "3"}, {"Н", "Сводка[4]"}, {"ДК", "A"}},
  };
  for (const auto &card : cards)
    CardAppend(*Slot->Use, card);
  OsFolderCreate(Data + "FREE0001");

  const struct {
    const char *Name, *Folder;
    const char *Seen;
    const char *NameAfter, *FolderAfter;
  } cases[] = {
      {"Отчет", "NEW1", "Документ с наименованием", "Отчет[1]", "NEW1"},
      {"Сводка[3]", "NEW1", "уже существует!", "Сводка[5]", "NEW1"},
      {"Новый", "RSV00007", "Документ с папкой (каталогом)", "Новый", "RSV00007(2)"},
      {"Новый", "FREE0001", "занята!", "Новый", "FREE0001(1)"},
      {"Новый", "..\\Outside", "находится вне папки данных!", "Новый", "..\\Outside"},
      {"Новый", "C:\\Outside", "находится вне папки данных!", "Новый", "C:\\Outside"},
      {"  ", "NEW1", "Не указано наименование документа!", "", "NEW1"},
      {"Новый", "", "Не указано наименование папки (каталога)!", "Новый", ""},
  };
  for (const auto &c : cases) {
    TFormMainCard form(nullptr, Index, Slot->Use.get());
    TextPut(form.EditName, c.Name);
    TextPut(form.EditInfoPName, c.Folder);
    std::string seen;
    Box(mrOK, &seen);
    EXPECT_FALSE(form.CardCheck()) << c.Name << " " << c.Folder;
    EXPECT_THAT(seen, HasSubstr(c.Seen));
    EXPECT_EQ(Text(form.EditName), c.NameAfter);
    EXPECT_EQ(Text(form.EditInfoPName), c.FolderAfter);
  }
  EXPECT_FALSE(OsFolderExists(Tmp / "Outside"));
  EXPECT_FALSE(OsFolderExists(Data + "NEW1"));

  // A card keeps its own name and folder; a free folder is made when the user agrees.
  TFormMainCard own(nullptr, Index, Slot->Use.get());
  own.Code = "1";
  TextPut(own.EditName, "Отчет");
  TextPut(own.EditInfoPName, "RSV00007");
  Box(mrOK); // "Создать"
  EXPECT_TRUE(own.CardCheck());
  EXPECT_TRUE(OsFolderExists(Data + "RSV00007"));
}

// A folder another card bears sends the focus to Папка (каталог); one that is only taken on disk
// leaves it where it was.
TEST_F(MainCardTest, FolderOfAnotherCardTakesTheFocusToTheFolderButtonAndATakenOneDoesNot) {
  CardAppend(*Slot->Use, {{"К", "1"}, {"Н", "Отчет"}, {"ДК", "RSV00007"}, {"П", " "}});
  OsFolderCreate(Data + "FREE0001");
  const struct {
    const char *Folder, *Seen;
    bool OnTheButton;
  } cases[] = {
      {"RSV00007", "уже существует!", true},
      {"FREE0001", "занята!", false},
  };
  for (const auto &c : cases) {
    std::string code, seen;
    bool onButton = false, onName = false;
    EXPECT_FALSE(Add(
        [&](TFormMainCard &f) {
          TextPut(f.EditName, "Новый");
          TextPut(f.EditInfoPName, c.Folder);
          f.EditName->setFocus();
          Box(mrOK, &seen);
          ClickButton(&f, "BitBtnOK");
          onButton = f.focusWidget() == f.ButtonInfoPName;
          onName = f.focusWidget() == f.EditName;
          ClickButton(&f, "BitBtnCancel");
        },
        code));
    EXPECT_THAT(seen, HasSubstr(c.Seen));
    EXPECT_EQ(onButton, c.OnTheButton) << c.Folder;
    EXPECT_EQ(onName, !c.OnTheButton) << c.Folder;
  }
}

// Each box of the check leaves the window active again: its activation steps run once more
// (the kind's name for documents into an empty name, the name given the focus) before the
// check's own focus step. Enter on Сохранить, then Space: it types into the name and does not
// press Сохранить again.
TEST_F(MainCardTest, WindowActiveAgainAfterACheckBoxGivesTheNameTheFocus) {
  OsFolderCreate(Data + "FREE0001");
  const struct {
    const char *Name, *Seen, *NameAfter;
  } cases[] = {
      {"Новый", "занята!", "Новый"},
      {"", "Не указано наименование", "Расчет РСВ-1"},
  };
  for (const auto &c : cases) {
    std::string code, seen, name;
    bool open = false;
    EXPECT_FALSE(Add(
        [&](TFormMainCard &f) {
          f.activateWindow();
          EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
          TextPut(f.EditName, c.Name);
          TextPut(f.EditInfoPName, "FREE0001");
          f.BitBtnOK->setFocus();
          Box(mrOK, &seen);
          QTest::keyClick(f.BitBtnOK, Qt::Key_Return);
          EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
          ASSERT_TRUE(f.focusWidget());
          QTest::keyClick(f.focusWidget(), Qt::Key_Space);
          open = f.isVisible();
          name = Text(f.EditName);
          if (open)
            ClickButton(&f, "BitBtnCancel");
        },
        code));
    EXPECT_THAT(seen, HasSubstr(c.Seen));
    EXPECT_TRUE(open) << c.Seen;
    // The Space went into the name, before or after it.
    EXPECT_THAT(name, AnyOf(Eq(std::string(" ") + c.NameAfter), Eq(c.NameAfter + std::string(" "))))
        << c.Seen;
  }
  EXPECT_EQ(Slot->Use->ItemCount(KindCard), 0);
}

// Папка (каталог) proposes the kind's folder below a subfolder the data folder no longer has,
// and the user declines to make it: asked once, also though its box leaves the window active
// again, and the folder box stays empty.
TEST_F(MainCardTest, SubfolderDeclinedIsAskedOnceByTheFolderButton) {
  KindFilter("\\ \\BARE");
  std::string code, seen, folder;
  Box(mrOK); // "Создать" the subfolder of the pattern
  EXPECT_FALSE(Add(
      [&](TFormMainCard &f) {
        EXPECT_TRUE(OsFolderDelete(Data + "Docs"));
        Box(mrCancel, &seen);
        ClickButton(&f, "ButtonInfoPName");
        folder = Text(f.EditInfoPName);
        ClickButton(&f, "BitBtnCancel");
      },
      code));
  EXPECT_THAT(seen, HasSubstr("не существует."));
  EXPECT_EQ(folder, "");
  EXPECT_FALSE(OsFolderExists(Data + "Docs"));
}

TEST_F(MainCardTest, DateThatIsNoDateIsRefusedAtSave) {
  for (const char *date : {"31.02.2020", "00.00.0000", "12.05"}) {
    std::string code, seen;
    EXPECT_FALSE(Add(
        [&](TFormMainCard &f) {
          TextPut(f.EditDate, date);
          Box(mrOK, &seen);
          ClickButton(&f, "BitBtnOK");
          // The window stays open with the user's values, back on the date.
          EXPECT_TRUE(f.isVisible());
          EXPECT_EQ(Text(f.EditDate), date);
          EXPECT_EQ(f.focusWidget(), f.EditDate);
          ClickButton(&f, "BitBtnCancel");
        },
        code));
    // The box's label shows each CR as a line break.
    EXPECT_EQ(seen, std::string("\nНеверно указана дата документа:\n\"") + date +
                        "\"\n\nУкажите дату в виде ДД.ММ.ГГГГ.\n");
    EXPECT_EQ(Slot->Use->ItemCount(KindCard), 0);
    EXPECT_FALSE(OsFolderExists(Data + "RSV00000"));
  }
  // An existing card's date is refused the same way and the card keeps its own.
  const std::string code = AddSaved();
  const std::string saved = Card(code, "ДД");
  ASSERT_FALSE(saved.empty());
  EXPECT_FALSE(Edit(
      [&](TFormMainCard &f) {
        TextPut(f.EditDate, "30.02.2021");
        Box(mrOK);
        ClickButton(&f, "BitBtnOK");
        ClickButton(&f, "BitBtnCancel");
      },
      code));
  EXPECT_EQ(Card(code, "ДД"), saved);
}

TEST_F(MainCardTest, DateBoxKeys) {
  TFormMainCard form(nullptr, Index, Slot->Use.get());
  const struct {
    const char *Before;
    char Key;
    const char *After;
  } cases[] = {
      {"31.12.2019", '+', "01.01.2020"},
      {"01.03.2020", '-', "29.02.2020"},
      {"01.01.0001", '-', "01.01.0001"},
      {"31.02.2020", '+', "31.02.2020"},
      {"", '*', ""},
  };
  for (const auto &c : cases) {
    TextPut(form.EditDate, c.Before);
    char key = c.Key;
    form.EditDateKeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Text(form.EditDate), c.Key == '*' ? DateTextToday("") : c.After) << c.Before;
  }
}

TEST_F(MainCardTest, WindowAsksBeforeItDropsChangesThatCannotBeUndone) {
  std::string code, seen;
  EXPECT_FALSE(Add(
      [&](TFormMainCard &f) {
        // While a handler runs, nothing else of the window does, closing included.
        f.AccessDisable();
        EXPECT_FALSE(f.AccessEnabled("Организация"));
        ClickButton(&f, "BitBtnCancel");
        EXPECT_TRUE(f.isVisible());
        f.AccessEnable();
        // What Открыть leaves behind when the form plug-in changed the document.
        f.BitBtnCancel->setEnabled(false);
        Box(mrOK, &seen); // "Вернуться"
        f.done(mrCancel);
        EXPECT_TRUE(f.isVisible());
        Box(mrCancel); // "Выйти"
        f.done(mrCancel);
      },
      code));
  EXPECT_THAT(seen, HasSubstr("которые невозможно отменить!"));
  EXPECT_EQ(Counters(Firm, "К", "1"), "/");
}

// While one handler runs, every other button of the window only says so in the log, with its
// caption, and does nothing.
TEST_F(MainCardTest, ButtonsPressedWhileAHandlerRunsAreLoggedAndDoNothing) {
  const std::string log = Tmp / "log/";
  OsFolderCreate(log);
  LogFileDefine(log, "Docs10a: ", 0, 10);
  LogFileEnable();
  std::string code;
  EXPECT_FALSE(Add(
      [&](TFormMainCard &f) {
        f.AccessDisable();
        for (const char *button : {"BitBtnOK", "ButtonVeve", "ButtonFirm"})
          ClickButton(&f, button);
        f.BitBtnOpenClick();
        f.BitBtnVeveChangeClick();
        // No box, no chooser: the window stays as it was.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Text(f.EditInfoCreate), "");
        f.AccessEnable();
        ClickButton(&f, "BitBtnCancel");
      },
      code));
  LogFileDisable();
  std::string lines;
  for (const std::string &name : OsFolderList(log, false, true))
    lines += FileBytes(log + name);
  for (const char *caption : {"Сохранить", "Вид документа", "Организация", "Открыть",
                              "Изменить вид"})
    EXPECT_THAT(lines, HasSubstr(std::string("Запуск незавершенного действия (") + caption +
                                 ") отменен"))
        << caption;
  for (const char *line : {"_AccessDisable", "_AccessEnabled=False", "_AccessEnable"})
    EXPECT_THAT(lines, HasSubstr(line));
  EXPECT_EQ(Slot->Use->ItemCount(KindCard), 0);
}

TEST_F(MainCardTest, CopyIsShownWithTheSourcesKindAndOrganisation) {
  for (const auto &[name, value] :
       TCardItems{{"Н", "Расчет РСВ-1"}, {"КВ", "\\ \\RSV"}, {"КФ", "\\ \\2"}, {"ДГ", "2016"}})
    Job->Prepared.ItemAdd(name, value);
  TFormMainCard form(nullptr, Index, Slot->Use.get());
  User.Then([this](QDialog *d) {
    auto &f = *static_cast<TFormMainCard *>(d);
    EXPECT_FALSE(f.ButtonVeve->isEnabled());
    EXPECT_FALSE(f.ButtonFirm->isEnabled());
    EXPECT_EQ(Text(f.EditFirm), "ИП Иванов");
    EXPECT_EQ(Text(f.EditYear), "2016");
    EXPECT_EQ(Text(f.EditInfoPName), "RSV00000");
    EXPECT_EQ(Counters(Firm, "К", "2"), "/1");
    Box(mrOK); // "Создать" the folder
    ClickButton(&f, "BitBtnOK");
  });
  std::string code;
  int32_t error = 0;
  EXPECT_TRUE(Job->ItemAddAuto(KindCard, code, error, &form));
  EXPECT_EQ(Card(code, "КФ"), "\\ \\2");
  EXPECT_EQ(Card(code, "П"), " ");
  EXPECT_EQ(Counters(Firm, "К", "2"), "1/");
  EXPECT_EQ(Counters(Firm, "К", "1"), "/");
}

// Top to bottom: the values, the groups list and its buttons, the folder and the stamps, then
// Открыть before Сохранить, as the bottom panel shows them.
TEST_F(MainCardTest, TabGoesFromTheDateToTheGroupsListAndFromTheStampsToOpen) {
  const std::string code = AddSaved();
  const std::string list = "PanelGroupGrpPanelPanelMainLxColLiListBox";
  EXPECT_FALSE(Edit(
      [&](TFormMainCard &f) {
        const TWindowDump d = WindowDump(&f);
        EXPECT_EQ(d.TabNext("EditDate"), list);
        EXPECT_EQ(d.TabNext(list), "PanelGroupGrpPanelBitBtnAdd");
        EXPECT_EQ(d.TabNext("EditInfoModifyCount"), "BitBtnOpen");
        EXPECT_EQ(d.TabNext("BitBtnOpen"), "BitBtnOK");
        EXPECT_EQ(d.TabNext("BitBtnOK"), "BitBtnCancel");
        ClickButton(&f, "BitBtnCancel");
      },
      code));
}

// The card window's hints: the claim box carries its own; Открыть, Сохранить and Отменить
// carry their captions alone.
TEST_F(MainCardTest, ButtonsCarryTheirCaptionsAlone) {
  std::string code;
  EXPECT_FALSE(Add(
      [](TFormMainCard &f) {
        const TWindowDump d = WindowDump(&f);
        for (const auto &[name, hint] : {std::pair{"BitBtnOpen", ""},
                                         {"BitBtnOK", ""},
                                         {"BitBtnCancel", ""},
                                         {"EditClaim", "Счетчик востребованности"}}) {
          const TWidgetFacts *w = d.Find(name);
          ASSERT_NE(w, nullptr) << name;
          EXPECT_EQ(w->Hint, hint) << name;
          EXPECT_EQ(w->Status, hint) << name;
        }
        ClickButton(&f, "BitBtnCancel");
      },
      code));
}

// Enter on a focused button presses that button, not the window's default Сохранить: the
// folder button proposes a folder, the groups' Добавить offers a group, and Отменить cancels
// a new card without saving it.
TEST_F(MainCardTest, EnterPressesTheFocusedButtonNotTheDefaultOne) {
  std::string code, folder, box;
  bool openAfterFolder = false, openAfterAdd = false;
  const bool saved = Add(
      [&](TFormMainCard &f) {
        f.activateWindow();
        TextPut(f.EditInfoPName, "X");
        f.ButtonInfoPName->setFocus();
        QTest::keyClick(f.ButtonInfoPName, Qt::Key_Return);
        folder = Text(f.EditInfoPName);
        openAfterFolder = f.isVisible();
        Box(mrOK, &box); // the card belongs to every group there is
        auto *add = f.findChild<QPushButton *>(QStringLiteral("PanelGroupGrpPanelBitBtnAdd"));
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Return);
        openAfterAdd = f.isVisible();
        f.BitBtnCancel->setFocus();
        QTest::keyClick(f.BitBtnCancel, Qt::Key_Return);
      },
      code);
  EXPECT_EQ(folder, "RSV00000");
  EXPECT_TRUE(openAfterFolder);
  EXPECT_THAT(box, HasSubstr("Добавление невозможно!"));
  EXPECT_TRUE(openAfterAdd);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Slot->Use->ItemCount(KindCard), 0);
}
