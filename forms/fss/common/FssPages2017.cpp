/*
 * Prints the form as one RTF document: a title page, then Tables 1, 1.1, 2, 3 with 4, and 5.
 * Fss2017Write drives it: it wraps the page in a TFssPrint, writes the document head, calls one
 * writer per page with breaks between them and ends the document. The writers look up field texts
 * by key in TValues, while TFss2017Pages carries what differs between editions: captions, gaps,
 * alignments and switches. A table is first built as a vector of rows and then handed to
 * RowsWrite, so merged cells depend on the order in which the rows are pushed. Captions given by
 * the edition win over the built-in arrays. The functions near the end reuse the same captions for
 * cell pages and for naming a single row.
 */
#include "forms/fss/common/FssPages2017.h"

#include "forms/fss/common/FssPrintCells.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace fss {

namespace {

using namespace cells;

// A heading label's caption on the report window.
std::string H(const TFss2017Pages &E, const char *Name) { return HeadingOf(E.Headings, Name); }

// Table 1: the rows' captions; rows 1 to 4 have the quarter's months.
const std::pair<const char *, const char *> Table1Rows[] = {
    {"1", "Сумма выплат и иных вознаграждений"},
    {"2", "Суммы, не подлежащие начислению страховых взносов"},
    {"3", "База для начисления страховых взносов"},
    {"4", "в том числе: сумма выплат в пользу работающих инвалидов"},
    {"5", "Размер страхового тарифа в соответствии с классом профессионального риска (%)"},
    {"6", "Размер скидки к страховому тарифу (%)"},
    {"7", "Размер надбавки к страховому тарифу (%)"},
    {"8", "Дата установления надбавки (скидки) к страховому тарифу"},
    {"9", "Размер страхового тарифа с учетом скидки (надбавки) (%)"},
};

// Table 3: the rows' captions ("\n" starts the caption's second line) and whether they stand
// indented.
const std::pair<const char *, bool> Table3Rows[] = {
    {"Временная нетрудоспособность", false},
    {"из них:\nв пользу работающих по внешнему совместительству", true},
    {"Отпуск для санаторно-курортного лечения", true},
    {"Единовременные страховые выплаты", false},
    {"из них:\nв пользу работающих по внешнему совместительству", true},
    {"Ежемесячные страховые выплаты", true},
    {"Оплата дополнительных расходов на медицинскую, социальную и профессиональную реабилитацию",
     false},
    {"из них:\nв пользу работающих по внешнему совместительству", true},
    {"Финансирование предупредительных мер", false},
    {"Всего", false},
    {"Кроме того: не принятые к зачету расходы", false},
};
// Table 2: the rows' captions by their codes.
const std::pair<const char *, const char *> Table2Rows[] = {
    {"1", "Задолженность за плательщиком страховых взносов на начало расчетного периода"},
    {"1.1", "Задолженность за территориальным органом Фонда на начало расчетного периода"},
    {"2", "Начислено страховых взносов"},
    {"3", "Начислено страховых взносов по актам проверок"},
    {"4", "Начислено страховых взносов по решениям"},
    {"5", "Не принятые к зачету расходы"},
    {"6", "Получено от территориального органа Фонда"},
    {"7", "Возврат излишне уплаченных страховых взносов"},
    {"8", "Всего"},
    {"9", "Задолженность за территориальным органом Фонда на конец отчетного периода"},
    {"10", "за счет превышения расходов"},
    {"11", "за счет переплаты страховых взносов"},
    {"12", "Задолженность за территориальным органом Фонда на начало расчетного периода"},
    {"13", "за счет превышения расходов"},
    {"14", "за счет переплаты страховых взносов"},
    {"14.1", "Задолженность за плательщиком на начало расчетного периода"},
    {"15", "Расходы по обязательному социальному страхованию"},
    {"16", "Уплачено страховых взносов"},
    {"17", "Списанная сумма задолженности плательщика"},
    {"18", "Всего"},
    {"19", "Задолженность за плательщиком на конец отчетного периода"},
    {"20", "в том числе недоимка"},
};
// Codes are compared as text, so "1.1" and "14.1" work like any other; an unknown code gives an
// empty caption rather than an error.
std::string T2(const std::string &Code) {
  for (const auto &[code, caption] : Table2Rows)
    if (Code == code)
      return caption;
  return {};
}

// Table 4's captions with the same indent flag as Table 3. The position gives the row's code and
// key: the first entry is row 1 and prints T9s1c3, so the order must not change.
const std::pair<const char *, bool> Table4Rows[] = {
    {"Количество страховых случаев", false},
    {"из них: со смертельным исходом", true},
    {"Количество случаев, связанных только с временной нетрудоспособностью", false},
    {"Всего пострадавших (застрахованных)", false},
    {"из них: со смертельным исходом", true},
};
// Row 1, then row 2; Table5Write, the page captions and Fss2017RowCaption all pick them by
// position.
const char *const Table5Rows[] = {"Специальная оценка условий труда", "Медицинские осмотры"};

// The title page's values: the common ones, then the 2017 form's own.
enum TTitleValue : int {
  // Numbering starts where the common values stop, so one vector serves both sets of indexes. A
  // new value belongs before tvCount, which sizes that vector.
  tvOKVED = tcCommon,
  tvBudget,
  tvHeadcount,
  tvDisabled,
  tvHarmful,
  tvCount
};

// Collects the title page's texts into one vector, which the row tables address by index instead
// of by key.
std::vector<std::string> TitleValuesOf(const TValues &Values) {
  std::vector<std::string> v = TitleCommonValues(Values);
  // The form's own slots must exist before the assignments below index them.
  v.resize(tvCount);
  // Padding and cutting give exactly eight characters: "45.2" becomes "45.2" and four spaces. The
  // boxes of the title row therefore have a character to show at each place, even for a short or
  // empty code.
  v[tvOKVED] = (Trim(Values, "R2OKVED") + std::string(8, ' ')).substr(0, 8);
  v[tvBudget] = Trim(Values, "Budv");
  v[tvHeadcount] = Int(Values, "ЧСЛ");
  v[tvDisabled] = Int(Values, "ИНВ");
  v[tvHarmful] = Int(Values, "ВРУС");
  return v;
}

const int L = RtfLeft, R = RtfRight, T = RtfTop, Bt = RtfBottom, LR = RtfSideLines;

// Writes the title page from top to bottom. Values are changed in v before the first row is
// written, since the rows refer to v by index and take what it holds at that moment.
void TitlePageWrite(TFssPrint &P, const TFss2017Pages &E, const TValues &Values) {
  TRtfPage &page = P.Page;
  std::vector<std::string> v = TitleValuesOf(Values);
  // An edition without the budget box gets an empty value too, so no helper handed v can print it.
  if (!E.Budget)
    v[tvBudget].clear();
  // Here the edition wants each address part as name and kind together, so four of the common
  // values are replaced by joined ones.
  if (E.AddressWhole) {
    const auto pair = [&Values](const char *Name, const char *Kind) {
      return StrTrim(Joined(V(Values, Name), V(Values, Kind)));
    };
    v[tcRegion] = pair("РРН", "РРС");
    v[tcDistrict] = pair("РЙН", "РЙС");
    // City and settlement share one field. The outer trim removes the joining space when one of
    // the two is empty.
    v[tcCity] = StrTrim(pair("РГН", "РГС") + " " + pair("РПН", "РПС"));
    v[tcStreet] = pair("РУН", "РУС");
  }
  TitleTopWrite(P, v, E.Order, H(E, "LabelTop0"), H(E, "LabelTop1"),
                "(03 - I кв.; 06 - полугодие; 09 - 9 месяцев; 12 - год/01, 02 и т.д. - при "
                "обращении за выделением необходимых средствна выплату страхового обеспечения)",
                E.TopGap,
                {.Notice = Notice20th(),
                 .Underlined = false,
                 .AutoRows = false,
                 .Termination = true,
                 .EmptiesStyled = false});
  // Writes one row of boxes, labels and gaps with the texts of v. ParAfter is the size of the
  // empty paragraph after the row, 0 by default. The parameter R hides the side constant R only
  // inside this lambda; in the calls below R is still the right side.
  const auto row = [&](int Height, std::vector<TRtfRun> R, int ParAfter = 0) {
    page.BoxRowWrite({Height, std::move(R), ParAfter}, v);
  };
  const TRtfRun okvedOpen{.Sides = LR, .Value = tvOKVED};
  // The five runs name the same value in turn. In a code such as 45.20.12 the dots are characters
  // 3 and 6, which is where the two open cells stand between the boxed pairs.
  row(340,
      {Lab(1162, "ИНН", R, RtfAlignCentre), Box(12, tcINN), Gap(1135, L),
       Lab(1701, "Код по ОКВЭД", R, RtfAlignCentre), Box(2, tvOKVED), okvedOpen, Box(2, tvOKVED),
       okvedOpen, Box(2, tvOKVED)},
      page.ParSize);
  // Both branches print the KPP and the OGRN; they differ in what fills the right part. The left
  // part is 5705 wide in the budget rows: 1162 for the label, 15 boxes of 284 and a gap of 283.
  // For the KPP it is 1162, 9 boxes and 1987.
  if (E.Budget) {
    // The budget box and its legend beside the KPP and the OGRN.
    row(340, {Lab(1162, "КПП", R, RtfAlignCentre), Box(9, tcKPP), Gap(1987, L), Gap(1134),
              Lab(2271, "Бюджетная организация", R, RtfAlignLeft), Box(1, tvBudget), Gap(284, L)});
    // The first gap of 5705 repeats the width of the label, boxes and gap in the neighbouring
    // rows, so the legend's lines start under one another.
    row(0,
        {Gap(5705), Gap(1134), Lab(2839, "1 - Федеральный бюджет;", RtfNoSides, RtfAlignLeft, 12)});
    row(340,
        {Lab(1162, "ОГРН (ОГРНИП)", R, RtfAlignCentre), Box(15, tcOGRN), Gap(283, L), Gap(1134),
         Lab(2839,
             "2 - Бюджет субъекта Российской Федерации;\n3 - Бюджет муниципального "
             "образования;",
             RtfNoSides, RtfAlignLeft, 12)});
    row(0, {Gap(5705), Gap(1134),
            Lab(2839, "4 - Смешанное финансирование.", RtfNoSides, RtfAlignLeft, 12)});
  } else {
    // Without it the two rows end blank, each followed by an empty paragraph.
    row(340, {Lab(1162, "КПП", R, RtfAlignCentre), Box(9, tcKPP), Gap(5949, L)}, page.ParSize);
    // The last gap makes up for the number of boxes so that both rows end at 9667: 1162 + 9 x 284
    // + 5949 for the KPP, 1162 + 15 x 284 + 4245 here.
    row(340, {Lab(1162, "ОГРН (ОГРНИП)", R, RtfAlignCentre), Box(15, tcOGRN), Gap(4245, L)},
        page.ParSize);
  }
  row(340,
      {Lab(1162, "Номер контактного телефона", R, RtfAlignCentre, 12), Box(15, tcPhone),
       Gap(283, L), Gap(3974)},
      page.ParSize);
  // The closing gap takes its width from the edition; PostcodeRowEnd has to be above 5669 for that
  // width to be positive.
  row(340,
      {Gap(595, R), Field(1701, tcPostal), Lab(3118, "Адрес регистрации", L, RtfAlignCentre),
       Gap(283), Gap(E.PostcodeRowEnd - 5669)},
      page.ParSize);
  TitleAddressWrite(page, v, E.Address);
  // The edition decides whether an empty paragraph follows the two headcount rows that use this.
  const int gap = E.HeadcountGaps ? page.ParSize : 0;
  // The three single boxes and the "стр." label are 284 + 283 + 284 + 567 = 1418 wide, the same as
  // the last gap of the next row. The middle box is narrower for that reason.
  row(284,
      {Lab(3997, "Среднесписочная численность работников", R), Field(1134, tvHeadcount),
       Gap(283, L), Lab(2835, "Расчет представлен на", R), Box(1, tcPages), Box(1, tcPages, 283),
       Box(1, tcPages), Lab(567, "стр.", L, RtfAlignLeft)},
      gap);
  row(0, {Gap(3997), Gap(1134), Gap(283), Lab(2835, "с приложением подтверждающих"), Gap(1418)});
  row(284,
      {Lab(3997, E.DisabledCaption, R), Field(1134, tvDisabled), Gap(283, L),
       Lab(2835, "документов или их копий на", R), Box(1, tcSheets), Box(1, tcSheets, 283),
       Box(1, tcSheets), Lab(567, "листах", L, RtfAlignLeft)},
      gap);
  // This caption is spread over three rows, with the field beside the middle one; the outer two
  // rows have plain gaps in its place.
  row(0, {Lab(3997, "Численность работников, занятых на"), Gap(1134), Gap(283), Gap(4252)});
  row(284, {Lab(3997, "работах с вредными и (или) опасными", R), Field(1134, tvHarmful),
            Gap(283, L), Gap(4252)});
  row(0, {Lab(3997, "производственными факторами"), Gap(1134), Gap(283), Gap(4252)}, page.ParSize);
  // The fund's two code boxes stay empty on the 2017 forms.
  TitleSignWrite(page, v, E.SignSheetsAlign, false, true);
}

// Empty paragraphs and the attestation close a portrait page.
void PortraitClose(TFssPrint &P, const TFss2017Pages &E) {
  // The edition sets the count; with zero the attestation follows the table directly.
  for (int i = 0; i < E.ClosePars; ++i)
    P.Page.ParWrite();
  // True goes with the HeadWrite(true) that opens the portrait pages. Table 1.1, printed on
  // landscape pages, passes false to both.
  P.FootWrite(true);
}

// Writes Table 1 on one page: heading, optional bands, caption, three head rows and nine data
// rows.
void Table1Write(TFssPrint &P, const TFss2017Pages &E, const TValues &Values) {
  P.HeadWrite(true);
  P.Page.TextParWrite(H(E, "LabelR2T6_Top0"), {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.ParWrite();
  // The callback is optional. It writes straight to the page, so it has to run here, between the
  // heading and the table's caption.
  if (E.Table1Bands)
    E.Table1Bands(P, Values);
  P.CaptionWrite(H(E, "LabelR2T6_Top2"), H(E, "LabelR2T6_Top1"));
  // The widths add up to 9667. A spanning cell uses the sum of the columns it covers, which keeps
  // the borders of all rows in line.
  const std::vector<int> w = {3430, 567, 1417, 1418, 1417, 1418};
  std::vector<TPrintRow> rows = {
      {0,
       {Down(w[0], "Наименование показателя", 12), Down(w[1], "Код строки", 12),
        Down(w[2], "Всего с начала расчетного периода", 12),
        Mid(w[3] + w[4] + w[5], E.Table1Months, 12)}},
      // One 6-pt run, the continued cells too.
      {0,
       {OnAt(w[0], 12), OnAt(w[1], 12), OnAt(w[2], 12), Mid(w[3], "1 месяц", 12),
        Mid(w[4], "2 месяц", 12), Mid(w[5], "3 месяц", 12)}},
      Numbers(0, w, 12)};
  // Edition names are matched by position, and a list shorter than the table falls back to the
  // built-in caption for the remaining rows.
  for (size_t r = 0; r < std::size(Table1Rows); ++r) {
    const auto &[code, caption] = Table1Rows[r];
    // The common part of the row's keys: row 1 gives "T6s1k", to which the column number is added.
    const std::string p = std::string("T6s") + code + "k";
    const std::string name = r < E.Table1Names.size() ? E.Table1Names[r] : caption;
    TPrintRow row{992, {Name(w[0], name), Mid(w[1], code)}};
    // Rows 1 to 4 have a total and three months, and c is a zero-based width index, so c = 2 to 5
    // reads k3 to k6. Rows 5 to 9 have one value, k3, in a single cell over the same 5670.
    if (IntOfStr(code) <= 4)
      for (size_t c = 2; c < 6; ++c)
        row.Cells.push_back(Mid(w[c], V(Values, p + StrOfInt(int(c + 1))), 20));
    else
      row.Cells.push_back(Mid(w[2] + w[3] + w[4] + w[5], V(Values, p + "3"), 20));
    // The comparison is with the row just before, so it must be done ahead of push_back;
    // afterwards back() would be this very row.
    row.Reused = E.Table1RowsReused && SameLayout(rows.back(), row);
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  PortraitClose(P, E);
}

// Table 1.1: 15 rows a page; the list's columns that the printed columns 2 to 15 show (the
// previous period's are not printed).
void Table11Write(TFssPrint &P, const TFss2017Pages &E,
                  const std::vector<std::vector<std::string>> &Rows) {
  // An empty list still gives one page with the table's head. Otherwise the division rounds up: 15
  // rows give 14 / 15 + 1 = 1 page, 16 rows give 15 / 15 + 1 = 2.
  const int count = int(Rows.size());
  const int pages = count > 0 ? (count - 1) / 15 + 1 : 1;
  const std::vector<int> w = {425,  1134, 1417, 1134, 851,  1134, 1134, 1134,
                              1134, 1134, 1134, 1134, 1134, 850,  851};
  // Entry c feeds printed column c + 2 and width w[c + 1]. Entry 5 reads list column 5 and entry 6
  // reads 8, so columns 6 and 7 are passed over. The count must stay one less than the number of
  // widths.
  const int columns[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15};
  const std::string tariff =
      "Размер страхового тарифа в соответствии с классом профессионального риска (%)";
  const std::string tariffWith = "Размер страхового тарифа с учетом скидки (надбавки) (%) "
                                 "(заполняется с двумя десятичными знаками после запятой)";
  // The first, second and fifth rows are complete here. The third and fourth have only their seven
  // leading cells, and the loops below add the rest from left to right.
  std::vector<TPrintRow> head = {
      {284,
       {Down(w[0], "N п/п", 12),
        Down(w[1], "Регистрационный номер принимающей организации в ФСС РФ", 12),
        Down(w[2], "ИНН принимающей организации", 12),
        Down(w[3], "ОКВЭД принимающей организации", 12),
        Down(w[4], "Численность временно направленных работников", 12),
        Mid(9072, "База для начисления страховых взносов", 12), Down(w[13], tariff, 12),
        Down(w[14], tariffWith, 12)}},
      {284,
       {On(w[0]), On(w[1]), On(w[2]), On(w[3]), On(w[4]),
        Down(w[5], "всего с начала расчетного периода", 12), Down(w[6], "в т.ч. инвалиды", 12),
        Mid(6804, "В том числе за последние три месяца отчетного периода", 12), On(w[13]),
        On(w[14])}},
      {284, {On(w[0]), On(w[1]), On(w[2]), On(w[3]), On(w[4]), On(w[5]), On(w[6])}},
      {284, {On(w[0]), On(w[1]), On(w[2]), On(w[3]), On(w[4]), On(w[5]), On(w[6])}},
      Numbers(284, w, 12)};
  // Each month spans two columns of 1134, and the three make up the 6804 of the cell above them.
  for (const char *month : {"1 месяц", "2 месяц", "3 месяц"})
    head[2].Cells.push_back(Mid(2268, month, 12));
  for (int m = 0; m < 3; ++m)
    for (const char *part : {"всего", "в т.ч. инвалиды"})
      head[3].Cells.push_back(Mid(1134, part, 12));
  // The two tariff columns are continued last because cells are stored in printed order. The
  // fourth row ends with 7 + 6 + 2 = 15 cells, one for each width.
  for (size_t r : {2u, 3u})
    head[r].Cells.insert(head[r].Cells.end(), {On(w[13]), On(w[14])});
  for (int page = 0; page < pages; ++page) {
    // The first page needs no break of its own: the caller has already started it.
    if (page > 0)
      P.BreakWrite();
    P.HeadWrite(false);
    P.CaptionWrite(H(E, "LabelR2T61_Top0"), H(E, "LabelR2T61_Top1"));
    std::vector<TPrintRow> rows = head;
    // The number runs on over the pages: with 16 rows the second page holds one row, numbered 16.
    // The upper bound keeps the last page from reading past the list.
    for (int n = page * 15; n < std::min(page * 15 + 15, count); ++n) {
      TPrintRow row{284, {Mid(w[0], StrOfInt(n + 1), 18)}};
      for (int c = 0; c < 14; ++c) {
        const size_t from = size_t(columns[c]);
        // A list row may be shorter than the columns printed from it; the cells it lacks come out
        // empty.
        const std::string text =
            from < Rows[size_t(n)].size() ? StrTrim(Rows[size_t(n)][from]) : "";
        // The headcount and the sums, printed columns 5 to 13, stand to the right; the codes
        // before them and the two tariffs after them are centred.
        row.Cells.push_back(
            {w[size_t(c) + 1], text, c >= 3 && c < 12 ? RtfAlignRight : RtfAlignCentre, 18});
      }
      // No layout comparison is needed here, as each data row has the same 15 cells and widths.
      row.Reused = E.Table11RowsReused;
      rows.push_back(row);
    }
    P.RowsWrite(rows);
    P.Page.ParWrite();
    P.FootWrite(false);
  }
}

// Table 2, the halves side by side: rows 1 to 11 on the left, 12 to 20 on the right. A row's
// code and sum stand once beside its sub-lines, in cells merged down over them.
void Table2Write(TFssPrint &P, const TFss2017Pages &E, const TValues &Values) {
  // Builds both halves line by line and joins them only at the end. The small lambdas below each
  // return the cells of one half for one line.
  P.HeadWrite(true);
  P.CaptionWrite(H(E, "LabelR2T7_Top1"), H(E, "LabelR2T7_Top0"));
  // Hides the function of the same name: the edition's caption for the code comes first, then the
  // built-in one.
  const auto T2 = [&E](const std::string &Code) {
    auto it = E.Table2Names.find(Code);
    return it == E.Table2Names.end() ? fss::T2(Code) : it->second;
  };
  using TCells = std::vector<TPrintCell>;
  // The widths of the left and the right half: name, its label and value parts, code, sum.
  struct THalf {
    // Label and Part together equal Name (2013 + 1134 = 3147 and 1985 + 1134 = 3119), so sub-lines
    // end where whole rows do. With the gap of 283 the halves give 4706 + 283 + 4678 = 9667.
    int Name, Label, Part, Code, Sum;
  };
  const THalf left{3147, 2013, 1134, 425, 1134}, right{3119, 1985, 1134, 425, 1134};
  const auto val = [&Values](const std::string &Key) { return V(Values, Key); };
  // Merge is 0 for a cell on its own, 1 for one that starts a merge downwards and 2 for one that
  // continues it.
  const auto code = [](int W, const std::string &Text, int Merge = 0) {
    return TPrintCell{W, Text, RtfAlignCentre, 16, false, RtfSides, Merge, 5};
  };
  // A whole row: name, code, sum; Merge 1 starts merges of all three, Merge 3 of code and sum.
  const auto row = [&](const THalf &S, const std::string &Caption, const std::string &Code,
                       const std::string &Key, int Merge = 0) {
    return TCells{{S.Name, Caption, RtfAlignLeft, 16, false, RtfSides, Merge == 1 ? 1 : 0},
                  code(S.Code, Code, Merge ? 1 : 0),
                  code(S.Sum, val(Key), Merge ? 1 : 0)};
  };
  // The three cells of a whole row merged with the one above, one left-aligned run; code and
  // sum at the foot as the cells they continue.
  const auto merged = [](const THalf &S) {
    // Makes sense only below a row written with Merge 1, whose three cells it carries on.
    TCells cells{On(S.Name), OnFoot(S.Code), OnFoot(S.Sum)};
    for (TPrintCell &c : cells)
      c.Align = RtfAlignLeft;
    return cells;
  };
  // A sub-line: its label and value beside the merged code and sum.
  const auto sub = [&](const THalf &S, const std::string &Label, const std::string &Key,
                       int Indent = 0) {
    // The code and sum continue the cells above, so a sub-line has to follow a row written with
    // Merge 3 or another line of the same group.
    return TCells{Name(S.Label, Label, 16, Indent), Mid(S.Part, val(Key)), OnFoot(S.Code),
                  OnFoot(S.Sum)};
  };
  // "в том числе" beside the first of two rows and merged down to the second.
  const auto among = [&](const THalf &S, int Lead, int Merge, const std::string &Caption,
                         const std::string &Code, const std::string &Key, int Declared = 0) {
    // The lead cell is taken out of the name's width: on the right, 851 leaves 3119 - 851 = 2268
    // for the caption. The pair is called with Merge 1 and then 2. Declared reaches only the
    // caption cell.
    TCells cells{{Lead, "в том числе", RtfAlignLeft, 16, false, RtfSides, Merge},
                 Name(S.Name - Lead, Caption),
                 code(S.Code, Code),
                 code(S.Sum, val(Key))};
    cells[1].Declared = Declared;
    return cells;
  };
  // The payment orders: date, number and sum in the right name column.
  const auto order = [&](const std::string &K) {
    // The three parts fill the right name column: 1134 + 851 + 1134 = 3119. Their heading line has
    // two cells, 1134 and 1985, the second standing over both number and sum.
    return TCells{Mid(1134, val("T7s16c1pd" + K)), Mid(851, val("T7s16c1pn" + K)),
                  Mid(1134, val("T7s16c1Sym" + K)), OnFoot(right.Code), OnFoot(right.Sum)};
  };
  // Fills the right half beside rows 10 and 11, where it has no more rows, with cells without
  // borders.
  const TCells none = {
      {right.Name, "", RtfAlignLeft, 16, false, RtfNoSides},
      {right.Code, "", RtfAlignLeft, 16, false, RtfNoSides},
      {right.Sum, "", RtfAlignLeft, 16, false, RtfNoSides},
  };
  const std::string start = "на начало отчетного периода",
                    last = "за последние три месяца отчетного периода";
  // The edition's vertical alignment applies to the code and sum heads, not to the name's.
  const auto head = [&E](int Width, const std::string &A, const std::string &B,
                         const std::string &C) {
    TCells cells{Mid(Width, A, 12), Mid(425, B, 12), Mid(1134, C, 12)};
    cells[1].VAlign = cells[2].VAlign = E.Table2HeadCodeVAlign;
    return cells;
  };
  struct TLine {
    TCells Left, Right;
    bool Gap = true; // the gap between the halves keeps both its lines
  };
  // The line of rows 1.1 and 14.1, which not every edition has.
  const size_t RowsOneOneLine = 5;
  const std::vector<TLine> lines = {
      {head(left.Name, "Наименование показателя", "Код строки", "Сумма"),
       head(right.Name, "Наименование показателя", "Код строки", "Сумма")},
      {head(left.Name, "1", "2", "3"), head(right.Name, "1", "2", "3")},
      {row(left, T2("1"), "1", "T7s1c3", 1), row(right, T2("12"), "12", "T7s12c3")},
      {merged(left), among(right, 851, 1, T2("13"), "13", "T7s13c3")},
      {merged(left), among(right, 851, 2, T2("14"), "14", "T7s14c3")},
      {row(left, T2("1.1"), "1.1", "T7s1_1c3"), row(right, T2("14.1"), "14.1", "T7s14_1c3")},
      {row(left, T2("2"), "2", "T7s2c3", 3), row(right, T2("15"), "15", "T7s15c3", 3)},
      {sub(left, start, "T7s2c1d1"), sub(right, start, "T7s15c1d1")},
      {sub(left, last, "T7s2c1d2"), sub(right, last, "T7s15c1d2")},
      {sub(left, "1 месяц", "T7s2c1Sym1", 284), sub(right, "1 месяц", "T7s15c1Sym1", 284)},
      {sub(left, "2 месяц", "T7s2c1Sym2", 284), sub(right, "2 месяц", "T7s15c1Sym2", 284)},
      {sub(left, "3 месяц", "T7s2c1Sym3", 284), sub(right, "3 месяц", "T7s15c1Sym3", 284)},
      {row(left, T2("3"), "3", "T7s3c3"), row(right, T2("16"), "16", "T7s16c3", 3)},
      {row(left, T2("4"), "4", "T7s4c3"), sub(right, start, "T7s16c1d1")},
      {row(left, T2("5"), "5", "T7s5c3", 1), sub(right, last, "T7s16c1d2")},
      {merged(left),
       {{1134, "дата", E.Table2OrderHeadAlign},
        {1985, "№ плат. поруч.", E.Table2OrderHeadAlign},
        OnFoot(right.Code),
        OnFoot(right.Sum)}},
      {merged(left), order("1")},
      {row(left, T2("6"), "6", "T7s6c3", 1), order("2")},
      {merged(left), order("3")},
      {merged(left), row(right, T2("17"), "17", "T7s17c3")},
      {row(left, T2("7"), "7", "T7s7c3"), row(right, T2("18"), "18", "T7s18c3")},
      {row(left, T2("8"), "8", "T7s8c3"), row(right, T2("19"), "19", "T7s19c3")},
      {row(left, T2("9"), "9", "T7s9c3"), row(right, T2("20"), "20", "T7s20c3")},
      {among(left, 879, 1, T2("10"), "10", "T7s10c3", E.Table2Among10Declared), none, false},
      {among(left, 879, 2, T2("11"), "11", "T7s11c3", E.Table2Among10Declared), none, false},
  };
  std::vector<TPrintRow> rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    // This line can be left out without harm to the merges, because neither of its halves starts
    // or continues one.
    if (i == RowsOneOneLine && !E.Rows11)
      continue;
    // A copy, since the gap and the right half are added to the left cells while lines stays
    // constant.
    TPrintRow r{284, lines[i].Left};
    // The gap between the halves; in the two head rows part of their centred 6-pt run.
    const bool head = i < 2;
    r.Cells.push_back({283, "", head ? RtfAlignCentre : RtfAlignLeft, head ? 12 : 16, false,
                       lines[i].Gap ? RtfSideLines : RtfLeft});
    r.Cells.insert(r.Cells.end(), lines[i].Right.begin(), lines[i].Right.end());
    // The first row has none above it, hence the test for empty before back(). When the line of
    // 1.1 is left out, the comparison is with the last row really printed.
    r.Reused = E.Table2RowsReused && !rows.empty() && SameLayout(rows.back(), r);
    rows.push_back(r);
  }
  P.RowsWrite(rows);
  PortraitClose(P, E);
}

// Writes Tables 3 and 4 on one page, so there is a single page head and a single close for both.
void Table34Write(TFssPrint &P, const TFss2017Pages &E, const TValues &Values) {
  P.HeadWrite(true);
  P.CaptionWrite(H(E, "LabelR2T8_Top1"), H(E, "LabelR2T8_Top0"));
  // The same total of 9667 as on the other portrait pages; Table 4 below merely joins the last two
  // columns, 1701 + 2268 = 3969.
  const std::vector<int> w3 = {4848, 850, 1701, 2268};
  std::vector<TPrintRow> rows = {
      {284,
       {Mid(w3[0], "Наименование статей", 12), Mid(w3[1], "Код строки", 12),
        Mid(w3[2], "Количество дней", 12), Mid(w3[3], "Сумма (руб., коп.)", 12)}},
      Numbers(284, w3, 12)};
  // The position gives the code and the keys: the first row is 1 and reads T8s1c3 for the days and
  // T8s1c4 for the sum.
  for (size_t r = 0; r < std::size(Table3Rows); ++r) {
    const std::string n = StrOfInt(int(r + 1)), p = "T8s" + n + "c";
    // An edition's entry replaces the caption and its indent together. The conditional yields a
    // temporary pair, which the const reference keeps alive to the end of the loop body.
    const auto &[name, indented] =
        r < E.Table3Names.size() ? E.Table3Names[r] : std::pair<std::string, bool>(Table3Rows[r]);
    rows.push_back({284,
                    {Name(w3[0], name, 16, indented ? 284 : 0), Mid(w3[1], n),
                     Mid(w3[2], V(Values, p + "3"), 20), Mid(w3[3], V(Values, p + "4"), 20)}});
  }
  // Starts at 1 because the first head row has none before it to reuse. The row of column numbers
  // is included.
  for (size_t r = 1; r < rows.size(); ++r)
    rows[r].Reused = E.Table3RowsReused;
  P.RowsWrite(rows);
  P.Page.ParWrite();
  P.Page.ParWrite();
  P.CaptionWrite(H(E, "LabelR2T9_Top1"), H(E, "LabelR2T9_Top0"), false);
  const std::vector<int> w4 = {4848, 850, 3969};
  // The vector is refilled for Table 4; this must wait until Table 3's rows have been written.
  rows = {{284,
           {Mid(w4[0], "Наименование показателя", 12), Mid(w4[1], "Код строки", 12),
            Mid(w4[2], "Численность пострадавших человек", 12)}},
          Numbers(284, w4, 12)};
  for (size_t r = 0; r < std::size(Table4Rows); ++r) {
    const std::string n = StrOfInt(int(r + 1));
    const auto &[name, indented] =
        r < E.Table4Names.size() ? E.Table4Names[r] : std::pair<std::string, bool>(Table4Rows[r]);
    rows.push_back({284,
                    {Name(w4[0], name, 16, indented ? 284 : 0), Mid(w4[1], n),
                     Mid(w4[2], V(Values, "T9s" + n + "c3"), 20)}});
  }
  P.RowsWrite(rows);
  PortraitClose(P, E);
}

// Table 5's head captions and rows' names of the 2017 form.
const char *const Table5Head[] = {
    "Наименование показателя",
    "Код строки",
    "Общее количество рабочих мест страхователя",
    "Количество рабочих мест, в отношении которых проведена специальная оценка условий труда "
    "(аттестация рабочих мест по условиям труда) *",
    "всего",
    "из них отнесенных к вредным и (или) опасным условиям труда",
    "Количество работников, занятых на работах с вредными и (или) опасными производственными "
    "факторами, подлежащих обязательным предварительным и периодическим медицинским осмотрам",
    "Количество работников, прошедших обязательные предварительные и периодические медицинские "
    "осмотры"};

// Writes Table 5 with three levels of head, two data rows and a note below the attestation.
void Table5Write(TFssPrint &P, const TFss2017Pages &E, const TValues &Values) {
  P.HeadWrite(true);
  P.CaptionWrite(H(E, "LabelR2T10_Top1"), H(E, "LabelR2T10_Top0"), false);
  const std::vector<int> w = {2296, 567, 992, 992, 992, 993, 1418, 1417};
  // Falls back entry by entry, so an edition may give just the first few captions. Indexes 0 to 7
  // are valid, the size of the built-in array.
  const auto head = [&E](size_t I) -> std::string {
    return I < E.Table5Head.size() ? E.Table5Head[I] : Table5Head[I];
  };
  const auto name = [&E](size_t I) -> std::string {
    return I < E.Table5Names.size() ? E.Table5Names[I] : Table5Rows[I];
  };
  // Each head row one 7-pt run, its continued cells too.
  const auto on = [](int Width) { return OnAt(Width, 14); };
  // The third column group is split twice: its "всего" cell begins in the second row and runs down
  // into the third, while the cell beside it divides there into two classes. The other columns run
  // through all three rows.
  std::vector<TPrintRow> rows = {
      {284,
       {Down(w[0], head(0), 14), Down(w[1], head(1), 14), Down(w[2], head(2), 14),
        Mid(w[3] + w[4] + w[5], head(3), 14), Down(w[6], head(6), 14), Down(w[7], head(7), 14)}},
      {284,
       {on(w[0]), on(w[1]), on(w[2]), Down(w[3], head(4), 14), Mid(w[4] + w[5], head(5), 14),
        on(w[6]), on(w[7])}},
      {284,
       {on(w[0]), on(w[1]), on(w[2]), on(w[3]), Mid(w[4], "3 класс", 14), Mid(w[5], "4 класс", 14),
        on(w[6]), on(w[7])}},
      Numbers(284, w, 14)};
  for (int r = 1; r <= 2; ++r) {
    TPrintRow row{1701, {Name(w[0], name(size_t(r) - 1)), Mid(w[1], StrOfInt(r))}};
    // c is the printed column number, one more than the index of its width: column 3 uses w[2].
    for (int c = 3; c <= 8; ++c) {
      const std::string key = "T10s" + StrOfInt(r) + "k" + StrOfInt(c);
      // Row 1 has values in columns 3 to 6 and row 2 in 7 and 8; the remaining cells get an "X",
      // whatever the values hold under their keys.
      const bool kept = (r == 1 && c <= 6) || (r == 2 && c >= 7);
      row.Cells.push_back(Mid(w[size_t(c) - 1], kept ? V(Values, key) : "X", 20));
    }
    row.Reused = r == 2 && E.Table5LineReused;
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  PortraitClose(P, E);
  // The note belongs under the attestation, so it comes after PortraitClose and an empty
  // paragraph.
  P.Page.ParWrite();
  P.Page.TextParWrite(H(E, "LabelR2T10down0"), {.Size = 12});
}

} // namespace

// This and the next three functions print one table into a document the caller manages. They write
// no document head or end and no break before the table.
void Fss2017Table1Write(TFssPrint &P, const TFss2017Pages &Pages, const TValues &Values) {
  Table1Write(P, Pages, Values);
}

// The page must already be landscape: the columns add up to 15734, against 9667 for the portrait
// tables. Breaks between the table's own pages are written here.
void Fss2017Table11Write(TFssPrint &P, const TFss2017Pages &Pages,
                         const std::vector<std::vector<std::string>> &Rows) {
  Table11Write(P, Pages, Rows);
}

void Fss2017Table2Write(TFssPrint &P, const TFss2017Pages &Pages, const TValues &Values) {
  Table2Write(P, Pages, Values);
}

// Includes the note after the attestation.
void Fss2017Table5Write(TFssPrint &P, const TFss2017Pages &Pages, const TValues &Values) {
  Table5Write(P, Pages, Values);
}

// Nine captions in row order, to serve as an edition's Table1Names. The static vector is built on
// the first call, so the reference stays valid afterwards.
const std::vector<std::string> &Table1NamesOf2016() {
  static const std::vector<std::string> names = {
      "Суммы выплат и иных вознаграждений, начисленных в пользу физических лиц в соответствии со "
      "статьей 20.1 Федерального закона от 24 июля 1998 г. N 125-ФЗ",
      "Суммы, не подлежащие обложению страховыми взносами в соответствии со статьей 20.2 "
      "Федерального закона от 24 июля 1998 г. N 125-ФЗ",
      "Итого база для начисления страховых взносов (стр. 1 - стр. 2)",
      "из них: сумма выплат в пользу работающих инвалидов",
      "Размер страхового тарифа в соответствии с классом профессионального риска (%)",
      "Скидка к страховому тарифу (%)",
      "Надбавка к страховому тарифу (%)",
      "Дата установления надбавки",
      "Размер страхового тарифа с учетом скидки (надбавки) (%) (заполняется с двумя десятичными "
      "знаками после запятой)"};
  return names;
}

// Holds only the codes whose wording differs; for one not listed, such as "2", Table2Write falls
// back to the built-in caption.
const std::map<std::string, std::string> &Table2NamesOf2016() {
  static const std::map<std::string, std::string> names = {
      {"3", "Начислено взносов по результатам проверок"},
      {"4", "Не принято к зачету расходов территориальным органом Фонда за прошлые расчетные "
            "периоды"},
      {"5", "Начислено взносов страхователем за прошлые расчетные периоды"},
      {"6", "Получено от территориального органа Фонда на банковский счет"},
      {"7", "Возврат сумм излишне уплаченных (взысканных) страховых взносов"},
      {"8", "Всего (сумма строк 1+2+3+4+5+6+7)"},
      {"17", "Списанная сумма задолженности страхователя"},
      {"18", "Всего (сумма строк 12+15+16+17)"},
      {"19", "Задолженность за страхователем на конец отчетного периода"}};
  return names;
}

// One entry for each of the 11 built-in rows, with its own indents: row 4 stands flush and rows 5
// and 6 are indented below it.
const std::vector<std::pair<std::string, bool>> &Table3NamesOf2016() {
  static const std::vector<std::pair<std::string, bool>> names = {
      {"Пособия по временной нетрудоспособности в связи с несчастными случаями на производстве, "
       "всего",
       false},
      {"из них:\nпо внешнему совместительству", true},
      {"пострадавшим в другой организации", true},
      {"Пособия по временной нетрудоспособности в связи с профессиональными заболеваниями, всего",
       false},
      {"из них:\nпо внешнему совместительству", true},
      {"пострадавшим в другой организации", true},
      {"Оплата отпуска для санаторно-курортного лечения застрахованным (сверх ежегодного "
       "оплачиваемого отпуска, установленного законодательством Российской Федерации)",
       false},
      {"из них:\nпострадавшим в другой организации", true},
      {"Финансирование предупредительных мер по сокращению производственного травматизма и "
       "профзаболеваний",
       false},
      {"Всего расходов (сумма стр. 1, 4, 7, 9)", false},
      {"Справочно: начисленные и невыплаченные пособия", false}};
  return names;
}

// Five entries, matching the built-in rows by position; Table4Write takes each indent from here as
// well.
const std::vector<std::pair<std::string, bool>> &Table4NamesOf2016() {
  static const std::vector<std::pair<std::string, bool>> names = {
      {"По несчастным случаям", false},
      {"из них: со смертельным исходом", true},
      {"По профессиональным заболеваниям", false},
      {"ВСЕГО пострадавших (стр.1+3)", false},
      {"в том числе пострадавших (застрахованных) по случаям, закончившимся только временной "
       "нетрудоспособностью",
       true}};
  return names;
}

// Changes in place the heads of the cell pages for Tables 1, 3 and 5 so that they agree with the
// print; pages with other names are left as they are.
void Fss2017PagesHeadedAsPrinted(std::vector<TCellPage> &Pages, const TFss2017Pages &Print) {
  const auto head = [&Print](size_t I) -> std::string {
    return I < Print.Table5Head.size() ? Print.Table5Head[I] : Table5Head[I];
  };
  for (TCellPage &page : Pages) {
    if (page.Name == "TabSheetT1")
      page.Groups = {{Print.Table1Months, 3, 3}};
    // Heads are indexed without a check, so this page must come with at least three of them and
    // Table 5's with at least seven.
    if (page.Name == "TabSheetT3")
      page.Heads[2] = "4\nСумма";
    if (page.Name != "TabSheetT5")
      continue;
    // Heads[i] belongs to printed column i + 2, while the caption for column n has index n - 1:
    // Heads[1] is column 3 with head(2), Heads[5] is column 7 with head(6).
    page.Heads[1] = "3\n" + head(2);
    page.Heads[5] = "7\n" + head(6);
    page.Heads[6] = "8\n" + head(7);
    // The first group covers columns 4 to 6 from head index 2, the second columns 5 and 6 from
    // index 3, as the spanning cells do in print.
    page.Groups = {{head(3), 2, 3}, {head(5), 3, 2}};
    // Bounded by the rows the page has and by the two captions there are.
    for (size_t r = 0; r < page.Rows.size() && r < 2; ++r)
      page.Rows[r].Caption = "стр. " + StrOfInt(int(r + 1)) + "  " +
                             (r < Print.Table5Names.size() ? Print.Table5Names[r] : Table5Rows[r]);
  }
}

// Gives a row's built-in caption on a single line; an edition's own names are not consulted. An
// unknown table or row gives an empty string.
std::string Fss2017RowCaption(int Table, const std::string &Row) {
  // For row "0" the subtraction wraps round to the largest size_t, which fails the range tests
  // below. Tables 1 and 2 ignore this index and compare the code as text, so "14.1" works there.
  const size_t at = size_t(IntOfStr(Row)) - 1;
  std::string caption;
  if (Table == 1)
    for (const auto &[code, text] : Table1Rows)
      if (Row == code)
        caption = text;
  if (Table == 2)
    caption = T2(Row);
  if (Table == 3 && at < std::size(Table3Rows))
    caption = Table3Rows[at].first;
  if (Table == 4 && at < std::size(Table4Rows))
    caption = Table4Rows[at].first;
  if (Table == 5 && at < std::size(Table5Rows))
    caption = Table5Rows[at];
  // Captions with a line break for print become one line: "из них:\n" is followed by a space
  // instead.
  return StrCharReplace(caption, '\n', ' ');
}

// Writes the whole document. The flags among the values decide which of the optional tables
// appear, and an empty string means the table is left out.
void Fss2017Write(TRtfPage &Page, const TFss2017Pages &E, const TValues &Values,
                  const std::vector<std::vector<std::string>> &Rows11) {
  TFssPrint p(
      Page, {V(Values, "StrNum"), V(Values, "ОБСП"), V(Values, "Kod_Podch"), V(Values, "DocDate")});
  // The empty paragraphs of the 2017 forms are of 5 points.
  Page.ParSize = 10;
  p.ParAfterBreak = E.ParAfterBreak;
  // Has to precede all page content, just as EndWrite has to come last.
  Page.HeadWrite(FssRtfHead);
  TitlePageWrite(p, E, Values);
  p.BreakWrite();
  Table1Write(p, E, Values);
  // Exactly one of the branches separates Table 1 from Table 2: the landscape section brings its
  // own change of page, otherwise a plain break is written.
  if (!V(Values, "R2T61ok").empty()) {
    // Both switches are set before the section begins, so that they are in place for its begin and
    // its end.
    Page.LandscapeBreakJoined = E.LandscapeBreakJoined;
    Page.LandscapeEndSplit = E.LandscapeEndSplit;
    Page.LandscapeBeginWrite();
    Table11Write(p, E, Rows11);
    Page.LandscapeEndWrite();
  } else {
    p.BreakWrite();
  }
  Table2Write(p, E, Values);
  // One flag is enough to print both tables, as they share a page; the one without data appears
  // with its captions and whatever its keys give.
  if (!V(Values, "R2T8ok").empty() || !V(Values, "R2T9ok").empty()) {
    p.BreakWrite();
    Table34Write(p, E, Values);
  }
  if (!V(Values, "R2T10ok").empty()) {
    p.BreakWrite();
    Table5Write(p, E, Values);
  }
  Page.EndWrite();
}

} // namespace fss
