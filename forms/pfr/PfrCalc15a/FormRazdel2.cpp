#include "forms/pfr/PfrCalc15a/FormRazdel2.h"

#include "forms/common/PersonnelReaders.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/PfrCalc15a/Tariffs.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrImport21.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <iterator>

namespace pfrcalc15a {

namespace {

const char *const TariffItems[] = {"01", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13",
                                   "15", "16", "18", "19", "20", "23", "24", "36", "52", "53"};
const char *const Suffixes[] = {"k3", "k3b", "k4", "k5", "k6"};

} // namespace

bool TariffCodeKnown(const std::string &Code) {
  return std::find(std::begin(TariffItems), std::end(TariffItems), Code) != std::end(TariffItems);
}

namespace {

bool CountRow(const std::string &Row) { return Row == "207" || Row == "208" || Row == "216"; }

// The rates of 2015 and 2016 by tariff code.
struct TRateRow {
  std::vector<int> Codes;
  const char *Category, *Pension, *Above, *Medical;
};
const TRateRow RateTable[] = {
    {{1, 52, 53}, "НР, ВЖНР, ВПНР", "22", "10", "5.1"},
    {{6}, "ОДИТ, ВЖИТ, ВПИТ", "8", "0", "4"},
    {{8}, "ХО, ВЖХО, ВПХО", "8", "0", "4"},
    {{36}, "ТВЭЗ, ВЖТЗ, ВПТЗ", "8", "0", "4"},
    {{7, 16}, "ПНЭД, ВЖЭД, ВПЭД", "20", "0", "0"},
    {{11, 12, 13}, "АСБ, ВЖСБ, ВПСБ", "20", "0", "0"},
    {{10}, "ИЦС, ВЖЦС, ВПЦС", "14", "0", "0"},
    {{15}, "ЧЭС, ВЖЭС, ВПЭС", "0", "0", "0"},
    {{23}, "КРС, ВЖКС, ВПКС", "6", "0", "0.1"},
    {{24}, "ТОР, ВЖТР, ВПТР", "6", "0", "0.1"},
    {{3, 4, 9, 18, 19, 20}, "КОД ТАРИФА ОТМЕНЕН С 2015 ГОДА", "0", "0", "0"},
};

// The editor's field rows: the code list, then every cell, named and stored as the block
// keeps it ("EditR2s200k3b" as "R2S200K3b").
std::vector<TLxFieldRow> RowsMake() {
  static std::deque<std::string> names;
  std::vector<TLxFieldRow> rows;
  rows.push_back({.Name = "ComboBoxR2KodTarif",
                  .Label = "LabelKodTarif",
                  .Caption = "Код тари&фа",
                  .Line = 0,
                  .Kind = TLxFieldKind::Combo,
                  .Items = TariffItems,
                  .Key = "Kod",
                  .Load = pfr::PfrComboCodeLoad,
                  .Save = pfr::PfrComboCodeSave});
  int line = 2;
  for (const std::string &row : Rows21()) {
    if (row == "213")
      continue;
    int column = 2;
    for (const char *suffix : Suffixes) {
      names.push_back("EditR2s" + row + suffix);
      const char *name = names.back().c_str();
      std::string key = std::string("R2S") + row + "K" + (suffix + 1);
      names.push_back(key);
      rows.push_back({.Name = name,
                      .Line = line,
                      .Column = column++,
                      .Keys = CountRow(row) ? EditKeyDigits : EditKeyAmount,
                      .Key = names.back().c_str()});
    }
    ++line;
  }
  return rows;
}

const std::vector<TLxFieldRow> &Rows() {
  static const std::vector<TLxFieldRow> rows = RowsMake();
  return rows;
}

const pfr::TPfrRowEdition &RowEdition() {
  static const pfr::TPfrRowEdition e{"Раздел 2.1", 800, 600, Rows()};
  return e;
}

// The printed number of a control row: the medical rows keep the numbering of the earlier
// form in their names.
std::string Printed(const std::string &Row) {
  if (Row == "214")
    return "213";
  if (Row == "215")
    return "214";
  if (Row == "216")
    return "215";
  return Row;
}

// A contribution row from its base at a rate: the total and the previous period rounded on
// their own, the months as differences of the rounded running totals.
void Contribution(TFormRazdel2 &F, const std::string &Base, const std::string &Target,
                  const std::string &Rate) {
  const long double r = FloatOfStr(Rate);
  const auto part = [r](const std::string &Sum) {
    return StrOfFloat(2, FloatOfStr(Sum) * r / 100);
  };
  F.CellSet(Target, "k3", part(F.Cell(Base, "k3")));
  F.CellSet(Target, "k3b", part(F.Cell(Base, "k3b")));
  std::string running = F.Cell(Base, "k3b"), before = part(running);
  for (const char *m : {"k4", "k5", "k6"}) {
    running = NumStrAdd(running, F.Cell(Base, m));
    const std::string now = part(running);
    F.CellSet(Target, m, StrOfFloat(2, FloatOfStr(NumStrSub(now, before))));
    before = now;
  }
}

} // namespace

bool TariffRatesOf(const std::string &Year, const std::string &Code, TTariffRates &Rates) {
  const int32_t year = IntOfStr(Year);
  Rates = {};
  if (year >= 2010 && year <= 2014) {
    Rates.Category = "НЕТ ДАННЫХ!!! Для 2010-2014 годов применяется другая форма!";
    return false;
  }
  if (year != 2015 && year != 2016) {
    Rates.Category = "НЕТ ДАННЫХ!!! Для " + Year + " года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!";
    return false;
  }
  const int32_t code = IntOfStr(Code);
  for (const TRateRow &r : RateTable)
    for (int c : r.Codes)
      if (c == code) {
        Rates = {r.Category, r.Pension, "0", r.Above, "0", r.Medical};
        return true;
      }
  Rates.Category = "НЕИЗВЕСТНЫЙ КОД ТАРИФА!";
  return true;
}

TFormRazdel2::TFormRazdel2(const THeadVarFss *Head)
    : TFormPfrRow("FormRazdel2", RowEdition()), Head(Head) {
  ComboBoxR2KodTarif = Fields.Combo("ComboBoxR2KodTarif");
  QGridLayout *grid = Fields.Grid(0);
  BitBtnImport =
      LxButtonMake(PanelMain, "BitBtnImport", "&Импорт", "Импорт данных из программы \"Страхвес\"");
  grid->addWidget(BitBtnImport, 0, 3);
  const char *heads[] = {"Всего с начала расчетного периода", "Предыдущий период", "1 месяц",
                         "2 месяц", "3 месяц"};
  for (int c = 0; c < 5; ++c)
    grid->addWidget(new QLabel(CpToQt(heads[c]), PanelMain), 1, c + 2);
  int line = 2;
  for (const std::string &row : Rows21()) {
    if (row == "213")
      continue;
    const std::string printed = Printed(row);
    const bool computed = row == "204" || row == "205" || row == "206" || row >= "210";
    if (computed) {
      const std::string name = "ButtonR2s" + row + "k2";
      QPushButton *b = LxButtonMake(PanelMain, name.c_str(), printed, "");
      connect(b, &QPushButton::clicked, this, [this, name] { RowButtonRun(name); });
      grid->addWidget(b, line, 0);
    } else
      grid->addWidget(new QLabel(CpToQt(printed), PanelMain), line, 0);
    if (!CountRow(row)) {
      const std::string name = "ButtonR2s" + row;
      QPushButton *b = LxButtonMake(PanelMain, name.c_str(), "<", "");
      connect(b, &QPushButton::clicked, this, [this, name] { RowButtonRun(name); });
      grid->addWidget(b, line, 1);
    }
    for (const char *s : Suffixes) {
      QLineEdit *e = Edit("EditR2s" + row + s);
      EditExitSet(e, CountRow(row) ? EditIntegerNormalize : EditAmountNormalize);
      if (std::string(s) == "k3b")
        EditColourSet(e, TLxFieldColour::ButtonFace);
    }
    ++line;
  }
  MemoKodTarifInfo = new QPlainTextEdit(this);
  MemoKodTarifInfo->setObjectName(QStringLiteral("MemoKodTarifInfo"));
  MemoKodTarifInfo->setReadOnly(true);
  static_cast<QVBoxLayout *>(layout())->insertWidget(1, MemoKodTarifInfo);
  static_cast<QVBoxLayout *>(layout())->insertWidget(
      2, new QLabel(CpToQt("<*> Представляется плательщиками страховых взносов "
                           "отдельно по каждому тарифу, применяемому в отношении "
                           "выплат застрахованным лицам."),
                    this));
  connect(ComboBoxR2KodTarif, &QComboBox::currentIndexChanged, this,
          [this] { ComboBoxR2KodTarifChange(); });
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
  CellsClear();
}

std::string TFormRazdel2::Cell(const std::string &Row, const std::string &Column) {
  QLineEdit *e = Edit("EditR2s" + Row + Column);
  return e ? TextTrimmedOf(e) : std::string();
}

void TFormRazdel2::CellSet(const std::string &Row, const std::string &Column,
                           const std::string &Value) {
  if (QLineEdit *e = Edit("EditR2s" + Row + Column))
    TextSet(e, Value);
}

void TFormRazdel2::CellsClear() {
  for (const std::string &row : Rows21())
    for (const char *s : Suffixes)
      if (QLineEdit *e = Edit("EditR2s" + row + s)) {
        TextSet(e, "");
        (CountRow(row) ? EditIntegerNormalize : EditAmountNormalize)(e);
      }
}

void TFormRazdel2::CellsNormalize() {
  for (const std::string &row : Rows21())
    for (const char *s : Suffixes)
      if (QLineEdit *e = Edit("EditR2s" + row + s))
        (CountRow(row) ? EditIntegerNormalize : EditAmountNormalize)(e);
}

bool TFormRazdel2::TariffRatesGet(TTariffRates &Rates, bool Ask) {
  std::string code;
  ComboCodeGet(ComboBoxR2KodTarif, "01", code);
  const bool ok = TariffRatesOf(Year, code, Rates);
  if (!ok && Ask) {
    const int32_t year = IntOfStr(Year);
    MsgCancelTextLast("Сообщение", "Отменить",
                      year >= 2010 && year <= 2014
                          ? "\rДля 2010-2014 годов применяется другая форма!\r"
                          : "\rДля " + Year + " года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  }
  return ok;
}

void TFormRazdel2::ComboBoxR2KodTarifChange() {
  TTariffRates r;
  std::string text;
  if (TariffRatesGet(r, false)) {
    const std::string limit = pfr::PensionBaseLimit(Year);
    if (!r.Category.empty())
      text += r.Category + "\n";
    text += "ПФР (по " + limit + "р.): " + r.Pension + "%, " + r.Pension2 + "%\n";
    text += "ПФР (свыше " + limit + "р.): " + r.Above + "%, " + r.Above2 + "%\n";
    text += "ФФОМС: " + r.Medical + "%";
  } else
    text = r.Category;
  MemoKodTarifInfo->setPlainText(CpToQt(text));
}

bool TFormRazdel2::RowButtonRun(const std::string &Name) {
  struct TCopy {
    const char *Button, *Target, *Source;
  };
  const TCopy copies[] = {{"ButtonR2s210k2", "210", "200"},
                          {"ButtonR2s211k2", "211", "201"},
                          {"ButtonR2s212k2", "212", "202"},
                          {"ButtonR2s216k2", "216", "207"}};
  for (const TCopy &c : copies)
    if (Name == c.Button) {
      for (const char *s : Suffixes)
        CellSet(c.Target, s, Cell(c.Source, s));
      return true;
    }
  if (Name == "ButtonR2s204k2" || Name == "ButtonR2s214k2") {
    const bool pension = Name == "ButtonR2s204k2";
    for (const char *s : Suffixes) {
      std::string v = NumStrSub(Cell(pension ? "200" : "210", s), Cell(pension ? "201" : "211", s));
      v = NumStrSub(v, Cell(pension ? "202" : "212", s));
      if (pension)
        v = NumStrSub(v, Cell("203", s));
      CellSet(pension ? "204" : "214", s, v);
    }
    CellsNormalize();
    return true;
  }
  if (Name == "ButtonR2s205k2" || Name == "ButtonR2s206k2" || Name == "ButtonR2s215k2") {
    TTariffRates r;
    TariffRatesGet(r, true);
    if (Name == "ButtonR2s205k2")
      Contribution(*this, "204", "205", r.Pension);
    else if (Name == "ButtonR2s206k2")
      Contribution(*this, "203", "206", r.Above);
    else
      Contribution(*this, "214", "215", r.Medical);
    return true;
  }
  // "<": the total of the row from the previous period and the months.
  if (Name.rfind("ButtonR2s", 0) == 0 && Name.size() == 12) {
    const std::string row = Name.substr(9);
    CellSet(
        row, "k3",
        NumStrAdd(Cell(row, "k3b"), NumStrSum3(Cell(row, "k4"), Cell(row, "k5"), Cell(row, "k6"))));
    return true;
  }
  return false;
}

bool TFormRazdel2::ValuesCheck() {
  std::string code;
  ComboCodeGet(ComboBoxR2KodTarif, "01", code);
  const int32_t year = IntOfStr(Year), n = IntOfStr(code);
  if (year == 2014 && (n == 23 || n == 24) &&
      GoesBack("Внимание!", "\r\"Код тарифа\" = \"" + code + "\" в 2014 года НЕ действует!\r",
               ComboBoxR2KodTarif))
    return false;
  if ((year == 2015 || year == 2016) &&
      (n == 3 || n == 4 || n == 9 || n == 18 || n == 19 || n == 20) &&
      GoesBack("Внимание!", "\r\"Код тарифа\" = \"" + code + "\" с 2015 года НЕ действует!\r",
               ComboBoxR2KodTarif))
    return false;
  for (const auto &[paid, persons, shown] :
       {std::tuple{"200", "207", "207"}, std::tuple{"210", "216", "215"}})
    for (const auto &[s, graph] :
         {std::pair{"k4", "4"}, std::pair{"k5", "5"}, std::pair{"k6", "6"}, std::pair{"k3", "3"}})
      if (NumStrIsZero(Cell(persons, s)) && NumStrNonZero(Cell(paid, s)) &&
          GoesBack("Внимание!",
                   std::string("\rЕсли в строке \"") + paid + "\" есть значение,\rто строка \"" +
                       shown + "\" должна быть заполнена.\rОшибка в графе " + graph + "!\r",
                   Edit(std::string("EditR2s") + persons + s)))
        return false;
  return true;
}

void TFormRazdel2::Prepare() {
  CellsNormalize();
  ComboBoxR2KodTarifChange();
}

void TFormRazdel2::BitBtnImportClick() {
  BitBtnImport->setEnabled(false);
  ImportRun();
  BitBtnImport->setEnabled(true);
}

void TFormRazdel2::ImportRun() {
  LogWrite(0, "Импорт...");
  const std::string year = StrTrim(Year);
  const std::string funds =
      Head && !Head->PathVesk10Data.empty() ? Head->PathVesk10Data + year + "/DedUzav.LXB" : "";
  const std::string personnel =
      Head && !Head->PathOrdelData.empty() ? Head->PathOrdelData + year + "/Main.LXB" : "";
  // Both sources are looked at before a cell is cleared.
  std::vector<std::string> missing;
  for (const std::string &f : {funds, personnel})
    if (f.empty() || !OsFileExists(f))
      missing.push_back(f.empty() ? std::string("Data/") + year : f);
  if (!missing.empty()) {
    std::string names;
    for (const std::string &m : missing)
      names += m + "\r";
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r\r" + names);
    LogWrite(0, " Нет БД программ \"Сотрин\" и \"Страхвес\"");
    return;
  }
  TPersonnelCards cards(personnel);
  std::vector<TDedUzavPerson> persons;
  const bool read = cards.Load() && TDedUzavFile(funds).ForEachPerson([&](const TDedUzavPerson &P) {
    persons.push_back(P);
    return true;
  });
  if (!read) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНе удалось открыть файлы:\r" + funds + "\r" + personnel + "\r");
    LogWrite(0, " Импорт не выполнен: файлы не открываются");
    return;
  }
  CellsClear();
  std::string tariff;
  ComboCodeGet(ComboBoxR2KodTarif, "01", tariff);
  pfr::TImport21 rules;
  rules.Months = IntOfStr(Period);
  rules.Limit = pfr::PensionBaseLimit(Year);
  rules.Year = IntOfStr(Year);
  // The tariff book is read once per product code, not once per person.
  const auto fits = LookupKept([this, &tariff](const std::string &Kind, std::string &) {
    return Head && pfr::RsvOfTariffCheck(*Head, Year, Kind, tariff);
  });
  rules.Fits = [&fits](const std::string &Kind) {
    std::string unused;
    return fits(Kind, unused);
  };
  rules.MedicalFault = [] { MsgOKTextLast("Ошибка", "OK", "\rЛьгота п.3 статьи 9\r"); };
  pfr::TImport21Sums sums;
  for (const TDedUzavPerson &p : persons) {
    const std::string code = StrTrim(p.Code()), kind = StrTrim(p.Tariff("01"));
    std::string name;
    if (code.empty())
      LogWrite(0, " Нет кода карточки программы \"Сотрин\"! [?:" + kind + "]");
    else if (const TForeignRecord *card = cards.CardOf(code))
      name = PersonnelCardText(*card);
    else
      name = "Кода (" + code + ") нет в БД программы \"Сотрин\"!";
    LogWrite(0, " " + name + " \"" + kind + "\" (К=" + code + ")");
    if (pfr::Import21PersonAdd(p, rules, sums))
      LogWrite(1, " " + name + " \"" + kind + "\" (К=" + code + ") завершено");
  }
  for (const auto &[row, values] : sums)
    for (int c = 0; c < pfr::Import21Columns; ++c)
      CellSet(row, Suffixes[c], values[size_t(c)]);
  for (const char *b :
       {"ButtonR2s204k2", "ButtonR2s205k2", "ButtonR2s206k2", "ButtonR2s214k2", "ButtonR2s215k2"})
    RowButtonRun(b);
  CellsNormalize();
  MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
  LogWrite(0, "Импорт завершен");
}

} // namespace pfrcalc15a
