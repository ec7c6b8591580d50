/*
 * Runs card jobs (add, edit, delete, unlock) on card files in a temporary folder, with scripted
 * steps in the user's place. A test queues its steps before it starts the job, since they run
 * inside the job's own dialogs and prompts, and afterwards compares a dump of the files with the
 * expected text. In the dumps И marks a card being edited, З one in use for the moment and В one
 * that other data uses; a mark back at zero is not shown. A second fixture keeps the card file
 * open elsewhere, so that the job's write fails.
 */
#include "framework/ui/LxBJobIt.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// A card editor with the card's name.
class TCardForm : public TLxForm {
public:
  TCardForm() {
    EditName = new QLineEdit(this);
    // The scripted steps reach the field by this name, so it must stay the one they give to
    // TypeInto.
    EditName->setObjectName(QStringLiteral("EditName"));
  }
  QLineEdit *EditName;
};

// The job moves the name between the card and its editor; the card refers to the group card
// "7" of a second file, which is busy while the editor is open and claimed once the editor is
// closed, whatever the editor answered.
class JobTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    CardFileMake(File, {"0", "1", "2"});
    CardFileMake(GroupFile, {"7"});
    Use.FileNameSet(File);
    Job.Use = &Use;
    Job.OnRecordToForm = [](TLxBJobIt *, int32_t, TLxBase &r, TLxForm *f, bool) {
      static_cast<TCardForm *>(f)->EditName->setText(CpToQt(r.FieldGet("Н", "")));
    };
    Job.OnFormToRecord = [](TLxBJobIt *, int32_t, TLxBase &r, TLxForm *f, bool) {
      r.FieldSet("Н", QtToCp(static_cast<TCardForm *>(f)->EditName->text()));
    };
    // The last two numbers change В and З in that order: 0 and 1 here show up as З=1 on the group
    // card while the editor is open.
    Job.OnClaimsBefore = [this](TLxBJobIt *, int32_t, TLxForm *, TLxBCnt &, TLxBCnt &now, bool,
                                bool) { now.ChangeAdd(GroupFile, "К", "7", 0, 1); };
    // Adds one to В and takes З back, so a saved card leaves the group at В=1. The editor's answer
    // is ignored here; that a cancelled job still leaves no В is the job's own doing, which the
    // cancel tests check.
    Job.OnClaimsAfter = [this](TLxBJobIt *, int32_t, TLxForm *, int, TLxBCnt &later, bool, bool) {
      later.ChangeAdd(GroupFile, "К", "7", 1, -1);
    };
  }

  // The editor's step: the group is busy while it is open; it types a name and answers.
  void EditorAnswers(int result, const std::string &name = "Новое имя") {
    // The step runs later, inside the job's modal dialog, so the result and the name are captured
    // by value: this method's arguments are gone by then.
    TScriptedUser::Get().Then([this, result, name](QDialog *d) {
      // Read back from the file, not from the job: the busy mark must already be written when the
      // editor shows.
      EXPECT_EQ(RecordsDump(GroupFile), Strings{"К=7 Н=Карточка 7 З=1"});
      TypeInto(d, "EditName", name);
      d->done(result);
    });
  }
  Strings Cards() { return RecordsDump(File); }
  std::string Group() { return RecordsDump(GroupFile).at(0); }

  // The order of these members matters: the file names are built from Temp, and Job points at Use,
  // so both must be made first and destroyed last.
  TTempFolder Temp;
  std::string File = Temp / "Main.LXB", GroupFile = Temp / "Group.LXB";
  TLxBUseIt Use;
  TLxBJobIt Job;
  TCardForm Form;
  std::string Code;
  int32_t Error = 0;
};

// The cast is unchecked, so this may be given a TCardForm and no other dialog; a message box would
// be read as if it had the field.
std::string NameOf(QDialog *d) { return QtToCp(static_cast<TCardForm *>(d)->EditName->text()); }

// The first line of a message after its leading line break.
std::string FirstLine(const std::string &text) { return text.substr(0, text.find('\r', 1) + 1); }

