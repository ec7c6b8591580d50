/*
 * Checks a questionnaire's values and reports the findings as lines of text plus one error code
 * and one note code. QuestionnaireFormOf turns a stored card into the values the editor would
 * hold, and CardCheck runs the rules over them, collecting through TFindings.
 * QuestionnaireCheckOfCard joins the two steps into a single function for checking stored cards.
 * The number search and the address check come in through the context, and each is skipped when it
 * is not set.
 */
#include "forms/pfr-records/PersQuestionnaire06a/QuestionnaireCheck.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace adv1 {

namespace {

void Trim(std::string &Text) { Text = StrTrim(Text); }

// A missing table and an unknown code both give an empty name. CardCheck reads that as a finding,
// so without the country table every card gets note 6.
std::string NameOf(TDBF_Use *Table, const std::string &Code) {
  std::string name;
  if (Table)
    Table->FindFieldOfKey(Code, "NAME", name, "");
  return name;
}

// Collects the findings of one card. The line naming the person is written just before the first
// finding, so a card without findings adds nothing to Lines. A code is stored only while its
// target is still 0: a missing surname and then a missing first name leave error code 1, though
// both lines are added. Errors and notes have separate targets, so their code numbers may overlap.
class TFindings {
public:
  TFindings(const TQuestionnaireForm &Form, std::vector<std::string> &Lines, int32_t &Error,
            int32_t &Note)
      : Form(Form), Lines(Lines), Error(Error), Note(Note) {}
  void Err(int32_t Code, const std::string &Text) { Add(Error, Code, "  ? " + Text); }
  void Remark(int32_t Code, const std::string &Text) { Add(Note, Code, "  - " + Text); }
  bool None() const { return !Any; }

private:
  void Add(int32_t &Target, int32_t Code, const std::string &Line) {
    if (!Any)
      Lines.push_back("(" + Form.Number + ") " + Form.Surname + " " + Form.Name + " " +
                      Form.Patronymic);
    Any = true;
    if (Target == 0)
      Target = Code;
    Lines.push_back(Line);
  }
  const TQuestionnaireForm &Form;
  std::vector<std::string> &Lines;
  int32_t &Error, &Note;
  bool Any = false;
};

} // namespace

TQuestionnaireForm QuestionnaireFormOf(const TQuestionnaire &Card, TDBF_Use *Countries,
                                       TDBF_Use *Documents) {
  auto v = [&](const char *Key) { return StrTrim(QValue(Card, Key)); };
  auto date = [&](const char *Key) { return YMDToDateText(v(Key), ""); };
  TQuestionnaireForm f;
  f.Number = v("ТАБ");
  f.Surname = v("ФАМ");
  f.Name = v("ИМЯ");
  f.Patronymic = v("ОТЧ");
  f.DateBorn = date("ДРЖ");
  // The order is settlement, district, region, country, the reverse of the dictionary's. The
  // values are left untrimmed here because CardCheck trims them.
  f.Born = {QValue(Card, "ПМПН"), QValue(Card, "ПМЙН"), QValue(Card, "ПМРН"), QValue(Card, "ПМСН")};
  f.CitizenCode = v("ГРЖ");
  f.CitizenName = NameOf(Countries, f.CitizenCode);
  f.Registration = QAddress(Card, "");
  f.Tel = v("ТЕЛ");
  f.DocCode = v("ДОК");
  f.DocName = NameOf(Documents, f.DocCode);
  // Series and number are trimmed here since CardCheck passes them to PassportFormOk as they
  // stand.
  f.DocSer = v("СЕР");
  f.DocNum = v("НОМ");
  f.DocDate = date("ДВД");
  f.DocGive = v("КЕМ");
  return f;
}

std::string DateReasons(const std::string &Text) {
  TLxDate d;
  if (d.TextSet(Text))
    return "";
  // The date object's error bits in the order the reasons are told.
  static const std::pair<uint8_t, const char *> reasons[] = {
      {8, "неверен формат записи!"},
      {4, "неверно указан день!"},
      {2, "неверно указан месяц!"},
      {1, "неверно указан год!"},
  };
  // Several bits may be set at once: with 4 and 2 the day reason is followed directly by the month
  // reason.
  std::string r;
  for (const auto &[bit, text] : reasons)
    if (d.Errors & bit)
      r += text;
  // Callers take an empty answer as a valid date, so a refused text with none of the listed bits
  // set still gets the format reason.
  return r.empty() ? reasons[0].second : r;
}

