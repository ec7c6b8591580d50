// The questionnaire editor over an open document: the labels that follow the dates and the
// series, the sex chosen by the patronymic on leaving it, a card moved in and out by the card
// job, and the check of "Сохранить" with its two boxes.
#include "forms/pfr-records/PersQuestionnaire06a/FormKardJob.h"
#include "forms/pfr-records/PersQuestionnaire06a/tests/Adv1Fixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace adv1 {
namespace {

// Drives the card editor as a user would, over the document that the fixture opens: text typed,
// focus moved, click handlers called. What comes out is read from the widgets, from the code
// fields the form keeps beside them, and from the records that TKardJob moves in and out. The card
// file has to be written before Open, so that a stored card already exists when the editor looks
// for a number in use. Message boxes are scripted through User() ahead of the call that raises
// them.
class EditorTest : public TAdvFixture {
protected:
  // The card file holds one questionnaire, number 12.
  void SetUp() override {
    ASSERT_TRUE(ForeignFileMake(
        Doc + "Pachki.LXB", {{{"К", "1"}, {"ТАБ", "12"}, {"ФАМ", "СИДОРОВ"}, {"ИМЯ", "СИДОР"}}}));
    // A fatal assertion inside Open returns only from Open; the wrapper makes it end SetUp too.
    ASSERT_NO_FATAL_FAILURE(Open());
  }
  // Every value the check asks for, the phone left to the case.
  static void Filled(TFormKardJob &F) {
    // Number 12 is the stored card's number on purpose: CheckRun reports it as used until the form
    // carries that card's own code.
    const std::pair<const char *, const char *> texts[] = {
        {"EditNumber", "12"},           {"EditName", "ИВАНОВ"},
        {"EditName1", "ИВАН"},          {"EditName2", "ИВАНОВИЧ"},
        {"EditDateBorn", "15.03.1980"}, {"EditDocSer", "45 06"},
        {"EditDocNum", "123456"},       {"EditDocDate", "10.01.2005"},
        {"EditDocGive", "ОВД"},         {"EditSpecialPFBornTown", "МОСКВА"}};
    for (const auto &[name, text] : texts)
      F.TextPut(name, text);
    // Citizenship and document kind are held as codes. The change handler has to follow the
    // assignment for the name to be shown: after "643" EditCitizen reads "РОССИЯ".
    F.CitizenCode = "643";
    F.GSCitizenChange();
    F.DocCode = "21";
    F.GSDocChange();
  }
};

TEST_F(EditorTest, LabelsFollowTheDatesAndTheSeries) {
  TFormKardJob form(Document(), *KardUse());
  const struct {
    const char *Edit, *Info;
  } dates[] = {{"EditDateBorn", "LabelDateBornInfo"},
               {"EditDocDate", "LabelDocDateInfo"},
               {"EditDateEdit", "LabelDateEditInfo"}};
  for (const auto &d : dates) {
    SCOPED_TRACE(d.Edit);
    EXPECT_EQ(LabelText(&form, d.Info), "ДД.ММ.ГГГГ");
    TypeInto(&form, d.Edit, "15.03.1980");
    EXPECT_EQ(LabelText(&form, d.Info), "Суббота");
    // Day 31 and month 2 are each in range, but together they are no date. The label must go back
    // to the format hint and not keep the weekday of the previous value.
    TypeInto(&form, d.Edit, "31.02.1980");
    EXPECT_EQ(LabelText(&form, d.Info), "ДД.ММ.ГГГГ");
  }
  TypeInto(&form, "EditDocSer", "45 06");
  TypeInto(&form, "EditDocNum", "1234");
  // The label counts the characters of the series, then those of the number: "45 06" gives 5 with
  // its space, "1234" gives 4.
  EXPECT_EQ(LabelText(&form, "LabelDocNumInfo"), "5 / 4");
  // The number and the surname as the form words them.
  EXPECT_EQ(LabelText(&form, "LabelNumber"), "Номер");
  EXPECT_EQ(QtToCp(ChildNamed(&form, "EditNumber")->toolTip()), "Номер карточки физического лица");
  EXPECT_EQ(LabelText(&form, "LabelName"), "&2. Фамилия");
}

TEST_F(EditorTest, WhatIsTypedIntoEveryEditTurnsIntoCapitals) {
  TFormKardJob form(Document(), *KardUse());
  for (const char *name :
       {"EditNumber", "EditName", "EditName1", "EditName2", "EditDateBorn", "EditSpecialPFBornTown",
        "EditSpecialPFBornDistrict", "EditSpecialPFBornRegion", "EditSpecialPFBornCountry",
        "EditTel", "EditDocSer", "EditDocNum", "EditDocDate", "EditDocGive", "EditDateEdit"}) {
    SCOPED_TRACE(name);
    auto *edit = static_cast<QLineEdit *>(ChildNamed(&form, name));
    edit->clear();
    const std::string typed = "ёлка д.1 abc";
    // Key events are sent one by one, so the text passes through the edit's own key handling,
    // which setText would bypass. Taking one char as one letter works because the text is in a
    // single-byte code page.
    for (const char c : typed) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(std::string(1, c)));
      QApplication::sendEvent(edit, &key);
    }
    // The three date edits refuse letters, spaces and the leading dot, so only the digit of "ёлка
    // д.1 abc" stays. The other edits take everything and raise it, "ё" included.
    EXPECT_EQ(QtToCp(edit->text()),
              std::string(name).find("Date") != std::string::npos ? "1" : "ЁЛКА Д.1 ABC");
  }
}

