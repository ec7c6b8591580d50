#include "forms/pfr-records/common/packs/ADV62Xml.h"

#include "forms/pfr-records/common/packs/Rekv.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace pfrpacks {

using namespace pfrlegacy;

TAdv62List Adv62ListOf(TKardView &View) {
  TAdv62List list;
  // The lines as the list shows them, each standing for its data row.
  list.Lines = View.ListBox->Lines.Count();
  list.Pack = [&View](int Line, int32_t &Kind, std::string &Debt) {
    const int row = View.RowOfLine(Line);
    int32_t item = -1;
    std::string code;
    if (!View.ItemCode.EntryGet(row, item, code) || item != 0)
      return false;
    const std::string cell = StrTrim(View.Cell(KardColKind, row));
    Kind = cell.empty() ? -1 : IntOfStr(cell);
    Debt = View.CellOf(View.List.ColDebt, row);
    return true;
  };
  list.Read = [&View](int Line, TLxBInfo &Record) {
    int32_t item = -1;
    std::string code;
    return View.ItemCode.EntryGet(View.RowOfLine(Line), item, code) && item == 0 &&
           View.Use->CardGet(0, code, Record);
  };
  list.InitialCount = View.TotalGet(View.List.ColInitial);
  list.CorrCount = View.TotalGet(View.List.ColCorrective);
  return list;
}

bool Adv62IsInitial(const TLegacyEdition &Edition, int32_t Kind) {
  return Kind == 0 || (Kind < 0 && Edition.Rules.Adv62UntypedInitial);
}

TAdv62Requisites Adv62RequisitesOf(const TFormRekv &Rekv) {
  TAdv62Requisites r;
  r.Year = Rekv.Text("EditYear");
  r.RegNumber = Rekv.Text("EditRNR");
  r.Pack = Rekv.Text("EditPach");
  r.INN = Rekv.Text("EditINN");
  r.KPP = Rekv.Text("EditKPP");
  r.Forma = Rekv.Text("EditForma");
  r.Name = Rekv.Text("EditName");
  r.ShortName = Rekv.Text("EditShortName");
  r.Date = Rekv.Text("EditDate");
  r.Quarter = Rekv.Head.PeriodNumber;
  r.BossJob = Rekv.Text("EditBossJob");
  r.BossName = StrTrim(Rekv.Text("EditBossName0") + " " + Rekv.Text("EditBossName1") + " " +
                       Rekv.Text("EditBossName2"));
  return r;
}

// A listed pack's number is made five digits long, as the pack's own file names it (fault
// mended: a number stored shorter named a file that is never written).
std::string Adv62FileName(const TAdv62Requisites &Req, const std::string &Pack) {
  return pfr::PfrPackFileName(Req.Year, Req.RegNumber, Pack);
}

