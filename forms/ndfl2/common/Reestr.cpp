#include "forms/ndfl2/common/Reestr.h"

#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace ndfl2 {

namespace {

constexpr int L = RtfAlignLeft, R = RtfAlignRight, C = RtfAlignCentre;

// A paragraph of ready RTF at Size points; Tabs as RtfParTabsBegin takes them.
void Par(TRtfPage &Page, int Align, int Size, const std::string &Rtf,
         const std::string &Tabs = {}) {
  std::string begin;
  RtfParTabsBegin(true, Align, 0, 0, 0, Tabs, false, begin);
  Page.Put(begin + "\\fs" + StrOfInt(Size * 2) + " " + Rtf + "\\par }");
}
std::string Bold(const std::string &Text) { return "{\\b " + RtfEscaped(Text) + "}"; }
// How a register writes its fixed captions: as their bytes, or each letter above 127 as a
// hexadecimal escape of its code.
using TCaption = std::string (*)(const std::string &);
std::string HexEscaped(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}
// A label and its value in bold.
std::string Labelled(const std::string &Label, const std::string &Value,
                     TCaption Caption = RtfEscaped) {
  return Caption(Label) + Bold(Value);
}
std::string Lines(const std::vector<std::string> &Texts) {
  std::string r;
  for (size_t i = 0; i < Texts.size(); ++i)
    r += (i ? "\\par " : "") + RtfEscaped(Texts[i]);
  return r;
}

// The fonts of the registers' template: its script variants stand at f36 to f44 (Times New
// Roman) and f46 to f54 (Arial), not at the kit's numbers.
std::vector<TRtfFont> RegisterFonts() {
  std::vector<TRtfFont> fonts = RtfFontsTimesArial();
  for (TRtfFont &f : fonts)
    if (f.Number >= 180)
      f.Number -= 144;
  return fonts;
}

// The registers' head: Normal at 12 pt, the header and footer styles with their centre and
// right tabs, the page number and the table grid; header and footer 397 from the edge; with
// People, an information group that names an empty author, operator and company, and no
// page head of the kit's.
TRtfHeadEdition Head(int MarginRight, bool People = false) {
  // The page head's and foot's styles, with their centre and right stops, the page number's
  // and the bordered table's.
  const std::string par = "\\ql \\li0\\ri0\\widctlpar\\tqc\\tx4677\\tqr\\tx9355\\faauto"
                          "\\adjustright\\rin0\\lin0\\itap0 \\fs24\\lang1049\\langfe1049 ";
  // Numbered as the registers' template numbers them: s15, s16, cs17, ts18.
  const std::string styles =
      "{\\s15" + par + "\\sbasedon0 \\snext15 header;}{\\s16" + par +
      "\\sbasedon0 \\snext16 footer;}{\\*\\cs17 \\additive \\sbasedon10 page number;}" +
      CertRtfTableGridStyle(18);
  return {.DefaultFont = 1,
          .Fonts = RegisterFonts(),
          .Page = {11906, 16838, 1134, MarginRight, 567, 1134, 397, 397},
          .NormalSize = 24,
          .ExtraStyles = styles,
          .WhiteAgain = false,
          .Title = "",
          .TitleHex = false,
          .InfoStats = People ? "{\\author }{\\operator }{\\company }" : "",
          .WhiteOnly = false,
          // With People the page head is the register's own (PageHeadWrite).
          .PageNumberSize = People ? 0 : 16,
          .DefaultTab = 709,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// The registers' head, and with Marks the page head of the template: the header style's
// centred paragraph with the page number in its own style, Arial 8 pt.
void HeadWrite(TRtfPage &Page, int MarginRight, bool Marks) {
  Page.HeadWrite(Head(MarginRight, Marks));
  if (!Marks)
    return;
  std::string par;
  RtfParBegin(true, RtfAlignCentre, 0, 0, false, par);
  par.insert(std::string("\\pard \\plain ").size(), "\\s15");
  // The paragraph's properties open its character group.
  Page.Put("{\\header " + par +
           "\\fs16 {\\field{\\*\\fldinst {\\cs17 PAGE }}{\\fldrslt {\\cs17 1}}}\\par }}");
}

// Cells of a row with all sides drawn, centred vertically.
std::vector<TRtfCell> Boxed(const std::vector<int> &Widths, const std::vector<int> &Merges = {}) {
  std::vector<TRtfCell> cells;
  for (size_t k = 0; k < Widths.size(); ++k)
    cells.push_back({Widths[k], RtfSides, k < Merges.size() ? Merges[k] : 0, 2});
  return cells;
}

const std::string HeaderRow = "\\trhdr";

// A row of the registers' tables: the left edge 57 twips left of the margin, cell gaps and
// inner margins of 57, each cell's right edge running on from the left edge; Header repeats
// it on every page; Styled names the head's table grid style.
void RowDef(TRtfPage &Page, const std::vector<TRtfCell> &Cells, bool Header = false,
            bool Styled = false) {
  std::string row = std::string("\\trowd ") + (Styled ? "\\ts18" : "") +
                    "\\trgaph57\\trrh0\\trleft-57\\trftsWidth3\\trpaddl57\\trpaddr57"
                    "\\trpaddfl3\\trpaddfr3 ",
              borders;
  if (Header)
    row += HeaderRow;
  RtfRowBorders(borders);
  row += borders;
  int edge = -57;
  for (const TRtfCell &c : Cells) {
    edge += c.Width;
    RtfCellDefAppend(c.Merge, c.VAlign, 10, 10, 10, 10, c.Width, edge, row);
  }
  Page.Put(row);
}

} // namespace

const char *const ReestrMenuAmended = "Реестр к файлу для ФНС (Приказ ФНС России от 16.09.2011 "
                                      "№ММВ-7-3/576@ [изменения: Приказ ФНС России от "
                                      "08.12.2014 №ММВ-7-11/617@])";
const char *const ReestrAnnexAmended[7] = {
    "Приложение № 1",
    "к Порядку предоставления в налоговые органы",
    "сведений о доходах физических лиц и",
    "сообщений о невозможности удержания",
    "налога и сумме налога на доходы физических лиц,",
    "утвержденному Приказом ФНС России от 16.09.2011 №ММВ-7-3/576@",
    "(в редакции Приказа ФНС России от 08.12.2014 №ММВ-7-11/617@)"};

// The registers of the 2017 form, which the 2015 one prints unchanged: the order of 2011 with
// its amendment of 2014; the sums sheet not signed, naming the file with its ".xml".
const TReestrRow ReestrRowAmended = {
    .MenuCaption = ReestrMenuAmended,
    .MenuHint = ReestrMenuAmended,
    .SumsHint = "Для проверки сумм",
    .Annex = {std::begin(ReestrAnnexAmended), std::end(ReestrAnnexAmended)},
    .Sender = false,
    .SumsSignatures = false,
    .Okato = false,
    .TotalEmpty = false,
    .AgentSignature = "Подпись налогового агента",
    .SumsTaken = "",
    .SumsOfficial = "",
    .SealGap = 3,
    .YearBold = true,
    .SumsFileStem = false,
    .TemplateMarks = false};

TReestrCard ReestrCardOf(TLxBInfo &Card) {
  const auto value = [&Card](const std::string &Key) { return Card.FieldGet(Key, ""); };
  TReestrCard c;
  c.Number = value("ФН");
  c.Name = StrTrim(value("ФФ") + " " + StrTrim(value("ФИ") + " " + StrTrim(value("ФО"))));
  c.Born = value("ФДр");
  const int32_t count = IntOfStr(value("СтавКол"));
  for (int32_t i = 0; i < count; ++i) {
    const std::string p = StrOfInt(i) + "_";
    c.Rates.push_back({value(p + "НС%"), value(p + "УУ"), value(p + "НИ"), value(p + "НУ")});
  }
  return c;
}

TReestrHead ReestrHeadOf(const TI050Use &Params, const std::string &Date,
                         const std::string &FileXml) {
  TReestrHead h;
  const auto t = [&Params](const char *Key) { return Params.Text(Key); };
  h.Year = t("ГО");
  h.Office = t("FNSK");
  h.Reestr = t("Reestr");
  h.Date = Date;
  h.FileXml = FileXml;
  const bool person = Params.Int("ПТ") != 0;
  h.AgentName = person ? t("ПФ") + " " + t("ПИ") + " " + t("ПО") : t("ПН");
  h.AgentInn = person ? t("ПИНН") : t("ПИНН") + " / " + t("ПКПП");
  h.Oktmo = t("ПОКТМО");
  h.Okato = t("ПОКАТО");
  h.Priznak = StrOfInt(Params.Int("Priznak"));
  h.SenderJob = t("ПОД");
  h.SenderName = t("ПОФ");
  return h;
}

namespace {
// A file name without its ".xml".
std::string XmlStem(const std::string &Name) {
  return Name.size() > 4 && Name.substr(Name.size() - 4) == ".xml" ? Name.substr(0, Name.size() - 4)
                                                                   : Name;
}
} // namespace

namespace {

// The seal of a register: after a tab to a stop of its own (the registers of the order), else
// to the signatures' first stop; the empty lines after it.
struct TSeal {
  const char *Text;
  bool OwnStop;
  int Gap;
};

// The signatures under a register: the agent's and the seal, the dates of handing in and
// taking, and the tax office's.
void Signatures(TRtfPage &Page, const TSeal &Seal, const char *Taken, const char *Official,
                const char *Agent = "Подпись налогового агента", TCaption Caption = RtfEscaped) {
  const std::string under = "\\tab \\ul \\tab \\ulnone ";
  Par(Page, L, 9, "\\par \\par \\par " + Caption(Agent) + under + "\\par ", ";3969;6804");
  std::string gap;
  for (int k = 1; k < Seal.Gap; ++k)
    gap += "\\par ";
  Par(Page, L, 9, "\\par \\tab " + Caption(Seal.Text) + "\\par " + gap,
      Seal.OwnStop ? ";1134;3969;6804" : ";3969;6804");
  Par(Page, L, 9,
      Caption("Дата представления в налоговый орган") + under + "\\par \\par " + Caption(Taken) +
          under + "\\par \\par " + Caption(Official) + under,
      ";3969;6804");
}

// A row of the sums table: number, name, rate, income, tax computed, tax withheld.
using TSumsRow = std::array<std::string, 6>;
using TSumsAdd = std::string (*)(const std::string &, const std::string &);

// The cells of a defined row, its first Captions cells fixed captions written by Caption, the
// others values (no Caption: every cell as the page writes them), then the row's end.
void CaptionCellsWrite(TRtfPage &Page, const std::vector<TRtfCellText> &Cells, TCaption Caption,
                       size_t Captions, bool BoldEnd = false) {
  if (!Caption) {
    Page.TextCellsWrite(Cells, BoldEnd);
    return;
  }
  std::string par, format;
  for (size_t i = 0; i < Cells.size(); ++i) {
    const TRtfCellText &c = Cells[i];
    RtfParBegin(true, c.Align, 0, 0, true, par);
    RtfCharFormat(c.Bold, c.Bold, false, -1, true, c.Size, format);
    Page.Put(par + format + (i < Captions ? Caption(c.Text) : RtfEscaped(c.Text)) + "\\cell }");
  }
  RtfParBegin(true, L, 0, 0, true, par);
  Page.Put(par + (BoldEnd ? "\\b " : "") + "\\row }");
}

// The sums table: two header rows repeated on every page, a row each, and the totals row of
// the income and the two taxes, summed by IncomeAdd and TaxAdd from empty. Caption writes the
// header's and the totals' captions (none: as the page writes its cells); Styled rows name the
// table grid style.
void SumsTableWrite(TRtfPage &Page, const std::vector<TSumsRow> &Rows, TSumsAdd IncomeAdd,
                    TSumsAdd TaxAdd, TCaption Caption = nullptr, bool Styled = false) {
  const std::vector<int> widths = {907, 3969, 567, 1418, 1418, 1418};
  RowDef(Page, Boxed({907, 3969, 567, 1418, 2836}, {1, 1, 1, 1, 0}), true, Styled);
  CaptionCellsWrite(Page,
                    {{C, 12, false, "№ справки"},
                     {C, 12, false, "ФИО"},
                     {C, 12, false, "Ставка налога"},
                     {C, 12, false, "Общая сумма дохода"},
                     {C, 12, false, "Общая сумма налога"}},
                    Caption, 5);
  RowDef(Page, Boxed(widths, {2, 2, 2, 2, 0, 0}), true, Styled);
  CaptionCellsWrite(Page,
                    {{C, 12},
                     {C, 12},
                     {C, 12},
                     {C, 12},
                     {C, 12, false, "исчисленная"},
                     {C, 12, false, "удержанная"}},
                    Caption, 6);
  std::string income, computed, withheld;
  if (!Rows.empty())
    RowDef(Page, Boxed(widths), false, Styled);
  for (const TSumsRow &r : Rows) {
    Page.TextCellsWrite({{R, 18, false, r[0]},
                         {L, 18, false, r[1]},
                         {C, 18, false, r[2]},
                         {R, 18, false, r[3]},
                         {R, 18, false, r[4]},
                         {R, 18, false, r[5]}});
    income = IncomeAdd(income, r[3]);
    computed = TaxAdd(computed, r[4]);
    withheld = TaxAdd(withheld, r[5]);
  }
  RowDef(Page, Boxed({5443, 1418, 1418, 1418}), false, Styled);
  CaptionCellsWrite(Page,
                    {{R, 18, false, "Итого"},
                     {R, 18, true, income},
                     {R, 18, true, computed},
                     {R, 18, true, withheld}},
                    Caption, 1, true);
}

// The totals of a register from lists: the income with two decimals, the taxes whole.
std::string MoneyAdd(const std::string &A, const std::string &B) {
  return StrOfMoney(MoneyOfStr(A) + MoneyOfStr(B));
}
std::string IntAdd(const std::string &A, const std::string &B) {
  return StrOfInt(IntOfStr(A) + IntOfStr(B));
}

} // namespace

void ReestrNewWrite(TRtfPage &Page, const TReestrHead &Head, const std::vector<TReestrCard> &Cards,
                    const TReestrRow &Row) {
  HeadWrite(Page, 567, Row.TemplateMarks);
  std::string annex;
  for (const char *line : Row.Annex)
    annex += (annex.empty() ? "" : "\\par ") + RtfEscaped(line);
  Par(Page, R, 6, annex);
  Par(Page, C, 10,
      "{\\b " + Lines({"РЕЕСТР", "СВЕДЕНИЙ О ДОХОДАХ ФИЗИЧЕСКИХ ЛИЦ ЗА " + Head.Year + " ГОД"}) +
          "}\\par ");
  Par(Page, L, 9,
      RtfEscaped("Реестр № ") + Bold(Head.Reestr) + RtfEscaped(" от ") +
          Bold(YMDToDateText(Head.Date, YMDToDateTextRaw(Head.Date))) + RtfEscaped(" в ") +
          Bold(Head.Office) + "\\par " + Labelled("к файлу ", Head.FileXml) + "\\par " +
          RtfEscaped("(реестр сведений о доходах физических лиц за ") +
          (Row.YearBold ? Bold(Head.Year) : RtfEscaped(Head.Year)) + RtfEscaped(" год)") +
          "\\par ");
  const std::string count = StrOfInt(int32_t(Cards.size()));
  Par(Page, L, 9,
      Labelled("Наименование налогового агента: ", Head.AgentName) + "\\par " +
          Labelled("ИНН налогового агента: ", Head.AgentInn) + "\\par " +
          (Row.Okato ? Labelled("ОКАТО налогового агента: ", Head.Okato)
                     : Labelled("ОКТМО налогового агента: ", Head.Oktmo)) +
          "\\par " + Labelled("Признак представленных сведений: ", Head.Priznak) + "\\par " +
          Labelled("Количество представленных Сведений (Справок о доходах физических лиц по "
                   "форме 2НДФЛ): ",
                   count) +
          "\\par \\par " + RtfEscaped("представленные Сведения:"));
  const std::vector<int> widths = {907, 7938, 1418};
  RowDef(Page, Boxed(widths), true, Row.TemplateMarks);
  Page.TextCellsWrite(
      {{C, 12, false, "№ справки"}, {C, 12, false, "Ф. И. О."}, {C, 12, false, "дата рождения"}});
  if (std::any_of(Cards.begin(), Cards.end(), [](const TReestrCard &c) { return c.Read; }))
    RowDef(Page, Boxed(widths), false, Row.TemplateMarks);
  for (const TReestrCard &c : Cards)
    if (c.Read)
      Page.TextCellsWrite({{R, 18, false, c.Number},
                           {L, 18, false, c.Name},
                           {C, 18, false, YMDToDateText(c.Born, YMDToDateTextRaw(c.Born))}});
  if (Row.TotalEmpty) {
    RowDef(Page, Boxed(widths), false, Row.TemplateMarks);
    Page.TextCellsWrite({{L, 18, false, "Итого:"}, {C, 18}, {C, 18}}, true);
  } else {
    RowDef(Page, Boxed({8845, 1418}), false, Row.TemplateMarks);
    Page.TextCellsWrite({{L, 18, false, "Итого справок:"}, {C, 18, false, count}}, true);
  }
  Signatures(Page, {"М.П. (при наличии)", true, Row.SealGap}, "Дата принятия в налоговом органе",
             "Должностное лицо налогового органа ", Row.AgentSignature);
  Page.ParWrite(18);
  Page.EndWrite();
}

void ReestrOldWrite(TRtfPage &Page, const TReestrHead &Head, const std::vector<TReestrCard> &Cards,
                    const TReestrRow &Row) {
  HeadWrite(Page, 1134, Row.TemplateMarks);
  const std::string rule(38, '=');
  Par(Page, C, 10,
      Lines({rule, "НЕ ДЛЯ ПРЕДСТАВЛЕНИЯ В НАЛОГОВЫЙ ОРГАН", rule,
             "Сведения за " + Head.Year + " год в ИФНС " + Head.Office}));
  Par(Page, L, 9,
      "\\par " + Labelled("Файл: ", Row.SumsFileStem ? XmlStem(Head.FileXml) : Head.FileXml) +
          "\\par " + Labelled("Налоговый агент: ", Head.AgentName) + "\\par " +
          Labelled("ИНН налогового агента: ", Head.AgentInn) + "\\par " +
          (Row.Sender ? Labelled("Отправитель: Должность ", Head.SenderJob) +
                            Labelled(" ФИО ", Head.SenderName) + "\\par "
                      : std::string()) +
          Labelled("Количество представленных документов (Справок о доходах): ",
                   StrOfInt(int32_t(Cards.size()))));
  std::vector<TSumsRow> rows;
  for (const TReestrCard &c : Cards)
    for (const TReestrRate &r : c.Rates)
      rows.push_back({c.Number, c.Name, r.Rate, r.Income, r.Computed, r.Withheld});
  SumsTableWrite(Page, rows, NumStrAdd, NumStrAdd, nullptr, Row.TemplateMarks);
  if (Row.SumsSignatures)
    Signatures(Page, {"М.П.", false, 2}, Row.SumsTaken, Row.SumsOfficial, Row.AgentSignature);
  Page.ParWrite(18);
  Page.EndWrite();
}

void ReestrListsWrite(TRtfPage &Page, const TReestrHead &Head, const TReestrLists &Lists,
                      const TReestrListsRow &Row) {
  Page.HeadWrite(::ndfl2::Head(1134));
  const TCaption cap = Row.CaptionsHex ? HexEscaped : RtfEscaped;
  Par(Page, C, 12,
      cap("РЕЕСТР") + "\\par " + cap("сведений о доходах физических лиц за ") +
          RtfEscaped(Head.Year) + cap(" год") + "\\par ");
  Par(Page, C, 10, Labelled("в ИФНС ", Head.Office, cap) + "\\par ");
  const std::string count = StrOfInt(int32_t(Lists.Names.size()));
  Par(Page, L, 9,
      Labelled("Файл: ", Head.FileXml, cap) + "\\par " +
          Labelled(Row.AgentLabel, Head.AgentName, cap) + "\\par " +
          Labelled("ИНН налогового агента: ", Head.AgentInn, cap) + "\\par " +
          (Row.Sender ? Labelled("Отправитель: Должность ", Head.SenderJob, cap) +
                            Labelled(" ФИО ", Head.SenderName, cap) + "\\par "
                      : std::string()) +
          "\\par " + Labelled(Row.CountLabel, count, cap) + "\\par " +
          cap("Представленные документы"));
  std::vector<TSumsRow> rows;
  const auto at = [](const std::vector<std::string> &List, size_t I) {
    return I < List.size() ? List[I] : std::string();
  };
  for (size_t i = 0; i < Lists.Names.size(); ++i)
    rows.push_back({at(Lists.Numbers, i), Lists.Names[i], at(Lists.Rates, i), at(Lists.Incomes, i),
                    at(Lists.TaxComputed, i), at(Lists.TaxWithheld, i)});
  SumsTableWrite(Page, rows, MoneyAdd, IntAdd, Row.CaptionsHex ? HexEscaped : nullptr);
  Signatures(Page, {"М.П.", false, 2}, Row.Taken, Row.Official, Row.Agent, cap);
  Page.ParWrite(18);
  Page.EndWrite();
}

void ReestrListsOffer(const THeadVar &Globals, const TI050Use &Params, const std::string &SavedPath,
                      const TReestrLists &Lists, const TReestrListsRow &Row,
                      const std::function<void(TReestrHead &)> &AdjustHead) {
  if (MsgYesNoTextLast("Внимание!", "Да", "Нет", "\rСформировать реестр сведений?\r") != mrYes)
    return;
  TReestrHead head =
      ReestrHeadOf(Params, Globals.Date, StrAfterLastChar(OsPathSep + SavedPath, OsPathSep));
  if (AdjustHead)
    AdjustHead(head);
  RtfPrintRun({.FileName = Globals.PathJob + "Reestr.rtf", .Viewer = Globals.Print, .NameWrap = 0},
              [&](TRtfPage &Page) { ReestrListsWrite(Page, head, Lists, Row); });
}

std::vector<TReestrCard> ReestrCardsOf(TFormP050 &List) {
  std::vector<TReestrCard> cards;
  // Each certificate once, also when a sort parts its rate lines: counting it at each run of
  // lines over-stated the register's count (a fault mended).
  const std::vector<std::string> codes = CertificatesInOrder(*List.View);
  const auto read = CardsOfCodes(List.View->Use(), codes);
  for (const std::string &code : codes)
    // A card that cannot be read still counts among the certificates.
    if (const auto found = read.find(code); found != read.end())
      cards.push_back(ReestrCardOf(*found->second));
    else
      cards.push_back({.Number = {}, .Name = {}, .Born = {}, .Rates = {}, .Read = false});
  return cards;
}

bool P050ReestrPrint(TFormP050 &List, TI050Use &Params, bool Old, const TReestrRow &Row) {
  const auto &g = List.Globals;
  List.ListHold();
  const std::vector<TReestrCard> cards = ReestrCardsOf(List);
  const TReestrHead head = ReestrHeadOf(Params, g.Date, g.FileXml);
  const bool shown = RtfPrintRun({.FileName = StrCharsRemove(g.PathJob + "Reestr.rtf", "\""),
                                  .Viewer = g.Print,
                                  .NameWrap = 40},
                                 [&](TRtfPage &Page) {
                                   if (Old)
                                     ReestrOldWrite(Page, head, cards, Row);
                                   else
                                     ReestrNewWrite(Page, head, cards, Row);
                                 });
  List.ListRelease();
  return shown;
}

void P050ReestrMenu(TFormP050 &List, TI050Use &Params, const TReestrRow &Row) {
  auto *menu = List.findChild<QMenu *>(QStringLiteral("PopupMenuRtf"));
  if (!menu) {
    menu = new QMenu(&List);
    menu->setObjectName(QStringLiteral("PopupMenuRtf"));
    const struct {
      const char *Name;
      std::string Caption, Hint;
      bool Old;
    } items[] = {{"MenuRtfReestr", Row.MenuCaption, Row.MenuHint, false},
                 {"MenuRtfOld", "Для проверки сумм", Row.SumsHint, true}};
    for (const auto &item : items) {
      QAction *a = menu->addAction(CpToQt(item.Caption));
      a->setObjectName(QString::fromLatin1(item.Name));
      // A menu's hint is read in the window's status line.
      a->setToolTip(CpToQt(item.Hint));
      a->setStatusTip(CpToQt(item.Hint));
      const bool old = item.Old;
      QObject::connect(a, &QAction::triggered, &List,
                       [&List, &Params, old, &Row] { P050ReestrPrint(List, Params, old, Row); });
    }
  }
  menu->popup(List.BitBtnReestr->mapToGlobal(QPoint(0, List.BitBtnReestr->height())));
}

} // namespace ndfl2
