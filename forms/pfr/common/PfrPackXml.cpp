/*
 * Describes the pack XML of the pension fund's forms as tables of rows and fills the data those
 * rows read. The table functions append rows in output order, and a row's depth decides which
 * element it belongs to. PfrHeadData, PfrServicePeriodData, PfrAddressValues and PersonsWrite
 * supply values under the same text keys, so a key renamed on one side has to be renamed on the
 * other. TFormPfrPackXml::PersonsWrite reads the card of each line and gathers the persons in the
 * group "ЗЛ" of the data.
 */
#include "forms/pfr/common/PfrPackXml.h"

#include "forms/pfr/common/PfrReport.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

#include <QProgressBar>
#include <algorithm>
#include <stdexcept>

namespace pfr {

using namespace xmlrows;

// These two conditions open whole elements: "Кор" the corrected period of PfrCorrectedPeriod,
// "Суммы" the service periods of PfrServicePeriods.
const TXmlWhen PfrCorrected = XmlIfText("Кор");
const TXmlWhen PfrWithSums = XmlIfText("Суммы");

namespace {

// A line of its own, written as the format spells it.
TXmlRow Line(int Depth, const char *Text, TXmlWhen When) {
  // The step runs when the file is written, after this call has returned, so it holds its own copy
  // of the text and not the pointer.
  const std::string text = Text;
  return {.Level = Depth,
          .When = std::move(When),
          .Step = [text](TFormEFFile &Window, const TXmlScope &) { Window.LineAdd(text); }};
}

// Whether a place of the address stands as its element: Keys filled, each as it is or trimmed.
TXmlWhen AddressFilled(std::vector<std::string> Keys, bool Trimmed) {
  // One filled key is enough. A value of blanks counts as filled when Trimmed is false and as
  // empty when it is true.
  return [Keys = std::move(Keys), Trimmed](const TXmlScope &s) {
    return std::any_of(Keys.begin(), Keys.end(), [&](const std::string &k) {
      return !(Trimmed ? StrTrim(s.Value(k)) : s.Value(k)).empty();
    });
  };
}
TXmlWhen Not(TXmlWhen When) {
  return [When = std::move(When)](const TXmlScope &s) { return !When(s); };
}
// A place of the address: its name and abbreviation, or the empty element.
void AddressPlace(TXmlTable &t, int Depth, const char *Name, const char *NameKey,
                  const char *ShortKey, const char *Empty, bool NameOrShort) {
  // With NameOrShort an abbreviation alone is enough to write the element; without it the name
  // decides, untrimmed. The node and the empty line use the same condition, one negated, so
  // exactly one of them is written. The two leaves have no condition of their own and hang on the
  // node by their depth.
  const TXmlWhen filled =
      NameOrShort ? AddressFilled({NameKey, ShortKey}, true) : AddressFilled({NameKey}, false);
  t.push_back(Node(Depth, 0, Name, filled));
  t.push_back(Leaf(Depth + 1, 0, "ГеографическоеНазвание", NameKey));
  t.push_back(Leaf(Depth + 1, 0, "Сокращение", ShortKey));
  t.push_back(Line(Depth, Empty, Not(filled)));
}
// The house, building and flat: the fixed abbreviation and the number, or the empty element.
void AddressNumber(TXmlTable &t, int Depth, const char *Name, const char *Short, const char *Key,
                   const char *Empty, bool Trimmed) {
  // The number alone decides: without it the fixed abbreviation is not written either, and the
  // empty element stands in its place.
  const TXmlWhen filled = AddressFilled({Key}, Trimmed);
  t.push_back(Node(Depth, 0, Name, filled));
  t.push_back(Fixed(Depth + 1, 0, "Сокращение", Short));
  t.push_back(Leaf(Depth + 1, 0, "Номер", Key));
  t.push_back(Line(Depth, Empty, Not(filled)));
}

// The keys of a period's special conditions, each written in upper case.
constexpr const char *SpecialKeys[] = {"СТ", "СО", "СС", "СД", "ССп"};

} // namespace

void PfrInventoryHead(TXmlTable &t, const TPfrPackEdition &Edition) {
  // Three nested places: at for the inventory's own elements, in for their children, kinds for the
  // document kinds one level further.
  const TPfrAt at = Edition.InventoryAt, in = at.In();
  TPfrAt kinds = in.In();
  // Only the indent goes back to the parent's; the depth stays, so the rows still belong to
  // "НаличиеДокументов".
  if (Edition.KindsAtParent)
    kinds.Indent = in.Indent;
  // clang-format off
  Append(t, {
      Node(0, 0, Edition.Inventory),
        Fixed(at, "НомерВпачке", "1"),
        Fixed(at, "ТипВходящейОписи", "ОПИСЬ ПАЧКИ"),
        Node(at, "СоставительПачки"),
  });
  // The payer's rows have to follow "СоставительПачки" directly, since their depth makes them
  // children of the node last added above them. This is why the table is appended in two pieces.
  PfrPayer(t, in, Edition.Form);
  Append(t, {
        Node(at, "НомерПачки"),
          Leaf(in, "Основной", "Основной"),
        Node(at, "СоставДокументов"),
          Fixed(in, "Количество", "1"),
          Node(in, "НаличиеДокументов"),
            Fixed(kinds, "ТипДокумента", Edition.Document),
            Leaf(kinds, "Количество", "Количество"),
        Leaf(at, "ДатаСоставления", "ДатаСоставления"),
  });
  // clang-format on
}

void PfrPayer(TXmlTable &t, TPfrAt At, bool Form) {
  // clang-format off
  Append(t, {
      Node(At, "НалоговыйНомер"),
        Leaf(At.In(), "ИНН", "ИНН"),
        Leaf(At.In(), "КПП", "КПП"),
  });
  // The row stands between the tax number and the names, so an edition without it gets the same
  // order of the other elements.
  if (Form)
    t.push_back(Leaf(At, "Форма", "Форма"));
  Append(t, {
      Leaf(At, "НаименованиеОрганизации", "НаименованиеОрганизации"),
      Leaf(At, "НаименованиеКраткое", "НаименованиеКраткое"),
      Leaf(At, "РегистрационныйНомер", "РегистрационныйНомер"),
  });
  // clang-format on
}

// Holds the payer's data in another order than PfrPayer, with the registration number first.
// PfrHeadData does not set "КодКатегории", so that value has to come from elsewhere, such as the
// person's data.
void PfrPersonPayer(TXmlTable &t, TPfrAt At) {
  // clang-format off
  Append(t, {
      Leaf(At, "РегистрационныйНомер", "РегистрационныйНомер"),
      Leaf(At, "НаименованиеКраткое", "НаименованиеКраткое"),
      Node(At, "НалоговыйНомер"),
        Leaf(At.In(), "ИНН", "ИНН"),
        Leaf(At.In(), "КПП", "КПП"),
      Leaf(At, "КодКатегории", "КодКатегории"),
  });
  // clang-format on
}

void PfrReportPeriod(TXmlTable &t, TPfrAt At) {
  // clang-format off
  Append(t, {
      Node(At, "ОтчетныйПериод"),
        Leaf(At.In(), "Квартал", "Квартал"),
        Leaf(At.In(), "Год", "Год"),
  });
  // clang-format on
}

// The child elements have the same names as those of PfrReportPeriod but read keys of their own,
// so both periods can stand in one record with different values.
void PfrCorrectedPeriod(TXmlTable &t, TPfrAt At) {
  // clang-format off
  Append(t, {
      Node(At, "КорректируемыйОтчетныйПериод", PfrCorrected),
        Leaf(At.In(), "Квартал", "КорКвартал"),
        Leaf(At.In(), "Год", "КорГод"),
  });
  // clang-format on
}

// PersonsWrite fills these four keys for each person.
void PfrInsured(TXmlTable &t, TPfrAt At) {
  // clang-format off
  Append(t, {
      Leaf(At, "СтраховойНомер", "СтраховойНомер"),
      Node(At, "ФИО"),
        Leaf(At.In(), "Фамилия", "Фамилия"),
        Leaf(At.In(), "Имя", "Имя"),
        Leaf(At.In(), "Отчество", "Отчество"),
  });
  // clang-format on
}

// The region is written even when its values are empty, while the places and numbers after it fall
// back to an empty element. With Depth 3 the region stands at 5 and its name at 6.
void PfrAddress(TXmlTable &t, int Depth, const TPfrAddressRows &Rows) {
  const int place = Depth + 2;
  // One switch sets two rules: for the places, whether an abbreviation is enough; for house,
  // building and flat, whether the number is trimmed before the test.
  const bool either = Rows.NameOrShort;
  // clang-format off
  Append(t, {
      Node(Depth, 0, Rows.Element, Rows.When),
        Fixed(Depth + 1, 0, "ТипАдреса", "РОССИЙСКИЙ"),
        Leaf(Depth + 1, 0, "Индекс", "РИ"),
        Node(Depth + 1, 0, "РоссийскийАдрес"),
          Node(place, 0, "Регион"),
            Leaf(place + 1, 0, "ГеографическоеНазвание", "РРН"),
            Leaf(place + 1, 0, "Сокращение", "РРС"),
  });
  // clang-format on
  AddressPlace(t, place, "Район", "РЙН", "РЙС", "<Район />", either);
  AddressPlace(t, place, "Город", "РГН", "РГС", "<Город />", either);
  AddressPlace(t, place, "НаселенныйПункт", "РПН", "РПС", "<НаселенныйПункт />", either);
  AddressPlace(t, place, "Улица", "РУН", "РУС", "<Улица />", either);
  AddressNumber(t, place, "Дом", "Д", "РД", "<Дом />", either);
  AddressNumber(t, place, "Корпус", "КОРПУС", "РО", "<Корпус />", either);
  AddressNumber(t, place, "Квартира", "КВ", "РК", "<Квартира />", either);
}

// Sets all the address keys, also those for which Part gives an empty text, so no value of an
// earlier address stays in Data.
void PfrAddressValues(TXmlData &Data, const std::function<std::string(const char *Key)> &Part,
                      bool Upper) {
  for (const char *k : PfrAddressKeys)
    Data.Values[k] = Upper ? StrToUpper(Part(k)) : Part(k);
}

void PfrContributions(TXmlTable &t, TPfrAt At, const TPfrContributionKeys &Keys, TXmlWhen When,
                      const std::vector<TPfrValuesAt> &Values) {
  static const char *const parts[] = {"СуммаВзносовНаСтраховую", "СуммаВзносовНаНакопительную"};
  // Without Values one pair of rows is written, indented by the place's own step. With several,
  // each adds its own pair under its own condition and indent.
  const std::vector<TPfrValuesAt> values =
      Values.empty() ? std::vector<TPfrValuesAt>{{.Step = At.Step}} : Values;
  for (int part = 0; part < 2; ++part) {
    // When is copied here because both parts need it. Keys goes in pairs: 0 and 1 are accrued and
    // paid of the insurance part, 2 and 3 of the funded part.
    t.push_back(Node(At, parts[part], When));
    for (const TPfrValuesAt &v : values) {
      const TPfrAt value{At.Depth + 1, At.Indent + v.Step};
      t.push_back(Leaf(value, "Начислено", Keys[part * 2], v.When));
      t.push_back(Leaf(value, "Уплачено", Keys[part * 2 + 1], v.When));
    }
  }
}

void PfrPaymentRow(TXmlTable &t, TPfrAt At, const char *Name, const char *Group, TXmlWhen When,
                   const char *Type, bool Month,
                   std::initializer_list<std::pair<const char *, const char *>> Sums) {
  TXmlRow row = Node(At, Name, std::move(When));
  // Group has to point to a text: an empty one gives a single element, a name repeats the element
  // over that group of the data.
  t.push_back(*Group ? Each(std::move(row), Group) : std::move(row));
  t.push_back(Fixed(At.In(), "ТипСтроки", Type));
  if (Month)
    t.push_back(Leaf(At.In(), "Месяц", "Месяц"));
  for (const auto &[name, key] : Sums)
    t.push_back(Leaf(At.In(), name, key));
}

void PfrServicePeriods(TXmlTable &t, const TPfrPackEdition &Edition) {
  // Each name is one level deeper than the one before it, from the period itself down to the hours
  // and minutes.
  const TPfrAt period = Edition.PeriodsAt, row = period.In(), benefit = row.In(),
               condition = benefit.In(), basis = condition.In(), hours = basis.In();
  // PfrServicePeriodData sets "Льготы" when one of the special conditions is filled. It governs
  // both the count of "1" and the element, so the two appear together.
  const TXmlWhen benefits = XmlIfText("Льготы");
  // clang-format off
  const TXmlTable counted = {
            Node(condition, "ИсчисляемыйСтаж", XmlIfText("СС")),
              Leaf(basis, "ОснованиеИС", "СС"),
              Node(basis, "ВыработкаВчасах"),
                Leaf(hours, "Часы", "СС1"),
                Leaf(hours, "Минуты", "СС2"),
  };
  Append(t, {
      Each(Node(period, "СтажевыйПериод", PfrWithSums), "Стаж"),
        Leaf(row, "НомерСтроки", "НомерСтроки"),
        Leaf(row, "ДатаНачалаПериода", "Начало"),
        Leaf(row, "ДатаКонцаПериода", "Конец"),
        Fixed(row, "КоличествоЛьготныхСоставляющих", "1", benefits),
        Node(row, "ЛьготныйСтаж", benefits),
          Fixed(benefit, "НомерСтроки", "1"),
          Node(benefit, "ОсобенностиУчета"),
            Node(condition, "ТерриториальныеУсловия", XmlIfText("СТ")),
              Leaf(basis, "ОснованиеТУ", "СТ"),
              Leaf(basis, "Коэффициент", "СДк"),
            Node(condition, "ОсобыеУсловияТруда", XmlIfText("СО")),
              Leaf(basis, "ОснованиеОУТ", "СО"),
              Leaf(basis, "ПозицияСписка", "СДк"),
  });
  // The counted rows begin at the level of the other conditions, so the block fits before
  // "ДекретДети" or after "ВыслугаЛет" without a change. It goes in at exactly one of the two
  // places.
  if (Edition.CountedServiceFirst)
    t.insert(t.end(), counted.begin(), counted.end());
  Append(t, {
            Leaf(condition, "ДекретДети", "ССп", XmlIfText("ССп")),
            Node(condition, "ВыслугаЛет", XmlIfText("СД")),
              Leaf(basis, "ОснованиеВЛ", "СД"),
              Node(basis, "ВыработкаВчасах"),
                Leaf(hours, "Часы", "СД1"),
                Leaf(hours, "Минуты", "СД2"),
              Leaf(basis, "ДоляСтавки", "СДс"),
  });
  // clang-format on
  if (!Edition.CountedServiceFirst)
    t.insert(t.end(), counted.begin(), counted.end());
}

// The two tax numbers are taken as the report holds them, the other texts in upper case.
TPfrPayer PfrPayerOf(const TPfrReport &Report) {
  return {.INN = Report.ReportINN,
          .KPP = Report.ReportKPP,
          .Form = StrToUpper(Report.ReportForma),
          .Name = StrToUpper(Report.ReportFirmName),
          .ShortName = StrToUpper(Report.ReportNameShort),
          .RegNumber = StrToUpper(Report.ReportRegNumber)};
}

// Fills the keys of PfrInventoryHead and PfrPayer. Count and Number are written as given, so the
// caller formats them.
TXmlData PfrHeadData(const TPfrPayer &Payer, const std::string &Number, const std::string &Count,
                     const std::string &Date) {
  TXmlData d;
  d.Values = {{"ИНН", Payer.INN},
              {"КПП", Payer.KPP},
              {"Форма", Payer.Form},
              {"НаименованиеОрганизации", Payer.Name},
              {"НаименованиеКраткое", Payer.ShortName},
              {"РегистрационныйНомер", Payer.RegNumber},
              {"Основной", Number},
              {"Количество", Count},
              {"ДатаСоставления", Date}};
  return d;
}

TXmlData PfrServicePeriodData(int Number, const std::string &Start, const std::string &End,
                              const std::function<std::string(const char *Key)> &Value,
                              bool Special) {
  TXmlData s;
  s.Values = {{"НомерСтроки", StrOfInt(Number)},
              {"Начало", PfrDate(Start, "")},
              {"Конец", PfrDate(End, "")}};
  // Without the special keys "Льготы" is missing too, and PfrServicePeriods leaves out the whole
  // benefit part, so the period has its number and dates alone.
  if (!Special)
    return s;
  for (const char *k : SpecialKeys) {
    s.Values[k] = StrToUpper(StrTrim(Value(k)));
    // One filled key is enough: "СО" holding " 27-1 " becomes "27-1" and sets the mark. The
    // coefficient, the hours and the rate below do not set it, so alone they bring no benefit
    // element.
    if (!s.Values[k].empty())
      s.Values["Льготы"] = "1";
  }
  s.Values["СДк"] = StrTrim(Value("СДк"));
  for (const char *k : {"СД1", "СД2", "СС1", "СС2"})
    s.Values[k] = PfrCount(Value(k));
  s.Values["СДс"] = PfrMoney(Value("СДс"));
  return s;
}

TFormPfrPackXml::TFormPfrPackXml(const TPfrPackEdition &Edition, QWidget *Owner)
    : TFormPfrXml(Owner), PackEdition(Edition) {}

void TFormPfrPackXml::ProgressReset() {
  TFormPfrXml::ProgressReset();
  // One step more than there are lines: PersonsWrite takes the extra step before the first card.
  // Set after the base's reset so that this maximum is the one that stands.
  GaugeProgress->setMaximum(LineCount + 1);
}

// Cancelling ends the loop without an exception and leaves the persons gathered so far in Data, so
// the caller has to ask for the cancellation itself before using them.
void TFormPfrPackXml::PersonsWrite(
    TXmlData &Data, const std::function<void(int Line, TLxBase &Card, TXmlData &Person)> &Fill) {
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  std::vector<TXmlData> &persons = Data.Groups["ЗЛ"];
  for (int line = 0; line < LineCount && !CancelRequested(); ++line) {
    TLxBase card;
    // A card that cannot be read fails the build rather than leave a gap in the numbers
    // (house decision 7).
    if (!CardRead || !CardRead(line, card))
      throw std::runtime_error("Карточка строки " + StrOfInt(line + 1) + " не прочитана");
    const auto v = [&card](const char *Key) { return card.FieldGet(Key, ""); };
    // Used for the log line alone; the values of the XML take the names untrimmed. Trimming each
    // part turns "А ", "Б", "В" into "А Б В", while trimming the joined text would keep the two
    // spaces after "А".
    const auto name = [&](const char *Key) {
      return StrToUpper(PackEdition.Log == TPfrPersonLog::QuotedEachTrimmed ? StrTrim(v(Key))
                                                                            : v(Key));
    };
    const std::string number = v(PackEdition.InsuranceKey),
                      names = name("ФАМ") + " " + name("ИМЯ") + " " + name("ОТЧ");
    const std::string lead = "  " + StrPadLeft(StrOfInt(line + 1), '0', 3);
    const bool asStored = PackEdition.Log == TPfrPersonLog::QuotedNamesAsStored;
    LogWrite(0, PackEdition.Log == TPfrPersonLog::Plain
                    ? lead + " " + number + " " + names
                    : lead + " (" + StrTrim(v("ТБН")) + ") \"" + StrTrim(number) + "\" " +
                          (asStored ? names : StrTrim(names)));
    TXmlData p;
    p.Values = {{"НомерВпачке", StrOfInt(line + 2)},
                {"СтраховойНомер", number},
                {"Фамилия", StrToUpper(v("ФАМ"))},
                {"Имя", StrToUpper(v("ИМЯ"))},
                {"Отчество", StrToUpper(v("ОТЧ"))}};
    // Fill runs after the common values are set, so it can add to them or replace them, and before
    // the person is moved into the group.
    Fill(line, card, p);
    persons.push_back(std::move(p));
    RowDone(line, LineCount);
  }
}

} // namespace pfr