// The main file as SetUp leaves it, one string to a card in file order, with no marks. Comparing a
// dump with it proves both that no card changed and that no lock was left behind.
const Strings ThreeCards{"К=0 Н=Карточка 0", "К=1 Н=Карточка 1", "К=2 Н=Карточка 2"};

TEST_F(JobTest, AddWritesTheFormUnderAFreeCodeAndClaimsWithIt) {
  EditorAnswers(mrOK);
  EXPECT_TRUE(Job.ItemAddForm(0, Code, Error, &Form));
  // Code goes in empty and comes back as the new card's code: 0, 1 and 2 are taken, so the card
  // gets 3.
  EXPECT_EQ(Code, "3");
  EXPECT_EQ(Error, 0);
  EXPECT_EQ(QtToCp(Form.windowTitle()), "Добавление карточки");
  Strings expected = ThreeCards;
  expected.push_back("К=3 Н=Новое имя");
  EXPECT_EQ(Cards(), expected);
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7 В=1");
}

TEST_F(JobTest, AddsInAHoldWriteThroughTheHeldFileEachUnderItsOwnCode) {
  // An import's automatic adds in one hold of the file: each card under a new code, the
  // claims made as outside it, and the file whole once the hold ends.
  Job.OnFormAuto = [this](int32_t, TLxForm *, bool) {
    // An automatic job shows no dialog, so the callback fills the form itself, and its answer
    // stands for the editor's.
    Form.EditName->setText(QStringLiteral("Auto"));
    return int(mrOK);
  };
  Strings codes;
  ASSERT_TRUE(Use.HoldRun([&] {
    for (int i = 0; i < 3; ++i) {
      // A failed add ends the hold at once with false, and the ASSERT around HoldRun then stops
      // the test before the codes are compared.
      if (!Job.ItemAddAuto(0, Code, Error, &Form) || Error != 0)
        return false;
      codes.push_back(Code);
    }
    return true;
  }));
  // Three different codes show that an add sees the cards written earlier in the same hold, not
  // just those there when it began.
  EXPECT_EQ(codes, (Strings{"3", "4", "5"}));
  Strings expected = ThreeCards;
  for (const char *c : {"3", "4", "5"})
    expected.push_back(std::string("К=") + c + " Н=Auto");
  EXPECT_EQ(Cards(), expected);
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7 В=3");
}

TEST_F(JobTest, CancelledAddWritesNothingAndClaimsNothing) {
  EditorAnswers(mrCancel);
  EXPECT_FALSE(Job.ItemAddForm(0, Code, Error, &Form));
  // Code stays empty, so the caller cannot take a cancelled add for a new card.
  EXPECT_EQ(Code, "");
  EXPECT_EQ(Cards(), ThreeCards);
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7");
}

TEST_F(JobTest, AddWithoutAFreeCodeAsksAndOnGivingUpTakesTheClaimBack) {
  // One-character codes that end at '2' are used up by the cards 0, 1 and 2, so no code can be
  // formed.
  Use.CodeLenMax = 1;
  Use.CodeCharLast = '2';
  EditorAnswers(mrOK);
  TScriptedPrompt prompt;
  // Trying again frees no code, so the same question returns, and the second answer gives up. The
  // editor has one scripted step, so the retry must not open it again.
  prompt.Answer(mrRetry).Answer(mrAbort);
  EXPECT_FALSE(Job.ItemAddForm(0, Code, Error, &Form));
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Системная ошибка");
  EXPECT_EQ(prompt.Calls[0].Text,
            "\rНевозможно сформировать код карточки!\rОшибка может появиться только от\r"
            "системной нестабильности или сбоя.\r\rДобавление карточки будет отменено!\r"
            "Повторите добавление после устранения причин.\r");
  EXPECT_EQ(prompt.Calls[0].Button1, "Повторить");
  EXPECT_EQ(Cards(), ThreeCards);
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7");
}