namespace {

using namespace pfr::xmlrows;

// The kinds of the rows of a table: a pack, a category's subtotal, the payer's total.
const char *const RowPack = "ПО ПАЧКЕ";
const char *const RowCategory = "ПО КАТЕГОРИИ";
const char *const RowPayer = "ПО СТРАХОВАТЕЛЮ";
const TXmlWhen IsPack = XmlIfEquals("Тип", RowPack);
const TXmlWhen IsSum = XmlIfNotEquals("Тип", RowPack);
const TXmlWhen HasCategory = XmlIfNotEquals("Тип", RowPayer);

// What the inventory of the packs differs in within the blocks of the fund's pack files.
const pfr::TPfrPackEdition Adv62 = {.Inventory = "ВХОДЯЩАЯ_ОПИСЬ_ПО_СТРАХОВЫМ_ВЗНОСАМ",
                                    .Document = "ОПИСЬ_СВЕДЕНИЙ_ПЕРЕДАВАЕМЫХ_СТРАХОВАТЕЛЕМ",
                                    .Form = true,
                                    .KindsAtParent = false,
                                    .CountedServiceFirst = false};

TXmlTable TableMake() {
  TXmlTable t;
  const pfr::TPfrAt at = pfr::PfrNested, row = at.In();
  pfr::PfrInventoryHead(t, Adv62);
  // clang-format off
  Append(t, {
      {.Step = [](TFormEFFile &Window, const TXmlScope &) {
         Window.GaugeProgress->setValue(Window.GaugeProgress->value() + 1);
       }},
      Node(0, 0, Adv62.Document),
        Fixed(at, "НомерВпачке", "2"),
        Node(at, "Страхователь"),
  });
  pfr::PfrPayer(t, row, true);
  pfr::PfrReportPeriod(t, at);
  Append(t, {
        Leaf(at, "ЧислоИсходныхПачек", "ЧислоИсх"),
        Leaf(at, "ЧислоКорректирующихПачек", "ЧислоКор"),
        Leaf(at, "ДатаЗаполнения", "ДатаСоставления"),
        Each(Node(at, "СведенияОбИсходныхСведениях"), "Исх"),
          Leaf(row, "ПорядковыйНомер", "Номер"),
          Leaf(row, "ТипСтрокиОсведениях", "Тип"),
          Leaf(row, "КодКатегории", "Кат", HasCategory),
  });
  // A pack's amounts stand at the level of their node, a sum's two blanks further in.
  pfr::PfrContributions(t, {row.Depth, row.Indent}, {"СНЧ", "СУП", "ННЧ", "НУП"}, {},
                        {{.Step = 0, .When = IsPack}, {.Step = 2, .When = IsSum}});
  Append(t, {
          Leaf(row, "КоличествоЗЛ", "КОЛ"),
          Leaf(row, "ИмяФайла", "Файл", IsPack),
        Each(Node(at, "СведенияОкорректирующихСведениях"), "Кор"),
          Leaf(row, "ПорядковыйНомер", "Номер"),
          Leaf(row, "ТипСтрокиОсведениях", "Тип"),
          Leaf(row, "КодКатегории", "Кат", HasCategory),
          Leaf(row, "ДоначисленоНаСтраховую", "СНЧ"),
          Leaf(row, "ДоначисленоНаНакопительную", "ННЧ"),
          Leaf(row, "ДоуплаченоНаСтраховую", "СУП"),
          Leaf(row, "ДоуплаченоНаНакопительную", "НУП"),
          Leaf(row, "КоличествоЗЛ", "КОЛ"),
          Leaf(row, "ИмяФайла", "Файл", IsPack),
  });
  // clang-format on
  return t;
}

const TXmlTable &Adv62Table() {
  static const TXmlTable table = TableMake();
  return table;
}

// The amounts of a row in the order of the pack record's keys.
constexpr const char *AmountKeys[] = {"СНЧ", "СУП", "ННЧ", "НУП"};

std::string MoneyAdd(const std::string &Sum, long double Value) {
  return StrOfFloatHalfUp(2, FloatOfStr(Sum) + Value);
}

// The running sums of a group or of the payer.
struct TSums {
  std::string Amount[4] = {"0.00", "0.00", "0.00", "0.00"};
  std::string Persons = "0";
  void Add(const TSums &Other) {
    for (int i = 0; i < 4; ++i)
      Amount[i] = MoneyAdd(Amount[i], FloatOfStr(Other.Amount[i]));
    Persons = StrOfInt(IntOfStr(Persons) + IntOfStr(Other.Persons));
  }
  TXmlData Row(const std::string &Number, const char *Kind, const std::string &Category) const {
    TXmlData d;
    d.Values = {{"Номер", Number}, {"Тип", Kind}, {"Кат", Category}, {"КОЛ", Persons}};
    for (int i = 0; i < 4; ++i)
      d.Values[AmountKeys[i]] = Amount[i];
    return d;
  }
};

void ReadFailed(int Which) {
  MsgCancel("Внимание!",
            "\rОшибка(" + StrOfInt(Which) +
                ") работы с БД!\r"
                "Сообщите обслуживающему персоналу\r",
            "Отмена");
}

} // namespace

TADV62Xml::TADV62Xml(TLegacyEdition &Edition, QWidget *Owner)
    : pfr::TFormPfrXml(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("ADV62Xml"));
  DocumentFolder = Edition.PathJob();
}