bool CardCheck(TQuestionnaireForm &Form, const TQuestionnaireCheckContext &Context,
               std::vector<std::string> &Lines, int32_t &ErrorCode, int32_t &NoteCode) {
  ErrorCode = 0;
  NoteCode = 0;
  // Trimmed before anything is checked, because the findings' heading line is built from these
  // four values and a number of blanks has to count as missing.
  for (std::string *s : {&Form.Number, &Form.Surname, &Form.Name, &Form.Patronymic})
    Trim(*s);
  TFindings f(Form, Lines, ErrorCode, NoteCode);
  if (Form.Number.empty()) {
    f.Err(3, "Не указан номер карточки (табельный номер)");
  } else if (Context.NumberFind) {
    std::string code, names;
    // A card found under its own code is no clash. For a new card OwnCode is empty, so a found
    // card with a code is a duplicate.
    if (Context.NumberFind(Form.Number, code, names) && code != Context.OwnCode)
      f.Err(3, "Номер (" + Form.Number + ") уже используется: " + names);
  }
  if (Form.Surname.empty())
    f.Err(1, "Не указана фамилия физического лица");
  if (Form.Name.empty())
    f.Err(2, "Не указано имя физического лица");
  if (Form.Patronymic.empty())
    f.Remark(1, "Не указано отчество физического лица");
  Trim(Form.DateBorn);
  if (const std::string why = DateReasons(Form.DateBorn); !why.empty())
    f.Remark(3, "Дата рождения (" + Form.DateBorn + ") указана неверно (" + why + ")");
  // Counts the parts that are filled in. None or all four draw a note; one to three pass without
  // remark.
  int filled = 0;
  for (std::string &b : Form.Born) {
    Trim(b);
    filled += !b.empty();
  }
  if (filled == 0)
    f.Remark(204, "Не указано место рождения физического лица");
  if (filled == 4)
    for (const char *line : {"Место рождения физического лица указано некорректно:",
                             "  Страна рождения \"Россия\" не указывается;",
                             "  Если страна рождения не \"Россия\", то заполняются только два "
                             "поля:",
                             "  обычно Населенный пункт и Регион."})
      f.Remark(204, line);
  if (Form.CitizenCode.empty() || Form.CitizenName.empty())
    f.Remark(6, "Не указано гражданство");
  // The heading and each address error go both to the card's lines and to the log. All of them
  // carry code 7.
  if (Context.Verify) {
    std::vector<std::string> errors;
    if (!Context.Verify(Form.Registration, errors)) {
      f.Remark(7, "Ошибки реквизита \"Адрес в России\"");
      LogWrite(0, "    Ошибки реквизита \"Адрес в России\"");
      for (const std::string &e : errors) {
        f.Remark(7, "  " + e);
        LogWrite(0, "      " + e);
      }
    }
  }
  Trim(Form.Tel);
  if (Form.Tel.empty())
    f.Remark(201, "Не указан телефон");
  if (Form.DocCode.empty())
    f.Remark(4, "Не указан код документа");
  else if (Form.DocName.empty())
    f.Remark(4, "Нет такого кода документа в справочнике");
  // Only code "21" is held to this form: series "45 08" with number "123456" passes, while "4508"
  // draws the note.
  if (Form.DocCode == "21" && !PassportFormOk(Form.DocSer, Form.DocNum))
    f.Remark(5, "Серия и номер указаны неверно (Формат записи: серия \"99 99\" номер "
                "\"999999\")");
  Trim(Form.DocDate);
  if (const std::string why = DateReasons(Form.DocDate); !why.empty())
    f.Remark(202, "Дата выдачи документа (" + Form.DocDate + ") указана неверно (" + why + ")");
  Trim(Form.DocGive);
  if (Form.DocGive.empty())
    f.Remark(203, "Не указано кем выдан документ");
  // Notes alone also make this false, so a caller that wants to know whether saving is blocked has
  // to look at ErrorCode.
  return f.None();
}

std::function<void(const TQuestionnaire &, std::vector<std::string> &, bool &, bool &)>
QuestionnaireCheckOfCard(TQuestionnaireCheckContext Context, TDBF_Use *Countries,
                         TDBF_Use *Documents) {
  // The context and the two table pointers are captured by copy, so the tables must outlive the
  // returned function. Each call works on its own copy of the context, whose OwnCode is replaced
  // by the card's code. Lines grows from call to call, whereas Errors and Notes are set afresh for
  // each card.
  return
      [=](const TQuestionnaire &Card, std::vector<std::string> &Lines, bool &Errors, bool &Notes) {
        TQuestionnaireForm form = QuestionnaireFormOf(Card, Countries, Documents);
        TQuestionnaireCheckContext own = Context;
        own.OwnCode = QValue(Card, "К");
        int32_t error = 0, note = 0;
        CardCheck(form, own, Lines, error, note);
        Errors = error != 0;
        Notes = note != 0;
      };
}

} // namespace adv1