TEST_F(JobTest, AddIntoACardFileThatCannotBeMadeEndsAfterItsReason) {
  // The card file's folder is gone: the file cannot be created, which the use object says;
  // the add then neither asks for another code nor claims the group.
  Use.FileNameSet(Temp / "Gone/Main.LXB");
  EditorAnswers(mrOK);
  TScriptedPrompt prompt;
  prompt.Answer(mrAbort).Answer(mrCancel); // the engine's create retry, then the reason
  EXPECT_FALSE(Job.ItemAddForm(0, Code, Error, &Form));
  // With -1 the caller can tell this failure from a cancelled job: a cancelled edit leaves Error
  // at 0.
  EXPECT_EQ(Error, -1);
  EXPECT_EQ(Code, "");
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[1].Caption, "Системная ошибка");
  EXPECT_EQ(FirstLine(prompt.Calls[1].Text), "\rОшибка создания файла базы данных!\r");
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7");
}

// SetUp leaves OnFormAuto unset, so the job's default answers here. It must not count as an OK, or
// a form nobody filled would be saved as a card.
TEST_F(JobTest, AutomaticAddWithTheDefaultFormAutoWritesNothing) {
  EXPECT_FALSE(Job.ItemAddAuto(0, Code, Error, &Form));
  EXPECT_EQ(Cards(), ThreeCards);
}

TEST_F(JobTest, EditHoldsTheLockWhileTheFormIsOpenAndWritesTheForm) {
  Code = "1";
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Исправление карточки");
    EXPECT_EQ(NameOf(d), "Карточка 1");
    // The lock is a mark in the card itself, already written to the file, which is how another
    // program's edit or delete of this card finds it.
    EXPECT_EQ(Cards().at(1), "К=1 Н=Карточка 1 И=1");
    TypeInto(d, "EditName", "Иванов");
    d->done(mrOK);
  });
  EXPECT_TRUE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_EQ(Code, "1");
  EXPECT_EQ(Error, 0);
  EXPECT_EQ(Cards(), (Strings{"К=0 Н=Карточка 0", "К=1 Н=Иванов", "К=2 Н=Карточка 2"}));
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7 В=1");
}

// The job writes through its own open of the file; the use it serves, in step before, stays in
// step: its snapshots answer as the file, with no walk over them all at its next lookup. A
// change by another program before the job's still brings the cache in step as after any.
TEST_F(JobTest, TheUseStaysInStepWithItsJobsWritesAndOnlyWithThem) {
  // The "?" stands for a missing card or field, so a lookup that finds nothing cannot be mistaken
  // for an empty name.
  const auto name = [this](const std::string &Card) {
    std::string value;
    Use.CardValueDefGet(0, Card, "Н", "?", value);
    return value;
  };
  // Looking up the three names fills the cache. Without snapshots in it the checks below would
  // have nothing that could fall out of step.
  for (const char *card : {"0", "1", "2"})
    EXPECT_EQ(name(card), std::string("Карточка ") + card);
  ASSERT_FALSE(Use.StampChanged());

  Code = "1";
  EditorAnswers(mrOK, "Иванов");
  ASSERT_TRUE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_FALSE(Use.StampChanged());
  TLxBase *snapshot = nullptr;
  // Asks the cache directly, before a lookup through Use could refresh it, so the snapshot must
  // have been updated by the job itself. The ASSERT also guards the pointer read below.
  ASSERT_TRUE(Use.Cache.Find("К", "1", snapshot));
  EXPECT_EQ(snapshot->FieldGet("Н", ""), "Иванов");
  EXPECT_EQ(snapshot->FieldGet("И", "?"), "?"); // the lock down again, as written
  EXPECT_EQ(name("1"), "Иванов");

  Job.OnFormAuto = [this](int32_t, TLxForm *, bool) {
    Form.EditName->setText(QStringLiteral("Auto"));
    return int(mrOK);
  };
  // Code still holds "1" from the edit, and the add replaces it. Had it stayed, the lookup below
  // would answer "Иванов" and not "Auto".
  ASSERT_TRUE(Job.ItemAddAuto(0, Code, Error, &Form));
  EXPECT_FALSE(Use.StampChanged());
  EXPECT_EQ(name(Code), "Auto");

  // Another program removes card 2, then the job edits card 0: the use's snapshots follow both.
  CardRemove(File, "2");
  EXPECT_TRUE(Use.StampChanged());
  Code = "0";
  TScriptedUser::Get().Then([](QDialog *d) {
    TypeInto(d, "EditName", "Петров");
    d->done(mrOK);
  });
  ASSERT_TRUE(Job.ItemEditForm(0, Code, Error, &Form));
  // The job may not simply accept the file's new stamp after its own write: that would hide the
  // removal made before it and leave card 2 in the cache.
  EXPECT_FALSE(Use.Cache.Find("К", "2", snapshot));
  EXPECT_EQ(name("2"), "?");
  EXPECT_EQ(name("0"), "Петров");
  EXPECT_FALSE(Use.StampChanged());
}