// The country table the list opens finds a code by its name in either case, the names by the
// code exactly.
TEST_F(EditorTest, TheCountryTableFindsTheCodeOfANameWhateverItsCase) {
  TDBF_Use &countries = Document().Countries;
  const struct {
    const char *Name, *Code;
  } cases[] = {{"РОССИЯ", "643"}, {"Россия", "643"}, {"украина", "804"}, {"РОССИ", "none"}};
  // "РОССИ" is only the beginning of a name in the table, so it must yield the default: the whole
  // name is compared, not a prefix.
  for (const auto &c : cases) {
    std::string code;
    countries.FindKeyOfField("NAME", c.Name, code, "none");
    EXPECT_EQ(code, c.Code) << c.Name;
  }
  std::string name;
  countries.FindFieldOfKey("643", "NAME", name, "");
  EXPECT_EQ(name, "РОССИЯ");
  // A lookup object that was given no table still writes the default over "kept", so a caller
  // never goes on with a stale code.
  TDCznUse unnamed;
  std::string code = "kept";
  unnamed.FindKeyOfField("NAME", "РОССИЯ", code, "default");
  EXPECT_EQ(code, "default");
}

TEST_F(EditorTest, LeavingThePatronymicChoosesTheSexWhenItsEndingTellsOne) {
  TFormKardJob form(Document(), *KardUse());
  const struct {
    const char *Patronymic;
    // Index 0 is male and 1 is female. Where the ending decides, Before is the opposite of After,
    // so a handler that does nothing fails; "ДЖОНСОН" and the empty text must leave the choice as
    // it was.
    int Before, After;
  } cases[] = {{" ПЕТРОВИЧ ", 1, 0}, {"ПЕТРОВНА", 0, 1}, {"МАМЕД ОГЛЫ", 1, 0},
               {"КЫЗЫ", 0, 1},       {"ДЖОНСОН", 1, 1},  {"", 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Patronymic);
    form.ComboBoxSex->setCurrentIndex(c.Before);
    TypeInto(&form, "EditName2", c.Patronymic);
    emit form.Edit("EditName2")->editingFinished();
    EXPECT_EQ(form.ComboBoxSex->currentIndex(), c.After);
    EXPECT_EQ(form.Text("EditName2"), StrTrim(c.Patronymic));
  }
}

// Leaving the patronymic for another field chooses the sex also when nothing was typed into
// it: a card whose sex does not match its patronymic is set right on the way through.
TEST_F(EditorTest, LeavingAnUntouchedPatronymicStillChoosesTheSex) {
  TFormKardJob form(Document(), *KardUse());
  form.TextPut("EditName2", " ПЕТРОВНА ");
  form.ComboBoxSex->setCurrentIndex(0);
  // The event is sent instead of emitting editingFinished, because the signal alone would not show
  // that a mere loss of focus, with no typing before it, reaches the handler.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(form.Edit("EditName2"), &leave);
  EXPECT_EQ(form.ComboBoxSex->currentIndex(), 1);
  EXPECT_EQ(form.Text("EditName2"), "ПЕТРОВНА");
}