void TADV62Xml::Walk(bool Initial, TXmlData &Data, const char *Group) {
  std::vector<TXmlData> &rows = Data.Groups[Group];
  int number = 1;
  TSums payer;
  const int last = PackList.Lines - 1;
  const auto initial = [this](int32_t Kind) { return Adv62IsInitial(Edition, Kind); };
  const auto starts = [&](int Line) {
    int32_t kind = -1;
    std::string debt;
    return PackList.Pack && PackList.Pack(Line, kind, debt) && initial(kind) == Initial &&
           (debt.empty() || Edition.Rules.Adv62DebtStartsGroup);
  };
  // After a line: its index, or the next line's, and the last line's, all from 0.
  const auto progress = [&](int Line) {
    const int shown = Edition.Rules.Adv62ProgressNext ? Line + 1 : Line;
    LabelProgress->setText(CpToQt(StrOfInt(shown) + "/" + StrOfInt(last)));
    QCoreApplication::processEvents();
  };
  // A pack record that cannot be read stops the build after its box.
  const auto read = [this](int Line, TLxBase &Record, int Which) {
    if (PackList.Read(Line, Record))
      return true;
    ReadFailed(Which);
    CancelAsk();
    return false;
  };
  int line = 0;
  while (line < PackList.Lines && !CancelRequested()) {
    if (!starts(line)) {
      progress(line++);
      continue;
    }
    TLxBase record;
    if (!read(line, record, 1))
      break;
    const std::string category = StrTrim(record.FieldGet("КАТ", ""));
    TSums group;
    // The group: the packs of this kind and category that follow in the list's order.
    while (line < PackList.Lines) {
      int32_t kind = -1;
      std::string debt;
      if (!PackList.Pack(line, kind, debt) || initial(kind) != Initial)
        break;
      TLxBase pack;
      if (!read(line, pack, 2))
        break;
      // Both trimmed: a stored category with blanks would otherwise never join the group its
      // own line starts, and the walk would stand on that line for ever.
      if (StrTrim(pack.FieldGet("КАТ", "")) != category)
        break;
      if (StrTrim(pack.FieldGet("Долг", "")).empty()) {
        TXmlData d;
        d.Values = {{"Номер", StrOfInt(number++)},
                    {"Тип", RowPack},
                    {"Кат", StrToUpper(category)},
                    {"Файл", Adv62FileName(Requisites, StrToUpper(pack.FieldGet("ПАЧ", "")))}};
        for (int i = 0; i < 4; ++i) {
          const std::string v = pack.FieldGet(AmountKeys[i], "");
          // An initial pack's amounts are written as stored and cut into the sums; a
          // corrective pack's are rounded.
          const std::string shown =
              Initial ? (StrTrim(v).empty() ? "0.00" : v) : StrOfFloatHalfUp(2, FloatOfStr(v));
          d.Values[AmountKeys[i]] = shown;
          group.Amount[i] = MoneyAdd(group.Amount[i], Initial ? MoneyOfStr(v) : FloatOfStr(shown));
        }
        const std::string persons = pack.FieldGet("КОЛ", "");
        d.Values["КОЛ"] = Initial ? persons : StrOfInt(IntOfStr(persons));
        group.Persons = StrOfInt(IntOfStr(group.Persons) + IntOfStr(persons));
        rows.push_back(std::move(d));
      }
      progress(line++);
      if (CancelRequested())
        break;
    }
    rows.push_back(group.Row(StrOfInt(number++), RowCategory, StrToUpper(category)));
    payer.Add(group);
  }
  if (!rows.empty())
    rows.push_back(payer.Row(StrOfInt(number), RowPayer, ""));
}

void TADV62Xml::BodyBuild() {
  PackBegin(Adv62.Lead);
  const TAdv62Requisites &r = Requisites;
  // The inventory's own name carries its pack number as typed, as its "Основной" does.
  FileName = pfr::PfrPackFileNameAsTyped(r.Year, r.RegNumber, r.Pack);
  TXmlData d = pfr::PfrHeadData({r.INN, r.KPP, StrToUpper(r.Forma), StrToUpper(r.Name),
                                 StrToUpper(r.ShortName), StrToUpper(r.RegNumber)},
                                r.Pack, "1", r.Date);
  d.Values.insert({{"Квартал", r.Quarter},
                   {"Год", StrTrim(r.Year)},
                   {"ЧислоИсх", InitialPackCount},
                   {"ЧислоКор", CorrPackCount}});
  Walk(true, d, "Исх");
  if (!CancelRequested())
    Walk(false, d, "Кор");
  PackWrite(PackEnvelopeOf(Edition), Adv62Table(), d);
}

void Adv62FileRun(TLegacyEdition &Edition, const TAdv62Requisites &Requisites,
                  const TAdv62List &List, QWidget *Owner) {
  TADV62Xml xml(Edition, Owner);
  xml.Requisites = Requisites;
  xml.PackList = List;
  xml.ModalShow();
}

} // namespace pfrpacks
