/*
 * Gathers what the shared print needs to lay out the 2015 calculation: captions, table heads, row
 * lists, sizes and the callback for section 3. PrintEdition assembles it once, on the first print,
 * from the helpers above it, and BitBtnPrintClick passes it on with the form. Captions read during
 * assembly stay as they were then, while the section 3 callback and the section 2.4 row names are
 * evaluated when the print calls them. The edition refers to the document head by pointer, so that
 * head has static life.
 */
#include "forms/pfr/PfrCalc15a/Print.h"

#include "forms/pfr/PfrCalc15a/Captions.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"
#include "forms/pfr/common/CalcPrint.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/PfrRtf.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc15a {

namespace {

using pfr::THeader;
using pfr::Under;

// ---------------------------------------------------------------------------------------------
// Section 1.

std::vector<std::string> CaptionsOf(const std::vector<const char *> &Controls) {
  // The texts come back in the order of Controls, which the callers use as the order of the
  // footnotes.
  std::vector<std::string> texts;
  for (const char *c : Controls)
    texts.push_back(CaptionOf(c));
  return texts;
}

// ---------------------------------------------------------------------------------------------
// Section 2.1: the rows of a tariff page under their groups, with the codes they print.

// ---------------------------------------------------------------------------------------------
// Sections 2.2 and 2.3.

// The two tables with their captions, footnotes and row names from the window's texts.
std::vector<pfr::TCalcSection22> Sections22() {
  // Ok names the section's tick, Prefix starts its value names, such as R22s220k3, and Page starts
  // its caption names.
  struct TTable {
    const char *Ok, *Prefix, *Page;
    std::vector<const char *> Rows;
  };
  // Rows 222 and 232 are absent from these lists, as they are from the rows carried to the next
  // period.
  const TTable tables[] = {{"R22ok", "R22s", "LabelR22", {"220", "221", "223", "224", "225"}},
                           {"R23ok", "R23s", "LabelR23", {"230", "231", "233", "234", "235"}}};
  std::vector<pfr::TCalcSection22> r;
  for (const TTable &t : tables) {
    const std::string page = t.Page;
    // For section 2.2 this reads LabelR22a1 as the caption and LabelR22down0 as the footnote. The
    // braces fill the members by position, so the order here must follow their declaration.
    pfr::TCalcSection22 s{t.Ok, t.Prefix, CaptionOf(page + "a1"), CaptionOf(page + "down0"),
                          t.Rows};
    // One name is added per row in the order of Rows, so that the text of LabelR22s220k1 goes with
    // row 220.
    for (const char *row : t.Rows)
      s.Names.push_back(CaptionOf(page + "s" + row + "k1"));
    r.push_back(std::move(s));
  }
  return r;
}

// ---------------------------------------------------------------------------------------------
// Section 2.4.

const char *const Ground24[2][4] = {
    {"1 - в отношении выплат и иных вознаграждений в пользу",
     " физических лиц, занятых на соответствующих видах работ, указанных в",
     " подпункте 1 пункта 1 статьи 30 Федерального закона",
     " от 28 декабря 2013 г. N 400-ФЗ \"О страховых пенсиях\";"},
    {"2 - в отношении выплат и иных вознаграждений в пользу",
     " физических лиц, занятых на соответствующих видах работ, указанных в",
     " подпунктах 2 - 18 пункта 1 статьи 30 Федерального закона",
     " от 28 декабря 2013 г. N 400-ФЗ \"О страховых пенсиях\"."}};

// ---------------------------------------------------------------------------------------------
// Section 2.5.

const THeader Header252{
    .Size = 12,
    .Rows = {{{311, "N п/п", 1},
              {1474, "Сведения о периоде, за который производится корректировка сведений", 1},
              {3062, "Сведения о суммах перерасчета страховых взносов, содержащихся в пачке "
                     "документов (руб. коп.)"},
              {851, "Сведения о количестве застрахован-ных лиц в пачке документов", 1},
              {3969, "Имя файла (номер пачки документов)", 1}},
             {Under(311),
              Under(1474),
              {1021, "на обязательное пенсионное страхование за периоды, начиная с 2014 г.", 1},
              {2041, "за периоды 2010 - 2013 гг."},
              Under(851),
              Under(3969)},
             {Under(311),
              {737, "отчет-ный период (код)"},
              {737, "год"},
              Under(1021),
              {1021, "на финансирование страховой пенсии"},
              {1020, "на финансирование накопительной пенсии"},
              Under(851),
              Under(3969)}},
    .Columns = {311, 737, 737, 1021, 1021, 1020, 851, 3969}};

// ---------------------------------------------------------------------------------------------
// Section 4.

// ---------------------------------------------------------------------------------------------
// The section 3 pages: 3.1, then 3.2 with 3.3 when either is ticked.

void Section31(pfr::TCalcPrint &p) {
  // The tick is tested before the page begins, so an unticked 3.1 leaves neither a blank page nor
  // a page head.
  if (!p.F.Ticked("R34ok"))
    return;
  p.PageBegin();
  // Sizes are in half points: 18 prints at 9 pt and the 16 below at 8 pt.
  p.Par(CaptionOf("LabelR34a1"), 18, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  p.Par(CaptionOf("LabelR34a3"), 16, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  // Income, its part by the IT criteria, the share, the headcount: the rows as the window
  // names them.
  const std::vector<pfr::TCalcRow3> rows = {{"341", CaptionOf("LabelR34s341k1"), "CC"},
                                            {"342", CaptionOf("LabelR34s342k1"), "CC"},
                                            {"343", CaptionOf("LabelR34s343k1"), "SS"},
                                            {"344", CaptionOf("LabelR34s344k1"), "CC"}};
  // The list is passed by address, so it must stay alive while the rows are written; the caption
  // of row 345 goes separately.
  p.RowsIT(true, RtfAlignCentre, &rows, CaptionOf("LabelR34s345k1"));
  p.PageEnd(1, CaptionsOf({"LabelR34down0", "LabelR34down1"}));
}

// The document head of the title page: the 2013 form's four faces with their script variants
// and its styles, the default font Arial, the right-to-left language and font named besides.
TRtfHeadEdition TitleHead() {
  // Nothing here depends on the document printed, so one copy serves every print. The default font
  // is given by its number, 1, which has to remain Arial in the font list.
  return {.DefaultFont = 1,
          .Fonts = pfr::PfrRtfFonts2013(),
          .Page = RtfA4Portrait,
          .NormalSize = 16,
          .ExtraStyles = pfr::PfrRtfStyles2013(),
          .WhiteAgain = false,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 708,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = true,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

const pfr::TCalcPrintEdition &PrintEdition() {
  // The lambda runs once, so a caption that changes later in the run is not picked up here.
  static const pfr::TCalcPrintEdition e = [] {
    // Section 4's ground and part 2.1 code print as the list holds them.
    pfr::TCalcPrintEdition r({.Unit24 = true,
                              .Lead4Trimmed = false,
                              .PackName251Size = 18,
                              .Persons252 = pfr::TForm::Count,
                              .Basis24FormEdges = false,
                              .Table36FormEdges = false,
                              .Code21FormEdges = false,
                              // Heads 6 pt, the register's name 8 pt, the certificates as the
                              // row's cells; every first cell boxed.
                              .Layout5 = {.HeadSize = 12,
                                          .CertificateAlign = RtfAlignCentre,
                                          .RegisterSize = 12,
                                          .Name501 = CaptionOf("LabelR5s501k1"),
                                          .Name501Size = 16,
                                          .RegisterLeadSides = RtfSides,
                                          .TotalLeadSides = -1},
                              // The 2.1 page: unit 7 pt, names and codes 8 pt, values 9 pt, two
                              // empty paragraphs after the foot; the title 7966 wide.
                              .Layout21 = {.UnitSize = 14,
                                           .NameSize = 16,
                                           .CodeSize = 16,
                                           .ValueSize = 18,
                                           .FootGap = 2,
                                           .NameLine = 0,
                                           .Title = "Раздел 2. Расчет страховых взносов по "
                                                    "тарифу и по дополнительному тарифу",
                                           .TitleLead = 0,
                                           .TitleWidth = 7966,
                                           .CodeLabelWidth = 1133},
                              .Rows4Bold = true,
                              .Size4 = 16,
                              .FootSpaced = true,
                              .ListFootGap = 1,
                              .RegisterSpaced = true,
                              .Counts21Normalized = true});
    // Static because r.Head keeps only the address; a plain local would be gone once the lambda
    // returns, and the print would follow a dangling pointer.
    static const TRtfHeadEdition head = TitleHead();
    r.Head = &head;
    r.Title = {.Approval = "Приложение №1\nПостановление Правления ПФР от 16.01.2014 №2п",
               .NumberLabel = "Номер уточнения",
               .NumberHint = "(000-исходная форма, уточнение 001 и т.д.)",
               .ReasonLabel = "Причина уточнения",
               .Footnote = "<*> Указывается дата представления Расчета лично или через "
                           "представителя, при отправке по почте - дата отправки почтового "
                           "отправления с описью вложения."};
    r.Rows1 = pfr::CalcPrintRows1(CaptionOf("LabelR1s120k1"));
    r.Header1 = pfr::CalcHeader1({"на финансирование страховой пенсии",
                                  "на финансирование накопительной пенсии", "ст.30 ч. 1 п.1 <**>",
                                  "ст.30 ч. 1 п.2-18 <***>"});
    r.Footnotes1 = CaptionsOf({"LabelR1down0", "LabelR1down1", "LabelR1down2"});
    r.TariffKnown = TariffCodeKnown;
    r.Groups21 = Groups21();
    // These rows hold numbers of persons, not amounts. 216 is also the row the exchange file
    // writes as КоличествоФЛвсего, and the one a converted 2014 document fills from 207.
    r.CountRows21 = {"207", "208", "216"};
    r.Sections22 = Sections22();
    r.Title24 = CaptionOf("LabelR24a0");
    // The rows as the sheet names them.
    r.Name24 = [](const std::string &Row) {
      return pfr::Razdel24RowName(pfr::Razdel24Edition2015, Row);
    };
    // Each ground is cut into four pieces, of which the last three begin with a space, so plain
    // appending gives one sentence. The bound of 2 must match the first dimension of Ground24.
    for (size_t g = 0; g < 2; ++g)
      for (const char *piece : Ground24[g])
        r.Ground24[g] += piece;
    // The three head rows and the column list each add up to 9667. The first is 311 + 1474 + 3062
    // + 851 + 3969; below it 1474 splits into 737 + 737, and 3062 into 1021 + 1021 + 1020. A width
    // changed in one row has to be changed in the others and in Columns, or the cells no longer
    // line up.
    r.Header252 = Header252;
    // Section31 returns by itself when unticked, so PageUSN is reached in either case. Its two
    // captions are read while printing, not when the edition is built. The window's names run R34
    // for 3.1, R36 for 3.2 and R37 for 3.3.
    r.Section3 = [](pfr::TCalcPrint &P) {
      Section31(P);
      P.PageUSN(CaptionOf("LabelR36b"), CaptionOf("LabelR37b"));
    };
    r.Title4 = CaptionOf("LabelR4a");
    // The hyphens inside words are part of the text and mark where it can break in narrow cells;
    // they print even where the line does not break there.
    r.Header4 = pfr::CalcHeader4({.Ground = "Основа-ние для пере-расчета страхо-вых взносов<*>",
                                  .Period = "Период, за который производится перерасчет страховых "
                                            "взносов",
                                  .Amounts = "Суммы перерасчета страховых взносов (руб. коп.)",
                                  .Insurance = "на финансирование страховой пенсии",
                                  .Funded = "на финансиро-вание накопи-тельной пенсии"});
    r.Total4 = "Итого сумма перерасчета:";
    r.Footnotes4 = CaptionsOf({"LabelR4down0", "LabelR4down1", "LabelR4down2", "LabelR4down3"});
    r.Title5 = CaptionOf("LabelR5a");
    // The two footnotes one empty line apart.
    r.Footnotes5 = {CaptionOf("LabelR5down0"), "", CaptionOf("LabelR5down1")};
    return r;
  }();
  return e;
}

} // namespace

// The edition holds nothing of the form, so the same object serves each window and F supplies the
// values.
void BitBtnPrintClick(TFormMain &F) { pfr::CalcPrintRun(F, PrintEdition()); }

} // namespace pfrcalc15a