TEST_F(JobTest, CancelledEditStillLowersItsLock) {
  Code = "2";
  Job.OnRecordToForm = nullptr; // the form learns the item's kind and code
  EditorAnswers(mrCancel);
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_EQ(Form.Kind, 0);
  EXPECT_EQ(Form.Code, "2");
  EXPECT_EQ(Error, 0);
  EXPECT_EQ(Cards(), ThreeCards);
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7");
}

TEST_F(JobTest, EditingALockedCardIsRefusedWithoutTheForm) {
  CardFieldSet(File, "1", "И", "1");
  Code = "1";
  // With no scripted prompt in place the refusal comes up as a real dialog, so this step reads its
  // label and presses its button. It is the one step queued; the card editor has none.
  TScriptedUser::Get().Then([](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Внимание!");
    // The message is written with \r breaks and the label holds \n, so they are turned back before
    // comparing.
    EXPECT_EQ(StrCharReplace(LabelText(d, "Label1"), '\n', '\r'),
              "\rКарточка исправляется другим пользователем!\r\rСпособы устранения ошибки:\r"
              "1) Закройте лишние экземпляры программы;\r2) Дождитесь освобождения карточки,\r"
              "если ведется работа по сети;\r3) Разрешите доступ вручную, если был сбой.\r");
    ClickButton(d, "OKButton");
  });
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  // The lock belongs to someone else, so a refused edit must leave it at 1 and not lower it on its
  // way out.
  EXPECT_EQ(Cards().at(1), "К=1 Н=Карточка 1 И=1");
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7");
}

TEST_F(JobTest, EditingAMissingCardEndsQuietly) {
  TScriptedPrompt prompt;
  Code = "5";
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  // Both edits answer false and differ in Error: a code that no card has leaves 0, while an empty
  // code gives -1.
  EXPECT_EQ(Error, 0);
  Code.clear();
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_EQ(Error, -1);
}

// Another program holds the card file when the edited card is to be written.
class JobHeldTest : public JobTest {
protected:
  void EditorWhileHeld(int result) {
    TScriptedUser::Get().Then([this, result](QDialog *d) {
      // The file is taken from inside the editor, after the job has read the card and raised its
      // lock, so the job's closing write is what meets the held file. That the open succeeds also
      // shows that the job does not hold the file while the editor is open.
      ASSERT_TRUE(Holder.BaseOpen());
      TypeInto(d, "EditName", "Сохраняемое");
      d->done(result);
    });
  }
  void SetUp() override {
    JobTest::SetUp();
    Holder.FileNameSet(File);
    Code = "1";
  }
  void TearDown() override {
    // Some tests release the file themselves and others end with it still held, so it is closed
    // here only if needed, before the base fixture cleans up.
    if (Holder.Held)
      Holder.BaseClose();
    JobTest::TearDown();
  }
  TLxBase Holder;
};