TEST_F(EditorTest, TheJobMovesACardIntoTheEditorAndBackInTheFilesOrder) {
  TFormKardJob form(Document(), *KardUse());
  TKardJob job(Document());
  job.Use = KardUse();
  TLxBase record;
  job.RecordNew(0, record, &form, false);
  EXPECT_EQ(record.FieldGet("ЗПЛ", ""), YMDToday(""));

  // Removes what RecordNew put in, so that the record holds only the items listed here and ЗПЛ
  // cannot turn up in the saved keys.
  record.ItemsClear();
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"К", "3"},
                                                          {"ФАМ", " ПЕТРОВА "},
                                                          {"ДРЖ", "19851120"},
                                                          {"ДВД", "20051340"},
                                                          {"ГРЖ", "804"},
                                                          {"ДОК", "99"},
                                                          {"РГН", "ТУЛА"},
                                                          {"РГС", "Г"},
                                                          {"ПРД", "7"},
                                                          {"ПМРН", "ТУЛЬСКАЯ"}})
    record.ItemAdd(key, value);
  job.RecordToForm(0, record, &form, false);
  EXPECT_EQ(form.Code, "3");
  EXPECT_EQ(form.Text("EditName"), "ПЕТРОВА");
  EXPECT_EQ(form.ComboBoxSex->currentText(), CpToQt("Мужской")); // no ПОЛ
  EXPECT_EQ(form.Text("EditDateBorn"), "20.11.1985");
  // "20051340" has month 13, so the field stays blank, and the item is then missing from the
  // record saved below.
  EXPECT_EQ(form.Text("EditDocDate"), ""); // no valid date
  EXPECT_EQ(TextOf(form.EditCitizen), "УКРАИНА");
  EXPECT_EQ(TextOf(form.EditDoc), ""); // a code the table lacks
  // ПРД is not part of this line, yet it must survive the trip: it is among the saved keys.
  EXPECT_EQ(TextOf(form.EditARus), "ТУЛА Г");
  EXPECT_EQ(form.Text("EditSpecialPFBornRegion"), "ТУЛЬСКАЯ");

  form.TextPut("EditTel", " 8-800 ");
  form.ComboBoxSex->setCurrentIndex(1);
  TLxBase saved;
  saved.ItemAdd("К", "3");
  job.FormToRecord(0, saved, &form, false);
  std::vector<std::string> keys;
  for (const TLxBInfoList &item : saved.Items())
    keys.push_back(item.Name);
  // Empty fields leave no item, while ПОЛ and ТЕЛ, absent from the record read, stand at their
  // places in the file's order and not at the end. ДОК is kept although its name was blank, so an
  // unknown code is not lost by saving.
  EXPECT_EQ(keys, (std::vector<std::string>{"К", "ФАМ", "ПОЛ", "ДРЖ", "ГРЖ", "ТЕЛ", "ДОК", "РГН",
                                            "РГС", "ПРД", "ПМРН"}));
  EXPECT_EQ(saved.FieldGet("ПОЛ", ""), "1");
  EXPECT_EQ(saved.FieldGet("ТЕЛ", ""), "8-800");
  EXPECT_EQ(saved.FieldGet("ДРЖ", ""), "19851120");
}

TEST_F(EditorTest, ErrorsAreShownWithTheFocusOnTheirFieldAndNotesAsked) {
  TFormKardJob form(Document(), *KardUse());
  form.show();
  Filled(form);
  std::string shown;
  User().In("Результаты проверки").Then([&shown](QDialog *d) {
    shown = QtToCp(d->findChild<QPlainTextEdit *>()->toPlainText());
    d->done(mrOK);
  });
  // The focus is first put on a field without findings, so that only CheckRun can have moved it to
  // the expected one.
  form.Edit("EditDocGive")->setFocus();
  EXPECT_FALSE(form.CheckRun());
  EXPECT_NE(shown.find("  ? Номер (12) уже используется: СИДОРОВ СИДОР "), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("  - Не указан телефон"), std::string::npos) << shown;
  // With two findings, the used number gets the focus and not the missing phone.
  EXPECT_EQ(form.focusWidget(), form.Edit("EditNumber"));

  // The same number on the card being edited is no finding; the phone's note remains.
  form.Code = "1";
  User().In("Результаты проверки").Answer(mrOK); // "Вернуться"
  form.Edit("EditDocGive")->setFocus();
  EXPECT_FALSE(form.CheckRun());
  EXPECT_EQ(form.focusWidget(), form.Edit("EditTel"));
  User().In("Результаты проверки").Answer(mrCancel); // "Оставить так"
  EXPECT_TRUE(form.CheckRun());
  // With the phone given nothing is left to report, so no answer is scripted for the last run.
  form.TextPut("EditTel", "8-800");
  EXPECT_TRUE(form.CheckRun());
}

TEST_F(EditorTest, WithoutTheOutsideModulesTheChoosersLeaveTheValues) {
  TFormKardJob form(Document(), *KardUse());
  Filled(form);
  // A single filled part is shown alone, with no separators for the empty ones.
  form.AddressRus[2] = "101000";
  form.AddressRusShow();
  // A chooser that cleared its field before finding its module absent would fail here: both the
  // code and the shown name must come through the click unchanged.
  form.ButtonCitizenClick();
  form.ButtonDocClick();
  form.ButtonARusClick();
  EXPECT_EQ(form.CitizenCode, "643");
  EXPECT_EQ(TextOf(form.EditCitizen), "РОССИЯ");
  EXPECT_EQ(form.DocCode, "21");
  EXPECT_EQ(TextOf(form.EditARus), "101000");
}

} // namespace
} // namespace adv1