TEST_F(JobHeldTest, SavedEditOffersToTryAgainAndKeepsTheFormsValues) {
  EditorWhileHeld(mrOK);
  TScriptedPrompt prompt;
  prompt
      .Answer(mrAbort) // the engine's timed box while the file is held
      .Then([this](const TPromptCall &call) {
        EXPECT_EQ(call.Text,
                  "\rНевозможно сохранить исправление карточки!\r"
                  "База Данных занята или недоступна.\r\r"
                  "Нажмите \"Повторить\" для новой попытки.\r"
                  "При отказе исправления будут потеряны,\r"
                  "а доступ к карточке останется закрытым\rдо разблокирования вручную.\r");
        EXPECT_EQ(Group(), "К=7 Н=Карточка 7") << "claimed before the card was written";
        // Freed within the answer, so the retry finds the file open to it. The editor is already
        // closed by then, and the typed name has to come from the form as it was left.
        Holder.BaseClose();
        return mrRetry;
      });
  EXPECT_TRUE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_EQ(Cards().at(1), "К=1 Н=Сохраняемое");
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7 В=1");
}

TEST_F(JobHeldTest, GivingUpTheWriteLeavesTheLockAndTheClaimsAsTheyWere) {
  EditorWhileHeld(mrOK);
  TScriptedPrompt prompt;
  prompt.Answer(mrAbort).Answer(mrAbort);
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  // Released before the checks, because the dump and the unlock below both need the file.
  Holder.BaseClose();
  // Giving up loses the typed name and leaves И=1, as the job's message warns; the lock could not
  // be lowered in a file it cannot write.
  EXPECT_EQ(Cards().at(1), "К=1 Н=Карточка 1 И=1");
  EXPECT_EQ(Group(), "К=7 Н=Карточка 7");
  // The way back is the unlock.
  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_TRUE(Job.ItemUnlock(0, "1", Error));
  EXPECT_EQ(Cards().at(1), "К=1 Н=Карточка 1");
}

TEST_F(JobHeldTest, CancelledEditThatCannotLowerItsLockAsksNothingMore) {
  EditorWhileHeld(mrCancel);
  TScriptedPrompt prompt;
  prompt.Answer(mrAbort);
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  // The one call is the engine's own box. A cancelled edit has no typed values to lose, so the job
  // does not offer a retry of its own.
  EXPECT_EQ(prompt.Calls.size(), 1u);
}

TEST_F(JobTest, DeleteIsRefusedByEachCounter) {
  // The marks are tried in the order В, И, З and the first one found gives the reason. Each case
  // drops the mark that won before it: В=2 И=1 З=1 reports the use by other data, И=1 З=1 the
  // edit, and З=3 the other user.
  struct TCase {
    Strings Marks; // field, value, ...
    const char *Reason, *Remedy;
  } cases[] = {
      {{"В", "2", "И", "1", "З", "1"},
       "Карточка используется в прочих данных.",
       "\rИсключите использование карточки,\rудалив данные, использующие карточку,\r"
       "или исправив их.\r"},
      {{"И", "1", "З", "1"},
       "Карточка исправляется другим пользователем.",
       "\r1) Закройте лишние экземпляры программы;\r2) Дождитесь освобождения карточки,\r"
       "если ведется работа по сети;\r3) Если по сети работа не ведется или был сбой,\r"
       "то разблокируйте карточку вручную.\r"},
      {{"З", "3"}, "Карточка используется другим пользователем.", nullptr},
  };
  for (const TCase &c : cases) {
    for (size_t i = 0; i < c.Marks.size(); i += 2)
      CardFieldSet(File, "1", c.Marks[i], c.Marks[i + 1]);
    TScriptedPrompt prompt;
    prompt.Answer(mrOK);
    EXPECT_FALSE(Job.ItemDelete(0, "1", Error));
    ASSERT_EQ(prompt.Calls.size(), 1u);
    EXPECT_EQ(prompt.Calls[0].Caption, "Внимание");
    const std::string text = prompt.Calls[0].Text;
    // The part before "Способы" is the refusal and its reason; the advice after the first colon is
    // compared on its own below, where the case names one.
    EXPECT_EQ(text.substr(0, text.find("Способы")),
              std::string("\rУдалить карточку невозможно!\r") + c.Reason + "\r\r");
    if (c.Remedy) {
      EXPECT_EQ(text.substr(text.find(":") + 1), c.Remedy);
    }
    EXPECT_EQ(Cards().size(), 3u);
    // Clears the case's marks, since a В left on the card would win over the И of the next case.
    for (size_t i = 0; i < c.Marks.size(); i += 2)
      CardFieldSet(File, "1", c.Marks[i], "");
  }
}

// A card file left held (a program ended holding it): the user gives up waiting, and the
// delete answers false without calling the card missing.
TEST_F(JobTest, DeleteInAFileLeftHeldWhereTheUserGivesUpAnswersFalseQuietly) {
  LockByteSet(File, char(255));
  TScriptedPrompt prompt;
  prompt.Answer(mrAbort);
  EXPECT_FALSE(Job.ItemDelete(0, "1", Error));
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(FirstLine(prompt.Calls[0].Text), "\rБаза Данных\r");
  // Neither an error nor a missing card: a card that is already gone would make the delete answer
  // true.
  EXPECT_EQ(Error, 0);
  // No program is left to release the file, so the test clears the byte itself before it reads the
  // cards.
  LockByteSet(File, 0);
  EXPECT_EQ(Cards(), ThreeCards);
}

TEST_F(JobTest, DeleteAsksAndRemovesAFreeCard) {
  TScriptedPrompt prompt;
  prompt.Answer(mrNo);
  EXPECT_FALSE(Job.ItemDelete(0, "1", Error));
  EXPECT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rПроизводить удаление карточки\r(1)?\r");
  EXPECT_EQ(Cards(), ThreeCards);

  prompt.Answer(mrYes);
  EXPECT_TRUE(Job.ItemDelete(0, "1", Error));
  EXPECT_EQ(Error, 0);
  EXPECT_EQ(Cards(), (Strings{"К=0 Н=Карточка 0", "К=2 Н=Карточка 2"}));
}

TEST_F(JobTest, DeletingACardThatVanishedAnswersTrue) {
  TScriptedPrompt prompt;
  // Deleted by another user while the question was on the screen.
  prompt.Then([this](const TPromptCall &) {
    // The card goes while the question is open, so the job has to look for it again after the yes.
    // It still answers true, because the card is gone as the user wanted.
    CardRemove(File, "1");
    return mrYes;
  });
  prompt.Answer(mrOK);
  EXPECT_TRUE(Job.ItemDelete(0, "1", Error));
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[1].Text, "\rКарточка уже отсутствует!\r");
  // Gone before the job began.
  prompt.Answer(mrOK);
  EXPECT_TRUE(Job.ItemDelete(0, "1", Error));
  // The second delete adds one call, the notice: with no card to delete the question is not asked.
  EXPECT_EQ(prompt.Calls.size(), 3u);
}

TEST_F(JobTest, DeleteFoundChangedAfterTheQuestionIsRefused) {
  TScriptedPrompt prompt;
  prompt.Then([this](const TPromptCall &) {
    // The marks were clear when the question was asked. Raising З under it shows that the job
    // checks them again before it removes the card.
    CardFieldSet(File, "2", "З", "1");
    return mrYes;
  });
  prompt.Answer(mrOK);
  EXPECT_FALSE(Job.ItemDelete(0, "2", Error));
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_NE(prompt.Calls[1].Text.find("Карточка используется другим пользователем."),
            std::string::npos);
  EXPECT_EQ(Cards().size(), 3u);
}

TEST_F(JobTest, DeleteRebuildsTheIndexThatLaterFindsGoThrough) {
  Use.IndexUse = true;
  TScriptedPrompt prompt;
  prompt.Answer(mrYes);
  EXPECT_TRUE(Job.ItemDelete(0, "0", Error));
  // The index matches the file and leads straight to each remaining card.
  TLxBase base;
  base.FileNameSet(File);
  TLxIndUs index;
  index.BaseNameSet(File);
  ASSERT_TRUE(base.BaseOpen());
  // The stamp comes from the open card file, so the base is opened first; StampMatch then tells
  // whether the index was built for the file as it now is.
  index.BaseStamp = base.Stamp;
  ASSERT_TRUE(index.IndxOpen());
  EXPECT_TRUE(index.StampMatch());
  ASSERT_TRUE(index.IndxLoad());
  EXPECT_EQ(index.KeyFind("К", "0"), -1);
  for (const char *code : {"1", "2"}) {
    int32_t i = index.KeyFind("К", code);
    // KeyFind answers -1 for an unknown code, which would turn into a huge position in the cast
    // below, so the test stops here.
    ASSERT_GE(i, 0) << code;
    ASSERT_TRUE(base.SlotGo(index.Values[0][size_t(i)]));
    std::string value;
    EXPECT_TRUE(base.FieldRead("К", value));
    EXPECT_EQ(value, code);
  }
  index.IndxClose();
  base.BaseClose();
}

TEST_F(JobTest, UnlockTakesOneStepOffEachMark) {
  CardFieldSet(File, "2", "И", "2");
  CardFieldSet(File, "2", "З", "1");
  TScriptedPrompt prompt;
  prompt.Answer(mrOK).Answer(mrCancel);
  // The second box is cancelled, so both marks must stay as they were.
  EXPECT_FALSE(Job.ItemUnlock(0, "2", Error));
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[1].Button1, "Разрешить");
  EXPECT_EQ(prompt.Calls[1].Text,
            "\rЕсли ранее произошел сбой и карточку\rневозможно открыть для исправления или "
            "удалить,\rто для ручного восстановления доступа\rнажмите \"Разрешить\". \r\r"
            "Возможно, это действие нужно будет\rповторить несколько раз.\r");
  EXPECT_EQ(Cards().at(2), "К=2 Н=Карточка 2 И=2 З=1");

  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_TRUE(Job.ItemUnlock(0, "2", Error));
  // One unlock takes one off both marks: И goes from 2 to 1 and З from 1 to nothing. The next one
  // clears the remaining И.
  EXPECT_EQ(Cards().at(2), "К=2 Н=Карточка 2 И=1");
  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_TRUE(Job.ItemUnlock(0, "2", Error));
  EXPECT_EQ(Cards().at(2), "К=2 Н=Карточка 2");
  // A free card: nothing to unlock, nothing asked.
  EXPECT_FALSE(Job.ItemUnlock(0, "2", Error));
  // Three unlocks with two boxes each make six calls, so the fourth, on a card without marks,
  // asked nothing.
  EXPECT_EQ(prompt.Calls.size(), 6u);
}

TEST_F(JobTest, AccessCodeRefusesForeignCodesUnlessAnyIsAllowed) {
  // The card's code "1" does not match the one-character access code "7", so edit, delete and
  // unlock are each refused with one message.
  Use.AccessCode = "7";
  Use.AccessCodeLength = 1;
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel).Answer(mrCancel).Answer(mrCancel);
  Code = "1";
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_FALSE(Job.ItemDelete(0, "1", Error));
  EXPECT_FALSE(Job.ItemUnlock(0, "1", Error));
  EXPECT_EQ(Error, -1);
  ASSERT_EQ(prompt.Calls.size(), 3u);
  EXPECT_EQ(FirstLine(prompt.Calls[0].Text), "\rИсправление карточки невозможно!\r");
  EXPECT_EQ(FirstLine(prompt.Calls[1].Text), "\rУдаление карточки невозможно!\r");
  EXPECT_EQ(FirstLine(prompt.Calls[2].Text), "\rРазблокирование карточки невозможно!\r");

  // With this set the same card opens: the editor's step runs, and its cancel leaves Error at 0
  // where the refusal had given -1.
  Use.AccessAny = true;
  EditorAnswers(mrCancel);
  EXPECT_FALSE(Job.ItemEditForm(0, Code, Error, &Form));
  EXPECT_EQ(Error, 0);
}

} // namespace
